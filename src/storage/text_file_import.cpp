// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_file_import.h"

#include "storage/memory_table.h"
#include "storage/text_record.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace versewell {

namespace {

// completeBaseName drops only the last suffix, so "Ode.v2.txt" gives "Ode.v2"; a name such as
// ".txt" or "  .txt" trims to nothing and becomes "Untitled".
std::u16string TitleOf(const QString& path)
{
    const QString title = QFileInfo(path).completeBaseName();
    return title.trimmed().isEmpty() ? std::u16string(u"Untitled") : title.toStdU16String();
}

// Nothing but spaces, tabs and line breaks (or nothing at all).
bool IsBlank(const std::u16string& text)
{
    return QStringView(text).trimmed().isEmpty();
}

// No letter or digit anywhere ("--- ... !!!"): a text without a word.
bool HoldsNoWord(const std::u16string& text)
{
    // A text that is not blank but has only punctuation or symbols, such as "--- !!!", fails here
    // and is refused as holding no word.
    return std::none_of(text.begin(), text.end(), [](char16_t c) { return QChar(c).isLetterOrNumber(); });
}

// Only the file name is shown, without its folder, so "/home/a/old.txt" gives "\"old.txt\"".
QString Quoted(const QString& path) { return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName()); }

} // namespace

// Each path is checked in this order: extension, opening, size, read error, decoding, blank text,
// no word. The first failing check names the refusal, and the loop goes on with the next path.
TextFilesRead ReadTextFiles(const QStringList& paths)
{
    TextFilesRead read;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // The check is on the name only, so a folder named "notes.txt" matches the suffix and is
        // stopped by isDir.
        if (!info.fileName().endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) || info.isDir()) {
            read.Refused.push_back({path, QStringLiteral("is not a .txt file")});
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            read.Refused.push_back({path, QStringLiteral("could not be read (%1)").arg(file.errorString())});
            continue;
        }
        // The size is checked on what is read, too: the file may grow meanwhile.
        const QByteArray bytes = file.size() > MaxTextFileBytes ? QByteArray() : file.read(MaxTextFileBytes + 1);
        if (file.size() > MaxTextFileBytes || bytes.size() > MaxTextFileBytes) {
            read.Refused.push_back({path, QStringLiteral("is larger than 10 MB")});
            continue;
        }
        // Checked after the size so that a short read caused by an error is not passed on as a
        // smaller text.
        if (file.error() != QFileDevice::NoError) {
            read.Refused.push_back({path, QStringLiteral("could not be read (%1)").arg(file.errorString())});
            continue;
        }
        std::optional<DecodedTextFile> decoded = DecodeTextFile(bytes);
        if (!decoded) {
            read.Refused.push_back({path, QStringLiteral("is a binary file")});
            continue;
        }
        if (IsBlank(decoded->Text)) {
            read.Refused.push_back({path, QStringLiteral("is empty")});
            continue;
        }
        if (HoldsNoWord(decoded->Text)) {
            read.Refused.push_back({path, QStringLiteral("holds no word")});
            continue;
        }
        // The text is moved out of decoded, which is not used again.
        read.Texts.push_back({path, TitleOf(path), std::move(decoded->Text), decoded->Encoding});
    }
    return read;
}

// Inserting C, then B, then A, each in front of record 1, leaves A, B, C as records 1, 2, 3 when
// no sort applies.
int AddImportedTexts(TMemoryTable& table, const std::vector<ImportedText>& texts)
{
    // Each goes in front of record 1: from the last, so the first ends first.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        InsertTextRecord(table, it->Title, it->Text);
    // The last insert was the first text given, and InsertTextRecord leaves it current, so its
    // number is returned even when a sort moved it.
    return texts.empty() ? 0 : table.CurrentRecordNumber();
}

// The single Windows-1252 line comes first and lists every such file, joined by ", ". The refusals
// follow, one line each, in the order they were found.
QStringList ImportNotes(const TextFilesRead& read)
{
    QStringList notes;
    QStringList legacy;
    for (const ImportedText& text : read.Texts) {
        if (text.Encoding == TextFileEncoding::Windows1252)
            legacy.append(Quoted(text.Path));
    }
    if (!legacy.isEmpty())
        notes.append(QStringLiteral("Read as Windows-1252: %1.").arg(legacy.join(QStringLiteral(", "))));
    for (const RefusedFile& refused : read.Refused)
        notes.append(QStringLiteral("Not added: %1 %2.").arg(Quoted(refused.Path), refused.Reason));
    return notes;
}

} // namespace versewell
