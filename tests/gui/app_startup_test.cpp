// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/title_strip.h"
#include "widgets/rich_memo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace versewell {

namespace {
// QFileInfo reports size 0 for a missing file, so a file that was never written compares as 0.
qint64 SizeOf(const QString& path) { return QFileInfo(path).size(); }

// Total words, a slash, the masked count and a trailing space: 120 words with none masked gives
// "120/0 ".
QString CounterFor(const ViewState& state, int masked)
{
    return QStringLiteral("%1/%2 ").arg(state.Words.size()).arg(masked);
}
} // namespace

TEST_F(AppFixture, FirstStartWritesDefaultsAndShowsTheFirstEntry)
{
    // The data folder must be absent so that Start takes the first-start path and writes both
    // default files.
    ASSERT_FALSE(QFileInfo::exists(DataDir()));
    Start();

    // The byte sizes pin down the default collection and settings the program writes, so changing
    // either default means updating these numbers.
    EXPECT_EQ(SizeOf(TextsFile()), 2197);
    EXPECT_EQ(SizeOf(SettingsFile()), 395);
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Annabel Lee"));
    const ViewState& state = mainWindow_->State();
    EXPECT_TRUE(state.ViewComposed);
    EXPECT_EQ(state.CurrentMode, 1);
    EXPECT_GT(state.Words.size(), 100u);
    EXPECT_EQ(mainWindow_->Counter()->text(), CounterFor(state, 0));
    const auto lines = ShownLines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "");  // every text shows one empty first line
    EXPECT_NE(lines[1].find("Annabel Lee"), std::string::npos);
    // The gutter numbers one screen of lines and one more.
    const RichMemo* gutter = mainWindow_->Gutter();
    // The gutter holds one line more than the view can show at once.
    ASSERT_EQ(gutter->LineCount(), mainWindow_->View()->VisibleLineCount() + 1);
    EXPECT_EQ(gutter->LineText(0), QStringLiteral("1"));
}

TEST_F(AppFixture, StoredCollectionWithoutSettingsIsKept)
{
    WriteCollection({{u"Ode", u"First line\r\nSecond line"}});
    const qint64 storedSize = SizeOf(TextsFile());
    Start();

    // The unchanged size shows the stored collection was not rewritten, while the missing settings
    // were written as defaults.
    EXPECT_EQ(SizeOf(TextsFile()), storedSize);
    EXPECT_EQ(SizeOf(SettingsFile()), 395);
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Ode"));
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"", "First line", "Second line"}));
}

TEST_F(AppFixture, SettingsWithoutCollectionAreDeletedAndDefaultsWritten)
{
    // A settings file with no collection beside it counts as stale; it is replaced and the default
    // collection is written.
    QDir().mkpath(DataDir());
    QFile stale(SettingsFile());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left over from another collection");
    stale.close();
    Start();

    EXPECT_EQ(SizeOf(TextsFile()), 2197);
    EXPECT_EQ(SizeOf(SettingsFile()), 395);
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Annabel Lee"));
}

namespace {
// A failed ASSERT_TRUE here returns only from this helper, but the failure is still recorded
// against the test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST_F(AppFixture, DamagedCollectionIsLeftAloneAndReported)
{
    WriteCollection({{u"Ode", u"First line"}, {u"Elegy", u"Second text"}});
    const QByteArray whole = ReadFile(TextsFile());
    // Cutting off the last four bytes leaves the final value incomplete, so reading the collection
    // ends in a stream error.
    const QByteArray damaged = whole.left(whole.size() - 4);  // the last value cut short
    WriteFile(TextsFile(), damaged);
    Start();

    // The damaged file stays byte for byte as it was, so nothing that could still be recovered is
    // overwritten.
    EXPECT_EQ(ReadFile(TextsFile()), damaged);
    ASSERT_EQ(mainWindow_->StartupProblems().size(), 1);
    EXPECT_TRUE(mainWindow_->StartupProblems()[0].contains(QStringLiteral("Stream read error")));
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Ode"));  // what could be read is there
    EXPECT_TRUE(mainWindow_->State().ViewComposed);
}

TEST_F(AppFixture, OverstatedRecordCountShowsTheTextsThereAndReports)
{
    WriteCollection({{u"Ode", u"First line"}, {u"Elegy", u"Second text"}, {u"Sonnet", u"Third"}});
    QByteArray overstated = ReadFile(TextsFile());
    // The record count follows the two definitions "title" and "text".
    constexpr int countAt = 4 + (2 + 5 + 8) + (2 + 4 + 8) + 2;
    // Checks that offset 35 holds the written count 3, little-endian, before replacing it.
    ASSERT_EQ(overstated.mid(countAt, 4), QByteArray::fromHex("03000000"));
    overstated.replace(countAt, 4, QByteArray::fromHex("e8030000"));  // 1,000
    WriteFile(TextsFile(), overstated);
    Start();

    EXPECT_EQ(ReadFile(TextsFile()), overstated);
    ASSERT_EQ(mainWindow_->StartupProblems().size(), 1);
    EXPECT_TRUE(mainWindow_->StartupProblems()[0].contains(QStringLiteral("Stream read error")));
    // The total is the 3 records actually read, not the 1,000 the header claims.
    EXPECT_EQ(mainWindow_->TextsTable().RecordTotal(), 3);
    EXPECT_EQ(mainWindow_->Title()->Caption(), QStringLiteral(" Ode"));
}

TEST_F(AppFixture, UnreadableSettingsStartAfresh)
{
    struct Case {
        const char* What;
        QByteArray Bytes;
    };
    const Case cases[] = {
        {"not a table", QByteArray("settings from somewhere else")},
        {"a table without the settings fields", QByteArray::fromHex("0300" "0000" "0000" "00000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteCollection({{u"Ode", u"First line"}});
        WriteFile(SettingsFile(), c.Bytes);
        // Either kind of bad settings is replaced by the 395-byte defaults, with no startup
        // problem reported.
        Start();
        EXPECT_EQ(SizeOf(SettingsFile()), 395);
        EXPECT_TRUE(mainWindow_->StartupProblems().isEmpty());
        mainWindow_->close();  // writes the record without failing on a missing field
        // On close the settings are written again, now with more in them than the defaults.
        EXPECT_GT(SizeOf(SettingsFile()), 395);
        // The window is dropped so that the next case's Start builds a fresh one.
        mainWindow_.reset();
    }
}

TEST_F(AppFixture, EmptyCollectionShowsAnEmptyView)
{
    WriteCollection({});
    Start();

    EXPECT_EQ(mainWindow_->Title()->Caption(), QString());
    // With no texts, the counter shows 0 words and 0 masked.
    EXPECT_EQ(mainWindow_->Counter()->text(), QStringLiteral("0/0 "));
    EXPECT_TRUE(mainWindow_->State().Words.empty());
    EXPECT_TRUE(mainWindow_->State().ViewComposed);
}

} // namespace versewell
