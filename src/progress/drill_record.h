// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/progress_record.h"

#include <QDateTime>

#include <string>
#include <string_view>

namespace versewell {

// What a drill keeps from its start for its record: its record is made from
// this alone, whatever the window shows when the drill ends.
struct DrillStart {
    std::u16string Title;
    std::string Hash;      // StoredTextHash of the loaded text
    int Mode = 1;          // as shown when it started
    int Amount = 1;
    QDateTime Started;
    std::string Part;      // PartToText of the part drilled; empty: the whole text
};

// Lower-case hex SHA-256 of the text's UTF-8 bytes.
//   u"abc" -> "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
std::string TextHash(std::u16string_view text);

// The hash a drill records for a text stored as `stored`: the text as the
// view shows it (style marks as blanks), so the marks of the list, an edit's
// row and the table tool find that text's drills.
std::string StoredTextHash(std::u16string stored);

// UTC, ISO 8601 with seconds: "2026-12-15T21:39:36Z".
std::string UtcStamp(const QDateTime& when);

// The record of a drill that ended at `ended`: its counts as given, Seconds
// the whole seconds since it started, numbered by the text's own lines.
ProgressRecord RecordOf(const DrillStart& start, const char* drill, const QDateTime& ended);

} // namespace versewell
