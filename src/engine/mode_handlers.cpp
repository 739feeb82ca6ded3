// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mode_handlers.h"

namespace versewell {

void SetModeFlag(ViewState& state, ModeFlag flag)
{
    // Every family flag is cleared first, so only the one named by flag stays set, plus
    // LetterMaskOn when it is BlanksOn.
    state.LetterMaskOn = false;
    state.BlanksOn = false;
    state.ScrambleOn = false;
    state.BeginningsOn = false;
    state.ShowAllOn = false;
    state.CoverOn = false;
    switch (flag) {
    case ModeFlag::ShowAllOn: state.ShowAllOn = true; break;
    case ModeFlag::LetterMaskOn: state.LetterMaskOn = true; break;
    case ModeFlag::BlanksOn: state.BlanksOn = true; break;
    case ModeFlag::CoverOn: state.CoverOn = true; break;
    case ModeFlag::BeginningsOn: state.BeginningsOn = true; break;
    case ModeFlag::ScrambleOn: state.ScrambleOn = true; break;
    }
    // This is checked after the switch, so a blanks mode always reads as a letter mask too.
    if (state.BlanksOn) state.LetterMaskOn = true;
}

void PressModeLabel(ViewState& state, DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::ShowAll: SetModeFlag(state, ModeFlag::ShowAllOn); break;
    case DisplayMode::FirstLetter:
        SetModeFlag(state, ModeFlag::LetterMaskOn);
        state.BlanksOn = false;
        break;
    case DisplayMode::FirstLetterBlanks:
    // Both labels set the same flags; they differ only through CurrentMode, which
    // HideFirstLetterFor turns into hiding the first letter for Blanks alone.
    case DisplayMode::Blanks: SetModeFlag(state, ModeFlag::BlanksOn); break;
    case DisplayMode::CoverText: SetModeFlag(state, ModeFlag::CoverOn); break;
    case DisplayMode::Beginnings: SetModeFlag(state, ModeFlag::BeginningsOn); break;
    case DisplayMode::ScrambleWords:
        // SetModeFlag never touches ScrambleWhole, so this choice stays when another mode is
        // pressed.
        state.ScrambleWhole = true;
        SetModeFlag(state, ModeFlag::ScrambleOn);
        break;
    case DisplayMode::ScrambleInside:
        state.ScrambleWhole = false;
        SetModeFlag(state, ModeFlag::ScrambleOn);
        break;
    // Returns before CurrentMode is written, so an unknown mode leaves the state as it was.
    default: return;
    }
    state.CurrentMode = static_cast<int>(mode);
}

const char* DisplayModeName(int mode)
{
    static const char* const names[DisplayModeCount] = {
        "Show all", "First letter", "First letter & blanks", "Blanks",
        "Cover text", "Beginnings", "Scramble words", "Scramble inside",
    };
    // Modes count from 1, so mode 1 reads names[0].
    return IsDisplayModeIndex(mode) ? names[mode - 1] : "";
}

} // namespace versewell
