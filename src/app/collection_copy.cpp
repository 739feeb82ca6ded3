// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/collection_copy.h"

#include "app/save_folder.h"
#include "app/tform1.h"
#include "collection/collection_model.h"
#include "storage/data_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace versewell {

void CollectionCopy::SetUpCopyDialog(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Table files (*.dat)"));
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    dialog.setDirectory(SaveDialogFolder());
    dialog.selectFile(QStringLiteral("texts.dat"));
}

QString CollectionCopy::AskCopyFileName(QWidget* parent)
{
    QFileDialog dialog(parent);
    SetUpCopyDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    RememberSaveFolder(path);
    return path;
}

void CollectionCopy::OfferAtClose(TForm1& form, TextCollection& collection, const QString& error) const
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(TextsPath()).absolutePath());
    QString problem = error;
    for (;;) {
        const QString message =
            QStringLiteral("%1\n\nThe collection's folder is \"%2\". Save a copy of the collection now and put "
                           "it back there as texts.dat later, or the changes are lost.")
                .arg(problem, folder);
        if (!form.ShowMessageBox(message, QStringLiteral("Save a copy"), QStringLiteral("Close")))
            return;
        const QString path = AskFileName(&form);
        if (path.isEmpty())
            continue;  // back to the offer: closing is the box's second button
        problem = collection.WriteCopy(path);
        if (problem.isEmpty())
            return;
    }
}

} // namespace versewell
