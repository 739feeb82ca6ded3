// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace versewell {

namespace {
// The remembered folder is a function-local static, so it starts empty at each run of the program
// and is shared by every save dialog.
QString& LastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString SaveDialogFolder()
{
    // A remembered folder that has since been removed, or that is not a directory, is passed over
    // in favour of Documents.
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void RememberSaveFolder(const QString& savedFile)
{
    // An empty name leaves the remembered folder as it was.
    if (!savedFile.isEmpty())
        LastFolder() = QFileInfo(savedFile).absolutePath();
}

} // namespace versewell
