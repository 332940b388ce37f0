#include "tagger/nouns/clitic_hosts.hpp"

#include <array>

#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/text.hpp"
// The clitic "um" must not take a future neuter verb (ceyyum): nouns ask verbs.
#include "tagger/verbs/principal_parts.hpp"

namespace moravil {

std::optional<std::string> clitic_host(const lexicon& lex, std::string_view word,
                                       std::string_view clitic) {
    if (!word.ends_with(clitic)) return std::nullopt;
    return noun_from_joined(lex, word.substr(0, word.size() - clitic.size()));
}

std::optional<std::string> clitic_oo_host(const lexicon& lex, std::string_view word) {
    return clitic_host(lex, word, "oo");
}

std::optional<std::string> clitic_ee_host(const lexicon& lex, std::string_view word) {
    return clitic_host(lex, word, "ee");
}

std::optional<std::string> clitic_aa_host(const lexicon& lex, std::string_view word) {
    // A stored word ending in "aa" is a word of its own, not a question.
    if (lex.has_word(word)) return std::nullopt;
    return clitic_host(lex, word, "aa");
}

std::optional<std::string> clitic_um_host(const lexicon& lex, std::string_view word) {
    // The modal verbs veeNTum and muTiyum end in "um" without carrying the clitic.
    constexpr std::array<std::string_view, 2> modals = {"veeNTum", "muTiyum"};
    if (!ends_with_any(word, modals) && word.ends_with("um")) {
        const auto before_m = word.substr(0, word.size() - 1);
        if (lex.has_word(before_m)) return std::string(before_m);
    }
    if (fut_neut_root(lex, word)) return std::nullopt;
    return clitic_host(lex, word, "um");
}

std::optional<std::string> clitic_taan_host(std::string_view word) {
    // "ndtaan" is the joined form of a noun in "m" (maram + taan = marandtaan).
    struct taan_form {
        std::string_view ending;
        std::string_view restored;
    };
    constexpr std::array<taan_form, 3> taan_forms = {{
        {"ttaan", ""},
        {"ndtaan", "m"},
        {"taan", ""},
    }};
    for (const auto& f : taan_forms)
        if (word.ends_with(f.ending))
            return concat({word.substr(0, word.size() - f.ending.size()), f.restored});
    return std::nullopt;
}

}  // namespace moravil
