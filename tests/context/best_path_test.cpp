// The search of the lattice finds the path of the highest score (checked against every path of
// small lattices), and leaves the layers' own readings where nothing tells the nodes apart.
#include "context/best_path.hpp"

#include <gtest/gtest.h>

#include <random>

#include "context/feature_keys.hpp"

namespace moravil::context {
namespace {

const std::array<std::string_view, 5> some_upos = {"NOUN", "VERB", "AUX", "ADP", "PROPN"};

// A lattice of the given numbers of nodes, each with a few random feature places and a random
// part of speech; the label keys of a word's nodes differ.
std::vector<lattice_word> random_lattice(std::mt19937& random, const std::vector<int>& sizes) {
    std::vector<lattice_word> out;
    for (const int n : sizes) {
        lattice_word w;
        for (int k = 0; k < n; ++k) {
            lattice_node node;
            node.reading = 0;
            const auto upos = some_upos[random() % some_upos.size()];
            node.label_key = text_key(upos) + static_cast<std::uint64_t>(k);
            node.upos = upos_number(upos);
            for (int f = 0; f < 3; ++f)
                node.places.push_back(static_cast<std::uint32_t>(random() % 64));
            w.nodes.push_back(std::move(node));
        }
        out.push_back(std::move(w));
    }
    return out;
}

double path_score(const std::vector<lattice_word>& lattice, const std::vector<std::uint32_t>& path,
                  const std::vector<float>& weights) {
    double s = 0;
    for (const auto p : path_places(lattice, path)) s += weights[p];
    return s;
}

// The best score over every path, by enumeration.
double best_score(const std::vector<lattice_word>& lattice, const std::vector<float>& weights) {
    std::vector<std::uint32_t> path(lattice.size(), 0);
    double best = -1e300;
    for (;;) {
        best = std::max(best, path_score(lattice, path, weights));
        std::size_t i = 0;
        while (i < path.size() && ++path[i] == lattice[i].nodes.size()) path[i++] = 0;
        if (i == path.size()) return best;
    }
}

TEST(BestPath, FindsTheBestOfEveryPath) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> weight(-1.0f, 1.0f);
    const std::vector<std::vector<int>> shapes = {
        {1}, {3}, {2, 2}, {1, 3, 1}, {3, 1, 3}, {2, 3, 2, 3}, {4, 1, 4, 2, 3}, {2, 2, 2, 2, 2, 2},
    };
    for (int round = 0; round < 40; ++round) {
        for (const auto& shape : shapes) {
            const auto lattice = random_lattice(random, shape);
            std::vector<float> weights(context_model::weight_count, 0.0f);
            // The node features and every transition place these lattices reach.
            for (std::size_t p = 0; p < 64; ++p) weights[p] = weight(random);
            for (std::size_t p = context_model::hashed_size; p < weights.size(); ++p)
                weights[p] = weight(random);
            for (const auto& w : lattice)
                for (const auto& a : w.nodes)
                    for (const auto& before : lattice)
                        for (const auto& b : before.nodes)
                            weights[label_pair_place(b.label_key, a.label_key)] = weight(random);
            for (const auto& a : lattice.front().nodes)
                weights[label_pair_place(start_label_key, a.label_key)] = weight(random);
            const auto path = best_path<float>(lattice, weights);
            ASSERT_EQ(path.size(), lattice.size());
            EXPECT_NEAR(path_score(lattice, path, weights), best_score(lattice, weights), 1e-4);
        }
    }
}

TEST(BestPath, KeepsTheFirstNodesWhenNothingTellsThemApart) {
    std::mt19937 random(11);
    const auto lattice = random_lattice(random, {3, 2, 4, 1, 2});
    const std::vector<float> weights(context_model::weight_count, 0.0f);
    EXPECT_EQ(best_path<float>(lattice, weights), std::vector<std::uint32_t>(5, 0));
    EXPECT_TRUE(best_path<float>({}, weights).empty());
}

}  // namespace
}  // namespace moravil::context
