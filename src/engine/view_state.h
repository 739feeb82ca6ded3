// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/token_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace versewell {

// The eight display modes, numbered as the settings store them ("currentlabel")
// and as the Up and Down keys step through them.
enum class DisplayMode : int {
    ShowAll = 1,
    FirstLetter,
    FirstLetterBlanks,
    Blanks,
    CoverText,
    Beginnings,
    ScrambleWords,
    ScrambleInside,
};

inline constexpr int DisplayModeCount = 8;

// True for the indexes 1..8 that name a DisplayMode.
constexpr bool IsDisplayModeIndex(int index) { return index >= 1 && index <= DisplayModeCount; }

// The shared record of the memorisation view: what the engine composes from
// and into, and the options the interaction code reads. The defaults are the
// values at window creation, before stored settings are applied.
//
// Word lists hold UTF-8 bytes as WideToUtf8 makes them. For the text
//   TextLines = {"·It·was", "", "a·year."}
// a composition in ShowAll leaves
//   Words          = {"·It·", "was", "#return#", "#return#", "a·", "year."}
//   LineMarkers    = {0, 0, 1, 1, 0, 0}
//   PlainLines     = {"·It·\0was\0", "", "a·\0year.\0"}
//   LineWordWidths = {"32,24,", "", "16,40,"}        (8 px per code unit)
struct ViewState {
    // Mode selection. After every mode change exactly the family flags of the
    // selected mode are true (FirstLetterBlanks and Blanks: LetterMaskOn and
    // BlanksOn).
    int CurrentMode = 1;          // the selected DisplayMode, 1..8
    bool ShowAllOn = true;
    bool LetterMaskOn = false;    // FirstLetter, FirstLetterBlanks, Blanks
    bool BlanksOn = false;        // hidden letters become "-" instead of being dropped
    bool CoverOn = false;
    bool BeginningsOn = false;
    bool ScrambleOn = false;      // ScrambleWords, ScrambleInside
    bool ScrambleWhole = true;    // false: keep the first and last letter (ScrambleInside)
    bool HideFirstLetter = false; // recomputed by every composition: Blanks or Beginnings
    bool SpreadEvenly = false;    // the "Spread evenly" switch
    int Amount = 1;               // the amount bar's position, 1..AmountMax
    int AmountMax = 10;           // 10, or in Beginnings the most words in one line

    // Text and words.
    std::u16string CurrentText;            // body of the loaded entry
    std::vector<std::string> TextLines;    // one entry per view line
    TokenList Words;                       // tokens, "#return#" between lines
    // One per entry of Words: 1 where the entry is the line marker between two
    // lines. A text line reading "#return#" gives a token, and 0 here.
    std::vector<std::uint8_t> LineMarkers;
    std::vector<std::uint8_t> MaskFlags;   // one per entry of Words: 1 = selected
    // One entry per view line each; an empty line has an empty entry. The
    // letter, scramble and beginning lists have entries only while the mode
    // shows them.
    std::vector<std::string> LineWordWidths; // widths as shown, each followed by ","
    std::vector<std::string> PlainLines;     // tokens (cover-marked), each followed by NUL
    std::vector<std::string> LetterLines;    // letter-masked tokens, each followed by NUL
    std::vector<std::string> ScrambleLines;  // scrambled tokens, each followed by NUL
    std::vector<std::string> BeginningLines; // as PlainLines, then rewritten by ApplyBeginnings
    int BeginningsMaskedCount = 0;           // tokens dashed by the last ApplyBeginnings
    // One per view line: LineHoldsNoRightToLeft, LineRunsLeftToRight (it holds
    // right-to-left letters, but its first strong character runs left to
    // right) or LineRunsRightToLeft (letters.h).
    std::vector<std::uint8_t> LineDirections;

    // Control flags.
    bool ViewComposed = false;    // false while a composition runs
    bool RenderSuspended = false; // while true ApplyDisplayMode does nothing

    // Options read by several parts of the program.
    bool ShowLineNumbers = true;
    bool RevealOnClick = false;
    bool RevealWholeLine = false;
    bool ShowHints = true;
    int BackgroundImageIndex = 1;
    bool QuickRevealActive = false;
    std::u16string SavedViewText; // the composed text a quick reveal replaced
};

// The line marker entry of Words.
inline constexpr const char* LineMarker = "#return#";

} // namespace versewell
