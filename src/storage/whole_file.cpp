// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/whole_file.h"

#include "storage/file_error.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace versewell {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // errno is read right after each call: Qt's text may be "Unknown error".
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileErrorReason(file, errno);
    // A short write can hide in the device's buffer until it is flushed, and
    // QSaveFile's commit would then rename the cut-off file over the old one:
    // the flush is checked here, before anything is committed.
    errno = 0;
    bool written = file.write(bytes) == bytes.size();
    int failure = errno;
    if (written) {
        errno = 0;
        written = file.flush();
        failure = errno;
    }
    if (!written) {
        const QString reason = FileErrorReason(file, failure);
        file.cancelWriting();
        file.commit();  // removes the new file
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return FileErrorReason(file, errno);
    return std::nullopt;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace versewell
