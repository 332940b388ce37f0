/*
 * Feeds scripted keystrokes to the line editor and checks the line it returns, the text it echoes
 * and where it leaves the cursor. In the tests that go through read_line, the keys are queued in a
 * scripted_console before the call, and a then_check callback sees the screen as it stands after
 * the keys queued ahead of it. Where the result of a single key matters, the tests skip screen and
 * console and call line_edit::apply directly, comparing the edit_step it returns. The later tests
 * type Tamil letters and signs, which enter the line as Latin transliteration.
 */
#include "shell/line_editor.hpp"

#include <gtest/gtest.h>

#include "shell/scripted_console.hpp"
#include "shell/windows.hpp"

namespace moravil::shell {
namespace {

struct editor_case {
    const char* name;
    std::vector<key> keys;
    // Esc gives std::nullopt, which is distinct from the empty string that Enter alone gives.
    std::optional<std::string> line;
};

key bs() { return code_key(key_code::backspace); }
key enter() { return code_key(key_code::enter); }
key esc() { return code_key(key_code::escape); }

TEST(LineEditor, KeysGiveTheLine) {
    const std::vector<editor_case> cases = {
        {"plain", {char_key('a'), char_key('b'), enter()}, "ab"},
        {"empty", {enter()}, ""},
        {"backspace", {char_key('a'), char_key('b'), bs(), char_key('c'), enter()}, "ac"},
        {"backspace on nothing", {bs(), char_key('x'), enter()}, "x"},
        {"esc discards typed text", {char_key('a'), char_key('b'), esc()}, std::nullopt},
        {"other keys ignored",
         {code_key(key_code::up), char_key('k'), code_key(key_code::f10), char_key('\t'), enter()},
         "k"},
    };
    for (const auto& c : cases) {
        screen s;
        s.make_window(prompt_window.shape());
        scripted_console keys;
        for (const auto& k : c.keys) keys.press(k);
        EXPECT_EQ(read_line(s, keys), c.line) << c.name;
        // Nothing may be left over: a read_line that returned before the last key could still give
        // the expected line.
        EXPECT_EQ(keys.pending(), 0u) << c.name;
    }
}

TEST(LineEditor, EchoesAndMovesToTheNextRow) {
    screen s;
    s.make_window(prompt_window.shape());
    // The cursor counts from the window's interior, text_at from the screen's corner. Interior row
    // 0 is screen row 17, so row 4 is read back as row 21, and column 0 as column 1 because the
    // frame takes the first.
    s.set_cursor(4, 0);
    scripted_console keys;
    // Seven characters less one leave the cursor at column 6. Eight cells are compared so that the
    // erased X must show as a blank.
    keys.type("vandtaX").press(bs()).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(21, 1, 8), "vandta  ");
        EXPECT_EQ(now.cursor(), (cursor_position{4, 6}));
    });
    keys.press(enter());
    EXPECT_EQ(read_line(s, keys), "vandta");
    EXPECT_EQ(s.cursor(), (cursor_position{5, 0}));
}

TEST(LineEditor, Takes255CharactersAndRefusesThe256th) {
    screen s;
    s.make_window(prompt_window.shape());
    s.set_cursor(4, 0);
    scripted_console keys;
    const std::string full(255, 'k');
    // The line is full after 255, so x, y and z are dropped. The backspace then removes the last
    // k, not a z, and m takes the freed place: 254 + 1 = 255.
    keys.type(full).type("xyz").press(bs()).type("m").press(enter());
    EXPECT_EQ(read_line(s, keys), std::string(254, 'k') + "m");

    line_edit edit;
    for (char c : full) ASSERT_EQ(edit.apply(char_key(c)), edit_step::appended);
    EXPECT_EQ(edit.apply(char_key('x')), edit_step::ignored);
    EXPECT_EQ(edit.text(), full);
}

TEST(LineEditor, BackspaceOverAWrappedRow) {
    screen s;
    s.make_window(prompt_window.shape());  // 78 columns
    scripted_console keys;
    // 78 characters fill the first row and the 79th wraps to the next. The first backspace blanks
    // that one, the second has to climb back and blank column 78, leaving 77.
    keys.type(std::string(79, 'a')).press(bs()).press(bs()).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(18, 1, 1), " ");
        EXPECT_EQ(now.text_at(17, 1, 78), std::string(77, 'a') + " ");
    });
    keys.press(enter());
    EXPECT_EQ(read_line(s, keys), std::string(77, 'a'));
}

}  // namespace
}  // namespace moravil::shell

