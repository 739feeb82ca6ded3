// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/common_subsequence.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace versewell {

// The quick way to lay a very long attempt against its text, not always the
// one with the most matches: into `matches` the pairs (text word, typed word)
// it matches, rising in both.
//   text {a b c}, typed {a x c d} -> (0,0) (2,2)
//
// Both lists are read in step; where they differ, the nearest place within
// 32 words where six words agree again ends the difference, and the stretch
// in between is aligned exactly. Where no such place is near (a long passage
// left out), the first run of six words that occurs once in each of the next
// 4096 words does; failing that, words that occur once in both stretches
// (runs of three words, then eight, then single words) anchor the alignment.
// A stretch without anchors is aligned exactly (LongestCommonSubsequence) up
// to 2^28 cells; beyond that (as diff tools do when the edit distance grows)
// its words are paired in order without looking for common ones. Where an
// anchor or a resumed run is not part of a longest common subsequence, fewer
// words match than could.
void AnchoredMatches(const std::vector<std::uint32_t>& text, const std::vector<std::uint32_t>& typed,
                     std::vector<std::pair<int, int>>& matches, SubsequenceMemory& memory);

} // namespace versewell
