// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_line.h"

#include "engine/compose.h"
#include "engine/letters.h"
#include "engine/line_order.h"
#include "engine/utf.h"

namespace versewell {

// The shown line and the plain line are walked token by token in step, both as NUL-ended lists. A
// token is a drill word only when its (Line, Token) pair matches the next drill word. Any other
// token, such as a dash, keeps its shown form.
DrillLine BuildDrillLine(const ViewState& state, const FirstLetterDrill& drill, int line)
{
    DrillLine out;
    const std::vector<std::string>& shownLines = ShownLineList(state);
    // A line past either list gives an empty DrillLine: no text, no reached words and no levels.
    if (line < 0 || line >= static_cast<int>(shownLines.size()) || line >= static_cast<int>(state.PlainLines.size()))
        return out;
    const std::string_view shown = shownLines[static_cast<std::size_t>(line)];
    const std::string_view plain = state.PlainLines[static_cast<std::size_t>(line)];
    // `word` starts at the line's first drill word and moves on only when a token matches it, so
    // each token's check costs constant time.
    int word = drill.FirstWordOfLine(line);
    std::string drawn;  // the tokens of Text, each followed by NUL, to order them
    std::size_t shownAt = 0, plainAt = 0;
    // The loop ends once shownAt passes the end, so a trailing NUL adds no empty token.
    for (int token = 0; shownAt < shown.size(); ++token) {
        std::size_t shownEnd = shown.find('\0', shownAt);
        if (shownEnd == std::string_view::npos) shownEnd = shown.size();
        std::size_t plainEnd = plain.find('\0', plainAt);
        if (plainEnd == std::string_view::npos) plainEnd = plain.size();
        const bool isWord = word < drill.WordCount() && drill.Word(word).Line == line && drill.Word(word).Token == token;
        const WordScore score = isWord ? drill.Score(word) : WordScore::Pending;
        // Words not yet scored keep their covered form. Recalled, Prompted and Wrong words get
        // their full plain text, and a Reached entry whose start and length count UTF-16 units of
        // Text.
        if (score == WordScore::Pending || score == WordScore::NotReached) {
            AppendWide(out.Text, shown.substr(shownAt, shownEnd - shownAt));
            drawn.append(shown.substr(shownAt, shownEnd - shownAt));
        } else {
            const int start = static_cast<int>(out.Text.size());
            const std::string full = WithoutCoverMarks(plain.substr(plainAt, plainEnd - plainAt));
            AppendWide(out.Text, full);
            drawn.append(full);
            out.Reached.push_back({start, static_cast<int>(out.Text.size()) - start, score == WordScore::Wrong});
        }
        // `drawn` keeps one NUL after each token, as the plain line does, so ShownLineLevels can
        // pair its tokens with the plain ones.
        drawn.push_back('\0');
        if (isWord) ++word;
        shownAt = shownEnd + 1;
        plainAt = plainEnd + 1;
    }
    // A line past LineDirections is taken to hold no right-to-left letters.
    const auto direction = static_cast<std::size_t>(line) < state.LineDirections.size()
                               ? state.LineDirections[static_cast<std::size_t>(line)]
                               : LineHoldsNoRightToLeft;
    if (direction != LineHoldsNoRightToLeft) {
        out.Levels = ShownLineLevels(WithoutCoverMarks(plain), drawn, direction == LineRunsRightToLeft);
        // Levels that do not cover each code unit of Text are dropped, and the line is drawn as a
        // line without levels.
        if (out.Levels.size() != out.Text.size())
            out.Levels.clear();
    }
    return out;
}

} // namespace versewell
