#include "output/line_formatting.hpp"

#include "output/input_line.hpp"
#include "output/line_words.hpp"
#include "tagger/text/characters.hpp"
#include "tagger/text/punctuation.hpp"

namespace moravil::output {

namespace {

// Output of a long line is handed on once it has grown to this many bytes.
constexpr std::size_t spill_size = 1 << 16;

}  // namespace

bool is_problem_word(const word_analysis& analysis) {
    // Asked for every word of a run: compared without a library call.
    if (analysis.empty()) return false;
    const auto& tag = analysis[0];
    return tag.size() == 3 && tag[0] == 'n' && tag[1] == 'u' && tag[2] == 'l';
}

line_tally format_line(std::string& out, const line_settings& settings, std::uint64_t number,
                       std::string_view line, word_cache& cache, const text_spill& spill) {
    std::string composed;
    line = composed_text(without_trailing_blanks(line), composed);
    const bool unicode = settings.unicode != nullptr && reads_as_unicode(settings.run.script, line);
    sentence_writer writer(out, settings.run.format, settings.lex, number, line, unicode, &cache);
    line_tally tally;
    const auto add = [&](std::string_view token, const sourced_analysis& result, source_span at,
                         const universal_labels* labels) {
        writer.add(token, result, at, labels);
        ++tally.words;
        if (is_punctuation_mark(token))
            ++tally.punctuation;
        else if (is_problem_word(result.analysis))
            ++tally.problems;
        if (spill && out.size() >= spill_size) spill(out);
    };
    std::vector<placed_word> held;
    const auto write_held = [&] {
        const auto chosen = settings.chooser->choose(settings.lex, line, held);
        for (std::size_t i = 0; i < held.size(); ++i)
            add(held[i].token, chosen[i].result, held[i].at,
                chosen[i].labels ? &*chosen[i].labels : nullptr);
        held.clear();
    };
    const placed_word_visitor write = [&](std::string_view token, const sourced_analysis& result,
                                          source_span at) {
        if (settings.chooser == nullptr) return add(token, result, at, nullptr);
        held.push_back({std::string(token), result, at});
        if (held.size() == chosen_stretch) write_held();
    };
    if (unicode) {
        // A line that is not valid UTF-8 is tagged as empty and reported after its file.
        // Only a format that writes a word's own characters needs the places of its bytes.
        // A chooser reads where each word stands too (a mark after it ends its clause).
        const bool with_source =
            settings.run.format->needs_byte_sources || settings.chooser != nullptr;
        if (const auto converted = settings.unicode->convert(number, line, with_source))
            tag_unicode_line(settings.lex, *converted, &cache, settings.run.layers, write);
    } else if (!settings.run.format->utf8_only || settings.unicode == nullptr ||
               settings.unicode->check(number, line)) {
        // A transliterated line that is not valid UTF-8 (bytes of the screen font) is reported
        // for a UTF-8 format as a line read as Unicode Tamil is, rather than written as text
        // no reader of the format takes.
        tag_translit_line(settings.lex, line, &cache, settings.run.layers, write);
    }
    if (!held.empty()) write_held();
    writer.finish();
    return tally;
}

}  // namespace moravil::output
