// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace versewell {

// The desired retention is kept apart from settings.dat (which keeps its
// bytes), in a small table file of the data folder, "review.dat": one
// record with the integer field "retention", in hundredths (90 = 0.90).

// FOLDER/review.dat
QString RetentionOptionPath(const QString& folder);

struct RetentionRead {
    double Retention = 0.90;  // the default when the file is missing or damaged
    QString Problem;          // what went wrong with a damaged file, else empty
};

// The option as the file in folder keeps it, clamped to 0.80..0.97. A
// missing file gives the default silently; a damaged one gives the default
// and a message naming the file.
RetentionRead ReadDesiredRetention(const QString& folder);

// Writes the option (clamped, to hundredths) whole, replacing the file at
// once. Returns the message when it could not be written, else empty.
QString WriteDesiredRetention(const QString& folder, double retention);

} // namespace versewell
