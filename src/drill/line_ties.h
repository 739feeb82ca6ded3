// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace versewell {

// Words to align with the line each lies on (any numbers that never fall
// along the list; empty: all on one line).
struct LinedWords {
    const std::vector<std::uint32_t>& Ids;
    const std::vector<int>& Lines;
    int LineOf(int word) const { return Lines.empty() ? 0 : Lines[static_cast<std::size_t>(word)]; }
};

// Chooses again, among the alignments with as many matches, the one a
// teacher reads: a typed line at a time (a very long one 256 words at a
// time), the matches between the match before it and the match after it are
// laid anew so that
//   1. there are as many (never fewer),
//   2. the line's words leave their text line as rarely as possible: two
//      matches of one typed line count as a jump when their text words lie
//      on different text lines with text words left out between them, and
//   3. of those, each typed word matches the earliest text word it can.
// With the text {He maketh me / He restoreth my soul} and the typed line
// {He restoreth my soul}, "He" goes from the first text line to the second.
// A stretch whose table would exceed 2^18 cells keeps its matches.
// `matches` are (text word, typed word) pairs, rising in both.
void KeepTypedLinesTogether(const LinedWords& text, const LinedWords& typed, std::vector<std::pair<int, int>>& matches,
                            std::vector<int>& table);

} // namespace versewell
