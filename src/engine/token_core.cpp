/*
 * Finds where the first word of a token lies, using a per-byte class table built at compile time
 * from WordSeparatorTable that marks separators, ASCII digits and bytes from 0x80 up. Three scans
 * run in turn: the leading separators, the word run with its class bits ORed together, then the
 * separators after it. Any byte left after the third scan starts a second word, so single is
 * false.
 */
#include "engine/token_core.h"

#include "engine/byte_set.h"

#include <array>
#include <cstdint>

namespace versewell {

namespace {

enum : std::uint8_t { kSeparator = 1, kDigit = 2, kHigh = 4 };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        std::uint8_t c = WordSeparatorTable[static_cast<std::size_t>(b)] ? kSeparator : 0;
        if (b >= '0' && b <= '9') c |= kDigit;
        if (b >= 0x80) c |= kHigh;
        table[static_cast<std::size_t>(b)] = c;
    }
    return table;
}();

} // namespace

TokenCore FindCore(std::string_view token)
{
    const auto* p = reinterpret_cast<const unsigned char*>(token.data());
    const std::size_t n = token.size();
    std::size_t a = 0;
    while (a < n && (kClasses[p[a]] & kSeparator) != 0) ++a;
    std::size_t b = a;
    std::uint8_t kinds = 0;
    // Each byte of the word adds its class bits to kinds, which later yields ascii and digit
    // without a second pass.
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
