// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record and its file, without a window.
#include "settings/settings_table.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {

namespace {
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that is missing or cannot be opened reads as an empty byte array, so comparisons
    // against it still work instead of failing outright.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT inside a void helper only returns from the helper, so the calling test carries on
    // even if the file could not be opened.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every field away from its first-start value.
SettingsRecord Changed()
{
    // Starts from the default record, so only the fields set below differ from a first start;
    // because each one is changed, a round trip proves each field is stored and read back.
    SettingsRecord record;
    record.Bounds = QRect(40, 30, 900, 700);
    record.FontSize = 14;
    record.FullScreen = true;
    record.Item = 2;
    record.Bold = true;
    record.Italic = true;
    record.LineNumbers = false;
    record.ShowLine = true;
    record.ShowOnClick = true;
    record.FontColor = 0x002D2D2D;
    record.BackgroundColor = 0x007296B4;
    record.BackgroundImageIndex = -1;
    record.CurrentLabel = 8;
    record.Uniform = true;
    record.TrackPosition = 4;
    record.TrackMax = 7;
    record.Toolbar = false;
    record.Hints = false;
    return record;
}

class SettingsFile : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("settings.dat")); }
    QTemporaryDir dir_;
};
} // namespace

// Opening a path with no file creates it with the field definitions and no record, and reading a
// table without a record yields the default record.
TEST_F(SettingsFile, FirstStartWritesTheFieldsWithoutARecord)
{
    TMemoryTable table;
    EXPECT_EQ(OpenSettings(table, Path()), SettingsState::Created);
    EXPECT_EQ(SettingsStateOf(table), SettingsState::Created);
    // The exact size pins the file layout, so renaming, retyping or reordering any field breaks
    // this check.
    EXPECT_EQ(QFileInfo(Path()).size(), 395);
    EXPECT_EQ(table.FieldDefs().size(), 21u);
    EXPECT_EQ(table.FieldDefs().front().Name, "left");
    EXPECT_EQ(table.FieldDefs().back().Name, "hints");
    EXPECT_EQ(ReadSettings(table), SettingsRecord{});
}

// The inner scope ends the first table before the file is opened again, so the values can only
// come from disk.
TEST_F(SettingsFile, EveryFieldComesBackAsSaved)
{
    {
        TMemoryTable table;
        OpenSettings(table, Path());
        SaveSettings(table, Changed(), Path());
    }
    // The same 21 fields as a first start, plus one stored record.
    EXPECT_EQ(QFileInfo(Path()).size(), 547);
    TMemoryTable table;
    EXPECT_EQ(OpenSettings(table, Path()), SettingsState::Loaded);
    EXPECT_EQ(ReadSettings(table), Changed());

    // Saving what was read writes the same bytes.
    const QByteArray before = ReadFile(Path());
    // Writing back a record just read must give identical bytes, so reading and saving lose or add
    // nothing.
    SaveSettings(table, ReadSettings(table), Path());
    EXPECT_EQ(ReadFile(Path()), before);
}

TEST_F(SettingsFile, WithoutBoundsTheStoredOnesStay)
{
    TMemoryTable table;
    OpenSettings(table, Path());
    SaveSettings(table, Changed(), Path());
    SettingsRecord fullScreen = Changed();
    // A record without bounds stands for a full-screen close; saving it must leave the bounds
    // already in the table untouched.
    fullScreen.Bounds.reset();
    SaveSettings(table, fullScreen, Path());

    TMemoryTable again;
    OpenSettings(again, Path());
    EXPECT_EQ(ReadSettings(again).Bounds, Changed().Bounds);

    // Never closed in the normal state: no bounds at all, so the window
    // keeps its first-start place.
    QFile::remove(Path());
    // Once the file is removed, the new table has no stored bounds to keep, so "left" is saved as
    // null and the bounds read back as absent.
    TMemoryTable fresh;
    OpenSettings(fresh, Path());
    SaveSettings(fresh, fullScreen, Path());
    TMemoryTable reread;
    OpenSettings(reread, Path());
    EXPECT_FALSE(ReadSettings(reread).Bounds.has_value());
    EXPECT_TRUE(ReadSettings(reread).FullScreen);
}

