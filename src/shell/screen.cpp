/*
 * Draws text windows over a bare screen and keeps the picture that results. Output goes into the
 * cells of the active window, or of the bare screen when no window is active, and the screen cells
 * it touches are then composed again from the layers covering them. Composing reads the stored
 * cells, so a change to them has to come before the redraw. Windows stand in the order they were
 * made, each remembering the number of the window it was made from. Rows that scroll off or are
 * cleared are kept with their window, for looking back.
 */
#include "shell/screen.hpp"

#include <algorithm>

#include "tagger/script/script.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::shell {

namespace {

// ASCII stand-ins for the frame pieces, so that a cell's byte reads sensibly in tests and dumps.
std::uint8_t piece_byte(frame_piece p) {
    switch (p) {
        case frame_piece::horizontal:
            return '-';
        case frame_piece::vertical:
            return '|';
        case frame_piece::none:
            return ' ';
        default:
            return '+';
    }
}

cell frame_cell(frame_piece p, std::uint8_t attr) { return cell{piece_byte(p), attr, p}; }

// A height and width of at least 3 leave one interior cell inside the frame (3 - 2 = 1), so
// interior_cols() - 1 is a valid column for every window that passes.
bool fits_on_screen(const window_shape& s) {
    return s.row >= 0 && s.col >= 0 && s.height >= 3 && s.width >= 3 &&
           s.row + s.height <= screen_rows && s.col + s.width <= screen_cols;
}

}  // namespace

screen::screen() : bare_(std::size_t(screen_rows) * screen_cols), shown_(bare_) {}

// The pointer leads into windows_, so it must not be held across making or removing a window;
// active_ is an index for that reason, with -1 for the bare screen.
screen::window* screen::active() { return active_ < 0 ? nullptr : &windows_[active_]; }
const screen::window* screen::active() const { return active_ < 0 ? nullptr : &windows_[active_]; }

int screen::active_number() const { return active_ < 0 ? 0 : windows_[active_].shape.number; }
int screen::interior_rows() const { return active_ < 0 ? screen_rows : active()->shape.height - 2; }
int screen::interior_cols() const { return active_ < 0 ? screen_cols : active()->shape.width - 2; }
std::uint8_t screen::active_attr() const {
    return active_ < 0 ? bare_attribute : active()->shape.screen_attr;
}

std::uint8_t screen::frame_attribute() const {
    return active_ < 0 ? bare_attribute : active()->shape.frame_attr;
}

cursor_position screen::cursor() const { return active_ < 0 ? bare_cursor_ : active()->cursor; }

cursor_position screen::screen_cursor() const {
    auto c = cursor();
    // After a full row the cursor stands one past the last column until more is written, as
    // put_byte wraps late. The terminal cursor is held on the last interior column meanwhile, not
    // on the frame.
    c.col = std::min(c.col, interior_cols() - 1);
    if (const auto* w = active()) return {w->shape.row + 1 + c.row, w->shape.col + 1 + c.col};
    return c;
}

// Gives the stored cell at an interior position, where the added 1 steps over the frame. The
// caller has to show the cell after changing it. Any access ends scrolling back, so new output is
// not written out of sight.
cell& screen::own_cell(int row, int col) {
    if (auto* w = active()) {
        if (w->back != 0) {  // output shows the present content again
            w->back = 0;
            show_window(*w);
        }
        return w->cells[std::size_t(row + 1) * w->shape.width + col + 1];
    }
    return bare_[index(row, col)];
}

// Copies the interior of a row, without its frame cells, to the end of the kept rows. Past the
// limit the oldest row is dropped.
void screen::keep_row(window& w, int row) {
    const auto first = w.cells.begin() + std::ptrdiff_t(row + 1) * w.shape.width + 1;
    w.kept.emplace_back(first, first + (w.shape.width - 2));
    if (w.kept.size() > kept_rows) w.kept.pop_front();
}

void screen::show_window(const window& w) {
    const auto& s = w.shape;
    for (int r = s.row; r < s.row + s.height; ++r)
        for (int c = s.col; c < s.col + s.width; ++c) show_cell(r, c);
}

// Searches from the top of the stack, so of two windows with the same number the one made later is
// found.
screen::window* screen::numbered(int number) {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w)
        if (w->shape.number == number) return &*w;
    return nullptr;
}

const screen::window* screen::numbered(int number) const {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w)
        if (w->shape.number == number) return &*w;
    return nullptr;
}

