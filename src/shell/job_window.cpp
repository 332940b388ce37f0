#include "shell/job_window.hpp"

#include "shell/line_editor.hpp"

namespace moravil::shell {

void write_lines(screen& scr, std::initializer_list<std::string_view> lines) {
    for (auto line : lines) {
        scr.write(line);
        scr.new_line();
    }
}

std::optional<std::string> ask_file_name(session& s) { return read_line(s.scr, s.keys); }

void tell_and_wait(session& s, std::string_view message) {
    s.scr.write(message);
    wait_for_key(s.scr, s.keys);
}

}  // namespace moravil::shell
