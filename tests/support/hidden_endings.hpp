// Ending lists read by first match: a word takes the first entry it ends with. An entry that ends
// with an earlier entry is never taken, since every word ending in it ends in the earlier one too;
// putting a longer ending after its own tail is the usual fault in such a list.
#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

namespace moravil::testing {

// An entry no word reaches and the earlier entry that such words take instead.
struct hidden_ending {
    std::string_view entry;
    std::string_view taken;
    friend bool operator==(const hidden_ending&, const hidden_ending&) = default;
    friend void PrintTo(const hidden_ending& h, std::ostream* os) {
        *os << h.entry << " (taken as " << h.taken << ")";
    }
};

// The entries of the list, in list order, that an earlier entry hides.
template <class List>
std::vector<hidden_ending> hidden_endings(const List& list) {
    std::vector<hidden_ending> hidden;
    for (std::size_t j = 0; j < list.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (std::string_view(list[j]).ends_with(list[i])) {
                hidden.push_back({list[j], list[i]});
                break;
            }
        }
    }
    return hidden;
}

}  // namespace moravil::testing
