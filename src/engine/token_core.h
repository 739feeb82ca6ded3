// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/byte_set.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace versewell {

// Where the word of a token lies. A token as SplitText makes it is
// separators, one word (its core) and separators, by the rule of words
// (word_rule.h); the masking modes change only the core. An ASCII token is
// read in one pass over its bytes.
//   "·(Hi),"  -> begin 2, end 4, single, ascii, no digit
//   "3rd·"    -> begin 0, end 3, single, ascii, digit
//   "a-b"     -> begin 0, end 1, not single (a second word "b" follows)
//   "·,"      -> begin == end == 2: no core
//   "\u201CHope\u201D" -> begin 3, end 7: the quotation marks are no letters
//   "\u6211\u7231"     -> begin 0, end 3, not single: each Han character is a word
struct TokenCore {
    std::size_t begin = 0; // first byte of the first word (size when none)
    std::size_t end = 0;   // one past that word
    bool single = false;   // no word character after `end`: the word is the only one
    bool ascii = false;    // every byte of the word is below 0x80
    bool digit = false;    // the run holds a digit 0-9

    bool Empty() const { return begin == end; }
};

namespace token_core_detail {

enum : std::uint8_t { kSeparator = 1, kDigit = 2, kHigh = 4 };

// Per byte value: separator, digit, above 0x7F.
inline constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        std::uint8_t c = WordSeparatorTable[static_cast<std::size_t>(b)] ? kSeparator : 0;
        if (b >= '0' && b <= '9') c |= kDigit;
        if (b >= 0x80) c |= kHigh;
        table[static_cast<std::size_t>(b)] = c;
    }
    return table;
}();

// FindCore for a token with a byte from 0x80 up, character by character.
TokenCore FindCoreBeyondAscii(std::string_view token);

} // namespace token_core_detail

// Inline: it runs once per masked token, and the three short scans cost less
// than a call.
inline TokenCore FindCore(std::string_view token)
{
    using namespace token_core_detail;
    const auto* p = reinterpret_cast<const unsigned char*>(token.data());
    const std::size_t n = token.size();
    std::size_t a = 0;
    while (a < n && (kClasses[p[a]] & kSeparator) != 0) ++a;
    std::size_t b = a;
    std::uint8_t kinds = 0;
    for (std::uint8_t c; b < n && ((c = kClasses[p[b]]) & kSeparator) == 0; ++b) kinds |= c;
    std::size_t c = b;
    while (c < n && (kClasses[p[c]] & kSeparator) != 0) ++c;
    // A byte from 0x80 up met on the way (before the word, in it or after
    // it) starts a character whose role the rule of words decides.
    if ((a < n && p[a] >= 0x80) || (kinds & kHigh) != 0 || (c < n && p[c] >= 0x80))
        return FindCoreBeyondAscii(token);
    TokenCore core;
    core.begin = a;
    core.end = b;
    core.single = c == n;
    core.ascii = (kinds & kHigh) == 0;
    core.digit = (kinds & kDigit) != 0;
    return core;
}

} // namespace versewell
