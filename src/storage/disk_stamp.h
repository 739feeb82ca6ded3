// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace versewell {

// What a file is on disk as far as telling a change goes: whether it exists,
// its size, its modification time and a hash of its bytes. Another program
// that writes the file (a sync tool renaming a new file over it, the table
// tool) changes at least one of them, even when it keeps size and time.
//   texts.dat of 15 texts, then `versewell-table import` adds one
//     -> a stamp that differs (size and hash)
struct DiskStamp {
    bool Exists = false;
    qint64 Size = -1;
    QDateTime Modified;
    QByteArray Hash;
    bool operator==(const DiskStamp&) const = default;
};

// The stamp of the file at `path` as it is now; its bytes in *bytes when
// given (empty for a missing or unreadable file, whose stamp has no hash).
DiskStamp StampOf(const QString& path, QByteArray* bytes = nullptr);

} // namespace versewell
