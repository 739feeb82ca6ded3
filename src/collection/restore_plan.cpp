// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/restore_plan.h"

#include "collection/texts_table.h"

#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"

#include <map>

namespace versewell {

namespace {

// Only a count of exactly one takes the singular, so 0 gives "0 texts".
QString TextCount(int count)
{
    return count == 1 ? QStringLiteral("1 text") : QStringLiteral("%1 texts").arg(count);
}

QString Title(const TextEntry& entry) { return QString::fromStdU16String(entry.Title); }

} // namespace

// An unreadable file or a table without the texts fields gives nullopt, while a readable backup
// with no records gives an empty vector; callers can tell a broken copy from an empty one.
std::optional<std::vector<TextEntry>> BackupEntries(const QString& path)
{
    TMemoryTable table;
    try {
        LoadTableFile(table, path);
    } catch (const TableError&) {
        return std::nullopt;
    }
    if (!HasTextsFields(table))
        return std::nullopt;
    table.SetActive(true);
    std::vector<TextEntry> entries;
    // Records are numbered from 1, and ReadEntry moves the current record to each in turn.
    for (int record = 1; record <= table.RecordTotal(); ++record)
        entries.push_back(ReadEntry(table, record));
    return entries;
}

// Texts are paired per title in the order they appear. With now {Ode: a, Ode: b} and backup {Ode:
// a}, the first Ode meets the backup's Ode and is unchanged, and the second finds no partner left
// and goes. A changed body still counts as a matched pair.
RestoreChanges CompareForRestore(const std::vector<TextEntry>& now, const std::vector<TextEntry>& backup)
{
    RestoreChanges changes;
    changes.TextsNow = static_cast<int>(now.size());
    changes.TextsInBackup = static_cast<int>(backup.size());
    // Each title's texts in order, so that the n-th of a title meets the n-th.
    std::map<std::u16string, std::vector<const TextEntry*>> backupByTitle;
    for (const TextEntry& entry : backup)
        backupByTitle[entry.Title].push_back(&entry);
    std::map<std::u16string, std::size_t> used;
    for (const TextEntry& entry : now) {
        const auto found = backupByTitle.find(entry.Title);
        // Creates a zero count for every title of now, which holds how many texts of that title
        // have been paired so far.
        std::size_t& next = used[entry.Title];
        if (found == backupByTitle.end() || next >= found->second.size()) {
            changes.Going.append(Title(entry));
            continue;
        }
        if (found->second[next]->Text != entry.Text)
            changes.Changing.append(Title(entry));
        // Counts the pairing even when the bodies differ, so a changed text is neither going nor
        // coming back.
        ++next;
    }
    // The first used[title] backup texts of each title were paired above, and each one beyond that
    // comes back. For a title only in the backup, used[] reads 0, so all of its texts come back.
    std::map<std::u16string, std::size_t> seen;
    for (const TextEntry& entry : backup) {
        if (++seen[entry.Title] > used[entry.Title])
            changes.ComingBack.append(Title(entry));
    }
    return changes;
}

// Seven titles with the default of five give the first five quoted and " and 2 more".
QString ShortTitleList(const QStringList& titles, int shown)
{
    QStringList quoted;
    for (int i = 0; i < titles.size() && i < shown; ++i)
        quoted.append(QStringLiteral("\"%1\"").arg(titles[i]));
    QString list = quoted.join(QStringLiteral(", "));
    if (titles.size() > shown)
        list += QStringLiteral(" and %1 more").arg(titles.size() - shown);
    return list;
}

// The backup's count is written as a bare number after "in the backup". The line of no differences
// appears only when all three lists are empty. The note that the current collection is backed up
// first is always the last line.
QString RestoreQuestion(const RestoreChanges& changes, const QString& day)
{
    QStringList lines;
    lines.append(QStringLiteral("Restore the backup of %1?").arg(day));
    lines.append(QStringLiteral("Now %1, in the backup %2.")
                     .arg(TextCount(changes.TextsNow))
                     .arg(changes.TextsInBackup));
    if (!changes.Going.isEmpty())
        lines.append(QStringLiteral("These would go: %1.").arg(ShortTitleList(changes.Going)));
    if (!changes.ComingBack.isEmpty())
        lines.append(QStringLiteral("These would come back: %1.").arg(ShortTitleList(changes.ComingBack)));
    if (!changes.Changing.isEmpty())
        lines.append(QStringLiteral("These would change: %1.").arg(ShortTitleList(changes.Changing)));
    if (changes.None())
        lines.append(QStringLiteral("The backup holds the texts the collection holds now."));
    lines.append(QStringLiteral("The collection as it is now is kept as a backup first."));
    return lines.join(QLatin1Char('\n'));
}

QString EmptyingQuestion(int textsNow)
{
    return QStringLiteral("This backup holds no texts: the collection would be empty, its %1 gone. "
                          "Empty the collection?")
        .arg(TextCount(textsNow));
}

// The note is "restored " plus the ISO day, for example "restored 2026-12-14", and NotedTitle
// numbers it when that title is taken.
std::u16string RestoredTitle(const std::u16string& title, QDate day, const QStringList& titles)
{
    return NotedTitle(title, QStringLiteral("restored ") + day.toString(Qt::ISODate), titles);
}

} // namespace versewell