void screen::scroll_back(int number, int rows) {
    auto* w = numbered(number);
    if (w == nullptr) return;
    // A positive count goes further back and a negative one returns towards the present. With 5
    // rows kept and the view 3 back, asking for 10 more stops at 5.
    w->back = std::clamp(w->back + rows, 0, int(w->kept.size()));
    show_window(*w);
}

int screen::rows_back(int number) const {
    const auto* w = numbered(number);
    return w == nullptr ? 0 : w->back;
}

// Works out what one screen cell shows and stores it. The bottom line hides everything on the last
// row; then comes the window put in front, then the topmost window covering the cell, and last the
// bare screen.
void screen::show_cell(int row, int col) {
    cell c = bare_[index(row, col)];
    if (bottom_line_ && row == screen_rows - 1) {
        const auto& t = *bottom_line_;
        c = cell{col < int(t.size()) ? std::uint8_t(t[col]) : std::uint8_t(' '), bottom_attr_};
    } else {
        const auto covers = [&](const window& w) {
            const auto& s = w.shape;
            return row >= s.row && row < s.row + s.height && col >= s.col && col < s.col + s.width;
        };
        const auto cell_of = [&](const window& w) {
            const int r = row - w.shape.row, c = col - w.shape.col;
            const bool interior = r > 0 && r < w.shape.height - 1 && c > 0 && c < w.shape.width - 1;
            if (w.back > 0 && interior) {
                // Interior row r - 1 shows the row that stands back rows before it in the kept
                // rows followed by the present ones.
                const int line = int(w.kept.size()) + (r - 1) - w.back;
                if (line < int(w.kept.size())) return w.kept[std::size_t(line)][std::size_t(c - 1)];
                return w.cells[std::size_t(line - int(w.kept.size()) + 1) * w.shape.width + c];
            }
            return w.cells[std::size_t(r) * w.shape.width + c];
        };
        if (front_ >= 0 && covers(windows_[front_])) {
            c = cell_of(windows_[front_]);
        } else {
            for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) {
                if (!covers(*w)) continue;
                c = cell_of(*w);
                break;
            }
        }
    }
    auto& shown = shown_[index(row, col)];
    // The generation rises only when the visible cell really differs, so writing the same content
    // again, or writing beneath another window, does not count as a change.
    if (shown != c) {
        shown = c;
        ++generation_;
    }
}

void screen::show_interior_row(int row) {
    if (const auto* w = active()) {
        for (int c = 0; c < w->shape.width - 2; ++c)
            show_cell(w->shape.row + 1 + row, w->shape.col + 1 + c);
    } else {
        for (int c = 0; c < screen_cols; ++c) show_cell(row, c);
    }
}

void screen::show_all() {
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) show_cell(r, c);
}

// Moves and resizes the active window, which comes out empty with its cursor at the top left. The
// new shape is checked on a copy, so a refusal leaves the window as it was. The whole screen is
// composed again because the old area may uncover other windows.
void screen::reshape_window(int row, int col, int height, int width) {
    if (active_ < 0) throw stop{error_code::no_such_window, "no window to reshape", "", 0};
    auto& w = windows_[active_];
    window_shape shape = w.shape;
    shape.row = row;
    shape.col = col;
    shape.height = height;
    shape.width = width;
    if (!fits_on_screen(shape))
        throw stop{error_code::window_too_large,
                   "window " + std::to_string(shape.number) + " does not fit on the screen", "", 0};
    w.shape = shape;
    w.cells.assign(std::size_t(height) * width, cell{' ', shape.screen_attr});
    w.kept.clear();  // rows of another width
    w.back = 0;
    w.cursor = {};
    draw_frame(w);
    show_all();
}

// Lifts a window in the display only: the stack order and the active window stay the same. A
// number that no window has leaves front_ at -1, which is plain stack order.
void screen::show_in_front(int number) {
    front_ = -1;
    for (int i = int(windows_.size()) - 1; i >= 0 && front_ < 0; --i)
        if (windows_[i].shape.number == number) front_ = i;
    show_all();
}

void screen::show_in_stack_order() {
    front_ = -1;
    show_all();
}

std::vector<int> screen::window_numbers() const {
    std::vector<int> out;
    for (const auto& w : windows_) out.push_back(w.shape.number);
    return out;
}

std::optional<window_shape> screen::active_shape() const {
    if (active_ < 0) return std::nullopt;
    return windows_[active_].shape;
}

