#include "shell/curses_console.hpp"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>

#include "shell/word_wrap.hpp"
#include "tagger/script/script.hpp"

namespace moravil::shell {

namespace {

// A redraw that the program asks for between two waits for a key is skipped when the previous
// one was this recent; the running counts of a file job would otherwise spend their time here.
constexpr auto redraw_interval = std::chrono::milliseconds(40);

extern "C" void restore_terminal_and_end(int signal_number) {
    endwin();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

constexpr std::array<int, 4> ending_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The terminal's "keypad transmit" sequence, which puts it back into the mode in which the
// arrow and function keys send what curses reads as those keys. Leaving for the shell after
// Ctrl-Z turns that mode off, and a read waiting when the program stopped would take the
// first arrow key after "fg" for Esc. Part of the terminal's state, kept where the handler
// can reach it.
struct keypad_restore {
    const char* sequence = nullptr;
    std::size_t length = 0;
};
keypad_restore keypad_on_resume;

extern "C" void restore_keypad_mode(int) {
    if (keypad_on_resume.sequence != nullptr) [[maybe_unused]]
        const auto written =
            ::write(STDOUT_FILENO, keypad_on_resume.sequence, keypad_on_resume.length);
}

void restore_keypad_mode_on_resume() {
    const char* xmit = tigetstr(const_cast<char*>("smkx"));
    if (xmit == nullptr || xmit == reinterpret_cast<char*>(-1)) return;
    keypad_on_resume = {xmit, std::strlen(xmit)};
    std::signal(SIGCONT, restore_keypad_mode);
}

bool is_utf8_locale() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void check_terminal_size() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw terminal_unusable(
            "the interactive tagger needs a terminal; use moravil --tag to tag files from scripts");
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
        (size.ws_row < screen_rows || size.ws_col < screen_cols))
        throw terminal_unusable("the terminal has " + std::to_string(size.ws_row) + " rows and " +
                                std::to_string(size.ws_col) +
                                " columns; the tagger needs at least 25 rows and 80 columns");
}

// PC colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey)
// as curses colours.
constexpr std::array<short, 8> curses_colour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

chtype frame_char(frame_piece p) {
    switch (p) {
        case frame_piece::horizontal:
            return ACS_HLINE;
        case frame_piece::vertical:
            return ACS_VLINE;
        case frame_piece::top_left:
            return ACS_ULCORNER;
        case frame_piece::top_right:
            return ACS_URCORNER;
        case frame_piece::bottom_left:
            return ACS_LLCORNER;
        case frame_piece::bottom_right:
            return ACS_LRCORNER;
        case frame_piece::none:
            break;
    }
    return ' ';
}

key key_from_char(wint_t ch) {
    switch (ch) {
        case '\n':
        case '\r':
            return code_key(key_code::enter);
        case 27:
            return code_key(key_code::escape);
        case 8:
        case 127:
            return code_key(key_code::backspace);
        case 17:
            return code_key(key_code::ctrl_q);
        case 6:
            return code_key(key_code::ctrl_f);
        default:
            break;
    }
    if (ch >= 0x20 && ch <= 0x7E) return key{key_code::character, char(ch)};
    return code_key(key_code::other);
}

key key_from_code(int code) {
    switch (code) {
        case KEY_ENTER:
            return code_key(key_code::enter);
        case KEY_BACKSPACE:
            return code_key(key_code::backspace);
        case KEY_UP:
            return code_key(key_code::up);
        case KEY_DOWN:
            return code_key(key_code::down);
        case KEY_LEFT:
            return code_key(key_code::left);
        case KEY_RIGHT:
            return code_key(key_code::right);
        case KEY_PPAGE:
            return code_key(key_code::page_up);
        case KEY_NPAGE:
            return code_key(key_code::page_down);
        case KEY_HOME:
            return code_key(key_code::home);
        case KEY_END:
            return code_key(key_code::end);
        case KEY_F(5):
            return code_key(key_code::f5);
        case KEY_F(6):
            return code_key(key_code::f6);
        case KEY_F(10):
            return code_key(key_code::f10);
        case KEY_F(22):  // Shift-F10, as terminfo numbers the shifted function keys
            return code_key(key_code::shift_f10);
        default:
            return code_key(key_code::other);
    }
}

// Cells of one row that are drawn together: a run of text cells of one attribute, or one frame
// cell.
struct cell_run {
    int col;
    int length;
};

constexpr wint_t ctrl_l = 12;

class curses_console final : public console {
  public:
    curses_console() : utf8_(is_utf8_locale()) {
        check_terminal_size();
        for (int s : ending_signals)
            if (std::signal(s, restore_terminal_and_end) == SIG_IGN) std::signal(s, SIG_IGN);
        if (initscr() == nullptr) throw terminal_unusable("the terminal cannot be driven");
        if (LINES < screen_rows || COLS < screen_cols) {
            endwin();
            throw terminal_unusable("the terminal is smaller than 25 rows and 80 columns");
        }
        cbreak();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        restore_keypad_mode_on_resume();
        set_escdelay(25);
        allow_ctrl_q();
        if (has_colors()) {
            start_color();
            colours_ = true;
        }
    }

    ~curses_console() override {
        std::signal(SIGCONT, SIG_DFL);
        keypad_on_resume = {};
        endwin();
        for (int s : ending_signals)
            if (std::signal(s, SIG_DFL) == SIG_IGN) std::signal(s, SIG_IGN);
        if (!utf8_)
            std::fputs(
                "moravil: the terminal does not use UTF-8, so Tamil script was shown as '?'\n",
                stderr);
    }

