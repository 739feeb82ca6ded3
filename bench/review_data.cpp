// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_data.h"

#include "bench_text.h"
#include "collection/texts_table.h"
#include "engine/utf.h"
#include "progress/drill_record.h"
#include "progress/progress_file.h"
#include "progress/progress_file_name.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

#include <map>
#include <string>
#include <vector>

namespace versewell::bench {

namespace {
// Copies the string's bytes with its size as the length, so embedded zero bytes are kept.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Text i: a slice of the benchmark text, different for every i.
std::u16string TextNumber(int i)
{
    // The body has 40 + (i * 37) % 160 words, from 40 to 199; for example, i = 5 gives 40 + 185 %
    // 160 = 65 words, and the title line keeps the texts of equal length apart.
    return u"Text " + QString::number(i).toStdU16String() + u"\r\n" + MakeText(40 + (i * 37) % 160);
}
} // namespace

// Writes texts.dat with `texts` texts and then, only when both counts are positive, the records
// grouped into month files; returns false if writing a progress file reports an error or anything
// throws.
bool WriteReviewData(const QString& folder, int texts, int records)
{
    QDir().mkpath(folder);
    TMemoryTable collection;
    DefineTextsFields(collection);
    collection.SetActive(true);
    // hashes[i] is text i's hash, looked up by index for each record.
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
        // Oldest first, about 90 a day, ending yesterday; each record in the
        // file of its month, as this machine's drills are written.
        const QDateTime last = QDateTime::currentDateTimeUtc().addDays(-1);
        unsigned state = 4321;
        std::map<QString, std::vector<ProgressRecord>> months;
        for (int r = 0; r < records; ++r) {
            state = state * 1103515245u + 12345u;
            const int text = static_cast<int>((state >> 8) % static_cast<unsigned>(texts));
            // This is the same formula as in TextNumber, so a record's word count matches its
            // text's length.
            const int words = 40 + (text * 37) % 160;
            const int wrong = static_cast<int>((state >> 20) % 4);
            // Records are 960 seconds apart, which is 90 a day, and the last one falls on `last`;
            // with 100,000 records, the first is about 1,111 days before it.
            const QDateTime when = last.addSecs(-static_cast<qint64>(records - r) * 960);
            ProgressRecord record;
            record.Title = QStringLiteral("Text %1").arg(text).toStdString();
            record.Hash = hashes[static_cast<size_t>(text)];
            record.When = UtcStamp(when);
            record.Drill = kDrillFirstLetters;
            record.Mode = 5;
            record.Amount = 6;
            record.Words = words;
            record.Recalled = words - wrong;
            record.Wrong = wrong;
            record.Seconds = 60 + words;
            record.Lines = wrong > 0 ? "2" : "";
            // The std::map groups records by month file name, and the loop below writes those
            // files in name order.
            months[MonthFileName(QStringLiteral("progress-3fa0.dat"), when.date())].push_back(std::move(record));
        }
        for (const auto& [name, monthRecords] : months)
            if (!WriteProgressFile(QDir(folder).filePath(name), monthRecords).isEmpty())
                return false;
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace versewell::bench
