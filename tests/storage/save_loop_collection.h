// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection save_loop writes and kill_during_save_test checks: 2,000
// records of about 10 KB (20 MB), all tagged with one generation number.
#include "storage/memory_table.h"

#include <QByteArray>

namespace versewell::test {

inline constexpr int kSaveLoopRecords = 2000;

inline QByteArray SaveLoopTitle(int generation, int record)
{
    return "generation " + QByteArray::number(generation) + " record " + QByteArray::number(record);
}

inline QByteArray SaveLoopText(int generation, int record)
{
    QByteArray text(10000, char('a' + (generation + record) % 26));
    text.replace(0, 12, QByteArray::number(generation * 7919 + record).rightJustified(12, '0'));
    return text;
}

inline void FillSaveLoopCollection(TMemoryTable& table, int generation)
{
    table.AddFieldDefinition("title", ftMemo);
    table.AddFieldDefinition("text", ftMemo);
    for (int r = 0; r < kSaveLoopRecords; ++r)
        table.AppendStoredRecord({SaveLoopTitle(generation, r), SaveLoopText(generation, r)});
}

} // namespace versewell::test
