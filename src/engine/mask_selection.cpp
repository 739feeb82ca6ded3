// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mask_selection.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace versewell {

namespace {

int SelectionAmount(int amount) { return std::clamp(amount, 1, 10); }

} // namespace

int SpreadPeriod(int amount)
{
    static constexpr int kPeriods[10] = {10, 5, 4, 3, 2, 3, 4, 5, 7, 0};
    return kPeriods[SelectionAmount(amount) - 1];
}

std::size_t MaskedEntryTarget(int amount, std::size_t n)
{
    // The product is taken in 64 bits so that amount times n cannot overflow.
    const auto scaled = static_cast<std::uint64_t>(SelectionAmount(amount)) * n;
    std::uint64_t k = scaled / 10;
    const std::uint64_t rest = scaled % 10;
    // Rounds half to even: (5, 21) gives 105, so k is 10 with rest 5, and since k is even it stays
    // 10; (1, 35) gives k 3 with rest 5, and since k is odd it becomes 4.
    if (rest > 5 || (rest == 5 && (k & 1) != 0)) ++k;
    return static_cast<std::size_t>(k);
}

void SelectMaskedWords(ViewState& state, RandomGenerator& random)
{
    const std::size_t n = state.Words.size();
    if (n == 0) return;
    // The flags are reset before the Beginnings return, so that mode always leaves every flag at
    // 0.
    state.MaskFlags.assign(n, 0);
    if (state.BeginningsOn) return;

    const int amount = SelectionAmount(state.Amount);
    if (state.SpreadEvenly) {
        const int period = SpreadPeriod(amount);
        const bool masking = amount <= 5;
        if (!masking) std::fill(state.MaskFlags.begin(), state.MaskFlags.end(), 1);
        // The start is drawn before the period check, so amount 10 still takes one draw from
        // random.
        const std::size_t start = random.Below(2);
        if (period == 0) return;
        int counter = 0;
        for (std::size_t i = start; i < n; ++i) {
            // The first hit is at start + period - 1: amount 3 (period 4) with start 1 gives 4, 8,
            // 12.
            if (++counter == period) {
                counter = 0;
                state.MaskFlags[i] = masking ? 1 : 0;
            }
        }
        return;
    }

    // Choose the smaller side: k entries to mask, or n - k to leave unmasked.
    const std::size_t k = MaskedEntryTarget(amount, n);
    // With amount 8 and n 10, k is 8, so every entry starts masked and only 2 draws unmask
    // entries.
    const bool chooseMasked = k <= n - k;
    const std::size_t picks = chooseMasked ? k : n - k;
    if (!chooseMasked) std::fill(state.MaskFlags.begin(), state.MaskFlags.end(), 1);
    const std::uint8_t mark = chooseMasked ? 1 : 0;
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    for (std::size_t i = 0; i < picks; ++i) {
        // Each j in i..n-1 is equally likely, and the swap puts an index not yet picked at
        // position i.
        const std::size_t j = i + random.Below(static_cast<std::uint32_t>(n - i));
        std::swap(order[i], order[j]);
        state.MaskFlags[order[i]] = mark;
    }
}

} // namespace versewell
