// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/record_time.h"

#include <QDateTime>
#include <cstdio>
#include <limits>

namespace versewell {

namespace {

constexpr qint64 kSecondsPerDay = 86400;
// The Julian day of the epoch: subtracting it from toJulianDay() counts days since 1970-01-01.
constexpr qint64 kUnixEpochJulianDay = 2440588;  // 1970-01-01

// Reads count digits at text[at...]; -1 when one is not a digit.
int Digits(const std::string& text, size_t at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    // Nothing here checks the end of the text: UtcSecondsOf first requires exactly 20 characters.
    const char c = text[at + i];
    if (c < '0' || c > '9')
      return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

} // namespace

std::optional<qint64> UtcSecondsOf(const std::string& when) {
  // Fixed layout: YYYY-MM-DDTHH:MM:SSZ (20 characters).
  if (when.size() != 20 || when[4] != '-' || when[7] != '-' || when[10] != 'T' ||
      when[13] != ':' || when[16] != ':' || when[19] != 'Z')
    return std::nullopt;
  const int year = Digits(when, 0, 4), month = Digits(when, 5, 2), day = Digits(when, 8, 2);
  const int hour = Digits(when, 11, 2), minute = Digits(when, 14, 2), second = Digits(when, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
    return std::nullopt;
  // QDate rejects impossible days such as 2026-02-30, so month lengths and leap years need no
  // check of their own.
  const QDate date(year, month, day);
  if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  // 1970-01-02T01:00:05Z: day 2440589 - 2440588 = 1, so 86400 + 3600 + 5 = 90005.
  return (date.toJulianDay() - kUnixEpochJulianDay) * kSecondsPerDay +
         hour * 3600 + minute * 60 + second;
}

std::string UtcText(qint64 utcSeconds) {
  // Written out by hand: the review book writes one for every record it unpacks.
  qint64 days = utcSeconds / kSecondsPerDay, second = utcSeconds % kSecondsPerDay;
  // Division truncates toward zero, so -1 gives days 0 and second -1; this makes it the day before
  // at second 86399, that is 1969-12-31T23:59:59Z.
  if (second < 0) {
    second += kSecondsPerDay;
    --days;
  }
  const QDate date = QDate::fromJulianDay(days + kUnixEpochJulianDay);
  // Only years 1 to 9999 fit the four-digit layout; others go through QDateTime instead.
  if (date.isValid() && date.year() >= 1 && date.year() <= 9999) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(), date.day(),
                  int(second / 3600), int(second / 60 % 60), int(second % 60));
    return text;
  }
  const QDateTime time = QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc());
  return time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toStdString();
}

QDate LocalDateOf(qint64 utcSeconds, const QTimeZone& zone) {
  return QDateTime::fromSecsSinceEpoch(utcSeconds, zone).date();
}

LocalDates::LocalDates(const QTimeZone& zone) : Zone(zone) {}

QDate LocalDates::operator()(qint64 utcSeconds) {
  // The range starts empty (ValidFrom 1 above ValidTo 0), so the first call always asks the zone.
  if (utcSeconds < ValidFrom || utcSeconds >= ValidTo) {
    // An invalid zone, or one without transitions, is asked on each call and nothing is cached.
    if (!Zone.isValid() || !Zone.hasTransitions())
      return LocalDateOf(utcSeconds, Zone);
    const QDateTime at = QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc());
    Offset = Zone.offsetFromUtc(at);
    // The range starts at this moment rather than at the previous transition, so any earlier
    // moment asks the zone again.
    ValidFrom = utcSeconds;
    const QTimeZone::OffsetData next = Zone.nextTransition(at);
    ValidTo = next.atUtc.isValid() ? next.atUtc.toSecsSinceEpoch()
                                   : std::numeric_limits<qint64>::max();
  }
  const qint64 local = utcSeconds + Offset;
  // Floor division for moments before the epoch: local -1 gives (-1 - 86400 + 1) / 86400 = -1,
  // which is 1969-12-31.
  const qint64 days = local >= 0 ? local / kSecondsPerDay : (local - kSecondsPerDay + 1) / kSecondsPerDay;
  return QDate::fromJulianDay(kUnixEpochJulianDay + days);
}

} // namespace versewell
