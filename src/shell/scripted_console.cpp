/*
 * Plays a queue of scripted keys and screen looks to a caller that expects a console. The
 * appending methods return the object so that calls chain, and read_key consumes the queue from
 * the front.
 */
#include "shell/scripted_console.hpp"

#include "tagger/text/utf8.hpp"

namespace moravil::shell {

scripted_console& scripted_console::press(key k) {
    steps_.emplace_back(k);
    return *this;
}

scripted_console& scripted_console::type(std::string_view text) {
    // UTF-8 beyond ASCII is typed as the characters it encodes.
    while (!text.empty()) {
        const auto d = utf8::decode(text);
        // The bytes C3 A9 become one key, 0xE9; ASCII and bytes that do not decode go in singly.
        if (d && d->code >= 0x80) {
            press(unicode_key(d->code));
            text.remove_prefix(d->length);
        } else {
            press(char_key(text.front()));
            text.remove_prefix(1);
        }
    }
    return *this;
}

scripted_console& scripted_console::line(std::string_view text) {
    type(text);
    return press(code_key(key_code::enter));
}

scripted_console& scripted_console::then_check(inspection look) {
    steps_.emplace_back(std::move(look));
    return *this;
}

void scripted_console::show(const screen&) {}

key scripted_console::read_key(const screen& s) {
    while (!steps_.empty() && std::holds_alternative<inspection>(steps_.front())) {
        auto look = std::get<inspection>(std::move(steps_.front()));
        // Taken off before it runs, so a look that throws is not repeated.
        steps_.pop_front();
        look(s);
    }
    if (steps_.empty()) throw script_exhausted{};
    const key k = std::get<key>(steps_.front());
    steps_.pop_front();
    ++keys_read_;
    return k;
}

}  // namespace moravil::shell
