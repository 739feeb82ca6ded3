// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/word_alignment.h"

#include "drill/anchored_alignment.h"

namespace versewell {

bool AlignWords(const LinedWords& text, const LinedWords& typed, std::vector<AlignStep>& steps, AlignMemory& memory,
                AlignWay way)
{
    const int n = static_cast<int>(text.Ids.size()), m = static_cast<int>(typed.Ids.size());
    // Auto aligns exactly only when n × m fits within kExactAlignCells; the product is taken in 64
    // bits so that large word counts cannot overflow an int.
    const bool exact = way == AlignWay::Exact || (way == AlignWay::Auto && std::int64_t{n} * m <= kExactAlignCells);
    std::vector<std::pair<int, int>>& matches = memory.Matches;
    matches.clear();
    if (exact)
        LongestCommonSubsequence(text.Ids, typed.Ids, 0, n, 0, m, matches, memory.Subsequence);
    else
        AnchoredMatches(text.Ids, typed.Ids, matches, memory.Subsequence);
    KeepTypedLinesTogether(text, typed, matches, memory.Table);

    steps.clear();
    // Each Right or Wrong step covers one text word and one typed word together, so there are at
    // most n + m minus the matches steps.
    steps.reserve(static_cast<std::size_t>(n + m) - matches.size());
    int i = 0, j = 0;
    // gap moves i and j up to (i1, j1): it first pairs left-over words as Wrong, then makes the
    // remaining text words Missing and the remaining typed words Extra; from i=1, j=1 up to (2, 3)
    // it gives Wrong(1,1), Extra(-,2).
    const auto gap = [&](int i1, int j1) {
        for (; i < i1 && j < j1; ++i, ++j)
            steps.push_back({AlignKind::Wrong, i, j});
        for (; i < i1; ++i)
            steps.push_back({AlignKind::Missing, i, -1});
        for (; j < j1; ++j)
            steps.push_back({AlignKind::Extra, -1, j});
    };
    for (const std::pair<int, int>& p : matches) {
        gap(p.first, p.second);
        // The matches rise in both indices, so after gap i and j stand exactly on this match.
        steps.push_back({AlignKind::Right, i++, j++});
    }
    // The words after the last match, or all of them when there is no match, go through the same
    // pairing.
    gap(n, m);
    return exact;
}

std::vector<AlignStep> AlignWords(const std::vector<std::uint32_t>& text, const std::vector<std::uint32_t>& typed,
                                  const std::vector<int>& textLines, const std::vector<int>& typedLines)
{
    std::vector<AlignStep> steps;
    AlignMemory memory;
    AlignWords({text, textLines}, {typed, typedLines}, steps, memory);
    return steps;
}

} // namespace versewell
