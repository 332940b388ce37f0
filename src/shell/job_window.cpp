/*
 * Runs the screen dialogue of a file job and decides whether an output name may be used. A job
 * opens its window and gets the first name, asks for any further name in the same window, and has
 * that name checked before the output is created. Giving up at the first prompt removes the window
 * here; after that the caller must remove it.
 */
#include "shell/job_window.hpp"

#include "shell/line_editor.hpp"
#include "shell/text_files.hpp"
#include "tagger/store/data_files.hpp"

namespace moravil::shell {

namespace {

// The reply at a first file-name prompt that returns to the main prompt.
constexpr std::string_view return_reply = "q";

}  // namespace

void write_lines(screen& scr, std::initializer_list<std::string_view> lines) {
    for (auto line : lines) {
        scr.write(line);
        scr.new_line();
    }
}

std::optional<std::string> open_job_window(session& s, const window_layout& layout,
                                           std::initializer_list<std::string_view> lines) {
    s.scr.make_window(layout.shape());
    write_lines(s.scr, lines);
    auto name = ask_file_name(s);
    // Only the exact reply "q" ends the job: "q.txt" is taken as a name, and so is the empty line
    // that Enter alone gives.
    if (name && *name != return_reply) return name;
    s.scr.remove_window();
    return std::nullopt;
}

std::optional<std::string> ask_file_name(session& s) { return read_line(s.scr, s.keys); }

void tell_and_wait(session& s, std::string_view message) {
    s.scr.write(message);
    wait_for_key(s.scr, s.keys);
}

std::optional<std::string> output_refusal(const session& s, const std::string& output,
                                          const std::string& source, std::string_view source_role) {
    if (same_file(source, output))
        return "The output file must not be the " + std::string(source_role) +
               " file.  Press any key.";
    if (same_file(find_data_file_or_name(s.lexicon), output))
        return "The output file must not be the lexicon " + s.lexicon + ".  Press any key.";
    for (const auto& tags : s.tag_files)
        if (same_file(tags, output))
            return "The output file must not be the tag file " + tags + ".  Press any key.";
    return std::nullopt;
}

}  // namespace moravil::shell
