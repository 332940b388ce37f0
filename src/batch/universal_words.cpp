/*
 * Turns a token and its analysis into one or more universal words, each with its form, lemma, part
 * of speech, features and original tag. Marks and numbers are settled first, then tokens with no
 * analysis; otherwise clitics, or else a case ending, are split off the end and the rest is
 * described as the host word. In an analysis the main tag comes first, the stem second and further
 * tags after. The rules come from the shipped table. The forms returned, joined in order, spell
 * the token again.
 */
#include "batch/universal_words.hpp"

#include <algorithm>
#include <map>

#include "batch/universal_table.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil::batch {

namespace {

using table = universal_table;

// Features by name: later settings replace earlier ones, and they come out sorted by name.
class feature_set {
  public:
    // Setting "Case=Nom|Number=Sing" and then "Case=Acc" leaves "Case=Acc|Number=Sing". An item
    // without "=" is skipped, so "_" adds nothing.
    void set(std::string_view features) {
        while (!features.empty()) {
            const auto bar = features.find('|');
            const auto item = features.substr(0, bar);
            const auto eq = item.find('=');
            if (eq != std::string_view::npos)
                values_[std::string(item.substr(0, eq))] = std::string(item.substr(eq + 1));
            features =
                bar == std::string_view::npos ? std::string_view{} : features.substr(bar + 1);
        }
    }
    // Only the features of the given names, from the features given.
    void set_only(std::string_view features, std::initializer_list<std::string_view> names) {
        // The features are split in a set of their own first, so that those not named never reach
        // this one. A name missing from them leaves any value already held here.
        feature_set all;
        all.set(features);
        for (const auto name : names)
            if (const auto it = all.values_.find(std::string(name)); it != all.values_.end())
                values_[it->first] = it->second;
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
    std::map<std::string, std::string> values_;
};

// Where the pronominal ending of a tag begins ("_pn_" or "_0pn_"), or npos.
std::size_t pronominal_at(std::string_view tag) {
    // "_0pn_" doesn't contain "_pn_", so it needs a search of its own.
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

// Tries the exact tag, then the part before a pronominal ending, then the longest row that begins
// the tag. For "abc_pn_xy" without a row of its own, "abc" is looked up in the same way. Each
// recursion gets a shorter tag, so it ends. The result is null when nothing fits and otherwise
// points into the table.
const table::tag_row* tag_row_of(const table& t, std::string_view tag) {
    for (const auto& r : t.tags)
        if (r.tag == tag) return &r;
    if (const auto pn = pronominal_at(tag); pn != std::string_view::npos)
        return tag_row_of(t, tag.substr(0, pn));
    return longest_row(t.tags, tag);
}

// The first matching row wins, so the order of rows in the table decides between duplicates.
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
    // "1,250.5" is digits, but ".5" is not, because the first character must be a digit; it ends
    // with an empty kind.
    if (is_digit(token.front()) && std::all_of(token.begin(), token.end(), [](char c) {
            return is_digit(c) || c == '.' || c == ',';
        }))
        return "digits";
    if (token == "." || token == "?" || token == "!") return "period";
    const auto first = utf8::decode(token);
    // A token of several characters, or one that doesn't decode, is a mark only if it is made
    // wholly of ASCII marks: "+" alone is a symbol, but "++" is punct.
    if (!first || first->length != token.size()) {
        if (std::all_of(token.begin(), token.end(), [](char c) {
                // The character functions need a value that fits an unsigned char; a plain char
                // may be negative for UTF-8 bytes.
                const auto u = static_cast<unsigned char>(c);
                return u < 128 && !std::isalnum(u) && u > ' ';
            }))
            return "punct";
        return {};
    }
    // In the ranges below, U+00AA and U+00BA are left out because they are ordinal letters, and
    // U+2026, the ellipsis, counts as a period.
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
    // Without a row for the kind, the word falls back to "X" with no features.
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

// The part of speech that the lexicon's info list gives a noun (a proper noun, a pronoun).
std::string_view class_upos(const table& t, const lexicon& lex, std::string_view stem) {
    for (const auto& e : lex.lookup(stem)) {
        if (e.category != "noun") continue;
        for (const auto& c : t.classes)
            if (has_info(e, c.info)) return c.upos;
        // Only the first noun entry is consulted, even when none of its info symbols matches a
        // class. When several match, the order of the class rows decides.
        return {};
    }
    return {};
}

// The features a pronominal ending gives.
std::string_view ending_feats(const table& t, std::string_view tag) {
    // The tag must hold a pronominal ending. For "x_0pn_3s" the marker starts at 1 and "pn_" is
    // found at 3, so the tail looked up is "3s".
    const auto pn = pronominal_at(tag);
    const auto tail = tag.substr(tag.find("pn_", pn) + 3);
    const auto* row = row_named(t.endings, tail, &table::ending_row::tag);
    return row ? std::string_view(row->feats) : std::string_view{};
}

// True for the adjectival form of a noun (vimaana of vimaanam): a stem that the lexicon
// holds as a noun and not as an adjective.
bool adjective_of_noun(const lexicon& lex, const word_analysis& a) {
    return a[0] == "adj" && a.size() > 1 && lex.first_with_category(a[1], "noun") != nullptr &&
           lex.first_with_category(a[1], "adj") == nullptr;
}

// The host word: main tag, further tags (those not split off) and the host's own form.
universal_word host_word(const table& t, const lexicon& lex, std::string_view form,
                         const word_analysis& a, std::size_t further_end) {
    // Later steps overwrite these defaults, and the order of the steps is their precedence: main
    // tag, pronominal ending, noun ending, person, word row, then negation.
    universal_word w{std::string(form), a.size() > 1 ? a[1] : std::string(form), "X", "_", a[0]};
    for (std::size_t i = 2; i < further_end; ++i) w.xpos += "|" + a[i];
    feature_set feats;
    const auto& main = a[0];
    const auto* row = tag_row_of(t, adjective_of_noun(lex, a) ? "adj.noun" : main);
    if (row) {
        w.upos = row->upos;
        feats.set(row->feats);
    }
    if (const auto pn = pronominal_at(main); pn != std::string_view::npos) {
        if (const auto* noun = longest_row(t.nouns_of, main.substr(0, pn))) {
            w.upos = noun->upos;
            // The noun row replaces the features of the main tag; the ending's features are then
            // laid over it. With no noun row, they are laid over the main tag's instead.
            feats = {};
            feats.set(noun->feats);
        }
        feats.set(ending_feats(t, main));
    }
    // Runs before the noun endings because it may turn NOUN into another part of speech; of the
    // results, only NOUN and PROPN go on to take an ending's features.
    if (w.upos == "NOUN" && a.size() > 1)
        if (const auto upos = class_upos(t, lex, a[1]); !upos.empty()) w.upos = upos;
    if ((w.upos == "NOUN" || w.upos == "PROPN") && a.size() > 1) {
        // The first ending that fits is used, so in the table a longer ending must stand before a
        // shorter one that it ends with.
        for (const auto& e : t.noun_endings) {
            if (!a[1].ends_with(e.ending)) continue;
            feats.set(e.feats);
            break;
        }
    }
    for (std::size_t i = 2; i < further_end; ++i) {
        // A further tag alone isn't enough: the row's ending must also close the host's form, so
        // one tag can give different persons for different endings. Each tag uses at most one row.
        for (const auto& p : t.persons) {
            if (p.tag != a[i] || !form.ends_with(p.ending)) continue;
            feats.set(p.feats);
            break;
        }
    }
    if (a.size() > 1) {
        if (const auto* word = row_named(t.words, a[1], &table::word_row::stem)) {
            if (!word->upos.empty()) {
                // Saved before the features are cleared. A word row with a part of speech of its
                // own discards what was derived from the tags, except that a pronoun keeps its
                // Case; a row without one only adds to the features or overrides them.
                const auto main_feats = feats.text();
                feats = {};
                if (word->upos == "PRON") feats.set_only(main_feats, {"Case"});
                w.upos = word->upos;
            }
            feats.set(word->feats);
            if (!word->lemma.empty()) w.lemma = word->lemma;
        }
    }
    const bool negative =
        std::any_of(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(further_end),
                    [](const std::string& tag) { return tag.find("neg") != std::string::npos; });
    // Set last, so that it replaces a Polarity from any earlier row. Words other than verbs and
    // auxiliaries get it only if a row already gave them a Polarity.
    if (negative && (w.upos == "VERB" || w.upos == "AUX" ||
                     feats.text().find("Polarity=") != std::string::npos))
        feats.set("Polarity=Neg");
    w.feats = feats.text();
    return w;
}

}  // namespace

std::vector<universal_word> universal_words(const lexicon& lex, std::string_view token,
                                            const word_analysis& analysis) {
    const auto& t = shipped_universal_table();
    // Numbers and marks are NUM, PUNCT or SYM whatever the analysis.
    if (const auto kind = mark_kind(token); !kind.empty())
        return {mark_word(t, token, kind, analysis)};
    if (analysis.empty()) return {{std::string(token), std::string(token), "X", "_", ""}};
    // Clitics split off the end, last first.
    std::vector<universal_word> clitics;
    std::string_view host = token;
    std::size_t further_end = analysis.size();
    // The main tag and the stem are never taken as clitics. Splitting stops at the first tag, from
    // the end, that has no clitic row or whose surface doesn't close the form; a clitic must also
    // leave some of the host. With four entries and only the last a clitic, the end becomes 3 and
    // the host keeps one further tag.
    while (further_end > 2) {
        const auto* c = row_named(t.clitics, analysis[further_end - 1], &table::clitic_row::tag);
        if (!c || host.size() <= c->surface.size() || !host.ends_with(c->surface)) break;
        host.remove_suffix(c->surface.size());
        feature_set feats;
        feats.set(c->feats);
        clitics.push_back({c->surface, c->lemma, c->upos, feats.text(), c->tag});
        --further_end;
    }
    // Returns the whole token and not the shortened host, so clitics already split off aren't lost
    // from the form.
    if (analysis[0] == "nul") return {{std::string(token), std::string(token), "X", "_", "nul"}};
    const auto* case_split = row_named(t.case_splits, analysis[0], &table::case_split_row::tag);
    // A case ending is split off only when no clitic was; otherwise the main tag stays whole on
    // the host.
    if (case_split && clitics.empty() && host.size() > case_split->surface.size() &&
        host.ends_with(case_split->surface)) {
        host.remove_suffix(case_split->surface.size());
        // Copied because the host takes another main tag; the original case tag goes to the second
        // word.
        auto host_analysis = analysis;
        host_analysis[0] = case_split->host_tag;
        feature_set feats;
        feats.set(case_split->feats);
        return {host_word(t, lex, host, host_analysis, further_end),
                {case_split->surface, case_split->lemma, case_split->upos, feats.text(),
                 case_split->tag}};
    }
    std::vector<universal_word> words{host_word(t, lex, host, analysis, further_end)};
    // The clitics were gathered from the end of the token, so they are added in reverse to restore
    // reading order.
    words.insert(words.end(), clitics.rbegin(), clitics.rend());
    return words;
}

}  // namespace moravil::batch
