// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/spoken_words.h"

#include "drill/drill_words.h"
#include "engine/split_text.h"
#include "engine/utf.h"

#include <QString>

namespace versewell {

// NFKD splits an accented letter into its base letter and combining marks, and the isMark branch
// skips those marks, so "É" becomes "e". An apostrophe or gap before the first letter adds nothing
// because `kept` is still empty. One after the last letter adds nothing because no letter follows
// it. Trace of u"Dimm’d,": "dimm" is kept, ’ sets apostrophe, "d" appends "'d", and the comma only
// sets gap at the end.
std::string SpokenSpelling(const std::u16string& token)
{
    const QString decomposed = QString::fromStdU16String(token).normalized(QString::NormalizationForm_KD);
    QString kept;
    bool apostrophe = false;
    bool gap = false;
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber()) {
            // An apostrophe counts only between two letters or digits; any
            // other mark between them ("ever—more") parts two spoken words.
            if (!kept.isEmpty() && gap)
                kept.append(QLatin1Char(' '));
            else if (!kept.isEmpty() && apostrophe)
                kept.append(QLatin1Char('\''));
            // A gap outranks an apostrophe between the same two letters, so "a'—b" gives "a b".
            apostrophe = gap = false;
            kept.append(c.toLower());
        } else if (c == QLatin1Char('\'') || c == QChar(0x2019)) {
            apostrophe = true;
        } else if (!c.isMark()) {
            gap = true;
        }
    }
    return kept.toStdString();
}

// Splits the lines with SplitText and collects their drill words. Each drill word is then paired
// with its token's text from per-line token lists rebuilt out of the split words.
std::vector<SpokenWord> SpokenWordsOf(const std::vector<std::string>& lines, const std::vector<int>& lineNumbers)
{
    ViewState state;
    state.TextLines = lines;
    SplitText(state);
    const std::vector<DrillWord> drillWords = CollectDrillWords(state);

    std::vector<SpokenWord> words;
    words.reserve(drillWords.size());
    // Tokens of each line in order, to find a drill word's token text.
    std::vector<std::vector<std::string_view>> tokens(lines.size());
    std::size_t line = 0;
    // A nonzero LineMarkers entry stands for a line break in Words, not a token. It moves on to
    // the next line without being stored, and words past the last line are dropped.
    for (std::size_t k = 0; k < state.Words.size(); ++k) {
        if (k < state.LineMarkers.size() && state.LineMarkers[k] != 0) {
            ++line;
            continue;
        }
        if (line < tokens.size())
            tokens[line].push_back(state.Words[k]);
    }
    // `place` restarts at 1 whenever the drill word's line changes, so it counts drill words, not
    // tokens. The dash token of "— a year ago," gets no place, and "a" is 4.1.
    int lastLine = -1;
    int place = 0;
    for (const DrillWord& drillWord : drillWords) {
        if (drillWord.Line != lastLine) {
            lastLine = drillWord.Line;
            place = 0;
        }
        ++place;
        const std::size_t l = static_cast<std::size_t>(drillWord.Line);
        // A line without a given number is numbered by its 0-based index plus one.
        const int number = l < lineNumbers.size() ? lineNumbers[l] : drillWord.Line + 1;
        std::string_view token;
        // A token index outside the rebuilt lists leaves the token empty, so its spelling is "".
        if (l < tokens.size() && static_cast<std::size_t>(drillWord.Token) < tokens[l].size())
            token = tokens[l][static_cast<std::size_t>(drillWord.Token)];
        words.push_back({drillWord.Line, {number, place}, SpokenSpelling(Utf8ToWide(token))});
    }
    return words;
}

} // namespace versewell
