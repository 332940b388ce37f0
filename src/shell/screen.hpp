// The screen model: 25 x 80 cells of a byte and a colour attribute, with a stack of framed,
// overlapping windows drawn over the bare screen. Every window keeps its own cells, so removing
// one shows again exactly what it covered. Output, cursor and clearing act on the active window
// (or on the bare screen before any window exists). Nothing here talks to a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moravil::shell {

// The size of the text screen.
inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

// The interior rows a window keeps of what it showed before, for scrolling back.
inline constexpr std::size_t kept_rows = 500;

// The attribute of the bare screen: light grey on black.
inline constexpr std::uint8_t bare_attribute = 0x07;

// Which part of a frame a cell draws; none for a cell that shows its byte.
enum class frame_piece : std::uint8_t {
    none,
    horizontal,
    vertical,
    top_left,
    top_right,
    bottom_left,
    bottom_right,
};

// One character cell: the byte shown (script-font bytes 0x80-0xFF included), its PC text-mode
// attribute (high nibble background, low nibble foreground) and, for frame lines, the piece.
// glyph_start marks a cell where a piece of rendered script begins, whose glyphs a display
// reads apart from the cells before it.
struct cell {
    std::uint8_t byte = ' ';
    std::uint8_t attr = bare_attribute;
    frame_piece piece = frame_piece::none;
    bool glyph_start = false;
    friend bool operator==(const cell&, const cell&) = default;
};

// Everything make_window needs: number, attributes, title and outer rectangle (frame included).
struct window_shape {
    int number = 0;
    std::uint8_t screen_attr = 0;
    std::uint8_t frame_attr = 0;
    std::string title;
    int row = 0;
    int col = 0;
    int height = 0;
    int width = 0;
};

// A cursor position inside the active area: row and column of its interior.
struct cursor_position {
    int row = 0;
    int col = 0;
    friend bool operator==(const cursor_position&, const cursor_position&) = default;
};

class screen {
  public:
    // A blank bare screen with the cursor at its top left cell and no window.
    screen();

    // Draws a framed window with its title, clears its interior, puts the cursor at interior
    // (0, 0), pushes it on the stack and makes it active. Throws stop 1201 when it does not fit
    // on the screen or has fewer than 3 rows or columns.
    void make_window(const window_shape& shape);
    // Makes the topmost window with this number active, unchanged. Throws stop 1209 when there
    // is none.
    void select_window(int number);
    // Removes the active window, shows again what it covered, and makes active the window that
    // was active when it was made. Throws stop 1209 when no window exists.
    void remove_window();
    // Moves the active window to another rectangle (frame included): its frame and title are
    // drawn again, its interior is blank with the cursor at (0, 0), and what it no longer covers
    // shows again. Throws stop 1201 when the rectangle does not fit as make_window requires.
    void reshape_window(int row, int col, int height, int width);
    // Writes a short note into the top frame line of the topmost window with this number, at its
    // right end beside the title; nothing when no such window exists or the note would reach
    // the title. The frame then keeps the note (a reshaped window loses it).
    void put_frame_note(int number, std::string_view note);
    // Shows the topmost window with this number over every other window, without changing the
    // stack or the active window; nothing for a number that has no window.
    void show_in_front(int number);
    // Shows the windows in their stack order again.
    void show_in_stack_order();
    // Shows the interior of the topmost window with this number the given number of rows
    // further back in what it showed (negative: forward again), within the rows it keeps: the
    // rows that scrolled off its top and the rows that clearing it took away (up to its last
    // written row), the last kept_rows of them. Any output to the window shows its present
    // content again. Nothing for a number that has no window.
    void scroll_back(int number, int rows);
    // How many rows back the window with this number is shown; 0 for its present content.
    int rows_back(int number) const;
    // The numbers of the windows on the stack, from the bottom one to the top one.
    std::vector<int> window_numbers() const;
    // The shape of the active window; nothing for the bare screen.
    std::optional<window_shape> active_shape() const;

