// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drill/word_alignment.h"
#include "drill/word_ids.h"
#include "drill/word_places.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

namespace versewell {

// Where a word lies in the lines of a text: its line (an index into Lines)
// and the bytes it is shown with: the word, the punctuation before it since
// the last blank or word, and the punctuation after it up to the next blank.
struct WrittenWord {
    int Line = 0;
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
};

// Lines of UTF-8 text and their words: the words as the view cuts
// them into tokens; a run without a letter or digit is no word, and is shown
// with the word after it (at the end of a line, the word before).
//   {"\"'Tis so,\" — all", "right"} -> "'Tis (0) so," (0) — all (0) right (1)
struct WrittenText {
    std::vector<std::string> Lines;
    std::vector<WrittenWord> Words;
    std::vector<std::uint32_t> Ids;  // per word, WordIds of the words' runs
    std::vector<int> WordLines;      // per word, its Line
    QString Shown(int word) const;   // the word as shown: "so,\""
};

// A written attempt checked against the text.
struct WriteOutCheck {
    WrittenText Text;
    std::vector<int> LineNumbers;  // per line of Text, its number in the whole text
    WrittenText Typed;
    std::vector<AlignStep> Steps;  // AlignWords of the two
    bool Exact = true;             // the most Right words there can be
    int Right = 0;                 // text words the attempt matches
    // The numbers of the text lines with a wrong or missed word, ascending,
    // comma-separated: "3,17".
    std::string Lines;
    // The text words missed (wrong or left out), in text order: the line's
    // number and the word's place from 1 among the words of that line.
    std::vector<WordPlace> MissedWords;
    int Words() const { return static_cast<int>(Text.Words.size()); }
    int Missed() const { return Words() - Right; }
};

// True when `attempt` holds no letter or digit (only blanks, line breaks or
// punctuation): nothing to check.
bool NothingWritten(QStringView attempt);

// Checks `attempt` (lines separated by LF, CR LF or CR) against the lines
// of a text, numbered `lineNumbers` (one per line, rising; empty: 1, 2, ...).
// Case, accents and punctuation do not matter.
//   lines {"He maketh me", "He restoreth my soul"}, numbers {7, 8},
//   attempt "He restoreth my soul" -> Right 4 of 7, Lines "7",
//   MissedWords {7.1, 7.2, 7.3}
WriteOutCheck CheckWrittenAttempt(const std::vector<std::string>& textLines, const std::vector<int>& lineNumbers,
                                  QStringView attempt);

// The same for one text and many attempts, keeping its memory from one check
// to the next (as the window keeps its word lists from one composition to
// the next): the text's words are cut once, by SetText.
class AttemptChecker {
public:
    void SetText(std::vector<std::string> textLines, std::vector<int> lineNumbers);
    const WriteOutCheck& Check(QStringView attempt, AlignWay way = AlignWay::Auto);

private:
    WriteOutCheck check_;
    WordIds ids_;
    AlignMemory memory_;
    std::vector<std::uint8_t> missed_;
};

// A check as the learner sees it: one line per text line, right words plain,
// a missing word red, a wrong word red followed by the typed word struck
// through, an extra typed word struck through after the word it follows; a
// line without words as it stands. Marks are UTF-16 ranges of Text.
//   text "a b c", typed "a x c d" -> Text "a b x c d", Marks {2,1 red} {4,1 struck} {8,1 struck}
struct ShownMark {
    int Start = 0;
    int Length = 0;
    bool Struck = false;  // else red
    friend bool operator==(const ShownMark&, const ShownMark&) = default;
};
struct ShownCheck {
    QString Text;
    std::vector<ShownMark> Marks;
};
ShownCheck ShowCheck(const WriteOutCheck& check);

} // namespace versewell
