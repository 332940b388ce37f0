/*
 * Shows the help window, put together from fixed lines around the help lines of commands(), and
 * shows information files in the viewer. Both functions make a window, fill it, let the user
 * finish with it and remove it, which hands output back to the window that was active before.
 */
#include "shell/help.hpp"

#include <string>

#include "shell/commands.hpp"
#include "shell/line_editor.hpp"
#include "shell/text_files.hpp"
#include "shell/viewer.hpp"
#include "tagger/store/data_files.hpp"

namespace moravil::shell {

namespace {

constexpr std::string_view help_heading[] = {
    "", "   TAMIL PART-OF-SPEECH TAGGER.  (moravil.exe)",
    "", " (Utility program for corpus based research in Tamil)",
    "", "             Some useful keys.",
};

constexpr std::string_view help_closing[] = {
    "",
    "You must have run GLYPH.COM to see output in Tamil script.",
};

constexpr std::string_view help_last_line = "Press any key to continue.";

void write_line(screen& scr, std::string_view text) {
    scr.write(text);
    scr.new_line();
}

}  // namespace

void show_help(session& s) {
    s.scr.make_window(help_window.shape());
    for (auto line : help_heading) write_line(s.scr, line);
    // The lines come from the command table, so a change there reaches the help without a change
    // here.
    for (const auto& c : commands()) write_line(s.scr, c.help_line);
    for (auto line : help_closing) write_line(s.scr, line);
    // Written without a line break, so the cursor waits right after the prompt.
    s.scr.write(help_last_line);
    wait_for_key(s.scr, s.keys);
    s.scr.remove_window();
}

void show_file(session& s, const window_layout& layout, std::string_view file_name) {
    s.scr.make_window(layout.shape());
    const std::string text = file_to_text(find_data_file(file_name));
    view_text(s.scr, s.keys, text);
    s.scr.remove_window();
}

}  // namespace moravil::shell
