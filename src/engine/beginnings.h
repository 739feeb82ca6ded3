// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

namespace versewell {

// How many words of each line Beginnings leaves readable: Amount, except that
// an Amount of exactly 30 means 1000.
int BeginningsLimit(int amount);

// Rewrites every entry of BeginningLines (tokens each followed by NUL): the
// tokens from 0-based index BeginningsLimit(Amount) to the end of the line
// become LetterMask(token, blanks, selected, HideFirstLetter), which in
// Beginnings turns every letter into "-". BeginningsMaskedCount := the number
// of tokens so treated. Lines with no more tokens than the limit stay as they
// are. Running it twice with the same Amount changes nothing more: dashed
// tokens have no core left.
//   Amount 2: "Once\0upon·\0a·\0time.\0" -> "Once\0upon·\0-·\0----.\0", count 2
void ApplyBeginnings(ViewState& state);

} // namespace versewell
