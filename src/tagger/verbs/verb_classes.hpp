// The conjugation classes of the lexicon's verbs.
// A class says how a root divides into a stem and a tail and which endings form the past stem,
// the future stem, the infinitive and the verbal participle:
//   past stem = Stem + Past, future stem = Stem + Tail + Future,
//   infinitive = Stem + Inf, verbal participle = Stem + Avp.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace moravil {

// How a class obtains Stem and Tail from the root.
enum class stem_rule {
    whole,      // Stem is the root, Tail is empty
    drop,       // Stem is the root less its last `drop` letters, Tail is those letters
    drop_tail,  // Stem is the root less its last letter, Tail is the fixed `tail`
    fixed,      // Stem is the fixed `tail` ("veeNTum"), Tail is empty
};

// One row of the class table.
struct conj_class {
    std::string_view code;
    stem_rule rule;
    int drop;               // letters taken off the root (drop and drop_tail)
    std::string_view tail;  // fixed tail (drop_tail) or fixed stem (fixed)
    std::string_view past;
    std::string_view future;
    std::string_view inf;
    std::string_view avp;
};

// The 25 conjugation classes. "3b" treats the root "aaku" as stem "aa" + tail "ku"; "2c" takes
// its infinitive ending from its tail ("eka" after "eku", "oka" otherwise); both are applied by
// conj_parts.
inline constexpr std::array<conj_class, 25> conj_classes{{
    {"1", stem_rule::whole, 0, "", "t", "v", "ya", "tu"},
    {"1a", stem_rule::drop, 1, "", "NT", "v", "La", "NTu"},
    {"1b", stem_rule::drop, 1, "", "nR", "v", "lla", "nRu"},
    {"1c", stem_rule::drop, 1, "", "ut", "v", "a", "ndtu"},
    {"2", stem_rule::whole, 0, "", "ndt", "v", "ya", "ndtu"},
    {"2a", stem_rule::drop, 1, "", "undt", "uv", "a", "ntu"},
    {"2b", stem_rule::whole, 0, "", "ndt", "v", "a", "ndtu"},
    {"2c", stem_rule::drop, 3, "", "ndt", "v", "oka", "ndtu"},
    {"2d", stem_rule::drop_tail, 1, "ru", "ndt", "v", "ra", "ndtu"},
    {"3", stem_rule::drop, 1, "", "in", "v", "a", "i"},
    {"3a", stem_rule::drop, 1, "", "nn", "v", "lla", "lli"},
    {"3b", stem_rule::whole, 0, "", "n", "v", "ka", "y"},
    {"4", stem_rule::drop, 1, "", "T", "v", "a", "Tu"},
    {"4a", stem_rule::drop, 1, "", "R", "v", "a", "Ru"},
    {"5", stem_rule::whole, 0, "", "T", "p", "Na", "Tu"},
    {"5a", stem_rule::drop, 2, "", "NT", "p", "aNa", "NTu"},
    {"5b", stem_rule::whole, 0, "", "R", "p", "nka", "Ru"},
    {"5c", stem_rule::drop_tail, 1, "T", "TT", "p", "Tka", "TTu"},
    {"5d", stem_rule::drop_tail, 1, "R", "RR", "p", "Rka", "RRu"},
    {"5e", stem_rule::drop_tail, 1, "R", "nR", "p", "Rka", "nRu"},
    {"5f", stem_rule::drop_tail, 1, "l", "nR", "v", "lla", "nRu"},
    {"5g", stem_rule::drop_tail, 1, "L", "NT", "v", "LLa", "nTu"},  // participle in small "n"
    {"6", stem_rule::whole, 0, "", "tt", "pp", "kka", "ttu"},
    {"7", stem_rule::whole, 0, "", "ndt", "pp", "kka", "ndtu"},
    {"8", stem_rule::fixed, 0, "veeNTum", "", "", "", ""},
}};

// The six strings of a class applied to a root. Stem and Tail view the root or the class table,
// so the root must outlive the row.
struct conj_row {
    std::string_view stem;
    std::string_view tail;
    std::string_view past;
    std::string_view future;
    std::string_view inf;
    std::string_view avp;
    friend bool operator==(const conj_row&, const conj_row&) = default;
};

// The row of class `cls` (compared as a whole string) applied to the root; nothing when the
// class is not one of the 25 codes or the root is shorter than the letters the class drops.
std::optional<conj_row> conj_parts(std::string_view root, std::string_view cls);

}  // namespace moravil
