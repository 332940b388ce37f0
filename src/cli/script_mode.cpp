#include "batch/script_mode.hpp"

#include <optional>
#include <variant>

#include "batch/inputs.hpp"
#include "batch/reports.hpp"
#include "batch/unicode_input.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/records.hpp"

namespace moravil::batch {

namespace {

// How rendering one input ended.
struct input_result {
    bool all_rendered = true;
    bool written = true;
};

class script_writer {
  public:
    script_writer(const lexicon& lex, const batch_options& o) : lex_(lex), options_(o) {}

    // Renders every line of the reader onto standard output, writing in large blocks.
    input_result render_all(line_reader& reader, std::string_view file) const {
        input_result result;
        std::string out;
        std::string_view line;
        for (std::uint64_t number = 1; reader.next(line); ++number) {
            if (!render_line(without_trailing_blanks(line), file, number, out))
                result.all_rendered = false;
            out.push_back('\n');
            if (out.size() >= (1u << 16)) {
                if (!write_out(out)) return {result.all_rendered, false};
                out.clear();
            }
        }
        result.written = write_out(out);
        return result;
    }

  private:
    // Appends the line's script form to out; false (nothing appended, the fault reported)
    // when it has none.
    bool render_line(std::string_view line, std::string_view file, std::uint64_t number,
                     std::string& out) const {
        auto result = script_line(lex_, line, {options_.unicode, options_.bytes});
        if (const auto* fault = std::get_if<line_fault>(&result)) {
            report_at_line(file, number, fault->message);
            return false;
        }
        out.append(std::get<std::string>(result));
        return true;
    }

    const lexicon& lex_;
    const batch_options& options_;
};

}  // namespace

std::variant<std::string, line_fault> script_line(const lexicon& lex, std::string_view line,
                                                  const script_options& options) {
    line = without_trailing_blanks(line);
    std::optional<std::string> converted;
    if (options.unicode) {
        unicode_error error;
        converted = unicode_to_translit(line, &error);
        if (!converted) return line_fault{unicode_fault_message(error)};
        line = *converted;
    }
    const auto result = render_script_reason(lex, line, marks_without_form::pass);
    if (const auto* failure = std::get_if<render_failure>(&result)) {
        // Under --unicode the offset is one within the transliteration that was rendered,
        // not within the UTF-8 line as read, and the report says so.
        return line_fault{render_failure_message(*failure) + " at byte " +
                          std::to_string(failure->offset + 1) +
                          (options.unicode ? " of its transliteration" : "")};
    }
    const auto& bytes = std::get<std::string>(result);
    return options.bytes ? bytes : font_to_unicode(bytes);
}

int run_script_mode(const batch_options& options) {
    record_store store;
    if (!load_knowledge_or_report(store, {options.lexicon, options.user_tags})) return 1;
    const script_writer writer(store.lex(), options);
    bool all_rendered = true;
    bool written = true;
    const auto failure = for_each_input(
        options.operands,
        [&](line_reader& lines, std::string_view name) {
            const auto result = writer.render_all(lines, name);
            all_rendered = all_rendered && result.all_rendered;
            written = result.written;
            return written;
        },
        options.longest_line);
    if (failure) {
        report(*failure);
        return 1;
    }
    if (!finish_output(written)) return 1;
    return all_rendered ? 0 : 1;
}

}  // namespace moravil::batch
