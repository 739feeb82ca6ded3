// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/machine_progress.h"
#include "progress/progress_file.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace versewell {

// The drill records (and edit rows) the program could not write to its
// progress file yet, in the order they were made. Each append writes the
// records still pending first and the new ones after them, in one write of
// the file: all of them or none. What cannot be written stays pending and
// goes with the next append; at close, what is still pending may be saved as
// a progress file of its own (SaveCopy).
//   Append(file, {a})  fails (the folder takes no file): Records() == {a}
//   Append(file, {b})  writes: the file ends ..., a, b; Records() is empty
class PendingRecords {
public:
    // Appends the pending records and then `records` to `file`. On a failed
    // write `records` join the pending ones; the file is as it was.
    ProgressAppend Append(ProgressFile& file, const std::vector<ProgressRecord>& records);
    // The same to the machine's file of the month of the newest record, the
    // pending ones and `records` together (MachineProgress::FileFor).
    ProgressAppend Append(MachineProgress& progress, const std::vector<ProgressRecord>& records);

    const std::vector<ProgressRecord>& Records() const { return records_; }
    bool Empty() const { return records_.empty(); }

    // Writes the pending records, whole, as the progress file at `path`
    // (replacing what is there); written, they are no longer pending.
    // Returns the error, empty when the copy was written.
    QString SaveCopy(const QString& path);

    // The name a copy is offered under, one that LoadProgressFolder reads as
    // a progress file of its own once it is put in the data folder:
    //   2026-12-16 07:05:09 -> "progress-unsaved-20261216-070509.dat"
    static QString CopyFileName(const QDateTime& when);

private:
    ProgressAppend AppendTo(const std::function<ProgressFile&(const std::vector<ProgressRecord>&)>& fileFor,
                            const std::vector<ProgressRecord>& records);

    std::vector<ProgressRecord> records_;
};

} // namespace versewell
