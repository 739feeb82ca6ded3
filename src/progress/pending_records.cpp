// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/pending_records.h"

namespace versewell {

// The same file is used whatever the records are.
ProgressAppend PendingRecords::Append(ProgressFile& file, const std::vector<ProgressRecord>& records)
{
    return AppendTo([&file](const std::vector<ProgressRecord>&) -> ProgressFile& { return file; }, records);
}

ProgressAppend PendingRecords::Append(MachineProgress& progress, const std::vector<ProgressRecord>& records)
{
    // The month is chosen from pending and new records together, so the last new record decides;
    // with no new records, the last pending one decides.
    return AppendTo([&progress](const std::vector<ProgressRecord>& all) -> ProgressFile& { return progress.FileFor(all); },
                    records);
}

ProgressAppend PendingRecords::AppendTo(const std::function<ProgressFile&(const std::vector<ProgressRecord>&)>& fileFor,
                                        const std::vector<ProgressRecord>& records)
{
    // Pending records come first and new ones after, in one Append, so the file gets all of them
    // or none.
    std::vector<ProgressRecord> all = records_;
    all.insert(all.end(), records.begin(), records.end());
    // With nothing to write, no file is touched and a default result is returned.
    if (all.empty())
        return {};
    ProgressAppend append = fileFor(all).Append(all);
    // On a failed write, the new records are kept along with the old pending ones.
    if (append.Written())
        records_.clear();
    else
        records_ = std::move(all);
    return append;
}

QString PendingRecords::SaveCopy(const QString& path)
{
    const QString error = WriteProgressFile(path, records_);
    // Pending records are cleared only on an empty error.
    if (error.isEmpty())
        records_.clear();
    return error;
}

QString PendingRecords::CopyFileName(const QDateTime& when)
{
    // Two copies made within the same second get the same name.
    return QStringLiteral("progress-unsaved-%1.dat").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

} // namespace versewell
