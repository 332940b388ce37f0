#include "shell/viewer.hpp"

#include <algorithm>

#include "shell/line_editor.hpp"

namespace moravil::shell {

namespace {

constexpr std::size_t tab_width = 8;
constexpr std::string_view search_prompt = "Search for: ";

std::string expand_tabs(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c != '\t') {
            out.push_back(c);
            continue;
        }
        do out.push_back(' ');
        while (out.size() % tab_width != 0);
    }
    return out;
}

}  // namespace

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
    for (const auto& l : lines_) widest_ = std::max(widest_, l.size());
}

std::size_t text_view::max_top() const { return lines_.size() > rows_ ? lines_.size() - rows_ : 0; }
std::size_t text_view::max_left() const { return widest_ > cols_ ? widest_ - cols_ : 0; }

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

void text_view::bring_into_view(text_place p, std::size_t length) {
    if (p.line < top_ || p.line >= top_ + rows_) top_ = std::min(p.line, max_top());
    const std::size_t end = p.col + std::min(length, cols_);
    if (p.col < left_ || end > left_ + cols_)
        left_ = std::min(end > cols_ ? end - cols_ : 0, max_left());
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
        if (step == lines_.size() && hit != std::string::npos && hit >= from.col)
            hit = std::string::npos;
        if (hit == std::string::npos) continue;
        last_match_ = text_place{line, hit};
        bring_into_view(*last_match_, needle.size());
        return last_match_;
    }
    return std::nullopt;
}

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
    if (!needle || needle->empty()) return;
    const auto found = view.find(*needle);
    draw(s, view);
    if (found) {
        s.set_cursor(int(found->line - view.top()), int(found->col - view.left()));
        return;
    }
    s.set_bottom_line("Not found: " + *needle + "   Press any key.", attr);
    keys.read_key(s);
}

bool is_search_letter(const key& k) {
    return k.code == key_code::ctrl_f ||
           (k.code == key_code::character && (k.ch == 'f' || k.ch == 'F'));
}

}  // namespace

void view_text(screen& s, console& keys, std::string_view text) {
    const std::uint8_t attr = s.frame_attribute();
    text_view view(viewer_lines(text), s.interior_rows(), s.interior_cols());
    draw(s, view);
    s.set_cursor(0, 0);
    for (;;) {
        s.set_bottom_line(std::string(viewer_key_help), attr);
        const key k = keys.read_key(s);
        if (k.code == key_code::escape || k.code == key_code::f10) break;
        if (k.code == key_code::ctrl_q) {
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
