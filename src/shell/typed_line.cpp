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

// Rendered script and where its pieces begin; no pieces for text in the transliteration.
struct shown_text {
    std::string_view text;
    const std::vector<std::size_t>* pieces = nullptr;
};

void write_shown(screen& scr, const shown_text& t) {
    if (t.pieces != nullptr)
        scr.write_script(t.text, *t.pieces);
    else
        scr.write(t.text);
}

void show_in_window(screen& scr, int number, const shown_text& first, const shown_text& second) {
    scr.select_window(number);
    scr.clear_window();
    scr.set_cursor(1, 0);
    write_shown(scr, first);
    scr.new_line();
    scr.new_line();
    write_shown(scr, second);
    scr.new_line();
}

std::string text_form(const tagged_sentence& s) {
    std::string out;
    write_analyses(out, s);
    return out;
}

// Where the pieces of the rendered stems begin in the text form of the script analyses: each
// stem is found after the one before it (the tags around them are ASCII).
std::vector<std::size_t> stem_pieces(const lexicon& lex, const tagged_sentence& analyses,
                                     const std::string& script_text) {
    std::vector<std::size_t> out;
    std::size_t from = 0;
    for (const auto& a : analyses) {
        if (a.size() < 2) continue;
        const auto stem = render_script_pieces(lex, a[1]);
        if (!stem || stem->bytes.empty()) continue;
        const auto at = script_text.find(stem->bytes, from);
        if (at == std::string::npos) continue;
        for (const auto p : stem->piece_starts) out.push_back(at + p);
        from = at + stem->bytes.size();
    }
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
    auto pieces = render_script_pieces(lex, line).value().piece_starts;
    auto stems = stem_pieces(lex, *analyses, text_form(*in_script));
    return typed_line_result{std::get<std::string>(std::move(script)), std::move(*analyses),
                             std::move(*in_script), std::move(pieces), std::move(stems)};
}

void show_typed_line(screen& scr, std::string_view line,
                     const std::variant<typed_line_result, std::string>& result) {
    if (const auto* r = std::get_if<typed_line_result>(&result)) {
        const auto script_text = text_form(r->script_analyses);
        show_in_window(scr, 2, {r->script, &r->script_pieces},
                       {script_text, &r->script_analyses_pieces});
        const auto roman_text = text_form(r->analyses);
        show_in_window(scr, 1, {line}, {roman_text});
        return;
    }
    scr.select_window(2);
    scr.clear_window();
    const auto reason = "Cannot be shown: " + std::get<std::string>(result) + ".";
    show_in_window(scr, 1, {line}, {reason});
}

}  // namespace moravil::shell
