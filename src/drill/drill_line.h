// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/first_letter_drill.h"

#include <cstdint>
#include <string>
#include <vector>

namespace versewell {

// A view line during a first-letter drill: the words reached so far in full
// and without cover marks, the others as the mode shows them.
struct DrillLine {
    std::u16string Text;
    // Where the reached words lie in Text (UTF-16 units) and whether each
    // was wrong (drawn red) or right (drawn in the view's colour).
    struct Word {
        int Start = 0;
        int Length = 0;
        bool Wrong = false;
    };
    std::vector<Word> Reached;
    // The order of Text's code units (engine/line_order.h): every word in the
    // place "Show all" gives it. Empty for a line without right-to-left letters.
    std::vector<std::uint8_t> Levels;
};

// View line `line` of the composition in `state` with the drill's progress.
// Costs the line's length, whatever the length of the text.
DrillLine BuildDrillLine(const ViewState& state, const FirstLetterDrill& drill, int line);

} // namespace versewell
