#include "cli/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace moravil::cli {

namespace {

// The option whose help lists the formats of the format table.
constexpr std::string_view format_option = "--format";

// Sets how the input's writing is chosen; --unicode and --translit exclude each other.
void choose_script(command_line& o, input_script script) {
    if (o.run.script != input_script::detect && o.run.script != script)
        throw usage_error{"--unicode and --translit exclude each other", o.mode};
    o.run.script = script;
}

// One option: how it is written, what it takes and sets, and its lines in the usage.
struct option_entry {
    std::string_view name;
    std::string_view value;   // the name of its value in the usage; empty for a flag
    program_mode names_mode;  // the mode it names; none for every other option
    bool repeatable;
    void (*store)(command_line&, std::string_view value);  // nullptr for a mode
    std::array<std::string_view, 2> help;  // none: the option shows in the synopsis only
};

constexpr option_entry option_table[] = {
    {"--tag", "", program_mode::tag, false, nullptr, {}},
    {"--forms", "", program_mode::forms, false, nullptr, {}},
    {"--lexicon",
     "FILE",
     program_mode::none,
     false,
     [](command_line& o, std::string_view v) { o.run.knowledge.lexicon = v; },
     {"the lexicon to read (default: mywords.dat)"}},
    {"--user-tags",
     "FILE",
     program_mode::none,
     true,
     [](command_line& o, std::string_view v) { o.run.knowledge.user_tags.emplace_back(v); },
     {"a user tag file read after the lexicon (may be repeated)"}},
    {format_option,
     "F",
     program_mode::none,
     false,
     [](command_line& o, std::string_view v) {
         const auto f = output::format_named(v);
         if (!f)
             throw usage_error{
                 "unknown format " + std::string(v) + " (" + output::format_choices() + ")",
                 o.mode};
         o.run.format = *f;
     },
     {"the output format, one of:"}},
    {"--jobs",
     "N",
     program_mode::none,
     false,
     [](command_line& o, std::string_view v) {
         unsigned n = 0;
         const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
         if (ec != std::errc{} || p != v.data() + v.size() || n == 0 || n > 256)
             throw usage_error{"--jobs needs a number from 1 to 256", o.mode};
         o.jobs = n;
     },
     {"tag on N threads (default: the number of cores); the output", "is the same for every N"}},
    {"--extended",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) {
         o.run.layers = layers_asked(true, o.run.layers.guess);
     },
     {"also read the modern forms the rules leave problem words",
      "(auxiliaries, every verb class, loanwords, ...)"}},
    {"--guess",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) {
         o.run.layers = layers_asked(o.run.layers.extended, true);
     },
     {"also guess the stems of words no lexicon holds, marked as", "guesses (implies --extended)"}},
    {"--context",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) {
         o.context = true;
         o.run.layers = layers_asked(true, true);
     },
     {"choose each word's reading in context with the trained model",
      "(implies --guess); a word chosen so is marked context"}},
    {"--model",
     "FILE",
     program_mode::none,
     false,
     [](command_line& o, std::string_view v) { o.model = v; },
     {"the context model to read (default: context.model), or", "the one --train writes"}},
    {"--train", "", program_mode::train, false, nullptr, {}},
    {"--max-line",
     "BYTES",
     program_mode::none,
     false,
     [](command_line& o, std::string_view v) {
         const auto n = output::parse_byte_count(v);
         if (!n) throw usage_error{"--max-line needs a number of bytes, such as 64M", o.mode};
         o.run.longest_line = *n;
     },
     {"stop at a line longer than BYTES (K, M, G: binary",
      "multiples; default 256M) rather than hold it"}},
    {"--unicode",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { choose_script(o, input_script::unicode); },
     {"every line is Unicode Tamil (UTF-8), read into the",
      "transliteration (default: a line holding Tamil letters is)"}},
    {"--translit",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { choose_script(o, input_script::translit); },
     {"every line is in the transliteration, even one holding", "Tamil letters in UTF-8"}},
    {"--script",
     "",
     program_mode::script,
     false,
     nullptr,
     {"write each input line in Tamil script (UTF-8) instead of",
      "tagging it; a line with no script form is reported"}},
    {"--bytes",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { o.bytes = true; },
     {"with --script: write the screen-font bytes instead"}},
    {"--summary",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { o.progress.summary = true; },
     {"end with a one-line summary on standard error even when it is",
      "not a terminal (on a terminal it is always given)"}},
    {"--quiet",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { o.progress.quiet = true; },
     {"show neither the progress line nor the summary"}},
    {"--help",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { o.help = true; },
     {"show this text"}},
    {"--version",
     "",
     program_mode::none,
     false,
     [](command_line& o, std::string_view) { o.version = true; },
     {"show the version"}},
};

