/*
 * Gathers the messages and output checks the batch modes share. The reports here end in report,
 * which adds the prefix and the line end. Results go through write_out, and finish_output has to
 * follow the last write, because buffered text can still fail when it is flushed.
 */
#include "cli/reports.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace moravil::cli {

// The copy supplies the terminating NUL that a string_view may lack.
void report(std::string_view message) {
    std::fprintf(stderr, "moravil: %s\n", std::string(message).c_str());
}

void report_at_line(std::string_view file, std::uint64_t line, std::string_view reason) {
    report(std::string(file) + ":" + std::to_string(line) + ": " + std::string(reason));
}

void report_file_failure(std::string_view action, std::string_view name, int error) {
    report("cannot " + std::string(action) + " " + std::string(name) + ": " + std::strerror(error));
}

void report_out_of_memory(std::string_view where) {
    report("out of memory (" + std::string(where) + ")");
}

void report_stop(const stop& s) { report(stop_message_place_first(s)); }

bool report_unicode_faults(output::unicode_input& input, std::string_view file,
                           std::uint64_t lines_before, std::uint64_t last) {
    const auto due = input.take_faults_through(last);
    for (const auto& f : due) report_at_line(file, f.number - lines_before, f.message);
    return !due.empty();
}

bool load_knowledge_or_report(record_store& store, const knowledge_files& files) {
    try {
        load_knowledge(store, files);
        if (files.lexicon && holds_no_words(store))
            report("warning: " + empty_lexicon_warning(*files.lexicon));
        // Only a stop is caught here; running out of memory passes on to the caller.
        return true;
    } catch (const stop& s) {
        report_stop(s);
        return false;
    }
}

bool write_out(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

bool finish_output(bool written) {
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    // The error number is that of the failed write or flush, so no other call should come between
    // a failed write and this one.
    report_file_failure("write", "the output", errno);
    return false;
}

}  // namespace moravil::cli
