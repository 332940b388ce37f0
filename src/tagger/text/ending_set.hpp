// The endings a rule applies to, written in the rule's own row: {"ai", "e"}, {"aal"}, or {} for
// a rule that applies whatever the ending. Rule tables whose rows may apply to several endings
// keep them this way, so a row reads as one line and no table needs single-use named lists.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace moravil {

// A short list of endings in row order, or "any ending" when it lists none.
class ending_set {
  public:
    // The most endings one row lists.
    static constexpr std::size_t capacity = 8;

    // A set that stands for any ending.
    constexpr ending_set() = default;
    // The listed endings; a table row listing more than `capacity`, or an empty ending (a row
    // for any ending lists none), does not compile.
    constexpr ending_set(std::initializer_list<std::string_view> endings) {
        if (endings.size() > capacity) throw std::length_error("too many endings in one row");
        for (const auto e : endings) {
            if (e.empty()) throw std::invalid_argument("an empty ending in a row");
            endings_[size_++] = e;
        }
    }

    // True when the set stands for any ending, or lists this one.
    constexpr bool accepts(std::string_view ending) const {
        if (size_ == 0) return true;
        for (std::size_t i = 0; i < size_; ++i)
            if (same_ending(endings_[i], ending)) return true;
        return false;
    }
    // True when the set stands for any ending, or the word ends with one it lists.
    constexpr bool accepts_end_of(std::string_view word) const {
        if (size_ == 0) return true;
        for (std::size_t i = 0; i < size_; ++i)
            if (has_ending(word, endings_[i])) return true;
        return false;
    }

    // The first listed ending, in row order, that the word ends with; nothing when it ends with
    // none (a set that stands for any ending lists none).
    constexpr std::optional<std::string_view> ending_of(std::string_view word) const {
        for (std::size_t i = 0; i < size_; ++i)
            if (has_ending(word, endings_[i])) return endings_[i];
        return std::nullopt;
    }

  private:
    // The listed endings are never empty: their last letters are compared before the rest,
    // which spares most comparisons.
    static constexpr bool same_ending(std::string_view listed, std::string_view ending) {
        return listed.size() == ending.size() && listed.back() == ending.back() && listed == ending;
    }
    static constexpr bool has_ending(std::string_view word, std::string_view listed) {
        return !word.empty() && listed.back() == word.back() && word.ends_with(listed);
    }

    std::array<std::string_view, capacity> endings_{};
    std::size_t size_ = 0;
};

}  // namespace moravil
