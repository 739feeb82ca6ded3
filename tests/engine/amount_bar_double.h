// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/compose.h"

#include <algorithm>

namespace versewell::test {

// Stands in for the main window around Compose: its amount bar clamps the
// position into 1..max when the maximum changes, and a changed position runs a
// whole nested composition with a new selection, as the bar's change handler
// does, before the outer one goes on.
class AmountBarDouble {
public:
    AmountBarDouble(ViewState& state, RandomGenerator& random, TokenWidth width)
        : state_(state), random_(random), width_(std::move(width))
    {
    }

    // ApplyDisplayMode: compose and show the result.
    const std::u16string& Apply(bool newSelection)
    {
        ViewText = Compose(state_, newSelection, random_, width_, [this](int max) { SetMax(max); });
        return ViewText;
    }

    std::u16string ViewText;
    int NestedRuns = 0;

private:
    void SetMax(int max)
    {
        const int clamped = std::clamp(state_.Amount, 1, std::max(max, 1));
        if (clamped == state_.Amount) return;
        state_.Amount = clamped;
        ++NestedRuns;
        Apply(true);
    }

    ViewState& state_;
    RandomGenerator& random_;
    TokenWidth width_;
};

} // namespace versewell::test
