#include "tagger/extended/host_with_clitics.hpp"

#include <iterator>

#include "tagger/words/clitics.hpp"

namespace moravil::extended {

std::optional<word_analysis> read_with_clitics(const lexicon& lex, std::string_view word,
                                               host_reader read) {
    auto stripped = strip_clitics(lex, 3, word);
    auto host = read(lex, stripped.host);
    if (!host) return std::nullopt;
    word_analysis a{std::move(host->tag), std::move(host->stem)};
    a.insert(a.end(), std::make_move_iterator(host->further.begin()),
             std::make_move_iterator(host->further.end()));
    a.insert(a.end(), std::make_move_iterator(stripped.tags.begin()),
             std::make_move_iterator(stripped.tags.end()));
    return a;
}

}  // namespace moravil::extended
