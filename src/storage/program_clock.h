// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>

namespace versewell {

// The program's clock: of drills and reviews, the daily backups' names and
// the practice sheet's date. VERSEWELL_TODAY (YYYY-MM-DD) sets the local date
// for tests and for looking ahead ("what is due next Monday"); the time of day
// stays the real one.

// The date VERSEWELL_TODAY names, the real local date when it is not set, a
// null date when it is set but is not a YYYY-MM-DD date.
QDate PracticeToday();

// Now, as a UTC time: on the date PracticeToday() gives when the variable is
// set (the real now when it is not, or not a date).
QDateTime PracticeNow();

// The same, from the variable's value (empty when not set): for tests.
QDate TodayFrom(const QByteArray& given, const QDate& realToday);
QDateTime NowFrom(const QByteArray& given, const QDateTime& realNow);

} // namespace versewell
