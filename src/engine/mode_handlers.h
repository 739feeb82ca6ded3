// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

namespace versewell {

// The six family flags of ViewState.
enum class ModeFlag { ShowAllOn, LetterMaskOn, BlanksOn, CoverOn, BeginningsOn, ScrambleOn };

// Clears the six family flags, sets `flag`, and sets LetterMaskOn as well when
// BlanksOn ends up set.   SetModeFlag(s, ModeFlag::BlanksOn) -> LetterMaskOn, BlanksOn
void SetModeFlag(ViewState& state, ModeFlag flag);

// The state part of a press on a mode label, before the window restyles the
// labels and composes with a new selection: the label handler's flag steps
// and CurrentMode := mode.
//   FirstLetter:    SetModeFlag(LetterMaskOn); BlanksOn := false
//   FirstLetterBlanks, Blanks: SetModeFlag(BlanksOn)
//   ScrambleWords:  ScrambleWhole := true;  SetModeFlag(ScrambleOn)
//   ScrambleInside: ScrambleWhole := false; SetModeFlag(ScrambleOn)
// ScrambleWhole is left alone by every other mode. A mode outside 1..8 changes
// nothing.
void PressModeLabel(ViewState& state, DisplayMode mode);

// The mode's name as its label on the mode bar says it, for a mode 1..8:
// FirstLetterBlanks -> "First letter & blanks"; "" outside 1..8.
const char* DisplayModeName(int mode);

// HideFirstLetter for the checked mode: true for Blanks and Beginnings.
constexpr bool HideFirstLetterFor(int checkedMode)
{
    return checkedMode == static_cast<int>(DisplayMode::Blanks) ||
           checkedMode == static_cast<int>(DisplayMode::Beginnings);
}

} // namespace versewell
