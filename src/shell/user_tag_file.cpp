#include "shell/user_tag_file.hpp"

#include "shell/job_window.hpp"
#include "shell/windows.hpp"
#include "tagger/store/data_files.hpp"

namespace moravil::shell {

after_command load_user_tag_file(session& s) {
    const auto name =
        open_job_window(s, tag_file_window,
                        {
                            "This option allows you to use a tagfile that you want the program",
                            "to use for the problem words. The entries in your input file should",
                            "look like markit(\"anaittiRkum\",[\"dat\",\"anaittu\",\"conj\"])",
                            "If you don't have such file, enter problem.dat, which is included in",
                            "this package with two workds anaittiRkum and ellaavaRRukkum. You can",
                            "update it if you want. Otherwise enter q.",
                        });
    if (!name) return after_command::next_pass;
    s.keys.show(s.scr);
    // The sample the window advises, problem.dat, is delivered with the data files: a name not
    // in the current directory is read from where they are. A name found nowhere stops the
    // program with the file error, as a missing file always has.
    const auto path = find_data_file(*name);
    read_records(s.store, path);
    s.tag_files.push_back(path);
    s.scr.remove_window();
    return after_command::next_pass;
}

}  // namespace moravil::shell
