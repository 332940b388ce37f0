// The text viewer: shows a text in the active window and scrolls through it with the cursor
// and paging keys, searches it with Ctrl-Q F, zooms the window to the whole screen and back
// (F5), shows the other windows in front in turn (F6), resizes the window with the arrow keys
// (Shift-F10), and ends with Esc or F10. The text is never changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/console.hpp"
#include "shell/screen.hpp"

namespace moravil::shell {

// The key help shown on the bottom row of the screen while the viewer runs.
inline constexpr std::string_view viewer_key_help =
    "F5-Zoom   F6-Next   Shift-F10-Resize window   Ctrl-QF-Search   F10-End";

// The lines of a text as the viewer shows them: split at LF (a CR before it dropped), tabs
// expanded to the next multiple of 8 columns; a final line break adds no empty line.
std::vector<std::string> viewer_lines(std::string_view text);

// A place in the text: line and column.
struct text_place {
    std::size_t line = 0;
    std::size_t col = 0;
    friend bool operator==(const text_place&, const text_place&) = default;
};

// Where the window stands in the text and how the keys move it; no drawing.
class text_view {
  public:
    // A view of the lines through a window of rows x cols cells, at the start of the text.
    text_view(std::vector<std::string> lines, int rows, int cols);

    // Moves for the cursor and paging keys: up/down and left/right by one, page up/down by a
    // window height, home to the start and end to the last window of the text. Returns false
    // for a key that is not a move.
    bool move(key_code code);
    // The window now has rows x cols cells; the first line and column shown stay where they
    // are unless the text would then end above the window's last row or left of its last column.
    void resize(int rows, int cols);
    // Finds the text after the last match (or from the top of the view), going round to the
    // start once; on success scrolls so that the match is in the window and returns its place.
    std::optional<text_place> find(std::string_view needle);

    // The first line and column shown.
    std::size_t top() const { return top_; }
    std::size_t left() const { return left_; }
    // The bytes shown on a window row (empty past the end of the text).
    std::string_view row_text(int row) const;
    // The number of lines of the text.
    std::size_t line_count() const { return lines_.size(); }

  private:
    std::size_t max_top() const;
    std::size_t max_left() const;
    void bring_into_view(text_place p, std::size_t length);

    std::vector<std::string> lines_;
    std::size_t rows_, cols_;
    std::size_t widest_ = 0;
    std::size_t top_ = 0, left_ = 0;
    std::optional<text_place> last_match_;
};

// The key help shown while Shift-F10 resizes the window.
inline constexpr std::string_view resize_key_help =
    "Resize window: arrow keys change the size   Enter or Esc ends";

// Shows the text in the active window until Esc or F10; the window then stays as last shown
// (zoomed or resized, as it was left) and the key help leaves the bottom row. F5 fills the
// screen with the window and a second F5 puts it back in its place and size. F6 shows the window
// below it in front, the next F6 the one below that, and after the lowest the viewer's own
// again; any other key first brings the viewer's window back in front. Shift-F10 changes the
// window's height (Up, Down) and width (Left, Right) from its top left corner, at least 3 by 3
// and within the screen, until Enter or Esc.
void view_text(screen& s, console& keys, std::string_view text);

}  // namespace moravil::shell
