// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

namespace versewell {

class TMemoryTable;

// The file name a title is written under, before ".txt": every character a
// file name cannot hold on the common systems (/ \ : * ? " < > |, control
// characters, an unpaired surrogate) becomes "_"; blanks at both ends and
// dots at the end are dropped and a dot at the start becomes "_"; a device
// name of Windows (CON, NUL, COM1, ...) gets "_" after it; the name is cut to
// at most 200 bytes of UTF-8, and a name left empty is "Untitled".
//   "Act 1/Scene 2: Night" -> "Act 1_Scene 2_ Night"
//   " .profile. "          -> "_profile"
QString ExportFileBase(const QString& title);

struct TextsExport {
    QStringList Written;   // the paths written, in table order
    QStringList Problems;  // one line per text that could not be written
};

// Writes every text of the collection's table into `folder` (made when
// missing) as "<ExportFileBase(title)>.txt": UTF-8 without a byte-order mark,
// the lines as stored (CR LF) and one CR LF after the last. A file is never
// overwritten: where the name is taken, on disk or by an earlier title of
// the same export (letter case ignored), " (2)", " (3)", ... goes before
// ".txt". Each file is written whole or not at all.
TextsExport ExportTexts(TMemoryTable& table, const QString& folder);

} // namespace versewell
