// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/whole_file.h"

#include <QFile>
#include <QSaveFile>

namespace versewell {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write can hide in the device's buffer until it is flushed, and
    // QSaveFile's commit would then rename the cut-off file over the old one:
    // the flush is checked here, before anything is committed.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();  // removes the new file
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace versewell
