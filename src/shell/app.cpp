#include "shell/app.hpp"

#include <clocale>
#include <cstdio>
#include <string>

#include "shell/commands.hpp"
#include "shell/curses_console.hpp"
#include "shell/help.hpp"
#include "shell/line_editor.hpp"
#include "shell/typed_line.hpp"
#include "shell/windows.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::shell {

namespace {

constexpr std::string_view prompt_lines[] = {
    "Enter a Tamil word or sentence: Ex. vandta, colliviTTeen, paTittup paarungkaL",
    "keeTTuk koNTirukkiRaarkaLaa, ndiingkaLaavatu colvataavatu etc.",
    "Type h and <RETURN> to see help window and q <RETURN> to quit.",
};

// PgUp and PgDn at the prompt: windows 1 and 2 go back (and forward) through what they showed,
// a window's height at a time; the cursor stays at the prompt.
void scroll_the_output_back(screen& scr, key_code code) {
    const int sign = code == key_code::page_up ? 1 : -1;
    for (const auto& w : {roman_window, script_window})
        scr.scroll_back(w.number, sign * (w.shape().height - 2));
}

// The layers beyond the rules that the run asks, as window 1's frame names them (the guesser
// works after the extended analysis, so --guess holds both); empty with the rules alone.
std::string_view layers_note(const tagging_layers& layers) {
    if (layers.guess) return " --guess ";
    if (layers.extended) return " --extended ";
    return {};
}

// One pass of the loop; false once "q" has ended the program.
bool command_pass(session& s) {
    s.scr.select_window(prompt_window.number);
    s.scr.clear_window();
    s.scr.set_cursor(1, 0);
    for (auto line : prompt_lines) {
        s.scr.write(line);
        s.scr.new_line();
    }
    const auto line = read_line(s.scr, s.keys, scroll_the_output_back);
    if (!line) return true;  // Esc: a fresh prompt
    if (const auto done = run_command(s, *line)) return *done != after_command::quit;
    show_typed_line(s.scr, *line, analyse_typed_line(s.store.lex(), *line, s.layers));
    return true;
}

}  // namespace

void start_up(record_store& store, screen& scr, console& keys, std::string_view lexicon,
              const tagging_layers& layers) {
    scr.write("Wait. Reading dictionary: ");
    scr.write(lexicon);
    scr.write(".");
    scr.new_line();
    keys.show(scr);
    load_knowledge(store, {std::string(lexicon), {}});
    if (holds_no_words(store)) {
        scr.write("The lexicon ");
        scr.write(empty_lexicon_warning(lexicon));
        scr.write(".");
        scr.new_line();
        scr.write("Press any key to continue.");
        wait_for_key(scr, keys);
    }
    for (const auto& w : {roman_window, script_window, prompt_window}) scr.make_window(w.shape());
    // Named right of window 1's title, where it moves no window and no text of the program.
    scr.put_frame_note(roman_window.number, layers_note(layers));
    session s{store, scr, keys, {}, std::string(lexicon), {}};
    show_help(s);
}

void command_loop(record_store& store, screen& scr, console& keys, const program_options& options) {
    session s{store, scr, keys, options.layers, options.lexicon, {}};
    while (command_pass(s)) {
    }
}

void run_program(console& keys, const program_options& options) {
    record_store store;
    screen scr;
    start_up(store, scr, keys, options.lexicon, options.layers);
    command_loop(store, scr, keys, options);
}

int run_on_terminal(const program_options& options) {
    std::setlocale(LC_CTYPE, "");
    try {
        // Leaving this block destroys the console, which restores the terminal before anything
        // is reported.
        const auto keys = open_curses_console();
        run_program(*keys, options);
        return 0;
    } catch (const stop& e) {
        std::fprintf(stderr, "moravil: %s\n", stop_message(e).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moravil: %s\n", e.what());
    }
    return 1;
}

}  // namespace moravil::shell
