// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_folder.h"

#include "progress/progress_file.h"
#include "progress/record_time.h"
#include "storage/unreadable_copy.h"

#include <QDir>

namespace versewell {

namespace {

QString RowsBeforeTheDamage(std::size_t rows)
{
    if (rows == 0)
        return QStringLiteral("No drill could be read from it");
    if (rows == 1)
        return QStringLiteral("The 1 record read before the damage is used");
    return QStringLiteral("The %1 records read before the damage are used").arg(rows);
}

// The damaged file is kept aside now, before any drill rewrites it: the next
// append reuses this copy (KeepUnreadableCopy makes none twice).
QString DamageOutcome(const QString& path, std::size_t rows)
{
    const QString copy = KeepUnreadableCopy(path);
    if (copy.isEmpty())
        return RowsBeforeTheDamage(rows) + QStringLiteral("; no copy of the file could be made, so it will not "
                                                          "be overwritten.");
    return RowsBeforeTheDamage(rows) + QStringLiteral("; the file as it was is kept in \"%1\".")
                                           .arg(QDir::toNativeSeparators(copy));
}

} // namespace

PackedProgressFolder LoadPackedProgressFolder(const QString& folder)
{
    PackedProgressFolder result;
    const QDir dir(folder);
    // Sorted by name, so records of the same second keep one order on every run.
    const QStringList names = dir.entryList({QStringLiteral("progress*.dat")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (name.contains(QStringLiteral("-unreadable-")))
            continue;
        const QString path = dir.filePath(name);
        std::size_t rows = 0;
        const QString problem = ProgressFile(path).ReadEach([&](ProgressRecord&& record) {
            ++rows;
            // A record whose time cannot be read cannot be placed: left out.
            if (const auto utc = UtcSecondsOf(record.When))
                result.Rows.PushBack(*utc, record);
        });
        if (!problem.isEmpty())
            result.Problems.append(problem + QStringLiteral(" ") + DamageOutcome(path, rows));
    }
    result.Rows.SortByTimeDroppingRepeats();
    return result;
}

ProgressFolder LoadProgressFolder(const QString& folder)
{
    PackedProgressFolder packed = LoadPackedProgressFolder(folder);
    ProgressFolder result;
    result.Records.resize(packed.Rows.Size());
    for (std::size_t i = 0; i < packed.Rows.Size(); ++i)
        packed.Rows.UnpackInto(i, result.Records[i]);
    result.Problems = std::move(packed.Problems);
    return result;
}

} // namespace versewell
