// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

namespace versewell {

// The progress file a machine appends to, so that two machines sharing the
// data folder through a file-sync tool never write the same file:
// "progress-<machine id as lower-case hex>.dat". {0x3f, 0xa0} ->
// "progress-3fa0.dat"; an id that is hex text already ("3FA0") is kept as
// it is, in lower case. An empty id gives the plain "progress.dat".
QString ProgressFileName(const QByteArray& machineId);

// The file of this machine, from QSysInfo::machineUniqueId (the host name
// where the system has no such id).
QString ThisMachineProgressFileName();

// The file of one machine for the drills of one month (by UTC), so that no
// file grows with the years: the year and month before ".dat".
//   ("progress-3fa0.dat", 2026-12-16) -> "progress-3fa0-2026-12.dat"
//   ("progress.dat", 2027-01-01)      -> "progress-2027-01.dat"
QString MonthFileName(const QString& machineFileName, const QDate& dayOfTheMonth);

} // namespace versewell
