/*
 * Lets a family's reader see only the host, then adds the clitics' tags to its reading.
 */
#include "tagger/extended/host_with_clitics.hpp"

namespace moravil::extended {

std::optional<word_analysis> read_with_clitics(const lexicon& lex, const word_in_token& w,
                                               host_reader read) {
    // Refers to the strip cached inside w, so it must not outlive w.
    const auto& stripped = w.without_clitics(lex);
    auto host = read(lex, stripped.host);
    if (!host) return std::nullopt;
    return word_analysis_of(std::move(*host), stripped.tags);
}

}  // namespace moravil::extended