// One mode: its synopsis in the usage and how it reads the options.
struct mode_entry {
    program_mode mode;
    std::string_view name;                      // the option that names it
    std::array<std::string_view, 13> synopsis;  // the options its synopsis shows, in order
    std::string_view operands;                  // what its other arguments are
    // A mode of its own: it takes only its synopsis options and --help (any other argument
    // beginning with "-" is unknown to it), and its usage is its synopsis alone.
    bool stands_alone;
    std::string_view missing_value;  // the report's words for an option given without its value
};

constexpr mode_entry mode_table[] = {
    {program_mode::tag,
     "--tag",
     {"--lexicon", "--user-tags", "--format", "--jobs", "--extended", "--guess", "--context",
      "--model", "--max-line", "--unicode", "--translit", "--summary", "--quiet"},
     "FILE",
     false,
     " needs a value"},
    {program_mode::script,
     "--script",
     {"--bytes", "--unicode", "--translit", "--lexicon"},
     "FILE",
     false,
     " needs a value"},
    {program_mode::forms, "--forms", {"--lexicon"}, "ROOT", true, " needs a file name"},
    {program_mode::train,
     "--train",
     {"--model", "--lexicon"},
     "CONLLU",
     true,
     " needs a file name"},
};

constexpr const option_entry* option_named(std::string_view name) {
    for (const auto& o : option_table)
        if (o.name == name) return &o;
    return nullptr;
}

constexpr bool modes_name_their_options() {
    for (const auto& m : mode_table) {
        const auto* own = option_named(m.name);
        if (own == nullptr || own->names_mode != m.mode) return false;
        for (const auto& name : m.synopsis)
            if (!name.empty() && option_named(name) == nullptr) return false;
    }
    return true;
}
static_assert(modes_name_their_options(), "every mode and synopsis option is in the table");

// The mode's entry; with no mode named the options are read as for --tag.
const mode_entry& entry_of(program_mode mode) {
    for (const auto& m : mode_table)
        if (m.mode == mode) return m;
    return mode_table[0];
}

// An argument as the table reads it.
struct argument {
    std::string_view text;
    const option_entry* option;  // nullptr: an operand or an unknown option
    std::optional<std::string_view> value;
    bool missing_value = false;
};

// Pairs every option with its value; an option given last without its value is marked.
std::vector<argument> read_arguments(std::span<const std::string_view> args) {
    std::vector<argument> out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        argument a{args[i], option_named(args[i]), std::nullopt};
        if (a.option != nullptr && !a.option->value.empty()) {
            if (i + 1 < args.size())
                a.value = args[++i];
            else
                a.missing_value = true;
        }
        out.push_back(a);
    }
    return out;
}

bool names(const std::vector<argument>& arguments, program_mode mode) {
    return std::any_of(arguments.begin(), arguments.end(), [&](const argument& a) {
        return a.option != nullptr && a.option->names_mode == mode;
    });
}

// --forms stands alone whatever else is named; --tag with --script is refused later.
program_mode mode_named(const std::vector<argument>& arguments) {
    for (const auto mode :
         {program_mode::forms, program_mode::train, program_mode::tag, program_mode::script})
        if (names(arguments, mode)) return mode;
    return program_mode::none;
}

bool takes(const mode_entry& m, const option_entry& option) {
    return option.names_mode == m.mode || option.name == "--help" ||
           std::find(m.synopsis.begin(), m.synopsis.end(), option.name) != m.synopsis.end();
}

// True for an argument beginning with "-" that the mode does not know as an option: one not in
// the table ("-" alone names standard input, except to a mode that stands alone), or one that
// a mode standing alone does not take.
bool unknown_to(const mode_entry& m, const argument& a) {
    if (a.option != nullptr) return m.stands_alone && !takes(m, *a.option);
    return a.text.starts_with("-") && (a.text.size() > 1 || m.stands_alone);
}

// Why the mode cannot take the argument, or nothing when it can.
std::optional<std::string> refusal(const mode_entry& m, const argument& a) {
    if (unknown_to(m, a)) return "unknown option " + std::string(a.text);
    if (a.missing_value) return std::string(a.text) + std::string(m.missing_value);
    return std::nullopt;
}

// The options the interactive program takes; a command line of these alone starts it.
constexpr std::array<std::string_view, 3> interactive_options = {"--extended", "--guess",
                                                                 "--lexicon"};

