/*
 * Reads the command line into server_options and writes the usage text, both from option_table.
 * The parser splits off a value written after "=", finds the option by name, settles whether a
 * value is due, and lets the entry's store function check and keep it. Errors leave as
 * usage_error, and options not given keep the defaults of server_options.
 */
#include "server/server_options.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "output/run_options.hpp"

namespace moravil::server {

namespace {

// A number from 1 to the given bound; nothing for another text.
std::optional<std::uint64_t> number_up_to(std::string_view v, std::uint64_t bound) {
    std::uint64_t n = 0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The end pointer must reach the end of the text: "80x" parses as 80 but stops at the x and is
    // refused. Empty text, a sign, a leading space and a number too large for 64 bits fail too.
    if (ec != std::errc{} || p != v.data() + v.size() || n == 0 || n > bound) return std::nullopt;
    return n;
}

// One option: how it is written, the name of its value in the usage (empty for a flag), how
// it is stored, and its lines in the usage.
struct option_entry {
    std::string_view name;
    std::string_view value;
    // When false, a second use of the option is an error rather than replacing the first value.
    bool repeatable;
    void (*store)(server_options&, std::string_view value);
    // An unused second line stays empty, which is where server_usage() stops.
    std::array<std::string_view, 2> help;
};

// The order here is the order of the usage text. The store functions capture nothing, as they must
// to convert to plain function pointers.
constexpr option_entry option_table[] = {
    {"--host",
     "ADDRESS",
     false,
     [](server_options& o, std::string_view v) { o.host = v; },
     {"the address to listen on (default 127.0.0.1: this machine", "only)"}},
    {"--port",
     "N",
     false,
     [](server_options& o, std::string_view v) {
         const auto n = number_up_to(v, 65535);
         if (!n) throw usage_error{"--port needs a number from 1 to 65535"};
         o.port = static_cast<int>(*n);
     },
     {"the port to listen on (default 8001)"}},
    {"--lexicon",
     "FILE",
     false,
     [](server_options& o, std::string_view v) { o.lexicon = v; },
     {"the lexicon to read (default: mywords.dat)"}},
    {"--user-tags",
     "FILE",
     true,
     [](server_options& o, std::string_view v) { o.user_tags.emplace_back(v); },
     {"a user tag file read after the lexicon (may be repeated)"}},
    {"--threads",
     "N",
     false,
     [](server_options& o, std::string_view v) {
         // Zero is refused, so the 0 that stands for the number of cores comes only from leaving
         // the option out.
         const auto n = number_up_to(v, 256);
         if (!n) throw usage_error{"--threads needs a number from 1 to 256"};
         o.threads = static_cast<unsigned>(*n);
     },
     {"tag N requests at once (default: the number of cores)"}},
    {"--queue",
     "N",
     false,
     [](server_options& o, std::string_view v) {
         const auto n = number_up_to(v, 4096);
         if (!n) throw usage_error{"--queue needs a number from 1 to 4096"};
         o.queue = *n;
     },
     {"let N more requests wait for a thread (default 64); a", "request beyond them gets 503"}},
    {"--timeout",
     "SECONDS",
     false,
     [](server_options& o, std::string_view v) {
         const auto n = number_up_to(v, 3600);
         if (!n) throw usage_error{"--timeout needs a number of seconds from 1 to 3600"};
         o.timeout = std::chrono::seconds(*n);
     },
     {"the most a request may take, reading and answering it", "included (default 30)"}},
    {"--max-request",
     "BYTES",
     false,
     [](server_options& o, std::string_view v) {
         const auto n = output::parse_byte_count(v);
         if (!n) throw usage_error{"--max-request needs a number of bytes, such as 16M"};
         o.max_request = *n;
     },
     {"refuse a larger request body with 413 (K, M, G: binary", "multiples; default 16M)"}},
    {"--max-line",
     "BYTES",
     false,
     [](server_options& o, std::string_view v) {
         const auto n = output::parse_byte_count(v);
         if (!n) throw usage_error{"--max-line needs a number of bytes, such as 1M"};
         o.max_line = *n;
     },
     {"refuse data with a longer line with 400 (default 1M)"}},
    {"--help",
     "",
     false,
     [](server_options& o, std::string_view) { o.help = true; },
     {"show this text"}},
    {"--version",
     "",
     false,
     [](server_options& o, std::string_view) { o.version = true; },
     {"show the version"}},
};

// Matches the whole name, without abbreviations. The result points into the static table, so it
// stays valid, and is null for an unknown name.
const option_entry* option_named(std::string_view name) {
    for (const auto& o : option_table)
        if (o.name == name) return &o;
    return nullptr;
}

}  // namespace

server_options parse_server_options(std::span<const std::string_view> args) {
    server_options o;
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto arg = args[i];
        std::optional<std::string_view> value;
        // Only the first "=" splits, so "--lexicon=a=b" gives the value "a=b". An argument without
        // the leading dashes stays whole for the error message.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const auto* option = option_named(arg);
        if (option == nullptr) {
            // A lone "-" is reported here too, as an unknown option.
            if (arg.starts_with("-")) throw usage_error{"unknown option " + std::string(arg)};
            throw usage_error{"moravil-server takes no file arguments: " + std::string(arg)};
        }
        if (!option->repeatable) {
            for (const auto s : seen)
                if (s == option->name)
                    throw usage_error{std::string(option->name) + " is given twice"};
            seen.push_back(option->name);
        }
        if (option->value.empty()) {
            // Tests whether a value is present, not whether it is empty, so "--help=" is refused
            // as well.
            if (value) throw usage_error{std::string(option->name) + " takes no value"};
        } else if (!value) {
            if (i + 1 == args.size())
                throw usage_error{std::string(option->name) + " needs a value"};
            // The next argument is taken as it stands, even if it begins with dashes; advancing i
            // keeps the loop from reading it again as an option.
            value = args[++i];
        }
        option->store(o, value.value_or(""));
    }
    return o;
}

std::string server_usage() {
    std::string out = "usage: moravil-server";
    std::size_t line_start = 0;
    for (const auto& o : option_table) {
        // These two are left out of the synopsis but still listed with their help below.
        if (o.name == "--help" || o.name == "--version") continue;
        std::string item = "[" + std::string(o.name);
        if (!o.value.empty()) item += " " + std::string(o.value);
        item += "]";
        if (o.repeatable) item += "...";
        // The synopsis is wrapped to fit 80 columns, its later lines under the first option.
        if (out.size() - line_start + 1 + item.size() > 79) {
            out += "\n";
            line_start = out.size();
            // "usage: moravil-server" is 21 characters long; with the space put before each item,
            // a wrapped one starts in the same column as the first.
            out += std::string(21, ' ');
        }
        out += " " + item;
    }
    out +=
        "\n\nTags Tamil text over HTTP (the REST interface of the UD pipeline servers: GET\n"
        "/models, GET|POST /process) and serves a web page at /.\n\n";
    for (const auto& o : option_table) {
        std::string left = "  " + std::string(o.name);
        if (!o.value.empty()) left += " " + std::string(o.value);
        constexpr std::size_t column = 24;
        for (std::size_t k = 0; k < o.help.size() && !o.help[k].empty(); ++k) {
            // The second help line has no name before it, so it is padded from nothing to the same
            // column.
            if (k > 0) left.clear();
            // Pads to 24 characters: "  --port N" has 10 and gets 14 spaces. A left part of 24 or
            // more would still get one space and never be cut.
            left.resize(std::max(left.size() + 1, column), ' ');
            out += left + std::string(o.help[k]) + "\n";
        }
    }
    return out;
}

}  // namespace moravil::server
