#include "tagger/driver/driver.hpp"

#include "tagger/extended/extended.hpp"
#include "tagger/extended/joined_tokens.hpp"
#include "tagger/guess/guess.hpp"
#include "tagger/text/characters.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil {

namespace {

// The analysis the rules, the user tags and the layers give the word, asked in that order;
// nothing when none gives one: the word is a problem word.
std::optional<sourced_analysis> layered_analysis(const lexicon& lex, std::string_view word,
                                                 std::string_view raw_token,
                                                 const tagging_layers& layers) {
    if (auto a = rules_analysis(lex, word)) return sourced_analysis{std::move(*a)};
    auto user = user_tag_lookup(lex, word);
    // The empty word of a lone final mark (, ? !) finds the start-up record markit("",[]): no
    // hand-made tag but the rules' own empty analysis, a gap the extended layer may fill.
    const bool lone_mark = word.empty();
    if (user && !lone_mark) return sourced_analysis{std::move(*user), analysis_source::user};
    if (layers.extended) {
        if (auto a = extended_analysis(lex, word, raw_token))
            return sourced_analysis{std::move(*a), analysis_source::extended};
    }
    if (user) return sourced_analysis{std::move(*user)};
    if (layers.guess) {
        if (auto a = guessed_analysis(lex, word, raw_token))
            return sourced_analysis{std::move(*a), analysis_source::guess};
    }
    return std::nullopt;
}

// A part of a joined token (the name after initials, the last part of a hyphenated word) read
// on its own as a word is with the extended layer, the guesser left out; nothing when it would
// be a problem word or its analysis has no stem (a quoted literal, the empty word).
std::optional<word_analysis> joined_part(const lexicon& lex, std::string_view part) {
    auto a = layered_analysis(lex, strip_final_mark(part), part, {.extended = true});
    if (!a || a->analysis.size() < 2 || a->analysis.front() == "spl") return std::nullopt;
    return std::move(a->analysis);
}

}  // namespace

sourced_analysis analyse_word(const lexicon& lex, std::string_view word, std::string_view raw_token,
                              const tagging_layers& layers) {
    if (auto a = layered_analysis(lex, word, raw_token, layers)) return std::move(*a);
    return {word_analysis{"nul", std::string(raw_token)}, analysis_source::rules};
}

std::optional<sourced_analysis> analyse_joined_token(const lexicon& lex, std::string_view token) {
    if (auto a = user_tag_lookup(lex, strip_final_mark(token)))
        return sourced_analysis{std::move(*a), analysis_source::user};
    if (auto a = joined_token_analysis(lex, token, joined_part))
        return sourced_analysis{std::move(*a), analysis_source::extended};
    return std::nullopt;
}

word_analysis tag_word(const lexicon& lex, std::string_view word, std::string_view raw_token) {
    return analyse_word(lex, word, raw_token, {}).analysis;
}

bool tag_sentence_word_by_word(const lexicon& lex, std::string_view sentence, word_cache* cache,
                               const tagging_layers& layers, const word_visitor& visit) {
    // A sentence ends in blanks exactly when the splitter finds only blanks after its last
    // token; telling it first keeps a failing sentence from handing out any word.
    if (trailing_blank_size(sentence) > 0) return false;
    std::string_view rest = sentence;
    // Once no apostrophe follows a backquote, none follows a later one: the rest of the
    // sentence is not searched again, which keeps many unclosed backquotes linear.
    bool apostrophe_ahead = true;
    while (!rest.empty()) {
        const auto t = next_token(rest);
        if (!t) return false;
        if (layers.extended) {
            // A joined token that nothing reads whole is cut by the splitter, as without the
            // layer: its pieces keep the analyses the rules give them.
            if (const auto j = joined_token(lex, *t)) {
                if (auto a = analyse_joined_token(lex, j->token)) {
                    visit(j->token, *a);
                    rest = j->rest;
                    continue;
                }
            }
        }
        if (t->token == "`") {
            auto [word, after] = apostrophe_ahead ? take_quoted(t->token, t->rest)
                                                  : std::pair{std::string(t->token), t->rest};
            if (after.data() == t->rest.data()) apostrophe_ahead = false;
            const auto literal_size = static_cast<std::size_t>(after.data() - t->token.data());
            auto result = analyse_word(lex, word, t->token, layers);
            word = std::string();  // a long literal is not held twice while it is written
            visit(std::string_view(t->token.data(), literal_size), result);
            rest = after;
            continue;
        }
        rest = t->rest;
        if (cache) {
            if (const auto* hit = cache->find(t->token)) {
                visit(t->token, *hit);
                continue;
            }
        }
        auto result = analyse_word(lex, strip_final_mark(t->token), t->token, layers);
        if (cache) cache->store(t->token, result);
        visit(t->token, result);
    }
    return true;
}

std::optional<std::vector<tagged_word>> tag_sentence_words(const lexicon& lex,
                                                           std::string_view sentence,
                                                           word_cache* cache,
                                                           const tagging_layers& layers) {
    std::vector<tagged_word> out;
    const bool tagged = tag_sentence_word_by_word(
        lex, sentence, cache, layers, [&](std::string_view token, const sourced_analysis& a) {
            // The token is copied, so the result does not depend on the sentence's text staying
            // alive.
            out.push_back({std::string(token), a.analysis, a.source});
        });
    if (!tagged) return std::nullopt;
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
