// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_record.h"

#include <QtGlobal>
#include <string>
#include <vector>

namespace versewell {

// A progress record placed in time, with the text it now belongs to.
struct TimedRecord {
  qint64 Utc = 0;        // Record.When, seconds since 1970-01-01T00:00:00Z
  std::string TextHash;  // the body its text has now (see FollowEdits);
                         // Record.Hash until edits are followed
  ProgressRecord Record;
};

// The records of several progress files (each machine appends to its own),
// oldest first. Records of the same second keep the order of the files and
// of their rows. A record whose time cannot be read is left out: it cannot
// be placed. A record found twice (a copied file, a sync tool's conflict
// copy) counts once; two drills differ at least in their time.
//   {{A 10:00, C 12:00}, {B 11:00, A 10:00}} -> {A 10:00, B 11:00, C 12:00}
// Takes the files by value: move them in to spare a copy of every record.
std::vector<TimedRecord> MergeByTime(std::vector<std::vector<ProgressRecord>> files);

} // namespace versewell
