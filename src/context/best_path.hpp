// The search of the lattice: the sequence of nodes with the highest score, where a path scores
// the weights of its nodes' own features and of the transitions between each node and the one
// or two before it (a second-order model, searched exactly by dynamic programming).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "context/reading_lattice.hpp"

namespace moravil::context {

// The index of the chosen node of every word; empty for an empty lattice. Ties go to the
// earlier node, so the layers' own reading wins when nothing tells it apart.
template <class Weight>
std::vector<std::uint32_t> best_path(const std::vector<lattice_word>& lattice,
                                     std::span<const Weight> weights);

// The places of the weights a path scores, once for every time it scores them.
std::vector<std::uint32_t> path_places(const std::vector<lattice_word>& lattice,
                                       const std::vector<std::uint32_t>& path);

}  // namespace moravil::context
