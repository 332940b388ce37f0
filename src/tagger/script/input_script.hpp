// Which writing a line of input is in: Unicode Tamil, read into the transliteration before it
// is tagged, or the transliteration itself (ASCII letters and the Tamil screen-font bytes).
// Every entry point (the batch modes, the interactive "f" command, the Python module) asks
// here, so that one line is read the same way everywhere.
#pragma once

#include <string_view>

namespace moravil {

// How the writing of the input is chosen: from each line, or forced for every line.
enum class input_script {
    detect,    // a line that holds Tamil letters in UTF-8 is Unicode Tamil (the default)
    unicode,   // every line is Unicode Tamil (--unicode)
    translit,  // every line is the transliteration (--translit)
};

// True when the line is read as Unicode Tamil under the given choice: always under unicode,
// never under translit, and under detect when the line holds a Tamil letter or sign written
// in well-formed UTF-8 (the screen-font bytes never form one).
bool reads_as_unicode(input_script choice, std::string_view line);

}  // namespace moravil
