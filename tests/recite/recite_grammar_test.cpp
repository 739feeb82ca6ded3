// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/recite_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace versewell {
namespace {

bool Has(const ReciteGrammar& grammar, const GrammarArc& arc)
{
    return std::find(grammar.Arcs.begin(), grammar.Arcs.end(), arc) != grammar.Arcs.end();
}

int Count(const ReciteGrammar& grammar, int from, ArcSays says)
{
    return static_cast<int>(std::count_if(grammar.Arcs.begin(), grammar.Arcs.end(),
                                          [&](const GrammarArc& a) { return a.From == from && a.Says == says; }));
}

TEST(ReciteGrammar, WordsInOrderWithSkipsRepeatsAndNoise)
{
    // Three lines: "a b" / "c d e f" / "g".
    const std::vector<int> lines = {0, 0, 1, 1, 1, 1, 2};
    const GrammarWeights w;
    const ReciteGrammar grammar = BuildReciteGrammar(lines, std::vector<bool>(lines.size(), true), w);
    EXPECT_EQ(grammar.States, 8);
    const GrammarArc expected[] = {
        {0, 1, w.Word, ArcSays::Word, 0},      {6, 7, w.Word, ArcSays::Word, 6},
        {3, 4, w.Noise, ArcSays::Noise, 3},    // the noise unit stands for "d"
        {3, 4, w.SkipWord, ArcSays::Nothing, -1},
        {3, 6, w.SkipWord * w.SkipWord * w.SkipWord, ArcSays::Nothing, -1},  // "d e f" skipped
        {2, 6, w.SkipLine, ArcSays::Nothing, -1},   // the line "c d e f" in one step
        {2, 7, w.SkipLine * w.SkipLine, ArcSays::Nothing, -1},  // two lines
        {5, 5, w.Again, ArcSays::Again, 4},    // "e" again, straight after it
        {5, 2, w.Again, ArcSays::Again, 1},    // "b" again, four words back
        {7, 7, w.Again, ArcSays::Again, 6},    // the last word again at the end
    };
    for (const GrammarArc& arc : expected)
        EXPECT_TRUE(Has(grammar, arc)) << arc.From << "->" << arc.To << " word " << arc.Word;
    // No more than four words back, no skip beyond three words but by lines.
    EXPECT_EQ(Count(grammar, 6, ArcSays::Again), 4);
    EXPECT_EQ(Count(grammar, 2, ArcSays::Again), 2);
    EXPECT_FALSE(Has(grammar, {0, 4, std::pow(w.SkipWord, 4), ArcSays::Nothing, -1}));
    for (const GrammarArc& arc : grammar.Arcs) {
        EXPECT_GE(arc.To, 0);
        EXPECT_LT(arc.To, grammar.States);
    }
}

TEST(ReciteGrammar, PlainFollowingAndUnsayableWords)
{
    GrammarWeights follow;
    follow.FollowOnly = true;
    const ReciteGrammar grammar = BuildReciteGrammar({0, 0, 1}, {true, false, true}, follow);
    // Each word in its place; a word without a pronunciation by the noise unit.
    const std::vector<GrammarArc> expected = {
        {0, 1, follow.Word, ArcSays::Word, 0},
        {1, 2, follow.Noise, ArcSays::Noise, 1},
        {2, 3, follow.Word, ArcSays::Word, 2},
    };
    EXPECT_EQ(grammar.Arcs, expected);
    // The full grammar never says an unsayable word, nor again.
    const ReciteGrammar full = BuildReciteGrammar({0, 0, 1}, {true, false, true});
    for (const GrammarArc& arc : full.Arcs)
        EXPECT_FALSE(arc.Word == 1 && (arc.Says == ArcSays::Word || arc.Says == ArcSays::Again));
}

TEST(ReciteGrammar, EntryNamesCarryTheArcAndWord)
{
    const struct {
        const char* Name;
        EntryMeaning Meaning;
    } rows[] = {
        {"w0", {ArcSays::Word, 0}},    {"a12", {ArcSays::Again, 12}}, {"n7", {ArcSays::Noise, 7}},
        {"w12(2)", {ArcSays::Word, 12}}, {"<sil>", {}},              {"[NOISE]", {}},
        {"w", {}},                     {"x3", {}},                    {"w3x", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MeaningOfEntry(row.Name), row.Meaning) << row.Name;
    for (const ArcSays says : {ArcSays::Word, ArcSays::Again, ArcSays::Noise})
        EXPECT_EQ(MeaningOfEntry(EntryName(says, 1234).c_str()), (EntryMeaning{says, 1234}));
}

} // namespace
} // namespace versewell
