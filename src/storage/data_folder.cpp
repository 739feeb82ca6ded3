// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace versewell {

QString DataFolder()
{
    QString base;
#ifdef Q_OS_WIN
    // GenericDataLocation is the local (non-roaming) folder on Windows; the
    // collection belongs in the roaming one, which APPDATA names.
    base = qEnvironmentVariable("APPDATA");
#endif
    // $XDG_DATA_HOME (or ~/.local/share) on Linux.
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("versewell"));
}

QString SettingsPath() { return QDir(DataFolder()).filePath(QStringLiteral("settings.dat")); }

QString TextsPath() { return QDir(DataFolder()).filePath(QStringLiteral("texts.dat")); }

bool EnsureDataFolder() { return QDir().mkpath(DataFolder()); }

} // namespace versewell
