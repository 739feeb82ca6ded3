// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/collection_copy.h"

#include "app/copy_offer.h"
#include "app/main_window.h"
#include "collection/collection_model.h"
#include "storage/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace versewell {

void CollectionCopy::SetUpCopyDialog(QFileDialog& dialog)
{
    // Forwards to the shared copy dialog, preset with the name the program reads the collection
    // back from.
    versewell::SetUpCopyDialog(dialog, QStringLiteral("texts.dat"));
}

QString CollectionCopy::AskCopyFileName(QWidget* parent)
{
    return versewell::AskCopyFileName(parent, QStringLiteral("texts.dat"));
}

void CollectionCopy::OfferAtClose(MainWindow& form, TextCollection& collection, const QString& error) const
{
    // Worked out once, so every showing of the offer names the same folder, including repeats
    // after a failed copy; absolutePath drops the file name.
    const QString folder = QDir::toNativeSeparators(QFileInfo(TextsPath()).absolutePath());
    OfferCopyAtClose(
        form, error,
        [&folder](const QString& problem) {
            // problem is the error from closing at first, then the latest failed copy's error;
            // capturing folder by reference holds because the offer returns only when it is over.
            return QStringLiteral("%1\n\nThe collection's folder is \"%2\". Save a copy of the collection now and put "
                                  "it back there as texts.dat later, or the changes are lost.")
                .arg(problem, folder);
        },
        AskFileName, [&collection](const QString& path) { return collection.WriteCopy(path); });
}

} // namespace versewell
