#include "output/universal_words.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "output/universal_table.hpp"
#include "tagger/text/utf8.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::output {

namespace {

using table = universal_table;

// Features by name: later settings replace earlier ones, and they come out sorted by name. A
// word has a handful, kept in one vector in that order.
class feature_set {
  public:
    void set(std::string_view features) {
        while (!features.empty()) {
            const auto bar = features.find('|');
            const auto item = features.substr(0, bar);
            const auto eq = item.find('=');
            if (eq != std::string_view::npos) assign(item.substr(0, eq), item.substr(eq + 1));
            features =
                bar == std::string_view::npos ? std::string_view{} : features.substr(bar + 1);
        }
    }
    // Only the features of the given names, from the features given.
    void set_only(std::string_view features, std::initializer_list<std::string_view> names) {
        feature_set all;
        all.set(features);
        for (const auto name : names)
            if (const auto* found = all.find(name)) assign(found->first, found->second);
    }
    void erase(std::string_view name) {
        if (const auto* found = find(name))
            values_.erase(values_.begin() + (found - values_.data()));
    }
    bool has(std::string_view name, std::string_view value) const {
        const auto* found = find(name);
        return found != nullptr && found->second == value;
    }
    // True when the feature has one of the values, which are separated by commas.
    bool has_one_of(std::string_view name, std::string_view values) const {
        const auto* found = find(name);
        if (found == nullptr) return false;
        while (!values.empty()) {
            const auto comma = values.find(',');
            if (values.substr(0, comma) == found->second) return true;
            values =
                comma == std::string_view::npos ? std::string_view{} : values.substr(comma + 1);
        }
        return false;
    }
    std::string text() const {
        std::string out;
        for (const auto& [name, value] : values_) {
            if (!out.empty()) out.push_back('|');
            out.append(name).append("=").append(value);
        }
        return out.empty() ? "_" : out;
    }

