// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace versewell {

// A set of byte values, held as a 256-bit bitmap.
//   ByteSet::Range(1, 3).Contains(2) -> true
class ByteSet {
public:
    constexpr ByteSet() = default;

    static constexpr ByteSet Range(unsigned char first, unsigned char last)
    {
        ByteSet set;
        for (unsigned v = first; v <= last; ++v) set.Add(static_cast<unsigned char>(v));
        return set;
    }
    static constexpr ByteSet Of(std::string_view bytes)
    {
        ByteSet set;
        for (char c : bytes) set.Add(static_cast<unsigned char>(c));
        return set;
    }

    constexpr bool Contains(unsigned char b) const { return (bits_[b >> 6] >> (b & 63)) & 1u; }
    constexpr bool Contains(char c) const { return Contains(static_cast<unsigned char>(c)); }
    constexpr void Add(unsigned char b) { bits_[b >> 6] |= std::uint64_t{1} << (b & 63); }
    constexpr void Remove(unsigned char b) { bits_[b >> 6] &= ~(std::uint64_t{1} << (b & 63)); }

    constexpr ByteSet operator|(const ByteSet& other) const
    {
        ByteSet set;
        for (int i = 0; i < 4; ++i) set.bits_[i] = bits_[i] | other.bits_[i];
        return set;
    }
    constexpr bool operator==(const ByteSet&) const = default;

private:
    std::uint64_t bits_[4] = {0, 0, 0, 0};
};

// The ASCII characters that separate words: 1-38, 40-47, 58-64, 91-95 and
// 123-126, i.e. the control characters 1-31, the blank and all ASCII
// punctuation except the apostrophe (39) and the backquote (96). NUL, digits,
// letters and 127 are word characters, so "don't" is one word and "love-it"
// two. The bytes from 128 up are no characters of their own: the characters
// they encode take their role from word_rule.h.
inline constexpr ByteSet WordSeparators =
    ByteSet::Range(1, 38) | ByteSet::Range(40, 47) | ByteSet::Range(58, 64) |
    ByteSet::Range(91, 95) | ByteSet::Range(123, 126);

// WordSeparators as one byte (1 or 0) per value, for the tightest scans of
// ASCII.
inline constexpr std::array<std::uint8_t, 256> WordSeparatorTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = WordSeparators.Contains(static_cast<unsigned char>(b)) ? 1 : 0;
    return table;
}();

} // namespace versewell
