// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace versewell {

// Working memory of LongestCommonSubsequence, kept from one call to the next.
struct SubsequenceMemory {
    std::vector<int> A, B;                 // the words renumbered from 0
    std::vector<int> Count, Slot, Offset;  // per word number, for one stretch of B
    std::vector<int> Touched;              // the word numbers seen in that stretch
    std::vector<int> Bits;                 // bit places of the rare words, by word
    std::vector<std::uint64_t> Dense;      // bit masks of the frequent words
    std::vector<std::uint64_t> Row, Scratch;
    std::vector<int> Forward, Backward;
    std::vector<std::uint32_t> Table;      // the small stretches' full table
    // The rows of one pass kept for the walk back: each row's band words.
    struct KeptRow {
        std::size_t At = 0;  // into Kept
        int First = 0, Last = -1;  // the band's words; First never falls
    };
    std::vector<std::uint64_t> Kept;
    std::vector<KeptRow> KeptRows;
    std::vector<int> Frozen;  // per word: the last row whose band held it, or -1
    std::int64_t MostKeptWords = std::int64_t{1} << 22;  // 32 MB of kept rows
};

// Appends to `matches` the pairs (index in a, index in b) of a longest common
// subsequence of a[a0, a1) and b[b0, b1), in order. Exact. Between equally
// long ones it leans to early matches in `a`.
//   a {x a b c}, b {a b c x} -> (1,0) (2,1) (3,2)
//
// Speed: the lengths of a whole row of the table come 64 columns to a
// machine word (bit-parallel), within a band of diagonals that holds every
// longest one. A stretch whose band rows fit in 32 MB keeps them all and
// walks back over them: one pass (MostKeptWords). A larger one is halved (Hirschberg) until
// its halves fit, at about twice the time of one pass; the memory stays
// linear in |a| + |b| but for that 32 MB.
void LongestCommonSubsequence(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int a0, int a1,
                              int b0, int b1, std::vector<std::pair<int, int>>& matches, SubsequenceMemory& memory);

} // namespace versewell
