// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/disk_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace versewell {

DiskStamp StampOf(const QString& path, QByteArray* bytes)
{
    DiskStamp stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        stamp.Exists = QFileInfo::exists(path);
        if (bytes)
            bytes->clear();
        return stamp;
    }
    // Size and time from the open file, so they belong to the bytes read
    // even when the name is renamed over meanwhile.
    stamp.Exists = true;
    stamp.Modified = file.fileTime(QFileDevice::FileModificationTime);
    const QByteArray read = file.readAll();
    stamp.Size = read.size();
    stamp.Hash = QCryptographicHash::hash(read, QCryptographicHash::Sha256);
    if (bytes)
        *bytes = read;
    return stamp;
}

} // namespace versewell
