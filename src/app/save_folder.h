// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace versewell {

// Where the program's save dialogs open, as the platform's own dialog would:
// the folder of the last file saved through one of them in this run, else
// the user's Documents folder (the home folder when there is none), never
// the process's working folder.
QString SaveDialogFolder();
// Notes the folder of `savedFile` for the next save dialog.
void RememberSaveFolder(const QString& savedFile);

} // namespace versewell