TEST_F(SettingsFile, FilesWithoutARecordOrUnreadableStartAfresh)
{
    TMemoryTable first;
    OpenSettings(first, Path());
    const QByteArray fresh = ReadFile(Path());

    struct Case {
        const char* What;
        QByteArray Bytes;
    };
    // Each case must end as a first start: OpenSettings reports Created and rewrites the file to
    // exactly the bytes of a fresh one.
    const Case cases[] = {
        {"the fields and no record", fresh},
        {"a table without fields", QByteArray::fromHex("0300" "0000" "0000" "00000000")},
        {"not a table", QByteArray("settings from somewhere else")},
        {"a record cut short", [] {
             // Builds a valid saved file in a separate folder, then drops its last 3 bytes, so the
             // record is cut off partway through.
             TMemoryTable table;
             DefineSettingsFields(table);
             QTemporaryDir dir;
             const QString path = dir.filePath(QStringLiteral("s.dat"));
             SaveSettings(table, Changed(), path);
             return ReadFile(path).chopped(3);
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFile(Path(), c.Bytes);
        TMemoryTable table;
        EXPECT_EQ(OpenSettings(table, Path()), SettingsState::Created);
        EXPECT_EQ(ReadFile(Path()), fresh);
        EXPECT_EQ(ReadSettings(table), SettingsRecord{});
    }
}

// With a folder at the file's path, opening is expected to throw a TableError rather than return a
// state.
TEST_F(SettingsFile, ASettingsFileThatCannotBeWrittenLeavesNothingToApply)
{
    // A folder in the file's place can neither be read nor replaced.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("settings.dat")));
    TMemoryTable table;
    try {
        OpenSettings(table, Path());
        ADD_FAILURE() << "no error";
    } catch (const TableError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Cannot create file \"")))
            << error.what();
    }
    // Even after the throw, the table already holds all 21 field definitions and reports Created,
    // so the caller is left with defaults rather than stale values.
    EXPECT_EQ(SettingsStateOf(table), SettingsState::Created);
    EXPECT_EQ(table.FieldDefs().size(), 21u);
}

TEST_F(SettingsFile, AMissingFieldKeepsItsFirstStartValue)
{
    // A record of an older file that lacks "fontsize", "hints" and "left".
    TMemoryTable old;
    // Only six of the 21 fields are defined, so the file looks like one written before "left",
    // "fontsize" and "hints" existed.
    old.AddFieldDefinition("top", ftInteger);
    old.AddFieldDefinition("width", ftInteger);
    old.AddFieldDefinition("height", ftInteger);
    old.AddFieldDefinition("currentlabel", ftInteger);
    old.AddFieldDefinition("bold", ftBoolean);
    old.AddFieldDefinition("linenumbers", ftBoolean);
    // A record is added by activating the table, then starting an insert, setting the values and
    // storing it.
    old.SetActive(true);
    old.StartInsert();
    old.SetIntegerValue(old.FieldNamed("top"), 5);
    old.SetIntegerValue(old.FieldNamed("width"), 640);
    old.SetIntegerValue(old.FieldNamed("height"), 610);
    old.SetIntegerValue(old.FieldNamed("currentlabel"), 3);
    old.SetBooleanValue(old.FieldNamed("bold"), true);
    old.SetBooleanValue(old.FieldNamed("linenumbers"), false);
    old.StoreRecord();
    SaveTableFile(old, Path());

    TMemoryTable table;
    // Fields that are present are read, fields that are absent keep their defaults, and with
    // "left" missing the bounds stay unset.
    ASSERT_EQ(OpenSettings(table, Path()), SettingsState::Loaded);
    SettingsRecord expected;
    expected.CurrentLabel = 3;
    expected.Bold = true;
    expected.LineNumbers = false;
    EXPECT_EQ(ReadSettings(table), expected);  // no bounds without "left"

    // The close writes all 21 fields; "left" stays null, so the bounds
    // still count as missing.
    SaveSettings(table, expected, Path());
    // Saving fills in the missing definitions, so the reread file has all 21 fields while holding
    // the same values.
    TMemoryTable reread;
    ASSERT_EQ(OpenSettings(reread, Path()), SettingsState::Loaded);
    EXPECT_EQ(reread.FieldDefs().size(), 21u);
    EXPECT_EQ(ReadSettings(reread), expected);
}

