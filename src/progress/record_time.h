// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QTimeZone>
#include <QtGlobal>
#include <optional>
#include <string>

namespace versewell {

// The time of a progress record, "2026-12-15T21:39:36Z" (UTC, ISO 8601 with
// seconds, nothing else), as seconds since 1970-01-01T00:00:00Z; nothing
// for any other text or an impossible date or time.
std::optional<qint64> UtcSecondsOf(const std::string& when);

// The inverse: "2026-12-15T21:39:36Z".
std::string UtcText(qint64 utcSeconds);

// The calendar date at that moment in the learner's time zone:
// 2026-12-15T23:30:00Z is 2026-12-16 in Europe/Berlin.
QDate LocalDateOf(qint64 utcSeconds, const QTimeZone& zone);

// LocalDateOf for many moments in ascending order: it keeps the zone's
// offset until the zone's next transition, so it asks the zone again only
// when that is passed (or when a moment comes before the last one).
class LocalDates {
 public:
  explicit LocalDates(const QTimeZone& zone);
  QDate operator()(qint64 utcSeconds);

 private:
  QTimeZone Zone;
  qint64 ValidFrom = 1;  // the offset holds for [ValidFrom, ValidTo)
  qint64 ValidTo = 0;
  int Offset = 0;        // seconds east of UTC
};

} // namespace versewell
