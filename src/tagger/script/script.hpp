// Tamil script: the transliteration rendered into the byte codes of the Tamil screen font, those
// font bytes shown as UTF-8 Unicode Tamil on today's terminals, and Unicode Tamil read back into
// the transliteration. The font bytes are what the rest of the system stores and writes; the two
// Unicode conversions sit around them for display and input.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tagger/script/source_map.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil {

// Why a text has no rendering: the first piece that no rendering step accepts.
struct render_failure {
    std::size_t offset = 0;  // byte offset of the piece in the rendered text
    std::string text;        // the piece: one character ("b", "-", "7") or a syllable ("nju")
};

// The font bytes of the text, or the first piece that has no rendering. The text is read
// piece by piece from the left: a backquote stretch closed by an apostrophe is copied verbatim,
// the pass-through characters are copied, a token with a "num" lexicon record gives the class
// field of its first such record, and otherwise a syllable (consonant and vowel, longest match)
// gives its glyph bytes. An empty text gives an empty string.
// With marks_without_form::pass, an ASCII digit or mark that no earlier step renders is
// copied as it is instead of failing; letters still fail.
enum class marks_without_form { fail, pass };
std::variant<std::string, render_failure> render_script_reason(
    const lexicon& lex, std::string_view text, marks_without_form marks = marks_without_form::fail);

// The font bytes of a text and the byte offset where each of its pieces begins, in order.
struct rendered_pieces {
    std::string bytes;
    std::vector<std::size_t> piece_starts;
};

// The font bytes of the text as render_script_reason gives them, with where each piece begins:
// the glyphs of one piece never run on into the next, so a display that reads the pieces apart
// shows what was written where the bytes alone read two ways (90 + base + 92 is "au", or an "e"
// syllable and "La" when a piece begins at the 92). Nothing when any piece has no rendering.
std::optional<rendered_pieces> render_script_pieces(const lexicon& lex, std::string_view text);

// The font bytes of the text as render_script_reason gives them; nothing when any piece has
// no rendering (no partial result).
std::optional<std::string> render_script(const lexicon& lex, std::string_view text,
                                         marks_without_form marks = marks_without_form::fail);

// A short reason for the screen, such as "no Tamil-script form for 'b'".
std::string render_failure_message(const render_failure& failure);

// A copy of the analyses with the stem (second element) of every analysis replaced by its
// rendering; analyses of fewer than two elements are copied unchanged. Nothing when any stem
// has no rendering.
std::optional<tagged_sentence> script_analyses(const lexicon& lex, const tagged_sentence& s);

// UTF-8 Unicode Tamil for a string of font bytes. Each glyph sequence is read as the syllable it
// stands for (prefix vowel signs are written after their consonant, as Unicode orders them);
// ASCII bytes pass unchanged, and a byte that stands for nothing on its own comes out as the
// visible "<XX>" with its hexadecimal value, never dropped. The font draws the au length mark
// with the La glyph, so 90 + base + 92 reads as "au" or as "e" then "La", and 8A 92 as "au" or
// "oo" then "La": the au reading is taken unless it leaves a byte that begins no glyph.
std::string font_to_unicode(std::string_view font_bytes);

// A run of screen cells (one font byte per cell) converted for a terminal.
struct unicode_run {
    std::string utf8;            // the converted text
    std::size_t columns = 0;     // terminal columns it takes (display_columns of utf8)
    std::size_t cells_used = 0;  // leading cells converted; the rest did not fit
};

// The cells converted as font_to_unicode does, syllable by syllable, stopping before the first
// syllable that would take the run past max_columns terminal columns; a glyph sequence is never
// cut in the middle. To keep a frame in its column, a caller converts the interior cells of a
// row with max_columns = the interior width, writes utf8 and pads with (max_columns - columns)
// blanks; cells after cells_used are not shown.
unicode_run cells_to_unicode(std::string_view cells, std::size_t max_columns);

// Terminal columns that a UTF-8 text takes, as terminals count them: 0 for the Tamil signs
// that do not advance (U+0B82, the vowel sign ii U+0BC0, the pulli U+0BCD), the combining
// diacritics U+0300-U+036F and the zero-width characters U+200B-U+200F; 1 for every other
// character (Tamil letters, the spacing vowel signs, ASCII). An invalid UTF-8 byte counts 1.
std::size_t display_columns(std::string_view utf8);

// Where and why Unicode input could not be read.
struct unicode_error {
    std::size_t line = 0;  // 1-based line of the text (lines end at LF)
    std::size_t byte = 0;  // 1-based byte within that line
    std::string what;      // the fault, e.g. "invalid UTF-8 byte E0"

    // "line 3, byte 7: invalid UTF-8 byte E0"
    std::string message() const;
};

// The transliteration of a UTF-8 text in Unicode Tamil (NFC or with decomposed vowel signs):
// vowels a aa i ii u uu e ee ai o oo au, consonants k ng c nj T N t nd p m y r l v zh L R n
// and j sh s h, "a" for a consonant without a sign, none after a pulli; the aytham becomes "q",
// joiners are dropped, Tamil digits become ASCII digits. Everything else passes unchanged,
// Tamil signs with no transliteration included. Nothing for invalid UTF-8, with the place and
// the fault in *error when error is given.
std::optional<std::string> unicode_to_translit(std::string_view utf8, unicode_error* error);

// A transliteration with, for each of its bytes, the bytes of the Unicode text it was read
// from: a syllable's letters all come from its consonant and sign, a character passed through
// from itself.
struct translit_text {
    std::string text;
    source_map source;  // every byte of text, or none when the places were not asked for
};

// The transliteration as unicode_to_translit gives it, with where each byte came from.
std::optional<translit_text> unicode_to_translit_mapped(std::string_view utf8,
                                                        unicode_error* error);

// As above, with the fault as one message line ("line 3, byte 7: ...") in *error.
std::optional<std::string> unicode_to_translit(std::string_view utf8, std::string* error = nullptr);

}  // namespace moravil
