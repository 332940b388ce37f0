#include "batch/batch.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "batch/forms_mode.hpp"
#include "batch/line_reader.hpp"
#include "batch/output_format.hpp"
#include "batch/parallel_tagger.hpp"
#include "batch/progress.hpp"
#include "batch/script_mode.hpp"
#include "batch/unicode_input.hpp"
#include "tagger/words/driver.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/stop.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil::batch {

namespace {

constexpr std::string_view usage_text =
    "usage: moravil --tag [--lexicon FILE] [--user-tags FILE]... [--format F] [--jobs N]\n"
    "                     [FILE...]\n"
    "       moravil --script [--bytes] [--unicode] [--lexicon FILE] [FILE...]\n"
    "       moravil --forms [--lexicon FILE] [ROOT...]\n"
    "\n"
    "Tags every line of the FILEs (standard input when none is given, or for \"-\")\n"
    "and writes one mytag([...]) record per input line on standard output.\n"
    "\n"
    "  --lexicon FILE    the lexicon to read (default: mywords.dat)\n"
    "  --user-tags FILE  a user tag file read after the lexicon (may be repeated)\n"
    "  --format F        records (default): one mytag line per input line;\n"
    "                    tsv: one row per word; conllu: a CoNLL-U document\n"
    "  --jobs N          tag on N threads (default: the number of cores); the output\n"
    "                    is the same for every N\n"
    "  --unicode         the input is Unicode Tamil (UTF-8), read into the\n"
    "                    transliteration before it is tagged or rendered\n"
    "  --script          write each input line in Tamil script (UTF-8) instead of\n"
    "                    tagging it; a line with no script form is reported\n"
    "  --bytes           with --script: write the screen-font bytes instead\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "\n"
    "With no arguments moravil starts the interactive tagger.\n";

struct options {
    std::string lexicon = "mywords.dat";
    std::vector<std::string> user_tags;
    std::vector<std::string> inputs;
    output_format format = output_format::records;
    unsigned jobs = 0;  // 0: the number of cores
    bool help = false;
    bool version = false;
    bool unicode = false;
    bool script = false;
    bool bytes = false;
};

struct usage_error {
    std::string what;
};

// Options that take a value, and where the value goes.
struct valued_option {
    std::string_view name;
    void (*store)(options&, std::string_view);
};
constexpr valued_option valued_options[] = {
    {"--lexicon", [](options& o, std::string_view v) { o.lexicon = v; }},
    {"--user-tags", [](options& o, std::string_view v) { o.user_tags.emplace_back(v); }},
    {"--format",
     [](options& o, std::string_view v) {
         const auto f = format_named(v);
         if (!f) throw usage_error{"unknown format " + std::string(v)};
         o.format = *f;
     }},
    {"--jobs",
     [](options& o, std::string_view v) {
         unsigned n = 0;
         const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
         if (ec != std::errc{} || p != v.data() + v.size() || n == 0 || n > 256)
             throw usage_error{"--jobs needs a number from 1 to 256"};
         o.jobs = n;
     }},
};

struct flag_option {
    std::string_view name;
    bool options::*flag;
};
constexpr flag_option flag_options[] = {
    {"--help", &options::help},
    {"--version", &options::version},
    {"--unicode", &options::unicode},
    {"--script", &options::script},
    {"--bytes", &options::bytes},
};

options parse_options(std::span<const std::string_view> args) {
    options o;
    bool tag_seen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        if (a == "--tag") {
            tag_seen = true;
            continue;
        }
        bool known = false;
        for (const auto& f : flag_options)
            if (a == f.name) o.*(f.flag) = known = true;
        for (const auto& v : valued_options) {
            if (a != v.name) continue;
            if (i + 1 >= args.size()) throw usage_error{std::string(a) + " needs a value"};
            v.store(o, args[++i]);
            known = true;
        }
        if (known) continue;
        if (a.size() > 1 && a.starts_with("-")) throw usage_error{"unknown option " + std::string(a)};
        o.inputs.emplace_back(a);
    }
    if (!tag_seen && !o.script && !o.help && !o.version) throw usage_error{"no mode given"};
    if (o.script && tag_seen) throw usage_error{"--tag and --script are two modes; give one"};
    if (o.script && (!o.user_tags.empty() || o.format != output_format::records || o.jobs != 0))
        throw usage_error{"--script takes only --bytes, --unicode and --lexicon"};
    if (o.bytes && !o.script) throw usage_error{"--bytes needs --script"};
    return o;
}

