// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "practice/record_merge.h"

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
    QStringList Problems;              // one line per file skipped, naming it
};

// A file that cannot be read completely is skipped whole (none of its
// records counts) and named in Problems; the others are still read. A folder
// without progress files, or no folder at all, gives no records and no
// problems.
ProgressFolder LoadProgressFolder(const QString& folder);

} // namespace versewell
