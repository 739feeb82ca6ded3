// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/first_letter_drill.h"

#include <QString>

#include <vector>

namespace versewell {

// A word of the drill's result list: the word in full, without the blanks
// around it, and the number of its line in the text (from 1).
struct ScoredWord {
    QString Word;
    int Line = 0;
};

// The words of the drill that came out as `score`, in text order.
std::vector<ScoredWord> WordsScored(const FirstLetterDrill& drill, const ViewState& state, WordScore score);

} // namespace versewell
