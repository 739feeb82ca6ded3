// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built `versewell-table progress` on a data folder.
#include "drill_records.h"

#include "progress/drill_record.h"
#include "progress/progress_file.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "storage/text_record.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

class ProgressCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        TMemoryTable table;
        DefineTextsFields(table);
        table.SetActive(true);
        InsertTextRecord(table, u"Lee", u"It was many and many a year ago");
        InsertTextRecord(table, u"Ode, to joy", u"Joy\r\nbright spark");  // in front: listed first
        SaveTableFile(table, dir_.filePath(QStringLiteral("texts.dat")));
    }
    // The tool's stdout with today given; Auckland is UTC+13 in December,
    // so a drill at 20:00 UTC falls on the next local day.
    QString Run(const char* today, int expectedExit = 0)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("Pacific/Auckland"));
        env.insert(QStringLiteral("VERSEWELL_TODAY"), QString::fromLatin1(today));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VERSEWELL_TABLE_TOOL), {QStringLiteral("progress"), dir_.path()});
        p.waitForFinished(30000);
        EXPECT_EQ(p.exitCode(), expectedExit) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void Drill(const char* file, const char* when)
    {
        const std::string hash = TextHash(u"Joy\r\nbright spark");
        ASSERT_TRUE(ProgressFile(dir_.filePath(QString::fromLatin1(file))).Append(DrillRecord(hash, when)).Written());
    }
    QTemporaryDir dir_;
};

TEST_F(ProgressCommand, PrintsEachTextsStateWithLocalDates)
{
    // Two drills on two local days, from two files. The last date is
    // Auckland's (in UTC it would be 2026-12-02); both drills count, so the
    // interval outgrows the two days of a single first review.
    Drill("progress.dat", "2026-12-01T20:00:00Z");       // 2026-12-02 in Auckland
    Drill("progress-3fa0.dat", "2026-12-02T20:00:00Z");  // 2026-12-03
    const struct {
        const char* today;
        const char* ode;
    } rows[] = {
        {"2026-12-03", "\"Ode, to joy\",2,2026-12-03,2026-12-10,learned"},
        {"2026-12-09", "\"Ode, to joy\",2,2026-12-03,2026-12-10,learned"},
        {"2026-12-10", "\"Ode, to joy\",2,2026-12-03,2026-12-10,due"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Run(row.today).toStdString(), QStringLiteral("title,drills,last,next,state\n%1\nLee,0,,,new\n")
                                      .arg(QString::fromLatin1(row.ode)).toStdString())
            << row.today;
    }
}

TEST_F(ProgressCommand, ADamagedProgressFileIsNamedAndTheRestPrinted)
{
    QFile damaged(dir_.filePath(QStringLiteral("progress-3fa0.dat")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a table");
    damaged.close();
    EXPECT_EQ(Run("2026-12-03", 1), QStringLiteral("title,drills,last,next,state\n\"Ode, to joy\",0,,,new\nLee,0,,,new\n"));
}

} // namespace
} // namespace versewell
