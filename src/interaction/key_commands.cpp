// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/key_commands.h"

namespace versewell {

namespace {
constexpr KeyCommand Press(DisplayMode mode)
{
    // The mode travels as its integer value in the command's argument.
    return {KeyAction::PressModeLabel, static_cast<int>(mode)};
}

// The pair keys S and F: the second mode when the first one is checked.
KeyCommand Alternate(int checkedMode, DisplayMode first, DisplayMode second)
{
    // For S with ScrambleWords checked this presses ScrambleInside; with any other mode checked it
    // presses ScrambleWords.
    return Press(checkedMode == static_cast<int>(first) ? second : first);
}

// Reached only for a key going down with no editor, collection or practice panel shown; a key not
// listed gives a value-initialised KeyCommand.
KeyCommand CommandForKeyDown(int key, const KeyContext& context)
{
    switch (key) {
    case KeyOfLetter('M'): return {KeyAction::ShowCollection};
    case KeyOfLetter('C'): return Press(DisplayMode::CoverText);
    case KeyOfLetter('A'): return Press(DisplayMode::ShowAll);
    case KeyOfLetter('B'): return Press(DisplayMode::Beginnings);
    case KeyOfLetter('L'): return Press(DisplayMode::Blanks);
    case KeyOfLetter('E'): return {KeyAction::ToggleSpreadEvenly};
    case KeyOfLetter('N'): return {KeyAction::ToggleLineNumbers};
    case KeyOfLetter('W'): return {KeyAction::ToggleRevealWholeLine};
    case KeyOfLetter('H'): return {KeyAction::ToggleRevealOnClick};
    case KeyOfLetter('T'): return {KeyAction::StartFirstLetterDrill};
    case KeyOfLetter('R'): return {KeyAction::OpenWriteOut};
    case KeyOfLetter('U'): return {KeyAction::StartBuildUp};
    case KeyBracketLeft: return {KeyAction::MovePart, -1};
    case KeyBracketRight: return {KeyAction::MovePart, +1};
    case KeyBackslash: return {KeyAction::ShowWholeText};
    case KeyOfLetter('P'): return {KeyAction::OpenProgress};
    case KeyOfLetter('S'):
        return Alternate(context.CheckedMode, DisplayMode::ScrambleWords, DisplayMode::ScrambleInside);
    case KeyOfLetter('F'):
        return Alternate(context.CheckedMode, DisplayMode::FirstLetter, DisplayMode::FirstLetterBlanks);
    case KeyRight: return {KeyAction::StepAmount, +1};
    case KeyLeft: return {KeyAction::StepAmount, -1};
    case KeyUp: return {KeyAction::StepDisplayMode, -1};
    case KeyDown: return {KeyAction::StepDisplayMode, +1};
    case KeyEnter: return {KeyAction::ToggleModeBar};
    case KeySpace: return {KeyAction::StartQuickReveal};
    case KeyFontLarger:
    case KeyFontSmaller:
    // The font key's own code is carried as the argument.
    case KeyFontReset: return {KeyAction::ChangeFontSize, key};
    // The main block's + (=) and - act as the keypad's, for keyboards
    // without a number pad.
    case KeyMainPlus: return {KeyAction::ChangeFontSize, KeyFontLarger};
    // The main block's keys are turned into the keypad codes, so later handling sees one code per
    // step.
    case KeyMainMinus: return {KeyAction::ChangeFontSize, KeyFontSmaller};
    default: return {};
    }
}
} // namespace

KeyCommand CommandFor(const KeyStroke& stroke, const KeyContext& context)
{
    // While a drill runs, only Escape going down and, during a quick reveal, a released Space get
    // past this block; every other stroke is left to the drill.
    if (context.DrillRunning) {
        if (stroke.Down && stroke.Key == KeyEscape)
            return {KeyAction::EndDrill};
        if (stroke.Down || stroke.Key != KeySpace || !context.QuickRevealActive)
            return {};  // the drill reads the keys as letters
    }
    if (stroke.Key == KeySpace && stroke.AutoRepeat)
        return {};  // a held Space neither ends nor restarts its reveal
    // Key releases matter only for Space, which ends the quick reveal.
    if (!stroke.Down) {
        if (stroke.Key != KeySpace)
            return {};
        // With the editor shown, a released Space ends a reveal only when one is active.
        if (context.EditorShown && !context.QuickRevealActive)
            return {};
        return {KeyAction::EndQuickReveal};
    }
    // Escape and F11 act even over the panels, because they are checked before the test that
    // leaves the panels every other key.
    if (stroke.Key == KeyEscape)
        return {context.PracticeShown ? KeyAction::ClosePracticePanel : KeyAction::HideInformationPanel};
    if (stroke.Key == KeyF11)
        return {KeyAction::ToggleFullScreen};
    // Any of these panels takes the remaining keys for itself.
    if (context.EditorShown || context.CollectionShown || context.PracticeShown)
        return {};
    return CommandForKeyDown(stroke.Key, context);
}

// Modes are numbered from 1 to DisplayModeCount and wrap both ways: the last plus 1 gives 1, and 1
// minus 1 gives the last.
int SteppedModeIndex(int current, int delta)
{
    const int next = current + delta;
    // Any overshoot lands on 1 and any undershoot on the last mode, not a remainder; from 1, a
    // delta of -3 gives DisplayModeCount.
    if (next > DisplayModeCount)
        return 1;
    if (next <= 0)
        return DisplayModeCount;
    return next;
}

} // namespace versewell
