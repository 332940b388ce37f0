// Every reading of a token: beside the first reading the layers give (the analysis a run
// without --context writes), the readings each other layer would give it on its own, each with
// its words in Universal Dependencies.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "output/universal_line.hpp"
#include "output/universal_words.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::context {

// The version of the walk below: a model's features depend on which readings it gives, so a
// change to the walk makes earlier models stale.
inline constexpr int reading_walk_version = 1;

// One reading of a token: its analysis with the layer that gives it, and its syntactic words as
// the universal mapping gives them in the token's context, with what the lattice reads of them
// made once: their labels and the key of their labels_text, and the key of the parts of speech
// of every reading of the token (the same for each).
struct token_reading {
    sourced_analysis result;
    std::vector<output::universal_word> words;
    output::universal_labels labels;
    std::uint64_t label_key = 0;
    std::uint64_t choices_key = 0;
};

// The analyses of a token's readings in a fixed order: first the one given (the first-match
// reading of the layers), then those of the rules, the user tags, the extended layer and the
// guesser, each that differs from every one before it. A quoted literal, a character the
// transliteration kept whole and a token holding a blank (one the extended layer keeps whole)
// have only the reading given: no layer reads them otherwise.
std::vector<sourced_analysis> layer_readings(const lexicon& lex, std::string_view token,
                                             const sourced_analysis& first);

class reading_cache;

// The readings of a token, shared between the cache and the lattices that read them.
using reading_list = std::shared_ptr<const std::vector<token_reading>>;

// Every reading of a token with its words in the context: the readings of layer_readings, each
// mapped (taken from the cache when one is given).
reading_list token_readings(const lexicon& lex, std::string_view token,
                            const sourced_analysis& first, const output::word_context& context,
                            reading_cache* cache = nullptr);

// The readings of token_readings kept for the tokens met in each mapping context, shared by the
// threads of a run. It holds at most a fixed number of them (the first met, about 16 MB at
// most); what it holds never changes what a token's readings are.
class reading_cache {
  public:
    // The readings as token_readings gives them, from the cache or made and kept.
    reading_list readings(const lexicon& lex, std::string_view token, const sourced_analysis& first,
                          const output::word_context& context);

  private:
    static constexpr std::size_t shard_count = 64;
    static constexpr std::size_t shard_entries = 256;
    struct shard {
        std::mutex mutex;
        std::unordered_map<std::string, reading_list> readings;
    };
    std::array<shard, shard_count> shards_;
};

}  // namespace moravil::context
