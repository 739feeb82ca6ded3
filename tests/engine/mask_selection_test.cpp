// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mask_selection.h"

#include <gtest/gtest.h>

#include <numeric>

namespace versewell {
namespace {

// Every flag starts at 1, so a selection that masks fewer entries has to clear flags, not only set
// them; ShowAll is off and Blanks with the letter mask on, as a masking mode would leave them.
ViewState StateWithEntries(std::size_t n, int amount, bool spreadEvenly)
{
    ViewState state;
    state.Words.assign(n, "w");
    state.MaskFlags.assign(n, 1);
    state.Amount = amount;
    state.SpreadEvenly = spreadEvenly;
    state.ShowAllOn = false;
    state.BlanksOn = state.LetterMaskOn = true;
    return state;
}

std::vector<std::size_t> MaskedIndexes(const ViewState& state)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < state.MaskFlags.size(); ++i)
        if (state.MaskFlags[i]) out.push_back(i);
    return out;
}

// Summing flags counts masked entries only while every flag is 0 or 1.
std::size_t MaskedCount(const ViewState& state)
{
    return std::accumulate(state.MaskFlags.begin(), state.MaskFlags.end(), std::size_t{0});
}

// The target is amount tenths of n, halves to the even neighbour: 5 of 21 is 10.5, giving 10; 1 of
// 35 is 3.5, giving 4; 3 of 5 is 1.5, giving 2; 9 of 5 is 4.5, giving 4; 1 of 6 is 0.6, giving 1;
// 12 of 7 stops at all 7.
TEST(MaskedEntryTarget, RoundsHalvesToEven)
{
    const struct {
        int amount;
        std::size_t n, k;
    } cases[] = {
        {5, 21, 10}, {1, 35, 4}, {1, 25, 2}, {3, 57, 17}, {3, 5, 2},  {7, 5, 4},   {9, 5, 4},
        {10, 12, 12}, {1, 4, 0}, {1, 6, 1},  {5, 0, 0},   {12, 7, 7}, {0, 15, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskedEntryTarget(c.amount, c.n), c.k) << c.amount << " of " << c.n;
}

// Twenty draws per row, and each must set exactly the target: 8 of 40 gives 32, and 1 of 3 gives
// 0, clearing all three starting flags.
TEST(SelectMaskedWords, RandomSelectionMasksExactlyK)
{
    RandomGenerator random(1);
    const struct {
        int amount;
        std::size_t n, k;
    } cases[] = {{5, 21, 10}, {1, 35, 4}, {3, 57, 17}, {10, 12, 12}, {8, 40, 32}, {1, 3, 0}};
    for (const auto& c : cases) {
        for (int round = 0; round < 20; ++round) {
            ViewState state = StateWithEntries(c.n, c.amount, false);
            SelectMaskedWords(state, random);
            ASSERT_EQ(state.MaskFlags.size(), c.n);
            EXPECT_EQ(MaskedCount(state), c.k) << c.amount << " of " << c.n;
        }
    }
}

// Indexes first, first plus step, and so on below n; AllBut gives the complement of such a list.
std::vector<std::size_t> Every(std::size_t first, std::size_t step, std::size_t n)
{
    std::vector<std::size_t> out;
    for (std::size_t i = first; i < n; i += step) out.push_back(i);
    return out;
}

std::vector<std::size_t> AllBut(const std::vector<std::size_t>& left, std::size_t n)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < n; ++i)
        if (std::find(left.begin(), left.end(), i) == left.end()) out.push_back(i);
    return out;
}

