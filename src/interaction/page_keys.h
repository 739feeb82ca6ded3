// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace versewell {

// The keys that scroll a text by pages and to its ends, as virtual-key codes.
inline constexpr int KeyPageUp = 33;
inline constexpr int KeyPageDown = 34;
inline constexpr int KeyEnd = 35;
inline constexpr int KeyHome = 36;

// The first visible line a page key scrolls a text view to: Page Up and Page
// Down move by the visible lines less one (at least one line), so the line
// at the edge stays in sight; Home goes to the top and End to the end
// (Ctrl makes no difference). The result is limited to 0 .. maxFirstLine.
// -1 for any other key.
//   (KeyPageDown, first 0, 20 visible, max 50) -> 19;  (KeyEnd, 7, 20, 50) -> 50
int FirstLineAfterPageKey(int key, int firstLine, int visibleLines, int maxFirstLine);

// Page Up, Page Down, Home or End.
bool IsPageKey(int key);

} // namespace versewell