    // Fills the active interior with blanks in its screen attribute; cursor to (0, 0).
    void clear_window();
    // Moves the cursor inside the active interior. Throws stop 1202 outside it.
    void set_cursor(int row, int col);

    // Writes bytes at the cursor in the active screen attribute; "\n" is a line break. Text that
    // reaches the right edge continues on the next row, and writing below the last row scrolls
    // the interior up by one row.
    void write(std::string_view text);
    // Writes rendered script as write does, marking the cells at the given byte offsets (the
    // starts of its pieces, in order) as glyph starts. Its rows end where the next glyph would
    // take a UTF-8 terminal past the interior's columns, as the display shows script, so that
    // no glyph is cut off at the frame or split between two rows.
    void write_script(std::string_view bytes, const std::vector<std::size_t>& piece_starts);
    // Cursor to column 0 of the next row, scrolling at the bottom.
    void new_line();
    // Moves the cursor back over the previous cell (to the end of the row above at column 0)
    // and blanks it; does nothing at interior (0, 0). The line editor's Backspace.
    void erase_previous();
    // Writes one interior row from column 0 without moving the cursor: the bytes, clipped to the
    // width and padded with blanks. Used by the viewer, which lays out its own lines.
    void put_row(int row, std::string_view bytes);

    // Shows a line over every window on the bottom row of the screen (padded with blanks), or
    // takes it away again with nothing. The viewer's key help.
    void set_bottom_line(std::optional<std::string> text, std::uint8_t attr);

    // The number of the active window; 0 for the bare screen.
    int active_number() const;
    // The frame attribute of the active window; the bare screen's attribute when there is none.
    std::uint8_t frame_attribute() const;
    // The number of windows on the stack.
    std::size_t window_count() const { return windows_.size(); }
    // The interior size of the active area.
    int interior_rows() const;
    // The interior width of the active area.
    int interior_cols() const;
    // The cursor in the active interior (its column equals the width right after a full row).
    cursor_position cursor() const;
    // The cursor as a screen position (row, column of the whole screen).
    cursor_position screen_cursor() const;

    // The cell shown at a screen position.
    const cell& at(int row, int col) const { return shown_[index(row, col)]; }
    // The bytes shown from a screen position, count cells along the row.
    std::string text_at(int row, int col, int count) const;
    // Counts changes of what is shown, so that a display knows when to redraw.
    std::uint64_t generation() const { return generation_; }

  private:
    struct window {
        window_shape shape;
        std::vector<cell> cells;  // height x width, frame included
        cursor_position cursor;
        int made_from = 0;  // number of the window active when this one was made; 0 bare
        std::deque<std::vector<cell>> kept;  // interior rows it showed before, oldest first
        int back = 0;                        // rows back that it is shown
    };

    static std::size_t index(int row, int col) { return std::size_t(row) * screen_cols + col; }
    window* active();
    const window* active() const;
    cell& own_cell(int row, int col);  // interior cell of the active area
    std::uint8_t active_attr() const;
    void draw_frame(window& w);
    void put_byte(std::uint8_t byte, bool glyph_start = false);
    void scroll_up();
    void show_cell(int row, int col);  // recomposes one screen cell
    void show_interior_row(int row);
    void show_all();
    void show_window(const window& w);
    void keep_row(window& w, int row);  // keeps an interior row of the window for scrolling back
    window* numbered(int number);
    const window* numbered(int number) const;

    std::vector<cell> bare_;   // the bare screen
    std::vector<cell> shown_;  // what is shown: bare screen, windows, bottom line
    std::vector<window> windows_;
    cursor_position bare_cursor_;
    int active_ = -1;  // index into windows_, -1 for the bare screen
    int front_ = -1;   // index of a window shown over the others, -1 for the stack order
    std::optional<std::string> bottom_line_;
    std::uint8_t bottom_attr_ = bare_attribute;
    std::uint64_t generation_ = 0;
};

}  // namespace moravil::shell
