// Results the analysers hand to each other and to the driver.
#pragma once

#include <string>
#include <vector>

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

}  // namespace moravil
