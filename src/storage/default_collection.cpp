// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/default_collection.h"

#include "storage/default_collection_data.h"
#include "storage/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace versewell {

QByteArray StoredFile(int index)
{
    if (index != 0)
        return QByteArray();
    // fromRawData wraps the embedded array without copying it; the array lives for the whole run,
    // so the returned bytes stay valid.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(kDefaultTextsDat), qsizetype(kDefaultTextsDatSize));
}

int StoredFileCount() { return 1; }

bool ExtractStoredFile(int index, const QString& path)
{
    const QByteArray bytes = StoredFile(index);
    if (bytes.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath()); // a failure shows as a failed open below
    // The result is true only when WriteWholeFile's result converts to false.
    return !WriteWholeFile(path, bytes);
}

bool ApplyFirstRunRule(const QString& textsPath, const QString& settingsPath)
{
    if (QFileInfo::exists(textsPath))
        return false;
    // The extraction's own result is not checked: the existence test below tells whether the
    // default collection arrived, and the settings are deleted either way.
    ExtractStoredFile(0, textsPath);
    if (QFileInfo::exists(settingsPath))
        QFile::remove(settingsPath);
    return QFileInfo::exists(textsPath);
}

} // namespace versewell
