// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/body_line_map.h"

#include "drill/text_lines.h"
#include "drill/word_alignment.h"
#include "drill/word_ids.h"
#include "engine/utf.h"
#include "engine/word_rule.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace versewell {

namespace {

// A body's scored words, numbered by one WordIds, and where its lines start
// among them.
struct BodyWords {
    // One entry per scored word, the whole body in text order. LineMapOfBodies numbers both bodies
    // with the same WordIds, so equal ids mean the same word in the old and new body.
    std::vector<std::uint32_t> Ids;
    std::vector<int> LineOfWord;  // 0-based line of each word
    std::vector<int> FirstWord;   // per line, then one past the last word
    // FirstWord holds one start per line plus a closing entry, so a body of 3 lines has 4 entries
    // and Lines() gives 3.
    int Lines() const { return static_cast<int>(FirstWord.size()) - 1; }
    // A line's words are the slice [FirstWord[line], FirstWord[line + 1]) of Ids, so a wordless
    // line gives 0 here and an empty vector from IdsOf.
    int WordsOf(int line) const { return FirstWord[line + 1] - FirstWord[line]; }
    std::vector<std::uint32_t> IdsOf(int line) const
    {
        return {Ids.begin() + FirstWord[line], Ids.begin() + FirstWord[line + 1]};
    }
};

void AddLineWords(BodyWords& body, std::string_view line, int lineIndex, WordIds& ids)
{
    // The span buffer is kept per thread so its capacity is reused from line to line.
    thread_local std::vector<WordSpan> spans;
    FindWords(line, spans);
    for (const WordSpan& span : spans) {
        const std::uint32_t id = ids.Of(line.substr(span.Begin, span.End - span.Begin));
        // Runs without a letter or digit get no entry, so word positions and counts cover scored
        // words only.
        if (id == WordIds::kNoLetters)
            continue;
        body.Ids.push_back(id);
        body.LineOfWord.push_back(lineIndex);
    }
}

BodyWords WordsOfBody(std::u16string_view body, WordIds& ids)
{
    BodyWords words;
    int line = 0;
    for (const std::string& text : TextLinesOf(body)) {
        // A line's start is recorded before its words are added, so a wordless line shares its
        // start with the next line.
        words.FirstWord.push_back(static_cast<int>(words.Ids.size()));
        AddLineWords(words, text, line++, ids);
    }
    // The closing entry lets WordsOf and IdsOf treat the last line like any other.
    words.FirstWord.push_back(static_cast<int>(words.Ids.size()));
    return words;
}

} // namespace

