// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "interaction/key_codes.h"

#include <string>
#include <vector>

namespace versewell {

// Font-size steps of the view, in whole points.
inline constexpr int MinFontSize = 5;
inline constexpr int MaxFontSize = 20;
inline constexpr int ResetFontSize = 12;

// The size after one of the three font keys: + stops at 20, - at 5, * is 12.
// Any other key leaves the size as it is. Example: NextFontSize(107, 20) == 20.
int NextFontSize(int keyCode, int currentSize);

// 1-based index of the first token on or after view line firstVisibleLine:
// 1 plus the NUL characters of plainLines[0 .. firstVisibleLine-1].
// Example: lines {"", "a\0b\0", "c\0"} and first line 2 give 3.
int FirstVisibleWordIndex(const std::vector<std::string>& plainLines, int firstVisibleLine);

// The first view line at which the running count of NUL characters reaches
// wordIndex; plainLines.size() (the line after the last) when none does.
// Example: lines {"", "a\0b\0", "c\0"} and index 3 give line 2.
int LineOfWordIndex(const std::vector<std::string>& plainLines, int wordIndex);

} // namespace versewell
