// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_copy.h"

#include "app/copy_offer.h"
#include "progress/pending_records.h"
#include "progress/text_continuation.h"
#include "storage/program_clock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace versewell {

QString ProgressCopy::AskCopyFileName(QWidget* parent)
{
    // The qualified name calls the free function, not this static member. The preset stamp is the
    // practice clock's now in local time.
    return versewell::AskCopyFileName(parent, PendingRecords::CopyFileName(PracticeNow().toLocalTime()));
}

void ProgressCopy::OfferAtClose(MainWindow& form, PendingRecords& pending, const QString& progressPath,
                                const QString& error) const
{
    // The file and its folder are shown with the platform's separators in the message.
    const QString file = QDir::toNativeSeparators(progressPath);
    const QString folder = QDir::toNativeSeparators(QFileInfo(progressPath).absolutePath());
    // Edit rows wait with the drills; the learner is told of the drills.
    const auto drills = std::count_if(pending.Records().begin(), pending.Records().end(),
                                      [](const ProgressRecord& record) { return !IsContinuation(record); });
    // Continuation rows are not counted. For example, 0 drills gives "The change of a text", 1
    // gives "A drill" and 3 gives "3 drills".
    const QString what = drills == 0   ? QStringLiteral("The change of a text")
                         : drills == 1 ? QStringLiteral("A drill")
                                       : QStringLiteral("%1 drills").arg(drills);
    // This counts every pending row, edit rows included. One drill plus one edit row reads "A
    // drill … a copy of them … they are lost".
    const bool one = pending.Records().size() == 1;
    // The copy is written by pending.SaveCopy; the lambda builds the message around each problem
    // text it is given.
    OfferCopyAtClose(
        form, error,
        [&](const QString& problem) {
            return QStringLiteral("%1\n\n%2 could not be recorded in \"%3\". Save a copy of %4 now and put it in "
                                  "the folder \"%5\" later, under a name that starts with \"progress\" and ends in "
                                  "\".dat\", or %6 lost.")
                .arg(problem, what, file, one ? QStringLiteral("it") : QStringLiteral("them"), folder,
                     one ? QStringLiteral("it is") : QStringLiteral("they are"));
        },
        AskFileName, [&pending](const QString& path) { return pending.SaveCopy(path); });
}

} // namespace versewell
