// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/retention_option.h"

#include "progress/review_schedule.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace versewell {

namespace {
// The record's one integer field, holding the retention in hundredths.
constexpr const char* kField = "retention";

// Builds the message for a file that exists but cannot be used. The path is shown with native
// separators, and the default is given to two decimals, for example "0.90".
QString DamageMessage(const QString& path, const QString& why)
{
    return QStringLiteral("The review option file \"%1\" could not be read (%2). The desired retention "
                          "is back at %3 until it is set again.")
        .arg(QDir::toNativeSeparators(path), why)
        .arg(kDefaultDesiredRetention, 0, 'f', 2);
}
} // namespace

QString RetentionOptionPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("review.dat"));
}

RetentionRead ReadDesiredRetention(const QString& folder)
{
    RetentionRead read;
    read.Retention = kDefaultDesiredRetention;
    const QString path = RetentionOptionPath(folder);
    // A missing file is the normal case before the first write, so no Problem is set.
    if (!QFileInfo::exists(path))
        return read;
    TMemoryTable table;
    try {
        LoadTableFile(table, path);
        table.SetActive(true);
    } catch (const TableError& error) {
        read.Problem = DamageMessage(path, QString::fromUtf8(error.what()));
        return read;
    }
    // The file is usable only with an integer "retention" field and at least one record. Only
    // record 1 is read, and any later records are ignored.
    if (!table.DefinesField(kField, ftInteger) || table.RecordTotal() < 1) {
        read.Problem = DamageMessage(path, QStringLiteral("no retention in it"));
        return read;
    }
    table.SetCurrentRecordNumber(1);
    if (table.IsNull(table.FieldNamed(kField))) {
        read.Problem = DamageMessage(path, QStringLiteral("no retention in it"));
        return read;
    }
    // Stored hundredths are divided by 100 and clamped, so 85 gives 0.85, 99 gives 0.97 and 50
    // gives 0.80.
    read.Retention = ClampDesiredRetention(table.IntegerValue(kField) / 100.0);
    return read;
}

QString WriteDesiredRetention(const QString& folder, double retention)
{
    // A fresh one-record table is built, so whatever the file held before is not carried over.
    TMemoryTable table;
    table.AddFieldDefinition(kField, ftInteger);
    table.SetActive(true);
    table.StartAppend();
    table.SetIntegerValue(table.FieldNamed(kField),
                          static_cast<std::int32_t>(std::lround(ClampDesiredRetention(retention) * 100)));
    table.StoreRecord();
    try {
        SaveTableFile(table, RetentionOptionPath(folder));
    } catch (const TableError& error) {
        return QStringLiteral("The desired retention could not be kept in \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(RetentionOptionPath(folder)), QString::fromUtf8(error.what()));
    }
    // An empty string means the write succeeded.
    return QString();
}

} // namespace versewell
