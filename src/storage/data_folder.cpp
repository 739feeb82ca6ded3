#include "storage/data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace versewell {

QString DataFolder()
{
    // GenericDataLocation is $XDG_DATA_HOME on Linux and the roaming
    // application-data folder on Windows; the program's own folder sits inside.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("versewell"));
}

QString SettingsPath() { return QDir(DataFolder()).filePath(QStringLiteral("settings.dat")); }

QString TextsPath() { return QDir(DataFolder()).filePath(QStringLiteral("texts.dat")); }

} // namespace versewell
