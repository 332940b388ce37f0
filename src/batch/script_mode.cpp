/*
 * Renders lines of text in Tamil script onto standard output, taking the letter forms from a
 * lexicon loaded first. Each input is read line by line, optionally turned from Unicode into the
 * transliteration, rendered, and gathered in a buffer that is written out in blocks. A line that
 * cannot be rendered is reported on standard error and the run goes on, whereas a failure to load,
 * open, read or write ends it. Either kind makes the exit status 1.
 */
#include "batch/script_mode.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <variant>

#include "batch/line_reader.hpp"
#include "tagger/text/tokenizer.hpp"
#include "tagger/store/records.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::batch {

namespace {

// Lets unique_ptr close a file it owns; the deleter is not called for a null pointer.
struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string_view without_trailing_blanks(std::string_view line) {
    while (!line.empty() && is_blank(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

// The name is a view and need not end in a null byte, so it is printed with an explicit length,
// which printf takes as an int.
void report_line(std::string_view file, std::uint64_t number, const std::string& reason) {
    std::fprintf(stderr, "moravil: %.*s:%llu: %s\n", static_cast<int>(file.size()), file.data(),
                 static_cast<unsigned long long>(number), reason.c_str());
}

bool write_out(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// How rendering one input ended.
struct input_result {
    // The two flags differ in effect: a line without a rendering only changes the exit status,
    // while a failed write stops the run.
    bool all_rendered = true;
    bool written = true;
};

// Holds references only, so the lexicon and the options must outlive it.
class script_writer {
  public:
    script_writer(const lexicon& lex, const script_options& o) : lex_(lex), options_(o) {}

    // Renders every line of the reader onto standard output, writing in large blocks.
    input_result render_all(line_reader& reader, std::string_view file) const {
        input_result result;
        std::string out;
        std::string_view line;
        for (std::uint64_t number = 1; reader.next(line); ++number) {
            if (!render_line(without_trailing_blanks(line), file, number, out))
                result.all_rendered = false;
            // A line that failed still gets its line break, so output line n answers input line n.
            out.push_back('\n');
            // The size is checked after each whole line, so the buffer can pass 65536 bytes by the
            // length of one line.
            if (out.size() >= (1u << 16)) {
                if (!write_out(out)) return {result.all_rendered, false};
                out.clear();
            }
        }
        result.written = write_out(out);
        return result;
    }

  private:
    // Appends the line's script form to out; false (nothing appended) when it has none.
    bool render_line(std::string_view line, std::string_view file, std::uint64_t number,
                     std::string& out) const {
        // Declared outside the branch because line becomes a view into it and is still read by the
        // rendering below.
        std::optional<std::string> converted;
        if (options_.unicode) {
            unicode_error error;
            converted = unicode_to_translit(line, &error);
            if (!converted) {
                report_line(file, number, "byte " + std::to_string(error.byte) + ": " + error.what);
                return false;
            }
            line = *converted;
        }
        const auto result = render_script_reason(lex_, line);
        // The offset counts from zero and the report from one: offset 4 is printed as byte 5.
        if (const auto* failure = std::get_if<render_failure>(&result)) {
            // Under --unicode the offset is one within the transliteration that was rendered,
            // not within the UTF-8 line as read, and the report says so.
            report_line(file, number,
                        render_failure_message(*failure) + " at byte " +
                            std::to_string(failure->offset + 1) +
                            (options_.unicode ? " of its transliteration" : ""));
            return false;
        }
        const auto& bytes = std::get<std::string>(result);
        out.append(options_.bytes ? bytes : font_to_unicode(bytes));
        return true;
    }

    const lexicon& lex_;
    const script_options& options_;
};

void report_stop(const stop& s) {
    std::string where = s.file;
    if (s.line > 0) where += ":" + std::to_string(s.line);
    std::fprintf(stderr, "moravil: %s: error %d (%s)\n", where.c_str(), s.code, s.what.c_str());
}

}  // namespace

int run_script_mode(const script_options& options) {
    record_store store;
    try {
        read_records(store, options.lexicon);
    } catch (const stop& s) {
        report_stop(s);
        return 1;
    }
    // No inputs means standard input, named "-" as it can be on the command line.
    std::vector<std::string> inputs = options.inputs;
    if (inputs.empty()) inputs.emplace_back("-");
    const script_writer writer(store.lex(), options);
    bool all_rendered = true;
    for (const auto& name : inputs) {
        // Stays null for standard input, which is therefore not closed here.
        std::unique_ptr<std::FILE, file_closer> owned;
        std::FILE* in = stdin;
        if (name != "-") {
            owned.reset(std::fopen(name.c_str(), "rb"));
            if (!owned) {
                std::fprintf(stderr, "moravil: cannot open %s: %s\n", name.c_str(),
                             std::strerror(errno));
                return 1;
            }
            in = owned.get();
        }
        line_reader reader(in);
        // The conditional makes a temporary string, which lives until the call returns; the writer
        // keeps no view of it.
        const auto result = writer.render_all(reader, name == "-" ? "(standard input)" : name);
        all_rendered = all_rendered && result.all_rendered;
        // Leaves the loop rather than returning, so that the check of stdout after it reports the
        // failed write.
        if (!result.written) break;
        // The reading loop ends the same way at a read error as at the end of the input, so the
        // two are told apart here. Lines read before the error are already written.
        if (reader.failed()) {
            std::fprintf(stderr, "moravil: cannot read %s: %s\n", name.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    // Buffered output may fail only when flushed, so success is decided after this; ferror also
    // catches an error left by an earlier write.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "moravil: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return all_rendered ? 0 : 1;
}

}  // namespace moravil::batch
