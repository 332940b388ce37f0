/*
 * Shows a window with instructions, asks for the name of a tag file and appends the file's records
 * to the session's store, then takes the window down and goes on to the next pass.
 */
#include "shell/user_tag_file.hpp"

#include "shell/job_window.hpp"
#include "shell/windows.hpp"

namespace moravil::shell {

after_command load_user_tag_file(session& s) {
    s.scr.make_window(tag_file_window.shape());
    write_lines(s.scr, {
                           "This option allows you to use a tagfile that you want the program",
                           "to use for the problem words. The entries in your input file should",
                           "look like markit(\"anaittiRkum\",[\"dat\",\"anaittu\",\"conj\"])",
                           "If you don't have such file, enter problem.dat, which is included in",
                           "this package with two workds anaittiRkum and ellaavaRRukkum. You can",
                           "update it if you want. Otherwise enter q.",
                       });
    const auto name = ask_file_name(s);
    // No name at all or the return reply skips the load; both still reach remove_window.
    if (name && *name != return_reply) {
        s.keys.show(s.scr);
        read_records(s.store, *name);
    }
    s.scr.remove_window();
    return after_command::next_pass;
}

}  // namespace moravil::shell
