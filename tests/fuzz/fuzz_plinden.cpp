// plinden on arbitrary input and options: the first line of the data chooses the options (from
// -n -l -m -s, a separator file and "-"), the rest is the document read from standard input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.hpp"

namespace {

constexpr std::string_view option_names[] = {
    "-n", "-l", "-m", "-s", "-", "-x", "-d" MORAVIL_SOURCE_DIR "/tests/fuzz/separators.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    const auto nl = text.find('\n');
    for (char c : text.substr(0, std::min<std::size_t>(nl, 8)))
        args.push_back(option_names[static_cast<unsigned char>(c) % std::size(option_names)]);
    if (nl != std::string_view::npos) text.remove_prefix(nl + 1);
    args.push_back("-");

    std::string doc(text);
    std::FILE* in = fmemopen(doc.empty() ? nullptr : doc.data(), doc.size(), "rb");
    if (!in && !doc.empty()) return 0;
    if (!in) in = std::fopen("/dev/null", "rb");
    std::FILE* sink = std::fopen("/dev/null", "wb");
    const int status = plinden::run(args, {in, sink, sink});
    std::fclose(in);
    std::fclose(sink);
    if (status != 0 && status != 1) std::abort();
    return 0;
}
