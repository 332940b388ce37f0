/*
 * Holds the steps the file jobs share in their dialogue: writing lines, asking for a name, giving
 * a message that waits for a key, and checking an output name. output_refusal() only returns the
 * text; the job shows it, and has to ask before it creates the output.
 */
#include "shell/job_window.hpp"

#include "shell/line_editor.hpp"
#include "shell/text_files.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/knowledge.hpp"

namespace moravil::shell {

void write_lines(screen& scr, std::initializer_list<std::string_view> lines) {
    for (auto line : lines) {
        scr.write(line);
        scr.new_line();
    }
}

std::optional<std::string> ask_file_name(session& s) { return read_line(s.scr, s.keys); }

void tell_and_wait(session& s, std::string_view message) {
    s.scr.write(message);
    wait_for_key(s.scr, s.keys);
}

std::optional<std::string> output_refusal(const std::string& output, const std::string& source,
                                          std::string_view source_role, std::string_view lexicon) {
    if (same_file(source, output))
        return "The output file must not be the " + std::string(source_role) +
               " file.  Press any key.";
    // Compared as the file the lexicon's name resolves to, not as the bare name.
    if (same_file(find_data_file_or_name(lexicon), output))
        return "The output file must not be the lexicon " + std::string(lexicon) +
               ".  Press any key.";
    return std::nullopt;
}

}  // namespace moravil::shell