void screen::draw_frame(window& w) {
    const auto& s = w.shape;
    auto at = [&](int r, int c) -> cell& { return w.cells[std::size_t(r) * s.width + c]; };
    for (int c = 1; c < s.width - 1; ++c) {
        at(0, c) = frame_cell(frame_piece::horizontal, s.frame_attr);
        at(s.height - 1, c) = frame_cell(frame_piece::horizontal, s.frame_attr);
    }
    for (int r = 1; r < s.height - 1; ++r) {
        at(r, 0) = frame_cell(frame_piece::vertical, s.frame_attr);
        at(r, s.width - 1) = frame_cell(frame_piece::vertical, s.frame_attr);
    }
    at(0, 0) = frame_cell(frame_piece::top_left, s.frame_attr);
    at(0, s.width - 1) = frame_cell(frame_piece::top_right, s.frame_attr);
    at(s.height - 1, 0) = frame_cell(frame_piece::bottom_left, s.frame_attr);
    at(s.height - 1, s.width - 1) = frame_cell(frame_piece::bottom_right, s.frame_attr);
    // The title sits centred in the top line, cut to the room between the corners.
    const int room = s.width - 2;
    const int length = std::min<int>(room, int(s.title.size()));
    // In a window 20 wide the room is 18, so a title of 5 characters starts at column 1 + 13 / 2 =
    // 7 and ends at column 11.
    const int start = 1 + (room - length) / 2;
    for (int i = 0; i < length; ++i)
        at(0, start + i) = cell{std::uint8_t(s.title[i]), s.frame_attr};
}

void screen::put_frame_note(int number, std::string_view note) {
    auto* w = numbered(number);
    if (w == nullptr || note.empty()) return;
    const auto& s = w->shape;
    const int room = s.width - 2;
    // This is the first column after the title, found with the same centring as in draw_frame; the
    // two must change together. For a width of 20 and a title of 5 it is 1 + 6 + 5 = 12.
    const int title_end = 1 + (room - std::min<int>(room, int(s.title.size()))) / 2 +
                          std::min<int>(room, int(s.title.size()));
    // The note ends one frame cell before the corner and leaves a frame cell after the title.
    const int start = s.width - 2 - int(note.size());
    // With title_end at 12, a note of 4 starts at 20 - 2 - 4 = 14 and fits, while one of 6 would
    // start at 12 and is dropped whole. A note longer than the window gives a negative start and
    // is dropped here too.
    if (start <= title_end) return;
    for (std::size_t i = 0; i < note.size(); ++i)
        w->cells[std::size_t(start) + i] = cell{std::uint8_t(note[i]), s.frame_attr};
    for (int c = s.col + start; c < s.col + start + int(note.size()); ++c) show_cell(s.row, c);
}

void screen::make_window(const window_shape& shape) {
    if (!fits_on_screen(shape))
        throw stop{error_code::window_too_large,
                   "window " + std::to_string(shape.number) + " does not fit on the screen", "", 0};
    // The active number is taken before the new window becomes active, so that remove_window can
    // return to the window this one was made from; 0 stands for the bare screen.
    window w{
        shape,
        std::vector<cell>(std::size_t(shape.height) * shape.width, cell{' ', shape.screen_attr}),
        {},
        active_number(),
        {},
        0};
    draw_frame(w);
    // A window held in front would cover the new one, so the stack order comes back first.
    if (front_ >= 0) show_in_stack_order();
    windows_.push_back(std::move(w));
    active_ = int(windows_.size()) - 1;
    for (int r = shape.row; r < shape.row + shape.height; ++r)
        for (int c = shape.col; c < shape.col + shape.width; ++c) show_cell(r, c);
}

// Changes only where output goes. The window keeps its place in the stack, and what is written to
// it stays hidden wherever another window covers it.
void screen::select_window(int number) {
    for (int i = int(windows_.size()) - 1; i >= 0; --i) {
        if (windows_[i].shape.number != number) continue;
        active_ = i;
        return;
    }
    throw stop{error_code::no_such_window, "no window " + std::to_string(number), "", 0};
}

void screen::remove_window() {
    if (active_ < 0) throw stop{error_code::no_such_window, "no window to remove", "", 0};
    // The shape and the number to return to are copied out because the erase below destroys the
    // window, and the shape is still needed to redraw the area it uncovers.
    const window_shape gone = windows_[active_].shape;
    const int back_to = windows_[active_].made_from;
    // front_ is an index into windows_ and could point at the wrong window, or past the end, once
    // one is erased.
    if (front_ >= 0) show_in_stack_order();
    windows_.erase(windows_.begin() + active_);
    // Output falls back to the bare screen when the window this one was made from is itself gone.
    active_ = -1;
    for (int i = int(windows_.size()) - 1; i >= 0; --i)
        if (windows_[i].shape.number == back_to) {
            active_ = i;
            break;
        }
    for (int r = gone.row; r < gone.row + gone.height; ++r)
        for (int c = gone.col; c < gone.col + gone.width; ++c) show_cell(r, c);
}

