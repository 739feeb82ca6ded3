// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/view_state.h"

#include <QString>
#include <string>

namespace versewell {

class RichMemo;

// Quick reveal: while a button is held on the quick-reveal image or Space is
// held, the view shows the plain text; the release puts the masked text back
// at the same first visible line. Nothing is recomposed and the per-line
// lists stay those of the masked composition, so hover reveal goes on
// working.
//
// A composition that runs during a reveal (a mode key, the amount, a newly
// loaded entry) keeps the reveal going: the new masked text becomes
// SavedViewText and the view goes on showing the plain text
// (KeepQuickRevealOver), so the release always shows the current masked
// composition.

// Idle -> revealing: saves the view's text and shows `plainText` (the view
// lines joined, each followed by CR LF). False when a reveal is already
// running (key auto-repeat), and then nothing changes.
bool StartQuickReveal(ViewState& state, RichMemo& view, const QString& plainText);

// Revealing -> idle: puts SavedViewText back at the same first visible line.
// False when no reveal was running (a release without a press), and then
// nothing changes.
bool EndQuickReveal(ViewState& state, RichMemo& view);

// After a composition during a reveal: the view's new masked text is saved
// and the plain text shown again. Does nothing when no reveal is running.
void KeepQuickRevealOver(ViewState& state, RichMemo& view, const QString& plainText);

// The counter while revealing: the entries of Words, "/0 ".   57 -> "57/0 "
std::string QuickRevealCounter(const ViewState& state);

} // namespace versewell
