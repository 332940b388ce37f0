// Every window the program makes: the three permanent windows and the secondary windows of
// the commands, with their numbers, colours, titles and places on the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/screen.hpp"

namespace moravil::shell {

// A window as a constant: what make_window is given.
struct window_layout {
    int number;
    std::uint8_t screen_attr;
    std::uint8_t frame_attr;
    std::string_view title;
    int row, col, height, width;

    // The layout as make_window takes it.
    window_shape shape() const {
        return {number, screen_attr, frame_attr, std::string(title), row, col, height, width};
    }
};

// The attributes the windows use: interiors, permanent frames, secondary frames.
inline constexpr std::uint8_t cyan_on_blue = 0x1B;
inline constexpr std::uint8_t green_on_brown = 0x6A;
inline constexpr std::uint8_t red_on_grey = 0x7C;

// The title of window 3: script glyphs (font bytes) paired with the transliteration they stand
// for, 75 bytes.
inline constexpr std::string_view prompt_legend =
    ">sh \xB5 > zh \xAA > T \xAB > t \xBE > nd \xE2 > nj \xE4 > ng \x83 > ii \x87 > ee \x8A > oo "
    "\x85 > uu j >";
static_assert(prompt_legend.size() == 75);

// The permanent windows: romanized output, script output and the prompt.
inline constexpr window_layout roman_window{
    1, cyan_on_blue, green_on_brown, "TAMIL PART-OF-SPEECH TAGGER: ROMAN OUTPUT.", 0, 0, 8, 80};
inline constexpr window_layout script_window{
    2, cyan_on_blue, green_on_brown, "TAMIL OUTPUT", 8, 0, 8, 80};
inline constexpr window_layout prompt_window{
    3, cyan_on_blue, green_on_brown, prompt_legend, 16, 0, 9, 80};

// The secondary windows; only one of them is on the screen at a time.
inline constexpr window_layout help_window{4, cyan_on_blue, red_on_grey, "Help Menu",
                                           4, 10,           21,          60};
inline constexpr window_layout tags_window{
    4, cyan_on_blue, red_on_grey, "Tags. Press ESC to return.", 8, 0, 17, 80};
inline constexpr window_layout readme_window{
    4, cyan_on_blue, red_on_grey, "Readme file. Press ESC to return.", 8, 0, 17, 80};
inline constexpr window_layout transliteration_window{
    4, cyan_on_blue, red_on_grey, "Transliteration Table. Press ESC to return.", 0, 0, 25, 80};
inline constexpr window_layout examples_window{
    5, cyan_on_blue, red_on_grey, "Example inputs and outputs.  Press ESC to return.", 0,
    0, 25,           80};
inline constexpr window_layout file_tagging_window{
    4, cyan_on_blue, red_on_grey, "Processing from files.", 8, 0, 17, 80};
inline constexpr window_layout tag_file_window{
    4, cyan_on_blue, red_on_grey, "Enter your tagfile.", 0, 0, 25, 80};
inline constexpr window_layout problem_words_window{
    4, cyan_on_blue, red_on_grey, "Identifies problem words.", 8, 0, 17, 80};

}  // namespace moravil::shell
