// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/texts_table.h"

#include "engine/utf.h"
#include "storage/memory_table.h"
#include "storage/text_codec.h"

namespace versewell {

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

TextEntry ReadEntry(TMemoryTable& table, int recordNumber)
{
    table.SetCurrentRecordNumber(recordNumber);
    return TextEntry{Utf8ToWide(ByteView(table.StringValue("title"))), Utf8ToWide(ByteView(table.StringValue("text")))};
}

} // namespace versewell
