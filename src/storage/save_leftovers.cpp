// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/save_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace versewell {

namespace {
constexpr int LeftoverTagLength = 6;
constexpr qint64 LeftoverMinimumAgeSeconds = 60;

// True only for exactly six ASCII letters or digits; the "?" wildcard in the listing accepts any
// character, so this narrows it.
bool IsLeftoverTag(QStringView tag)
{
    if (tag.size() != LeftoverTagLength)
        return false;
    for (const QChar c : tag) {
        const char16_t u = c.unicode();
        const bool alnum = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!alnum)
            return false;
    }
    return true;
}
} // namespace

int RemoveSaveLeftovers(const QString& path, const QDateTime& now)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + QLatin1Char('.');
    int removed = 0;
    const QFileInfoList candidates =
        folder.entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : candidates) {
        // Symbolic links and non-files are skipped, so only regular files in this folder get
        // deleted.
        if (info.isSymLink() || !info.isFile())
            continue;
        if (!IsLeftoverTag(QStringView(info.fileName()).mid(prefix.size())))
            continue;
        // Files modified within 60 seconds before now, or after now, are left alone.
        if (info.lastModified().secsTo(now) <= LeftoverMinimumAgeSeconds)
            continue;
        // Only successful removals are counted; a failed one is skipped without error.
        if (QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace versewell
