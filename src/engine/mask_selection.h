// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/random.h"
#include "engine/view_state.h"

#include <cstddef>

namespace versewell {

// The period of the "Spread evenly" walk for an amount of 1..10:
//   amount 1  2  3  4  5  6  7  8  9  10
//   period 10 5  4  3  2  3  4  5  7  0 (no walk)
// Amounts 1-5 start unmasked and mask every period-th entry; 6-10 start
// masked and unmask every period-th entry. Amounts outside 1..10 count as the
// nearest end.
int SpreadPeriod(int amount);

// How many of n entries a random selection masks: amount/10 x n rounded to the
// nearest integer, an exact half to the even neighbour, computed exactly.
// Amounts outside 1..10 count as the nearest end, so it never exceeds n.
//   (5, 21) -> 10      (1, 35) -> 4      (1, 25) -> 2      (10, n) -> n
std::size_t MaskedEntryTarget(int amount, std::size_t n);

// Fills MaskFlags for the entries of Words (line markers included; a selected
// marker shows nothing). No entries: nothing changes. Otherwise every flag is
// reset to 0; in Beginnings nothing is selected. With SpreadEvenly the walk of
// SpreadPeriod starts at a fair random 0 or 1: amount 3, start 0 masks 3, 7,
// 11, ...; start 1 masks 4, 8, 12, ...; amount 6, start p unmasks p+2, p+5, ...
// Otherwise exactly MaskedEntryTarget(Amount, n) entries are masked, every
// such subset equally likely (a partial Fisher-Yates shuffle of the indexes).
void SelectMaskedWords(ViewState& state, RandomGenerator& random);

} // namespace versewell
