// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace versewell {

// The collection a first start begins with, carried inside the program: a
// texts.dat of 2,197 bytes holding "Annabel Lee" (1,597 bytes, 50 lines) and
// "Mary had a little lamb" (512 bytes, 23 lines), ASCII with CR LF lines.
// Stored file number 0 is that texts.dat; there is no other.
QByteArray StoredFile(int index);   // empty for an index that holds no file
int StoredFileCount();

// Writes stored file `index` to path, creating every missing folder on the
// way and replacing an existing file (through a new file and a rename).
// False when the index holds no file or the file cannot be written.
bool ExtractStoredFile(int index, const QString& path);

// The first-run rule of start-up: when no file exists at textsPath, write the
// default collection there and delete settingsPath (a failed delete is
// ignored), so a new collection starts with default settings. An existing
// texts.dat, even an empty collection, is left alone with its settings.
// Returns true when it wrote the default collection.
//   no texts.dat, settings.dat present -> texts.dat written, settings.dat gone
bool ApplyFirstRunRule(const QString& textsPath, const QString& settingsPath);

} // namespace versewell
