// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_file.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace versewell {

// This machine's progress files: one per month (UTC) of the drills, so that
// an append reads and writes one month's drills, never every drill ever
// kept. Each append goes whole to the file of the month of its newest
// record (the last one given); a record whose time cannot be read goes to
// the month of PracticeNow(). LoadProgressFolder reads them all, with the
// single file per machine of earlier versions.
//   folder "/data", machine file "progress-3fa0.dat",
//   records of 2026-12-31T23:59:00Z and 2027-01-01T00:00:10Z
//     -> "/data/progress-3fa0-2027-01.dat"
class MachineProgress {
public:
    explicit MachineProgress(QString folder, QString machineFileName);

    // The file an append of `records` goes to; the same object while the
    // month stays the same, so a damaged file is told of once.
    ProgressFile& FileFor(const std::vector<ProgressRecord>& records);
    // The file of the last append; before any, that of PracticeNow()'s month.
    QString Path() const;
    // The path of the file for the month holding utcDay.
    QString PathOfMonth(const QDate& utcDay) const;

private:
    QString folder_;
    QString machineFileName_;
    std::optional<ProgressFile> file_;
};

// The month (UTC) a record's time falls in, as its first day; null when the
// time cannot be read.
QDate MonthOf(const ProgressRecord& record);

} // namespace versewell
