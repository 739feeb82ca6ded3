// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/recite_grammar.h"

#include <cmath>
#include <cstdlib>

namespace versewell {

ReciteGrammar BuildReciteGrammar(const std::vector<int>& wordLines, const std::vector<bool>& sayable,
                                 const GrammarWeights& weights)
{
    // There is one state before each word and one at the end, e.g. 3 words -> 4 states.
    const int n = static_cast<int>(wordLines.size());
    ReciteGrammar grammar;
    grammar.States = n + 1;
    // A word past the end of `sayable` counts as not sayable, so a short vector is never read out
    // of range.
    auto canSay = [&](int word) { return static_cast<std::size_t>(word) < sayable.size() && sayable[word]; };

    // The first word of each line and the end, to skip a line in one step.
    std::vector<int> lineStarts;
    // For example, wordLines {0, 0, 1} gives {0, 2}, and the end makes it {0, 2, 3}.
    for (int i = 0; i < n; ++i)
        if (i == 0 || wordLines[i] != wordLines[i - 1])
            lineStarts.push_back(i);
    lineStarts.push_back(n);

    std::size_t line = 0;
    for (int i = 0; i < n; ++i) {
        if (canSay(i))
            grammar.Arcs.push_back({i, i + 1, weights.Word, ArcSays::Word, i});
        // In follow-only mode a word without a pronunciation still needs a noise arc, or no path
        // could reach the end state.
        if (weights.FollowOnly) {
            if (!canSay(i))
                grammar.Arcs.push_back({i, i + 1, weights.Noise, ArcSays::Noise, i});
            continue;
        }
        grammar.Arcs.push_back({i, i + 1, weights.Noise, ArcSays::Noise, i});
        // The probability falls with the reach: SkipWord 0.05 gives 0.05, 0.0025 and 0.000125 for
        // one, two and three words. No arc goes past the end state n.
        for (int k = 1; k <= weights.SkipReach && i + k <= n; ++k)
            grammar.Arcs.push_back({i, i + k, std::pow(weights.SkipWord, k), ArcSays::Nothing, -1});
        // i only grows, so `line` only moves forward; after this loop lineStarts[line] is the
        // start of word i's line.
        while (line + 1 < lineStarts.size() && lineStarts[line + 1] <= i)
            ++line;
        if (lineStarts[line] == i) {
            // With lines {0, 0, 1}, at i = 0 this adds 0 -> 2 with SkipLine and 0 -> 3 with
            // SkipLine squared.
            for (std::size_t lines = 1; lines <= 2 && line + lines < lineStarts.size(); ++lines) {
                // Where a word skip reaches as far, the decoder keeps the likelier arc.
                grammar.Arcs.push_back({i, lineStarts[line + lines],
                                        std::pow(weights.SkipLine, static_cast<double>(lines)), ArcSays::Nothing, -1});
            }
        }
    }
    if (!weights.FollowOnly) {
        // Saying word i-k again leaves the speaker just after it, so the arc goes back to state
        // i-k+1. For example, i = 2 and k = 1 gives the arc 2 -> 2 saying word 1.
        for (int i = 1; i <= n; ++i)
            for (int k = 1; k <= weights.AgainReach && i - k >= 0; ++k)
                if (canSay(i - k))
                    grammar.Arcs.push_back({i, i - k + 1, weights.Again, ArcSays::Again, i - k});
    }
    return grammar;
}

std::string EntryName(ArcSays says, int word)
{
    // Nothing has no letter, so its name is the bare number.
    const char* kind = says == ArcSays::Word ? "w" : says == ArcSays::Again ? "a" : says == ArcSays::Noise ? "n" : "";
    return kind + std::to_string(word);
}

EntryMeaning MeaningOfEntry(const char* name)
{
    // The name needs a kind letter followed by a digit, so "", "w", "w-1" and "x1" all give
    // Nothing.
    if (name == nullptr || name[0] == '\0' || name[1] < '0' || name[1] > '9')
        return {};
    ArcSays says = ArcSays::Nothing;
    switch (name[0]) {
    case 'w': says = ArcSays::Word; break;
    case 'a': says = ArcSays::Again; break;
    case 'n': says = ArcSays::Noise; break;
    default: return {};
    }
    char* end = nullptr;
    // The number must end the name or be followed by "(": "w12" and "w12(2)" give 12, while "w12x"
    // gives Nothing.
    const long word = std::strtol(name + 1, &end, 10);
    // An alternate pronunciation is named "w12(2)".
    if (end == nullptr || (*end != '\0' && *end != '('))
        return {};
    return {says, static_cast<int>(word)};
}

} // namespace versewell
