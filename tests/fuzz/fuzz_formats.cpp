// The batch output formats on arbitrary lines with the shipped lexicon and both layers on, read
// as the transliteration and as Unicode Tamil: tagging and writing never crash, every CoNLL-U
// word line has its ten columns with no empty field, the ids of a sentence run from 1 without a
// gap, and the output of a line read as Unicode Tamil is valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/line_words.hpp"
#include "output/output_format.hpp"
#include "shipped_lexicon.hpp"
#include "tagger/text/utf8.hpp"

namespace {

bool valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const auto d = moravil::utf8::decode(text);
        if (!d) return false;
        text.remove_prefix(d->length);
    }
    return true;
}

// Checks the lines of one CoNLL-U sentence: comments, then word lines whose ids (a single
// number, or a range for a multiword token) run on from 1.
void check_conllu(std::string_view out) {
    std::uint64_t next_id = 1;
    while (!out.empty()) {
        const auto end = out.find('\n');
        if (end == std::string_view::npos) std::abort();  // every line ends in a line break
        const auto line = out.substr(0, end);
        out.remove_prefix(end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::size_t fields = 1;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '\t') {
                if (i + 1 == line.size() || line[i + 1] == '\t') std::abort();  // empty field
                ++fields;
            }
        if (fields != 10 || line.front() == '\t') std::abort();
        const auto id = line.substr(0, line.find('\t'));
        const auto dash = id.find('-');
        const auto first = std::stoull(std::string(id.substr(0, dash)));
        if (first != next_id) std::abort();
        if (dash == std::string_view::npos) ++next_id;
    }
}

void write_line(const moravil::lexicon& lex, std::string_view line, bool unicode) {
    using namespace moravil;
    const tagging_layers layers{true, true};
    for (const auto format : {*output::format_named("tsv"), *output::format_named("conllu")}) {
        std::string out;
        output::sentence_writer writer(out, format, lex, 1, line, unicode);
        const output::placed_word_visitor add =
            [&](std::string_view token, const sourced_analysis& result, source_span at) {
                writer.add(token, result, at);
            };
        if (unicode) {
            const auto converted = unicode_to_translit_mapped(line, nullptr);
            if (!converted) return;
            output::tag_unicode_line(lex, *converted, nullptr, layers, add);
        } else {
            output::tag_translit_line(lex, line, nullptr, layers, add);
        }
        writer.finish();
        if (unicode && !valid_utf8(out)) std::abort();
        if (format->name == "conllu") check_conllu(out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& lex = moravil::fuzz::shipped_lexicon();
    std::string_view line(reinterpret_cast<const char*>(data), size);
    // A line as the batch reads it: no line break in it.
    line = line.substr(0, line.find('\n'));
    write_line(lex, line, false);
    write_line(lex, line, true);
    return 0;
}
