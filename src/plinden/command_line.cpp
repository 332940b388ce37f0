#include "command_line.hpp"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "listing.hpp"
#include "separators.hpp"
#include "word_counting.hpp"
#include "word_reader.hpp"
#include "word_table.hpp"

namespace plinden {

namespace {

// The lines of the usage text, each written with a line feed after it.
constexpr std::string_view usage_lines[] = {
    "\n\n\nUsage: plinden [-n -l -m -dF -] filename(s)",
    "\nExample: plinden file1 > file2\n ",
    "(file1 is input document and file2 is the output with list of words).\n",
    "         Options. \n",
    "-l: list number of occurrences and total words.",
    "-n: list words in numerical order of frequency.",
    "-m: changes all upper case letters to lower case.",
    "-d: define punctuation set according to file F. ex. -dpuncfile",
    "-s: disable the Tamil rule for removing final sandhi markers kcTtp",
    "- : read standard input instead of files.\n",
};

// Moves the cursor home and erases the terminal screen.
constexpr std::string_view clear_screen = "\x1b[H\x1b[2J";

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The settings that options change; each takes effect from its place in the arguments on.
struct settings {
    std::string punctuation{default_punctuation};
    bool by_count = false;
    bool fold_case = false;
    bool counted = false;
    bool strip_sandhi = true;
};

// The state of one run: the settings in force, the common table and the running totals.
struct run_state {
    settings now;
    word_table common;
    std::uint64_t total = 0;
    std::uint64_t different = 0;
};

// Raised by a step that ends the run with a message.
struct stop {
    std::string_view text;  // message before the name, e.g. "Plinden cannot access the file: "
    std::string_view name;
};

void write_text(std::string_view text, std::FILE* out) {
    std::fwrite(text.data(), 1, text.size(), out);
}

// Writes the usage text, after clearing the screen when the output is a terminal.
void write_usage(std::FILE* out) {
    if (isatty(fileno(out))) write_text(clear_screen, out);
    for (std::string_view line : usage_lines) {
        write_text(line, out);
        write_text("\n", out);
    }
}

reading_rules rules_of(const settings& s) {
    return {make_separator_table(s.punctuation), s.fold_case, s.strip_sandhi};
}

listing_style style_of(const settings& s) { return {s.counted, s.by_count}; }

// Reads every word of an open input into the table; false if reading fails.
bool read_into(std::FILE* input, run_state& state, word_table& table) {
    return count_words(input, rules_of(state.now), table, state.total);
}

// Reads a document into the common table; stops the run if it cannot be opened or read.
void read_document(std::string_view name, run_state& state) {
    const std::string path(name);
    std::unique_ptr<std::FILE, file_closer> file{std::fopen(path.c_str(), "rb")};
    if (!file || !read_into(file.get(), state, state.common))
        throw stop{"Plinden cannot access the file: ", name};
}

// Reads the standard input into a table of its own and lists it at once.
void list_standard_input(run_state& state, const run_streams& streams) {
    word_table table;
    if (!read_into(streams.in, state, table)) throw stop{"Plinden cannot access the file: ", "-"};
    state.different += write_listing(table, style_of(state.now), streams.out);
}

// Takes the separator set from the last line of a file; stops the run if it cannot be read.
void read_separator_file(std::string_view name, settings& now) {
    try {
        if (auto line = last_separator_line(std::string(name))) now.punctuation = std::move(*line);
    } catch (const separator_file_error&) {
        throw stop{"Vesk cannot access Pfile: ", name};
    }
}

// Applies one option; only the letter after the "-" counts, except for the file name of -d.
void apply_option(std::string_view arg, run_state& state, const run_streams& streams) {
    const std::string_view letters = arg.substr(1);
    if (letters.empty()) return list_standard_input(state, streams);
    switch (letters.front()) {
        case 'n':
            state.now.by_count = true;
            return;
        case 'l':
            state.now.counted = true;
            return;
        case 'm':
            state.now.fold_case = true;
            return;
        case 's':
            state.now.strip_sandhi = false;
            return;
        case 'd':
            return read_separator_file(letters.substr(1), state.now);
        default:
            throw stop{"Invalid vesk flag: -", letters};
    }
}

}  // namespace

int run(std::span<const std::string_view> args, const run_streams& streams) {
    if (args.empty()) {
        write_usage(streams.out);
        return 1;
    }
    // --help, anywhere, asks for the usage alone.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        write_usage(streams.out);
        return 0;
    }
    run_state state;
    try {
        for (std::string_view arg : args) {
            if (arg.starts_with('-')) {
                apply_option(arg, state, streams);
            } else {
                read_document(arg, state);
            }
        }
    } catch (const stop& s) {
        write_text(s.text, streams.err);
        write_text(s.name, streams.err);
        write_text("\n", streams.err);
        return 1;
    }
    state.different += write_listing(state.common, style_of(state.now), streams.out);
    if (state.now.counted) write_summary(state.total, state.different, streams.out);
    return 0;
}

void report_no_memory(std::FILE* err) {
    write_text("Vesk: no more core available (maximum on PDP 11/70 is 64K bytes).\n", err);
    write_text("You might try: dissolve filename(s) | sort | uniq -c\n", err);
}

}  // namespace plinden