TEST(SafeSettings, ReplacesWhatTheWindowCannotUse)
{
    // A 1280×1024 primary screen with a second screen to its right, from x 1280 to 2304.
    const QRect primary(0, 0, 1280, 1024);
    const QList<QRect> screens{primary, QRect(1280, 0, 1024, 768)};
    struct Case {
        const char* What;
        void (*Change)(SettingsRecord&);
        void (*Expect)(SettingsRecord&);
    };
    // Going by the expectations, font sizes are kept between 5 and 20, and a label out of range
    // becomes 1. A window with 60 px still on screen (-740+800) is kept, while one with 10 px
    // (-790+800) is moved. A window off every screen is centred on the primary screen:
    // (1280-800)/2 = 240 and (1024-600)/2 = 212.
    const Case cases[] = {
        {"font size too small", [](SettingsRecord& r) { r.FontSize = 0; }, [](SettingsRecord& r) { r.FontSize = 5; }},
        {"font size too large", [](SettingsRecord& r) { r.FontSize = 99; }, [](SettingsRecord& r) { r.FontSize = 20; }},
        {"mode 0", [](SettingsRecord& r) { r.CurrentLabel = 0; }, [](SettingsRecord& r) { r.CurrentLabel = 1; }},
        {"mode 9", [](SettingsRecord& r) { r.CurrentLabel = 9; }, [](SettingsRecord& r) { r.CurrentLabel = 1; }},
        {"last item", [](SettingsRecord& r) { r.Item = 2; }, [](SettingsRecord& r) { r.Item = 2; }},
        {"item past the list", [](SettingsRecord& r) { r.Item = 3; }, [](SettingsRecord& r) { r.Item = 0; }},
        {"negative item", [](SettingsRecord& r) { r.Item = -1; }, [](SettingsRecord& r) { r.Item = 0; }},
        {"picture 2", [](SettingsRecord& r) { r.BackgroundImageIndex = 2; },
         [](SettingsRecord& r) { r.BackgroundImageIndex = -1; }},
        {"amount 0 of 0", [](SettingsRecord& r) { r.TrackPosition = 0; r.TrackMax = 0; },
         [](SettingsRecord& r) { r.TrackPosition = 1; r.TrackMax = 10; }},
        {"on the second screen", [](SettingsRecord& r) { r.Bounds = QRect(1500, 100, 800, 600); },
         [](SettingsRecord& r) { r.Bounds = QRect(1500, 100, 800, 600); }},
        {"mostly off the left edge", [](SettingsRecord& r) { r.Bounds = QRect(-740, 10, 800, 600); },
         [](SettingsRecord& r) { r.Bounds = QRect(-740, 10, 800, 600); }},
        {"off every screen", [](SettingsRecord& r) { r.Bounds = QRect(5000, 4000, 800, 600); },
         [](SettingsRecord& r) { r.Bounds = QRect(240, 212, 800, 600); }},
        {"only a sliver on screen", [](SettingsRecord& r) { r.Bounds = QRect(-790, 10, 800, 600); },
         [](SettingsRecord& r) { r.Bounds = QRect(240, 212, 800, 600); }},
        {"larger than the screen, off it", [](SettingsRecord& r) { r.Bounds = QRect(-9000, 0, 3000, 2000); },
         [](SettingsRecord& r) { r.Bounds = QRect(0, 0, 1280, 1024); }},
        {"no size", [](SettingsRecord& r) { r.Bounds = QRect(0, 0, 0, 0); },
         [](SettingsRecord& r) { r.Bounds.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SettingsRecord stored, expected;
        c.Change(stored);
        c.Expect(expected);
        // The 3 is what Item is checked against: item 2 is kept, while 3 and -1 become 0.
        EXPECT_EQ(SafeSettings(stored, 3, primary, screens), expected);
    }
    // A record already inside every range, with bounds (40, 30, 900, 700) on the primary screen,
    // must come back unchanged.
    EXPECT_EQ(SafeSettings(Changed(), 3, primary, screens), Changed());
}

} // namespace versewell
