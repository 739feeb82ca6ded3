// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/byte_set.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace versewell {

// Where the word of a token lies, found in one pass over its bytes. A token
// as SplitText makes it is separators, one run of word bytes (its core) and
// separators; the masking modes change only the core.
//   "·(Hi),"  -> begin 2, end 4, single, ascii, no digit
//   "3rd·"    -> begin 0, end 3, single, ascii, digit
//   "a-b"     -> begin 0, end 1, not single (a second run "b" follows)
//   "·,"      -> begin == end == 2: no core
struct TokenCore {
    std::size_t begin = 0; // first byte of the first run of word bytes (size when none)
    std::size_t end = 0;   // one past that run
    bool single = false;   // no word byte after `end`: the run is the only one
    bool ascii = false;    // every byte of the run is below 0x80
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
    TokenCore core;
    core.begin = a;
    core.end = b;
    core.single = c == n;
    core.ascii = (kinds & kHigh) == 0;
    core.digit = (kinds & kDigit) != 0;
    return core;
}

} // namespace versewell