  private:
    // Universal Dependencies lists features by name regardless of case (Number before NumType).
    // Names that differ only in case are one feature, which keeps the spelling it was first
    // set with.
    static bool by_name(std::string_view a, std::string_view b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }
    using feature = std::pair<std::string, std::string>;
    std::vector<feature>::iterator place(std::string_view name) {
        return std::lower_bound(
            values_.begin(), values_.end(), name,
            [](const feature& f, std::string_view n) { return by_name(f.first, n); });
    }
    const feature* find(std::string_view name) const {
        const auto it = std::lower_bound(
            values_.begin(), values_.end(), name,
            [](const feature& f, std::string_view n) { return by_name(f.first, n); });
        return it != values_.end() && !by_name(name, it->first) ? &*it : nullptr;
    }
    void assign(std::string_view name, std::string_view value) {
        const auto it = place(name);
        if (it != values_.end() && !by_name(name, it->first))
            it->second.assign(value);
        else
            values_.emplace(it, std::string(name), std::string(value));
    }
    std::vector<feature> values_;
};

// Where the pronominal ending of a tag begins ("_pn_" or "_0pn_"), or npos.
std::size_t pronominal_at(std::string_view tag) {
    const auto pn = tag.find("_pn_");
    return pn != std::string_view::npos ? pn : tag.find("_0pn_");
}

// The row whole, else the longest row the tag starts with.
const table::tag_row* longest_row(const std::vector<table::tag_row>& rows, std::string_view tag) {
    const table::tag_row* best = nullptr;
    for (const auto& r : rows) {
        if (r.tag == tag) return &r;
        if (tag.starts_with(r.tag) && (!best || r.tag.size() > best->tag.size())) best = &r;
    }
    return best;
}

const table::tag_row* tag_row_of(const table& t, std::string_view tag) {
    for (const auto& r : t.tags)
        if (r.tag == tag) return &r;
    if (const auto pn = pronominal_at(tag); pn != std::string_view::npos)
        return tag_row_of(t, tag.substr(0, pn));
    return longest_row(t.tags, tag);
}

template <class Row>
const Row* row_named(const std::vector<Row>& rows, std::string_view key, auto Row::*field) {
    for (const auto& r : rows)
        if (r.*field == key) return &r;
    return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The kind of mark a token that is no word is: "digits", "period", "punct", "symbol"; empty
// for a token with a letter in it.
std::string_view mark_kind(std::string_view token) {
    if (token.empty()) return {};
    if (is_digit(token.front()) && std::all_of(token.begin(), token.end(), [](char c) {
            return is_digit(c) || c == '.' || c == ',';
        }))
        return "digits";
    if (token == "." || token == "?" || token == "!") return "period";
    const auto first = utf8::decode(token);
    if (!first || first->length != token.size()) {
        if (std::all_of(token.begin(), token.end(), [](char c) {
                const auto u = static_cast<unsigned char>(c);
                return u < 128 && !std::isalnum(u) && u > ' ';
            }))
            return "punct";
        return {};
    }
    const auto c = first->code;
    if (c < 128) {
        if (std::isalnum(static_cast<unsigned char>(c))) return {};
        return std::string_view("$%&*+<=>@^|~#").find(static_cast<char>(c)) !=
                       std::string_view::npos
                   ? "symbol"
                   : "punct";
    }
    // General punctuation, the Latin-1 marks, and the currency signs.
    if ((c >= 0x2000 && c <= 0x206F) || (c >= 0xA1 && c <= 0xBF && c != 0xAA && c != 0xBA))
        return c == 0x2026 ? "period" : "punct";
    if (c >= 0x20A0 && c <= 0x20CF) return "symbol";
    return {};
}

universal_word mark_word(const table& t, std::string_view token, std::string_view kind,
                         const word_analysis& analysis) {
    const auto* row = row_named(t.marks, kind, &table::mark_row::kind);
    feature_set feats;
    if (row) feats.set(row->feats);
    std::string xpos = analysis.empty() ? "" : analysis[0];
    return {std::string(token), std::string(token), row ? row->upos : "X", feats.text(), xpos};
}

bool has_info(const lexicon_entry& e, std::string_view symbol) {
    if (e.info == nullptr || e.info->list() == nullptr) return false;
    const auto& items = *e.info->list();
    return std::any_of(items.begin(), items.end(), [&](const value& v) {
        return v.symbol() != nullptr && *v.symbol() == symbol;
    });
}

// True for a stem written with initials or as an acronym: a letter and a dot in it.
bool written_with_dots(std::string_view stem) {
    return stem.find('.') != std::string_view::npos &&
           std::any_of(stem.begin(), stem.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The part of speech that the lexicon's info list gives a noun (a proper noun, a pronoun), or
// its written shape (initials).
std::string_view class_upos(const table& t, const lexicon& lex, std::string_view stem) {
    if (written_with_dots(stem))
        if (const auto* c = row_named(t.classes, "initials", &table::class_row::info))
            return c->upos;
    for (const auto& e : lex.lookup(stem)) {
        if (e.category != "noun") continue;
        for (const auto& c : t.classes)
            if (has_info(e, c.info)) return c.upos;
        return {};
    }
    return {};
}

// The features that make a noun stem a person or persons. A common noun of the lexicon is one
// when its record says so (officer, minister); a proper noun, or a stem the lexicon does not
// hold, is read by its ending (-ar, -aar: a person, politely).
std::string_view person_feats(const table& t, const lexicon& lex, std::string_view stem) {
    if (const auto* noun = lex.first_with_category(stem, "noun")) {
        for (const auto& c : t.noun_classes)
            if (has_info(*noun, c.info)) return c.feats;
        if (!has_info(*noun, "propn")) return {};
    }
    for (const auto& e : t.noun_endings)
        if (stem.ends_with(e.ending)) return e.feats;
    return {};
}

// The features a pronominal ending gives.
std::string_view ending_feats(const table& t, std::string_view tag) {
    const auto pn = pronominal_at(tag);
    const auto tail = tag.substr(tag.find("pn_", pn) + 3);
    const auto* row = row_named(t.endings, tail, &table::ending_row::tag);
    return row ? std::string_view(row->feats) : std::string_view{};
}

// True for the adjectival form of a noun (vimaana of vimaanam): a stem that the lexicon
// holds as a noun and not as an adjective, or a noun the guesser restored.
bool adjective_of_noun(const lexicon& lex, const word_analysis& a) {
    if (a[0] != "adj" || a.size() < 2) return false;
    if (std::find(a.begin() + 2, a.end(), "guess") != a.end()) return true;
    return lex.first_with_category(a[1], "noun") != nullptr &&
           lex.first_with_category(a[1], "adj") == nullptr;
}

// The numeral an ordinal is made of (iraNTaavatu: iraNTu, mutalaam: mutal); the stem itself
// when it is none.
std::string ordinal_lemma(const lexicon& lex, std::string_view stem) {
    for (const std::string_view ending : {"aavatu", "aam"}) {
        if (!stem.ends_with(ending)) continue;
        const auto base = std::string(stem.substr(0, stem.size() - ending.size()));
        if (lex.first_with_category(base + "u", "num") != nullptr) return base + "u";
        if (lex.has_word(base)) return base;
    }
    return std::string(stem);
}

// The row of an adjective whose lexicon record as an adjective carries the row's info (an
// ordinal), for an adjective alone; nullptr otherwise.
const table::tag_row* adjective_class(const table& t, const lexicon& lex, const word_analysis& a,
                                      std::size_t further_end) {
    if (a[0] != "adj" || further_end != 2 || a.size() < 2) return nullptr;
    const auto* adjective = lex.first_with_category(a[1], "adj");
    if (adjective == nullptr) return nullptr;
    for (const auto& row : t.adjective_classes)
        if (has_info(*adjective, row.tag)) return &row;
    return nullptr;
}

// The lemma as the treebank writes it: an adjective in -a of a noun in -am has the noun as its
// lemma (mukkiya: mukkiyam).
std::string treebank_lemma(const lexicon& lex, const universal_word& w, const word_analysis& a) {
    if (a.size() < 2) return w.lemma;
    const auto& stem = a[1];
    if (w.upos == "ADJ" && a[0] == "adj" && w.lemma == stem && stem.ends_with('a')) {
        const auto noun = stem + "m";
        if (lex.first_with_category(noun, "noun") != nullptr) return noun;
    }
    return w.lemma;
}

// The lemma of a verb form on the stem the treebank uses for it: a root in -vaa or -taa whose
// form is built on its stem varu-, taru- (varukiRatu, varum, taruvatu) has that stem as its
// lemma; the lemma as it is otherwise.
std::string verb_lemma(const table& t, std::string_view form, std::string_view lemma) {
    for (const auto& row : t.verb_lemmas) {
        if (!lemma.ends_with(row.end)) continue;
        const auto at = lemma.size() - row.end.size();
        if (form.size() > at && form.substr(at).starts_with(row.surface))
            return std::string(lemma.substr(0, at)) + row.lemma_end;
    }
    return std::string(lemma);
}

// The lemma of a pronoun in a case other than the nominative: the oblique stem the treebank
// uses (enakku: en of naan); the lemma as it is otherwise.
std::string oblique_lemma(const table& t, const word_analysis& a, const std::string& lemma) {
    if (a.size() < 2 || a[0] == "nom") return lemma;
    const bool plural = std::find(a.begin() + 2, a.end(), "pl") != a.end();
    for (const auto& row : t.obliques) {
        if (row.stem != a[1]) continue;
        if (!row.number.empty() && (row.number == "Plur") != plural) continue;
        return row.lemma;
    }
    return lemma;
}

// A noun token written without the final -u of its stem (a loanword ending in a consonant:
// kirikkeT of kirikkeTTu) has the form as written for its lemma. Only a token that is one
// word: before a clitic or a case the -u is left out by the sandhi (toTarp-aaka).
void keep_written_lemma(universal_word& w, std::string_view token, const word_analysis& a) {
    if (a.size() < 2 || token.empty() || (w.upos != "NOUN" && w.upos != "PROPN")) return;
    const auto& stem = a[1];
    if (w.lemma == stem &&
        (stem == std::string(token) + "u" || stem == std::string(token) + token.back() + "u"))
        w.lemma = std::string(token);
}

// The host word: main tag, further tags (those not split off) and the host's own form.
universal_word host_word(const table& t, const lexicon& lex, std::string_view form,
                         const word_analysis& a, std::size_t further_end) {
    universal_word w{std::string(form), a.size() > 1 ? a[1] : std::string(form), "X", "_", a[0]};
    for (std::size_t i = 2; i < further_end; ++i) w.xpos += "|" + a[i];
    feature_set feats;
    const auto& main = a[0];
    // The adjective of a name in -aa is written in -a (indtiya of indtiyaa): the name.
    const bool of_name = a[0] == "adj" && a.size() > 1 && a[1].ends_with('a') &&
                         class_upos(t, lex, a[1] + "a") == "PROPN";
    if (of_name) w.lemma = a[1] + "a";
    const auto* row = tag_row_of(t, adjective_of_noun(lex, a) || of_name ? "adj.noun" : main);
    if (row) {
        w.upos = row->upos;
        feats.set(row->feats);
    }
    if (const auto pn = pronominal_at(main); pn != std::string_view::npos) {
        if (const auto* noun = longest_row(t.nouns_of, main.substr(0, pn))) {
            w.upos = noun->upos;
            feats = {};
            feats.set(noun->feats);
        }
        feats.set(ending_feats(t, main));
    }
    // A verbal noun in a case (iTippataRku: the dative of iTippatu) is the verb form; a
    // participial noun of a person (ceytavan) stays a noun.
    if (w.upos == "NOUN" && further_end > 2 && a[2].ends_with("pn_neut.sg") &&
        std::find(t.verbal_cases.begin(), t.verbal_cases.end(), main) != t.verbal_cases.end())
        if (const auto pn = pronominal_at(a[2]); pn != std::string_view::npos)
            if (const auto* noun = longest_row(t.nouns_of, std::string_view(a[2]).substr(0, pn))) {
                const auto case_feats = feats.text();
                w.upos = noun->upos;
                feats = {};
                feats.set(noun->feats);
                feats.set(ending_feats(t, a[2]));
                feats.set_only(case_feats, {"Case"});
            }
    // A noun made of a participle with a personal ending (ceytavan "the one who did",
    // ceytavarkaL, ceytoor) takes the ending's gender and number; one in -ar is a person,
    // politely.
    if (w.upos == "NOUN" && further_end > 2 && !a[2].ends_with("pn_neut.sg") &&
        pronominal_at(a[2]) != std::string_view::npos) {
        feats.set(ending_feats(t, a[2]));
        auto stem = form;
        if (stem.ends_with("kaL")) stem.remove_suffix(3);
        for (const auto& e : t.noun_endings)
            if (stem.ends_with(e.ending)) {
                feats.set(e.feats);
                break;
            }
    }
    // An adjective the lexicon marks as an ordinal (iraNTaavatu, mutal) is a number.
    if (const auto* row = adjective_class(t, lex, a, further_end)) {
        w.upos = row->upos;
        feats = {};
        feats.set(row->feats);
        w.lemma = ordinal_lemma(lex, a[1]);
    }
    // A further tag that makes another part of speech of the word (an ordinal number).
    for (std::size_t i = 2; i < further_end; ++i)
        if (const auto* d = row_named(t.derived, a[i], &table::tag_row::tag)) {
            w.upos = d->upos;
            feats = {};
            feats.set(d->feats);
        }
    // A numeral in a case (aayirattil) is a number that keeps its case.
    for (std::size_t i = 2; i < further_end; ++i)
        if (const auto* n = row_named(t.numerals, a[i], &table::numeral_row::tag);
            n && feats.has_one_of("Case", n->cases)) {
            const auto case_feats = feats.text();
            w.upos = "NUM";
            feats = {};
            feats.set_only(case_feats, {"Case"});
            feats.set(n->feats);
            if (!form.empty() && is_digit(form.front())) feats.set("NumForm=Digit");
        }
    if (w.upos == "NOUN" && a.size() > 1)
        if (const auto upos = class_upos(t, lex, a[1]); !upos.empty()) w.upos = upos;
    if (w.upos == "NOUN" && std::find(a.begin() + 2, a.end(), "guess") != a.end())
        if (const auto* g = row_named(t.guessed, main, &table::upos_row::tag)) w.upos = g->upos;
    if ((w.upos == "NOUN" || w.upos == "PROPN") && a.size() > 1)
        feats.set(person_feats(t, lex, a[1]));
    for (std::size_t i = 2; i < further_end; ++i) {
        for (const auto& p : t.persons) {
            if (p.tag != a[i] || !form.ends_with(p.ending)) continue;
            feats.set(p.feats);
            break;
        }
    }
    if (a.size() > 1) {
        const auto* word = row_named(t.words, a[1], &table::word_row::stem);
        // The emphatic particle taan is no pronoun.
        if (word && w.upos == "PART" && word->upos == "PRON") word = nullptr;
        if (word) {
            // An auxiliary read as a verb form keeps its features; another word has its own.
            const bool verb_form = (w.upos == "VERB" || w.upos == "AUX") && word->upos == "AUX";
            if (!word->upos.empty() && !verb_form) {
                const auto main_feats = feats.text();
                feats = {};
                if (word->upos == "PRON") feats.set_only(main_feats, {"Case"});
            }
            if (!word->upos.empty()) w.upos = word->upos;
            feats.set(word->feats);
            if (!word->lemma.empty()) w.lemma = word->lemma;
        }
    }
    // Persons in the plural are animate; the polite form is of the singular.
    if ((w.upos == "NOUN" || w.upos == "PROPN") && feats.has("Gender", "Com") &&
        feats.has("Number", "Plur")) {
        feats.erase("Polite");
        feats.set("Animacy=Anim");
    }
    w.lemma = treebank_lemma(lex, w, a);
    if ((w.upos == "VERB" || w.upos == "AUX") && a.size() > 1 && w.lemma == a[1])
        w.lemma = verb_lemma(t, form, w.lemma);
    if (w.upos == "PRON") w.lemma = oblique_lemma(t, a, w.lemma);
    const bool negative =
        std::any_of(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(further_end),
                    [](const std::string& tag) { return tag.find("neg") != std::string::npos; });
    if (negative && (w.upos == "VERB" || w.upos == "AUX" ||
                     feats.text().find("Polarity=") != std::string::npos))
        feats.set("Polarity=Neg");
    w.feats = feats.text();
    return w;
}

// True when the further tag after the stem is of the class a case split asks for: "noun" (a
// noun made an adverb or adjective), "pn" (a participial noun), empty for any.
bool from_matches(std::string_view from, const word_analysis& a, std::size_t further_end) {
    if (from.empty()) return true;
    if (further_end <= 2) return false;
    if (from == "pn") return pronominal_at(a[2]) != std::string_view::npos;
    return a[2] == from;
}

// The length of the suffix at the end of host: the surface, or the surface and a consonant
// doubled before the next word or a glide before a clitic; 0 when host does not end so.
std::size_t suffix_length(std::string_view host, std::string_view surface) {
    if (host.ends_with(surface)) return surface.size();
    if (host.size() > 1 && std::string_view("kctpvy").find(host.back()) != std::string_view::npos &&
        host.substr(0, host.size() - 1).ends_with(surface))
        return surface.size() + 1;
    return 0;
}

// A case or derivation that the treebank writes as a word of its own: the host, analysed as
// the row's host tag (or as the participial noun the analysis names), and the postposition or
// particle. Empty when no row applies.
std::vector<universal_word> case_split_words(const table& t, const lexicon& lex,
                                             std::string_view host, const word_analysis& a,
                                             std::size_t further_end) {
    for (const auto& row : t.case_splits) {
        if (row.tag != a[0] || !from_matches(row.from, a, further_end)) continue;
        const auto size = suffix_length(host, row.surface);
        if (size == 0 || host.size() <= size) continue;
        word_analysis host_analysis;
        std::size_t host_end = further_end;
        if (row.host_tag == "=") {
            host_analysis = {a[2], a[1]};
            host_analysis.insert(host_analysis.end(), a.begin() + 3, a.end());
            --host_end;
        } else {
            host_analysis = a;
            host_analysis[0] = row.host_tag;
        }
        feature_set feats;
        feats.set(row.feats);
        return {host_word(t, lex, host.substr(0, host.size() - size), host_analysis, host_end),
                {std::string(host.substr(host.size() - size)), row.lemma, row.upos, feats.text(),
                 row.tag}};
    }
    return {};
}

// A word the lexicon holds whole that the treebank writes as a host and a word after it
// (kaaraNamaaka: kaaraNam and aaka); empty for another word.
std::vector<universal_word> stored_split_words(const table& t, const lexicon& lex,
                                               std::string_view host, const word_analysis& a,
                                               std::size_t further_end) {
    if (a.size() < 2 || further_end != 2) return {};
    for (const auto& row : t.split_words) {
        if (row.stem != a[1] || host.size() <= row.surface.size() || !host.ends_with(row.surface))
            continue;
        const auto at = host.size() - row.surface.size();
        feature_set feats;
        feats.set(row.feats);
        return {host_word(t, lex, host.substr(0, at), {row.host_tag, row.host}, 2),
                {std::string(host.substr(at)), row.lemma, row.upos, feats.text(), a[0]}};
    }
    return {};
}

// The aspect row that ends the main tag, may stand in this place (outermost or inside another
// auxiliary) and whose auxiliary the form holds after its start, with where that auxiliary
// begins; nothing when there is none.
std::optional<std::pair<const table::aspect_row*, std::size_t>> last_aspect(const table& t,
                                                                            std::string_view tag,
                                                                            std::string_view form,
                                                                            bool outermost) {
    for (const auto& row : t.aspects) {
        if (!row.place.empty() && (row.place == "outer") != outermost) continue;
        if (tag.size() <= row.aspect.size() || !tag.ends_with(row.aspect)) continue;
        const auto at = form.rfind(row.surface);
        if (at != std::string_view::npos && at > 0) return std::pair{&row, at};
    }
    return std::nullopt;
}

// The main tag less every aspect it ends in: the tense or form of the last auxiliary.
std::string_view aspect_base(const table& t, std::string_view tag) {
    for (bool again = true; again;) {
        again = false;
        for (const auto& row : t.aspects) {
            if (tag.size() > row.aspect.size() && tag.ends_with(row.aspect)) {
                tag.remove_suffix(row.aspect.size());
                again = true;
            }
        }
    }
    return tag;
}

// The tag an auxiliary's own reading is mapped as (uL's finite forms have no tense).
std::string aux_tag_of(const table& t, std::string_view root, std::string_view tag) {
    for (const auto& row : t.aux_tags)
        if (row.root == root && row.tag == tag) return row.as;
    return std::string(tag);
}

// The analysis with the aspect its form holds beyond its main tag (a passive written with the
// perfect, ceyyappaTTirukkiRatu, that the tag reads as the passive alone), so that the
// auxiliaries split as the form has them; the analysis as it is when no row holds.
word_analysis with_written_aspect(const table& t, std::string_view form, const word_analysis& a) {
    for (const auto& row : t.written_aspects) {
        if (a.size() < 2 || !a[0].ends_with(row.tag) || a[0].ends_with(row.aspect)) continue;
        const auto at = form.find(row.surface);
        if (at == std::string_view::npos || at == 0) continue;
        auto read = a;
        read[0] += row.aspect;
        return read;
    }
    return a;
}

// A verb form built with auxiliaries (the perfect with uL- or iru-, the passive with paTu-, a
// negative with illai) as the treebank writes it: the main verb, analysed as the form the
// aspect row names with the inner aspects (and split again by them), and the auxiliary, which
// takes the tense and the person tags. An auxiliary read as a verb is AUX. One word when the
// main tag ends in no aspect or the form holds no auxiliary.
std::vector<universal_word> verb_words(const table& t, const lexicon& lex, std::string_view form,
                                       const word_analysis& a, std::size_t further_end,
                                       bool outermost = true) {
    const bool whole =
        std::find(t.whole_tags.begin(), t.whole_tags.end(), a[0]) != t.whole_tags.end();
    const auto found =
        a.size() > 1 && !whole ? last_aspect(t, a[0], form, outermost) : std::nullopt;
    if (!found) return {host_word(t, lex, form, a, further_end)};
    const auto [row, at] = *found;
    const auto base = aspect_base(t, a[0]);
    const auto inner =
        std::string_view(a[0]).substr(base.size(), a[0].size() - base.size() - row->aspect.size());
    auto words = verb_words(t, lex, form.substr(0, at), {row->host_tag + std::string(inner), a[1]},
                            2, false);
    word_analysis aux{aux_tag_of(t, row->root, base), row->root};
    aux.insert(aux.end(), a.begin() + 2, a.begin() + static_cast<std::ptrdiff_t>(further_end));
    auto word = host_word(t, lex, form.substr(at), aux, aux.size());
    if (word.upos == "VERB") word.upos = "AUX";
    word.xpos = a[0];
    for (std::size_t i = 2; i < further_end; ++i) word.xpos += "|" + a[i];
    words.push_back(std::move(word));
    return words;
}

// The verbal participle that begins a perfect written with uL (ceyt-uLLatu, kuuRiy-uLLatu),
// as the rules read it alone (ceytu, kuuRi): its root; empty when the rules read none.
std::string participle_root(const lexicon& lex, std::string_view participle) {
    const std::string alone[] = {std::string(participle) + "u",
                                 std::string(participle.substr(0, participle.size() - 1))};
    for (const auto& form : alone)
        if (const auto a = rules_analysis(lex, form); a && a->size() > 1 && a->front() == "avp")
            return (*a)[1];
    return {};
}

// An adverb in -aaka that the rules read on a whole perfect in -uLLatu (ceytuLLataaka "that
// it has done"): the main verb, the auxiliary uL and the particle, as the treebank writes the
// chain; empty for another word or when the rules read no verb in it.
std::vector<universal_word> perfect_adverb_words(const table& t, const lexicon& lex,
                                                 std::string_view host, const word_analysis& a,
                                                 std::size_t further_end) {
    constexpr std::string_view perfect = "uLLatu";
    if (a[0] != "adv" || further_end != 2 || a.size() < 2 || !a[1].ends_with(perfect)) return {};
    // The particle as after a participial noun (ceytataaka), by the case-split rows of -aaka.
    const auto row = std::find_if(t.case_splits.begin(), t.case_splits.end(), [&](const auto& r) {
        return r.tag == a[0] && r.from == "pn" && suffix_length(host, r.surface) > 0;
    });
    if (row == t.case_splits.end()) return {};
    const auto size = suffix_length(host, row->surface);
    const auto verb = host.substr(0, host.size() - size);
    const auto at = verb.rfind("uLL");
    if (at == std::string_view::npos || at < 2) return {};
    const auto root = participle_root(lex, verb.substr(0, at));
    if (root.empty()) return {};
    auto words = verb_words(t, lex, verb, {"pr_perf", root, "neut.sg"}, 3);
    feature_set feats;
    feats.set(row->feats);
    words.push_back(
        {std::string(host.substr(host.size() - size)), row->lemma, row->upos, feats.text(), a[0]});
    return words;
}

// The analysis of a stem that the lexicon holds whole and the treebank writes as a host and a
// clitic (enRum: enRu and -um): the host's stem with the clitic's tag after the others; the
// analysis itself for another stem.
word_analysis with_joined_clitic(const table& t, const word_analysis& a) {
    if (a.size() < 2) return a;
    const auto* row = row_named(t.joined, a[1], &table::joined_row::stem);
    if (!row) return a;
    auto split = a;
    split[1] = row->host;
    split.push_back(row->tag);
    return split;
}

// The first clitic row of the tag whose surface the host ends in (the emphatic -ee doubled as
// -eeyee before -ee alone), leaving a host; nothing when there is none.
const table::clitic_row* clitic_row_of(const table& t, std::string_view tag,
                                       std::string_view host) {
    for (const auto& c : t.clitics)
        if (c.tag == tag && host.size() > c.surface.size() && host.ends_with(c.surface)) return &c;
    return nullptr;
}

// The words of a token by the table, without regard to the words around it.
// The adjective of a noun that a relative participle of the rules also reads (uutiya: of
// uutiyam "salary", not "that blew"; aaciya: of aaciyaa): the lexicon holds the noun in -am or
// the name in -aa, and the form, a participle alone, is read as the noun's adjective. The
// analysis itself otherwise.
word_analysis noun_adjective_reading(const table& t, const lexicon& lex, std::string_view token,
                                     const word_analysis& a) {
    if (a.size() != 2 || !token.ends_with('a') ||
        std::find(t.noun_adjective_tags.begin(), t.noun_adjective_tags.end(), a[0]) ==
            t.noun_adjective_tags.end())
        return a;
    const auto noun = std::string(token) + "m";
    if (lex.first_with_category(noun, "noun") != nullptr) return {"adj", noun};
    if (class_upos(t, lex, std::string(token) + "a") == "PROPN") return {"adj", std::string(token)};
    return a;
}

std::vector<universal_word> mapped_words(const table& t, const lexicon& lex, std::string_view token,
                                         const word_analysis& given) {
    auto analysis = noun_adjective_reading(t, lex, token, with_joined_clitic(t, given));
    // Numbers and marks are NUM, PUNCT or SYM whatever the analysis.
    if (const auto kind = mark_kind(token); !kind.empty())
        return {mark_word(t, token, kind, analysis)};
    if (analysis.empty()) return {{std::string(token), std::string(token), "X", "_", ""}};
    // Clitics split off the end, last first.
    std::vector<universal_word> clitics;
    std::string_view host = token;
    std::size_t further_end = analysis.size();
    const bool whole = analysis.size() > 1 &&
                       std::find(t.wholes.begin(), t.wholes.end(), analysis[1]) != t.wholes.end();
    // A guessed word's clitics stand before its mark "guess", which stays last.
    const std::size_t marks =
        analysis.size() > 3 && analysis.back() == "guess" ? std::size_t{1} : std::size_t{0};
    while (further_end > 2 + marks && !whole) {
        const auto place = analysis.begin() + static_cast<std::ptrdiff_t>(further_end - 1 - marks);
        const auto* c = clitic_row_of(t, *place, host);
        if (!c) break;
        host.remove_suffix(c->surface.size());
        feature_set feats;
        feats.set(c->feats);
        clitics.push_back({c->surface, c->lemma, c->upos, feats.text(), c->tag});
        if (marks != 0) analysis.erase(place);
        --further_end;
    }
    std::vector<universal_word> words;
    // A problem word is mapped by the table too: in running text it is most often a name.
    if (analysis[0] == "nul") return {host_word(t, lex, token, {"nul", std::string(token)}, 2)};
    // A noun with -aaka or -aana (muRaiyaaka) is the noun and the particle, as the treebank
    // writes them; an adverb the lexicon stores whole is read whole by the rules, with no noun
    // tag, and stays one word.
    auto host_words = stored_split_words(t, lex, host, analysis, further_end);
    if (host_words.empty()) host_words = perfect_adverb_words(t, lex, host, analysis, further_end);
    if (host_words.empty()) host_words = case_split_words(t, lex, host, analysis, further_end);
    // The participle uLLa written after a verb form (ceyyappaTTuLLa) is the last auxiliary of
    // a perfect: the auxiliaries before it are inner ones (ceyyap-paTT-uLLa).
    const bool last_auxiliary = clitics.empty() || clitics.front().upos != "VERB";
    if (host_words.empty())
        host_words = verb_words(t, lex, host, with_written_aspect(t, host, analysis), further_end,
                                last_auxiliary);
    words.insert(words.end(), host_words.begin(), host_words.end());
    words.insert(words.end(), clitics.rbegin(), clitics.rend());
    if (words.size() == 1) keep_written_lemma(words.front(), token, analysis);
    return words;
}

// The name of a person: a proper noun of no gender in the singular is one of common gender,
// politely (the treebank's convention for persons).
void make_person(universal_word& w) {
    feature_set feats;
    feats.set(w.feats);
    if (w.upos != "PROPN" || !feats.has("Gender", "Neut") || !feats.has("Number", "Sing")) return;
    feats.set("Gender=Com|Polite=Form");
    w.feats = feats.text();
}

// The verbal-noun row of a finite form with one further tag (pa, neut.sg), when the row
// holds where the form stands; nullptr otherwise.
const table::verbal_noun_row* verbal_noun_row(const table& t, const word_analysis& a,
                                              bool clause_ends) {
    if (a.size() != 3) return nullptr;
    for (const auto& row : t.verbal_nouns)
        if (row.tag == a[0] && row.further == a[2] && (row.place != "inside" || !clause_ends))
            return &row;
    return nullptr;
}

// The value a FEATS text gives the feature (its last, as feature_set reads it); empty for none.
std::string_view feature_value(std::string_view features, std::string_view name) {
    std::string_view value;
    while (!features.empty()) {
        const auto bar = features.find('|');
        const auto item = features.substr(0, bar);
        if (item.size() > name.size() && item.starts_with(name) && item[name.size()] == '=')
            value = item.substr(name.size() + 1);
        features = bar == std::string_view::npos ? std::string_view{} : features.substr(bar + 1);
    }
    return value;
}

}  // namespace

bool names_a_person(const universal_word& word) {
    // Asked of every word of a line: read from the FEATS text without building its set.
    if (word.upos == "PROPN" && written_with_dots(word.form)) return true;
    return (word.upos == "NOUN" || word.upos == "PROPN") &&
           feature_value(word.feats, "Gender") == "Com" &&
           feature_value(word.feats, "Number") == "Sing" &&
           feature_value(word.feats, "Case") == "Nom";
}

std::vector<universal_word> universal_words(const lexicon& lex, std::string_view token,
                                            const word_analysis& given,
                                            const word_context& context) {
    const auto& t = shipped_universal_table();
    // A form that is a participle before a noun and finite at the end of a clause (before a
    // mark, the end of the line or a quoting word) is mapped as the finite form there.
    word_analysis analysis = given;
    const bool quote_follows =
        std::find(t.quoting.begin(), t.quoting.end(), context.next_stem) != t.quoting.end();
    const bool clause_ends = context.ends_clause || quote_follows;
    if (clause_ends && !analysis.empty())
        if (const auto* row = row_named(t.clause_ends, analysis[0], &table::ending_row::tag))
            analysis[0] = row->feats;
    // A neuter form in -atu inside a clause is the verbal noun (ceyvatu "the doing"), at its
    // end the finite verb (ceytatu "it did"), by the table's verbal-noun rows.
    const auto* noun_row = verbal_noun_row(t, analysis, clause_ends);
    auto words = mapped_words(
        t, lex, token, noun_row ? word_analysis{"nom", analysis[1], noun_row->noun} : analysis);
    // XPOS keeps the tagger's own tags.
    if (noun_row)
        for (auto& w : words) w.xpos = given[0] + "|" + given[2];
    else if (!given.empty() && analysis[0] != given[0])
        for (auto& w : words)
            if (w.xpos.starts_with(analysis[0])) w.xpos.replace(0, analysis[0].size(), given[0]);
    // A verb of an auxiliary root right after a verbal participle is the auxiliary of that
    // verb (a verbal noun in a case other than the nominative stays the verb; a verb of another
    // root is a verb of its own: ceytu peeciya).
    const bool auxiliary_root =
        given.size() > 1 &&
        std::find(t.auxiliaries.begin(), t.auxiliaries.end(), given[1]) != t.auxiliaries.end();
    if (const auto* row = row_named(t.after_tags, context.previous_tag, &table::upos_row::tag);
        row && auxiliary_root && words.size() == 1 && words.front().upos == "VERB" &&
        (words.front().feats.find("Case=") == std::string::npos ||
         words.front().feats.find("Case=Nom") != std::string::npos))
        words.front().upos = row->upos;
    // A verb form that after a case is a postposition (marattil irundtu "from the tree").
    for (const auto& row : t.verb_postpositions)
        if (row.previous == context.previous_tag && words.size() == 1 && given.size() > 1 &&
            row.root == given[1] && row.tag == given[0]) {
            words.front().upos = row.upos;
            feature_set feats;
            feats.set(row.feats);
            words.front().feats = feats.text();
        }
    if (context.after_person && !words.empty()) make_person(words.front());
    return words;
}

upos_feats universal_tags(const lexicon& lex, std::string_view token,
                          const word_analysis& analysis) {
    const auto words = universal_words(lex, token, analysis);
    return {words.front().upos, words.front().feats};
}

}  // namespace moravil::output
