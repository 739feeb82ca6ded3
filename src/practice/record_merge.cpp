// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/record_merge.h"

#include "practice/record_time.h"

#include <algorithm>
#include <tuple>

namespace versewell {

namespace {

auto Fields(const ProgressRecord& r) {
  return std::tie(r.Title, r.Hash, r.When, r.Drill, r.Mode, r.Amount, r.Words, r.Recalled,
                  r.Wrong, r.Prompted, r.Seconds, r.Lines, r.PromptedLines, r.WrongWords,
                  r.PromptedWords, r.Part, r.Numbering, r.Grading, r.NotReached, r.Hidden,
                  r.LineMap, r.WordRule);
}

} // namespace

std::vector<TimedRecord> MergeByTime(std::vector<std::vector<ProgressRecord>> files) {
  // Sort small keys, then move each record once, in order.
  struct Key {
    qint64 Utc;
    size_t Order;  // file by file, row by row: keeps ties in that order
    ProgressRecord* Record;
  };
  std::vector<Key> keys;
  for (auto& file : files)
    for (ProgressRecord& record : file)
      if (const auto utc = UtcSecondsOf(record.When))
        keys.push_back({*utc, keys.size(), &record});
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return a.Utc != b.Utc ? a.Utc < b.Utc : a.Order < b.Order;
  });

  std::vector<TimedRecord> merged;
  merged.reserve(keys.size());
  size_t runStart = 0;
  for (const Key& key : keys) {
    if (!merged.empty() && merged.back().Utc != key.Utc)
      runStart = merged.size();
    // Duplicates share their time, so they stand within one run of a second.
    const bool seen = std::any_of(merged.begin() + runStart, merged.end(), [&](const TimedRecord& kept) {
      return Fields(kept.Record) == Fields(*key.Record);
    });
    if (!seen)
      merged.push_back({key.Utc, key.Record->Hash, std::move(*key.Record)});
  }
  return merged;
}

} // namespace versewell
