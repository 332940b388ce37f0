/*
 * Turns the arguments into a command line and that into an exit status. read_command_line reports
 * a usage error and gives nothing; run answers help first, then version, and otherwise hands over
 * to the chosen mode.
 */
#include "cli/program.hpp"

#include <cstdio>
#include <new>

#include "cli/forms_mode.hpp"
#include "cli/reports.hpp"
#include "cli/script_mode.hpp"
#include "cli/tag_mode.hpp"
#include "cli/train_mode.hpp"

namespace moravil::cli {

namespace {

constexpr std::string_view version_text = "moravil 0.1.0\n";

// Writes the text on standard output; the exit status, 1 (reported) when it could not be
// written.
int write_all(std::string_view text) { return finish_output(write_out(text)) ? 0 : 1; }

int run_mode(const command_line& c) {
    switch (c.mode) {
        case program_mode::script:
            return run_script_mode(c);
        case program_mode::forms:
            return run_forms_mode(c);
        case program_mode::train:
            return run_train_mode(c);
        // Takes every remaining mode, so an interactive command line has to be dealt with before
        // run is called.
        default:
            return run_tag_mode(c);
    }
}

}  // namespace

std::optional<command_line> read_command_line(std::span<const std::string_view> args) {
    try {
        return parse_command_line(args);
    } catch (const usage_error& e) {
        report(e.what + " (moravil --help gives the usage)");
        return std::nullopt;
    }
}

int run(const command_line& c) {
    if (c.help) return write_all(usage_text(c.mode));
    if (c.version) return write_all(version_text);
    try {
        return run_mode(c);
    } catch (const std::bad_alloc&) {
        // Results still in the buffer go out before the report, so the lines finished so far are
        // not held back behind it.
        std::fflush(stdout);
        report_out_of_memory("the knowledge and the lines held take more than the memory given");
        return 1;
    }
}

}  // namespace moravil::cli
