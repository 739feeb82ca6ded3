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

// The places of a text's scored words, given in text order by their view
// line (0-based): each word's gutter line and its place among the words of
// that line.
//   {0, 0, 2, 2, 2} -> {{1,1},{1,2},{3,1},{3,2},{3,3}}
std::vector<WordPlace> PlacesOfWords(const std::vector<int>& viewLines);

// The lines of places, ascending, each once, comma-separated.
//   {{17,1},{3,2},{3,4}} -> "3,17"
std::string LineListOf(const std::vector<WordPlace>& places);

} // namespace versewell