void screen::clear_window() {
    const cell blank{' ', active_attr()};
    if (auto* w = active()) {
        // The rows up to the last written one are kept for scrolling back.
        int last = interior_rows() - 1;
        const auto is_blank = [&](int r) {
            for (int c = 0; c < interior_cols(); ++c)
                if (w->cells[std::size_t(r + 1) * w->shape.width + c + 1].byte != ' ') return false;
            return true;
        };
        while (last >= 0 && is_blank(last)) --last;
        // The rows have to be kept before the loop below blanks them. Blank rows between written
        // ones are kept as well; only those after the last written row are left out.
        for (int r = 0; r <= last; ++r) keep_row(*w, r);
    }
    for (int r = 0; r < interior_rows(); ++r) {
        for (int c = 0; c < interior_cols(); ++c) own_cell(r, c) = blank;
        show_interior_row(r);
    }
    if (auto* w = active())
        w->cursor = {};
    else
        bare_cursor_ = {};
}

// Takes positions inside the frame, counted from 0. The column just past a full row, where writing
// can leave the cursor, is refused here.
void screen::set_cursor(int row, int col) {
    if (row < 0 || col < 0 || row >= interior_rows() || col >= interior_cols())
        throw stop{error_code::window_outside_screen,
                   "cursor " + std::to_string(row) + "," + std::to_string(col) +
                       " is outside window " + std::to_string(active_number()),
                   "", 0};
    if (auto* w = active())
        w->cursor = {row, col};
    else
        bare_cursor_ = {row, col};
}

void screen::scroll_up() {
    const cell blank{' ', active_attr()};
    const int rows = interior_rows(), cols = interior_cols();
    // The top row is saved first, since the loop overwrites it with the row below. Going
    // downwards, each row is read before it is replaced itself.
    if (auto* w = active()) keep_row(*w, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) own_cell(r, c) = r + 1 < rows ? own_cell(r + 1, c) : blank;
        show_interior_row(r);
    }
}

// On the last row the cursor stays where it is and the content moves up under it.
void screen::new_line() {
    auto& cur = active() ? active()->cursor : bare_cursor_;
    cur.col = 0;
    if (cur.row + 1 < interior_rows())
        ++cur.row;
    else
        scroll_up();
}

void screen::put_byte(std::uint8_t byte, bool glyph_start) {
    auto& cur = active() ? active()->cursor : bare_cursor_;
    // A row that is full continues on the next one only when there is more to write, so that
    // a line break right after a full row does not leave an empty row.
    if (cur.col >= interior_cols()) new_line();
    own_cell(cur.row, cur.col) = cell{byte, active_attr(), frame_piece::none, glyph_start};
    const auto* w = active();
    if (w)
        show_cell(w->shape.row + 1 + cur.row, w->shape.col + 1 + cur.col);
    else
        show_cell(cur.row, cur.col);
    ++cur.col;
}

// Each byte takes one cell, and a line feed is the only byte that acts as a control.
void screen::write(std::string_view text) {
    for (char ch : text) {
        if (ch == '\n')
            new_line();
        else
            put_byte(std::uint8_t(ch));
    }
}

namespace {

// The leading cells of a stretch of rendered script that fit on a row with cells and columns
// left: whole glyphs only, as many as a terminal shows in the columns and the row holds.
unicode_run fitting_glyphs(std::string_view stretch, std::size_t cells, std::size_t columns) {
    auto run = cells_to_unicode(stretch, columns);
    // The next limit is one column less than the last run took, so each pass asks for a shorter
    // run until its cells fit in the row.
    while (run.cells_used > cells && run.columns > 0)
        run = cells_to_unicode(stretch, run.columns - 1);
    if (run.cells_used > cells) run = {};
    return run;
}

// Where a display reads rendered script apart: the start, each piece start, the end.
std::vector<std::size_t> stretch_bounds(std::size_t size, const std::vector<std::size_t>& starts) {
    // The starts are expected in rising order. For size 10, starts 0, 4, 4 and 10 give bounds 0, 4
    // and 10: repeats and positions at or past the end add no empty stretch.
    std::vector<std::size_t> bounds{0};
    for (const auto p : starts)
        if (p > bounds.back() && p < size) bounds.push_back(p);
    bounds.push_back(size);
    return bounds;
}

}  // namespace

