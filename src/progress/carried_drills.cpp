// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/carried_drills.h"

#include "drill/word_places.h"
#include "part/text_part.h"
#include "progress/review_grade.h"
#include "progress/text_continuation.h"
#include "progress/weak_lines.h"

#include <algorithm>
#include <memory>

namespace versewell {

namespace {

// Lines the map drops vanish. The carried numbers are sorted and duplicates removed, and a list
// with nothing carried gives an empty string. For example, "3,17" through "1-12>2,14-40>15" gives
// "4,18".
std::string CarriedLineList(const std::string& lines, const LineMap& map)
{
    std::vector<int> carried;
    for (const int line : ParseLineList(lines))
        if (const std::optional<int> to = map.NewLineOf(line))
            carried.push_back(*to);
    std::sort(carried.begin(), carried.end());
    carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
    std::string text;
    for (const int line : carried) {
        if (!text.empty())
            text += ',';
        text += std::to_string(line);
    }
    return text;
}

// Only the line of a place is renumbered; its word index stays. Sorting by line, then word, and
// removing duplicates keeps the list in text order.
std::string CarriedWordPlaces(const std::string& places, const LineMap& map)
{
    std::vector<WordPlace> carried;
    for (const WordPlace& place : ParseWordPlaces(places))
        if (const std::optional<int> to = map.NewLineOf(place.Line))
            carried.push_back({*to, place.Word});
    const auto before = [](const WordPlace& a, const WordPlace& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.Word < b.Word;
    };
    std::sort(carried.begin(), carried.end(), before);
    carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
    return FormatWordPlaces(carried);
}

// The maps from a body to the one its text has now, first the next edit's.
// Shared: the bodies before an edit continue the chain of the body after it.
struct MapStep {
    LineMap Map;
    // A null Next ends the chain: after this map the record is numbered on the body the text has
    // now.
    std::shared_ptr<const MapStep> Next;
};

struct BodyChain {
    // Compared with the Hash a drill record carries and with the Hash and Lines of edit rows.
    std::string Body;
    std::shared_ptr<const MapStep> Steps;  // none: the body the text has now
};

} // namespace

std::optional<ProgressRecord> CarriedRecord(const ProgressRecord& record, const LineMap& map)
{
    ProgressRecord carried = record;
    carried.Lines = CarriedLineList(record.Lines, map);
    carried.PromptedLines = CarriedLineList(record.PromptedLines, map);
    carried.WrongWords = CarriedWordPlaces(record.WrongWords, map);
    carried.PromptedWords = CarriedWordPlaces(record.PromptedWords, map);
    const std::optional<TextPart> part = PartFromText(record.Part);
    // A Part that does not parse, or that names the whole text, is kept as it is.
    if (part && !part->Whole()) {
        // Only the lines the map carries: a damaged part may name lines by
        // the billion, the map names the body's own.
        std::vector<int> lines;
        for (const LineRange& range : part->Ranges)
            for (const LineRun& run : map.Runs)
                for (int line = std::max(range.First, run.OldFirst); line <= std::min(range.Last, run.OldLast); ++line)
                    lines.push_back(run.NewFirst + line - run.OldFirst);
        // When no line of the part is carried, the record is dropped rather than left with an
        // empty Part, which would mean the whole text.
        if (lines.empty())
            return std::nullopt;
        carried.Part = PartToText(PartOfLines(std::move(lines)));
    }
    return carried;
}

std::vector<EditRow> EditRowsOf(const std::vector<TimedRecord>& mergedOldestFirst)
{
    std::vector<EditRow> edits;
    std::size_t drills = 0;
    for (const TimedRecord& row : mergedOldestFirst) {
        // DrillsBefore is the number of drill rows seen before this edit row, counted as IsDrill
        // decides.
        if (IsContinuation(row.Record))
            edits.push_back({drills, row.Record});
        else if (IsDrill(row.Record))
            ++drills;
    }
    return edits;
}

std::vector<ProgressRecord> LastDrillsOnBody(std::size_t drillCount,
                                             const std::function<const std::string&(std::size_t)>& textHashOf,
                                             const std::function<TimedRecord(std::size_t)>& drillAt,
                                             const std::vector<EditRow>& edits, const std::string& textHash,
                                             int lastDrills)
{
    std::vector<ProgressRecord> drills;
    // A negative lastDrills asks for no drills.
    const size_t wanted = size_t(std::max(lastDrills, 0));
    // Walking back in time, the bodies whose drills belong to the text (as
    // FollowEdits decides, counting the edits met so far) with their maps.
    std::vector<BodyChain> chains{{textHash, nullptr}};
    const auto chainOf = [&chains](const std::string& body) {
        return std::find_if(chains.begin(), chains.end(), [&body](const BodyChain& c) { return c.Body == body; });
    };
    const auto followEdit = [&](const ProgressRecord& row) {
        // An edit row holds the source body in Lines and the target in Hash. A row without a
        // source, or one from a body to itself, changes nothing.
        const std::string& from = row.Lines;
        if (from.empty() || from == row.Hash)
            return;
        const auto to = chainOf(row.Hash);
        const auto known = chainOf(from);
        if (to == chains.end()) {
            if (known != chains.end())
                chains.erase(known);  // its earlier drills went elsewhere
            return;
        }
        if (known != chains.end())
            return;  // the body comes back later: its own numbers hold
        // The new step applies this edit's map and then reuses the target's steps. A drill on
        // `from` therefore passes through this map and every later one.
        auto step = std::make_shared<const MapStep>(MapStep{ParseLineMap(row.LineMap), to->Steps});
        chains.push_back({from, std::move(step)});
    };
    // edit points one past the newest edit not yet followed. Edits are followed as the walk goes
    // back, so every edit after drill i is followed before drill i is read.
    size_t edit = edits.size();
    for (size_t i = drillCount; i-- > 0 && drills.size() < wanted;) {
        // An edit with DrillsBefore > i came after drill i. With edits {{2, e1}, {3, e2}}, e2 is
        // followed at i = 2 and e1 at i = 1.
        for (; edit > 0 && edits[edit - 1].DrillsBefore > i; --edit)
            followEdit(edits[edit - 1].Record);
        // The hash is checked first, so drillAt is asked only for this text's drills.
        if (textHashOf(i) != textHash)
            continue;
        const TimedRecord drill = drillAt(i);
        if (drill.Record.Numbering != kNumberedByText)
            continue;
        const auto chain = chainOf(drill.Record.Hash);
        if (chain == chains.end())
            continue;  // FollowEdits and the chains agree; a guard all the same
        std::optional<ProgressRecord> carried = drill.Record;
        // The maps are applied nearest edit first. A step that gives nothing ends the walk, and
        // the drill is then skipped.
        for (const MapStep* step = chain->Steps.get(); carried && step; step = step->Next.get())
            carried = CarriedRecord(*carried, step->Map);
        if (carried)
            drills.push_back(std::move(*carried));
    }
    // Drills are collected newest first and reversed to give oldest first.
    std::reverse(drills.begin(), drills.end());
    return drills;
}

std::vector<ProgressRecord> LastDrillsOnBody(const std::vector<TimedRecord>& followedDrills,
                                             const std::vector<EditRow>& edits, const std::string& textHash,
                                             int lastDrills)
{
    return LastDrillsOnBody(
        followedDrills.size(), [&](std::size_t i) -> const std::string& { return followedDrills[i].TextHash; },
        [&](std::size_t i) { return followedDrills[i]; }, edits, textHash, lastDrills);
}

std::vector<ProgressRecord> LastDrillsOnBody(const std::vector<TimedRecord>& mergedOldestFirst,
                                             const std::string& textHash, int lastDrills)
{
    // FollowEdits gives the drills and EditRowsOf the edit rows, both from the same merged rows.
    return LastDrillsOnBody(FollowEdits(mergedOldestFirst), EditRowsOf(mergedOldestFirst), textHash, lastDrills);
}

} // namespace versewell
