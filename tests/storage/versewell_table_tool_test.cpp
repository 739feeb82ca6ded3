// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built versewell-table tool on files of every form.
#include "storage/default_collection.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "storage/text_record.h"
#include "table_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::TableBytes;

struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

class TableTool : public ::testing::Test {
protected:
    ToolRun Dump(const QByteArray& fileBytes)
    {
        const QString path = dir_.filePath(QStringLiteral("table.dat"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(fileBytes);
        f.close();
        return Start({QStringLiteral("dump"), path});
    }
    ToolRun Start(const QStringList& args, const QString& today = QString())
    {
        QProcess p;
        if (!today.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VERSEWELL_TODAY"), today);
            p.setProcessEnvironment(environment);
        }
        p.start(QStringLiteral(VERSEWELL_TABLE_TOOL), args);
        p.waitForFinished(30000);
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }
    QTemporaryDir dir_;
};

// StoredFile(0) holds two records; the test expects the first to be the one with a 1597-character
// body and the second to be titled "Mary had a little lamb". A second field with typeCode 16 is
// the code the tool reports for a memo.
TEST_F(TableTool, DumpsTheDefaultCollection)
{
    const ToolRun run = Dump(StoredFile(0));
    // On failure the tool's stderr is shown, so a broken table file is explained in the test log.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
    const QJsonArray fields = doc[QStringLiteral("fields")].toArray();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("title"));
    EXPECT_EQ(fields[1].toObject()[QStringLiteral("typeCode")].toInt(), 16);
    const QJsonArray records = doc[QStringLiteral("records")].toArray();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].toArray()[0].toString(), QStringLiteral("Mary had a little lamb"));
    EXPECT_EQ(records[0].toArray()[1].toString().size(), 1597);
}

// A hand-built version-0 file with three fields (type codes 16, 3 and 5) and one record holding
// one value for each field.
TEST_F(TableTool, DumpsAVersion0FileWithNullsAndDecodedText)
{
    const QByteArray v0 = TableBytes()
                              .U16(0).U16(3)
                              .Def("title", 16, 0).Def("left", 3, 0).Def("bold", 5, 0)
                              .I32(1)
                              .Value("\xD0\x9E\xD0\xB4\xD0\xB0 \xED\xA0\xBD\xED\xB8\x80", 0)
                              .Value(QByteArray::fromHex("fbffffff"), 0)
                              .Value("", 0)
                              .Bytes();
    const ToolRun run = Dump(v0);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray record = QJsonDocument::fromJson(run.out).object()[QStringLiteral("records")].toArray()[0].toArray();
    // The title is compared after the tool's decoding, which need not give back the stored bytes
    // unchanged.
    EXPECT_EQ(record[0].toString(), QString::fromUtf8("\xD0\x9E\xD0\xB4\xD0\xB0 \xF0\x9F\x98\x80"));
    // The second field's four bytes must come out as the JSON number -5, and the empty third value
    // as null.
    EXPECT_EQ(record[1].toInt(), -5);
    EXPECT_TRUE(record[2].isNull());
}

TEST_F(TableTool, DumpsAnXmlRecordset)
{
    // The bare document has no namespace declarations, yet its boolean field is still typed and
    // read.
    const ToolRun run = Dump("<xml><s:Schema><s:AttributeType name='n'><s:datatype dt:type='boolean' dt:maxLength='2'/>"
                         "</s:AttributeType></s:Schema><rs:data><z:row n='true'/></rs:data></xml>");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(doc[QStringLiteral("fields")].toArray()[0].toObject()[QStringLiteral("type")].toString(),
              QStringLiteral("ftBoolean"));
    EXPECT_TRUE(doc[QStringLiteral("records")].toArray()[0].toArray()[0].toBool());
}

