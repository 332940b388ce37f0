// What the batch modes write besides their results: the standard output they fill, and the
// reports "moravil: ..." on standard error for whatever went wrong.
#pragma once

#include <cstdint>
#include <string_view>

#include "output/unicode_input.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::cli {

// Writes "moravil: " and the message as one line on standard error. The message is written
// as a C string, up to its first NUL byte.
void report(std::string_view message);

// Reports a fault of one input line: "moravil: FILE:LINE: reason".
void report_at_line(std::string_view file, std::uint64_t line, std::string_view reason);

// Reports a file that failed: "moravil: cannot ACTION NAME: " and the system's reason for the
// error number (ACTION is "open", "read" or "write").
void report_file_failure(std::string_view action, std::string_view name, int error);

// Reports a stop of the record reader: "moravil: FILE:LINE: error CODE (what)".
void report_stop(const stop& s);

// Reports running out of memory: "moravil: out of memory (where)".
void report_out_of_memory(std::string_view where);

// Reports the faults of the lines of one file that were not valid UTF-8 (the lines after
// lines_before up to line last, numbered over all inputs), in line order, as
// "moravil: FILE:LINE: byte B: invalid UTF-8 byte XX" with LINE counted within the file; the
// faults of later lines stay kept. True when there was any.
bool report_unicode_faults(output::unicode_input& input, std::string_view file,
                           std::uint64_t lines_before, std::uint64_t last);

// Loads the knowledge as load_knowledge does; false, after reporting the stop, when a file
// could not be read. A lexicon that holds no words records is loaded with a warning.
bool load_knowledge_or_report(record_store& store, const knowledge_files& files);

// Writes the text to standard output; false when the write fails (a full disk, a closed pipe).
bool write_out(std::string_view text);

// Flushes standard output when everything so far was written; false, after reporting
// "cannot write the output", when that or an earlier write failed.
bool finish_output(bool written);

}  // namespace moravil::cli
