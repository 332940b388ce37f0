// The line editor: a typed line of at most 255 printable characters, echoed at the cursor of
// the active window. Enter ends the line, Backspace takes back the last character and Esc
// abandons the line.
#pragma once

#include <optional>
#include <string>

#include "shell/console.hpp"
#include "shell/screen.hpp"

namespace moravil::shell {

// The longest line the editor accepts.
inline constexpr std::size_t max_line_length = 255;

// What one key did to a line being typed.
enum class edit_step { appended, erased, ignored, done, abandoned };

// The key handling of a typed line, apart from any display: the text so far and what each key
// does to it.
class line_edit {
  public:
    // Applies a key: a printable ASCII character is appended while the line is shorter than 255,
    // Backspace removes the last character, Enter ends the line, Esc abandons it; every other
    // key (and a character past the limit, or Backspace on an empty line) is ignored.
    edit_step apply(const key& k);
    // The text typed so far.
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Reads a line at the cursor of the active window, echoing it; Enter moves the cursor to the
// next row. Returns the line without its terminator, or nothing when Esc abandons it.
std::optional<std::string> read_line(screen& s, console& keys);

// Waits for one key after a message that asks for it.
key wait_for_key(screen& s, console& keys);

}  // namespace moravil::shell
