// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"
#include "interaction/key_codes.h"

namespace versewell {

// One key event as the main window's key handlers see it. Modifiers are not
// part of it: Shift, Ctrl or Alt with a key act as the key alone.
struct KeyStroke {
    int Key = 0;             // virtual-key code (see key_codes.h)
    bool Down = true;        // false for the release
    bool AutoRepeat = false; // sent by the keyboard's repeat while the key is held
};

// What the keys may depend on.
struct KeyContext {
    bool EditorShown = false;
    bool CollectionShown = false;
    bool QuickRevealActive = false;
    int CheckedMode = static_cast<int>(DisplayMode::ShowAll);  // CurrentMode, 1..8
    bool DrillRunning = false;      // a first-letter drill reads the keys
    bool PracticeShown = false;     // the write-out, drill result or progress panel is open
};

enum class KeyAction {
    None,
    HideInformationPanel,   // Esc
    ToggleFullScreen,       // F11: as a double click on the window
    ShowCollection,         // M: as a click on the collection image
    PressModeLabel,         // C, A, B, L, S, F: Argument is the mode, 1..8
    ToggleSpreadEvenly,     // E: as a press on "Spread evenly"
    ToggleLineNumbers,      // N
    ToggleRevealWholeLine,  // W
    ToggleRevealOnClick,    // H
    StepAmount,             // Right, Left: Argument +1 or -1
    StepDisplayMode,        // Up, Down: Argument -1 or +1
    ToggleModeBar,          // Enter: as a press on the mode bar's image
    StartQuickReveal,       // Space down: as a press on the quick reveal image
    EndQuickReveal,         // Space up: as a release on the quick reveal image
    ChangeFontSize,         // keypad + - *: Argument is the key, for NextFontSize
    StartFirstLetterDrill,  // T: "Type the first letters"
    OpenWriteOut,           // R: "Write it out"
    OpenProgress,           // P: the progress page
    EndDrill,               // Esc while a drill runs
    ClosePracticePanel,     // Esc while the write-out, result or progress panel is open
    MovePart,               // [, ]: Argument -1 (up) or +1 (down)
    ShowWholeText,          // \: the whole text instead of a part
    StartBuildUp,           // U: build-up from line 1
};

struct KeyCommand {
    KeyAction Action = KeyAction::None;
    int Argument = 0;
    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// The main window's key table. On a key-down, Esc and F11 act whatever is
// shown; while the editor or the collection panel is shown nothing else
// does. A key-up acts only for Space, and not while the editor is shown
// unless a quick reveal is running (a reveal started before the editor
// opened still ends on the release). Space's auto-repeats do nothing, in
// either direction; every other row acts again on each repeat.
// While a drill runs no key is a command but Esc, which ends it (the keys
// type letters then); while a practice panel is open only Esc (closing it)
// and F11 act.
// S and F alternate between the two modes of their pair:
//   CommandFor({'S'}, {.CheckedMode = ScrambleWords}) -> PressModeLabel(ScrambleInside)
//   CommandFor({'S'}, {.CheckedMode = ShowAll})       -> PressModeLabel(ScrambleWords)
KeyCommand CommandFor(const KeyStroke& stroke, const KeyContext& context);

// The mode index after stepping `delta` (-1 or +1) from `current`, wrapping
// around between 1 and 8: SteppedModeIndex(1, -1) == 8, SteppedModeIndex(8, 1) == 1.
int SteppedModeIndex(int current, int delta);

} // namespace versewell
