// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_summary.h"

#include "engine/utf.h"

namespace versewell {

// This scans every drill word. A word whose line lies past PlainLines gets an empty token and so
// an empty Word. trimmed() removes the blanks around the token, and Line comes from the word's
// place in the text.
std::vector<ScoredWord> WordsScored(const FirstLetterDrill& drill, const ViewState& state, WordScore score)
{
    std::vector<ScoredWord> words;
    for (int i = 0; i < drill.WordCount(); ++i) {
        if (drill.Score(i) != score)
            continue;
        const DrillWord& word = drill.Word(i);
        std::string_view token;
        if (word.Line < static_cast<int>(state.PlainLines.size()))
            token = NthEntry(state.PlainLines[static_cast<std::size_t>(word.Line)], word.Token);
        const std::u16string wide = Utf8ToWide(WithoutCoverMarks(token));
        words.push_back({QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size())).trimmed(), drill.Place(i).Line});
    }
    return words;
}

} // namespace versewell
