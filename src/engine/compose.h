// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/random.h"
#include "engine/view_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace versewell {

// Measures one token as the view draws it, in pixels. Called once per token
// per composition with the token's UTF-8 bytes (as WideToUtf8 makes them; the
// view measures what Utf8ToWide makes of them), in a buffer valid only for the
// call. The engine does not widen tokens to measure them: most are ASCII, and
// the window measures those straight from the bytes.
//   "caf\xC3\xA9·" at 8 px a UTF-16 code unit -> 40
using TokenWidth = std::function<int(std::string_view)>;

// Receives the amount bar's new maximum. The window sets its bar's range with
// it; when that clamps the bar's position, the bar's change handler sets
// Amount and runs a whole nested composition on the same ViewState before it
// returns. Compose keeps nothing of the state across this call.
using AmountMaxSink = std::function<void(int newMax)>;

// Rebuilds LineWordWidths, PlainLines, LetterLines, ScrambleLines and
// BeginningLines from Words, LineMarkers and MaskFlags: every list the mode
// uses gets one entry per line of TextLines, and each token of line L adds to
// entry L
//   LineWordWidths: its width as shown and "," (in the letter modes the width
//                   of the letter-masked token; in the scramble modes of the
//                   scrambled one; in Beginnings of the dashed one from the
//                   BeginningsLimit'th token of its line on, as ApplyBeginnings
//                   will show it; in CoverText of the token without marks,
//                   which take no width)
//   PlainLines:     the token, cover-marked when CoverOn and selected, and NUL
//   LetterLines:    LetterMask of it and NUL            (only when LetterMaskOn)
//   ScrambleLines:  Scramble of it and NUL              (only when ScrambleOn)
//   BeginningLines: as PlainLines                       (only when BeginningsOn)
//   LineDirections: whether the line holds right-to-left letters and which
//                   way it runs (letters.h)
// The lists not needed by the mode are left with no entries at all.
//   FirstLetter, {"Annabel·", "Lee;"}, 8 px a unit
//     -> LineWordWidths {"16,16,"}, PlainLines {"Annabel·\0Lee;\0"},
//        LetterLines {"A·\0L;\0"}
void BuildLineLists(ViewState& state, const TokenWidth& width, RandomGenerator& random);

// The per-line list the view shows for the current mode: BeginningLines in
// Beginnings, else ScrambleLines when ScrambleOn, LetterLines when
// LetterMaskOn, else PlainLines.
const std::vector<std::string>& ShownLineList(const ViewState& state);

// The text the view shows for the current mode: in Beginnings ApplyBeginnings
// runs first and BeginningLines are shown; otherwise ScrambleLines when
// ScrambleOn, LetterLines when LetterMaskOn, else PlainLines. Each entry is
// followed by CR LF, NULs are dropped, and the bytes are converted to UTF-16.
// A shown line whose first strong character (letters.h) runs the other way
// than its line of TextLines starts with U+200F or U+200E, so that every line
// keeps the direction of its plain text in every mode.
//   PlainLines {"a·\0b\0", ""} -> u"a·b\r\n\r\n"
std::u16string ShownText(ViewState& state);

// One composition, in this order:
//   HideFirstLetter := HideFirstLetterFor(CurrentMode)
//   SplitText
//   outside Beginnings: AmountMax := 10, setAmountMax(10)     (may re-enter)
//   newSelection: SelectMaskedWords
//   BuildLineLists
//   AmountMax := AmountRangeMax(state), setAmountMax(it)       (may re-enter)
//   return ShownText
// A nested composition run from setAmountMax completes first; this one then
// goes on from the state it left, so the result is the composition for the
// final Amount. setAmountMax may be empty. RenderSuspended is not looked at:
// the caller does not compose while it is set.
std::u16string Compose(ViewState& state, bool newSelection, RandomGenerator& random,
                       const TokenWidth& width, const AmountMaxSink& setAmountMax);

} // namespace versewell
