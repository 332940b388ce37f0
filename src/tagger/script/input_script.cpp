/*
 * Settles a line's writing from the forced choice alone where there is one, scanning the text just
 * for detect.
 */
#include "tagger/script/input_script.hpp"

#include "tagger/text/characters.hpp"

namespace moravil {

bool reads_as_unicode(input_script choice, std::string_view line) {
    switch (choice) {
        case input_script::unicode:
            return true;
        case input_script::translit:
            return false;
        case input_script::detect:
            break;
    }
    // Reached by break from detect; an empty line holds no letters, so it counts as
    // transliteration.
    return holds_tamil_letters(line);
}

}  // namespace moravil
