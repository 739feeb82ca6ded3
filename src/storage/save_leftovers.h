// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>

namespace versewell {

// A save killed midway leaves its new file beside the old one, named after it
// plus a dot and six letters or digits ("texts.dat.aB3xY9"). Removes such
// leftovers of the file at `path`: only names of exactly that form, only plain
// files in the same folder, only those last changed more than a minute before
// `now` (a second running copy of the program may be saving at this moment).
// The file at `path` itself is never touched. Returns how many were removed.
//   texts.dat.aB3xY9 (an hour old) -> removed; texts.dat.aB3xY9 (10 s old),
//   texts.dat.bak, texts.dat.aB3xY -> kept
int RemoveSaveLeftovers(const QString& path, const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace versewell
