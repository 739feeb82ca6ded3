// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace versewell {

// Keeps a copy of a file that could not be read completely beside it, as
// "<name>-unreadable-YYYYMMDD-HHMMSS.<suffix>" (with "-1", "-2" ... when that
// name is taken), so that writing the file anew loses nothing. A copy made
// earlier of the same bytes is reused rather than made twice. Returns the
// copy's path; empty when no copy could be made (the file cannot be read, or
// the folder takes no new file).
//   texts.dat -> texts-unreadable-20261215-214400.dat
QString KeepUnreadableCopy(const QString& path);

} // namespace versewell
