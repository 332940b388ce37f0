#include "context/best_path.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "context/feature_keys.hpp"

namespace moravil::context {

namespace {

template <class Weight>
double sum(std::span<const Weight> weights, const std::vector<std::uint32_t>& places) {
    double s = 0;
    for (auto p : places) s += weights[p];
    return s;
}

// The label key and part of speech of node n of word i, or of the start of the sentence for
// a word before the first.
struct label_of {
    std::uint64_t key;
    std::uint32_t upos;
};
label_of at(const std::vector<lattice_word>& lattice, std::ptrdiff_t i, std::uint32_t n) {
    if (i < 0) return {start_label_key, sentence_start};
    const auto& node = lattice[static_cast<std::size_t>(i)].nodes[n];
    return {node.label_key, node.upos};
}

std::uint32_t count(const std::vector<lattice_word>& lattice, std::ptrdiff_t i) {
    return i < 0 ? 1
                 : static_cast<std::uint32_t>(lattice[static_cast<std::size_t>(i)].nodes.size());
}

}  // namespace

template <class Weight>
std::vector<std::uint32_t> best_path(const std::vector<lattice_word>& lattice,
                                     std::span<const Weight> weights) {
    const auto words = static_cast<std::ptrdiff_t>(lattice.size());
    if (words == 0) return {};
    // score[(p, c)]: the best path ending in node p of the word before and node c of this one;
    // back[i][(p, c)]: the node of the word two before on that path.
    std::vector<double> score(1, 0.0), next;
    std::vector<std::vector<std::uint32_t>> back(lattice.size());
    // For one node of the word before: the best score of a path into it from each part of
    // speech two words back, and the node that gives it. The trigram weights depend on that
    // word only through its part of speech, so each node of this word asks a few of these
    // rather than every node two back.
    std::array<double, upos_values> best_from{};
    std::array<std::uint32_t, upos_values> best_node{};
    std::vector<std::uint32_t> seen;
    for (std::ptrdiff_t i = 0; i < words; ++i) {
        const auto q_count = count(lattice, i - 2), p_count = count(lattice, i - 1);
        const auto c_count = count(lattice, i);
        const auto& nodes = lattice[static_cast<std::size_t>(i)].nodes;
        next.assign(std::size_t{p_count} * c_count, 0.0);
        auto& from = back[static_cast<std::size_t>(i)];
        from.assign(next.size(), 0);
        std::vector<double> own(c_count);
        for (std::uint32_t c = 0; c < c_count; ++c)
            own[c] = nodes[c].own_score ? *nodes[c].own_score : sum(weights, nodes[c].places);
        for (std::uint32_t p = 0; p < p_count; ++p) {
            const auto prev = at(lattice, i - 1, p);
            seen.clear();
            for (std::uint32_t q = 0; q < q_count; ++q) {
                const auto u = at(lattice, i - 2, q).upos;
                const double s = score[std::size_t{q} * p_count + p];
                if (std::find(seen.begin(), seen.end(), u) == seen.end()) {
                    seen.push_back(u);
                    best_from[u] = s;
                    best_node[u] = q;
                } else if (s > best_from[u]) {
                    best_from[u] = s;
                    best_node[u] = q;
                }
            }
            for (std::uint32_t c = 0; c < c_count; ++c) {
                const auto upos = nodes[c].upos;
                double best = -std::numeric_limits<double>::infinity();
                std::uint32_t best_q = 0;
                for (const auto u : seen) {
                    const double s = best_from[u] + weights[upos_triple_place(u, prev.upos, upos)];
                    // Equal scores go to the earlier node two back.
                    if (s > best || (s == best && best_node[u] < best_q)) {
                        best = s;
                        best_q = best_node[u];
                    }
                }
                next[std::size_t{p} * c_count + c] =
                    best + own[c] + weights[label_pair_place(prev.key, nodes[c].label_key)] +
                    weights[upos_pair_place(prev.upos, upos)];
                from[std::size_t{p} * c_count + c] = best_q;
            }
        }
        score.swap(next);
    }
    // The best last pair, then back through the words.
    const auto p_count = count(lattice, words - 2), c_count = count(lattice, words - 1);
    std::size_t best = 0;
    for (std::size_t k = 1; k < std::size_t{p_count} * c_count; ++k)
        if (score[k] > score[best]) best = k;
    std::vector<std::uint32_t> path(lattice.size());
    auto p = static_cast<std::uint32_t>(best / c_count);
    auto c = static_cast<std::uint32_t>(best % c_count);
    for (std::ptrdiff_t i = words - 1; i >= 0; --i) {
        path[static_cast<std::size_t>(i)] = c;
        const auto q = back[static_cast<std::size_t>(i)][std::size_t{p} * count(lattice, i) + c];
        c = p;
        p = q;
    }
    return path;
}

std::vector<std::uint32_t> path_places(const std::vector<lattice_word>& lattice,
                                       const std::vector<std::uint32_t>& path) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < lattice.size(); ++i) {
        const auto& node = lattice[i].nodes[path[i]];
        out.insert(out.end(), node.places.begin(), node.places.end());
        const auto ii = static_cast<std::ptrdiff_t>(i);
        const auto prev = at(lattice, ii - 1, i >= 1 ? path[i - 1] : 0);
        const auto before = at(lattice, ii - 2, i >= 2 ? path[i - 2] : 0);
        const auto t = transitions(prev.key, before.upos, prev.upos, node);
        out.push_back(t.label_pair);
        out.push_back(t.upos_pair);
        out.push_back(t.upos_triple);
    }
    return out;
}

template std::vector<std::uint32_t> best_path<float>(const std::vector<lattice_word>&,
                                                     std::span<const float>);
template std::vector<std::uint32_t> best_path<double>(const std::vector<lattice_word>&,
                                                      std::span<const double>);

}  // namespace moravil::context
