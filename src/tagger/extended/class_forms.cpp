#include "tagger/extended/class_forms.hpp"

#include <algorithm>
#include <array>

#include "tagger/nouns/cases.hpp"
#include "tagger/nouns/noun_base.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/tense.hpp"
#include "tagger/words/clitics.hpp"
#include "tagger/words/core_analysis.hpp"

namespace moravil::extended {

namespace {

// A root of the class is its stem followed by these letters: the letters the class takes off
// the root before its endings ("" for the classes that keep the whole root). A class with two
// kinds of root has two rows; class 2a, of which no root is known, and class 8, whose forms are
// all the one word veeNTum, have none.
struct root_end {
    std::string_view cls;
    std::string_view letters;
};

constexpr std::array<root_end, 24> root_ends{{
    {"1", ""},     {"1a", "L"},   {"1b", "l"}, {"1c", "u"},  {"2", ""},   {"2b", ""},
    {"2c", "eku"}, {"2c", "oku"}, {"2d", "a"}, {"3", "u"},   {"3a", "l"}, {"3b", ""},
    {"4", "u"},    {"4a", "u"},   {"5", ""},   {"5a", "aN"}, {"5b", ""},  {"5c", "L"},
    {"5d", "l"},   {"5e", "l"},   {"5f", "l"}, {"5g", "L"},  {"6", ""},   {"7", ""},
}};

// What each row's class adds to a stem for each part: the part it builds for a root that is
// nothing but the row's letters (an empty stem). Built once from the class table.
using class_endings = std::array<std::array<std::string, listed_parts.size()>, root_ends.size()>;

class_endings build_class_endings() {
    class_endings table;
    for (std::size_t r = 0; r < root_ends.size(); ++r)
        for (const auto part : listed_parts)
            table[r][static_cast<std::size_t>(part)] =
                class_form(root_ends[r].letters, root_ends[r].cls, part).value_or("");
    return table;
}

const std::string& class_ending(std::size_t row, principal_part part) {
    static const class_endings table = build_class_endings();
    return table[row][static_cast<std::size_t>(part)];
}

// The roots whose stem the class table gives by exception, which no row's letters restore:
// class 3b keeps the "ku" of aaku out of its stem (aan, aaka, aay).
constexpr std::array<std::string_view, 1> roots_with_their_own_stem{"aaku"};

constexpr std::string_view any_class = "";

// True when a verb record of the root, of class `cls` or of any class, builds exactly the form
// as the part.
bool builds(const lexicon& lex, std::string_view root, std::string_view form, principal_part part,
            std::string_view cls) {
    const auto records = lex.lookup(root);
    return std::any_of(records.begin(), records.end(), [&](const lexicon_entry& e) {
        return is_verb_category(e.category) && (cls == any_class || e.cls == cls) &&
               class_form(root, e.cls, part) == form;
    });
}

// A principal part with an ending of the rules after it, and the tag the rules give the form:
// the word is the part less `part_end` followed by `ending`.
struct part_reading {
    principal_part part;
    std::string_view part_end;
    std::string_view ending;
    std::string_view tag;
};

// The non-finite forms, in the order tried: the modal and negative forms written on the
// infinitive (the longer endings first, so that none is taken for a future in "um"), then the
// principal parts themselves and the forms on them. Class 5g builds its participle in "nTu",
// as its table row gives it; the language writes "NTu" there, as in its past stem (koNTu).
constexpr std::array<part_reading, 20> non_finite_readings{{
    {principal_part::infinitive, "", "kkuuTaatu", "oblineg"},
    {principal_part::infinitive, "", "veeyillai", "pr_neg"},
    {principal_part::infinitive, "", "villai", "pr_neg"},
    {principal_part::infinitive, "", "veeNTum", "nec"},
    {principal_part::infinitive, "", "veeNTaam", "nec_neg"},
    {principal_part::infinitive, "", "muTiyum", "capab"},
    {principal_part::infinitive, "", "muTiyaatu", "capab_neg"},
    {principal_part::infinitive, "", "laam", "possib"},
    {principal_part::infinitive, "a", "aamal", "avpneg"},
    {principal_part::infinitive, "a", "aatee", "imp.imp.neg"},
    {principal_part::infinitive, "a", "aata", "neg.ajp"},
    {principal_part::infinitive, "a", "aatu", "fut_nneg"},
    {principal_part::infinitive, "a", "aTTum", "disside"},
    {principal_part::avp, "", "", "avp"},
    {principal_part::avp, "nTu", "NTu", "avp"},
    {principal_part::infinitive, "", "", "inf"},
    {principal_part::past_stem, "", "a", "pa_ajp"},
    {principal_part::infinitive, "a", "um", "fut_neut"},
    {principal_part::past_stem, "", "aal", "cond"},
    {principal_part::future_stem, "", "a", "fut_ajp"},
}};

// The participles a pronominal ending makes a noun of (peRRavar, he who got).
constexpr std::array<part_reading, 2> participle_readings{{
    {principal_part::past_stem, "", "a", "pa_ajp"},
    {principal_part::future_stem, "", "a", "fut_ajp"},
}};

// The tensed stems in front of a personal ending or the human plural "oor".
constexpr std::array<part_reading, 2> tensed_stem_readings{{
    {principal_part::past_stem, "", "", "pa"},
    {principal_part::future_stem, "", "", "fut"},
}};

// The tag and root of the word read as the part followed by the reading's ending.
std::optional<tag_stem> read_part(const lexicon& lex, std::string_view word,
                                  const part_reading& reading) {
    if (!word.ends_with(reading.ending)) return std::nullopt;
    const std::string form = concat({without_last(word, reading.ending.size()), reading.part_end});
    auto root = class_form_root(lex, form, reading.part);
    if (!root) return std::nullopt;
    return tag_stem{std::string(reading.tag), std::move(*root)};
}

template <std::size_t n>
std::optional<tag_stem> first_reading(const lexicon& lex, std::string_view word,
                                      const std::array<part_reading, n>& readings) {
    for (const auto& reading : readings)
        if (auto r = read_part(lex, word, reading)) return r;
    return std::nullopt;
}

const pronominal_tags& pronominal_row(std::string_view ending) {
    return *std::find_if(pronominal_tag_table.begin(), pronominal_tag_table.end(),
                         [&](const pronominal_tags& row) { return row.ending == ending; });
}

// A participle with a pronominal ending (peRRavan -> pa_ajp_pn_mas.sg peRu), or a tensed stem
// with the human plural "oor" (meeRpaTToor -> pa_0pn_humpl meeRpaTu).
std::optional<tag_stem> participial_noun(const lexicon& lex, std::string_view base) {
    if (is_member(base, plain_pronouns)) return std::nullopt;
    if (const auto ending = ends_with_any(base, pronominal_endings)) {
        if (auto p = first_reading(lex, without_last(base, ending->size()), participle_readings))
            return tag_stem{concat({p->tag, pronominal_row(*ending).after_participle}), p->stem};
    }
    if (base.ends_with("oor")) {
        if (auto t = first_reading(lex, without_last(base, 3), tensed_stem_readings))
            return tag_stem{concat({t->tag, "_0pn_humpl"}), t->stem};
    }
    return std::nullopt;
}

// A participial noun in a case or the nominative, its plural undone: the case tag, the verb's
// root, then the noun's tag and the plural's.
std::optional<tag_stem_further> noun_of_participle(const lexicon& lex, std::string_view case_tag,
                                                   std::string_view case_stem) {
    const auto plural = strip_plural(case_stem);
    auto noun = participial_noun(lex, plural.base);
    if (!noun) return std::nullopt;
    return tag_stem_further{std::string(case_tag), std::move(noun->stem),
                            append_list({std::move(noun->tag)}, plural.tags)};
}

std::optional<tag_stem_further> case_of_participle(const lexicon& lex, std::string_view host) {
    const auto suffix = ends_with_any(host, case_suffixes);
    if (!suffix) return std::nullopt;
    const auto with_case = analyse_case(lex, host, *suffix);
    if (!with_case) return std::nullopt;
    return noun_of_participle(lex, with_case->tag, with_case->stem);
}

// As the rules have it, a word in "tu" is a finite neuter form (peRRatu), not a nominative.
std::optional<tag_stem_further> nominative_of_participle(const lexicon& lex,
                                                         std::string_view host) {
    if (host.ends_with("tu")) return std::nullopt;
    return noun_of_participle(lex, "nom", host);
}

std::optional<tag_stem_further> non_finite(const lexicon& lex, std::string_view host) {
    auto r = first_reading(lex, host, non_finite_readings);
    if (!r) return std::nullopt;
    return tag_stem_further{std::move(r->tag), std::move(r->stem), {}};
}

std::optional<tag_stem_further> finite(const lexicon& lex, std::string_view host) {
    auto person = split_person_ending(host);
    if (!person || !person_ending(person->tags)) return std::nullopt;
    auto t = first_reading(lex, person->rest, tensed_stem_readings);
    if (!t) return std::nullopt;
    return tag_stem_further{std::move(t->tag), std::move(t->stem), std::move(person->tags)};
}

using host_reading = std::optional<tag_stem_further> (*)(const lexicon&, std::string_view host);

// In the rules' order: case forms, the nominative, non-finite forms, finite forms.
constexpr std::array<host_reading, 4> host_readings{
    case_of_participle,
    nominative_of_participle,
    non_finite,
    finite,
};

std::optional<word_analysis> read_host(const lexicon& lex, std::string_view host,
                                       const std::vector<std::string>& clitic_tags) {
    for (const auto read : host_readings) {
        if (auto r = read(lex, host)) return word_analysis_of(std::move(*r), clitic_tags);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> class_form_root(const lexicon& lex, std::string_view form,
                                           principal_part part) {
    for (std::size_t row = 0; row < root_ends.size(); ++row) {
        const std::string& ending = class_ending(row, part);
        if (ending.empty() || ending.size() >= form.size() || !form.ends_with(ending)) continue;
        std::string root = concat({without_last(form, ending.size()), root_ends[row].letters});
        if (builds(lex, root, form, part, root_ends[row].cls)) return root;
    }
    for (const auto root : roots_with_their_own_stem)
        if (builds(lex, root, form, part, any_class)) return std::string(root);
    return std::nullopt;
}

std::optional<word_analysis> class_form_word(const lexicon& lex, const word_in_token& w) {
    // The whole word first: the rules' clitic rules ask the rules' root finders whether a host
    // is a verb form (an infinitive before "illai" makes a negative verb, not an existential),
    // and those finders do not see these forms.
    if (auto a = read_host(lex, w.word, {})) return a;
    const auto& stripped = w.without_clitics(lex);
    if (stripped.host == w.word) return std::nullopt;
    return read_host(lex, stripped.host, stripped.tags);
}

}  // namespace moravil::extended
