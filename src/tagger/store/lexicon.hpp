// The lexicon: the stored words records (word, category, class, info) in stored order, and the
// user tags (markit records), with indexes that keep first-match order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/values.hpp"
#include "tagger/store/word_index.hpp"

namespace moravil {

// One words record as the queries see it; the views point into the stored record.
struct lexicon_entry {
    std::string_view word;
    std::string_view category;
    std::string_view cls;   // conjugation class of a verb; script bytes of a numeral
    const value* info;      // the symbol list, which no analysis reads
    std::int64_t position;  // stored order: smaller comes first
    const record* source;
};

// True for the verb categories "tr" and "intr".
bool is_verb_category(std::string_view category);

class lexicon {
  public:
    // The records whose word equals the word, in stored order (empty when there is none).
    std::span<const lexicon_entry> lookup(std::string_view word) const;
    // True when the word has at least one record of any category.
    bool has_word(std::string_view word) const { return !lookup(word).empty(); }
    // The first record, in stored order, with this word and category; nullptr when none.
    const lexicon_entry* first_with_category(std::string_view word,
                                             std::string_view category) const;
    // The first verb record ("tr" or "intr"), in stored order, of the word; nullptr when the
    // word has none. Read through the verb index, not by scanning the word's records.
    const lexicon_entry* first_verb(std::string_view word) const;
    // The first verb record ("tr" or "intr"), in stored order, whose word is a prefix of the
    // stem (an equal word counts); nullptr when none. Probes every prefix through the index.
    const lexicon_entry* first_verb_prefix(std::string_view stem) const;
    // Every words record in stored order; the visitor returns false to stop.
    void scan(const std::function<bool(const lexicon_entry&)>& visit) const;
    // The number of words records.
    std::size_t size() const { return by_position_.size(); }
    // No stored word is longer than this many bytes (an upper bound: it never shrinks).
    std::size_t longest_word_size() const { return longest_word_; }

    // The analysis of the first markit record, in stored order, for the word.
    std::optional<word_analysis> user_tags(std::string_view word) const;

    // Index maintenance, called by the record store as records come and go.
    void on_add(const record& r, std::int64_t position);
    void on_remove(const record& r);

  private:
    // A summary of the stored words: one bit for each, chosen by the word's hash, so that a
    // word whose bit is clear has no record. Most words the rules ask for are not stored, and
    // are answered from this small table without probing the index. Bits are only ever set,
    // so a removed word at worst costs a full lookup.
    class word_filter {
      public:
        void add(std::uint64_t hash) {
            bits_[slot(hash) / 64] |= std::uint64_t{1} << (slot(hash) % 64);
        }
        bool may_hold(std::uint64_t hash) const {
            return (bits_[slot(hash) / 64] >> (slot(hash) % 64) & 1) != 0;
        }

      private:
        static constexpr int slot_bits = 18;
        static std::size_t slot(std::uint64_t hash) {
            return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> (64 - slot_bits));
        }
        std::array<std::uint64_t, (std::size_t{1} << slot_bits) / 64> bits_{};
    };

    struct user_tag {
        const record* source;
        std::int64_t position;
    };

    // The records of one word in stored order, and where its first verb record is.
    struct word_records {
        std::vector<lexicon_entry> entries;
        const lexicon_entry* first_verb = nullptr;  // into entries; nullptr when it has none
    };
    static void refresh_first_verb(word_records& records);

    // A hash of a word's bytes that extends by one byte at a time, for the word's prefixes.
    static constexpr std::uint64_t prefix_hash_start = 0xCBF29CE484222325u;
    static constexpr std::uint64_t prefix_hash_step(std::uint64_t hash, char byte) {
        return (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3u;
    }

    word_index<word_records> by_word_;
    word_filter stored_words_;
    word_filter stored_verbs_;
    // The verb words and every beginning of one, by their prefix_hash: a stem's prefixes are
    // probed for verbs only while they begin some verb, and looked up only when one may be one.
    word_filter verb_beginnings_;
    word_filter verb_ends_;
    std::map<std::int64_t, lexicon_entry> by_position_;
    word_index<std::vector<user_tag>> user_tags_;
    std::size_t longest_verb_ = 0;
    std::size_t longest_word_ = 0;
};

// The records of the word, in stored order.
inline std::span<const lexicon_entry> lexicon_lookup(const lexicon& lex, std::string_view word) {
    return lex.lookup(word);
}

// The records of the word with the category, in stored order; a caller that needs only to know
// whether one exists takes the first.
std::vector<const lexicon_entry*> lexicon_lookup_category(const lexicon& lex, std::string_view word,
                                                          std::string_view category);

// The analysis of the first user tag record for the word; nothing when there is none.
inline std::optional<word_analysis> user_tag_lookup(const lexicon& lex, std::string_view word) {
    return lex.user_tags(word);
}

}  // namespace moravil
