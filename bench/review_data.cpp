// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_data.h"

#include "bench_text.h"
#include "collection/texts_table.h"
#include "engine/utf.h"
#include "practice/drill_record.h"
#include "practice/progress_file.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

#include <string>
#include <vector>

namespace versewell::bench {

namespace {
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Text i: a slice of the benchmark text, different for every i.
std::u16string TextNumber(int i)
{
    return u"Text " + QString::number(i).toStdU16String() + u"\r\n" + MakeText(40 + (i * 37) % 160);
}
} // namespace

bool WriteReviewData(const QString& folder, int texts, int records)
{
    QDir().mkpath(folder);
    TMemoryTable collection;
    DefineTextsFields(collection);
    collection.SetActive(true);
    std::vector<std::string> hashes;
    for (int i = 0; i < texts; ++i) {
        const std::u16string body = TextNumber(i);
        hashes.push_back(TextHash(body));
        collection.StartAppend();
        collection.SetStringValue(collection.FieldNamed("title"), QStringLiteral("Text %1").arg(i).toUtf8());
        collection.SetStringValue(collection.FieldNamed("text"), Bytes(WideToUtf8(body)));
        collection.StoreRecord();
    }
    try {
        SaveTableFile(collection, QDir(folder).filePath(QStringLiteral("texts.dat")));
        if (records <= 0 || texts <= 0)
            return true;
        TMemoryTable progress;
        DefineProgressFields(progress);
        progress.SetActive(true);
        // Oldest first, about 90 a day, ending yesterday.
        const QDateTime last = QDateTime::currentDateTimeUtc().addDays(-1);
        unsigned state = 4321;
        for (int r = 0; r < records; ++r) {
            state = state * 1103515245u + 12345u;
            const int text = static_cast<int>((state >> 8) % static_cast<unsigned>(texts));
            const int words = 40 + (text * 37) % 160;
            const int wrong = static_cast<int>((state >> 20) % 4);
            const QDateTime when = last.addSecs(-static_cast<qint64>(records - r) * 960);
            progress.StartAppend();
            progress.SetStringValue(progress.FieldNamed("title"), QStringLiteral("Text %1").arg(text).toUtf8());
            progress.SetStringValue(progress.FieldNamed("hash"), Bytes(hashes[static_cast<size_t>(text)]));
            progress.SetStringValue(progress.FieldNamed("when"), Bytes(UtcStamp(when)));
            progress.SetStringValue(progress.FieldNamed("drill"), QByteArray(kDrillFirstLetters));
            progress.SetIntegerValue(progress.FieldNamed("mode"), 5);
            progress.SetIntegerValue(progress.FieldNamed("amount"), 6);
            progress.SetIntegerValue(progress.FieldNamed("words"), words);
            progress.SetIntegerValue(progress.FieldNamed("recalled"), words - wrong);
            progress.SetIntegerValue(progress.FieldNamed("wrong"), wrong);
            progress.SetIntegerValue(progress.FieldNamed("prompted"), 0);
            progress.SetIntegerValue(progress.FieldNamed("seconds"), 60 + words);
            progress.SetStringValue(progress.FieldNamed("lines"), wrong > 0 ? QByteArray("2") : QByteArray());
            progress.StoreRecord();
        }
        SaveTableFile(progress, QDir(folder).filePath(QStringLiteral("progress.dat")));
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace versewell::bench
