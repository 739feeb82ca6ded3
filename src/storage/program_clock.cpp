// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/program_clock.h"

#include <QString>
#include <QTimeZone>

namespace versewell {

namespace {
// ISO dates only, the YYYY-MM-DD form.
const char* const kTodayVariable = "VERSEWELL_TODAY";
}

QDate TodayFrom(const QByteArray& given, const QDate& realToday)
{
    // An empty value means the variable is unset; any other value that fails ISO parsing gives a
    // null date, not the real one.
    if (given.isEmpty())
        return realToday;
    return QDate::fromString(QString::fromLatin1(given), Qt::ISODate);
}

QDateTime NowFrom(const QByteArray& given, const QDateTime& realNow)
{
    // A null fallback sends both an unset and an unparsable value to the real now.
    const QDate date = TodayFrom(given, QDate());
    if (!date.isValid())
        return realNow.toUTC();
    const QDateTime local = realNow.toLocalTime();
    // Keeps the real local time of day on the given date before converting to UTC.
    return QDateTime(date, local.time()).toUTC();
}

QDate PracticeToday()
{
    return TodayFrom(qgetenv(kTodayVariable), QDate::currentDate());
}

QDateTime PracticeNow()
{
    return NowFrom(qgetenv(kTodayVariable), QDateTime::currentDateTime());
}

} // namespace versewell
