// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/data_folder.h"
#include "storage/default_collection.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

// Gives empty bytes when the file cannot be opened, so a missing file fails any comparison with
// real content.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DefaultCollection, EmbeddedFileIsTheResourceByteForByte)
{
    EXPECT_EQ(StoredFileCount(), 1);
    // VERSEWELL_DEFAULT_TEXTS is a path given at build time; the embedded bytes must match that
    // file exactly.
    EXPECT_EQ(StoredFile(0), ReadFile(QStringLiteral(VERSEWELL_DEFAULT_TEXTS)));
    EXPECT_EQ(StoredFile(0).size(), 2197);
    // An index past the last stored file yields empty bytes.
    EXPECT_TRUE(StoredFile(1).isEmpty());
}

TEST(DefaultCollection, HoldsTwoTextsOfTheAgreedShape)
{
    TMemoryTable t;
    LoadTableBytes(t, StoredFile(0));
    ASSERT_EQ(t.FieldDefs().size(), 2u);
    EXPECT_EQ(t.FieldDefs()[0].Name, "title");
    EXPECT_EQ(t.FieldDefs()[1].Name, "text");
    EXPECT_EQ(t.FieldDefs()[0].DataType, ftMemo);
    EXPECT_EQ(t.FieldDefs()[1].DataType, ftMemo);
    t.SetActive(true);
    ASSERT_EQ(t.RecordTotal(), 2);

    // Per record: its title, the byte length of its text and its line count after splitting on LF.
    const struct {
        QByteArray title;
        int bytes;
        int lines;
    } expected[] = {{"Annabel Lee", 1597, 50}, {"Mary had a little lamb", 512, 23}};
    for (int i = 0; i < 2; ++i) {
        t.SetCurrentRecordNumber(i + 1);
        const QByteArray text = t.StringValue("text");
        EXPECT_EQ(t.StringValue("title"), expected[i].title);
        EXPECT_EQ(text.size(), expected[i].bytes);
        EXPECT_FALSE(text.endsWith('\n'));
        // Lines end in CR LF except the last, since the text has no final newline; splitting on LF
        // leaves the CR on every line but the last.
        const QList<QByteArray> lines = text.split('\n');
        ASSERT_EQ(lines.size(), expected[i].lines);
        int blankLines = 0, startingWithBlank = 0;
        for (qsizetype n = 0; n < lines.size(); ++n) {
            QByteArray line = lines[n];
            if (n + 1 < lines.size()) {
                EXPECT_TRUE(line.endsWith('\r')) << "line " << n;
                line.chop(1);
            }
            EXPECT_FALSE(line.contains('\r'));
            for (char c : line)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "line " << n;
            // A line of only spaces counts as blank too.
            blankLines += line.trimmed().isEmpty();
            startingWithBlank += line.startsWith(' ');
        }
        EXPECT_EQ(blankLines, 7);
        // Integer half: more than 25 of 50 lines, or more than 11 of 23, must start with a space.
        EXPECT_GT(startingWithBlank, lines.size() / 2);
        EXPECT_TRUE(lines.first().contains(expected[i].title));
    }
    t.SetCurrentRecordNumber(1);
    EXPECT_TRUE(t.StringValue("text").trimmed().endsWith("Edgar Allan Poe"));

    // The writer makes exactly the embedded bytes from these records.
    EXPECT_EQ(SaveTableBytes(t), StoredFile(0));
}

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary home must exist before XDG_DATA_HOME points into it, so the data folder
        // lands inside the test's own folder.
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", QDir(home_.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    }
    // Unsetting restores the default data location for the tests that follow.
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        // Creates missing parent folders, since the data folder does not exist at the start of
        // each test.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir home_;
};

TEST_F(FirstRun, DataFolderFollowsXdgDataHome)
{
    const QString folder = QDir(home_.path()).filePath(QStringLiteral("data/versewell"));
    EXPECT_EQ(DataFolder(), folder);
    EXPECT_EQ(TextsPath(), folder + QStringLiteral("/texts.dat"));
    EXPECT_EQ(SettingsPath(), folder + QStringLiteral("/settings.dat"));
    // Asking for the paths does not create the folder; only EnsureDataFolder does, and calling it
    // again on an existing folder still succeeds.
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(EnsureDataFolder());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(EnsureDataFolder());
}

TEST_F(FirstRun, WithoutDataFolderWritesTheDefaultCollection)
{
    // True means the default collection was written; no settings file is made.
    EXPECT_TRUE(ApplyFirstRunRule(TextsPath(), SettingsPath()));
    EXPECT_EQ(ReadFile(TextsPath()), StoredFile(0));
    EXPECT_FALSE(QFile::exists(SettingsPath()));
}

TEST_F(FirstRun, MissingTextsTakeTheSettingsWithThem)
{
    Write(SettingsPath(), "old settings");
    // With the texts missing, the default is written and the stale settings file is removed.
    EXPECT_TRUE(ApplyFirstRunRule(TextsPath(), SettingsPath()));
    EXPECT_EQ(ReadFile(TextsPath()).size(), 2197);
    EXPECT_FALSE(QFile::exists(SettingsPath()));
}

TEST_F(FirstRun, ExistingTextsAreNeverTouchedEvenWhenEmpty)
{
    TMemoryTable empty;
    empty.AddFieldDefinition("title", ftMemo);
    empty.AddFieldDefinition("text", ftMemo);
    // A collection with both fields but no records.
    const QByteArray emptyCollection = SaveTableBytes(empty);
    Write(TextsPath(), emptyCollection);
    Write(SettingsPath(), "kept");
    // Any existing texts file, even one without records, makes the rule do nothing and return
    // false.
    EXPECT_FALSE(ApplyFirstRunRule(TextsPath(), SettingsPath()));
    EXPECT_EQ(ReadFile(TextsPath()), emptyCollection);
    EXPECT_EQ(ReadFile(SettingsPath()), "kept");
}

TEST_F(FirstRun, ExtractCreatesEveryMissingFolderAndReplacesAFile)
{
    const QString deep = QDir(home_.path()).filePath(QStringLiteral("a/b/c/texts.dat"));
    EXPECT_TRUE(ExtractStoredFile(0, deep));
    EXPECT_EQ(ReadFile(deep), StoredFile(0));
    // Longer than the embedded file, so the next extract must replace it whole rather than write
    // over its start.
    Write(deep, "something else entirely, and longer than nothing");
    EXPECT_TRUE(ExtractStoredFile(0, deep));
    EXPECT_EQ(ReadFile(deep), StoredFile(0));
    // Index 1 holds no stored file, so extracting it fails.
    EXPECT_FALSE(ExtractStoredFile(1, deep));
}

} // namespace
} // namespace versewell
