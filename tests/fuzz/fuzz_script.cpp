// The script conversions on arbitrary bytes: rendering, font bytes to Unicode (also cell runs of
// every width), and Unicode to the transliteration. None may crash; a cell run never takes more
// columns than it was given.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "tagger/script/script.hpp"
#include "tagger/store/records.hpp"

namespace {

const moravil::lexicon& numeral_lexicon() {
    static const auto store = [] {
        auto s = std::make_unique<moravil::record_store>();
        s->add_last(moravil::make_words("onRu", "num", "\xa7\xe3"));
        s->add_last(moravil::make_words("maram", "noun", ""));
        return s;
    }();
    return store->lex();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& lex = numeral_lexicon();
    if (const auto bytes = moravil::render_script(lex, text)) {
        const auto shown = moravil::font_to_unicode(*bytes);
        (void)moravil::unicode_to_translit(shown);
    }
    (void)moravil::font_to_unicode(text);
    for (std::size_t width : {0u, 1u, 7u, 78u}) {
        const auto run = moravil::cells_to_unicode(text, width);
        if (run.columns > width || run.cells_used > text.size()) std::abort();
    }
    std::string error;
    const auto translit = moravil::unicode_to_translit(text, &error);
    if (!translit && error.empty()) std::abort();
    return 0;
}
