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
    // The listed endings; a table row listing more than `capacity` does not compile.
    constexpr ending_set(std::initializer_list<std::string_view> endings) {
        if (endings.size() > capacity) throw std::length_error("too many endings in one row");
        for (const auto e : endings) endings_[size_++] = e;
    }

    // True when the set stands for any ending, or lists this one.
    constexpr bool accepts(std::string_view ending) const {
        if (size_ == 0) return true;
        for (std::size_t i = 0; i < size_; ++i)
            if (endings_[i] == ending) return true;
        return false;
    }
    // True when the set stands for any ending, or the word ends with one it lists.
    constexpr bool accepts_end_of(std::string_view word) const {
        if (size_ == 0) return true;
        for (std::size_t i = 0; i < size_; ++i)
            if (word.ends_with(endings_[i])) return true;
        return false;
    }

    // The first listed ending, in row order, that the word ends with; nothing when it ends with
    // none (a set that stands for any ending lists none).
    constexpr std::optional<std::string_view> ending_of(std::string_view word) const {
        for (std::size_t i = 0; i < size_; ++i)
            if (word.ends_with(endings_[i])) return endings_[i];
        return std::nullopt;
    }

  private:
    std::array<std::string_view, capacity> endings_{};
    std::size_t size_ = 0;
};

}  // namespace moravil
