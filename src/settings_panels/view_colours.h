// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

#include <cstdint>

namespace versewell {

class RichMemo;

// The colour a stored colour number stands for: 0x00BBGGRR is that colour;
// 0xFF0000nn is system colour nn, which this program draws as the classic
// desktop does: the window colour (5) white, the window-text colour (8) and
// every other system colour black.
//   7509684 (0x007296B4) -> RGB (180, 150, 114);  -16777211 (0xFF000005) -> white
QColor ColourOfNumber(std::int32_t number);

// Gives the view a colour scheme: its text colour, its colour, and as its
// background picture the tile of `imageIndex` (0 or 1; any other index
// removes the picture).
void ShowViewColours(RichMemo& view, std::int32_t fontColor, std::int32_t backgroundColor, int imageIndex);

} // namespace versewell
