/*
 * Maps a line typed at the main prompt to an action through one constant table, which also
 * supplies the help lines. run_command calls the matching entry's function on the session and
 * passes its result back to the loop.
 */
#include "shell/commands.hpp"

#include <array>

#include "shell/file_tagging.hpp"
#include "shell/help.hpp"
#include "shell/problem_words.hpp"
#include "shell/user_tag_file.hpp"
#include "shell/windows.hpp"

namespace moravil::shell {

namespace {

// Removes windows 3, 2 and 1, the active one first, and clears the bare screen.
after_command quit(session& s) {
    while (s.scr.window_count() > 0) s.scr.remove_window();
    s.scr.clear_window();
    return after_command::quit;
}

// Template arguments keep each instantiation a plain function of session&, as the table's run
// pointer needs; being references, they must name objects with static storage.
template <const window_layout& layout, const std::string_view& file>
after_command show_information(session& s) {
    show_file(s, layout, file);
    return after_command::next_pass;
}

after_command help(session& s) {
    show_help(s);
    return after_command::next_pass;
}

constexpr std::string_view tag_table_file = "tag.dat";
constexpr std::string_view readme_file = "readme.doc";
constexpr std::string_view transliteration_file = "tagtable.tam";
constexpr std::string_view examples_file = "examples.dat";

// Keep the size equal to the entries: with 9 and only eight rows, the last would have an empty
// letter and a null run, which an empty line would match and call.
constexpr std::array<command, 9> command_table = {{
    {"r", "  Press r <RETURN> to read readme.doc", show_information<readme_window, readme_file>},
    {"a", "  Press a <RETURN> to see abbreviation table.",
     show_information<tags_window, tag_table_file>},
    {"t", "  Press t <RETURN> to see transliteration table.",
     show_information<transliteration_window, transliteration_file>},
    {"e", "  Press e <RETURN> to see example inputs and outputs.",
     show_information<examples_window, examples_file>},
    {"h", "  Press h <RETURN> to see this window.", help},
    {"f", "  Press f <RETURN> to process words from file.", tag_file},
    {"n", "  Press n <RETURN> to get problem words from tagged file.", extract_problem_words},
    {"y", "  Press y <RETURN> to let the program use your tag file.", load_user_tag_file},
    {"q", "  Press q <RETURN> to quit.", quit},
}};

}  // namespace

std::span<const command> commands() { return command_table; }

std::optional<after_command> run_command(session& s, std::string_view line) {
    // The whole line must match: "h" runs help, "hh" gives nullopt.
    for (const auto& c : command_table)
        if (line == c.letter) return c.run(s);
    return std::nullopt;
}

}  // namespace moravil::shell
