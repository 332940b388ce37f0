/*
 * Turns input lines into Tamil script on standard output and the outcome into an exit status.
 * run_script_mode refuses an input that is also the output, loads the records, and gives each
 * input's reader to one shared script_writer, which gathers rendered lines into blocks. Two
 * results travel back apart: a line without a rendering only lowers the exit status, while a
 * failed write ends that input at once.
 */
#include "cli/script_mode.hpp"

#include <variant>

#include "cli/inputs.hpp"
#include "cli/reports.hpp"
#include "output/script_line.hpp"
#include "tagger/store/records.hpp"
#include "tagger/text/characters.hpp"

namespace moravil::cli {

namespace {

// How rendering one input ended.
struct input_result {
    // Turns false at the first line with no rendering; the lines after it are still rendered.
    bool all_rendered = true;
    bool written = true;
};

class script_writer {
  public:
    script_writer(const lexicon& lex, const command_line& o) : lex_(lex), options_(o) {}

    // Renders every line of the reader onto standard output, writing in large blocks.
    input_result render_all(line_reader& reader, std::string_view file) const {
        input_result result;
        std::string out;
        std::string_view line;
        for (std::uint64_t number = 1; reader.next(line); ++number) {
            if (!render_line(output::without_trailing_blanks(line), file, number, out))
                result.all_rendered = false;
            out.push_back('\n');
            // Tested only after a whole line, so a block may pass 65536 bytes by part of a line
            // but never splits one.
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
        auto result = output::script_line(lex_, line, {options_.run.script, options_.bytes});
        if (const auto* fault = std::get_if<output::line_fault>(&result)) {
            report_at_line(file, number, fault->message);
            return false;
        }
        out.append(std::get<std::string>(result));
        return true;
    }

    // Both members are references: the store and the options must outlive the writer.
    const lexicon& lex_;
    const command_line& options_;
};

}  // namespace

int run_script_mode(const command_line& options) {
    if (const auto clash = input_that_is_the_output(options.operands)) {
        report_input_is_the_output(*clash);
        return 1;
    }
    record_store store;
    if (!load_knowledge_or_report(store, options.run.knowledge)) return 1;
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
        options.run.longest_line);
    if (failure) {
        report(*failure);
        return 1;
    }
    if (!finish_output(written)) return 1;
    return all_rendered ? 0 : 1;
}

}  // namespace moravil::cli
