#include "shell/line_editor.hpp"

#include <algorithm>

#include "tagger/script/script.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil::shell {

namespace {

bool is_tamil(char32_t c) { return c >= 0x0B80 && c <= 0x0BFF; }

}  // namespace

edit_step line_edit::apply_tamil(char32_t code_point) {
    if (open_.typed.empty()) open_.from = text_.size();
    std::string typed = open_.typed;
    utf8::append(typed, code_point);
    const auto translit = unicode_to_translit(typed);
    // A sign with no letter before it has no transliteration and is left out.
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    if (!translit || !std::all_of(translit->begin(), translit->end(), printable) ||
        open_.from + translit->size() > max_line_length)
        return edit_step::ignored;
    open_.typed = std::move(typed);
    text_.replace(open_.from, std::string::npos, *translit);
    open_.end = text_.size();
    return edit_step::rewritten;
}

void line_edit::end_tamil_run() {
    if (!open_.typed.empty()) closed_.push_back(std::move(open_));
    open_ = {};
}

edit_step line_edit::erase() {
    // Back at the end of Tamil typed before another key, Backspace takes back its letters too.
    if (open_.typed.empty() && !closed_.empty() && closed_.back().end == text_.size()) {
        open_ = std::move(closed_.back());
        closed_.pop_back();
    }
    if (open_.typed.empty()) {
        if (text_.empty()) return edit_step::ignored;
        text_.pop_back();
        return edit_step::erased;
    }
    // The last character typed, with the bytes that continue its UTF-8 sequence.
    while (!open_.typed.empty() && (static_cast<unsigned char>(open_.typed.back()) & 0xC0) == 0x80)
        open_.typed.pop_back();
    if (!open_.typed.empty()) open_.typed.pop_back();
    const auto translit =
        open_.typed.empty() ? std::optional<std::string>("") : unicode_to_translit(open_.typed);
    text_.replace(open_.from, std::string::npos, translit.value_or(""));
    open_.end = text_.size();
    if (!translit || open_.typed.empty()) open_ = {};
    return edit_step::rewritten;
}

edit_step line_edit::apply(const key& k) {
    if (k.code == key_code::unicode && is_tamil(k.code_point)) return apply_tamil(k.code_point);
    if (k.code == key_code::backspace) return erase();
    // Any other key ends the Tamil run: a sign typed later does not reach back past it.
    if (k.code != key_code::unicode) end_tamil_run();
    switch (k.code) {
        case key_code::character:
            if (k.ch < ' ' || k.ch > '~' || text_.size() >= max_line_length)
                return edit_step::ignored;
            text_.push_back(k.ch);
            return edit_step::appended;
        case key_code::enter:
            return edit_step::done;
        case key_code::escape:
            return edit_step::abandoned;
        default:
            return edit_step::ignored;
    }
}

namespace {

// Brings the echo from the text shown to the new text: takes back what differs and writes the
// rest.
void show_rewritten(screen& s, std::string& shown, const std::string& now) {
    // From "abka" to "abki" the first three characters agree, so one is erased and "i" is written.
    std::size_t same = 0;
    while (same < shown.size() && same < now.size() && shown[same] == now[same]) ++same;
    for (std::size_t n = shown.size(); n > same; --n) s.erase_previous();
    s.write(std::string_view(now).substr(same));
    shown = now;
}

}  // namespace

std::optional<std::string> read_line(screen& s, console& keys, const page_keys& on_page) {
    line_edit edit;
    std::string shown;  // the text echoed so far
    for (;;) {
        const key k = keys.read_key(s);
        // Handled before the editor sees the key, so paging does not end a Tamil run.
        if (on_page && (k.code == key_code::page_up || k.code == key_code::page_down)) {
            on_page(s, k.code);
            continue;
        }
        const auto step = edit.apply(k);
        // A rewritten step must leave shown at the old text, which show_rewritten() still has to
        // compare with the new one.
        if (step == edit_step::appended || step == edit_step::erased) shown = edit.text();
        switch (step) {
            case edit_step::appended:
                s.write(std::string_view(edit.text()).substr(edit.text().size() - 1));
                break;
            case edit_step::erased:
                s.erase_previous();
                break;
            case edit_step::rewritten:
                show_rewritten(s, shown, edit.text());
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
