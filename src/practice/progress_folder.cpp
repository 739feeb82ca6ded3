// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progress_folder.h"

#include "practice/progress_file.h"

#include <QDir>

namespace versewell {

ProgressFolder LoadProgressFolder(const QString& folder)
{
    ProgressFolder result;
    const QDir dir(folder);
    // Sorted by name, so records of the same second keep one order on every run.
    const QStringList names = dir.entryList({QStringLiteral("progress*.dat")}, QDir::Files, QDir::Name);
    std::vector<std::vector<ProgressRecord>> files;
    for (const QString& name : names) {
        if (name.contains(QStringLiteral("-unreadable-")))
            continue;
        ProgressRead read = ProgressFile(dir.filePath(name)).Read();
        if (!read.Problem.isEmpty()) {
            result.Problems.append(read.Problem + QStringLiteral(" It was skipped."));
            continue;
        }
        files.push_back(std::move(read.Records));
    }
    result.Records = MergeByTime(std::move(files));
    return result;
}

} // namespace versewell
