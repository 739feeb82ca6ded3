#include "practice/record_merge.h"

#include "practice/record_time.h"

#include <algorithm>
#include <tuple>

namespace versewell {

namespace {

auto Fields(const ProgressRecord& r) {
  return std::tie(r.Title, r.Hash, r.When, r.Drill, r.Mode, r.Amount, r.Words, r.Recalled,
                  r.Wrong, r.Prompted, r.Seconds, r.Lines);
}

} // namespace

std::vector<TimedRecord> MergeByTime(const std::vector<std::vector<ProgressRecord>>& files) {
  std::vector<TimedRecord> merged;
  size_t total = 0;
  for (const auto& file : files)
    total += file.size();
  merged.reserve(total);
  for (const auto& file : files)
    for (const ProgressRecord& record : file)
      if (const auto utc = UtcSecondsOf(record.When))
        merged.push_back({*utc, record.Hash, record});
  std::stable_sort(merged.begin(), merged.end(),
                   [](const TimedRecord& a, const TimedRecord& b) { return a.Utc < b.Utc; });

  // Duplicates share their time, so they stand within one run of a second.
  std::vector<TimedRecord> unique;
  unique.reserve(merged.size());
  size_t runStart = 0;
  for (TimedRecord& candidate : merged) {
    if (!unique.empty() && unique.back().Utc != candidate.Utc)
      runStart = unique.size();
    const bool seen = std::any_of(unique.begin() + runStart, unique.end(), [&](const TimedRecord& kept) {
      return Fields(kept.Record) == Fields(candidate.Record);
    });
    if (!seen)
      unique.push_back(std::move(candidate));
  }
  return unique;
}

} // namespace versewell
