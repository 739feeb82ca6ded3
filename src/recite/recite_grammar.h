// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace versewell {

// What an arc of the grammar says.
enum class ArcSays {
    Word,    // the word, in its place: it is heard
    Again,   // one of the last few words said once more
    Noise,   // the model's noise unit standing for the word (a slip, a cough)
    Nothing, // a skip: no sound at all
};

struct GrammarArc {
    int From = 0;
    int To = 0;
    double Probability = 1.0;
    ArcSays Says = ArcSays::Nothing;
    int Word = -1;  // the word said (Word, Again) or stood for (Noise); -1 for Nothing
    friend bool operator==(const GrammarArc&, const GrammarArc&) = default;
};

// How likely each way on from a place is.
struct GrammarWeights {
    double Word = 0.65;
    double Noise = 0.2;
    double SkipWord = 0.05;
    double SkipLine = 0.05;
    double Again = 0.05;
    int AgainReach = 4;    // how many of the last words may be said again
    int SkipReach = 3;     // the most words one step may skip
    bool FollowOnly = false; // the plain forced alignment: words in order, nothing else
    // The power the probabilities are raised to against the acoustic
    // scores, as the decoder does with a grammar read from a file (its
    // language weight, 6.5). Lower lets the sound decide more often between
    // a word and a skip, a slip or a repeat: more replaced words are caught,
    // but many more said words are lost (bench_recite, Annabel Lee: power 1
    // loses 3.2% and 22.5% of the words said by flite and espeak-ng, 6.5
    // loses 0.2% and 9.8%).
    double Power = 6.5;
};

// The grammar of a recitation: state i is the place before word i, state
// `words` (the count) the end. From each place: the word itself, the noise
// unit for it, a skip of one to SkipReach words (Probability SkipWord to the
// power of the words skipped), at the start of a line a skip of the whole
// line (and of two lines, SkipLine squared), and each of the last AgainReach
// words said again, which leads back to the place after it. Skips are null
// arcs; the decoder takes one null arc at a time, so each reach has an arc
// of its own. Words without a pronunciation (`sayable` false) have no Word
// or Again arc.
//   lines {0, 0, 1} -> 0 -a-> 1 -b-> 2 -c-> 3; 1 ~> 3 (skip two); 0 ~> 2 (line); 2 -b-> 2 (b again); ...
struct ReciteGrammar {
    int States = 0;
    std::vector<GrammarArc> Arcs;
};
ReciteGrammar BuildReciteGrammar(const std::vector<int>& wordLines, const std::vector<bool>& sayable,
                                 const GrammarWeights& weights = {});

// The name of the decoder's dictionary entry for an arc: "w12", "a12", "n12".
std::string EntryName(ArcSays says, int word);
// The arc kind and word of an entry name; Says Nothing for any other name.
struct EntryMeaning {
    ArcSays Says = ArcSays::Nothing;
    int Word = -1;
    friend bool operator==(const EntryMeaning&, const EntryMeaning&) = default;
};
EntryMeaning MeaningOfEntry(const char* name);

} // namespace versewell
