#include "tagger/extended/joined_tokens.hpp"

#include "tagger/extended/token_shapes.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil {

namespace {

// A lone syllable before a dot is an initial (Ti., kee.) only when it is short.
constexpr std::size_t longest_lone_initial = 3;

// True when the rules or the user tags read the token as the driver would without the layer.
bool read_without_layer(const lexicon& lex, std::string_view token) {
    const auto word = strip_final_mark(token);
    return rules_analysis(lex, word).has_value() || user_tag_lookup(lex, word).has_value();
}

// The length of the joined token at the start of the text (which starts with a non-blank);
// nothing when it starts with none.
std::optional<std::size_t> joined_length(const lexicon& lex, std::string_view text) {
    if (const auto number = extended::suffixed_number_at(text)) return number->end;
    if (const auto range = extended::number_range_end(text)) return range;
    if (const auto dotted = extended::dotted_at(text)) {
        const bool lone = dotted->parts == 1 && dotted->end == dotted->parts_end;
        if (!lone) return dotted->end;
        const auto syllable = text.substr(0, dotted->end - 1);
        if (syllable.size() <= longest_lone_initial && !read_without_layer(lex, syllable))
            return dotted->end;
        return std::nullopt;
    }
    return extended::hyphenated_end(text);
}

}  // namespace

std::optional<token_split> joined_token(const lexicon& lex, const token_split& first) {
    if (!extended::may_start_joined(first)) return std::nullopt;
    // The text from the start of the splitter's token on.
    const std::string_view from(first.token.data(), first.token.size() + first.rest.size());
    const auto length = joined_length(lex, from);
    if (!length) return std::nullopt;
    return token_split{from.substr(0, *length), from.substr(*length)};
}

}  // namespace moravil

namespace moravil::extended {

word_analysis with_stem_prefix(word_analysis analysis, std::string_view prefix) {
    analysis[1].insert(0, prefix);
    return analysis;
}

word_analysis ending_analysis(const ending_reading& reading, std::string_view stem) {
    word_analysis out{std::string(reading.tag), std::string(stem)};
    for (const auto further : {reading.further1, reading.further2})
        if (!further.empty()) out.emplace_back(further);
    return out;
}

}  // namespace moravil::extended
