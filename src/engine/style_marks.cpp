// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/style_marks.h"

namespace versewell {

std::u16string WithoutStyleMarks(std::u16string text)
{
    for (char16_t& c : text) {
        // Each UTF-16 unit is checked on its own; no surrogate half equals these values, so pairs
        // stay intact.
        if (c == 1 || c == 2 || c == 3 || c == 4 || c == 21)
            c = u' ';
    }
    return text;
}

} // namespace versewell
