#include "server/process.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "output/output_format.hpp"
#include "pipeline/chunk_tagging.hpp"
#include "server/data_checks.hpp"
#include "server/json.hpp"
#include "server/models.hpp"
#include "server/tokenized_input.hpp"

namespace moravil::server {

namespace {

// How the data of a request is read.
enum class input_kind { raw, translit, horizontal, conllu };

// How its result is written: one of the tagger's formats, or text made from the CoNLL-U.
enum class output_kind { conllu, horizontal, plaintext, records, tsv };

constexpr std::array<std::pair<std::string_view, input_kind>, 3> input_names = {{
    {"conllu", input_kind::conllu},
    {"horizontal", input_kind::horizontal},
    {"translit", input_kind::translit},
}};

constexpr std::array<std::pair<std::string_view, output_kind>, 5> output_names = {{
    {"conllu", output_kind::conllu},
    {"horizontal", output_kind::horizontal},
    {"plaintext", output_kind::plaintext},
    {"records", output_kind::records},
    {"tsv", output_kind::tsv},
}};

constexpr std::string_view acknowledgements[] = {
    "moravil, a part-of-speech tagger for Tamil: its rules, lexicon and layers tag every word; "
    "no parser is run, so HEAD and DEPREL are _",
    "UPOS, FEATS and lemmas follow the conventions of the UD Tamil treebank (UD_Tamil-TTB)",
};

// A request that cannot be answered with a result: its status and one line saying why.
struct refusal {
    int status;
    std::string what;
};

template <typename Kind, std::size_t N>
Kind kind_named(const std::array<std::pair<std::string_view, Kind>, N>& names,
                std::string_view value, std::string_view parameter) {
    // An option after "=" (plaintext=normalized_spaces) is accepted and has no effect.
    const auto name = value.substr(0, value.find('='));
    for (const auto& [n, kind] : names)
        if (n == name) return kind;
    throw refusal{400,
                  "Unknown " + std::string(parameter) + " format '" + std::string(value) + "'"};
}

std::optional<std::string_view> param(const process_params& params, std::string_view name) {
    const auto it = params.find(name);
    if (it == params.end()) return std::nullopt;
    return it->second;
}

input_kind input_of(const process_params& params) {
    // With the tokenizer asked for, the data is raw text whatever input says.
    if (param(params, "tokenizer")) return input_kind::raw;
    return kind_named(input_names, param(params, "input").value_or("conllu"), "input");
}

// The tagger's format a result is written in (horizontal and plain text are made from CoNLL-U).
output::output_format format_for(output_kind kind) {
    const auto name = kind == output_kind::records ? "records"
                      : kind == output_kind::tsv   ? "tsv"
                                                   : "conllu";
    return *output::format_named(name);
}

void check_deadline(const process_limits& limits) {
    if (std::chrono::steady_clock::now() > limits.deadline)
        throw refusal{
            503, "the request took longer than " + std::to_string(limits.timeout.count()) + " s"};
}

// Receives the result a piece at a time, as it is made.
using text_sink = std::function<void(std::string_view)>;

// Tags raw text in pieces of whole lines, so that the deadline is looked at between them and
// the result of each piece goes into the answer before the next is made; each piece is
// numbered from its first line, so the pieces together give what the whole text gives.
void tag_raw_text(const lexicon& lex, std::string_view data, pipeline::chunk_options options,
                  const process_limits& limits, word_cache& cache, const text_sink& sink) {
    constexpr std::size_t piece_size = 1 << 16;
    sink(output::format_header(options.run.format));
    while (!data.empty()) {
        check_deadline(limits);
        std::size_t end = data.size();
        if (const auto lf = data.find('\n', piece_size);
            data.size() > piece_size && lf != data.npos)
            end = lf + 1;
        const auto piece = pipeline::tag_chunk(lex, data.substr(0, end), options, cache);
        sink(piece.text);
        options.first_line += piece.lines;
        data.remove_prefix(end);
    }
}

void tag_given(const lexicon& lex, const std::vector<given_sentence>& sentences,
               output::output_format format, const tagging_layers& layers,
               const process_limits& limits, word_cache& cache, const text_sink& sink) {
    sink(output::format_header(format));
    std::string out;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (i % 256 == 0) check_deadline(limits);
        write_given_sentence(out, lex, format, layers, sentences[i].number, sentences[i].tokens,
                             cache);
        sink(out);
        out.clear();
    }
}

// The JSON answer up to the result's opening quote.
std::string answer_opening(const model_entry& model) {
    std::string out = "{\"model\": ";
    append_json_string(out, model.name);
    out += ", \"acknowledgements\": [";
    for (std::size_t i = 0; i < std::size(acknowledgements); ++i) {
        if (i > 0) out += ", ";
        append_json_string(out, acknowledgements[i]);
    }
    out += "], \"result\": \"";
    return out;
}

// The JSON answer to the request. The result is written into it as it is made, escaped, so
// that a large result is not held twice; the outputs made from the whole CoNLL-U (horizontal,
// plain text) hold that first.
std::string answer_of(const lexicon& lex, const process_params& params, const model_entry& model,
                      const process_limits& limits, cache_pool& caches) {
    const auto input = input_of(params);
    const auto output =
        kind_named(output_names, param(params, "output").value_or("conllu"), "output");
    const auto data = param(params, "data").value_or("");
    if (auto fault = data_fault(data, limits.max_line)) throw refusal{400, *fault};
    if (input == input_kind::translit)
        if (auto fault = beyond_translit(data)) throw refusal{400, *fault};
    const auto format = format_for(output);
    auto lease = caches.borrow(static_cast<std::size_t>(&model - models().data()));
    auto answer = answer_opening(model);
    std::string conllu;
    const bool from_conllu = output == output_kind::horizontal || output == output_kind::plaintext;
    const text_sink sink = [&](std::string_view text) {
        if (from_conllu) {
            conllu.append(text);
        } else {
            append_json_escaped(answer, text);
        }
    };
    switch (input) {
        case input_kind::translit:
        case input_kind::raw: {
            pipeline::chunk_options options;
            options.run.format = format;
            options.run.layers = model.layers;
            // Raw text is read line by line as the command line reads it: a line holding Tamil
            // letters is Unicode Tamil.
            options.run.script =
                input == input_kind::raw ? input_script::detect : input_script::translit;
            options.run.longest_line = limits.max_line;
            tag_raw_text(lex, data, options, limits, lease.cache(), sink);
            break;
        }
        case input_kind::horizontal:
            tag_given(lex, horizontal_sentences(data), format, model.layers, limits, lease.cache(),
                      sink);
            break;
        case input_kind::conllu:
            try {
                tag_given(lex, conllu_sentences(data), format, model.layers, limits, lease.cache(),
                          sink);
            } catch (const input_error& e) {
                throw refusal{400, e.what};
            }
            break;
    }
    if (output == output_kind::horizontal) append_json_escaped(answer, horizontal_of(conllu));
    if (output == output_kind::plaintext) append_json_escaped(answer, plaintext_of(conllu));
    answer += "\"}\n";
    return answer;
}

}  // namespace

process_answer process(const lexicon& lex, const process_params& params,
                       const process_limits& limits, cache_pool& caches) {
    try {
        for (const auto& [name, value] : params)
            if (name != "data" && data_fault(value, limits.max_line))
                throw refusal{400, "the parameter " + name + " is not valid UTF-8"};
        const auto model_value = param(params, "model").value_or("");
        const auto* model = model_named(model_value);
        if (model == nullptr)
            throw refusal{400, "Unknown model '" + std::string(model_value) + "'"};
        return {200, "application/json", answer_of(lex, params, *model, limits, caches)};
    } catch (const refusal& r) {
        return {r.status, "text/plain; charset=utf-8", r.what + "\n"};
    } catch (const std::length_error& e) {
        return {400, "text/plain; charset=utf-8", std::string(e.what()) + "\n"};
    }
}

}  // namespace moravil::server
