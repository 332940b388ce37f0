#include "shell/line_editor.hpp"

namespace moravil::shell {

edit_step line_edit::apply(const key& k) {
    switch (k.code) {
        case key_code::character:
            if (k.ch < ' ' || k.ch > '~' || text_.size() >= max_line_length)
                return edit_step::ignored;
            text_.push_back(k.ch);
            return edit_step::appended;
        case key_code::backspace:
            if (text_.empty()) return edit_step::ignored;
            text_.pop_back();
            return edit_step::erased;
        case key_code::enter:
            return edit_step::done;
        case key_code::escape:
            return edit_step::abandoned;
        default:
            return edit_step::ignored;
    }
}

std::optional<std::string> read_line(screen& s, console& keys) {
    line_edit edit;
    for (;;) {
        switch (edit.apply(keys.read_key(s))) {
            case edit_step::appended:
                s.write(std::string_view(edit.text()).substr(edit.text().size() - 1));
                break;
            case edit_step::erased:
                s.erase_previous();
                break;
            case edit_step::done:
                s.new_line();
                return edit.text();
            case edit_step::abandoned:
                return std::nullopt;
            case edit_step::ignored:
                break;
        }
    }
}

key wait_for_key(screen& s, console& keys) { return keys.read_key(s); }

}  // namespace moravil::shell
