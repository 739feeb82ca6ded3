// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/token_core.h"

#include "test_text.h"

#include <gtest/gtest.h>

#include <string>

namespace versewell {
namespace {

using test::Spaced;

// FindCore returns the byte range of the first run of word bytes, whether a second run follows
// (single false), and whether that run is pure ASCII or holds a digit: "a-b" gives 0..1 with
// single false.
TEST(FindCore, FindsTheFirstRunAndWhatItHolds)
{
    const struct {
        std::string token;
        // Byte offsets of the core in the unpadded token, end exclusive; equal values mean no core
        // is found.
        std::size_t begin, end;
        // single is checked for empty cores too, where both such cases expect true.
        bool single, ascii, digit;
    } cases[] = {
        {"", 0, 0, true, true, false},
        {"·,", 2, 2, true, true, false},
        {"Annabel·", 0, 7, true, true, false},
        {"·(Hi),", 2, 4, true, true, false},
        {"don't·", 0, 5, true, true, false},
        {"3rd·", 0, 3, true, true, true},
        {"a-b", 0, 1, false, true, false},
        {"·x·y·", 1, 2, false, true, false},
        {"caf\u00E9!", 0, 5, true, false, false},
        // Punctuation beyond ASCII separates as ASCII punctuation does.
        {"\u2014word", 3, 7, true, true, false},
        {"\u201CHope\u201D", 3, 7, true, true, false},
        {"caf\u00E9\u00A0", 0, 5, true, false, false},
        {"don\u2019t", 0, 7, true, false, false},
        {"\u6211\u7231", 0, 3, false, false, false},
        {"\u5E8A\u524D\u3002", 0, 3, false, false, false},
        // NUL and 127 are word bytes.
        {std::string("a\0b", 3), 0, 3, true, true, false},
        {"\x7F;", 0, 1, true, true, false},
    };
    // Each case as it is and inside 70 separators on either side, past the
    // length where the search changes its method.
    const std::string pad(70, ' ');
    for (const auto& c : cases) {
        const std::string token = Spaced(c.token);
        for (const bool padded : {false, true}) {
            const std::string text = padded ? pad + token + pad : token;
            // Only a found core moves with the padding.
            const std::size_t shift = padded && c.begin < c.end ? pad.size() : 0;
            // An empty core lies at the end of the text: byte 2 of " ," alone, byte 142 once
            // padded (70 + 2 + 70).
            const std::size_t none = padded ? text.size() : c.begin; // where an empty core lies
            const TokenCore core = FindCore(text);
            const std::string label = "token \"" + token + (padded ? "\" padded" : "\"");
            EXPECT_EQ(core.begin, c.begin < c.end ? c.begin + shift : none) << label;
            EXPECT_EQ(core.end, c.begin < c.end ? c.end + shift : none) << label;
            EXPECT_EQ(core.Empty(), c.begin == c.end) << label;
            EXPECT_EQ(core.single, c.single) << label;
            // ascii and digit are compared only for a found core.
            if (c.begin == c.end) continue;
            EXPECT_EQ(core.ascii, c.ascii) << label;
            EXPECT_EQ(core.digit, c.digit) << label;
        }
    }
}

TEST(FindCore, ALongRunIsFoundWhole)
{
    // Lengths on both sides of 64 and one far past it; the trailing period ends the run, so the
    // core is exactly the w's.
    for (const std::size_t length : {62u, 63u, 64u, 65u, 200u}) {
        const std::string token = std::string(length, 'w') + ".";
        const TokenCore core = FindCore(token);
        EXPECT_EQ(core.begin, 0u) << length;
        EXPECT_EQ(core.end, length) << length;
        EXPECT_TRUE(core.single) << length;
    }
}

} // namespace
} // namespace versewell
