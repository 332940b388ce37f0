#include "tagger/extended/second_readings.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "tagger/extended/auxiliaries.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/verb_classes.hpp"
#include "tagger/verbs/verb_form_roots.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::extended {

namespace {

// A principal part that begins a verb form, as a class builds it for the root.
using part_of_class = std::optional<std::string> (*)(std::string_view root, std::string_view cls);

template <principal_part P>
std::optional<std::string> part_in(std::string_view root, std::string_view cls) {
    return class_form(root, cls, P);
}

// The future in "um", built on the infinitive less its final "a" (ceyy-um).
std::optional<std::string> future_um_in(std::string_view root, std::string_view cls) {
    const auto inf = class_form(root, cls, principal_part::infinitive);
    if (!inf || inf->empty()) return std::nullopt;
    return concat({without_last(*inf, 1), "um"});
}

// The same part as the rules build it from the root's first record whose class applies.
using part_of_root = std::optional<std::string> (*)(const lexicon& lex, std::string_view root);

// A part in another class, the same part as the rules build it, and the tag of the part when
// it stands alone as a word (empty: it never does).
struct part_row {
    part_of_class other;
    part_of_root rules;
    std::string_view alone;
};

// Tried in this order, so that a part is tried before a shorter one it begins with (the
// participle kuRaittu before the past stem kuRaitt).
constexpr std::array<part_row, 5> part_rows{{
    {part_in<principal_part::avp>, avp_form, "avp"},
    {part_in<principal_part::past_stem>, past_stem_form, ""},
    {part_in<principal_part::infinitive>, infinitive_form, "inf"},
    {future_um_in, future_um_form, ""},
    {part_in<principal_part::future_stem>, future_stem_form, ""},
}};

// The class the rules build the root's forms in: that of its first record whose class applies.
std::optional<std::string_view> built_class(const lexicon& lex, std::string_view root) {
    for (const auto& e : lex.lookup(root))
        if (conj_parts(root, e.cls)) return e.cls;
    return std::nullopt;
}

// The other classes of a stored verb root, in the order they are tried.
std::vector<std::string_view> other_classes(const lexicon& lex, std::string_view root) {
    std::vector<std::string_view> classes;
    const auto built = built_class(lex, root);
    if (!built) return classes;
    const auto add = [&](std::string_view cls) {
        if (cls != *built && std::find(classes.begin(), classes.end(), cls) == classes.end())
            classes.push_back(cls);
    };
    for (const auto& e : lex.lookup(root))
        if (is_verb_category(e.category) && conj_parts(root, e.cls)) add(e.cls);
    if (ends_with_any(root, unpaired_root_ends)) return classes;
    for (const auto& pair : class_pairs)
        if (pair.cls == *built) add(pair.other);
    return classes;
}

// The rules' reading of the form, else its reading as an auxiliary chain.
std::optional<word_analysis> reading_of(const lexicon& lex, std::string_view form) {
    if (auto a = rules_analysis(lex, form)) return a;
    return auxiliary_chain(lex, word_in_token{form, form});
}

std::optional<word_analysis> reading_in_class(const lexicon& lex, std::string_view word,
                                              std::string_view root, std::string_view cls) {
    for (const auto& row : part_rows) {
        const auto other = row.other(root, cls);
        if (!other || !word.starts_with(*other)) continue;
        const auto built = row.rules(lex, root);
        if (!built || *built == *other) continue;
        if (word == *other && !row.alone.empty())
            return word_analysis{std::string(row.alone), std::string(root)};
        auto a = reading_of(lex, concat({*built, word.substr(other->size())}));
        if (a && a->size() >= 2 && (*a)[1] == root) return a;
    }
    return std::nullopt;
}

}  // namespace

std::optional<word_analysis> second_reading(const lexicon& lex, const word_in_token& w) {
    const std::size_t longest = std::min(w.word.size(), lex.longest_word_size());
    for (std::size_t n = longest; n > 0; --n) {
        const auto root = w.word.substr(0, n);
        if (!lex.first_verb(root)) continue;
        for (const auto cls : other_classes(lex, root))
            if (auto a = reading_in_class(lex, w.word, root, cls)) return a;
    }
    return std::nullopt;
}

}  // namespace moravil::extended
