// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/common_subsequence.h"
#include "drill/line_ties.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace versewell {

// One step of a written attempt laid against the text, in reading order.
enum class AlignKind {
    Right,    // the typed word is the text word
    Wrong,    // the typed word stands where the text word should be
    Missing,  // a text word the attempt leaves out
    Extra,    // a typed word with no text word
};

struct AlignStep {
    AlignKind Kind = AlignKind::Right;
    int TextWord = -1;   // index into the text's words; -1 for Extra
    int TypedWord = -1;  // index into the typed words; -1 for Missing
    friend bool operator==(const AlignStep&, const AlignStep&) = default;
};

// How AlignWords finds the matches: exactly up to kExactAlignCells and
// quickly beyond (Auto), or always one way (for comparing the two).
enum class AlignWay { Auto, Exact, Quick };

// The most text words x typed words that Auto aligns exactly: 2^30, e.g.
// 32,768 x 32,768 words.
inline constexpr std::int64_t kExactAlignCells = std::int64_t{1} << 30;

struct AlignMemory {
    std::vector<std::pair<int, int>> Matches;
    SubsequenceMemory Subsequence;
    std::vector<int> Table;
};

// Aligns two lists of words, given as numbers (WordIds: equal numbers are
// equal words), so that as many text words as possible are Right: a longest
// common subsequence, exactly (AlignWay::Exact, and Auto up to
// kExactAlignCells; beyond, AnchoredMatches, which may find fewer). Of the
// alignments with as many Right, the one that keeps each typed line's words
// on one text line, then the earliest matches (KeepTypedLinesTogether).
// Between two Right words, left-over text and typed words pair up as Wrong
// in order; the rest are Missing or Extra.
//   text {a b c}, typed {a x c d} -> Right(0,0) Wrong(1,1) Right(2,2) Extra(-,3)
// Returns whether the alignment was exact.
bool AlignWords(const LinedWords& text, const LinedWords& typed, std::vector<AlignStep>& steps, AlignMemory& memory,
                AlignWay way = AlignWay::Auto);

// The same with fresh memory; the lines (one per word) may be left empty.
std::vector<AlignStep> AlignWords(const std::vector<std::uint32_t>& text, const std::vector<std::uint32_t>& typed,
                                  const std::vector<int>& textLines = {}, const std::vector<int>& typedLines = {});

} // namespace versewell
