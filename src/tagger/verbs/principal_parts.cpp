#include "tagger/verbs/principal_parts.hpp"

#include <array>
#include <initializer_list>

// A genitive noun in "iya" is no past participle: verbs ask nouns, as nouns ask verbs.
#include "tagger/nouns/case_stems.hpp"
#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/verb_classes.hpp"
#include "tagger/verbs/verb_root.hpp"

namespace moravil {

namespace {

// The pieces of the progressive auxiliary koNTiru; forms holding them are read by the
// auxiliary splitter, not as simple stems.
constexpr std::array<std::string_view, 2> progressive_pieces{"kkoNT", "ukoNT"};
constexpr std::array<std::string_view, 3> present_markers{"kkiR", "kiR", "kinR"};
constexpr std::array<std::string_view, 2> u_infinitives{"paNNa", "aaka"};
constexpr std::array<std::string_view, 2> u_participles{"paNNi", "aaki"};

// The part built from the first record of the root (verb records only for the future stem)
// whose class applies to the root.
std::optional<std::string> build_form(const lexicon& lex, std::string_view root, principal_part p) {
    for (const auto& e : lex.lookup(root)) {
        if (p == principal_part::future_stem && !is_verb_category(e.category)) continue;
        if (auto form = class_form(root, e.cls, p)) return form;
    }
    return std::nullopt;
}

// True when the pieces, joined, spell the form.
bool spells(std::string_view form, std::initializer_list<std::string_view> pieces) {
    for (const auto piece : pieces) {
        if (!form.starts_with(piece)) return false;
        form.remove_prefix(piece.size());
    }
    return form.empty();
}

// True when the part that build_form gives for the root is the form; compared piece by piece,
// without building it.
bool builds_form(const lexicon& lex, std::string_view root, principal_part p,
                 std::string_view form) {
    for (const auto& e : lex.lookup(root)) {
        if (p == principal_part::future_stem && !is_verb_category(e.category)) continue;
        const auto row = conj_parts(root, e.cls);
        if (!row) continue;
        switch (p) {
            case principal_part::infinitive:
                return spells(form, {row->stem, row->inf});
            case principal_part::past_stem:
                return spells(form, {row->stem, row->past});
            case principal_part::future_stem:
                return spells(form, {row->stem, row->tail, row->future});
            case principal_part::avp:
                return spells(form, {row->stem, row->avp});
        }
    }
    return false;
}

// The root of the form when the form is the part its root builds (as rebuilt_root with the
// part's builder).
std::optional<std::string> rebuilt_part_root(const lexicon& lex, std::string_view form,
                                             principal_part p) {
    auto root = verb_root(lex, form);
    if (!root || !builds_form(lex, *root, p, form)) return std::nullopt;
    return root;
}

bool is_progressive(std::string_view form) {
    return compiled_suffixes<progressive_pieces>.occurs_in(form);
}

// The word less its last `n` letters followed by `ending`; nothing when it is too short.
std::optional<std::string> replace_last(std::string_view word, int n, std::string_view ending) {
    if (const auto front = drop_last(n, word)) return concat({*front, ending});
    return std::nullopt;
}

// The word less its last `n` letters followed by "u", when that is a stored verb.
std::optional<std::string> stored_u_root(const lexicon& lex, std::string_view word, int n) {
    auto s = replace_last(word, n, "u");
    if (s && lex.first_verb(*s)) return s;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> class_form(std::string_view root, std::string_view cls,
                                      principal_part part) {
    const auto row = conj_parts(root, cls);
    if (!row) return std::nullopt;
    switch (part) {
        case principal_part::infinitive:
            return concat({row->stem, row->inf});
        case principal_part::past_stem:
            return concat({row->stem, row->past});
        case principal_part::future_stem:
            return concat({row->stem, row->tail, row->future});
        case principal_part::avp:
            return concat({row->stem, row->avp});
    }
    return std::nullopt;
}

std::optional<std::string> rebuilt_root(const lexicon& lex, std::string_view form,
                                        form_builder build) {
    auto root = verb_root(lex, form);
    if (!root) return std::nullopt;
    const auto rebuilt = build(lex, *root);
    if (rebuilt && *rebuilt == form) return root;
    return std::nullopt;
}

std::optional<std::string> infinitive_form(const lexicon& lex, std::string_view root) {
    return build_form(lex, root, principal_part::infinitive);
}

std::optional<std::string> past_stem_form(const lexicon& lex, std::string_view root) {
    return build_form(lex, root, principal_part::past_stem);
}

std::optional<std::string> avp_form(const lexicon& lex, std::string_view root) {
    return build_form(lex, root, principal_part::avp);
}

std::optional<std::string> future_stem_form(const lexicon& lex, std::string_view root) {
    return build_form(lex, root, principal_part::future_stem);
}

std::optional<std::string> infinitive_root(const lexicon& lex, std::string_view word) {
    if (auto r = rebuilt_part_root(lex, word, principal_part::infinitive)) return r;
    if (auto r = stored_u_root(lex, word, 1)) return r;
    if (ends_with_any(word, u_infinitives)) return replace_last(word, 1, "u");
    return std::nullopt;
}

std::optional<std::string> past_stem_root(const lexicon& lex, std::string_view form) {
    if (!is_progressive(form))
        if (auto r = rebuilt_part_root(lex, form, principal_part::past_stem)) return r;
    if (form == "aan") return "aaku";
    if (form == "paTT") return "paTu";
    if (!is_progressive(form) && ends_with(form, "in")) return stored_u_root(lex, form, 2);
    return std::nullopt;
}

std::optional<std::string> present_stem_root(const lexicon& lex, std::string_view form) {
    const auto marker = ends_with_any(form, present_markers);
    if (!marker || is_progressive(form)) return std::nullopt;
    return verb_root(lex, form.substr(0, form.size() - marker->size()));
}

std::optional<std::string> future_stem_root(const lexicon& lex, std::string_view form) {
    if (form == "aakum") return "aaku";
    if (form == "paTuv") return "paTu";
    return rebuilt_part_root(lex, form, principal_part::future_stem);
}

std::optional<std::string> avp_root(const lexicon& lex, std::string_view word) {
    if (ends_with(word, "u"))
        if (auto r = past_stem_root(lex, word.substr(0, word.size() - 1))) return r;
    if (ends_with(word, "i"))
        if (auto r = stored_u_root(lex, word, 1)) return r;
    if (ends_with_any(word, u_participles)) return replace_last(word, 1, "u");
    return rebuilt_part_root(lex, word, principal_part::avp);
}

std::optional<std::string> pa_ajp_root(const lexicon& lex, std::string_view word) {
    if (ends_with(word, "a"))
        if (auto r = past_stem_root(lex, word.substr(0, word.size() - 1))) return r;
    // A genitive noun in "iya" is not a participle.
    if (ends_with(word, "iya") && !gen_stem(lex, word)) return replace_last(word, 3, "u");
    return std::nullopt;
}

std::optional<std::string> fut_neut_root(const lexicon& lex, std::string_view word) {
    if (!ends_with(word, "um") || is_progressive(word)) return std::nullopt;
    return infinitive_root(lex, concat({word.substr(0, word.size() - 2), "a"}));
}

}  // namespace moravil
