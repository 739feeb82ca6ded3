// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/word_heat.h"

#include "drill/word_places.h"
#include "progress/carried_drills.h"
#include "progress/weak_lines.h"

#include "engine/word_rule.h"

namespace versewell {

namespace {
// A place with no entry gives a zero count, {0, 0}, and nothing is inserted into the map.
template <typename Key>
HeatCount Found(const std::map<Key, HeatCount>& counts, const Key& key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? HeatCount{} : found->second;
}

// A drill is counted by its words only when two things hold. Its words must have been cut by the
// current rule, or the earlier rule must still hold for this body. It must also name at least one
// wrong or prompted word. A drill that names no words falls back to its line lists.
bool KnowsWords(const ProgressRecord& record, bool earlierWordsHold)
{
    if (record.WordRule != kWordRule && !earlierWordsHold)
        return false;
    return !record.WrongWords.empty() || !record.PromptedWords.empty();
}

// Adds one drill's marks, each place once: wrong when it is wrong in this
// drill, prompted otherwise.
template <typename Key>
void AddMarks(std::map<Key, HeatCount>& counts, const std::vector<Key>& wrong, const std::vector<Key>& prompted)
{
    // Prompted places are entered first as not wrong, and try_emplace ignores duplicates. Wrong
    // places then overwrite them as wrong. Wrong "2.1" with prompted "2.1,3.4" adds one Wrong to
    // {2,1} and one Prompted to {3,4}.
    std::map<Key, bool> inDrill;  // place -> wrong in this drill
    for (const Key& place : prompted)
        inDrill.try_emplace(place, false);
    for (const Key& place : wrong)
        inDrill[place] = true;
    for (const auto& [place, isWrong] : inDrill)
        ++(isWrong ? counts[place].Wrong : counts[place].Prompted);
}

std::vector<std::pair<int, int>> Places(const std::string& list)
{
    std::vector<std::pair<int, int>> places;
    for (const WordPlace& place : ParseWordPlaces(list))
        places.emplace_back(place.Line, place.Word);
    return places;
}

void AddDrill(WordHeat& heat, const ProgressRecord& record, bool earlierWordsHold)
{
    // Every drill adds to Drills, whether its marks are counted by word or by line.
    ++heat.Drills;
    if (KnowsWords(record, earlierWordsHold))
        AddMarks(heat.Words, Places(record.WrongWords), Places(record.PromptedWords));
    else
        AddMarks(heat.Lines, ParseLineList(record.Lines), ParseLineList(record.PromptedLines));
}
} // namespace

HeatCount WordHeat::WordCount(int line, int word) const { return Found(Words, {line, word}); }

HeatCount WordHeat::LineCount(int line) const { return Found(Lines, line); }

WordHeat CountHeat(const std::vector<const ProgressRecord*>& drills, bool earlierWordsHold)
{
    WordHeat heat;
    for (const ProgressRecord* drill : drills)
        AddDrill(heat, *drill, earlierWordsHold);
    return heat;
}

WordHeat HeatOf(const std::vector<TimedRecord>& rowsOldestFirst, const std::string& textHash, int lastDrills)
{
    // This overload leaves earlierWordsHold at its default of true.
    return HeatOf(LastDrillsOnBody(rowsOldestFirst, textHash, lastDrills), lastDrills);
}

WordHeat HeatOf(const std::vector<ProgressRecord>& drillsOldestFirst, int lastDrills, bool earlierWordsHold)
{
    // The window works as in WeakLines: a negative lastDrills takes none, and a larger one takes
    // every drill.
    const size_t count = std::min(drillsOldestFirst.size(), size_t(std::max(lastDrills, 0)));
    std::vector<const ProgressRecord*> drills;
    // The pointers point into drillsOldestFirst, which outlives the CountHeat call that reads
    // them.
    for (auto it = drillsOldestFirst.end() - static_cast<std::ptrdiff_t>(count); it != drillsOldestFirst.end(); ++it)
        drills.push_back(&*it);
    return CountHeat(drills, earlierWordsHold);
}

} // namespace versewell
