// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mask_counts.h"

#include "engine/mode_handlers.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

// The caption is the entry count, a slash, the masked count and a blank. ShowAll reports 0 even
// with flags set, FirstLetter counts every entry with all flags clear, Blanks and CoverText count
// set flags, and Beginnings takes BeginningsMaskedCount instead of the flags.
TEST(MaskCountsCaption, CountsEntriesAndTheModesMaskedWords)
{
    const struct {
        DisplayMode mode;
        std::size_t entries;
        std::vector<std::uint8_t> flags;
        int beginningsMasked;
        std::string caption;
    } cases[] = {
        {DisplayMode::ShowAll, 0, {}, 0, "0/0 "},
        {DisplayMode::ShowAll, 4, {1, 1, 0, 1}, 0, "4/0 "},
        {DisplayMode::FirstLetter, 4, {0, 0, 0, 0}, 0, "4/4 "},
        {DisplayMode::Blanks, 4, {1, 0, 0, 1}, 0, "4/2 "},
        {DisplayMode::CoverText, 57, std::vector<std::uint8_t>(17, 1), 0, "57/17 "},
        {DisplayMode::Beginnings, 6, {0, 0, 0, 0, 0, 0}, 3, "6/3 "},
    };
    for (const auto& c : cases) {
        ViewState state;
        // The mode is pressed first and the words, flags and count are filled after it, so the
        // caption sees exactly the values of the row.
        PressModeLabel(state, c.mode);
        state.Words.assign(c.entries, "w");
        state.MaskFlags = c.flags;
        state.BeginningsMaskedCount = c.beginningsMasked;
        // The mode is printed as a number to tell failing rows apart.
        EXPECT_EQ(MaskCountsCaption(state), c.caption) << static_cast<int>(c.mode);
    }
}

} // namespace
} // namespace versewell
