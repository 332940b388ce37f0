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

// A main tag, a stem and further tags, e.g. ("fut", "paTi", {"3pl"}).
struct tagged_stem {
    std::string tag;
    std::string stem;
    std::vector<std::string> further;
    friend bool operator==(const tagged_stem&, const tagged_stem&) = default;
};

}  // namespace moravil
