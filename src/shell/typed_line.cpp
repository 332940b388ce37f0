#include "shell/typed_line.hpp"

#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil::shell {

namespace {

// Why the driver gave no analyses: it refuses a sentence that ends in blanks or holds only
// blanks.
std::string untaggable_reason(std::string_view line) {
    for (char c : line)
        if (!is_blank(static_cast<unsigned char>(c))) return "ends in a blank";
    return "holds only blanks";
}

// Why a stem of the analyses has no script form.
std::string stem_reason(const lexicon& lex, const tagged_sentence& analyses) {
    for (const auto& a : analyses) {
        if (a.size() < 2) continue;
        const auto rendered = render_script_reason(lex, a[1]);
        if (const auto* failure = std::get_if<render_failure>(&rendered))
            return "the stem \"" + a[1] + "\": " + render_failure_message(*failure);
    }
    return "a stem has no Tamil-script form";
}

void show_in_window(screen& scr, int number, std::string_view first, std::string_view second) {
    scr.select_window(number);
    scr.clear_window();
    scr.set_cursor(1, 0);
    scr.write(first);
    scr.new_line();
    scr.new_line();
    scr.write(second);
    scr.new_line();
}

std::string text_form(const tagged_sentence& s) {
    std::string out;
    write_analyses(out, s);
    return out;
}

}  // namespace

std::variant<typed_line_result, std::string> analyse_typed_line(const lexicon& lex,
                                                                std::string_view line,
                                                                const tagging_layers& layers) {
    auto script = render_script_reason(lex, line);
    if (const auto* failure = std::get_if<render_failure>(&script))
        return render_failure_message(*failure);
    auto analyses = tag_sentence(lex, line, layers);
    if (!analyses) return untaggable_reason(line);
    auto in_script = script_analyses(lex, *analyses);
    if (!in_script) return stem_reason(lex, *analyses);
    return typed_line_result{std::get<std::string>(std::move(script)), std::move(*analyses),
                             std::move(*in_script)};
}

void show_typed_line(screen& scr, std::string_view line,
                     const std::variant<typed_line_result, std::string>& result) {
    if (const auto* r = std::get_if<typed_line_result>(&result)) {
        show_in_window(scr, 2, r->script, text_form(r->script_analyses));
        show_in_window(scr, 1, line, text_form(r->analyses));
        return;
    }
    scr.select_window(2);
    scr.clear_window();
    show_in_window(scr, 1, line, "Cannot be shown: " + std::get<std::string>(result) + ".");
}

}  // namespace moravil::shell
