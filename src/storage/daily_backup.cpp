// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/daily_backup.h"

#include "storage/file_error.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/text_record.h"
#include "storage/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace versewell {

namespace {

// The stem and suffix that every copy name of one texts file is built from.
struct CopyName {
    QString Base;    // "texts"
    QString Suffix;  // ".dat"
};

// A file whose name is all suffix (".sync2", a sync tool's temporary name)
// keeps its whole name, so its copies never start with the day's dash.
CopyName CopyNameOf(const QString& textsPath)
{
    const QFileInfo info(textsPath);
    if (info.completeBaseName().isEmpty())
        return {info.fileName(), QStringLiteral(".dat")};
    // Examples: "texts.dat" gives "texts" and ".dat"; "texts" gives "texts" and ".dat"; "a.tar.gz"
    // gives "a.tar" and ".gz".
    return {info.completeBaseName(), QStringLiteral(".") + (info.suffix().isEmpty() ? QStringLiteral("dat") : info.suffix())};
}

// The fixed-width stamp makes string order equal to date order, which RemoveOldCopies relies on.
QString DayStamp(QDate day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// texts-YYYY-MM-DD.dat, texts-YYYY-MM-DD-HHMMSS.dat, texts-YYYY-MM-DD-HHMMSS-N.dat
QRegularExpression CopyPattern(const CopyName& name)
{
    // Escaping makes the dots in the stem and suffix match literally. Group 1 captures the day and
    // group 2 the optional time; the trailing counter is matched but not captured.
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(name.Base) +
                              QStringLiteral("-(\\d{4}-\\d{2}-\\d{2})(?:-(\\d{6})(?:-\\d+)?)?") +
                              QRegularExpression::escape(name.Suffix) + QStringLiteral("$"));
}

QString DailyCopyPath(const QString& textsPath, QDate day)
{
    const CopyName name = CopyNameOf(textsPath);
    return QDir(BackupFolder(textsPath)).filePath(name.Base + QStringLiteral("-") + DayStamp(day) + name.Suffix);
}

std::optional<QString> CopyWhole(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(from), source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(from), source.errorString());
    const QString folder = QFileInfo(to).absolutePath();
    // Checked before mkpath, so a failed write removes the folder only if this call created it.
    const bool folderWasThere = QFileInfo::exists(folder);
    // errno is cleared, so a nonzero value read after mkpath comes from that call; without one,
    // the message carries no reason.
    errno = 0;
    if (!QDir().mkpath(folder)) {
        const int reason = errno;
        const QString message = QStringLiteral("Cannot create folder \"%1\".").arg(QDir::toNativeSeparators(folder));
        return reason != 0 ? message + QLatin1Char(' ') + SystemErrorText(reason) : message;
    }
    if (const std::optional<QString> reason = WriteWholeFile(to, bytes)) {
        if (!folderWasThere)
            QDir().rmdir(folder);  // no empty folder is left behind by a failed first copy
        return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(to), *reason);
    }
    return std::nullopt;
}

// Removes the copies of all but the newest KeptBackupDays days.
void RemoveOldCopies(const QString& textsPath)
{
    const QDir folder(BackupFolder(textsPath));
    const QRegularExpression pattern = CopyPattern(CopyNameOf(textsPath));
    // Sorted newest first. Duplicates collapse, so a day counts once however many copies it has.
    std::set<QString, std::greater<>> days;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            days.insert(match.captured(1));
    }
    if (days.size() <= std::size_t(KeptBackupDays))
        return;
    // Keeping three of the days {d5, d4, d3, d2, d1} makes d3 the oldest kept day, so every copy
    // of d2 and d1 is removed.
    const QString oldestKept = *std::next(days.begin(), KeptBackupDays - 1);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && match.captured(1) < oldestKept)
            QFile::remove(folder.filePath(name));  // one left behind is tried again with the next copy
    }
}

