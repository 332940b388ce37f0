// Results the analysers hand to each other and to the driver.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/values.hpp"

namespace moravil {

// A main tag with its stem or root, e.g. ("pa_ajp", "cey") or ("dat", "maram").
struct tag_stem {
    std::string tag;
    std::string stem;
    friend bool operator==(const tag_stem&, const tag_stem&) = default;
};

// A main tag and its stem with further tags after them, e.g. ("fut", "paTi", {"3pl"}).
struct tag_stem_further {
    std::string tag;
    std::string stem;
    std::vector<std::string> further;
    friend bool operator==(const tag_stem_further&, const tag_stem_further&) = default;
};

// A word's analysis from its host's reading: the main tag, the stem after the prefix a compound
// splits off (empty for none), the host's further tags, then the tags of the clitics that
// followed the host, in the order they stood in the word.
inline word_analysis word_analysis_of(tag_stem_further host, std::vector<std::string> clitic_tags,
                                      std::string_view stem_prefix = {}) {
    // Sized once: the analysis is built without growing.
    word_analysis a;
    a.reserve(2 + host.further.size() + clitic_tags.size());
    a.push_back(std::move(host.tag));
    a.push_back(stem_prefix.empty() ? std::move(host.stem) : std::string(stem_prefix) + host.stem);
    a.insert(a.end(), std::make_move_iterator(host.further.begin()),
             std::make_move_iterator(host.further.end()));
    a.insert(a.end(), std::make_move_iterator(clitic_tags.begin()),
             std::make_move_iterator(clitic_tags.end()));
    return a;
}

}  // namespace moravil
