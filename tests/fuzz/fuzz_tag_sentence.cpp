// tag_sentence on arbitrary lines with the shipped lexicon: it never crashes, and a line that can
// be tagged gives one analysis per word, the same with and without the analysis cache.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shipped_lexicon.hpp"
#include "tagger/driver/driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& lex = moravil::fuzz::shipped_lexicon();
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto plain = moravil::tag_sentence(lex, line);
    moravil::word_cache cache(64);
    const auto cached = moravil::tag_sentence_words(lex, line, &cache);
    const auto again = moravil::tag_sentence_words(lex, line, &cache);
    if (plain.has_value() != cached.has_value() || !again) {
        if (plain || cached || again) std::abort();
        return 0;
    }
    if (!plain) return 0;
    if (plain->size() != cached->size() || again->size() != cached->size()) std::abort();
    for (std::size_t i = 0; i < plain->size(); ++i)
        if ((*plain)[i] != (*cached)[i].analysis || (*again)[i].analysis != (*cached)[i].analysis)
            std::abort();
    return 0;
}
