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

} // namespace versewell
