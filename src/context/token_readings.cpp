#include "context/token_readings.hpp"

#include <algorithm>
#include <optional>

#include "tagger/extended/extended.hpp"
#include "tagger/guess/guess.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::context {

namespace {

// A token that the layers read as a word: letters, digits and marks of the transliteration
// (ASCII), not a quoted literal and not a blank-holding token the extended layer joined.
bool is_plain_token(std::string_view token) {
    if (token.empty() || token.front() == '`') return false;
    return std::none_of(token.begin(), token.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || c == ' ' || c == '\t';
    });
}

}  // namespace

std::vector<token_reading> token_readings(const lexicon& lex, std::string_view token,
                                          const sourced_analysis& first,
                                          const batch::word_context& context) {
    std::vector<token_reading> out;
    const auto add = [&](std::optional<word_analysis> a, analysis_source source) {
        if (!a) return;
        const bool known = std::any_of(out.begin(), out.end(), [&](const token_reading& r) {
            return r.result.analysis == *a;
        });
        if (known) return;
        auto words = batch::universal_words(lex, token, *a, context);
        out.push_back({{std::move(*a), source}, std::move(words)});
    };
    add(first.analysis, first.source);
    if (!is_plain_token(token)) return out;
    const auto word = strip_final_mark(token);
    add(rules_analysis(lex, word), analysis_source::rules);
    if (!word.empty()) add(user_tag_lookup(lex, word), analysis_source::user);
    add(extended_analysis(lex, word, token), analysis_source::extended);
    add(guessed_analysis(lex, word, token), analysis_source::guess);
    return out;
}

}  // namespace moravil::context
