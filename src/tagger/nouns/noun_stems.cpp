#include "tagger/nouns/noun_stems.hpp"

#include <array>

#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"

namespace moravil {

namespace {

// A geminated final "TT"/"RR" (or, in the oblique, "av") may be the joined form of a noun in
// "Tu"/"Ru"/"vu" itself: viiTT- is viiTTu when that is the stored noun.
std::optional<std::string> noun_with_final_u(const lexicon& lex, std::string_view remainder,
                                             word_list doubled_finals) {
    if (remainder.size() < 2 || !is_member(remainder.substr(remainder.size() - 2), doubled_finals))
        return std::nullopt;
    std::string noun = concat({remainder, "u"});
    if (!lex.first_with_category(noun, "noun")) return std::nullopt;
    return noun;
}

// The first row whose changed ending ends the remainder, undone: the remainder less that
// ending followed by the row's plain ending. The changed endings are matched as one compiled
// suffix list in row order.
template <const auto& table, auto changed, auto plain>
std::optional<std::string> undo_first_row(std::string_view remainder) {
    const auto i = compiled_suffixes<row_endings<table, changed>>.first_index(remainder);
    if (i >= table.size()) return std::nullopt;
    const auto& row = table[i];
    return concat({without_last(remainder, (row.*changed).size()), row.*plain});
}

constexpr std::array<std::string_view, 3> oblique_doubled = {"TT", "RR", "av"};
constexpr std::array<std::string_view, 2> joined_doubled = {"TT", "RR"};

}  // namespace

std::optional<std::string> noun_from_oblique(const lexicon& lex, std::string_view remainder) {
    if (auto noun = noun_with_final_u(lex, remainder, oblique_doubled)) return noun;
    return undo_first_row<oblique_table, &oblique_row::oblique_ending, &oblique_row::stem_ending>(
        remainder);
}

std::optional<std::string> noun_from_joined(const lexicon& lex, std::string_view remainder) {
    if (auto noun = noun_with_final_u(lex, remainder, joined_doubled)) return noun;
    return undo_first_row<sandhi_final_table, &sandhi_row::joined, &sandhi_row::final_form>(
        remainder);
}

}  // namespace moravil
