// Runs the built versewell-table tool on files of every form.
#include "storage/default_collection.h"
#include "table_bytes.h"

#include <QFile>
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
    ToolRun Start(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(VERSEWELL_TABLE_TOOL), args);
        p.waitForFinished(30000);
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }
    QTemporaryDir dir_;
};

TEST_F(TableTool, DumpsTheDefaultCollection)
{
    const ToolRun run = Dump(StoredFile(0));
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
    EXPECT_EQ(record[0].toString(), QString::fromUtf8("\xD0\x9E\xD0\xB4\xD0\xB0 \xF0\x9F\x98\x80"));
    EXPECT_EQ(record[1].toInt(), -5);
    EXPECT_TRUE(record[2].isNull());
}

TEST_F(TableTool, DumpsAnXmlRecordset)
{
    const ToolRun run = Dump("<xml><s:Schema><s:AttributeType name='n'><s:datatype dt:type='boolean' dt:maxLength='2'/>"
                         "</s:AttributeType></s:Schema><rs:data><z:row n='true'/></rs:data></xml>");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(doc[QStringLiteral("fields")].toArray()[0].toObject()[QStringLiteral("type")].toString(),
              QStringLiteral("ftBoolean"));
    EXPECT_TRUE(doc[QStringLiteral("records")].toArray()[0].toArray()[0].toBool());
}

TEST_F(TableTool, ReportsTheTablesMessageAndFails)
{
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
    const ToolRun missing = Start({QStringLiteral("dump"), dir_.filePath(QStringLiteral("none.dat"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("Cannot open file \""));
    EXPECT_EQ(Start({QStringLiteral("show")}).exitCode, 2);
}

} // namespace
} // namespace versewell
