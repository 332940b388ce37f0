// The line editor: a typed line of at most 255 printable characters, echoed at the cursor of
// the active window. Enter ends the line, Backspace takes back the last character and Esc
// abandons the line. Tamil typed in Tamil script (a Tamil keyboard layout) is written in the
// transliteration as it is typed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/console.hpp"
#include "shell/screen.hpp"

namespace moravil::shell {

// The longest line the editor accepts.
inline constexpr std::size_t max_line_length = 255;

// What one key did to a line being typed.
// rewritten: the end of the line changed (a Tamil letter typed), not only by one character.
enum class edit_step { appended, erased, rewritten, ignored, done, abandoned };

// The key handling of a typed line, apart from any display: the text so far and what each key
// does to it.
class line_edit {
  public:
    // Applies a key: a printable ASCII character is appended while the line is shorter than 255,
    // Backspace removes the last character, Enter ends the line, Esc abandons it; every other
    // key (and a character past the limit, or Backspace on an empty line) is ignored. A Tamil
    // character (U+0B80 to U+0BFF) is read with the Tamil characters typed just before it into
    // the transliteration, so that a vowel sign or pulli changes the syllable before it (க
    // gives "ka", then ் makes it "k"); a line that would pass 255 characters so is refused.
    // Backspace at the end of such Tamil takes back the last Tamil character typed, whole (after
    // க and ா, "kaa" becomes "ka"; after ழ, "zha" goes), not one letter of its transliteration.
    // Other characters beyond ASCII are ignored.
    edit_step apply(const key& k);
    // The text typed so far.
    const std::string& text() const { return text_; }

  private:
    // Tamil characters typed one after another and the transliteration they became.
    struct tamil_run {
        std::string typed;     // in UTF-8
        std::size_t from = 0;  // where the transliteration begins in text_
        std::size_t end = 0;   // and where it ends
    };

    edit_step apply_tamil(char32_t code_point);
    edit_step erase();
    void end_tamil_run();

    std::string text_;
    tamil_run open_;                 // the run being typed; none while typed is empty
    std::vector<tamil_run> closed_;  // earlier runs, in the order of the line
};

// What a reader of lines does with PgUp and PgDn, which the editor itself does not use.
using page_keys = std::function<void(screen&, key_code)>;

// Reads a line at the cursor of the active window, echoing it; Enter moves the cursor to the
// next row. PgUp and PgDn go to on_page when one is given. Returns the line without its
// terminator, or nothing when Esc abandons it.
std::optional<std::string> read_line(screen& s, console& keys, const page_keys& on_page = {});

// Waits for one key after a message that asks for it.
key wait_for_key(screen& s, console& keys);

}  // namespace moravil::shell