// With spreading, amount 1 masks every tenth entry from 9 or from 10, amount 3 every fourth from 3
// or 4, amount 6 all but every third from 2 or 3. Each round must match one of the two starts, and
// each start must turn up more than 60 times in 200, about 100 being expected from a fair choice.
TEST(SelectMaskedWords, SpreadEvenlyWalksThePeriodFromAFairStart)
{
    const std::size_t n = 40;
    const struct {
        int amount;
        std::vector<std::size_t> fromZero, fromOne;
    } cases[] = {
        {1, Every(9, 10, n), Every(10, 10, n)},
        {3, Every(3, 4, n), Every(4, 4, n)},
        {5, Every(1, 2, n), Every(2, 2, n)},
        {6, AllBut(Every(2, 3, n), n), AllBut(Every(3, 3, n), n)},
        {9, AllBut(Every(6, 7, n), n), AllBut(Every(7, 7, n), n)},
        {10, Every(0, 1, n), Every(0, 1, n)},
    };
    RandomGenerator random(2);
    for (const auto& c : cases) {
        int fromZero = 0, fromOne = 0;
        for (int round = 0; round < 200; ++round) {
            ViewState state = StateWithEntries(n, c.amount, true);
            SelectMaskedWords(state, random);
            const auto masked = MaskedIndexes(state);
            // At amount 10 both patterns are every entry, so every round lands in the first
            // branch; that is why the count check skips it.
            if (masked == c.fromZero)
                ++fromZero;
            else if (masked == c.fromOne)
                ++fromOne;
            else
                ADD_FAILURE() << "amount " << c.amount << ": pattern of neither start";
        }
        if (c.amount != 10) {
            EXPECT_GT(fromZero, 60) << "amount " << c.amount;
            EXPECT_GT(fromOne, 60) << "amount " << c.amount;
        }
    }
}

TEST(SelectMaskedWords, BeginningsAndEmptyTextsSelectNothing)
{
    RandomGenerator random(3);
    // Beginnings selects nothing itself, so all thirty starting flags must end cleared.
    ViewState beginnings = StateWithEntries(30, 5, false);
    beginnings.BeginningsOn = true;
    SelectMaskedWords(beginnings, random);
    EXPECT_EQ(beginnings.MaskFlags, std::vector<std::uint8_t>(30, 0));

    ViewState empty = StateWithEntries(0, 5, false);
    SelectMaskedWords(empty, random);
    EXPECT_TRUE(empty.MaskFlags.empty());
}

// An amount above 10 (left over from Beginnings when the bar did not clamp it)
// counts as 10 instead of reaching past the table or the entries.
TEST(SelectMaskedWords, AmountAboveTenCountsAsTen)
{
    RandomGenerator random(4);
    // Both the random and the spread path must stop at the entry count.
    for (bool spread : {false, true}) {
        ViewState state = StateWithEntries(15, 14, spread);
        SelectMaskedWords(state, random);
        EXPECT_EQ(MaskedCount(state), 15u);
    }
}

// Every entry is equally likely to be masked, at the end of a long text as at
// its start: aggregated over 20 selections of 5,000 from 50,000 entries, the
// first and the last tenth each hold about a tenth of the masks.
TEST(SelectMaskedWords, RandomSelectionIsUniformOverLongTexts)
{
    const std::size_t n = 50000;
    RandomGenerator random(2024);
    double first = 0, last = 0, total = 0;
    for (int round = 0; round < 20; ++round) {
        // Amount 1 of 50,000 targets 5,000 masks per round, 100,000 in all.
        ViewState state = StateWithEntries(n, 1, false);
        SelectMaskedWords(state, random);
        for (std::size_t i = 0; i < n; ++i) {
            if (!state.MaskFlags[i]) continue;
            total += 1;
            // The first tenth is indexes below 5,000, the last tenth 45,000 and above.
            if (i < n / 10) first += 1;
            if (i >= n - n / 10) last += 1;
        }
    }
    // For 100,000 masks a tenth's share varies by roughly 0.001, so the bound of 0.005 allows
    // about five times that.
    EXPECT_NEAR(first / total, 0.1, 0.005);
    EXPECT_NEAR(last / total, 0.1, 0.005);
}

} // namespace
} // namespace versewell
