// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mask_counts.h"

#include <algorithm>

namespace versewell {

std::size_t MaskedWordCount(const ViewState& state)
{
    std::size_t masked = static_cast<std::size_t>(
        std::count_if(state.MaskFlags.begin(), state.MaskFlags.end(), [](std::uint8_t f) { return f != 0; }));
    // The overrides run in this order, so a later one wins: in FirstLetter the count is every
    // entry of Words even when ShowAllOn or BeginningsOn is set.
    if (state.ShowAllOn) masked = 0;
    // A negative BeginningsMaskedCount counts as 0.
    if (state.BeginningsOn) masked = static_cast<std::size_t>(std::max(state.BeginningsMaskedCount, 0));
    if (state.CurrentMode == static_cast<int>(DisplayMode::FirstLetter)) masked = state.Words.size();
    return masked;
}

std::string MaskCountsCaption(const ViewState& state)
{
    return std::to_string(state.Words.size()) + "/" + std::to_string(MaskedWordCount(state)) + " ";
}

} // namespace versewell
