// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// Numbers the words of a drill by their letters: two words get the same
// number exactly when their letters and digits, case-folded and without
// accents, are the same (FoldedLetters). Words are given as runs of word
// bytes as SplitText cuts them (UTF-8 as WideToUtf8 makes it). Most words
// are ASCII and are folded straight from their bytes; the others go through
// FoldedLetters once per distinct spelling.
//   Of("Sea") == Of("sea") == Of("SEA");  Of("'") == kNoLetters
class WordIds {
public:
    static constexpr std::uint32_t kNoLetters = 0xFFFFFFFFu;

    std::uint32_t Of(std::string_view run);

private:
    // Open addressing over keys kept end to end in one buffer.
    class Table {
    public:
        // Where the number of `key` is kept; `added` when the key is new
        // (its number is then for the caller to set). Valid until the next call.
        std::uint32_t& Number(std::string_view key, bool& added);
        std::uint32_t Size() const { return count_; }

    private:
        struct Slot {
            std::uint64_t Hash = 0;
            std::uint32_t Offset = 0, Length = 0, Id = 0;
            bool Used = false;
        };
        void Grow();
        std::string keys_;
        std::vector<Slot> slots_;
        std::uint32_t count_ = 0;
    };

    std::uint32_t Fold(std::string_view letters);

    Table folded_;    // folded letters -> number
    Table spelled_;   // a non-ASCII run as spelled -> number (or kNoLetters)
    std::string key_;
};

} // namespace versewell
