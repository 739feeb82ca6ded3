// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/line_map.h"

#include "drill/list_items.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace versewell {

namespace {

// "14-40>15" or "7>9"; nothing when the item is not of that form.
std::optional<LineRun> ParseRun(std::string_view item)
{
    // An item without '>' is not a run. The text before the arrow is the old range and the text
    // after it is the first new line.
    const size_t arrow = item.find('>');
    if (arrow == std::string_view::npos)
        return std::nullopt;
    const std::string_view from = item.substr(0, arrow);
    const size_t dash = from.find('-');
    LineRun run;
    run.OldFirst = PositiveNumber(from.substr(0, dash));
    // With no dash the run is one line long: "7>9" gives {7, 7, 9}.
    run.OldLast = dash == std::string_view::npos ? run.OldFirst : PositiveNumber(from.substr(dash + 1));
    run.NewFirst = PositiveNumber(item.substr(arrow + 1));
    // Rejects unreadable numbers and reversed ranges such as "12-5>1".
    if (run.OldFirst == 0 || run.OldLast < run.OldFirst || run.NewFirst == 0)
        return std::nullopt;
    // The last new line must be a number too.
    if (static_cast<long long>(run.NewFirst) + (run.OldLast - run.OldFirst) > 999999999)
        return std::nullopt;
    return run;
}

// The run's last new line: {14, 40, 15} gives 15 + 26 = 41.
int NewLast(const LineRun& run) { return run.NewFirst + (run.OldLast - run.OldFirst); }

} // namespace

std::optional<int> LineMap::NewLineOf(int oldLine) const
{
    // The last run starting at or before oldLine.
    auto it = std::upper_bound(Runs.begin(), Runs.end(), oldLine,
                               [](int line, const LineRun& run) { return line < run.OldFirst; });
    // The line lies before the first run, or Runs is empty.
    if (it == Runs.begin())
        return std::nullopt;
    --it;
    if (oldLine > it->OldLast)
        return std::nullopt;
    return it->NewFirst + (oldLine - it->OldFirst);
}

std::string FormatLineMap(const LineMap& map)
{
    std::string text;
    for (const LineRun& run : map.Runs) {
        // A comma goes between items, never before the first.
        if (!text.empty())
            text += ',';
        text += std::to_string(run.OldFirst);
        // A one-line run leaves out "-OLDLAST".
        if (run.OldLast != run.OldFirst)
            text += '-' + std::to_string(run.OldLast);
        text += '>' + std::to_string(run.NewFirst);
    }
    return text;
}

LineMap ParseLineMap(const std::string& text)
{
    LineMap map;
    std::string_view rest = text;
    // Text that trims to nothing is the empty map, not a damaged one.
    if (TrimmedItem(rest).empty())
        return map;
    while (true) {
        const size_t comma = rest.find(',');
        const std::optional<LineRun> run = ParseRun(TrimmedItem(rest.substr(0, comma)));
        // One bad item, or a run starting at or before the previous run's last old line, throws
        // away the whole map: "1-12>2,10>20" gives {}.
        if (!run || (!map.Runs.empty() && run->OldFirst <= map.Runs.back().OldLast))
            return LineMap{};
        map.Runs.push_back(*run);
        // Only the last item has no comma after it.
        if (comma == std::string_view::npos)
            break;
        rest = rest.substr(comma + 1);
    }
    // No new line may receive two old ones.
    std::vector<LineRun> byNew = map.Runs;
    // Once the runs are sorted by NewFirst, only neighbours can overlap. "1>2,2>1" passes, but
    // "1-3>5,9>6" fails because 6 <= 7.
    std::sort(byNew.begin(), byNew.end(),
              [](const LineRun& a, const LineRun& b) { return a.NewFirst < b.NewFirst; });
    for (size_t i = 1; i < byNew.size(); ++i)
        if (byNew[i].NewFirst <= NewLast(byNew[i - 1]))
            return LineMap{};
    return map;
}

// The pairs are sorted by old line. A pair extends the last run only when both its old and new
// lines follow on. For {1,2},{2,3},{3,4},{5,5}, the pairs 2 and 3 grow the run {1,1,2} to {1,3,2},
// and 5 starts {5,5,5}.
LineMap LineMapOfPairs(std::vector<std::pair<int, int>> oldToNew)
{
    std::sort(oldToNew.begin(), oldToNew.end());
    LineMap map;
    for (const auto& [oldLine, newLine] : oldToNew) {
        if (!map.Runs.empty()) {
            LineRun& last = map.Runs.back();
            if (oldLine == last.OldLast + 1 && newLine == NewLast(last) + 1) {
                last.OldLast = oldLine;
                continue;
            }
        }
        map.Runs.push_back({oldLine, oldLine, newLine});
    }
    return map;
}

} // namespace versewell
