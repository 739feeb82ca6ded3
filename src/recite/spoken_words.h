// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/word_places.h"

#include <string>
#include <vector>

namespace versewell {

// A word the learner says, numbered as the drills number words: the drill
// words (tokens with a letter or digit) of the lines, in text order; its
// index in the list is its word number.
struct SpokenWord {
    int Line = 0;          // index into the lines given, 0-based
    WordPlace Place;       // the line's own number and the word's place in it, from 1
    std::string Spelling;  // SpokenSpelling of its token: "dimm'd", "ever more"
};

// The spoken words of `lines` (UTF-8 as WideToUtf8 makes it), numbered
// `lineNumbers` (one per line, rising; empty: 1, 2, ...).
//   {"It was many and many", "— a year ago,"} numbers {3, 4}
//     -> it 3.1, was 3.2, many 3.3, and 3.4, many 3.5, a 4.1, year 4.2, ago 4.3
std::vector<SpokenWord> SpokenWordsOf(const std::vector<std::string>& lines, const std::vector<int>& lineNumbers = {});

// The spelling a word is looked up by: letters and digits in lower case
// without accents, an apostrophe (' or ’) kept between two of them, any
// other mark between them (a dash in a token) made one blank.
//   u"'Tis" -> "tis"    u"Dimm’d," -> "dimm'd"    u"Éclair" -> "eclair"
//   u"ever—more" -> "ever more"    u"—" -> ""
std::string SpokenSpelling(const std::u16string& token);

} // namespace versewell
