// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_file_export.h"

#include "storage/file_error.h"
#include "storage/memory_table.h"
#include "storage/text_codec.h"

#include <QDir>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>

namespace versewell {

namespace {

// With " (9999)" and ".txt" added, a file name is at most 211 bytes of UTF-8.
constexpr int MaxBaseBytes = 200;

// Only the part before the first dot counts, trimmed and upper-cased, so "nul.txt" and "Com3 "
// both match.
bool IsDeviceName(const QString& base)
{
    static const QSet<QString> devices = [] {
        QSet<QString> names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
        for (int n = 1; n <= 9; ++n) {
            names.insert(QStringLiteral("COM%1").arg(n));
            names.insert(QStringLiteral("LPT%1").arg(n));
        }
        return names;
    }();
    return devices.contains(base.section(QLatin1Char('.'), 0, 0).trimmed().toUpper());
}

// Drops one code unit at a time until the UTF-8 form fits; when that leaves a high surrogate at
// the end, it goes too, so a pair is never split.
QString CutToBytes(QString name, int maxBytes)
{
    while (name.toUtf8().size() > maxBytes) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);  // never half a pair
    }
    return name;
}

// The bytes go to a temporary file in the target folder, which is then renamed to the target. A
// failure leaves problem empty when the target appeared meanwhile, so the caller tries the next
// number. The temporary file is removed unless the rename succeeded.
bool WriteNewFile(const QString& folder, const QString& target, const QByteArray& bytes, QString& problem)
{
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".versewell-export-XXXXXX")));
    // errno is read right after the failing call: Qt's text may be "Unknown error".
    errno = 0;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        problem = FileErrorReason(file, errno);
        return false;
    }
    // A rename never replaces a file that is there: it fails instead.
    if (!file.rename(target)) {
        // When the target exists, problem stays empty and the caller moves on to the next number.
        if (!QFile::exists(target))
            problem = file.errorString();  // not a name taken meanwhile: give up
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

} // namespace

QString ExportFileBase(const QString& title)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title[i];
        // A valid surrogate pair is copied whole; only an unpaired half is replaced below.
        const bool pairStart = c.isHighSurrogate() && i + 1 < title.size() && title[i + 1].isLowSurrogate();
        if (pairStart) {
            name += c;
            name += title[++i];
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c) || c.isSurrogate()) {
            name += QLatin1Char('_');
        } else {
            name += c;
        }
    }
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // Example: " .profile. " trims to ".profile.", loses its last dot and becomes "_profile".
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    if (IsDeviceName(name))
        name += QLatin1Char('_');
    // Trimmed again because the cut may end on a blank.
    name = CutToBytes(name, MaxBaseBytes).trimmed();
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

TextsExport ExportTexts(TMemoryTable& table, const QString& folder)
{
    TextsExport result;
    if (!QDir().mkpath(folder)) {
        result.Problems.append(QStringLiteral("Cannot create folder \"%1\".").arg(QDir::toNativeSeparators(folder)));
        return result;
    }
    QSet<QString> taken;  // names of this export, lower-cased
    const QDir dir(folder);
    // Moves the table's current record through every record, leaving it on the last.
    for (int r = 1; r <= table.RecordTotal(); ++r) {
        table.SetCurrentRecordNumber(r);
        const QString title = DecodeUtf8(table.StringValue("title"));
        // Qt's standard UTF-8 encoder writes the file, so a pair stored as two three-byte halves
        // comes out as one four-byte sequence.
        const QByteArray bytes = DecodeUtf8(table.StringValue("text")).toUtf8() + "\r\n";
        const QString base = ExportFileBase(title);
        QString problem;
        bool written = false;
        // Stops once written, on a problem, or after n = 9999: with "Ode.txt" on disk, "Ode
        // (2).txt" is tried next.
        for (int n = 1; !written && problem.isEmpty() && n < 10000; ++n) {
            const QString name = base + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString()) + QStringLiteral(".txt");
            // Names are compared lower-cased, so "Ode" and "ODE" in one export get "Ode.txt" and
            // "ODE (2).txt".
            if (taken.contains(name.toLower()) || dir.exists(name))
                continue;
            written = WriteNewFile(folder, dir.filePath(name), bytes, problem);
            if (written) {
                taken.insert(name.toLower());
                result.Written.append(dir.filePath(name));
            }
        }
        // An empty problem here means every name up to " (9999)" was taken.
        if (!written) {
            result.Problems.append(QStringLiteral("\"%1\" was not written: %2")
                                       .arg(title, problem.isEmpty() ? QStringLiteral("no free file name") : problem));
        }
    }
    return result;
}

} // namespace versewell
