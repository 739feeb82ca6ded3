// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test recitations: a text said by a synthetic voice, whole or with the
// faults a learner makes (a line left out, two words swapped, a word
// replaced), and the truth of what was said. Shared by the tests and the
// benchmark.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace versewell::recite_test {

enum class Voice { Flite, Espeak };
const char* VoiceName(Voice voice);

// The lines of a text body ('\n' between lines), as UTF-8.
std::vector<std::string> LinesOf(const char* body);

// What was said, by the text's spoken words (SpokenWordsOf numbering).
struct Recitation {
    QString Said;                     // the words as the voice reads them, a line a line
    std::vector<int> LeftOutLines;    // text line indexes left out
    std::vector<int> LeftOutWords;    // the words of those lines
    std::vector<std::pair<int, int>> Swaps;  // word pairs said the other way round
    std::vector<int> Replaced;        // words replaced by another word
    std::vector<int> SaidWords;       // words said in their place (not left out, swapped or replaced)
};

Recitation Clean(const std::vector<std::string>& lines);
// Leaves out the line with words nearest the middle of the text.
Recitation LineLeftOut(const std::vector<std::string>& lines);
// Swaps two neighbouring words in two lines a third and two thirds in.
Recitation TwoSwaps(const std::vector<std::string>& lines);
// Replaces three words (at a quarter, a half, three quarters) by words of
// another sound.
Recitation ThreeReplaced(const std::vector<std::string>& lines);

// The recitation said by `voice` at `speed` (1 the voice's own pace, 1.25
// a quarter faster), as 16 kHz mono samples; empty with `error` when the
// voice cannot be run.
std::vector<std::int16_t> Say(Voice voice, const QString& said, double speed, QString& error);

} // namespace versewell::recite_test

#include "recite/recite_listener.h"

namespace versewell::recite_test {

// How a follower's verdicts match what was said.
struct Tally {
    int Said = 0;             // words said in their place
    int SaidNotHeard = 0;     // of them, marked not heard
    int Lines = 0;            // lines left out
    int LinesCaught = 0;      // of them, every word not heard
    int Swaps = 0;
    int SwapsCaught = 0;      // a word of the pair not heard
    int Replaced = 0;
    int ReplacedCaught = 0;   // the word not heard
    Tally& operator+=(const Tally& other);
};
Tally TallyOf(const Recitation& recitation, const std::vector<WordVerdict>& verdicts);

// The verdicts as one character a word: 'H' heard, '?' unsure, '.' not heard.
std::string VerdictString(const std::vector<WordVerdict>& verdicts);

// A recitation followed block by block (100 ms), as the follower is fed.
struct Followed {
    std::vector<WordVerdict> Verdicts;
    std::vector<int> ShownAfterBlock;  // per word, the block after which it was shown; -1 never
    double Seconds = 0;                // audio length
    QString Error;
};
Followed Follow(const ReciteSetup& setup, const std::vector<std::int16_t>& samples);

} // namespace versewell::recite_test

namespace versewell::recite_test {
// Writes 16 kHz mono samples as a WAV file; false when it cannot.
bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples);
} // namespace versewell::recite_test
