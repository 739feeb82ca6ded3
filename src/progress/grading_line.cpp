// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/grading_line.h"

#include "engine/mode_handlers.h"
#include "part/text_part.h"
#include "progress/record_time.h"
#include "progress/review_grade.h"

#include <QLocale>

#include <algorithm>

namespace versewell {

namespace {

QString Practice(const QString& reason)
{
    return QStringLiteral("Practice (%1): not graded").arg(reason);
}

QString PartReason(const std::string& partText, int textLines)
{
    const std::optional<TextPart> part = PartFromText(partText);
    // A part that does not parse or names the whole text still marks a part drill, so it gets the
    // general wording.
    if (!part || part->Whole())
        return QStringLiteral("a part of the text only");
    return QString::fromStdString(PartCaption(*part, textLines)) + QStringLiteral(" only");
}

QString ShownReason(const ProgressRecord& record)
{
    const int words = std::max(0, record.Words);
    // shown is words minus Hidden, kept within [0, words]. For example, 12 words with 3 hidden
    // give "9 of 12 words were shown".
    const int shown = std::clamp(words - record.Hidden, 0, words);
    QString reason = QStringLiteral("%1 of %2 words %3 shown")
                         .arg(shown)
                         .arg(words)
                         .arg(shown == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    const QString mode = QString::fromUtf8(DisplayModeName(record.Mode));
    // A mode with no display name leaves out the "by" clause.
    if (!mode.isEmpty())
        reason += QStringLiteral(" by '%1'").arg(mode);
    return reason;
}

} // namespace

QString GradingLine(const ProgressRecord& record, const ReviewState& after, const QDate& today, int textLines)
{
    // The checks run in order and the first match gives the line, so a part drill is practice even
    // when every word was hidden.
    if (!record.Part.empty())
        return Practice(PartReason(record.Part, textLines));
    if (record.Words <= 0)
        return Practice(QStringLiteral("the text has no words"));
    if (record.NotReached == record.Words)
        return Practice(QStringLiteral("stopped before the first word"));
    if (!MayGrade(record))
        return Practice(ShownReason(record));
    // The drill that counted ended when this one did and got its grade
    // (times go by the second: a drill of the same second with another grade
    // is not this one).
    const std::optional<qint64> utc = UtcSecondsOf(record.When);
    const Grade grade = GradeOf(record);
    // The match needs a parsable When, the same UTC second as the counted drill and the same
    // grade. A When that does not parse never matches.
    if (utc && after.CountedDrills > 0 && after.CountedUtc == *utc && after.LastGrade == grade)
        return QStringLiteral("Graded %1: next review on %2")
            .arg(QString::fromLatin1(GradeName(grade)),
                 QLocale::c().toString(after.NextReview, QStringLiteral("d MMM yyyy")));
    // Otherwise, a counted drill dated today or later means another drill took today's grade.
    if (after.CountedDrills > 0 && after.LastDrill >= today)
        return Practice(QStringLiteral("this text was graded today already"));
    // What is left: the drill could be graded, yet the state holds neither it nor a counted drill
    // from today.
    return QStringLiteral("Not graded: the drill was not recorded");
}

} // namespace versewell
