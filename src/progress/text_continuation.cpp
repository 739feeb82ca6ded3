// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/text_continuation.h"

#include "engine/utf.h"
#include "progress/body_line_map.h"
#include "progress/drill_record.h"
#include "progress/record_time.h"
#include "progress/review_grade.h"

#include <algorithm>
#include <unordered_map>

namespace versewell {

const char* const kDrillEdit = "edit";

// The old body's hash travels in Lines and the new one in Hash. BodyFollower::Edit reads them back
// in that roles order, so swapping them would reverse every continuation.
ProgressRecord ContinuationRecord(const std::string& title, const std::string& oldHash,
                                  const std::string& newHash, qint64 utcSeconds,
                                  const LineMap& lineMap) {
  ProgressRecord record;
  record.Title = title;
  record.Hash = newHash;
  record.When = UtcText(utcSeconds);
  record.Drill = kDrillEdit;
  record.Mode = 0;
  record.Amount = 0;
  record.Lines = oldHash;
  record.Numbering = kNumberedByText;
  record.LineMap = FormatLineMap(lineMap);
  return record;
}

std::optional<ProgressRecord> EditRecord(const std::u16string& title, const std::u16string& oldBody,
                                         const std::u16string& newBody, qint64 utcSeconds) {
  const std::string oldHash = StoredTextHash(oldBody);
  const std::string newHash = StoredTextHash(newBody);
  // Bodies whose stored hashes match need no row, so callers get nullopt, for example when the
  // body is unchanged.
  if (oldHash == newHash)
    return std::nullopt;
  return ContinuationRecord(WideToUtf8(title), oldHash, newHash, utcSeconds,
                            LineMapOfBodies(oldBody, newBody));
}

bool IsContinuation(const ProgressRecord& record) {
  return record.Drill == kDrillEdit;
}

void BodyFollower::Edit(const ProgressRecord& editRow) {
  // A row without an old hash, or one mapping a body to itself, adds nothing.
  if (editRow.Lines.empty() || editRow.Lines == editRow.Hash)
    return;
  std::string target = Now(editRow.Hash);  // copied before the map may grow
  // Rows arrive newest first, so the old body maps to the final body, not merely the next one. For
  // edits a→b then b→c, b→c is met first, and then a→b stores a→Now(b), which is c.
  becameBody_[editRow.Lines] = std::move(target);
}

const std::string& BodyFollower::Now(const std::string& hash) const {
  const auto it = becameBody_.find(hash);
  // An unedited hash returns the caller's own string, so callers must keep that string alive while
  // using the result.
  return it == becameBody_.end() ? hash : it->second;
}

std::vector<TimedRecord> FollowEdits(std::vector<TimedRecord> mergedOldestFirst) {
  // Walking back in time, counting only the edits met so far (those later
  // than the current row).
  BodyFollower follower;
  for (auto it = mergedOldestFirst.rbegin(); it != mergedOldestFirst.rend(); ++it) {
    const ProgressRecord& record = it->Record;
    if (IsContinuation(record))
      follower.Edit(record);
    else if (IsDrill(record))
      it->TextHash = follower.Now(record.Hash);
  }
  // Once the walk is done, edit rows and any other non-drills are dropped, leaving only the
  // drills, oldest first.
  mergedOldestFirst.erase(std::remove_if(mergedOldestFirst.begin(), mergedOldestFirst.end(),
                                         [](const TimedRecord& r) { return !IsDrill(r.Record); }),
                          mergedOldestFirst.end());
  return mergedOldestFirst;
}

} // namespace versewell
