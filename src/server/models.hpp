// The models the server offers: each is the tagger with a set of analysis layers. A model is
// named as the UD pipeline servers name theirs; a request's model value names the first model
// whose name begins with it, so "moravil" (or no value) names the default, which comes first.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tagger/driver/layers.hpp"

namespace moravil::server {

struct model_entry {
    std::string_view name;
    tagging_layers layers;
    std::string_view description;  // one line for the web page and the documentation
};

// Every model, the default first.
std::span<const model_entry> models();

// The default model.
const model_entry& default_model();

// The first model whose name begins with the value (the default for an empty value);
// nullptr when none does.
const model_entry* model_named(std::string_view value);

// The answer to GET /models: {"models": {NAME: ["tokenizer", "tagger"], ...},
// "default_model": NAME}.
std::string models_json();

}  // namespace moravil::server