// Every failure must give exit status 1, the table's own message on stderr and nothing on stdout,
// so a partial JSON document is never printed.
TEST_F(TableTool, ReportsTheTablesMessageAndFails)
{
    // A two-byte file is cut off before its header ends; an XML schema that is never closed is
    // refused as a document.
    const struct {
        QByteArray bytes;
        QByteArray message;
    } cases[] = {
        {"\x03\x00", "Stream read error\n"},
        {"<xml><s:Schema></xml>", "Invalid XML document\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Dump(c.bytes);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(run.out.isEmpty());
    }
    // A path that does not exist fails before any parsing, with a message that begins with the
    // file name.
    const ToolRun missing = Start({QStringLiteral("dump"), dir_.filePath(QStringLiteral("none.dat"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("Cannot open file \""));
    // An unknown command gets the usage text and status 2, as opposed to 1 for a file that cannot
    // be read.
    EXPECT_EQ(Start({QStringLiteral("show")}).exitCode, 2);
}

// The collection's texts out as files and back in: the same titles and
// bodies, and files never overwritten.
TEST_F(TableTool, ExportThenImportGivesBackTheDefaultCollection)
{
    const QString texts = dir_.filePath(QStringLiteral("texts.dat"));
    QFile file(texts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(StoredFile(0));
    file.close();
    const QString folder = dir_.filePath(QStringLiteral("out"));

    const ToolRun out = Start({QStringLiteral("export"), texts, folder});
    ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
    // Export prints one written path per line, in local 8-bit encoding; empty parts are skipped so
    // the final newline adds no entry.
    const QStringList written = QString::fromLocal8Bit(out.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(QFileInfo(written[0]).fileName(), QStringLiteral("Annabel Lee.txt"));

    // A second export finds the names taken and numbers its files.
    const ToolRun again = Start({QStringLiteral("export"), texts, folder});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains("Annabel Lee (2).txt")) << again.out.toStdString();

    const QString fresh = dir_.filePath(QStringLiteral("fresh/texts.dat"));
    // Creates the folder that will hold the new collection, which does not exist yet when the
    // import starts.
    QDir().mkpath(QFileInfo(fresh).path());
    // The collection file is missing, so import makes a new one; the files are given in reverse
    // order of export.
    const ToolRun in = Start({QStringLiteral("import"), fresh, written[1], written[0]});
    ASSERT_EQ(in.exitCode, 0) << in.err.toStdString();
    // Import reports each text in the order its file was named, with the encoding it was read as.
    EXPECT_EQ(QString::fromLocal8Bit(in.out),
              QStringLiteral("added \"Mary had a little lamb\" from %1 (UTF-8)\nadded \"Annabel Lee\" from %2 (UTF-8)\n")
                  .arg(written[1], written[0]));
    // The first file named is the first text; the bodies come back byte for byte.
    const QJsonArray before = QJsonDocument::fromJson(Dump(StoredFile(0)).out).object()[QStringLiteral("records")].toArray();
    const QJsonArray after = QJsonDocument::fromJson(Start({QStringLiteral("dump"), fresh}).out).object()[QStringLiteral("records")].toArray();
    ASSERT_EQ(after.size(), 2);
    // Whole records are compared, so both title and body must match after the round trip.
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
}

// Four texts whose bodies equal their titles: a repeated title and two titles holding ':' and '/'.
TEST_F(TableTool, TitlesAFileNameCannotHoldComeBackAsTheirFileNames)
{
    TMemoryTable table;
    DefineTextsFields(table);
    table.SetActive(true);
    for (const auto* title : {u"Twice", u"Twice", u"a:b", u"a/b"})
        InsertTextRecord(table, title, title);
    const QString texts = dir_.filePath(QStringLiteral("texts.dat"));
    SaveTableFile(table, texts);

    const ToolRun out = Start({QStringLiteral("export"), texts, dir_.filePath(QStringLiteral("out"))});
    ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
    const QStringList written = QString::fromLocal8Bit(out.out).split('\n', Qt::SkipEmptyParts);
    const QString fresh = dir_.filePath(QStringLiteral("fresh.dat"));
    // Every exported path goes to import as its own argument, so each one becomes one text.
    ASSERT_EQ(Start(QStringList{QStringLiteral("import"), fresh} + written).exitCode, 0);

    const QJsonArray records = QJsonDocument::fromJson(Start({QStringLiteral("dump"), fresh}).out)
                                   .object()[QStringLiteral("records")].toArray();
    const struct {
        QString Title;
        QString Text;
    } expected[] = {{"a_b", "a/b"}, {"a_b (2)", "a:b"}, {"Twice", "Twice"}, {"Twice (2)", "Twice"}};
    ASSERT_EQ(records.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(records[i].toArray()[0].toString(), expected[i].Title);
        EXPECT_EQ(records[i].toArray()[1].toString(), expected[i].Text);
    }
}

TEST_F(TableTool, ImportAddsWhatItCanInOneWriteAndNamesTheRest)
{
    // Writes a file in the temporary folder and returns its full path; the QFile closes when the
    // lambda returns, so the bytes are on disk before the tool runs.
    const auto put = [this](const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    const QString texts = dir_.filePath(QStringLiteral("texts.dat"));
    put(QStringLiteral("texts.dat"), StoredFile(0));
    const QStringList files = {
        put(QStringLiteral("a:b.txt"), "\xEF\xBB\xBFone\n"),
        put(QStringLiteral("wide.txt"), QByteArray("\xFF\xFE" "t\0w\0o\0", 8)),
        put(QStringLiteral("old.txt"), "thr\xE9\xE9"),
        put(QStringLiteral("bin.txt"), QByteArray("a\0b", 3)),
        put(QStringLiteral("empty.txt"), "\n \n"),
    };
    // The day's copy is named by the program's clock, as the program names it.
    const ToolRun run = Start(QStringList{QStringLiteral("import"), texts} + files, QStringLiteral("2031-03-04"));
    // Three of the five files are added and two refused; any refusal makes the exit status 1, even
    // though the collection was written.
    EXPECT_EQ(run.exitCode, 1);  // not every file was added
    EXPECT_EQ(run.out.count("added \""), 3);
    EXPECT_TRUE(run.out.contains("added \"old\" from " + files[2].toLocal8Bit() + " (Windows-1252)"));
    EXPECT_EQ(run.err, "Read as Windows-1252: \"old.txt\".\nNot added: \"bin.txt\" is a binary file.\n"
                       "Not added: \"empty.txt\" is empty.\n");

    const QJsonArray records = QJsonDocument::fromJson(Start({QStringLiteral("dump"), texts}).out)
                                   .object()[QStringLiteral("records")].toArray();
    // Two existing texts plus three added ones. The added texts come first, in argument order,
    // ahead of the two that were already there.
    ASSERT_EQ(records.size(), 5);
    // The title comes from the file name without its extension, so "a:b" keeps its colon here.
    EXPECT_EQ(records[0].toArray()[0].toString(), QStringLiteral("a:b"));
    EXPECT_EQ(records[0].toArray()[1].toString(), QStringLiteral("one"));
    EXPECT_EQ(records[1].toArray()[1].toString(), QStringLiteral("two"));
    EXPECT_EQ(records[2].toArray()[1].toString(), QString::fromUtf16(u"thr\u00E9\u00E9"));
    // The day's copy of the collection as it was before.
    const QStringList copies = QDir(dir_.filePath(QStringLiteral("backups"))).entryList(QDir::Files);
    ASSERT_EQ(copies, QStringList{QStringLiteral("texts-2031-03-04.dat")});
    QFile copy(dir_.filePath(QStringLiteral("backups/") + copies[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy holds the bytes from before the import, not after it.
    EXPECT_EQ(copy.readAll(), StoredFile(0));

    // Nothing to add: nothing written; a file that holds no texts is refused.
    EXPECT_EQ(Start({QStringLiteral("import"), texts, files[3]}).exitCode, 1);
    // A plain text file given as the collection cannot be opened as one, so the import stops with
    // status 1.
    const ToolRun notTexts = Start({QStringLiteral("import"), dir_.filePath(QStringLiteral("a:b.txt")), files[0]});
    EXPECT_EQ(notTexts.exitCode, 1);
    // Export without a folder does not match any command form, so it gets the usage text and
    // status 2.
    EXPECT_EQ(Start({QStringLiteral("export"), texts}).exitCode, 2);
}

} // namespace
} // namespace versewell