LineMap LineMapOfBodies(std::u16string_view oldBody, std::u16string_view newBody)
{
    WordIds ids;
    // The two bodies go through one WordIds in turn, so a word gets the same id in both.
    const BodyWords before = WordsOfBody(oldBody, ids);
    const BodyWords after = WordsOfBody(newBody, ids);
    const int oldLines = before.Lines();
    const int newLines = after.Lines();
    // target holds, for each old line, the 0-based new line it goes to, or -1 while it is dropped.
    // taken marks claimed new lines, so no two old lines share one.
    std::vector<int> target(static_cast<size_t>(oldLines), -1);  // 0-based new line
    std::vector<char> taken(static_cast<size_t>(newLines), 0);

    // 1. Lines whose words all align to one new line of the same words.
    std::vector<int> pairedWith(before.Ids.size(), -1);
    // Only Right steps pair an old word with a new one. pairedWith[k] becomes that new word's
    // index and stays -1 for an unpaired word.
    for (const AlignStep& step : AlignWords(before.Ids, after.Ids))
        if (step.Kind == AlignKind::Right)
            pairedWith[static_cast<size_t>(step.TextWord)] = step.TypedWord;
    for (int line = 0; line < oldLines; ++line) {
        const int count = before.WordsOf(line);
        if (count == 0)
            continue;
        int newLine = -1;
        bool whole = true;
        for (int w = before.FirstWord[line]; whole && w < before.FirstWord[line + 1]; ++w) {
            const int paired = pairedWith[static_cast<size_t>(w)];
            const int at = paired < 0 ? -1 : after.LineOfWord[static_cast<size_t>(paired)];
            whole = at >= 0 && (newLine < 0 || at == newLine);
            newLine = at;
        }
        // An equal word count means M holds nothing but these words. The first old line to claim M
        // wins, and a later line with the same words is left for step 2.
        if (whole && after.WordsOf(newLine) == count && !taken[static_cast<size_t>(newLine)]) {
            target[static_cast<size_t>(line)] = newLine;
            taken[static_cast<size_t>(newLine)] = 1;
        }
    }

    // 2. Moved lines: the same words on a line not yet taken.
    std::map<std::vector<std::uint32_t>, std::deque<int>> freeLines;
    // Free new lines are keyed by their exact id sequence. Each deque keeps its lines in text
    // order, so equal old lines pair with equal new lines front to back.
    for (int line = 0; line < newLines; ++line)
        if (!taken[static_cast<size_t>(line)] && after.WordsOf(line) > 0)
            freeLines[after.IdsOf(line)].push_back(line);
    if (!freeLines.empty()) {
        for (int line = 0; line < oldLines; ++line) {
            if (target[static_cast<size_t>(line)] >= 0 || before.WordsOf(line) == 0)
                continue;
            // A match needs the same ids in the same order, and each match consumes the front
            // line. Two old lines with the same words and one such free new line carry only the
            // first old line.
            const auto found = freeLines.find(before.IdsOf(line));
            if (found == freeLines.end() || found->second.empty())
                continue;
            target[static_cast<size_t>(line)] = found->second.front();
            taken[static_cast<size_t>(found->second.front())] = 1;
            found->second.pop_front();
        }
    }

    // 3. Lines without words, by their distance from a carried line: first
    // from the one before (or the start), then from the one after (or the end).
    for (const int direction : {+1, -1}) {
        // Anchors start one step outside the body, at -1 or at the line count. Wordless lines at
        // the start or end are then measured from that edge.
        int anchorOld = direction > 0 ? -1 : oldLines;
        int anchorNew = direction > 0 ? -1 : newLines;
        bool open = true;  // only wordless lines since the anchor, on both sides
        for (int step = 0; step < oldLines; ++step) {
            // The +1 pass walks the old lines top down and the -1 pass bottom up. The second pass
            // can place wordless lines the first left, such as those after the last carried line.
            const int line = direction > 0 ? step : oldLines - 1 - step;
            const int carried = target[static_cast<size_t>(line)];
            if (carried >= 0) {
                anchorOld = line;
                anchorNew = carried;
                open = true;
                continue;
            }
            // A worded line that is not carried closes the run. Wordless lines after it wait for
            // the next carried line, which reopens the run.
            if (before.WordsOf(line) > 0) {
                open = false;
                continue;
            }
            if (!open)
                continue;
            // The line keeps its offset from the anchor. With anchor old 4 -> new 6, old 5 goes to
            // new 7 on the way down, and old 3 to new 5 on the way up.
            const int newLine = anchorNew + (line - anchorOld);
            // The target must exist and be wordless too. Otherwise the run closes, so no later
            // line in this direction is placed past the mismatch.
            if (newLine < 0 || newLine >= newLines || after.WordsOf(newLine) > 0) {
                open = false;
                continue;
            }
            // A taken target leaves this line to the other pass without closing the run.
            if (!taken[static_cast<size_t>(newLine)]) {
                target[static_cast<size_t>(line)] = newLine;
                taken[static_cast<size_t>(newLine)] = 1;
            }
        }
    }

    std::vector<std::pair<int, int>> pairs;
    // Pairs are turned to 1-based line numbers and come out in ascending old-line order.
    for (int line = 0; line < oldLines; ++line)
        if (target[static_cast<size_t>(line)] >= 0)
            pairs.push_back({line + 1, target[static_cast<size_t>(line)] + 1});
    return LineMapOfPairs(std::move(pairs));
}

} // namespace versewell
