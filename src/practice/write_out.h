// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/word_alignment.h"
#include "practice/word_ids.h"
#include "practice/word_places.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

namespace versewell {

// Where a word lies in the lines of a text: its view line (0-based) and the
// bytes it is shown with (the word and the punctuation after it, without
// blanks).
struct WrittenWord {
    int Line = 0;
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
};

// Lines of UTF-8 text and their words: runs of word bytes as the view cuts
// them into tokens; a run without a letter or digit is no word.
//   {"—·'Tis·so,", "all·right"} -> 'Tis (0) so, (0) all (1) right (1)
struct WrittenText {
    std::vector<std::string> Lines;
    std::vector<WrittenWord> Words;
    std::vector<std::uint32_t> Ids;  // per word, WordIds of the words' runs
    QString Shown(int word) const;   // the word as shown: "so,"
};

// A written attempt checked against the text.
struct WriteOutCheck {
    WrittenText Text;
    WrittenText Typed;
    std::vector<AlignStep> Steps;  // AlignWords of the two
    int Right = 0;                 // text words the attempt matches
    // The gutter's numbers (from 1) of the lines with a wrong or missed word,
    // ascending, comma-separated: "3,17".
    std::string Lines;
    // The text words missed (wrong or left out), in text order.
    std::vector<WordPlace> MissedWords;
    int Words() const { return static_cast<int>(Text.Words.size()); }
    int Missed() const { return Words() - Right; }
};

// Checks `attempt` (lines separated by LF, CR LF or CR) against the view
// lines of the text. Case, accents and punctuation do not matter.
WriteOutCheck CheckWrittenAttempt(const std::vector<std::string>& textLines, QStringView attempt);

// The same, keeping its memory from one check to the next (as the window
// keeps its word lists from one composition to the next).
class AttemptChecker {
public:
    const WriteOutCheck& Check(const std::vector<std::string>& textLines, QStringView attempt);

private:
    WriteOutCheck check_;
    WordIds ids_;
    std::vector<std::pair<int, int>> matches_;
    std::vector<int> wordLines_;
    std::vector<std::uint8_t> missed_;
};

} // namespace versewell
