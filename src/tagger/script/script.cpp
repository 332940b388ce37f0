// Rendering the transliteration into the bytes of the Tamil screen font, piece by piece from
// the left, and the script form of a sentence's analyses.
#include "tagger/script/script.hpp"

#include <cctype>
#include <cstdio>
#include <utility>

#include "tagger/script/font_glyphs.hpp"
#include "tagger/script/font_tables.hpp"
#include "tagger/text/characters.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil {

namespace {

// The first of the units that begins the text; "" when none does.
template <std::size_t N>
std::string_view unit_at(std::string_view text, const std::array<std::string_view, N>& units) {
    for (const auto u : units)
        if (text.starts_with(u)) return u;
    return {};
}

std::string_view consonant_at(std::string_view text) {
    if (auto c = unit_at(text, font::two_letter_consonants); !c.empty()) return c;
    return unit_at(text, font::one_letter_consonants);
}

std::string_view vowel_at(std::string_view text) {
    if (auto v = unit_at(text, font::two_letter_vowels); !v.empty()) return v;
    return unit_at(text, font::one_letter_vowels);
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The piece a failure names: the syllable that has no glyph ("nju"), a whole number, or one
// character.
std::string failed_piece(std::string_view rest) {
    if (const auto consonant = consonant_at(rest); !consonant.empty()) {
        const auto vowel = vowel_at(rest.substr(consonant.size()));
        return std::string(rest.substr(0, consonant.size() + vowel.size()));
    }
    if (is_ascii_digit(rest.front())) {
        if (const auto t = next_token(rest)) return std::string(t->token);
    }
    return std::string(rest.substr(0, 1));
}

// One piece cut off the front of the text: its bytes appended to out and its length, or
// nothing when no step accepts the front.
struct piece_step {
    std::size_t length;
};

// A backquoted stretch passes as it is written. Once a search has found no apostrophe, none
// follows any later backquote of the text either, so the text is not searched again: that keeps
// a text of many unclosed backquotes linear.
std::optional<piece_step> quoted_stretch(std::string_view rest, std::string& out,
                                         bool& apostrophe_ahead) {
    if (rest.front() != '`' || !apostrophe_ahead) return std::nullopt;
    const auto close = rest.find('\'', 1);
    if (close == std::string_view::npos) {
        apostrophe_ahead = false;
        return std::nullopt;
    }
    out.append(rest.substr(1, close - 1));
    return piece_step{close + 1};
}

std::optional<piece_step> pass_through(std::string_view rest, std::string& out) {
    if (font::pass_through_characters.find(rest.front()) == std::string_view::npos)
        return std::nullopt;
    out.push_back(rest.front());
    return piece_step{1};
}

std::optional<piece_step> lexicon_numeral(const lexicon& lex, std::string_view rest,
                                          std::string& out) {
    // Only a token no longer than the longest stored word can be a numeral of the lexicon, so
    // the token is read from a window of the text: that keeps a long word linear, since this
    // step is tried at every piece of it. Two bytes more than that length settle where a number
    // token ends (".5", "e-5").
    const auto longest = lex.longest_word_size();
    std::size_t blanks = 0;
    while (const auto blank = blank_size(rest.substr(blanks))) blanks += blank;
    const auto t = next_token(rest.substr(0, blanks + longest + 3));
    if (!t || t->token.size() > longest) return std::nullopt;
    const auto* numeral = lex.first_with_category(t->token, "num");
    if (numeral == nullptr) return std::nullopt;
    out.append(numeral->cls);
    return piece_step{static_cast<std::size_t>(t->token.data() + t->token.size() - rest.data())};
}

std::optional<piece_step> syllable(std::string_view rest, std::string& out) {
    const auto consonant = consonant_at(rest);
    const auto vowel = vowel_at(rest.substr(consonant.size()));
    const auto glyphs =
        font::syllable_glyphs(consonant.empty() ? nullptr : font::find_consonant(consonant), vowel);
    if (!glyphs) return std::nullopt;
    glyphs->append_to(out);
    return piece_step{consonant.size() + vowel.size()};
}

// Digits and marks are written the same in Tamil text as in the transliteration.
std::optional<piece_step> digit_or_mark(std::string_view rest, std::string& out) {
    const auto c = static_cast<unsigned char>(rest.front());
    if (c <= ' ' || c >= 127 || std::isalpha(c)) return std::nullopt;
    out.push_back(rest.front());
    return piece_step{1};
}

// Renders the text piece by piece into out, noting where each piece begins when starts is given.
std::optional<render_failure> render_into(const lexicon& lex, std::string_view text,
                                          marks_without_form marks, std::string& out,
                                          std::vector<std::size_t>* starts) {
    std::size_t pos = 0;
    bool apostrophe_ahead = true;
    while (pos < text.size()) {
        const auto rest = text.substr(pos);
        if (starts != nullptr) starts->push_back(out.size());
        auto step = quoted_stretch(rest, out, apostrophe_ahead);
        if (!step) step = pass_through(rest, out);
        if (!step) step = lexicon_numeral(lex, rest, out);
        if (!step) step = syllable(rest, out);
        if (!step && marks == marks_without_form::pass) step = digit_or_mark(rest, out);
        if (!step) return render_failure{pos, failed_piece(rest)};
        pos += step->length;
    }
    return std::nullopt;
}

}  // namespace

std::variant<std::string, render_failure> render_script_reason(const lexicon& lex,
                                                               std::string_view text,
                                                               marks_without_form marks) {
    std::string out;
    if (auto failure = render_into(lex, text, marks, out, nullptr)) return std::move(*failure);
    return out;
}

std::optional<rendered_pieces> render_script_pieces(const lexicon& lex, std::string_view text) {
    rendered_pieces r;
    if (render_into(lex, text, marks_without_form::fail, r.bytes, &r.piece_starts))
        return std::nullopt;
    return r;
}

std::optional<std::string> render_script(const lexicon& lex, std::string_view text,
                                         marks_without_form marks) {
    auto result = render_script_reason(lex, text, marks);
    if (auto* bytes = std::get_if<std::string>(&result)) return std::move(*bytes);
    return std::nullopt;
}

std::string render_failure_message(const render_failure& failure) {
    const bool printable =
        failure.text.size() > 1 ||
        (!failure.text.empty() && failure.text[0] > ' ' && failure.text[0] < 127);
    if (printable) return "no Tamil-script form for '" + failure.text + "'";
    char code[8];
    std::snprintf(code, sizeof code, "%02X",
                  failure.text.empty() ? 0u : static_cast<unsigned char>(failure.text[0]));
    return std::string("no Tamil-script form for byte ") + code;
}

std::optional<tagged_sentence> script_analyses(const lexicon& lex, const tagged_sentence& s) {
    tagged_sentence result = s;
    for (auto& analysis : result) {
        if (analysis.size() < 2) continue;
        auto stem = render_script(lex, analysis[1]);
        if (!stem) return std::nullopt;
        analysis[1] = std::move(*stem);
    }
    return result;
}

}  // namespace moravil
