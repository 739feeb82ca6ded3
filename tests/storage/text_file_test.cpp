// SPDX-License-Identifier: GPL-3.0-or-later
// Text files in and out of the collection: how their bytes are read, which
// files are refused, and the names texts are written under.
#include "storage/memory_table.h"
#include "storage/text_codec.h"
#include "storage/text_file_encoding.h"
#include "storage/text_file_export.h"
#include "storage/text_file_import.h"
#include "storage/text_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {
namespace {

using namespace std::string_view_literals;

// Builds the array from the view's size, so zero bytes inside it, as in the UTF-16 cases, are
// kept.
QByteArray Bytes(std::string_view s) { return QByteArray(s.data(), qsizetype(s.size())); }

TEST(TextFileEncoding, ReadsEachEncodingAndMakesCrLfLines)
{
    // Each case gives raw file bytes, the expected text and the detected encoding. Lines come out
    // as CRLF, and a line end at the very end is dropped.
    const struct {
        std::string_view Bytes;
        std::u16string Text;
        TextFileEncoding Encoding;
    } cases[] = {
        {"Ode\nto joy\n"sv, u"Ode\r\nto joy", TextFileEncoding::Utf8},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xE2\x80\x94"sv, u"caf\u00E9\r\n\u2014", TextFileEncoding::Utf8},
        {"\xF0\x9F\x98\x80"sv, u"\U0001F600", TextFileEncoding::Utf8},
        {""sv, u"", TextFileEncoding::Utf8},
        {"\xFF\xFE" "a\0\r\0\n\0\xE9\0"sv, u"a\r\n\u00E9", TextFileEncoding::Utf16LE},
        {"\xFE\xFF" "\0a\0\r\0b\x20\x28\0c"sv, u"a\r\nb\r\nc", TextFileEncoding::Utf16BE},
        {"\xFF\xFE" "a\0b"sv, u"a\uFFFD", TextFileEncoding::Utf16LE},  // half a code unit at the end
        // Not UTF-8: Windows-1252, its unassigned bytes kept as C1 controls.
        {"caf\xE9 \x80\x96\x81\r"sv, u"caf\u00E9 \u20AC\u2013\u0081", TextFileEncoding::Windows1252},
        {"\xC0\xAF"sv, u"\u00C0\u00AF", TextFileEncoding::Windows1252},              // overlong
        {"\xED\xA0\xBD\xED\xB8\x80"sv, u"\u00ED\u00A0\u00BD\u00ED\u00B8\u20AC", TextFileEncoding::Windows1252},  // surrogates
        {"ab\xE2\x80"sv, u"ab\u00E2\u20AC", TextFileEncoding::Windows1252},          // cut short
        {"\xF4\x90\x80\x80"sv, u"\u00F4\u0090\u20AC\u20AC", TextFileEncoding::Windows1252},  // beyond U+10FFFF
        {"\xEF\xBB\xBF\xE9t\xE9"sv, u"\u00E9t\u00E9", TextFileEncoding::Windows1252},  // a mark, then not UTF-8
        // Every kind of line end; only the one at the very end is dropped.
        {"a\rb\r\nc\nd\n\n"sv, u"a\r\nb\r\nc\r\nd\r\n", TextFileEncoding::Utf8},
        {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9"sv, u"a\r\nb\r\nc", TextFileEncoding::Utf8},
        {"\r\n"sv, u"", TextFileEncoding::Utf8},
    };
    // Every case must decode. An empty optional would mean the bytes were judged binary.
    for (const auto& c : cases) {
        const std::optional<DecodedTextFile> file = DecodeTextFile(Bytes(c.Bytes));
        ASSERT_TRUE(file) << c.Bytes;
        EXPECT_EQ(file->Text, c.Text) << c.Bytes;
        EXPECT_EQ(file->Encoding, c.Encoding) << c.Bytes;
    }
}

TEST(TextFileEncoding, AFileWithANulCharacterIsBinary)
{
    // A zero character makes a file binary: a zero byte in 8-bit text, or a zero code unit in
    // UTF-16.
    for (const std::string_view bytes : {"PK\x03\x04\0\0"sv, "text\0"sv, "\xFF\xFE" "a\0\0\0"sv}) {
        EXPECT_FALSE(DecodeTextFile(Bytes(bytes))) << bytes;
    }
    // UTF-16's zero bytes are no NUL characters.
    EXPECT_TRUE(DecodeTextFile(Bytes("\xFF\xFE" "a\0"sv)));
}

// Creates files in a temporary directory that is removed with the fixture. Each helper returns the
// file's path.
class TextFiles : public ::testing::Test {
protected:
    QString Put(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Makes a file of the given length by writing one byte and resizing, so a file past the size
    // limit needs no real data.
    QString PutOfSize(const QString& name, qint64 size)
    {
        const QString path = Put(name, "a");
        QFile file(path);
        EXPECT_TRUE(file.resize(size));  // sparse: a size without the bytes
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(TextFiles, ReadsTheGoodFilesAndRefusesTheOthersByName)
{
    // Twelve paths in reading order. Four are taken and eight refused.
    const QStringList paths = {
        Put(QStringLiteral("Ode.v2.txt"), "Thou still\n"),
        PutOfSize(QStringLiteral("huge.txt"), MaxTextFileBytes + 1),
        Put(QStringLiteral("Old.TXT"), "na\xEFve"),
        Put(QStringLiteral("tar.txt"), QByteArray("ustar\0\0", 7)),
        Put(QStringLiteral("notes.md"), "# notes"),
        dir_.filePath(QStringLiteral("gone.txt")),
        Put(QStringLiteral("limit.txt"), QByteArray(MaxTextFileBytes, 'a')),
        Put(QStringLiteral(".txt"), "no name"),
        Put(QStringLiteral("empty.txt"), ""),
        Put(QStringLiteral("blank.txt"), " \r\n\n\t \n"),
        Put(QStringLiteral("bom.txt"), "\xEF\xBB\xBF\r\n"),  // a UTF-8 mark and one line break
        Put(QStringLiteral("dashes.txt"), "--- ... !!!\n* * *"),
    };
    const TextFilesRead read = ReadTextFiles(paths);

    ASSERT_EQ(read.Texts.size(), 4u);
    // The title is the file name without its final .txt, matched in any case, and the final line
    // break is dropped.
    EXPECT_EQ(read.Texts[0].Title, u"Ode.v2");
    EXPECT_EQ(read.Texts[0].Text, u"Thou still");
    EXPECT_EQ(read.Texts[1].Title, u"Old");
    EXPECT_EQ(read.Texts[1].Text, u"na\u00EFve");
    EXPECT_EQ(read.Texts[1].Encoding, TextFileEncoding::Windows1252);
    EXPECT_EQ(read.Texts[2].Title, u"limit");  // exactly 10 MB is taken...
    EXPECT_EQ(read.Texts[2].Text.size(), std::size_t(MaxTextFileBytes));
    // The file ".txt" has nothing before its extension, so its title becomes Untitled.
    EXPECT_EQ(read.Texts[3].Title, u"Untitled");

    ASSERT_EQ(read.Refused.size(), 8u);
    EXPECT_EQ(read.Refused[0].Path, paths[1]);  // ...one byte more is not
    // Encoding notes come first, then one note per refused file in path order. Whitespace only, or
    // a byte-order mark with one line break, counts as empty, while punctuation alone holds no
    // word.
    const QStringList notes = ImportNotes(read);
    EXPECT_EQ(notes, QStringList({
                         QStringLiteral("Read as Windows-1252: \"Old.TXT\"."),
                         QStringLiteral("Not added: \"huge.txt\" is larger than 10 MB."),
                         QStringLiteral("Not added: \"tar.txt\" is a binary file."),
                         QStringLiteral("Not added: \"notes.md\" is not a .txt file."),
                         QStringLiteral("Not added: \"gone.txt\" could not be read (No such file or directory)."),
                         QStringLiteral("Not added: \"empty.txt\" is empty."),
                         QStringLiteral("Not added: \"blank.txt\" is empty."),
                         QStringLiteral("Not added: \"bom.txt\" is empty."),
                         QStringLiteral("Not added: \"dashes.txt\" holds no word."),
                     }));
}

TEST(TextRecords, ImportedTextsComeFirstInTheOrderGivenOrAtTheirSortedPlace)
{
    // Runs once unsorted and once sorted by title ascending, each time with "m" already in the
    // table.
    for (const bool sorted : {false, true}) {
        TMemoryTable table;
        DefineTextsFields(table);
        table.SetActive(true);
        InsertTextRecord(table, u"m", u"old");
        if (sorted)
            table.SetIndexFieldNames(QStringLiteral("title ASC"));
        // Two texts are given in the order z, a. The result is the record number where the first
        // one given ends up.
        const int first = AddImportedTexts(table, {{QString(), u"z", u"1"}, {QString(), u"a", u"2"}});
        QStringList titles;
        for (int r = 1; r <= table.RecordTotal(); ++r) {
            table.SetCurrentRecordNumber(r);
            titles.append(DecodeUtf8(table.StringValue("title")));
        }
        // Unsorted, the imports go to the top in the given order, ahead of m. Sorted, each goes to
        // its place, which puts z at 3.
        EXPECT_EQ(titles, sorted ? QStringList({"a", "m", "z"}) : QStringList({"z", "a", "m"}));
        EXPECT_EQ(first, sorted ? 3 : 1);  // where "z", the first given, stands
    }
}

TEST(TextFileExport, FileNamesHoldOnlyWhatEverySystemTakes)
{
    const struct {
        QString Title;
        QString Base;
    } cases[] = {
        {QStringLiteral("Annabel Lee"), QStringLiteral("Annabel Lee")},
        {QStringLiteral("Act 1/Scene 2: Night"), QStringLiteral("Act 1_Scene 2_ Night")},
        {QStringLiteral("a\\b*c?d\"e<f>g|h\ti"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral(" .profile. "), QStringLiteral("_profile")},
        {QStringLiteral(".."), QStringLiteral("Untitled")},
        {QStringLiteral("   "), QStringLiteral("Untitled")},
        {QStringLiteral("con"), QStringLiteral("con_")},
        {QStringLiteral("LPT1.notes"), QStringLiteral("LPT1.notes_")},
        {QStringLiteral("Console"), QStringLiteral("Console")},
        {QString::fromUtf16(u"Caf\u00E9 \U0001F600"), QString::fromUtf16(u"Caf\u00E9 \U0001F600")},
        {QString::fromUtf16(u"a\xD800z"), QStringLiteral("a_z")},
    };
    // Forbidden characters and lone surrogates become _. Outer spaces and dots go, except that a
    // leading dot becomes _. An empty result becomes Untitled. Names like con and LPT1 get a
    // trailing _, even with an extension, but Console does not.
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileBase(c.Title), c.Base) << c.Title.toStdString();

    // A long title is cut by bytes, never inside a character.
    const QString long1 = ExportFileBase(QString(150, QChar(0x00E9)));
    EXPECT_EQ(long1, QString(100, QChar(0x00E9)));
    const QString long2 = ExportFileBase(QString(199, QLatin1Char('a')) + QString::fromUtf16(u"\U0001F600"));
    EXPECT_EQ(long2, QString(199, QLatin1Char('a')));
}

TEST_F(TextFiles, ExportNeverOverwritesAndNumbersTitlesThatMeet)
{
    TMemoryTable table;
    DefineTextsFields(table);
    table.SetActive(true);
    // Inserted from the last: the table reads Ode, a/b, a:b, Hymn, hymn, Ode.
    for (const auto* title : {u"Ode", u"hymn", u"Hymn", u"a:b", u"a/b", u"Ode"})
        InsertTextRecord(table, title, u"x\r\ny");
    // The existing Ode.txt must survive, so the first Ode is pushed to a numbered name.
    Put(QStringLiteral("Ode.txt"), "keep me");

    const TextsExport result = ExportTexts(table, dir_.path());
    EXPECT_TRUE(result.Problems.isEmpty()) << result.Problems.join('\n').toStdString();
    QStringList names;
    for (const QString& path : result.Written)
        names.append(QFileInfo(path).fileName());
    // Names meet after cleaning, whatever their case. a/b and a:b both give a_b, Hymn and hymn
    // meet, and each later one takes the next free number.
    EXPECT_EQ(names, QStringList({"Ode (2).txt", "a_b.txt", "a_b (2).txt", "Hymn.txt", "hymn (2).txt", "Ode (3).txt"}));

    QFile kept(dir_.filePath(QStringLiteral("Ode.txt")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
    QFile written(result.Written[0]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The stored CRLF text is written with a closing CRLF added.
    EXPECT_EQ(written.readAll(), "x\r\ny\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 7);
}

} // namespace
} // namespace versewell
