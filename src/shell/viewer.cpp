/*
 * Shows a text in the active window and runs its own key loop over it. view_text is the entry: it
 * cuts the text into lines, hands them to a text_view and turns keys into moves, searches, resizes
 * and window changes. text_view holds the lines, the position and the window's size, so a change
 * shows only once draw has copied the visible rows to the screen. When the window changes size,
 * reshape changes the screen first and then the view, which takes its size from the new interior.
 */
#include "shell/viewer.hpp"

#include <algorithm>

#include "shell/line_editor.hpp"

namespace moravil::shell {

namespace {

constexpr std::size_t tab_width = 8;
constexpr std::string_view search_prompt = "Search for: ";

// The length of out serves as the column, one byte to a cell: ab, a tab and c give ab, six blanks
// and c.
std::string expand_tabs(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c != '\t') {
            out.push_back(c);
            continue;
        }
        // Testing after the push gives a tab at least one blank: at column 8 it fills up to 16
        // instead of vanishing.
        do out.push_back(' ');
        while (out.size() % tab_width != 0);
    }
    return out;
}

}  // namespace

// A final line break leaves an empty rest, which ends the loop, while an empty line inside the
// text is kept: "a\n\nb\n" gives a, an empty line and b.
std::vector<std::string> viewer_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(expand_tabs(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

text_view::text_view(std::vector<std::string> lines, int rows, int cols)
    : lines_(std::move(lines)),
      rows_(std::size_t(std::max(rows, 1))),
      cols_(std::size_t(std::max(cols, 1))) {
    // Reads lines_ because the parameter has been moved from. The lines do not change later, so
    // the widest is found once.
    for (const auto& l : lines_) widest_ = std::max(widest_, l.size());
}

// The largest top that still fills the window: 100 lines in 20 rows give 80, and a text that fits
// gives 0. The comparison comes first because the unsigned subtraction would wrap.
std::size_t text_view::max_top() const { return lines_.size() > rows_ ? lines_.size() - rows_ : 0; }
std::size_t text_view::max_left() const { return widest_ > cols_ ? widest_ - cols_ : 0; }

// True means the key is a move, even when the position was already at its limit and stays the
// same.
bool text_view::move(key_code code) {
    switch (code) {
        case key_code::up:
            top_ = top_ > 0 ? top_ - 1 : 0;
            break;
        case key_code::down:
            top_ = std::min(top_ + 1, max_top());
            break;
        case key_code::page_up:
            top_ = top_ > rows_ ? top_ - rows_ : 0;
            break;
        case key_code::page_down:
            top_ = std::min(top_ + rows_, max_top());
            break;
        case key_code::left:
            left_ = left_ > 0 ? left_ - 1 : 0;
            break;
        case key_code::right:
            left_ = std::min(left_ + 1, max_left());
            break;
        case key_code::home:
            top_ = left_ = 0;
            break;
        case key_code::end:
            top_ = max_top();
            left_ = 0;
            break;
        default:
            return false;
    }
    return true;
}

// Scrolls only in a direction where the match is outside the window. A line outside becomes the
// top row, unless max_top stops it earlier. Sideways, the end of the match goes to the right edge:
// column 100, length 5 and 78 columns give end 105 and left 27. A match wider than the window
// counts as one window wide, so its start is shown.
void text_view::bring_into_view(text_place p, std::size_t length) {
    if (p.line < top_ || p.line >= top_ + rows_) top_ = std::min(p.line, max_top());
    const std::size_t end = p.col + std::min(length, cols_);
    if (p.col < left_ || end > left_ + cols_)
        left_ = std::min(end > cols_ ? end - cols_ : 0, max_left());
}

void text_view::resize(int rows, int cols) {
    rows_ = std::size_t(std::max(rows, 1));
    cols_ = std::size_t(std::max(cols, 1));
    // The limits depend on the sizes just set, so the position is clamped last.
    top_ = std::min(top_, max_top());
    left_ = std::min(left_, max_left());
}

std::optional<text_place> text_view::find(std::string_view needle) {
    if (needle.empty() || lines_.empty()) return std::nullopt;
    text_place from =
        last_match_ ? text_place{last_match_->line, last_match_->col + 1} : text_place{top_, 0};
    // Forward from the starting place to the end, then once round from the start.
    for (std::size_t step = 0; step <= lines_.size(); ++step) {
        const std::size_t line = (from.line + step) % lines_.size();
        const std::size_t col = step == 0 ? from.col : 0;
        const auto& text = lines_[line];
        auto hit = col <= text.size() ? text.find(needle, col) : std::string::npos;
        // The starting line comes up a second time only for matches that begin before the starting
        // column, which the first step passed over.
        if (step == lines_.size() && hit != std::string::npos && hit >= from.col)
            hit = std::string::npos;
        if (hit == std::string::npos) continue;
        last_match_ = text_place{line, hit};
        bring_into_view(*last_match_, needle.size());
        return last_match_;
    }
    return std::nullopt;
}

// The result points into lines_, so it holds only as long as this object does. A negative row
// wraps in the conversion, but the check on row returns before the index is used.
std::string_view text_view::row_text(int row) const {
    const std::size_t line = top_ + std::size_t(row);
    if (row < 0 || line >= lines_.size()) return {};
    std::string_view text = lines_[line];
    if (left_ >= text.size()) return {};
    return text.substr(left_, cols_);
}

namespace {

void draw(screen& s, const text_view& view) {
    for (int r = 0; r < s.interior_rows(); ++r) s.put_row(r, view.row_text(r));
}

// Reads the search text on the bottom row; nothing when Esc abandons it.
std::optional<std::string> read_search_text(screen& s, console& keys, std::uint8_t attr) {
    line_edit edit;
    for (;;) {
        s.set_bottom_line(std::string(search_prompt) + edit.text(), attr);
        switch (edit.apply(keys.read_key(s))) {
            case edit_step::done:
                return edit.text();
            case edit_step::abandoned:
                return std::nullopt;
            default:
                break;
        }
    }
}

void search(screen& s, console& keys, text_view& view, std::uint8_t attr) {
    const auto needle = read_search_text(s, keys, attr);
    // Esc and an empty text both leave the view as it is; the caller's loop puts the key help
    // back.
    if (!needle || needle->empty()) return;
    const auto found = view.find(*needle);
    draw(s, view);
    if (found) {
        s.set_cursor(int(found->line - view.top()), int(found->col - view.left()));
        return;
    }
    s.set_bottom_line("Not found: " + *needle + "   Press any key.", attr);
    // Holds the message on the screen; the key is used up and does nothing else.
    keys.read_key(s);
}

bool is_search_letter(const key& k) {
    return k.code == key_code::ctrl_f ||
           (k.code == key_code::character && (k.ch == 'f' || k.ch == 'F'));
}

}  // namespace

namespace {

// The rectangle of a zoomed window.
const window_shape whole_screen{0, 0, 0, "", 0, 0, screen_rows, screen_cols};

// Puts the viewer's window in the rectangle and draws the view again in its new size.
void reshape(screen& s, text_view& view, const window_shape& to) {
    s.reshape_window(to.row, to.col, to.height, to.width);
    view.resize(s.interior_rows(), s.interior_cols());
    draw(s, view);
    s.set_cursor(0, 0);
}

// The rectangle the arrow key makes of the window, or nothing when it would leave the screen or
// go under 3 by 3.
std::optional<window_shape> resized(window_shape w, key_code code) {
    // w is a copy, so a refused change leaves the window alone. On a 25-row screen a window at row
    // 8 with height 17 cannot grow down, since 8 + 18 is 26.
    switch (code) {
        case key_code::up:
            --w.height;
            break;
        case key_code::down:
            ++w.height;
            break;
        case key_code::left:
            --w.width;
            break;
        case key_code::right:
            ++w.width;
            break;
        default:
            return std::nullopt;
    }
    if (w.height < 3 || w.width < 3 || w.row + w.height > screen_rows ||
        w.col + w.width > screen_cols)
        return std::nullopt;
    return w;
}

// Shift-F10: the arrow keys resize the window until Enter or Esc.
void resize_with_arrows(screen& s, console& keys, text_view& view, std::uint8_t attr) {
    s.set_bottom_line(std::string(resize_key_help), attr);
    for (;;) {
        const key k = keys.read_key(s);
        if (k.code == key_code::enter || k.code == key_code::escape) return;
        if (const auto to = resized(*s.active_shape(), k.code)) reshape(s, view, *to);
    }
}

// The window F6 shows in front after the one shown now (0: the viewer's own): the next one
// down the stack, and after the lowest the viewer's own again.
int next_in_front(const screen& s, int shown) {
    // The list is walked from its end: with windows 1, 2, 3, 4 and the viewer in 4, repeated calls
    // give 3, 2, 1 and then 0. A number no longer in the list also gives 0.
    const auto numbers = s.window_numbers();
    const int own = s.active_number();
    auto at = std::find(numbers.rbegin(), numbers.rend(), shown == 0 ? own : shown);
    if (at == numbers.rend() || ++at == numbers.rend()) return 0;
    return *at;
}

}  // namespace

void view_text(screen& s, console& keys, std::string_view text) {
    const std::uint8_t attr = s.frame_attribute();
    std::optional<window_shape> before_zoom;  // the window's rectangle while it is zoomed
    int in_front = 0;                         // the window F6 shows in front; 0: the viewer's
    text_view view(viewer_lines(text), s.interior_rows(), s.interior_cols());
    draw(s, view);
    s.set_cursor(0, 0);
    for (;;) {
        // Set again on each pass, because a search or a resize writes its own text there.
        s.set_bottom_line(std::string(viewer_key_help), attr);
        const key k = keys.read_key(s);
        // Handled before the stack order is restored below, so that a second F6 goes on from the
        // window now in front.
        if (k.code == key_code::f6) {
            in_front = next_in_front(s, in_front);
            if (in_front == 0)
                s.show_in_stack_order();
            else
                s.show_in_front(in_front);
            continue;
        }
        // The key that brings the viewer back is not used up: it goes on to do its own work below.
        if (in_front != 0) {
            s.show_in_stack_order();
            in_front = 0;
        }
        if (k.code == key_code::escape || k.code == key_code::f10) break;
        if (k.code == key_code::f5) {
            if (before_zoom) {
                reshape(s, view, *before_zoom);
                before_zoom.reset();
            } else {
                before_zoom = s.active_shape();
                reshape(s, view, whole_screen);
            }
            continue;
        }
        if (k.code == key_code::shift_f10) {
            // Sizing by hand drops the saved rectangle, so the next F5 zooms from the new size
            // rather than going back to the old one.
            before_zoom.reset();
            resize_with_arrows(s, keys, view, attr);
            continue;
        }
        if (k.code == key_code::ctrl_q) {
            // Any other second key is used up without effect.
            if (is_search_letter(keys.read_key(s))) search(s, keys, view, attr);
            continue;
        }
        if (view.move(k.code)) {
            draw(s, view);
            s.set_cursor(0, 0);
        }
    }
    s.set_bottom_line(std::nullopt, attr);
}

}  // namespace moravil::shell
