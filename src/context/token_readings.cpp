#include "context/token_readings.hpp"

#include <algorithm>
#include <functional>

#include "context/context_model.hpp"
#include "context/feature_keys.hpp"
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

std::vector<sourced_analysis> layer_readings(const lexicon& lex, std::string_view token,
                                             const sourced_analysis& first) {
    std::vector<sourced_analysis> out = {first};
    if (!is_plain_token(token)) return out;
    const auto add = [&](std::optional<word_analysis> a, analysis_source source) {
        if (!a) return;
        const bool known = std::any_of(out.begin(), out.end(),
                                       [&](const sourced_analysis& r) { return r.analysis == *a; });
        if (!known) out.push_back({std::move(*a), source});
    };
    const auto word = strip_final_mark(token);
    add(rules_analysis(lex, word), analysis_source::rules);
    if (!word.empty()) add(user_tag_lookup(lex, word), analysis_source::user);
    add(extended_analysis(lex, word, token), analysis_source::extended);
    add(guessed_analysis(lex, word, token), analysis_source::guess);
    return out;
}

reading_list reading_cache::readings(const lexicon& lex, std::string_view token,
                                     const sourced_analysis& first,
                                     const output::word_context& context) {
    // The first reading is a function of the token for a run's layers, and the mapping of a
    // token's readings one of the token and its context: together they are the key.
    // Each part is written after its length: a token may hold any byte.
    std::string key;
    for (const auto part : {token, context.previous_tag, context.next_stem})
        key.append(std::to_string(part.size())).append(":").append(part);
    key.push_back(context.ends_clause ? '1' : '0');
    key.push_back(context.after_person ? '1' : '0');
    auto& s = shards_[std::hash<std::string>{}(key) % shard_count];
    {
        const std::lock_guard lock(s.mutex);
        const auto found = s.readings.find(key);
        if (found != s.readings.end()) return found->second;
    }
    auto made = token_readings(lex, token, first, context);
    const std::lock_guard lock(s.mutex);
    if (s.readings.size() < shard_entries) s.readings.emplace(std::move(key), made);
    return made;
}

reading_list token_readings(const lexicon& lex, std::string_view token,
                            const sourced_analysis& first, const output::word_context& context,
                            reading_cache* cache) {
    if (cache) return cache->readings(lex, token, first, context);
    auto analyses = layer_readings(lex, token, first);
    std::vector<token_reading> out;
    out.reserve(analyses.size());
    std::string choices;
    for (auto& a : analyses) {
        auto words = output::universal_words(lex, token, a.analysis, context);
        token_reading r{std::move(a), std::move(words), {}, 0, 0};
        for (const auto& w : r.words) r.labels.push_back({w.upos, w.feats});
        r.label_key = text_key(labels_text(r.labels));
        choices.append(r.words.front().upos).push_back(' ');
        out.push_back(std::move(r));
    }
    for (auto& r : out) r.choices_key = text_key(choices);
    return std::make_shared<const std::vector<token_reading>>(std::move(out));
}

}  // namespace moravil::context
