// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mode_handlers.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

// The six family flags as one value; the defaulted equality compares them member by member.
struct Flags {
    bool showAll, letterMask, blanks, cover, beginnings, scramble;
    bool operator==(const Flags&) const = default;
};

Flags FamilyFlags(const ViewState& s)
{
    return {s.ShowAllOn, s.LetterMaskOn, s.BlanksOn, s.CoverOn, s.BeginningsOn, s.ScrambleOn};
}

// Every mode is pressed after every other one, so a row passes only if its flags do not depend on
// the mode before. Blanks and FirstLetterBlanks share their flags and differ only in
// HideFirstLetterFor, which Beginnings also answers true.
TEST(PressModeLabel, SetsTheFamilyFlagsAndCurrentMode)
{
    const struct {
        DisplayMode mode;
        Flags flags;
        bool hideFirstLetter;
    } cases[] = {
        {DisplayMode::ShowAll, {true, false, false, false, false, false}, false},
        {DisplayMode::FirstLetter, {false, true, false, false, false, false}, false},
        {DisplayMode::FirstLetterBlanks, {false, true, true, false, false, false}, false},
        {DisplayMode::Blanks, {false, true, true, false, false, false}, true},
        {DisplayMode::CoverText, {false, false, false, true, false, false}, false},
        {DisplayMode::Beginnings, {false, false, false, false, true, false}, true},
        {DisplayMode::ScrambleWords, {false, false, false, false, false, true}, false},
        {DisplayMode::ScrambleInside, {false, false, false, false, false, true}, false},
    };
    for (const auto& from : cases) {
        for (const auto& c : cases) {
            ViewState state;
            PressModeLabel(state, from.mode);
            PressModeLabel(state, c.mode);
            EXPECT_EQ(FamilyFlags(state), c.flags) << static_cast<int>(c.mode);
            EXPECT_EQ(state.CurrentMode, static_cast<int>(c.mode));
            EXPECT_EQ(HideFirstLetterFor(state.CurrentMode), c.hideFirstLetter);
        }
    }
}

// ScrambleWhole is set only by ScrambleWords and cleared again by ScrambleInside and by the other
// modes.
TEST(PressModeLabel, OnlyTheScrambleModesSetScrambleWhole)
{
    ViewState state;
    PressModeLabel(state, DisplayMode::ScrambleInside);
    EXPECT_FALSE(state.ScrambleWhole);
    PressModeLabel(state, DisplayMode::Blanks);
    EXPECT_FALSE(state.ScrambleWhole);
    PressModeLabel(state, DisplayMode::ScrambleWords);
    EXPECT_TRUE(state.ScrambleWhole);

    // A value past the listed modes still ends with CurrentMode 7 and the scramble flag on.
    PressModeLabel(state, static_cast<DisplayMode>(9));
    EXPECT_EQ(state.CurrentMode, 7);
    EXPECT_TRUE(state.ScrambleOn);
}

// Setting BlanksOn turns the letter mask on with it and clears the other flags; setting CoverOn
// afterwards clears both letter flags again.
TEST(SetModeFlag, BlanksBringsTheLetterMask)
{
    ViewState state;
    SetModeFlag(state, ModeFlag::BlanksOn);
    EXPECT_EQ(FamilyFlags(state), (Flags{false, true, true, false, false, false}));
    SetModeFlag(state, ModeFlag::CoverOn);
    EXPECT_EQ(FamilyFlags(state), (Flags{false, false, false, true, false, false}));
}

} // namespace
} // namespace versewell
