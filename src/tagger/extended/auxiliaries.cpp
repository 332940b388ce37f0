#include "tagger/extended/auxiliaries.hpp"

#include <array>
#include <string>
#include <vector>

#include "tagger/extended/extended.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/tense.hpp"
#include "tagger/words/clitics.hpp"
#include "tagger/words/core_analysis.hpp"

namespace moravil::extended {

namespace {

// What the text in front of an auxiliary must be, and the tag that names that form.
enum class host_form { avp, inf };

constexpr std::string_view form_tag(host_form form) {
    return form == host_form::avp ? "avp" : "inf";
}

// How the text in front of an auxiliary is turned back into the main verb's form.
enum class host_end {
    vowel_join,   // the auxiliary begins with a vowel: read the end by vowel_joins
    sandhi_mark,  // a participle, less a doubled consonant (paTittuk-koNTiru -> paTittu)
    participle,   // a participle as it stands (ceytu-viTTaan)
    infinitive,   // an infinitive as it stands (ceyya-ppaTTatu)
};

// How the end of the main verb looks before an auxiliary that begins with a vowel, what it
// stands for, and the aspect the auxiliary then gives. The first row the text ends with decides.
struct vowel_join {
    std::string_view joined;
    std::string_view restored;
    host_form form;
    std::string_view aspect;
};
constexpr std::array<vowel_join, 4> vowel_joins{{
    // A glide after a participle in "i": kuuRiy-uLLaar.
    {"iy", "i", host_form::avp, "_perf"},
    // A glide after an infinitive: the auxiliary then says what is about to be (ceyyav-uLLaar).
    {"av", "a", host_form::inf, "_prosp"},
    // A participle in "y" keeps it: pooy-uLLatu.
    {"y", "y", host_form::avp, "_perf"},
    // The participle's final "u" merged with the vowel: ceyt-uLLatu, koNT-irundtatu.
    {"", "u", host_form::avp, "_perf"},
}};

// Which forms of the auxiliary verb follow its piece.
enum class own_forms {
    rules,  // the rules' verb readings, which must give the auxiliary's root
    uL,     // uL, which has no conjugation class: read_uL
};

// An auxiliary: the piece it is found by, how many letters of the piece come before its own
// forms, its root, how its own forms are read, what stands in front of it and the aspect it
// gives (a vowel join gives its own). Tried in this order; each from its last occurrence on.
struct auxiliary_row {
    std::string_view piece;
    std::size_t offset;
    std::string_view root;
    own_forms forms;
    host_end host;
    std::string_view aspect;
};
constexpr std::array<auxiliary_row, 5> auxiliary_rows{{
    // Progressive koNTiru before the iru it ends in can be read as a perfect.
    {"koNTiru", 4, "iru", own_forms::rules, host_end::sandhi_mark, "_prog"},
    {"uLL", 0, "uL", own_forms::uL, host_end::vowel_join, ""},
    {"iru", 0, "iru", own_forms::rules, host_end::vowel_join, ""},
    {"viT", 0, "viTu", own_forms::rules, host_end::participle, "_compl"},
    {"ppaT", 1, "paTu", own_forms::rules, host_end::infinitive, "_pass"},
}};

// A reading of the auxiliary's own inflection: its tag and person tags.
struct own_reading {
    std::string tag;
    std::vector<std::string> further;
};

// uL (to be) has no conjugation class: its finite forms are "uLL" and a personal ending, present
// in meaning. Its participle uLLa is the rules' clitic ("which is, having"), read after the host.
std::optional<own_reading> read_uL(std::string_view part) {
    auto person = split_person_ending(part);
    if (!person || person->rest != "uLL") return std::nullopt;
    return own_reading{"pr", std::move(person->tags)};
}

// The rules' reading of a verb form, non-finite before finite as the core analysis tries them;
// an adjectival noun is no verb form.
std::optional<tag_stem_further> rules_verb_form(const lexicon& lex, std::string_view form) {
    if (auto r = non_finite_verb(lex, form); r && r->tag != "adj") return r;
    return finite_verb(lex, form);
}

std::optional<own_reading> read_own(const lexicon& lex, const auxiliary_row& row,
                                    std::string_view part) {
    if (row.forms == own_forms::uL) return read_uL(part);
    auto r = rules_verb_form(lex, part);
    if (!r || r->stem != row.root) return std::nullopt;
    return own_reading{std::move(r->tag), std::move(r->further)};
}

// The main verb in front of an auxiliary: the text it is read from, the form it must be and
// the aspect the auxiliary gives.
struct host_text {
    std::string text;
    host_form form;
    std::string_view aspect;
};

std::optional<host_text> host_of(const auxiliary_row& row, std::string_view before) {
    switch (row.host) {
        case host_end::vowel_join:
            for (const auto& join : vowel_joins)
                if (before.ends_with(join.joined))
                    return host_text{
                        concat({without_last(before, join.joined.size()), join.restored}),
                        join.form, join.aspect};
            return std::nullopt;
        case host_end::sandhi_mark:
            return host_text{std::string(strip_final_mark(before)), host_form::avp, row.aspect};
        case host_end::participle:
            return host_text{std::string(before), host_form::avp, row.aspect};
        case host_end::infinitive:
            return host_text{std::string(before), host_form::inf, row.aspect};
    }
    return std::nullopt;
}

// The main verb's root and the aspect markers of the auxiliaries inside its form.
struct host_reading {
    std::string root;
    std::string aspects;
};

// A reading whose tag is the host's form, alone or with aspect markers ("avp", "avp_pass"),
// and which has no further tags.
std::optional<host_reading> as_host(host_form form, std::string_view tag, std::string stem,
                                    std::size_t further) {
    const std::string_view name = form_tag(form);
    if (further != 0 || !tag.starts_with(name)) return std::nullopt;
    const auto aspects = tag.substr(name.size());
    if (!aspects.empty() && !aspects.starts_with("_")) return std::nullopt;
    return host_reading{std::move(stem), std::string(aspects)};
}

// The participle or infinitive itself; else a verb chain of that form (ceyyappaTTu -> cey,
// _pass); else what the other families of the layer read in it (a principal part the rules
// do not build).
std::optional<host_reading> read_host(const lexicon& lex, const host_text& host) {
    if (host.text.empty()) return std::nullopt;
    auto simple =
        host.form == host_form::avp ? avp_root(lex, host.text) : infinitive_root(lex, host.text);
    if (simple) return host_reading{std::move(*simple), ""};
    if (auto chain = verb_chain(lex, host.text))
        return as_host(host.form, chain->tag, std::move(chain->stem), chain->further.size());
    if (auto other = extended_analysis(lex, host.text, host.text); other && other->size() >= 2)
        return as_host(host.form, (*other)[0], std::move((*other)[1]), other->size() - 2);
    return std::nullopt;
}

// The chain read with the row's auxiliary at `at`; nothing when its own forms or its host
// have no reading.
std::optional<tag_stem_further> chain_at(const lexicon& lex, const auxiliary_row& row,
                                         std::string_view form, std::size_t at) {
    auto own = read_own(lex, row, form.substr(at + row.offset));
    if (!own) return std::nullopt;
    const auto host = host_of(row, form.substr(0, at));
    if (!host) return std::nullopt;
    auto main = read_host(lex, *host);
    if (!main) return std::nullopt;
    return tag_stem_further{concat({own->tag, main->aspects, host->aspect}), std::move(main->root),
                            std::move(own->further)};
}

// The row's auxiliary at each of its occurrences, the last first.
std::optional<tag_stem_further> chain_with(const lexicon& lex, const auxiliary_row& row,
                                           std::string_view form) {
    for (auto at = form.rfind(row.piece); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : form.rfind(row.piece, at - 1)) {
        if (auto r = chain_at(lex, row, form, at)) return r;
    }
    return std::nullopt;
}

}  // namespace

std::optional<tag_stem_further> verb_chain(const lexicon& lex, std::string_view form) {
    if (auto r = rules_verb_form(lex, form)) return r;
    for (const auto& row : auxiliary_rows)
        if (auto r = chain_with(lex, row, form)) return r;
    return std::nullopt;
}

std::optional<word_analysis> auxiliary_chain(const lexicon& lex, const word_in_token& w) {
    const auto compound = split_compound(lex, w.word);
    if (auto r = verb_chain(lex, compound.rest))
        return word_analysis_of(std::move(*r), {}, compound.prefix);
    // Without a compound prefix the rest is the word, whose clitics may have come off already.
    const auto stripped = compound.prefix.empty()
                              ? std::nullopt
                              : std::optional(strip_clitics(lex, 3, compound.rest));
    const auto& host = stripped ? *stripped : w.without_clitics(lex);
    if (host.host == compound.rest) return std::nullopt;
    if (auto r = verb_chain(lex, host.host))
        return word_analysis_of(std::move(*r), host.tags, compound.prefix);
    return std::nullopt;
}

}  // namespace moravil::extended
