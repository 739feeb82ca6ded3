// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/record_merge.h"

#include "progress/packed_rows.h"
#include "progress/record_time.h"

namespace versewell {

std::vector<TimedRecord> MergeByTime(std::vector<std::vector<ProgressRecord>> files) {
  PackedRows rows;
  // Records are packed one by one, and those whose When cannot be read are skipped here.
  for (const auto& file : files)
    for (const ProgressRecord& record : file)
      if (const auto utc = UtcSecondsOf(record.When))
        rows.PushBack(*utc, record);
  // Frees every unpacked record before the sorted rows are unpacked again, so both copies are not
  // held at once.
  files.clear();
  rows.SortByTimeDroppingRepeats();
  std::vector<TimedRecord> merged(rows.Size());
  for (std::size_t i = 0; i < rows.Size(); ++i)
    rows.UnpackInto(i, merged[i]);
  return merged;
}

} // namespace versewell
