/*
 * Takes clitics off a word, then joins their tags to what the caller's reader makes of the host.
 */
#include "tagger/extended/host_with_clitics.hpp"

#include "tagger/words/clitics.hpp"

namespace moravil::extended {

std::optional<word_analysis> read_with_clitics(const lexicon& lex, std::string_view word,
                                               host_reader read) {
    auto stripped = strip_clitics(lex, 3, word);
    auto host = read(lex, stripped.host);
    // The unstripped word is not tried when the reader refuses the host.
    if (!host) return std::nullopt;
    return word_analysis_of(std::move(*host), std::move(stripped.tags));
}

}  // namespace moravil::extended