// Lays out each stretch between piece starts by itself, so no glyph is read across a piece
// boundary, and fills rows by cells and columns together. In a row 10 wide, five one-byte glyphs
// of two columns each fill the columns with only 5 cells used, and the sixth goes to the next row.
void screen::write_script(std::string_view bytes, const std::vector<std::size_t>& piece_starts) {
    // A row is laid out by the terminal columns its glyphs take, not only by its cells: a
    // syllable of one font byte can take two columns (ku), and a row of such syllables would
    // lose its end at the frame. The cells before the cursor show one column each.
    auto& cur = active() ? active()->cursor : bare_cursor_;
    const auto width = std::size_t(interior_cols());
    std::size_t columns = std::size_t(cur.col);
    const auto next_row = [&] {
        new_line();
        columns = 0;
    };
    const auto bounds = stretch_bounds(bytes.size(), piece_starts);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        auto rest = bytes.substr(bounds[i], bounds[i + 1] - bounds[i]);
        // The first bound is 0 whether or not a piece starts there, so the list itself is asked.
        bool piece_start =
            std::find(piece_starts.begin(), piece_starts.end(), bounds[i]) != piece_starts.end();
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                next_row();
                rest.remove_prefix(1);
                continue;
            }
            // The break comes before the subtractions below, so that at least one cell is left in
            // the row.
            if (std::size_t(cur.col) >= width) next_row();
            const auto line = rest.substr(0, rest.find('\n'));
            auto fit = fitting_glyphs(line, width - std::size_t(cur.col), width - columns);
            // Nothing fits in what is left of this row, so the same text is tried again with a
            // whole row.
            if (fit.cells_used == 0 && cur.col > 0) {
                next_row();
                continue;
            }
            // A glyph wider than a whole row is cut rather than held back for ever.
            if (fit.cells_used == 0) fit.cells_used = std::min(line.size(), width);
            // The run never exceeds the cells left in the row, so put_byte does not wrap by itself
            // here and the column count stays in step with the row.
            for (std::size_t b = 0; b < fit.cells_used; ++b)
                put_byte(std::uint8_t(line[b]), piece_start && b == 0);
            piece_start = false;
            columns += fit.columns;
            rest.remove_prefix(fit.cells_used);
            if (fit.cells_used < line.size()) next_row();
        }
    }
}

// Steps back one cell and blanks it. From column 0 it goes to the last column of the row above,
// which undoes a wrap; at the top left it does nothing, so text that has scrolled off is not
// reached.
void screen::erase_previous() {
    auto& cur = active() ? active()->cursor : bare_cursor_;
    if (cur.col > 0) {
        --cur.col;
    } else if (cur.row > 0) {
        --cur.row;
        cur.col = interior_cols() - 1;
    } else {
        return;
    }
    own_cell(cur.row, std::min(cur.col, interior_cols() - 1)) = cell{' ', active_attr()};
    show_interior_row(cur.row);
}

// Replaces a whole interior row without moving the cursor: longer text is cut at the frame, and
// shorter text is filled up with blanks so that nothing of the old row remains.
void screen::put_row(int row, std::string_view bytes) {
    if (row < 0 || row >= interior_rows())
        throw stop{
            error_code::window_outside_screen,
            "row " + std::to_string(row) + " is outside window " + std::to_string(active_number()),
            "", 0};
    const int cols = interior_cols();
    for (int c = 0; c < cols; ++c)
        own_cell(row, c) =
            cell{c < int(bytes.size()) ? std::uint8_t(bytes[c]) : std::uint8_t(' '), active_attr()};
    show_interior_row(row);
}

// Passing no text takes the line away, and the redraw then brings back whatever the windows or the
// bare screen hold on the last row.
void screen::set_bottom_line(std::optional<std::string> text, std::uint8_t attr) {
    bottom_line_ = std::move(text);
    bottom_attr_ = attr;
    for (int c = 0; c < screen_cols; ++c) show_cell(screen_rows - 1, c);
}

// Reading stops at the right edge of the screen, so the result can be shorter than count: starting
// three columns before the edge gives at most three characters.
std::string screen::text_at(int row, int col, int count) const {
    std::string out;
    for (int c = col; c < col + count && c < screen_cols; ++c) out.push_back(char(at(row, c).byte));
    return out;
}

}  // namespace moravil::shell
