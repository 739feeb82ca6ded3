// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace versewell {

class TMemoryTable;

// Copies of the collection file in the folder "backups" beside it, one a
// day, taken before the day's first write:
//   <data>/texts.dat  ->  <data>/backups/texts-2026-12-15.dat
// A restore first keeps the file it replaces; when the day has its copy
// already, that keeping copy carries the time as well:
//   <data>/backups/texts-2026-12-15-143005.dat
// The copies of the 14 newest days are kept, older ones removed. Each copy
// is written whole or not at all.
constexpr int KeptBackupDays = 14;

QString BackupFolder(const QString& textsPath);

// Before a write of the collection file on `today`: copies the file as it is
// when it exists and no copy of that day exists yet. The reason when the copy
// could not be made ("Cannot create file "<copy>". <reason>"), nothing when it
// was made or needed none.
std::optional<QString> BackUpBeforeWrite(const QString& textsPath, QDate today);

// Copies the file as it is now, whatever copies the day has; the copy's path
// in *copyPath. The reason when it could not be made.
std::optional<QString> BackUpNow(const QString& textsPath, const QDateTime& now, QString* copyPath = nullptr);

// Saves the table to `textsPath` after the day's copy (BackUpBeforeWrite).
// A failed copy does not stop the write: its reason goes to *backupProblem
// (left empty when the copy was made or needed none) before the write is
// tried. A failed write throws TableError as SaveTableFile does.
void SaveTextsFile(TMemoryTable& table, const QString& textsPath, QDate today, QString* backupProblem);

struct TextsBackup {
    QString Path;
    QDateTime Taken;     // the day at midnight for a daily copy
    bool HasTime = false;  // a copy kept by a restore, with its time
    int TextCount = -1;  // -1: the copy cannot be read as a collection
    QString Damage;      // why it cannot, as the table reader tells it
};

// The copies of `textsPath`, newest first.
std::vector<TextsBackup> ListBackups(const QString& textsPath);

} // namespace versewell