// The number of texts of the copy at `path`; -1 with the reason in *damage
// when it cannot be read as a collection.
int TextCountOf(const QString& path, QString* damage)
{
    TMemoryTable table;
    try {
        // Only a TableError becomes damage text; any other exception passes to the caller.
        LoadTableFile(table, path);
    } catch (const TableError& error) {
        *damage = QString::fromUtf8(error.what());
        return -1;
    }
    if (!HasTextsFields(table)) {
        *damage = QStringLiteral("it holds no texts");
        return -1;
    }
    return table.StoredRecordCount();
}

} // namespace

QString BackupFolder(const QString& textsPath)
{
    return QFileInfo(textsPath).absoluteDir().filePath(QStringLiteral("backups"));
}

std::optional<QString> BackUpBeforeWrite(const QString& textsPath, QDate today)
{
    const QString copy = DailyCopyPath(textsPath, today);
    // Nothing is copied before the file exists, nor after the day's first copy. The daily copy
    // therefore holds the file as it was before that day's first save.
    if (!QFileInfo::exists(textsPath) || QFileInfo::exists(copy))
        return std::nullopt;
    if (std::optional<QString> problem = CopyWhole(textsPath, copy))
        return problem;
    // Old copies are pruned only after a successful copy.
    RemoveOldCopies(textsPath);
    return std::nullopt;
}

std::optional<QString> BackUpNow(const QString& textsPath, const QDateTime& now, QString* copyPath)
{
    QString copy = DailyCopyPath(textsPath, now.date());
    if (QFileInfo::exists(copy)) {
        // Example: "texts-<day>.dat" becomes "texts-<day>-HHmmss.dat", then gets "-2", "-3" and so
        // on while that name is taken.
        const QString timed = copy.chopped(CopyNameOf(textsPath).Suffix.size()) + now.toString(QStringLiteral("-HHmmss"));
        copy = timed + CopyNameOf(textsPath).Suffix;
        for (int n = 2; QFileInfo::exists(copy); ++n)
            copy = timed + QStringLiteral("-%1").arg(n) + CopyNameOf(textsPath).Suffix;
    }
    if (std::optional<QString> problem = CopyWhole(textsPath, copy))
        return problem;
    if (copyPath)
        *copyPath = copy;
    RemoveOldCopies(textsPath);
    return std::nullopt;
}

void SaveTextsFile(TMemoryTable& table, const QString& textsPath, QDate today, QString* backupProblem)
{
    // A failed backup does not stop the save; its reason reaches the caller through backupProblem,
    // empty when there is none.
    const std::optional<QString> problem = BackUpBeforeWrite(textsPath, today);
    if (backupProblem)
        *backupProblem = problem.value_or(QString());
    SaveTableFile(table, textsPath);
}

std::vector<TextsBackup> ListBackups(const QString& textsPath)
{
    const QDir folder(BackupFolder(textsPath));
    const QRegularExpression pattern = CopyPattern(CopyNameOf(textsPath));
    std::vector<TextsBackup> copies;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        // The pattern accepts any digits, so a stamp with month 13 is dropped here.
        const QDate day = QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            continue;
        TextsBackup copy;
        copy.Path = folder.filePath(name);
        copy.HasTime = match.hasCaptured(2);
        // A time that fails to parse falls back to midnight while HasTime stays true.
        const QTime time = copy.HasTime ? QTime::fromString(match.captured(2), QStringLiteral("HHmmss")) : QTime(0, 0);
        copy.Taken = QDateTime(day, time.isValid() ? time : QTime(0, 0));
        // An unreadable copy is still listed, with TextCount -1 and the reason in Damage.
        copy.TextCount = TextCountOf(copy.Path, &copy.Damage);
        copies.push_back(std::move(copy));
    }
    // Newest first; a day's copy kept by a restore is newer than its daily copy.
    std::stable_sort(copies.begin(), copies.end(), [](const TextsBackup& a, const TextsBackup& b) {
        // Taken ties only when a timed copy reads midnight. Then the timed copy comes first, and
        // stable_sort keeps the folder's order among other ties.
        return a.Taken != b.Taken ? a.Taken > b.Taken : a.HasTime && !b.HasTime;
    });
    return copies;
}

} // namespace versewell
