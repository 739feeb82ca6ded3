// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/line_map.h"

#include <string_view>

namespace versewell {

// Which lines of oldBody are carried to which lines of newBody, for the edit
// row that records the change (bodies as stored, UTF-16; lines end at CR LF,
// LF or CR and count from 1, as the drills count them). Lines are compared
// by their scored words (runs of word characters with a letter or digit, as
// the drills cut them), case-folded and without accents (WordIds):
//  1. The words of the whole old body are aligned against those of the new
//     one (AlignWords). An old line is carried to new line M when every one
//     of its words is aligned to a word of M and M has no other word: M holds
//     the same words in the same order (punctuation and case may differ), so
//     a mark at word k of the old line is at word k of M.
//  2. An old line with words not carried by 1 goes to a new line not yet
//     taken that holds the same words in the same order: a line moved
//     elsewhere keeps its marks. Several such lines pair in text order.
//  3. A line without words (empty, "* * *") bears no marks; it is carried
//     by its distance from the nearest carried line before it (or the
//     body's start), or else after it (or the body's end), when every line
//     in between on both sides is without words too and the new line is not
//     taken.
// Every other old line is dropped: a changed line loses its own marks only.
//   "It was\r\nmany and many" -> "Annabel Lee\r\nIt was\r\nmany and many"
//     gives "1-2>2";  "a b\nc d\ne f" -> "a b\nc x\ne f" gives "1>1,3>3"
LineMap LineMapOfBodies(std::u16string_view oldBody, std::u16string_view newBody);

} // namespace versewell
