// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/font_size.h"

#include <algorithm>

namespace versewell {

int NextFontSize(int keyCode, int currentSize)
{
    switch (keyCode) {
    case KeyFontLarger:
        // At 19, + gives 20; at 20 the size stays 20.
        return currentSize + 1 > MaxFontSize ? currentSize : currentSize + 1;
    case KeyFontSmaller:
        return currentSize - 1 < MinFontSize ? currentSize : currentSize - 1;
    case KeyFontReset:
        return ResetFontSize;
    default:
        return currentSize;
    }
}

namespace {
int TokensIn(const std::string& line)
{
    // Counts NUL characters, taken here as one per token.
    return static_cast<int>(std::count(line.begin(), line.end(), '\0'));
}
} // namespace

int FirstVisibleWordIndex(const std::vector<std::string>& plainLines, int firstVisibleLine)
{
    // Clamping makes a negative first line give 1, and a line past the end count every line.
    const int end = std::clamp(firstVisibleLine, 0, static_cast<int>(plainLines.size()));
    int count = 0;
    for (int line = 0; line < end; ++line)
        count += TokensIn(plainLines[line]);
    return count + 1;
}

int LineOfWordIndex(const std::vector<std::string>& plainLines, int wordIndex)
{
    int count = 0;
    for (int line = 0; line < static_cast<int>(plainLines.size()); ++line) {
        count += TokensIn(plainLines[line]);
        if (count >= wordIndex)
            return line;
    }
    return static_cast<int>(plainLines.size());
}

} // namespace versewell