    curses_console(const curses_console&) = delete;
    curses_console& operator=(const curses_console&) = delete;

    void show(const screen& s) override {
        if (!fits()) return;  // the notice stays until the terminal is large enough again
        const auto now = std::chrono::steady_clock::now();
        if (now - last_redraw_ < redraw_interval) return;
        redraw(s);
    }

    key read_key(const screen& s) override {
        redraw(s);
        for (int failures = 0; failures < 100;) {
            wint_t ch = 0;
            const int got = get_wch(&ch);
            // A change of size, and Ctrl-L, draw the whole screen again; while the terminal is
            // too small for it only the notice is shown and keys wait.
            if ((got == KEY_CODE_YES && ch == KEY_RESIZE) || (got == OK && ch == ctrl_l)) {
                redraw_whole(s);
                continue;
            }
            if (got != ERR && !fits()) continue;
            // Beyond ASCII only a UTF-8 terminal's characters are read as what they are.
            if (got == OK && ch >= 0x80) return utf8_ ? unicode_key(char32_t(ch)) : key{};
            if (got == OK) return key_from_char(ch);
            if (got == KEY_CODE_YES) return key_from_code(int(ch));
            ++failures;
        }
        throw keyboard_lost{};
    }

  private:
    // Ctrl-Q is the viewer's command key; the terminal's flow control would swallow it.
    static void allow_ctrl_q() {
        termios t{};
        if (tcgetattr(STDIN_FILENO, &t) != 0) return;
        t.c_iflag &= ~tcflag_t(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }

    attr_t attribute(std::uint8_t pc) {
        attr_t a = (pc & 0x08) ? A_BOLD : A_NORMAL;
        if (!colours_) return (pc & 0x70) ? a | A_REVERSE : a;
        const int fg = pc & 0x07, bg = (pc >> 4) & 0x07;
        const int wanted = bg * 8 + fg;
        auto found = pairs_.find(wanted);
        if (found == pairs_.end()) {
            const short number = short(pairs_.size() + 1);
            if (number >= COLOR_PAIRS) return a;
            init_pair(number, curses_colour[fg], curses_colour[bg]);
            found = pairs_.emplace(wanted, number).first;
        }
        return a | COLOR_PAIR(found->second);
    }

    // The bytes of a text run as the terminal gets them: control bytes as "?", script-font bytes
    // as Unicode Tamil (or "?" on a terminal without UTF-8), padded to the run's width.
    // The cells of a piece of rendered script are read apart from the cells before them.
    std::string run_text(const screen& s, int row, cell_run run) const {
        std::string bytes;
        std::vector<std::size_t> pieces{0};  // where each stretch read on its own begins
        for (int c = run.col; c < run.col + run.length; ++c) {
            const auto& cell = s.at(row, c);
            const auto b = cell.byte;
            if (cell.glyph_start && c > run.col) pieces.push_back(bytes.size());
            bytes.push_back(b < 0x20 || b == 0x7F || (!utf8_ && b >= 0x80) ? '?' : char(b));
        }
        if (!utf8_) return bytes;
        pieces.push_back(bytes.size());
        std::string utf8;
        std::size_t columns = 0;
        const auto width = std::size_t(run.length);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const auto piece = std::string_view(bytes).substr(pieces[i], pieces[i + 1] - pieces[i]);
            const auto converted = cells_to_unicode(piece, width - columns);
            utf8 += converted.utf8;
            columns += converted.columns;
            if (converted.cells_used < piece.size()) break;  // the rest does not fit
        }
        return utf8.append(width - columns, ' ');
    }

    void draw_row(const screen& s, int row) {
        int col = 0;
        while (col < screen_cols) {
            const cell& first = s.at(row, col);
            if (first.piece != frame_piece::none) {
                mvaddch(row, col, frame_char(first.piece) | attribute(first.attr));
                ++col;
                continue;
            }
            int end = col + 1;
            while (end < screen_cols && s.at(row, end).piece == frame_piece::none &&
                   s.at(row, end).attr == first.attr)
                ++end;
            attrset(attribute(first.attr));
            mvaddstr(row, col, run_text(s, row, {col, end - col}).c_str());
            col = end;
        }
    }

    static bool fits() { return LINES >= screen_rows && COLS >= screen_cols; }

    // Forgets what the terminal shows and draws it all: the screen, or on a terminal too small
    // for it a one-line notice.
    void redraw_whole(const screen& s) {
        erase();
        clearok(curscr, TRUE);
        drawn_once_ = false;
        redraw(s);
    }

    void show_too_small() {
        erase();
        attrset(A_NORMAL);
        const auto rows = wrap_words(too_small_notice, std::size_t(std::max(COLS, 1)));
        for (int r = 0; r < int(rows.size()) && r < LINES; ++r) mvaddstr(r, 0, rows[r].c_str());
        refresh();
    }

    void redraw(const screen& s) {
        if (!fits()) return show_too_small();
        last_redraw_ = std::chrono::steady_clock::now();
        if (s.generation() != drawn_generation_ || !drawn_once_) {
            for (int r = 0; r < screen_rows; ++r) draw_row(s, r);
            drawn_generation_ = s.generation();
            drawn_once_ = true;
        }
        const auto c = s.screen_cursor();
        move(c.row, c.col);
        refresh();
    }

    bool utf8_;
    bool colours_ = false;
    std::map<int, short> pairs_;
    std::uint64_t drawn_generation_ = 0;
    bool drawn_once_ = false;
    std::chrono::steady_clock::time_point last_redraw_{};
};

}  // namespace

std::unique_ptr<console> open_curses_console() { return std::make_unique<curses_console>(); }

}  // namespace moravil::shell
