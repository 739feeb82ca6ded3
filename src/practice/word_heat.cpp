// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/word_heat.h"

#include "practice/carried_drills.h"
#include "practice/weak_lines.h"
#include "practice/word_places.h"

#include <algorithm>
#include <set>

namespace versewell {

// find rather than operator[], so asking about a word adds no entry to the const map.
int WordHeat::WordCount(int line, int word) const
{
    const auto found = Words.find({line, word});
    return found == Words.end() ? 0 : found->second;
}

int WordHeat::LineCount(int line) const
{
    const auto found = Lines.find(line);
    return found == Lines.end() ? 0 : found->second;
}

namespace {
// Records that list wrong or prompted words are counted by word; those without are older records,
// counted by line.
bool KnowsWords(const ProgressRecord& record)
{
    return !record.WrongWords.empty() || !record.PromptedWords.empty();
}

void AddDrill(WordHeat& heat, const ProgressRecord& record)
{
    ++heat.Drills;
    if (KnowsWords(record)) {
        // A set, so a word both wrong and prompted in one drill counts once: "2.1" in both lists
        // adds 1.
        std::set<std::pair<int, int>> words;
        for (const std::string* list : {&record.WrongWords, &record.PromptedWords})
            for (const WordPlace& place : ParseWordPlaces(*list))
                words.insert({place.Line, place.Word});
        for (const auto& word : words)
            ++heat.Words[word];
        return;
    }
    // The same once-per-drill rule for lines, over wrong and prompted lines together.
    std::set<int> lines;
    for (const std::string* list : {&record.Lines, &record.PromptedLines})
        for (const int line : ParseLineList(*list))
            lines.insert(line);
    for (const int line : lines)
        ++heat.Lines[line];
}
} // namespace

WordHeat HeatOf(const std::vector<TimedRecord>& rowsOldestFirst, const std::string& textHash, int lastDrills)
{
    // First narrows the rows to this text's drills renumbered on its present body, then counts
    // them.
    return HeatOf(LastDrillsOnBody(rowsOldestFirst, textHash, lastDrills), lastDrills);
}

WordHeat HeatOf(const std::vector<ProgressRecord>& drillsOldestFirst, int lastDrills)
{
    WordHeat heat;
    // A negative lastDrills counts none; more than there are counts all: 3 drills with lastDrills
    // 5 gives count 3, from begin().
    const size_t count = std::min(drillsOldestFirst.size(), size_t(std::max(lastDrills, 0)));
    // Starting count from the end takes the newest drills.
    for (auto it = drillsOldestFirst.end() - count; it != drillsOldestFirst.end(); ++it)
        AddDrill(heat, *it);
    return heat;
}

} // namespace versewell
