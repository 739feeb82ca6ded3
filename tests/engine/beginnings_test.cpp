// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/beginnings.h"

#include "engine/masking.h"
#include "test_text.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::Spaced;
using Lines = std::vector<std::string>;

// Entries are written with "|" for the NUL after each token.
Lines Entries(const Lines& piped)
{
    Lines out;
    for (const std::string& p : piped) {
        std::string e = Spaced(p);
        for (char& c : e)
            if (c == '|') c = '\0';
        out.push_back(e);
    }
    return out;
}

TEST(ApplyBeginnings, DashesEveryWordAfterTheFirstAmount)
{
    const struct {
        int amount;
        Lines before, after;
        int count;
    } cases[] = {
        {2, {"Once|upon·|a·|time.|"}, {"Once|upon·|-·|----.|"}, 2},
        {1, {"·It·|was·|many,|", "", "Yes!-·|that|"}, {"·It·|---·|----,|", "", "Yes!-·|----|"}, 3},
        {3, {"a|b|", "c|d|e|"}, {"a|b|", "c|d|e|"}, 0},
        {3, {"a|b|c|d1|"}, {"a|b|c|--|"}, 1},
        // Entries not as composed are split and joined again.
        {1, {"a||b", "c|d"}, {"a|-|", "c|-|"}, 2},
        {5, {"a||b"}, {"a||b"}, 0},
    };
    for (const auto& c : cases) {
        ViewState state;
        state.HideFirstLetter = true;
        state.Amount = c.amount;
        state.BeginningLines = Entries(c.before);
        ApplyBeginnings(state);
        EXPECT_EQ(state.BeginningLines, Entries(c.after)) << "amount " << c.amount;
        EXPECT_EQ(state.BeginningsMaskedCount, c.count);

        // A second run (the outer composition after a nested one) changes nothing.
        ApplyBeginnings(state);
        EXPECT_EQ(state.BeginningLines, Entries(c.after));
        EXPECT_EQ(state.BeginningsMaskedCount, c.count);
    }
}

TEST(ApplyBeginnings, MasksAsLetterMaskWhateverTheTokens)
{
    // Non-ASCII and several-word tokens change length when masked, so the
    // line is rewritten from them on; the result is each token from the limit
    // on as LetterMask makes it, with or without the first letter.
    const struct {
        std::string before;
        int count;
    } cases[] = {
        {"a|b\u00E9|cd·|e-f|gh.|", 3},
        {"x|\u00E9t\u00E9|y|\U0001D11E|z,|", 3},
        {"a|b|c|\xC3|d|", 3},
        {"\u00E9|\u00E9|\u00E9|", 1},
        {"one|two|", 0},
    };
    for (const bool hideFirst : {true, false}) {
        for (const auto& c : cases) {
            const std::string entry = Entries({c.before})[0];
            std::string expected;
            std::size_t index = 0;
            for (std::size_t p = 0, end; (end = entry.find('\0', p)) != std::string::npos; p = end + 1, ++index) {
                const std::string token = entry.substr(p, end - p);
                expected += index >= 2 ? LetterMask(token, true, true, hideFirst) : token;
                expected.push_back('\0');
            }
            ViewState state;
            state.HideFirstLetter = hideFirst;
            state.Amount = 2;
            state.BeginningLines = {entry};
            ApplyBeginnings(state);
            EXPECT_EQ(state.BeginningLines, Lines{expected}) << c.before << " hideFirst " << hideFirst;
            EXPECT_EQ(state.BeginningsMaskedCount, c.count) << c.before;
        }
    }
}

TEST(ApplyBeginnings, AnEntryNotAsComposedIsSplitAnewAfterSomeTokensWereDashed)
{
    // The empty item and the missing final NUL are found only after the
    // first tokens past the limit were masked.
    const struct {
        std::string before, after;
        int count;
    } cases[] = {
        {"a|bb|cc||dd|", "a|--|--|--|", 3},
        {"a|bb|\u00E9\u00E9|cc||dd", "a|--|--|--|--|", 4},
    };
    for (const auto& c : cases) {
        ViewState state;
        state.HideFirstLetter = true;
        state.Amount = 1;
        state.BeginningLines = Entries({c.before});
        ApplyBeginnings(state);
        EXPECT_EQ(state.BeginningLines, Entries({c.after})) << c.before;
        EXPECT_EQ(state.BeginningsMaskedCount, c.count) << c.before;
    }
}

TEST(ApplyBeginnings, AmountThirtyMeansAThousandWords)
{
    std::string line;
    for (int i = 0; i < 40; ++i) line += "w|";
    ViewState state;
    state.HideFirstLetter = true;
    state.Amount = 30;
    state.BeginningLines = Entries({line});
    ApplyBeginnings(state);
    EXPECT_EQ(state.BeginningLines, Entries({line}));
    EXPECT_EQ(state.BeginningsMaskedCount, 0);
    EXPECT_EQ(BeginningsLimit(29), 29);
    EXPECT_EQ(BeginningsLimit(31), 31);
}

} // namespace
} // namespace versewell
