// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/texts_table.h"

#include "engine/utf.h"
#include "storage/memory_table.h"
#include "storage/text_codec.h"

namespace versewell {

// Moves the current record from 1 to RecordTotal and decodes each title from UTF-8. A table with
// no records gives an empty list without moving.
QStringList CollectionTitles(TMemoryTable& table)
{
    QStringList titles;
    const int total = table.RecordTotal();
    titles.reserve(total);
    for (int r = 1; r <= total; ++r) {
        table.SetCurrentRecordNumber(r);
        titles.append(DecodeUtf8(table.StringValue("title")));
    }
    return titles;
}

// Both fields are stored as UTF-8 and are converted to UTF-16 here.
TextEntry ReadEntry(TMemoryTable& table, int recordNumber)
{
    table.SetCurrentRecordNumber(recordNumber);
    return TextEntry{Utf8ToWide(ByteView(table.StringValue("title"))), Utf8ToWide(ByteView(table.StringValue("text")))};
}

// Tries "base (note)", then "base (note, 2)", "base (note, 3)" and so on, returning the first one
// absent from `titles`, compared case-sensitively. The bare title itself is never checked.
std::u16string NotedTitle(const std::u16string& title, const QString& note, const QStringList& titles)
{
    const QString base = QString::fromStdU16String(title);
    QString candidate = QStringLiteral("%1 (%2)").arg(base, note);
    for (int n = 2; titles.contains(candidate); ++n)
        candidate = QStringLiteral("%1 (%2, %3)").arg(base, note).arg(n);
    return candidate.toStdU16String();
}

} // namespace versewell
