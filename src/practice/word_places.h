// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace versewell {

// A word of a text by the gutter's line number and its place among the
// scored words (those with a letter or digit) of that line, both from 1.
struct WordPlace {
    int Line = 0;
    int Word = 0;
    bool operator==(const WordPlace&) const = default;
};

// {{3,2},{17,1}} -> "3.2,17.1", in the order given.
std::string FormatWordPlaces(const std::vector<WordPlace>& places);

// "3.2,17.1" -> {{3,2},{17,1}}. Items that are not two positive whole
// numbers joined by a dot (a damaged field) are skipped; spaces around an
// item are allowed.
std::vector<WordPlace> ParseWordPlaces(const std::string& text);

} // namespace versewell
