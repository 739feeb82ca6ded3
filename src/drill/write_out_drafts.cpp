// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/write_out_drafts.h"

#include "storage/data_folder.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/unreadable_copy.h"

#include <QDir>

#include <algorithm>

namespace versewell {

namespace {

// Keeps "Write it out" drafts in a key-to-attempt hash mirrored to a two-field table file, both
// read and written with the field layout set by DefineDraftFields. Every lookup and write first
// re-reads the file, then lays this object's pending changes over it: ownKept_ inserts or replaces
// and ownRemoved_ deletes, so rows that another writer added survive. Keep records a change and
// calls Write. Write saves through SaveCopy and clears the pending changes only when the save
// succeeds; otherwise they stay pending and unwritten_ is set.
void DefineDraftFields(TMemoryTable& table)
{
    table.AddFieldDefinition("key", ftMemo);
    table.AddFieldDefinition("attempt", ftMemo);
}

} // namespace

QString DraftsPath() { return QDir(DataFolder()).filePath(QStringLiteral("drafts.dat")); }

void WriteOutDrafts::SetPath(QString path) { path_ = std::move(path); }

void WriteOutDrafts::ReadAgain()
{
    if (path_.isEmpty())
        return;
    TMemoryTable table;
    DefineDraftFields(table);
    table.SetActive(true);
    // damage_ holds what the read found wrong; rows read before the damage stay in the table.
    damage_ = LoadTableFileIfPresent(table, path_);
    QHash<QString, QString> drafts;
    const int total = table.RecordTotal();
    for (int r = 1; r <= total; ++r) {
        table.SetCurrentRecordNumber(r);
        drafts.insert(QString::fromUtf8(table.StringValue("key")), QString::fromUtf8(table.StringValue("attempt")));
    }
    // Pending keeps replace the file's value for the same key; pending removals are applied last,
    // and Keep never leaves a key in both sets.
    for (auto it = ownKept_.cbegin(); it != ownKept_.cend(); ++it)
        drafts.insert(it.key(), it.value());
    for (const QString& key : ownRemoved_)
        drafts.remove(key);
    drafts_ = std::move(drafts);
}

QString WriteOutDrafts::Draft(const QString& key)
{
    ReadAgain();
    return drafts_.value(key);
}

QString WriteOutDrafts::Keep(const QString& key, const QString& attempt)
{
    ReadAgain();
    const auto found = drafts_.constFind(key);
    // An empty attempt counts as unchanged when the key is absent; a non-empty one counts as
    // unchanged when the stored attempt equals it.
    const bool unchanged = attempt.isEmpty() ? found == drafts_.constEnd()
                                             : found != drafts_.constEnd() && *found == attempt;
    // After a failed write, even an unchanged Keep writes again, so the file catches up.
    if (unchanged && !unwritten_)
        return {};
    if (attempt.isEmpty()) {
        drafts_.remove(key);
        ownKept_.remove(key);
        ownRemoved_.insert(key);
    } else {
        drafts_.insert(key, attempt);
        ownRemoved_.remove(key);
        ownKept_.insert(key, attempt);
    }
    return Write();
}

QString WriteOutDrafts::Write()
{
    if (path_.isEmpty())
        return {};
    ReadAgain();  // another program's drafts, with this program's on top
    if (!damage_.isEmpty()) {
        unwritten_ = true;
        if (KeepUnreadableCopy(path_).isEmpty())
            return QStringLiteral("\"%1\" could not be read completely (%2) and no copy of it could be made, so it "
                                  "is not overwritten.")
                .arg(QDir::toNativeSeparators(path_), damage_);
        // A copy now exists, so the rewrite may replace the damaged file, and the next write does
        // not copy it again.
        damage_.clear();
    }
    EnsureDataFolder();
    const QString error = SaveCopy(path_);
    if (!error.isEmpty()) {
        unwritten_ = true;
        return error;
    }
    // The file now holds every pending change, so the overlay is no longer needed.
    unwritten_ = false;
    ownKept_.clear();
    ownRemoved_.clear();
    return {};
}

QString WriteOutDrafts::SaveCopy(const QString& path) const
{
    // In the order of their keys, so the same drafts give the same bytes.
    QStringList keys = drafts_.keys();
    std::sort(keys.begin(), keys.end());
    TMemoryTable table;
    DefineDraftFields(table);
    try {
        table.SetActive(true);
        for (const QString& key : keys) {
            table.StartAppend();
            table.SetStringValue(table.FieldNamed("key"), key.toUtf8());
            table.SetStringValue(table.FieldNamed("attempt"), drafts_.value(key).toUtf8());
            table.StoreRecord();
        }
        SaveTableFile(table, path);
    } catch (const TableError& error) {
        // A TableError is turned into the returned message, so no exception leaves SaveCopy.
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace versewell
