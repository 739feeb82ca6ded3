// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the start-up benchmark's data: FOLDER/versewell/texts.dat holding
// one text of WORDS words (the program's data folder when XDG_DATA_HOME is
// FOLDER) and the same text as UTF-8 in FOLDER/text.txt for the baseline.
// With TEXTS and RECORDS, TEXTS more texts follow it and progress.dat holds
// RECORDS drill records of them (review_data.h).
//   startup_data WORDS FOLDER [TEXTS RECORDS]
#include "bench_text.h"
#include "review_data.h"
#include "collection/texts_table.h"
#include "engine/utf.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const int words = std::atoi(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(folder.filePath(QStringLiteral("versewell")));
    const std::string text = versewell::WideToUtf8(versewell::bench::MakeText(words));

    versewell::TMemoryTable table;
    const QString textsPath = folder.filePath(QStringLiteral("versewell/texts.dat"));
    if (argc >= 5) {
        if (!versewell::bench::WriteReviewData(folder.filePath(QStringLiteral("versewell")), std::atoi(argv[3]),
                                               std::atoi(argv[4])))
            return 1;
        versewell::LoadTableFile(table, textsPath);
    } else {
        versewell::DefineTextsFields(table);
    }
    table.SetActive(true);
    if (table.RecordTotal() > 0)
        table.SetCurrentRecordNumber(1);
    table.StartInsert();
    table.SetStringValue(table.FieldNamed("title"), QByteArray("Benchmark"));
    table.SetStringValue(table.FieldNamed("text"), QByteArray::fromStdString(text));
    table.StoreRecord();
    versewell::SaveTableFile(table, textsPath);

    QFile plain(folder.filePath(QStringLiteral("text.txt")));
    if (!plain.open(QIODevice::WriteOnly))
        return 1;
    plain.write(text.data(), static_cast<qint64>(text.size()));
    return 0;
}
