/*
 * Keeps the models in one constant table from which the default, the lookup by prefix and the JSON
 * listing are all taken. The order of the table matters: its first entry is the default and wins
 * whenever a prefix fits several names.
 */
#include "server/models.hpp"

#include "server/json.hpp"

namespace moravil::server {

namespace {

constexpr model_entry model_table[] = {
    {"moravil-guess",
     {.extended = true, .guess = true},
     "the rules, the extended layer for modern forms, and a guess of unknown stems"},
    {"moravil-rules", {}, "the rules and the user tags alone, as documented"},
    {"moravil-extended",
     {.extended = true, .guess = false},
     "the rules and the extended layer for modern forms"},
};

}  // namespace

std::span<const model_entry> models() { return model_table; }

const model_entry& default_model() { return model_table[0]; }

const model_entry* model_named(std::string_view value) {
    // Every name starts with the empty value, which therefore gives the first entry; "moravil-r"
    // passes over moravil-guess and gives moravil-rules.
    for (const auto& m : model_table)
        if (m.name.starts_with(value)) return &m;
    return nullptr;
}

std::string models_json() {
    std::string out = "{\"models\": {";
    bool first = true;
    for (const auto& m : model_table) {
        if (!first) out += ", ";
        first = false;
        append_json_string(out, m.name);
        out += ": [\"tokenizer\", \"tagger\"]";
    }
    out += "}, \"default_model\": ";
    append_json_string(out, default_model().name);
    out += "}\n";
    return out;
}

}  // namespace moravil::server