// Writes the text to standard output; false when the write fails (a full disk, a closed pipe).
bool write_out(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

void report_stop(const stop& s) {
    std::string where = s.file;
    if (s.line > 0) where += ":" + std::to_string(s.line);
    std::fprintf(stderr, "moravil: %s: error %d (%s)\n", where.c_str(), s.code, s.what.c_str());
}

void load_knowledge(record_store& store, const options& o) {
    store.add_last(make_fstop("nul"));
    store.add_last(make_markit("", {}));
    read_records(store, o.lexicon);
    store.add_last(make_counter(record_kind::count, 0));
    store.add_last(make_counter(record_kind::counting, 0));
    for (const auto& f : o.user_tags) read_records(store, f);
}

// Removes trailing blanks (bytes 9 to 13 and 32) from a line.
std::string_view trim_trailing_blanks(std::string_view line) {
    while (!line.empty() && is_blank(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

// Tags one input line in the chosen format; returns its number of words.
std::size_t format_line(std::string& out, const lexicon& lex, output_format format,
                        std::uint64_t number, std::string_view line, word_cache& cache,
                        unicode_input* unicode) {
    line = trim_trailing_blanks(line);
    // A line that is not valid UTF-8 is tagged as empty and reported after its file.
    std::optional<std::string> converted;
    if (unicode != nullptr) {
        converted = unicode->convert(number, line);
        line = converted ? std::string_view(*converted) : std::string_view();
    }
    const auto words = tag_sentence_words(lex, line, &cache);
    static const std::vector<tagged_word> none;
    format_sentence(out, format, lex, number, line, words ? *words : none);
    return words ? words->size() : 0;
}

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

unsigned jobs_to_use(const options& o) {
    if (o.jobs) return o.jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

int tag_inputs(const lexicon& lex, const options& o) {
    std::vector<std::string> inputs = o.inputs;
    if (inputs.empty()) inputs.emplace_back("-");
    parallel_options parallel;
    parallel.jobs = jobs_to_use(o);
    unicode_input unicode;
    bool invalid_input = false;
    const line_formatter format = [&](std::string& out, std::uint64_t number,
                                      std::string_view line, word_cache& cache) {
        return format_line(out, lex, o.format, number, line, cache, o.unicode ? &unicode : nullptr);
    };
    progress_report progress(true);
    const output_sink sink = [&](const std::string& text, const run_progress& done) {
        progress.update(done.lines, done.words);
        return write_out(text);
    };
    bool written = write_out(format_header(o.format));
    run_progress done;
    for (const auto& name : inputs) {
        if (!written) break;
        std::unique_ptr<std::FILE, file_closer> owned;
        std::FILE* in = stdin;
        if (name != "-") {
            owned.reset(std::fopen(name.c_str(), "rb"));
            if (!owned) {
                progress.finish();
                std::fprintf(stderr, "moravil: cannot open %s: %s\n", name.c_str(),
                             std::strerror(errno));
                return 1;
            }
            in = owned.get();
        }
        line_reader reader(in);
        const auto lines_before = done.lines;
        written = tag_lines(reader, done, format, sink, parallel);
        if (unicode.report(name == "-" ? "(standard input)" : name, lines_before))
            invalid_input = true;
        if (written && reader.failed()) {
            progress.finish();
            std::fprintf(stderr, "moravil: cannot read %s: %s\n", name.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    progress.finish();
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "moravil: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return invalid_input ? 1 : 0;
}

}  // namespace

bool wants_batch(std::span<const std::string_view> args) { return !args.empty(); }

int run(std::span<const std::string_view> args) {
    if (wants_forms(args)) return run_forms_mode(args);
    options o;
    try {
        o = parse_options(args);
    } catch (const usage_error& e) {
        std::fprintf(stderr, "moravil: %s\n%.*s", e.what.c_str(), static_cast<int>(usage_text.size()),
                     usage_text.data());
        return 2;
    }
    if (o.help) return write_out(std::string(usage_text)) ? 0 : 1;
    if (o.version) return write_out("moravil 0.1.0\n") ? 0 : 1;
    if (o.script) return run_script_mode({o.lexicon, o.inputs, o.bytes, o.unicode});
    record_store store;
    try {
        load_knowledge(store, o);
    } catch (const stop& s) {
        report_stop(s);
        return 1;
    }
    return tag_inputs(store.lex(), o);
}

}  // namespace moravil::batch
