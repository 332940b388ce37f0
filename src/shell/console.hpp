// The keyboard and display behind the screen model. A console shows the screen model and hands
// out keys; the commands never talk to a terminal themselves. Two backends: the curses terminal
// and a scripted one for tests.
#pragma once

#include <cstdint>

#include "shell/screen.hpp"

namespace moravil::shell {

// The keys the program tells apart; any other key arrives as key_code::other.
enum class key_code {
    character,  // a printable ASCII character, in key::ch
    unicode,    // a character beyond ASCII typed on a UTF-8 terminal, in key::code_point
    enter,
    escape,
    backspace,
    up,
    down,
    left,
    right,
    page_up,
    page_down,
    home,
    end,
    f5,  // the viewer's zoom
    f6,  // the viewer's next window
    f10,
    shift_f10,  // the viewer's resizing
    ctrl_q,
    ctrl_f,  // Ctrl-Q starts a viewer command; F (or Ctrl-F) after it searches
    other,
};

// One key press; ch holds the character for key_code::character (and the letter after Ctrl-Q),
// code_point the character for key_code::unicode.
struct key {
    key_code code = key_code::other;
    char ch = 0;
    char32_t code_point = 0;
    friend bool operator==(const key&, const key&) = default;
};

// A character key.
inline key char_key(char c) { return {key_code::character, c}; }
// A character beyond ASCII.
inline key unicode_key(char32_t c) { return {key_code::unicode, 0, c}; }
// A key that is not a character.
inline key code_key(key_code code) { return {code, 0}; }

class console {
  public:
    virtual ~console() = default;
    // Brings the display up to date with the screen model; a display may skip a redraw that
    // follows the previous one too closely (the running counts of a file job).
    virtual void show(const screen& s) = 0;
    // Shows the screen model completely and waits for one key.
    virtual key read_key(const screen& s) = 0;
};

}  // namespace moravil::shell
