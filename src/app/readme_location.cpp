// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readme_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace versewell {

QString ReadmePath(const QString& programFolder, const QString& checkoutFolder)
{
    // The installed place, relative to the program folder, is tried first. absoluteFilePath
    // resolves the "..", so "/usr/bin" yields "/usr/share/doc/versewell/README.md".
    const QString installed = QDir(programFolder).filePath(QStringLiteral("../share/doc/versewell/README.md"));
    if (QFileInfo(installed).isFile())
        return QFileInfo(installed).absoluteFilePath();
    const QString checkout = QDir(checkoutFolder).filePath(QStringLiteral("README.md"));
    // An empty checkout folder is skipped: QDir("") means the current directory, so a README.md in
    // the working directory would otherwise be taken.
    if (!checkoutFolder.isEmpty() && QFileInfo(checkout).isFile())
        return QFileInfo(checkout).absoluteFilePath();
    return QString();
}

QUrl ReadmeUrl()
{
    // VERSEWELL_SOURCE_DIR and VERSEWELL_INSTALLED_README are macros given at build time.
    const QString path = ReadmePath(QCoreApplication::applicationDirPath(), QStringLiteral(VERSEWELL_SOURCE_DIR));
    // Neither found: where the install rules put it, the likeliest place.
    return QUrl::fromLocalFile(path.isEmpty() ? QStringLiteral(VERSEWELL_INSTALLED_README) : path);
}

} // namespace versewell
