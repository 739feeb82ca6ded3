// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/machine_progress.h"

#include "progress/practice_clock.h"
#include "progress/progress_file_name.h"
#include "progress/record_time.h"

#include <QDir>

namespace versewell {

// The record's When is read as UTC seconds and cut to the first of its month: 2026-12-31T23:59:00Z
// gives 2026-12-01.
QDate MonthOf(const ProgressRecord& record)
{
    const auto utc = UtcSecondsOf(record.When);
    if (!utc)
        return {};
    const QDate day = QDateTime::fromSecsSinceEpoch(*utc, Qt::UTC).date();
    return QDate(day.year(), day.month(), 1);
}

MachineProgress::MachineProgress(QString folder, QString machineFileName)
    : folder_(std::move(folder)), machineFileName_(std::move(machineFileName))
{
}

QString MachineProgress::PathOfMonth(const QDate& utcDay) const
{
    return QDir(folder_).filePath(MonthFileName(machineFileName_, utcDay));
}

ProgressFile& MachineProgress::FileFor(const std::vector<ProgressRecord>& records)
{
    // Only the last record picks the month. An append spanning midnight of a new month therefore
    // goes whole to the later month's file.
    QDate month = records.empty() ? QDate() : MonthOf(records.back());
    if (!month.isValid())
        month = PracticeNow().toUTC().date();
    const QString path = PathOfMonth(month);
    // The object is kept while the path stays the same, which keeps its record of damage already
    // told. A new month replaces it.
    if (!file_ || file_->Path() != path)
        file_.emplace(path);
    return *file_;
}

QString MachineProgress::Path() const
{
    // Before any FileFor call, no file exists yet, so the current month's path is computed.
    return file_ ? file_->Path() : PathOfMonth(PracticeNow().toUTC().date());
}

} // namespace versewell
