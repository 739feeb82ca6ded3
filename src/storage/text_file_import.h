// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/text_file_encoding.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace versewell {

class TMemoryTable;

// A text file bigger than this is refused (10 MB).
constexpr qint64 MaxTextFileBytes = 10 * 1024 * 1024;

// A .txt file read as a text of the collection: its title is the file name
// without the extension ("Ode.v2.txt" -> "Ode.v2"; "Untitled" when that is
// blank), its body the decoded text with CR LF lines.
struct ImportedText {
    QString Path;
    std::u16string Title;
    std::u16string Text;
    TextFileEncoding Encoding = TextFileEncoding::Utf8;
};

// A file that is not added, and why, as the sentence's end: "is larger
// than 10 MB", "is a binary file", "is empty" (nothing but blanks and line
// breaks), "is not a .txt file", "could not be read (<reason>)".
struct RefusedFile {
    QString Path;
    QString Reason;
};

struct TextFilesRead {
    std::vector<ImportedText> Texts;   // in the order given
    std::vector<RefusedFile> Refused;  // in the order given
};

// Reads every file of `paths`: a name ending in ".txt" (any case), at most
// MaxTextFileBytes, decoded as DecodeTextFile does, holding more than blanks;
// the others are refused,
// one by one, without stopping the rest.
TextFilesRead ReadTextFiles(const QStringList& paths);

// Adds the texts to the collection's table, the first one given first (in
// front of record 1, or each at its sorted place). Returns the record number
// of the first one given; 0 when there are none.
int AddImportedTexts(TMemoryTable& table, const std::vector<ImportedText>& texts);

// What the learner is told besides the texts added: the files read as
// Windows-1252, then one line per refused file, each naming the file.
//   Read as Windows-1252: "old.txt".
//   Not added: "song.txt" is larger than 10 MB.
QStringList ImportNotes(const TextFilesRead& read);

} // namespace versewell
