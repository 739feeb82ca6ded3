// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_record.h"

#include <QString>

#include <functional>
#include <vector>

namespace versewell {

class TMemoryTable;

// A progress file: one row per finished or ended drill (or edit), in a table
// file with the fields of ProgressRecord in order: title, hash, when, drill
// (memo, UTF-8), mode, amount, words, recalled, wrong, prompted, seconds
// (integer), lines, "prompted lines", "wrong words", "prompted words", part
// (memo), numbering, grading, "not reached", hidden (integer), "line map"
// (memo), "word rule" (integer). Files of earlier versions end at lines, at
// part or at "line map": they are read whole, the newer fields empty or 0,
// and an append writes them anew with every field.
void DefineProgressFields(TMemoryTable& table);

// DataFolder()/progress.dat, the file of the first drills: read, no longer
// written.
QString ProgressPath();

// DataFolder()/progress-<machine id>-YYYY-MM.dat: the file this machine
// appends the drills of PracticeNow()'s month (UTC) to (MachineProgress).
// "progress-<machine id>.dat" of earlier versions is read, no longer written.
QString MachineProgressPath();

// Writes `records` as the whole progress file at path, replacing any file
// there (SaveTableFile: the old file or the new one, never half of one).
// Returns the error, empty when written.
//   WriteProgressFile("/backup/progress-unsaved-20261216-070509.dat", {a, b})
QString WriteProgressFile(const QString& path, const std::vector<ProgressRecord>& records);

// What reading the file found. Problem is the damage as told to the learner
// (empty when the file read whole or does not exist yet).
struct ProgressRead {
    std::vector<ProgressRecord> Records;  // in file order, oldest first
    QString Problem;
};

// What an append did. Problem: the file was damaged (kept aside, or, when no
// copy could be made, left alone); told only the first time for this object.
// WriteError: the new record could not be stored; the file holds what it
// held before.
struct ProgressAppend {
    QString Problem;
    QString WriteError;
    bool Written() const { return WriteError.isEmpty(); }
};

// The progress file at one path. Every append reads the file, adds the
// record after the last one and writes the whole file anew beside the old
// one and renames it over it (SaveTableFile), so a failed or interrupted
// write leaves every earlier record in place.
//
// A file that cannot be read completely is copied aside first, as
// "progress-unreadable-YYYYMMDD-HHMMSS.dat" beside it; the records read
// before the damage are kept and the new one follows them. When no copy can
// be made the damaged file is never overwritten and the append fails.
class ProgressFile {
public:
    explicit ProgressFile(QString path);

    ProgressRead Read() const;
    // The same record by record, in file order, without a list of them all;
    // returns the Problem.
    QString ReadEach(const std::function<void(ProgressRecord&&)>& take) const;
    ProgressAppend Append(const ProgressRecord& record);
    // Several records in one write, in the order given: all or none.
    ProgressAppend Append(const std::vector<ProgressRecord>& records);
    QString Path() const { return path_; }

private:
    QString path_;
    bool damageTold_ = false;
};

} // namespace versewell
