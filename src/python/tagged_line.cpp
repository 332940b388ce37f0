/*
 * Tags one line and keeps the result compactly: the texts of all tokens and analysis parts lie in
 * one string, and tokens refer to them by offset. tag prepares the line, runs the tagger with a
 * visitor that stores tokens directly or hands them in stretches to a chooser, and returns either
 * the line or a fault. The mapping to universal words is made later, when mapped is first called,
 * unless an earlier line has shown through a shared flag that it is wanted.
 */
#include "python/tagged_line.hpp"

#include "output/line_words.hpp"
#include "output/unicode_input.hpp"
#include "output/written_text.hpp"
#include "tagger/text/characters.hpp"

namespace moravil::python {

namespace {

// Tokens tagged between two calls of the interruption check.
constexpr std::size_t tokens_between_checks = 4096;

}  // namespace

std::string sentence_too_long(std::size_t size) {
    return "it is " + std::to_string(size) + " bytes, longer than a sentence may be (" +
           std::to_string(longest_sentence) +
           " bytes, moravil.MAX_SENTENCE_BYTES): give tag_many the lines of a text one by "
           "one, or tag long text with tag_chunk";
}

tagged_line::tagged_line(std::shared_ptr<const record_store> knowledge, std::string line,
                         bool unicode)
    : knowledge_(std::move(knowledge)), line_(std::move(line)), unicode_(unicode) {}

// This line gets neither knowledge nor source text. Its one mapping entry keeps mapped from
// calling map, which needs the knowledge.
tagged_line::tagged_line(std::string_view token, const sourced_analysis& result,
                         output::written_word mapped) {
    add(token, result, {});
    mapped_.push_back(std::move(mapped));
}

// Returns an offset and a length rather than a view, because text_ may move as it grows. With 10
// bytes stored, "nom" gives offset 10 and length 3.
tagged_line::span tagged_line::kept(std::string_view text) {
    const span s{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_.append(text);
    return s;
}

void tagged_line::add(std::string_view text, const sourced_analysis& result, source_span at) {
    token t;
    t.text = kept(text);
    // Taken before the parts are appended: with 4 parts stored, an analysis of 3 begins at 4 and
    // fills places 4 to 6.
    t.parts_begin = static_cast<std::uint32_t>(parts_.size());
    t.parts_count = static_cast<std::uint32_t>(result.analysis.size());
    for (const auto& p : result.analysis) parts_.push_back(kept(p));
    t.source = result.source;
    t.at = at;
    tokens_.push_back(t);
}

sourced_analysis tagged_line::analysis(std::size_t i) const {
    sourced_analysis out;
    out.source = source(i);
    for (std::size_t k = 0; k < parts(i); ++k) out.analysis.emplace_back(part(i, k));
    return out;
}

std::variant<std::shared_ptr<const tagged_line>, output::line_fault> tagged_line::tag(
    std::shared_ptr<const record_store> knowledge, std::string_view line,
    const tagging_layers& layers, input_script script, word_cache& cache,
    const std::function<void()>& interrupted, mapping_asked asked,
    const output::reading_chooser* chooser) {
    // The reference outlasts the move of knowledge below, since the new line then owns the same
    // store.
    const auto& lex = knowledge->lex();
    std::string composed;
    // The returned text may lie in composed, which therefore has to live until the line is copied
    // into the new object.
    line = composed_text(output::without_trailing_blanks(line), composed);
    const bool unicode = reads_as_unicode(script, line);
    // make_shared cannot reach the private constructor.
    std::shared_ptr<tagged_line> out(
        new tagged_line(std::move(knowledge), std::string(line), unicode));
    // The offsets into a line's text are of 32 bits: the longest sentence is far shorter.
    static_assert(longest_sentence < (std::uint64_t{1} << 28));
    out->text_.reserve(out->line_.size() * 2);
    std::vector<output::placed_word> held;
    std::size_t seen = 0;
    const output::placed_word_visitor add = [&](std::string_view token,
                                                const sourced_analysis& result, source_span at) {
        if (chooser == nullptr) {
            out->add(token, result, at);
        } else {
            held.push_back({std::string(token), result, at});
            // The chooser is given a whole stretch at a time, and add_chosen empties held, so this
            // equality is met again for the next stretch.
            if (held.size() == output::chosen_stretch) out->add_chosen(*chooser, held);
        }
        // Runs after tokens 4096, 8192 and so on. The check returns nothing, so it can stop the
        // tagging only by throwing.
        if (interrupted && ++seen % tokens_between_checks == 0) interrupted();
    };
    if (!unicode) {
        output::tag_translit_line(lex, out->line_, &cache, layers, add);
    } else {
        output::unicode_input input;
        const auto converted = input.convert(1, out->line_, true);
        // Only the first fault's message is returned; the new line, still without tokens, is
        // dropped.
        if (!converted) return output::line_fault{input.take_faults().front().message};
        output::tag_unicode_line(lex, *converted, &cache, layers, add);
    }
    // Tokens left after the last full stretch: with stretches of 100, a line of 250 tokens leaves
    // 50 here.
    if (!held.empty()) out->add_chosen(*chooser, held);
    out->text_.shrink_to_fit();
    out->parts_.shrink_to_fit();
    out->tokens_.shrink_to_fit();
    // The flag is only a hint, so relaxed order is enough: a missed value just leaves the mapping
    // to the first call of mapped.
    if (asked && asked->load(std::memory_order_relaxed)) out->map();
    out->asked_ = std::move(asked);
    return out;
}

void tagged_line::add_chosen(const output::reading_chooser& chooser,
                             std::vector<output::placed_word>& held) {
    auto chosen = chooser.choose(knowledge_->lex(), line_, held);
    for (std::size_t i = 0; i < held.size(); ++i) {
        add(held[i].token, chosen[i].result, held[i].at);
        // One entry is added per token, in the same order, so labels_ and tokens_ share their
        // indices; without a chooser labels_ stays empty.
        labels_.push_back(std::move(chosen[i].labels));
    }
    held.clear();
}

std::string tagged_line::form(std::size_t i) const {
    if (!unicode_) return std::string(text(i));
    return output::token_script(knowledge_->lex(), line_, true, text(i), tokens_[i].at);
}

void tagged_line::map() const {
    // The reader gives a token's universal words back once it has read the token after it.
    output::universal_line reader(knowledge_->lex(), line_, unicode_);
    std::vector<output::written_word> words;
    words.reserve(tokens_.size());
    // Of each token's universal words only the first is kept, so that words has one entry per
    // token. With three tokens, the last entry comes from finish.
    for (std::size_t t = 0; t < tokens_.size(); ++t)
        for (auto& written : reader.read(text(t), analysis(t), tokens_[t].at,
                                         t < labels_.size() && labels_[t] ? &*labels_[t] : nullptr))
            words.push_back(std::move(written.words.front()));
    if (auto last = reader.finish()) words.push_back(std::move(last->words.front()));
    // Assigned only at the end, so an exception on the way leaves mapped_ empty and a later call
    // maps again.
    mapped_ = std::move(words);
}

const output::written_word& tagged_line::mapped(std::size_t i) const {
    // Empty stands for not yet mapped. Once filled, the vector is not replaced here, so returned
    // references stay valid as long as the line.
    if (mapped_.empty()) {
        if (asked_) asked_->store(true, std::memory_order_relaxed);
        map();
    }
    return mapped_[i];
}

}  // namespace moravil::python
