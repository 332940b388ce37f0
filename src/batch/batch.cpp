/*
 * Turns a command line into one run of moravil and its exit status. run() parses the arguments,
 * answers help and version before a mode starts, then passes the options to the runner of the mode
 * and returns that runner's status. interactive_command_line() puts arguments through the same
 * parser, but only to tell whether they ask for the interactive program.
 */
#include "batch/batch.hpp"

#include <cstdio>
#include <new>

#include "batch/command_line.hpp"
#include "batch/forms_mode.hpp"
#include "batch/reports.hpp"
#include "batch/script_mode.hpp"
#include "batch/tag_mode.hpp"
#include "context/train_mode.hpp"

namespace moravil::batch {

namespace {

constexpr std::string_view version_text = "moravil 0.1.0\n";

// Writes the text on standard output; the exit status, 1 when it could not be written.
int write_all(std::string_view text) { return write_out(text) && std::fflush(stdout) == 0 ? 0 : 1; }

int run_mode(const batch_options& o) {
    switch (o.mode) {
        case batch_mode::script:
            return run_script_mode(o);
        case batch_mode::forms:
            return run_forms_mode(o);
        case batch_mode::train:
            return context::run_train_mode(o.lexicon, o.operands, o.model);
        // Modes without a case of their own end here and run as --tag, so a new mode needs its own
        // case above.
        default:
            return run_tag_mode(o);
    }
}

}  // namespace

std::optional<batch_options> interactive_command_line(std::span<const std::string_view> args) {
    // No arguments is settled before parsing, because parse_command_line() throws when no mode is
    // named.
    if (args.empty()) {
        batch_options o;
        o.mode = batch_mode::interactive;
        return o;
    }
    try {
        auto o = parse_command_line(args);
        if (o.mode == batch_mode::interactive) return o;
    } catch (const usage_error&) {
        // run() reports it.
    }
    return std::nullopt;
}

int run(std::span<const std::string_view> args) {
    batch_options o;
    try {
        o = parse_command_line(args);
    } catch (const usage_error& e) {
        report(e.what);
        const auto usage = usage_text(e.mode);
        std::fwrite(usage.data(), 1, usage.size(), stderr);
        return 2;
    }
    if (o.help) return write_all(usage_text(o.mode));
    if (o.version) return write_all(version_text);
    try {
        return run_mode(o);
    } catch (const std::bad_alloc&) {
        // Output still buffered goes out before the error report is written.
        std::fflush(stdout);
        report_out_of_memory("the knowledge and the lines held take more than the memory given");
        return 1;
    }
}

}  // namespace moravil::batch
