// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process in the middle of saving a 20 MB collection, many times at
// random moments, and checks that texts.dat always loads and holds one whole
// generation of records: the old collection or the new one, never a mix or
// half a file.
#include "save_loop_collection.h"

#include "storage/table_error.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace versewell {
namespace {

// The generation the file holds; fails the test when the records disagree.
int CheckedGeneration(const QString& path)
{
    TMemoryTable table;
    LoadTableFile(table, path);
    EXPECT_EQ(table.StoredRecordCount(), test::kSaveLoopRecords);
    const QByteArray first = table.StoredRecord(0)[0].value_or(QByteArray());
    const int generation = first.split(' ').value(1).toInt();
    for (int r = 0; r < table.StoredRecordCount(); ++r) {
        const TableRecord& record = table.StoredRecord(r);
        if (record[0] != test::SaveLoopTitle(generation, r) || record[1] != test::SaveLoopText(generation, r)) {
            ADD_FAILURE() << "record " << r << " is not of generation " << generation;
            break;
        }
    }
    return generation;
}

TEST(KillDuringSave, FileAlwaysHoldsTheOldOrTheNewCollection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("texts.dat"));
    {
        TMemoryTable table;
        test::FillSaveLoopCollection(table, 0);
        SaveTableFile(table, path);
    }

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    int generation = 0, kills = 0, advanced = 0;
    while (kills < 60) {
        QProcess saver;
        saver.start(QStringLiteral(VERSEWELL_SAVE_LOOP),
                    {path, QString::number(generation + 1)});
        ASSERT_TRUE(saver.waitForStarted());
        QThread::msleep(std::uniform_int_distribution<unsigned>(0, 400)(random));
        saver.kill(); // SIGKILL: no handler runs, the save stops where it is
        saver.waitForFinished();
        ++kills;

        int loaded = -1;
        try {
            loaded = CheckedGeneration(path);
        } catch (const TableError& e) {
            FAIL() << "after kill " << kills << ": " << e.what();
        }
        // Generations only move forward; the saver reported each one it finished.
        EXPECT_GE(loaded, generation);
        const QList<QByteArray> finished = saver.readAllStandardOutput().split('\n');
        int lastFinished = generation;
        for (const QByteArray& line : finished)
            if (!line.isEmpty())
                lastFinished = line.toInt();
        EXPECT_GE(loaded, lastFinished);
        EXPECT_LE(loaded, lastFinished + 1);
        advanced += loaded > generation;
        generation = loaded;

        // A killed save leaves its unfinished new file behind; the old one is intact.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            if (name != QStringLiteral("texts.dat"))
                QFile::remove(dir.filePath(name));
    }
    EXPECT_GT(advanced, 0);
    std::printf("%d kills, %d of them after a finished save\n", kills, advanced);
}

} // namespace
} // namespace versewell