namespace moravil::shell {
namespace {

// Tamil typed in Tamil script comes out in the transliteration as it is typed.
TEST(LineEditor, TamilScriptIsTypedAsTheTransliteration) {
    const struct {
        const char* typed;
        std::string line;
    } cases[] = {
        {"அவன் வந்தான்", "avan vandtaan"},
        {"கா", "kaa"},              // the vowel sign changes the syllable before it
        {"க்க", "kka"},              // after a pulli a new syllable
        {"ஃ", "q"},                 // the aytham
        {"மரம்é x", "maram x"},      // a character neither ASCII nor Tamil is left out
        {"paTi படி", "paTi paTi"},  // the two ways of typing mix
        {"௧௨", "12"},               // Tamil digits
    };
    for (const auto& c : cases) {
        screen s;
        s.make_window(prompt_window.shape());
        scripted_console keys;
        keys.line(c.typed);
        EXPECT_EQ(read_line(s, keys), c.line) << c.typed;
    }
}

TEST(LineEditor, ASignAfterAnotherKeyDoesNotReachBackIntoTheLine) {
    // The space changes the text and the arrow does not, yet both cut the sign off from its
    // letter. Hence the text is compared with its state after the other key.
    for (const key other : {char_key(' '), code_key(key_code::left)}) {
        line_edit edit;
        edit.apply(unicode_key(U'க'));
        edit.apply(other);
        const auto before = edit.text();
        EXPECT_EQ(edit.apply(unicode_key(U'ா')), edit_step::ignored);  // a sign without its letter
        EXPECT_EQ(edit.text(), before);
    }
}

// Backspace after Tamil typing takes back the last Tamil character typed, whole, and not one
// letter of the transliteration it became; typed in the transliteration, one letter.
TEST(LineEditor, BackspaceTakesBackTheTamilCharacterTyped) {
    const auto left = code_key(key_code::left);
    const struct {
        const char* name;
        std::vector<key> keys;
        std::string line;
    } cases[] = {
        {"a vowel sign", {unicode_key(U'க'), unicode_key(U'ா'), bs()}, "ka"},
        {"a letter of two", {unicode_key(U'ழ'), bs()}, ""},
        {"the pulli", {unicode_key(U'ன'), unicode_key(U'்'), bs()}, "na"},
        {"all of a word",
         {unicode_key(U'ம'), unicode_key(U'ர'), unicode_key(U'ம'), bs(), bs(), bs()},
         ""},
        {"the sign after goes on the letter",
         {unicode_key(U'க'), unicode_key(U'ா'), bs(), unicode_key(U'ி')},
         "ki"},
        {"back past a blank",
         {unicode_key(U'க'), unicode_key(U'ா'), char_key(' '), bs(), bs()},
         "ka"},
        {"after an arrow key", {unicode_key(U'ழ'), left, bs()}, ""},
        {"typed in the transliteration", {char_key('z'), char_key('h'), char_key('a'), bs()}, "zh"},
        {"ASCII after Tamil", {unicode_key(U'க'), char_key('k'), bs(), bs()}, ""},
    };
    for (const auto& c : cases) {
        screen s;
        s.make_window(prompt_window.shape());
        scripted_console keys;
        for (const auto& k : c.keys) keys.press(k);
        keys.then_check([&](const screen& now) {
            // The expected text is padded to four cells, so letters left behind on the screen by a
            // backspace fail the check even if the returned line is right.
            EXPECT_EQ(now.text_at(17, 1, 4), (c.line + "    ").substr(0, 4)) << c.name;
        });
        keys.press(enter());
        EXPECT_EQ(read_line(s, keys), c.line) << c.name;
    }
}

TEST(LineEditor, TheEchoShowsTheTransliterationOfWhatIsTyped) {
    screen s;
    s.make_window(prompt_window.shape());
    s.set_cursor(4, 0);
    scripted_console keys;
    keys.type("வந்த").then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(21, 1, 8), "vandta  ");
        EXPECT_EQ(now.cursor(), (cursor_position{4, 6}));
    });
    // The sign comes after an echo already shown, so the syllable on screen has to grow in place:
    // "vandta" becomes "vandtaa" and the cursor moves from 6 to 7.
    keys.type("ா").then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(21, 1, 8), "vandtaa ");
        EXPECT_EQ(now.cursor(), (cursor_position{4, 7}));
    });
    keys.type("ன்").press(code_key(key_code::enter));
    EXPECT_EQ(read_line(s, keys), "vandtaan");
}

TEST(LineEditor, TamilThatWouldPassTheLimitIsRefused) {
    line_edit edit;
    for (int i = 0; i < 254; ++i) edit.apply(char_key('k'));
    EXPECT_EQ(edit.apply(unicode_key(U'க')), edit_step::ignored);  // "ka": 256 characters
    // The refused letter left the text at 254, so a character that becomes the single letter "q"
    // still fits, making exactly 255. Tamil input reports rewritten where plain ASCII reports
    // appended.
    EXPECT_EQ(edit.apply(unicode_key(U'ஃ')), edit_step::rewritten);
    EXPECT_EQ(edit.text(), std::string(254, 'k') + "q");
}

}  // namespace
}  // namespace moravil::shell
