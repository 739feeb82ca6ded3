// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/packed_rows.h"
#include "progress/record_merge.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace versewell {

// Every drill record of a data folder: the plain "progress.dat" of the first
// drills and each machine's "progress-<machine id>.dat", merged by time.
// Copies kept aside of damaged files ("progress-unreadable-*.dat",
// "progress-<machine id>-unreadable-*.dat") are not read: their records are
// in the file that replaced them.
struct ProgressFolder {
    std::vector<TimedRecord> Records;  // oldest first, as MergeByTime gives them
    QStringList Problems;              // one line per damaged file, naming it
};

// A file that cannot be read completely counts with the records read before
// the damage, and is copied aside at once (KeepUnreadableCopy) so that the
// next drill's write, which keeps only those records, loses nothing. Problems
// tells it as it is:
//   The progress file "<path>" could not be read completely (<damage>). The
//   2 records read before the damage are used; the file as it was is kept in
//   "<folder>/progress-3fa0-unreadable-20261216-070000.dat".
// A folder without progress files, or no folder at all, gives no records and
// no problems.
ProgressFolder LoadProgressFolder(const QString& folder);

// The same rows packed, read file by file: the review book's way of holding
// years of drills without a record of each in memory at once.
struct PackedProgressFolder {
    PackedRows Rows;      // oldest first, as MergeByTime orders them
    QStringList Problems;
};
PackedProgressFolder LoadPackedProgressFolder(const QString& folder);

} // namespace versewell
