#pragma once
#include "practice/word_alignment.h"

#include <QString>
#include <QStringView>

#include <string>
#include <vector>

namespace versewell {

// A word of the text or of an attempt as shown in the result: the token
// without the blanks around it, and its view line (0-based).
struct WrittenWord {
    QString Shown;
    int Line = 0;
};

// A written attempt checked against the text.
struct WriteOutCheck {
    std::vector<WrittenWord> TextWords;   // words with a letter or digit, in order
    std::vector<WrittenWord> TypedWords;
    std::vector<AlignStep> Steps;         // AlignWords of the two, folded
    int Right = 0;                        // text words the attempt matches
    // The gutter's numbers (from 1) of the lines with a wrong or missed word,
    // ascending, comma-separated: "3,17".
    std::string Lines;
    int Words() const { return static_cast<int>(TextWords.size()); }
    int Missed() const { return Words() - Right; }
};

// The words of lines of UTF-8 text, cut as the view cuts them into tokens;
// tokens without a letter or digit are no words.
//   {"—·'Tis·so,", "all·right"} -> 'Tis (0) so, (0) all (1) right (1)
std::vector<WrittenWord> WordsOfLines(const std::vector<std::string>& lines);

// Checks `attempt` (lines separated by LF, CR LF or CR) against the view
// lines of the text. Case, accents and punctuation do not matter.
WriteOutCheck CheckWrittenAttempt(const std::vector<std::string>& textLines, QStringView attempt);

} // namespace versewell
