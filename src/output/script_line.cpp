#include "output/script_line.hpp"

#include <optional>

#include "output/unicode_input.hpp"
#include "tagger/script/script.hpp"
#include "tagger/text/characters.hpp"

namespace moravil::output {

std::variant<std::string, line_fault> script_line(const lexicon& lex, std::string_view line,
                                                  const script_options& options) {
    std::string composed;
    line = composed_text(without_trailing_blanks(line), composed);
    const bool unicode = reads_as_unicode(options.script, line);
    std::optional<std::string> converted;
    if (unicode) {
        unicode_error error;
        converted = unicode_to_translit(line, &error);
        if (!converted) return line_fault{unicode_fault_message(error)};
        line = *converted;
    }
    const auto result = render_script_reason(lex, line, marks_without_form::pass);
    if (const auto* failure = std::get_if<render_failure>(&result)) {
        // For Unicode input the offset is one within the transliteration that was rendered,
        // not within the UTF-8 line as read, and the report says so.
        return line_fault{render_failure_message(*failure) + " at byte " +
                          std::to_string(failure->offset + 1) +
                          (unicode ? " of its transliteration" : "")};
    }
    const auto& bytes = std::get<std::string>(result);
    return options.bytes ? bytes : font_to_unicode(bytes);
}

}  // namespace moravil::output
