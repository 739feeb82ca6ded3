// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/unreadable_copy.h"
#include "storage/program_clock.h"
#include "storage/whole_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace versewell {

QString KeepUnreadableCopy(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.completeBaseName() + QStringLiteral("-unreadable-");
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    const QByteArray bytes = ReadWholeFile(path);
    if (bytes.isEmpty() && info.size() > 0)
        return QString();  // it cannot even be read for a copy
    // The same damaged file at the next start needs no second copy.
    const QStringList earlier = folder.entryList({prefix + QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
    for (const QString& name : earlier) {
        const QString copy = folder.filePath(name);
        if (QFileInfo(copy).size() == bytes.size() && ReadWholeFile(copy) == bytes)
            return copy;
    }
    // Named by the program's clock, as every dated file of the folder.
    const QString stamp = PracticeNow().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 0; n < 100; ++n) {
        const QString name = prefix + stamp + (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
        const QString copy = folder.filePath(name);
        if (QFileInfo::exists(copy))
            continue;
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QString();
        if (out.write(bytes) != bytes.size() || !out.flush()) {
            out.close();
            out.remove();
            return QString();
        }
        return copy;
    }
    return QString();
}

} // namespace versewell
