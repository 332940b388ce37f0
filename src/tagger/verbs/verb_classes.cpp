#include "tagger/verbs/verb_classes.hpp"

#include <algorithm>

#include "tagger/text/text.hpp"

namespace moravil {

namespace {

const conj_class* find_class(std::string_view cls) {
    const auto it = std::find_if(conj_classes.begin(), conj_classes.end(),
                                 [cls](const conj_class& c) { return c.code == cls; });
    return it == conj_classes.end() ? nullptr : &*it;
}

// Stem and Tail of the root under the class; nothing when the root is too short.
std::optional<split_word> stem_and_tail(const conj_class& c, std::string_view root) {
    // aaku keeps its "ku" out of the stem: aan, aakuv, aaka, aay.
    if (c.code == "3b" && root == "aaku") return split_word{root.substr(0, 2), root.substr(2)};
    switch (c.rule) {
        case stem_rule::whole:
            return split_word{root, ""};
        case stem_rule::drop:
            return split_last(c.drop, root);
        case stem_rule::drop_tail:
            if (const auto s = split_last(c.drop, root)) return split_word{s->front, c.tail};
            return std::nullopt;
        case stem_rule::fixed:
            return split_word{c.tail, ""};
    }
    return std::nullopt;
}

}  // namespace

std::optional<conj_row> conj_parts(std::string_view root, std::string_view cls) {
    const conj_class* c = find_class(cls);
    if (!c) return std::nullopt;
    const auto st = stem_and_tail(*c, root);
    if (!st) return std::nullopt;
    conj_row row{st->front, st->back, c->past, c->future, c->inf, c->avp};
    // The infinitive of a "2c" verb keeps the vowel of its tail: veeku -> veeka.
    if (c->code == "2c") row.inf = st->back == "eku" ? "eka" : "oka";
    return row;
}

}  // namespace moravil