bool starts_the_interactive_program(const command_line& o, const std::vector<argument>& arguments) {
    if (o.help || o.version || !o.operands.empty()) return false;
    return std::all_of(arguments.begin(), arguments.end(), [](const argument& a) {
        return a.option != nullptr &&
               std::find(interactive_options.begin(), interactive_options.end(), a.option->name) !=
                   interactive_options.end();
    });
}

// The combinations the --tag and --script modes refuse, checked once every option is read.
void check_combination(command_line& o, const std::vector<argument>& arguments) {
    const auto refuse = [&](std::string what) { throw usage_error{std::move(what), o.mode}; };
    if (o.mode == program_mode::none && starts_the_interactive_program(o, arguments))
        o.mode = program_mode::interactive;
    if (o.mode == program_mode::none && !o.help && !o.version) refuse("no mode given");
    if (names(arguments, program_mode::tag) && names(arguments, program_mode::script))
        refuse("--tag and --script are two modes; give one");
    if (o.mode == program_mode::script &&
        (!o.run.knowledge.user_tags.empty() || o.run.format != output::default_format() ||
         o.jobs != 0 || o.run.layers.extended || !o.model.empty() || o.progress.summary ||
         o.progress.quiet))
        refuse("--script takes only --bytes, --unicode, --translit and --lexicon");
    if (o.bytes && o.mode != program_mode::script) refuse("--bytes needs --script");
    if (o.mode == program_mode::tag && !o.model.empty() && !o.context)
        refuse("--model needs --context");
}

// The mode's synopsis: its option, the options it shows ("..." after a repeatable one) and its
// operands. An item goes on the line while the line stays within 80 columns, later items on
// lines indented under the first.
std::string synopsis(const mode_entry& m, std::string_view lead) {
    std::string out = std::string(lead) + "moravil " + std::string(m.name);
    const std::size_t indent = out.size() + 1;
    std::size_t line_start = 0;
    const auto add = [&](const std::string& item) {
        if (out.size() - line_start + 1 + item.size() <= 80) {
            out += " ";
        } else {
            out += "\n";
            line_start = out.size();
            out.append(indent, ' ');
        }
        out += item;
    };
    for (const auto name : m.synopsis) {
        if (name.empty()) continue;
        const auto& option = *option_named(name);
        std::string item = "[" + std::string(name);
        if (!option.value.empty()) item += " " + std::string(option.value);
        add(item + (option.repeatable ? "]..." : "]"));
    }
    add("[" + std::string(m.operands) + "...]");
    return out + "\n";
}

// The formats, one line each under the --format option: its name and its help.
std::string format_list(std::size_t help_column) {
    std::string out;
    for (const auto& f : output::output_formats()) {
        std::string line(help_column + 2, ' ');
        line += std::string(f.name) + ": " + std::string(f.help);
        out += line + "\n";
    }
    return out;
}

// The options with their help lines, the help starting at column 20.
std::string option_list() {
    constexpr std::size_t help_column = 20;
    std::string out;
    for (const auto& o : option_table) {
        if (o.help[0].empty()) continue;
        std::string line = "  " + std::string(o.name);
        if (!o.value.empty()) line += " " + std::string(o.value);
        line.resize(std::max(help_column, line.size() + 1), ' ');
        out += line + std::string(o.help[0]) + "\n";
        if (!o.help[1].empty())
            out += std::string(help_column, ' ') + std::string(o.help[1]) + "\n";
        if (o.name == format_option) out += format_list(help_column);
    }
    return out;
}

}  // namespace

command_line parse_command_line(std::span<const std::string_view> args) {
    const auto arguments = read_arguments(args);
    command_line o;
    o.mode = mode_named(arguments);
    const auto& m = entry_of(o.mode);
    for (const auto& a : arguments) {
        if (auto why = refusal(m, a)) throw usage_error{std::move(*why), o.mode};
        if (a.option == nullptr)
            o.operands.emplace_back(a.text);
        else if (a.option->store != nullptr)
            a.option->store(o, a.value.value_or(std::string_view()));
    }
    if (!m.stands_alone) check_combination(o, arguments);
    return o;
}

std::string usage_text(program_mode mode) {
    const auto& own = entry_of(mode);
    if (own.stands_alone) return synopsis(own, "usage: ");
    std::string out;
    for (const auto& m : mode_table) out += synopsis(m, out.empty() ? "usage: " : "       ");
    return out +
           "\n"
           "Tags every line of the FILEs (standard input when none is given, or for \"-\")\n"
           "and writes one mytag([...]) record per input line on standard output.\n"
           "\n" +
           option_list() +
           "\n"
           "With no arguments, or with only --extended, --guess and --lexicon, moravil\n"
           "starts the interactive tagger.\n";
}

}  // namespace moravil::cli
