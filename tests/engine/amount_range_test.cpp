// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/amount_range.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace versewell {
namespace {

using namespace std::string_literals;

TEST(AmountRangeMax, CountsEveryNulOfTheLongestEntry)
{
    // NULs beside bytes that look like them in part (0x01, 0x80, 0xFF) and at
    // every place of an eight-byte block.
    const struct {
        std::vector<std::string> entries;
        int most;
    } cases[] = {
        {{"\0\x01\0\x80\0\xFF\0\x7F\0"s}, 5},
        {{"abcdefg\0hijklmn\0opq\0"s, "\0\0\0\0\0\0\0\0\0\0"s}, 10},
        {{"\x80\x80\x80\x80\x80\x80\x80\x80\x01\xFF\xFE\x81\x7F\x01\x02\x03"}, 1},
        {{"It was many and many a year ago,\0In a\xC3\xA9 kingdom\0"s, "by the sea\0"s}, 2},
    };
    for (const auto& c : cases) {
        ViewState state;
        state.BeginningsOn = true;
        state.PlainLines = c.entries;
        EXPECT_EQ(AmountRangeMax(state), c.most) << testing::PrintToString(c.entries);
    }
}

} // namespace
} // namespace versewell
