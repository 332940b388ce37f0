// Every reading of a token: beside the first reading the layers give (the analysis a run
// without --context writes), the readings each other layer would give it on its own, each with
// its words in Universal Dependencies.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "output/universal_words.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::context {

// The version of the walk below: a model's features depend on which readings it gives, so a
// change to the walk makes earlier models stale.
inline constexpr int reading_walk_version = 1;

// One reading of a token: its analysis with the layer that gives it, and its syntactic words as
// the universal mapping gives them in the token's context.
struct token_reading {
    sourced_analysis result;
    std::vector<output::universal_word> words;
};

// The analyses of a token's readings in a fixed order: first the one given (the first-match
// reading of the layers), then those of the rules, the user tags, the extended layer and the
// guesser, each that differs from every one before it. A quoted literal, a character the
// transliteration kept whole and a token holding a blank (one the extended layer keeps whole)
// have only the reading given: no layer reads them otherwise.
std::vector<sourced_analysis> layer_readings(const lexicon& lex, std::string_view token,
                                             const sourced_analysis& first);

// The analyses of layer_readings kept for the tokens met, shared by the threads of a run. It
// holds at most a fixed number of tokens (the first met); what it holds never changes what a
// token's readings are.
class reading_cache {
  public:
    // The readings of the token whose first reading is the one given, from the cache or made.
    std::vector<sourced_analysis> readings(const lexicon& lex, std::string_view token,
                                           const sourced_analysis& first);

  private:
    static constexpr std::size_t shard_count = 64;
    static constexpr std::size_t shard_tokens = 1 << 12;
    struct shard {
        std::mutex mutex;
        std::unordered_map<std::string, std::vector<sourced_analysis>> readings;
    };
    std::array<shard, shard_count> shards_;
};

// Every reading of a token with its words in the context: the readings of layer_readings (from
// the cache when one is given).
std::vector<token_reading> token_readings(const lexicon& lex, std::string_view token,
                                          const sourced_analysis& first,
                                          const output::word_context& context,
                                          reading_cache* cache = nullptr);

}  // namespace moravil::context
