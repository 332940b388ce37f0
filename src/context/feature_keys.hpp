// Keys of the disambiguator's features: every feature is a 64-bit key made by mixing the keys
// of its parts (a template number, texts, a label), so that a feature costs a few multiplies
// and no string is built while a sentence is tagged. The keys fold into the model's weight
// table by their low bits.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace moravil::context {

// The key of a text (FNV-1a over its bytes): the same on every machine and in every run.
constexpr std::uint64_t text_key(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Two keys mixed into one (the finaliser of splitmix64 over their combination); the order of
// the parts matters.
constexpr std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9e3779b97f4a7c15ULL + b + 0x632be59bd9b4e5f5ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The universal parts of speech, each with its small number for the transition tables; a part
// of speech not in the list takes the number of the list's size, the start of a sentence the
// next.
inline constexpr std::array<std::string_view, 17> upos_names = {
    "ADJ",  "ADP",  "ADV",   "AUX",   "CCONJ", "DET", "INTJ", "NOUN", "NUM",
    "PART", "PRON", "PROPN", "PUNCT", "SCONJ", "SYM", "VERB", "X",
};
inline constexpr std::uint32_t other_upos = upos_names.size();
inline constexpr std::uint32_t sentence_start = other_upos + 1;
inline constexpr std::uint32_t upos_values = sentence_start + 1;

// The number of a part of speech (other_upos for a name not in the list).
constexpr std::uint32_t upos_number(std::string_view upos) {
    for (std::uint32_t i = 0; i < upos_names.size(); ++i)
        if (upos_names[i] == upos) return i;
    return other_upos;
}

}  // namespace moravil::context
