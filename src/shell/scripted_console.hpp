// A console without a terminal, for tests: it hands out keys from a script and, at the points
// the script names, lets the test look at the screen model as it then is.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "shell/console.hpp"

namespace moravil::shell {

// Thrown by read_key when the script has no key left, so that a test cannot hang.
struct script_exhausted : std::runtime_error {
    script_exhausted() : std::runtime_error("the key script is exhausted") {}
};

class scripted_console : public console {
  public:
    using inspection = std::function<void(const screen&)>;

    // Appends one key.
    scripted_console& press(key k);
    // Appends the characters of a text as character keys.
    scripted_console& type(std::string_view text);
    // Appends the characters of a text and Enter.
    scripted_console& line(std::string_view text);
    // Appends a look at the screen, made when the program next waits for a key (before that
    // key is handed out).
    scripted_console& then_check(inspection look);

    // Nothing to show: tests read the screen model itself.
    void show(const screen& s) override;
    // Runs the looks due now, then hands out the next key; throws script_exhausted when none.
    key read_key(const screen& s) override;

    // The number of keys handed out so far.
    std::size_t keys_read() const { return keys_read_; }
    // The number of keys and looks still waiting.
    std::size_t pending() const { return steps_.size(); }

  private:
    std::deque<std::variant<key, inspection>> steps_;
    std::size_t keys_read_ = 0;
};

}  // namespace moravil::shell
