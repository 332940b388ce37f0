// The record reader on arbitrary file contents: every outcome is a record or a stop with one of
// the reader's codes; nothing crashes, and what is read writes back to text that reads the same.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tagger/store/records.hpp"
#include "tagger/store/stop.hpp"
#include "tagger/store/text_form.hpp"

namespace {

void check_round_trip(std::string_view line) {
    try {
        const moravil::record r = moravil::parse_record(line);
        const std::string text = moravil::record_text(r);
        if (!(moravil::parse_record(text) == r)) std::abort();
    } catch (const moravil::record_syntax_error& e) {
        if (e.code < 1401 || e.code > 1409) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_round_trip(text.substr(0, text.find('\n')));

    char name[] = "/tmp/fuzz-records-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return 0;
    if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
        ::close(fd);
        ::unlink(name);
        return 0;
    }
    ::close(fd);
    moravil::record_store store;
    try {
        moravil::read_records(store, name);
    } catch (const moravil::stop& s) {
        if (s.code < 1401 || (s.code > 1409 && s.code < 7000)) std::abort();
    }
    ::unlink(name);
    return 0;
}
