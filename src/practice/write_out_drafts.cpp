// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/write_out_drafts.h"

#include "storage/data_folder.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/unreadable_copy.h"

#include <QDir>

#include <algorithm>

namespace versewell {

namespace {

void DefineDraftFields(TMemoryTable& table)
{
    // Both fields are memo fields, so keys and attempts are not limited to a short width.
    table.AddFieldDefinition("key", ftMemo);
    table.AddFieldDefinition("attempt", ftMemo);
}

} // namespace

QString DraftsPath() { return QDir(DataFolder()).filePath(QStringLiteral("drafts.dat")); }

// A new path must be read afresh on the next access.
void WriteOutDrafts::SetPath(QString path)
{
    path_ = std::move(path);
    read_ = false;
}

void WriteOutDrafts::ReadOnce()
{
    if (read_ || path_.isEmpty())
        return;
    // Marked read before loading, so a damaged file is read only once; damage_ keeps the load's
    // report for Write.
    read_ = true;
    TMemoryTable table;
    DefineDraftFields(table);
    table.SetActive(true);
    damage_ = LoadTableFileIfPresent(table, path_);
    // Drafts kept in memory before the read (a write that failed) stay.
    const int total = table.RecordTotal();
    // Table records are numbered from 1.
    for (int r = 1; r <= total; ++r) {
        table.SetCurrentRecordNumber(r);
        const QString key = QString::fromUtf8(table.StringValue("key"));
        // A draft already in memory wins over the file's copy of the same key.
        if (!drafts_.contains(key))
            drafts_.insert(key, QString::fromUtf8(table.StringValue("attempt")));
    }
}

QString WriteOutDrafts::Draft(const QString& key)
{
    ReadOnce();
    return drafts_.value(key);
}

QString WriteOutDrafts::Keep(const QString& key, const QString& attempt)
{
    ReadOnce();
    const auto found = drafts_.constFind(key);
    // An empty attempt means delete: unchanged when no draft exists; otherwise unchanged when the
    // same text is stored.
    const bool unchanged = attempt.isEmpty() ? found == drafts_.constEnd()
                                             : found != drafts_.constEnd() && *found == attempt;
    // After a failed write even an unchanged draft is written again, so the file catches up.
    if (unchanged && !unwritten_)
        return {};
    if (attempt.isEmpty())
        drafts_.remove(key);
    else
        drafts_.insert(key, attempt);
    // Returns the error message, or an empty string on success.
    return Write();
}

QString WriteOutDrafts::Write()
{
    if (path_.isEmpty())
        return {};
    // A file that loaded only in part is copied aside before being overwritten; without a copy it
    // is left alone and the drafts stay in memory only.
    if (!damage_.isEmpty()) {
        unwritten_ = true;
        if (KeepUnreadableCopy(path_).isEmpty())
            return QStringLiteral("\"%1\" could not be read completely (%2) and no copy of it could be made, so it "
                                  "is not overwritten.")
                .arg(QDir::toNativeSeparators(path_), damage_);
        // Cleared once copied, so the copy is made only once.
        damage_.clear();
    }
    EnsureDataFolder();
    const QString error = SaveCopy(path_);
    if (!error.isEmpty()) {
        unwritten_ = true;
        return error;
    }
    // Only a successful save clears the pending-write mark.
    unwritten_ = false;
    return {};
}

QString WriteOutDrafts::SaveCopy(const QString& path) const
{
    // In the order of their keys, so the same drafts give the same bytes.
    QStringList keys = drafts_.keys();
    // Sorted because the hash's key order can differ between runs.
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
        // Any table failure while filling or saving becomes the message Write returns; nothing is
        // thrown past here.
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace versewell
