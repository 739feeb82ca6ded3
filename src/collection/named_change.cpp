// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/named_change.h"

#include "collection/texts_table.h"
#include "storage/memory_table.h"
#include "storage/text_record.h"

namespace versewell {

// Rows are counted from 0 and records from 1, hence row + 1; the scan runs from the top, so the
// first match wins.
int FindEntry(TMemoryTable& table, const std::u16string& title, const std::u16string* body)
{
    for (int row = 0; row < table.RecordTotal(); ++row) {
        const TextEntry entry = ReadEntry(table, row + 1);
        // A null body matches any body, which the bare "is this title still there" checks below
        // rely on.
        if (entry.Title == title && (!body || entry.Text == *body))
            return row;
    }
    return -1;
}

namespace {

int Insert(TMemoryTable& table, const TextEntry& entry)
{
    InsertTextRecord(table, entry.Title, entry.Text);
    // The inserted record is left current, so its number less one is the new row.
    return table.CurrentRecordNumber() - 1;
}

QString Quoted(const std::u16string& title) { return QStringLiteral("\"%1\"").arg(QString::fromStdU16String(title)); }

} // namespace

NamedChangeResult MakeNamedChange(TMemoryTable& table, const NamedChange& change)
{
    NamedChangeResult result;
    switch (change.What) {
    case NamedChange::Kind::Add:
        result.Row = Insert(table, change.After);
        break;
    case NamedChange::Kind::Remove: {
        const int row = FindEntry(table, change.Before.Title, &change.Before.Text);
        if (row >= 0) {
            // The found row is made current, as RemoveCurrent and StoreTextRecord act on the
            // current record.
            table.SetCurrentRecordNumber(row + 1);
            table.StartEdit();
            table.RemoveCurrent();
        } else if (FindEntry(table, change.Before.Title, nullptr) >= 0) {
            // The text deleted here is no longer the one on disk: the other
            // program's version was never seen here, so it stays.
            result.Conflict = QStringLiteral("Another program changed %1 while it was being deleted here. Its "
                                             "version is kept.")
                                  .arg(Quoted(change.Before.Title));
        }
        break;
    }
    case NamedChange::Kind::Update: {
        // An empty Before means the editor held nothing stored, so there is no entry to find and
        // After is added as it is.
        if (change.Before.Title.empty() && change.Before.Text.empty()) {
            result.Row = Insert(table, change.After);
            break;
        }
        const int row = FindEntry(table, change.Before.Title, &change.Before.Text);
        if (row >= 0) {
            table.SetCurrentRecordNumber(row + 1);
            table.StartEdit();
            StoreTextRecord(table, change.After.Title, change.After.Text);
            // Read after storing, as storing may move the record.
            result.Row = table.CurrentRecordNumber() - 1;
            break;
        }
        // Decides only the wording of Conflict: either way this program's version is inserted
        // under a noted title and the table's own entry is left.
        const bool stillThere = FindEntry(table, change.Before.Title, nullptr) >= 0;
        // The table's present titles are passed so the noted title is not one already there.
        const TextEntry ours{NotedTitle(change.After.Title, QStringLiteral("this computer"), CollectionTitles(table)),
                             change.After.Text};
        result.Row = Insert(table, ours);
        result.Conflict =
            stillThere ? QStringLiteral("Another program changed %1 while it was being changed here. Both are kept: "
                                        "the other program's as %1, this computer's as %2.")
                             .arg(Quoted(change.Before.Title), Quoted(ours.Title))
                       : QStringLiteral("Another program deleted %1 while it was being changed here. This computer's "
                                        "version is kept as %2.")
                             .arg(Quoted(change.Before.Title), Quoted(ours.Title));
        break;
    }
    }
    return result;
}

} // namespace versewell
