// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/amount_range.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace versewell {

namespace {

// The number of NUL bytes, eight bytes at a time: a byte is 0 exactly when
// neither its low seven bits nor its high bit are set; the multiplication
// adds up the eight resulting 0-or-1 bytes in the top byte.
std::size_t CountNuls(std::string_view bytes)
{
    constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; bytes.size() - i >= 8; i += 8) {
        std::uint64_t block;
        std::memcpy(&block, bytes.data() + i, 8);
        const std::uint64_t nuls = (~(((block & kLowSeven) + kLowSeven) | block) & kHighBits) >> 7;
        count += static_cast<std::size_t>((nuls * 0x0101010101010101u) >> 56);
    }
    for (; i < bytes.size(); ++i) count += bytes[i] == '\0';
    return count;
}

} // namespace

int AmountRangeMax(const ViewState& state)
{
    if (!state.BeginningsOn) return 10;
    std::size_t most = 0;
    for (const std::string& entry : state.PlainLines) most = std::max(most, CountNuls(entry));
    return most == 0 ? 1 : static_cast<int>(most);
}

} // namespace versewell
