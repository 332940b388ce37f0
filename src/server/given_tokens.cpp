#include "server/given_tokens.hpp"

#include <utility>
#include <vector>

#include "server/data_checks.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/extended/joined_tokens.hpp"
#include "tagger/script/input_script.hpp"
#include "tagger/script/script.hpp"
#include "tagger/text/text.hpp"

namespace moravil::server {

namespace {

// The analysis the driver gives the token when it stands alone: a token the extended layer
// keeps whole is read from its parts; any other is analysed without a final mark, through the
// cache.
sourced_analysis token_analysis(const lexicon& lex, std::string_view token,
                                const tagging_layers& layers, word_cache& cache) {
    // Where the splitter would cut the token, the extended layer may keep it whole, as the
    // driver asks it; a token it keeps whole but nothing reads is analysed as one word here,
    // since a given token is never cut.
    if (layers.extended) {
        if (const auto first = next_token(token)) {
            if (const auto j = joined_token(lex, *first); j && j->rest.empty()) {
                if (auto joined = analyse_joined_token(lex, token)) return std::move(*joined);
            }
        }
    }
    if (const auto* hit = cache.find(token)) return *hit;
    auto result = analyse_word(lex, strip_final_mark(token), token, layers);
    cache.store(token, result);
    return result;
}

}  // namespace

void write_given_sentence(std::string& out, const lexicon& lex, output::output_format format,
                          const tagging_layers& layers, std::uint64_t number,
                          std::span<const given_token> tokens, word_cache& cache) {
    std::string line;
    std::vector<source_span> spans;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto begin = line.size();
        line += tokens[i].form;
        spans.push_back({begin, line.size()});
        if (tokens[i].space_after && i + 1 < tokens.size()) line.push_back(' ');
    }
    const bool unicode = reads_as_unicode(input_script::detect, line);
    output::sentence_writer writer(out, format, lex, number, line, unicode);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto& form = tokens[i].form;
        // The data was checked to be valid UTF-8: the conversion always succeeds.
        const auto token = unicode ? unicode_to_translit(form).value_or(form) : form;
        writer.add(token, token_analysis(lex, token, layers, cache), spans[i]);
    }
    writer.finish();
}

}  // namespace moravil::server
