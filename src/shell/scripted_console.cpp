#include "shell/scripted_console.hpp"

namespace moravil::shell {

scripted_console& scripted_console::press(key k) {
    steps_.emplace_back(k);
    return *this;
}

scripted_console& scripted_console::type(std::string_view text) {
    for (char c : text) press(char_key(c));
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
