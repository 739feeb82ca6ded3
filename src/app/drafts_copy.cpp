// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drafts_copy.h"

#include "app/copy_offer.h"
#include "drill/write_out_drafts.h"

#include <QDir>
#include <QFileInfo>

namespace versewell {

QString DraftsCopy::AskCopyFileName(QWidget* parent)
{
    // The same dialog as the collection copy, with the preset name set to the file that "Write it
    // out" looks for.
    return versewell::AskCopyFileName(parent, QStringLiteral("drafts.dat"));
}

void DraftsCopy::OfferAtClose(MainWindow& form, const WriteOutDrafts& drafts, const QString& error) const
{
    // Both the file and its folder go into the message, because the learner must put the copy back
    // in that folder under that name.
    const QString file = QDir::toNativeSeparators(drafts.Path());
    const QString folder = QDir::toNativeSeparators(QFileInfo(drafts.Path()).absolutePath());
    // The by-reference captures stay valid, since OfferCopyAtClose runs its whole loop before it
    // returns.
    OfferCopyAtClose(
        form, error,
        [&](const QString& problem) {
            return QStringLiteral("%1\n\nAn attempt of \"Write it out\" that is not checked yet could not be kept in "
                                  "\"%2\". Save a copy of it now and put it back in the folder \"%3\" as drafts.dat "
                                  "later, or it is lost.")
                .arg(problem, file, folder);
        },
        AskFileName, [&drafts](const QString& path) { return drafts.SaveCopy(path); });
}

} // namespace versewell
