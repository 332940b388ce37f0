#include "tagger/driver/driver.hpp"

#include "tagger/extended/extended.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil {

sourced_analysis analyse_word(const lexicon& lex, std::string_view word, std::string_view raw_token,
                              const tagging_layers& layers) {
    if (auto a = rules_analysis(lex, word)) return {std::move(*a), analysis_source::rules};
    // The empty word of a lone mark is the start-up record markit("",[]), the rules' own.
    if (auto a = user_tag_lookup(lex, word))
        return {std::move(*a), word.empty() ? analysis_source::rules : analysis_source::user};
    if (layers.extended) {
        if (auto a = extended_analysis(lex, word, raw_token))
            return {std::move(*a), analysis_source::extended};
    }
    return {word_analysis{"nul", std::string(raw_token)}, analysis_source::rules};
}

word_analysis tag_word(const lexicon& lex, std::string_view word, std::string_view raw_token) {
    return analyse_word(lex, word, raw_token, {}).analysis;
}

std::optional<std::vector<tagged_word>> tag_sentence_words(const lexicon& lex,
                                                           std::string_view sentence,
                                                           word_cache* cache,
                                                           const tagging_layers& layers) {
    std::vector<tagged_word> out;
    std::string_view rest = sentence;
    while (!rest.empty()) {
        const auto t = next_token(rest);
        if (!t) return std::nullopt;
        if (t->token == "`") {
            const auto [word, after] = take_quoted(t->token, t->rest);
            const auto literal_size = static_cast<std::size_t>(after.data() - t->token.data());
            auto result = analyse_word(lex, word, t->token, layers);
            out.push_back({std::string(t->token.data(), literal_size), std::move(result.analysis),
                           result.source});
            rest = after;
            continue;
        }
        rest = t->rest;
        if (cache) {
            if (const auto* hit = cache->find(t->token)) {
                out.push_back({std::string(t->token), hit->analysis, hit->source});
                continue;
            }
        }
        auto result = analyse_word(lex, strip_final_mark(t->token), t->token, layers);
        if (cache) cache->store(t->token, result);
        out.push_back({std::string(t->token), std::move(result.analysis), result.source});
    }
    return out;
}

std::optional<tagged_sentence> tag_sentence(const lexicon& lex, std::string_view sentence,
                                            const tagging_layers& layers) {
    auto words = tag_sentence_words(lex, sentence, nullptr, layers);
    if (!words) return std::nullopt;
    tagged_sentence out;
    out.reserve(words->size());
    for (auto& w : *words) out.push_back(std::move(w.analysis));
    return out;
}

}  // namespace moravil
