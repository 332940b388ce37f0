// The tsv format: one row per word with its sentence and word number, the token and its
// Tamil script, the main tag, stem and further tags, the stem in Tamil script and the layer
// that gave the analysis.
#include "output/line_writer.hpp"
#include "output/written_text.hpp"

namespace moravil::output::detail {

namespace {

std::string join_further(const word_analysis& a, char sep) {
    std::string out;
    for (std::size_t i = 2; i < a.size(); ++i) {
        if (i > 2) out.push_back(sep);
        out.append(a[i]);
    }
    return out;
}

// The stem in Unicode Tamil, or empty when it has no rendering.
std::string script_of(const lexicon& lex, std::string_view stem) {
    if (stem.empty()) return {};
    const auto bytes = render_script(lex, stem);
    return bytes ? font_to_unicode(*bytes) : std::string{};
}

class tsv_writer final : public line_writer {
  public:
    explicit tsv_writer(const line_start& start) : start_(start) {}
    void add(std::uint64_t number, std::string_view token, const sourced_analysis& result,
             source_span at, const universal_labels*) override {
        auto& out = start_.out;
        const auto& a = result.analysis;
        out.append(std::to_string(start_.number)).push_back('\t');
        out.append(std::to_string(number)).push_back('\t');
        append_field(out, token);
        out.push_back('\t');
        if (start_.unicode)
            append_field(out, token_script(start_.lex, start_.line, true, token, at));
        else
            append_field(out,
                         remembered('t', token, [&] { return script_form(start_.lex, token); }));
        out.push_back('\t');
        append_field(out, a.empty() ? "" : a[0]);
        out.push_back('\t');
        append_field(out, a.size() > 1 ? a[1] : "");
        out.push_back('\t');
        append_field(out, join_further(a, '|'));
        out.push_back('\t');
        if (a.size() > 1)
            append_field(out, remembered('s', a[1], [&] { return script_of(start_.lex, a[1]); }));
        out.push_back('\t');
        out.append(source_name(result.source)).push_back('\n');
    }
    void finish(std::uint64_t) override {}

  private:
    // The text derived from the word (kind: 't' a token's script form, 's' a stem's script),
    // from the thread's cache when it holds it; else derived and kept there.
    template <class Derive>
    std::string_view remembered(char kind, std::string_view word, Derive derive) {
        if (start_.cache == nullptr) return held_ = derive();
        key_.assign(1, kind).append(word);
        if (const auto* known = start_.cache->find_text(key_)) return *known;
        held_ = derive();
        start_.cache->store_text(key_, held_);
        return held_;
    }

    line_start start_;
    std::string key_;   // the key being asked, its buffer reused word after word
    std::string held_;  // the text last derived
};

}  // namespace

line_writer& make_tsv_writer(const line_start& start, writer_slot& slot) {
    return slot.emplace<tsv_writer>(start);
}

}  // namespace moravil::output::detail
