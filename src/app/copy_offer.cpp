// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copy_offer.h"

#include "app/main_window.h"
#include "app/save_folder.h"

#include <QFileDialog>

namespace versewell {

// Loops until the learner closes or a copy is written; writeCopy returns an empty string on
// success, and any other string is the problem shown next.
void OfferCopyAtClose(MainWindow& form, const QString& error, const std::function<QString(const QString& problem)>& message,
                      const std::function<QString(QWidget* parent)>& askFileName,
                      const std::function<QString(const QString& path)>& writeCopy)
{
    QString problem = error;
    for (;;) {
        // ShowMessageBox is true only for the first button, "Save a copy"; "Close", Escape or any
        // other way out ends the offer.
        if (!form.ShowMessageBox(message(problem), QStringLiteral("Save a copy"), QStringLiteral("Close")))
            return;
        const QString path = askFileName(&form);
        if (path.isEmpty())
            continue;  // back to the offer: closing is the box's second button
        // The failed copy's message replaces the earlier error, so the next box tells why that
        // copy failed.
        problem = writeCopy(path);
        if (problem.isEmpty())
            return;
    }
}

void SetUpCopyDialog(QFileDialog& dialog, const QString& fileName)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Table files (*.dat)"));
    // A name typed without a suffix gets ".dat" added.
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    dialog.setDirectory(SaveDialogFolder());
    dialog.selectFile(fileName);
}

QString AskCopyFileName(QWidget* parent, const QString& fileName)
{
    QFileDialog dialog(parent);
    SetUpCopyDialog(dialog, fileName);
    // A cancelled dialog and an accepted one with no file selected both return the empty path that
    // callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // Only a chosen path is remembered, so a cancelled dialog leaves the next dialog's start
    // folder unchanged.
    RememberSaveFolder(path);
    return path;
}

} // namespace versewell
