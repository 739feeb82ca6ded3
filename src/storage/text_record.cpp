// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_record.h"

#include "engine/utf.h"
#include "storage/memory_table.h"

namespace versewell {

void DefineTextsFields(TMemoryTable& table)
{
    // Both fields are memos, the type HasTextsFields requires.
    table.AddFieldDefinition("title", ftMemo);
    table.AddFieldDefinition("text", ftMemo);
}

bool HasTextsFields(const TMemoryTable& table)
{
    return table.DefinesField("title", ftMemo) && table.DefinesField("text", ftMemo);
}

// Both values are converted from UTF-16 to UTF-8 bytes before they are stored. The table must
// already be inserting or editing a record, as InsertTextRecord arranges.
void StoreTextRecord(TMemoryTable& table, std::u16string_view title, std::u16string_view text)
{
    table.SetStringValue(table.FieldNamed("title"), QByteArray::fromStdString(WideToUtf8(title)));
    table.SetStringValue(table.FieldNamed("text"), QByteArray::fromStdString(WideToUtf8(text)));
    table.StoreRecord();
}

void InsertTextRecord(TMemoryTable& table, std::u16string_view title, std::u16string_view text)
{
    // Moving to record 1 before StartInsert places the new record in front of it.
    table.SetCurrentRecordNumber(1);
    table.StartInsert();
    StoreTextRecord(table, title, text);
}

} // namespace versewell
