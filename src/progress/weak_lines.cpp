// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/weak_lines.h"

#include "progress/carried_drills.h"

#include <algorithm>
#include <map>
#include <set>

namespace versewell {

// Items are cut at each comma, and the last item runs to the end of the string. After the last
// item, start becomes size + 1, which ends the loop. An empty string or a trailing comma therefore
// gives one empty item, and that item is skipped.
std::vector<int> ParseLineList(const std::string& lines) {
  std::vector<int> numbers;
  size_t start = 0;
  while (start <= lines.size()) {
    size_t end = lines.find(',', start);
    if (end == std::string::npos)
      end = lines.size();
    size_t first = start, last = end;
    while (first < last && lines[first] == ' ')
      ++first;
    while (last > first && lines[last - 1] == ' ')
      --last;
    long long value = 0;
    // An item counts only if it is non-empty and has at most 9 characters. Nine digits stay below
    // 10^9, so the value always fits an int. Zero fails the value > 0 test below.
    bool ok = first < last && last - first <= 9;
    for (size_t i = first; ok && i < last; ++i) {
      ok = lines[i] >= '0' && lines[i] <= '9';
      value = value * 10 + (lines[i] - '0');
    }
    if (ok && value > 0)
      numbers.push_back(static_cast<int>(value));
    start = end + 1;
  }
  return numbers;
}

std::vector<WeakLine> WeakLines(const std::vector<DrillLines>& drillsOldestFirst, int lastDrills) {
  std::map<int, int> drillsByLine;
  // A negative lastDrills counts as 0, and the count is capped at the number of drills. Starting
  // at end() - count then takes the newest ones, for example the last 3 of 5.
  const size_t count = std::min(drillsOldestFirst.size(), size_t(std::max(lastDrills, 0)));
  for (auto it = drillsOldestFirst.end() - count; it != drillsOldestFirst.end(); ++it) {
    // Missed and prompted lines go into one set, so a line that is both missed and prompted in the
    // same drill adds 1, not 2.
    std::set<int> lines(it->Missed.begin(), it->Missed.end());
    lines.insert(it->Prompted.begin(), it->Prompted.end());
    for (int line : lines)
      ++drillsByLine[line];
  }
  std::vector<WeakLine> weak;
  weak.reserve(drillsByLine.size());
  // The map iterates in key order, so the result is sorted by line number.
  for (const auto& [line, drills] : drillsByLine)
    weak.push_back({line, drills});
  return weak;
}

std::vector<WeakLine> WeakLinesOf(const std::vector<TimedRecord>& rowsOldestFirst,
                                  const std::string& textHash, int lastDrills) {
  return WeakLinesOf(LastDrillsOnBody(rowsOldestFirst, textHash, lastDrills), lastDrills);
}

std::vector<WeakLine> WeakLinesOf(const std::vector<ProgressRecord>& drillsOldestFirst, int lastDrills) {
  std::vector<DrillLines> drills;
  for (const ProgressRecord& drill : drillsOldestFirst)
    drills.push_back({ParseLineList(drill.Lines), ParseLineList(drill.PromptedLines)});
  return WeakLines(drills, lastDrills);
}

TextPart WeakLinesPart(const std::vector<WeakLine>& weak, int lineCount)
{
    std::vector<int> lines;
    lines.reserve(weak.size() * 2);
    for (const WeakLine& line : weak) {
        if (line.Line > lineCount)
            continue;  // counted on a wider wrap of the same body
        lines.push_back(line.Line - 1);
        lines.push_back(line.Line);
    }
    return PartOfLines(std::move(lines));
}

} // namespace versewell
