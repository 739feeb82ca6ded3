// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "table_error_of.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace versewell {
namespace {

using test::ErrorOf;

// Walks records 1 to RecordTotal, so the cursor ends on the last record.
std::vector<QByteArray> Titles(TMemoryTable& t)
{
    std::vector<QByteArray> out;
    for (int i = 1; i <= t.RecordTotal(); ++i) {
        t.SetCurrentRecordNumber(i);
        out.push_back(t.StringValue("title"));
    }
    return out;
}

// A table whose records are appended in the given order (no sort keys).
void AppendTitles(TMemoryTable& t, const std::vector<QByteArray>& titles)
{
    // Records go straight into storage before the table opens, so they stay in the given order
    // with no sort applied.
    t.AddFieldDefinition("title", ftMemo);
    for (const QByteArray& title : titles)
        t.AppendStoredRecord({title});
    t.SetActive(true);
}

using TitleList = std::vector<QByteArray>;

TEST(MemoryTable, StartAppendAddsAfterTheLastRecordWhereverTheCursorIs)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b", "c"});
    // The cursor is on the first record, yet the new one still goes after the third.
    t.SetCurrentRecordNumber(1);
    t.StartAppend();
    t.SetStringValue(t.FieldNamed("title"), "d");
    t.StoreRecord();
    // Storing leaves the cursor on the new record.
    EXPECT_EQ(t.CurrentRecordNumber(), 4);
    EXPECT_EQ(Titles(t), (TitleList{"a", "b", "c", "d"}));

    TMemoryTable empty;
    empty.AddFieldDefinition("title", ftMemo);
    empty.SetActive(true);
    // Appending works on a table with no records too.
    empty.StartAppend();
    empty.SetStringValue(empty.FieldNamed("title"), "only");
    empty.StoreRecord();
    EXPECT_EQ(Titles(empty), (TitleList{"only"}));
}

TEST(MemoryTable, NewTableIsClosedAndEmpty)
{
    TMemoryTable t;
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(t.State(), TableState::Closed);
    EXPECT_EQ(t.Options(), unsigned(optPersistentData | optStored));
    EXPECT_EQ(t.Tag(), 0);
    EXPECT_TRUE(t.IndexFieldNames().isEmpty());
    EXPECT_EQ(t.RecordTotal(), 0);
    // Cursor 0 means no current record, as in a closed or empty table.
    EXPECT_EQ(t.CurrentRecordNumber(), 0);
}

TEST(MemoryTable, FieldNamesIgnoreCaseAndTakeTheFirstMatch)
{
    TMemoryTable t;
    t.AddFieldDefinition("title", ftMemo);
    t.AddFieldDefinition("Title", ftInteger);
    t.SetActive(true);
    // The lookup ignores case and returns the first defined field, the memo at index 0, not the
    // integer one.
    EXPECT_EQ(t.FieldNamed("TITLE").Index(), 0);
    EXPECT_EQ(t.FieldNamed("TITLE").DataType(), ftMemo);
    EXPECT_EQ(ErrorOf([&] { t.FieldNamed("caption"); }), "Field 'caption' not found");
}

TEST(MemoryTable, NullValuesReadAsEmptyZeroAndFalse)
{
    TMemoryTable t;
    t.AddFieldDefinition("text", ftMemo);
    t.AddFieldDefinition("width", ftInteger);
    t.AddFieldDefinition("bold", ftBoolean);
    t.SetActive(true);
    t.StartInsert();
    // Storing an untouched new record leaves every field null; reading them gives empty bytes, 0
    // and false.
    t.StoreRecord();
    EXPECT_TRUE(t.IsNull(t.FieldNamed("text")));
    EXPECT_EQ(t.StringValue("text"), QByteArray());
    EXPECT_EQ(t.IntegerValue("width"), 0);
    EXPECT_FALSE(t.BooleanValue("bold"));
}

TEST(MemoryTable, AnEmptyMemoCannotBeToldFromANullOne)
{
    TMemoryTable t;
    t.AddFieldDefinition("title", ftMemo);
    t.AddFieldDefinition("text", ftMemo);
    t.AppendStoredRecord({std::nullopt, QByteArray("loaded")});
    t.AppendStoredRecord({QByteArray("a"), QByteArray("second")});
    t.SetActive(true);
    // The sort puts the null title first, so record 1 is the one with text "loaded".
    t.SetIndexFieldNames("title");
    // A new record with an empty title ties with the null title in front of
    // which it was inserted, so it stays there.
    t.SetCurrentRecordNumber(1);
    t.StartInsert();
    // An empty string stores as null, as IsNull shows below.
    t.SetStringValue(t.FieldNamed("title"), "");
    t.SetStringValue(t.FieldNamed("text"), "new");
    t.StoreRecord();
    EXPECT_EQ(t.CurrentRecordNumber(), 1);
    EXPECT_TRUE(t.IsNull(t.FieldNamed("title")));
    EXPECT_EQ(t.StringValue("text"), "new");
}

TEST(MemoryTable, ValuesRoundTripAndMemoBytesStayUnchanged)
{
    TMemoryTable t;
    t.AddFieldDefinition("text", ftMemo);
    t.AddFieldDefinition("left", ftInteger);
    t.AddFieldDefinition("bold", ftBoolean);
    t.SetActive(true);
    t.StartEdit();
    // A zero byte and bytes that are not valid UTF-8; memos keep bytes as given, with no decoding.
    const QByteArray bytes("caf\xC3\xA9\0\xFF\xED\xA0\xBD", 10);
    t.SetStringValue(t.FieldNamed("text"), bytes);
    // A negative value wider than 16 bits round-trips whole.
    t.SetIntegerValue(t.FieldNamed("left"), -16777211);
    t.SetBooleanValue(t.FieldNamed("bold"), true);
    t.StoreRecord();
    EXPECT_EQ(t.StringValue("text"), bytes);
    EXPECT_EQ(t.IntegerValue("left"), -16777211);
    EXPECT_TRUE(t.BooleanValue("bold"));
}

TEST(MemoryTable, StartEditOnAnEmptyTableInsertsTheOneRecord)
{
    TMemoryTable t;
    t.AddFieldDefinition("width", ftInteger);
    t.SetActive(true);
    for (int width : {800, 1024}) {
        // Record 1 does not exist on the first pass, so StartEdit inserts it; the second pass
        // edits that same record, so the total stays 1.
        t.SetCurrentRecordNumber(1);
        t.StartEdit();
        t.SetIntegerValue(t.FieldNamed("width"), width);
        t.StoreRecord();
        EXPECT_EQ(t.RecordTotal(), 1);
        EXPECT_EQ(t.IntegerValue("width"), width);
    }
}

TEST(MemoryTable, RecordTotalIsZeroWhileClosed)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b", "c"});
    // optPersistentData is set, so closing keeps the records, but RecordTotal reports 0 while
    // closed.
    t.SetActive(false);
    EXPECT_EQ(t.RecordTotal(), 0);
    t.SetActive(true);
    EXPECT_EQ(t.RecordTotal(), 3);
    // Reopening puts the cursor back on the first record.
    EXPECT_EQ(t.CurrentRecordNumber(), 1);
}

TEST(MemoryTable, ClosingWithoutPersistentDataDropsTheRecords)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b"});
    // Options 0 clears optPersistentData, so the close wipes the records.
    t.SetOptions(0);
    t.SetActive(false);
    t.SetActive(true);
    EXPECT_EQ(t.RecordTotal(), 0);
}

TEST(MemoryTable, StartInsertPlacesTheRecordBeforeTheCurrentOne)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b", "c"});
    t.SetCurrentRecordNumber(2);
    t.StartInsert();
    t.SetStringValue(t.FieldNamed("title"), "new");
    t.StoreRecord();
    // The new record takes position 2 and the old second record moves to 3.
    EXPECT_EQ(t.CurrentRecordNumber(), 2);
    EXPECT_EQ(Titles(t), (TitleList{"a", "new", "b", "c"}));
}

TEST(MemoryTable, MovingDropsAnUnchangedInsertAndStoresAChangedOne)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b"});
    // The cursor is on record 1 after opening, so this insert sits in front of "a".
    t.StartInsert();
    t.SetCurrentRecordNumber(2); // nothing written: the new record goes away
    EXPECT_EQ(t.RecordTotal(), 2);
    EXPECT_EQ(t.CurrentRecordNumber(), 2);

    // Now the insert sits in front of "b", at position 2.
    t.StartInsert();
    t.SetStringValue(t.FieldNamed("title"), "x");
    t.SetCurrentRecordNumber(1); // stored first
    EXPECT_EQ(Titles(t), (TitleList{"a", "x", "b"}));
}

TEST(MemoryTable, CursorWritesOutOfRangeKeepOrClamp)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b", "c"});
    t.SetCurrentRecordNumber(2);
    // Position 0 is ignored and the cursor stays on 2; a number past the end goes to the last
    // record.
    t.SetCurrentRecordNumber(0);
    EXPECT_EQ(t.CurrentRecordNumber(), 2);
    t.SetCurrentRecordNumber(9);
    EXPECT_EQ(t.CurrentRecordNumber(), 3);
}

TEST(MemoryTable, DeletingPositionsThreeThenOneOfFive)
{
    TMemoryTable t;
    AppendTitles(t, {"1", "2", "3", "4", "5"});
    // Each position counts in the table left by the previous removal: removing 3 leaves 1, 2, 4,
    // 5, then removing 1 leaves 2, 4, 5; removal also works from edit state.
    for (int position : {3, 1}) {
        t.SetCurrentRecordNumber(position);
        t.StartEdit();
        t.RemoveCurrent();
    }
    EXPECT_EQ(Titles(t), (TitleList{"2", "4", "5"}));
}

TEST(MemoryTable, RemovingTheLastRecordMakesThePrecedingOneCurrent)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b", "c"});
    t.SetCurrentRecordNumber(3);
    // Removing the last record moves the cursor back one; removing the first makes the next
    // record, "b", current.
    t.RemoveCurrent();
    EXPECT_EQ(t.CurrentRecordNumber(), 2);
    t.SetCurrentRecordNumber(1);
    t.RemoveCurrent();
    EXPECT_EQ(t.StringValue("title"), "b");
}

TEST(MemoryTable, RemoveWhileInsertingDropsOnlyTheNewRecord)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "b"});
    t.SetCurrentRecordNumber(2);
    t.StartInsert();
    t.SetStringValue(t.FieldNamed("title"), "x");
    // The pending insert is discarded and the stored records are untouched.
    t.RemoveCurrent();
    EXPECT_EQ(Titles(t), (TitleList{"a", "b"}));
}

TEST(MemoryTable, FailuresCarryTheProgramsMessages)
{
    TMemoryTable closed;
    closed.AddFieldDefinition("title", ftMemo);
    TMemoryTable empty;
    empty.AddFieldDefinition("title", ftMemo);
    empty.SetActive(true);
    TMemoryTable browsing;
    AppendTitles(browsing, {"a"});

    // Moving, inserting, editing and removing on a closed table all share one message.
    const std::string closedMessage = "Cannot perform this operation on a closed dataset";
    const struct {
        const char* what;
        std::function<void()> action;
        std::string message;
    } cases[] = {
        {"move closed", [&] { closed.SetCurrentRecordNumber(1); }, closedMessage},
        {"insert closed", [&] { closed.StartInsert(); }, closedMessage},
        {"edit closed", [&] { closed.StartEdit(); }, closedMessage},
        {"delete closed", [&] { closed.RemoveCurrent(); }, closedMessage},
        {"delete empty", [&] { empty.RemoveCurrent(); }, "Cannot perform this operation on an empty dataset"},
        {"write browsing", [&] { browsing.SetStringValue(browsing.FieldNamed("title"), "b"); },
         "Dataset not in edit or insert mode"},
        {"field of a closed table", [&] { closed.FieldNamed("title"); }, "Field 'title' not found"},
        {"unsupported type", [&] { closed.AddFieldDefinition("pic", ftGraphic); },
         "Field type is not supported by TMemoryTable. \rValid types is String, WideString, Smallint, "
         "Integer, Word, Boolean, Largeint, Float, Currency, Date, Time, DateTime, Blob, Memo, Guid, Bcd, "
         "FmtBcd, Bytes, VarBytes, Variant"},
    };
    // Each action must throw exactly the given text, the carriage return in the type message
    // included; a closed table finds no field even when it is defined.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.action), c.message) << c.what;
    // The refused write left the record's value as it was.
    EXPECT_EQ(browsing.StringValue("title"), "a");
}

TEST(MemoryTable, StaleFieldAfterReopenIsRefused)
{
    TMemoryTable t;
    AppendTitles(t, {"a"});
    // A field taken before closing.
    const TField f = t.FieldNamed("title");
    t.SetActive(false);
    t.SetActive(true);
    // After reopening, the old field no longer resolves and gets the same message as an unknown
    // name.
    EXPECT_EQ(ErrorOf([&] { t.StringValue(f); }), "Field 'title' not found");
}

TEST(MemoryTable, GuidFieldsAlwaysGetSize38)
{
    TMemoryTable t;
    // The size given, 10, is replaced by 38.
    t.AddFieldDefinition("id", ftGuid, 10);
    EXPECT_EQ(t.FieldDefs()[0].Size, 38);
}

// ---- sort keys --------------------------------------------------------------

TEST(MemoryTableSort, CaseComesLastLowerFirst)
{
    // Each key string and the order it must give from the input b, B, a, A: plain and ASC put
    // lowercase first among equal letters, modifiers may be lowercase with extra spaces, BIN
    // compares raw bytes so all capitals come first, and CIS ignores case so equal letters keep
    // the input order.
    const struct {
        const char* keys;
        TitleList expected;
    } cases[] = {
        {"title ASC", {"a", "A", "b", "B"}},
        {"title DESC", {"B", "b", "A", "a"}},
        {"title", {"a", "A", "b", "B"}},
        {"  title asc cs ", {"a", "A", "b", "B"}},
        {"title BIN", {"A", "B", "a", "b"}},
        {"title CIS DESC", {"b", "B", "a", "A"}}, // ties keep their order
    };
    for (const auto& c : cases) {
        TMemoryTable t;
        AppendTitles(t, {"b", "B", "a", "A"});
        t.SetIndexFieldNames(QString::fromLatin1(c.keys));
        EXPECT_EQ(Titles(t), c.expected) << c.keys;
    }
}

TEST(MemoryTableSort, LinguisticOrderCountsPunctuationAndDecodesUtf8)
{
    TMemoryTable t;
    // "Éclair" as UTF-8: read as single-byte characters it would sort with "Ã".
    AppendTitles(t, {"and", "Zebra", "\xC3\x89" "clair", "An", "an", "co-op", "coop", "Bread", "o'clock", "oclock"});
    t.SetIndexFieldNames("title");
    // Case only breaks ties ("an" before "An", both before "and"); the hyphen and apostrophe put
    // "co-op" before "coop" and "o'clock" before "oclock"; the decoded accented letter sorts
    // between "coop" and "o'clock".
    EXPECT_EQ(Titles(t), (TitleList{"an", "An", "and", "Bread", "co-op", "coop", "\xC3\x89" "clair", "o'clock",
                                   "oclock", "Zebra"}));
}

TEST(MemoryTableSort, BadKeysFailAndLeaveNoSortKeys)
{
    // Format errors come from clashing or unknown modifiers and from an empty key between
    // separators; an unknown field is named by its message, even as the second key.
    const struct {
        const char* keys;
        std::string message;
    } cases[] = {
        {"title ASC DESC", "Invalid IndexFieldNames format!"},
        {"title CIS BIN", "Invalid IndexFieldNames format!"},
        {"title UP", "Invalid IndexFieldNames format!"},
        {"title;;text", "Invalid IndexFieldNames format!"},
        {"caption", "Field caption not found"},
        {"title; caption DESC", "Field caption not found"},
    };
    for (const auto& c : cases) {
        TMemoryTable t;
        AppendTitles(t, {"b", "a"});
        t.AddFieldDefinition("text", ftMemo);
        // A valid key is set first so the test can see that a failed call clears it.
        t.SetIndexFieldNames("title");
        EXPECT_EQ(ErrorOf([&] { t.SetIndexFieldNames(QString::fromLatin1(c.keys)); }), c.message) << c.keys;
        EXPECT_TRUE(t.IndexFieldNames().isEmpty());
        // Without keys, a stored record stays where it was put.
        t.SetCurrentRecordNumber(1);
        t.StartInsert();
        t.SetStringValue(t.FieldNamed("title"), "z");
        t.StoreRecord();
        // "z" would sort last, but with the keys cleared it stays at 1.
        EXPECT_EQ(t.CurrentRecordNumber(), 1);
    }
}

TEST(MemoryTableSort, SeveralKeysIntegersAndNulls)
{
    TMemoryTable t;
    t.AddFieldDefinition("group", ftInteger);
    t.AddFieldDefinition("title", ftMemo);
    // AppendStoredRecord takes the integer's stored bytes directly.
    t.AppendStoredRecord({QByteArray("\x02\0\0\0", 4), QByteArray("b")});
    t.AppendStoredRecord({QByteArray("\x01\0\0\0", 4), QByteArray("z")});
    t.AppendStoredRecord({std::nullopt, QByteArray("y")});
    t.AppendStoredRecord({QByteArray("\x02\0\0\0", 4), QByteArray("a")});
    t.SetActive(true);
    // Keys may be separated by a comma as well; DESC on group puts the two records sharing a group
    // before "z", title orders that pair as "a", "b", and the null group comes last.
    t.SetIndexFieldNames("group DESC, title");
    EXPECT_EQ(Titles(t), (TitleList{"a", "b", "z", "y"}));
}

TEST(MemoryTableSort, SortingKeepsTheCurrentRecord)
{
    TMemoryTable t;
    AppendTitles(t, {"c", "a", "b"});
    t.SetCurrentRecordNumber(1);
    // The sort moves the current record with it: "c" was record 1 and ends at 3.
    t.SetIndexFieldNames("title");
    EXPECT_EQ(t.StringValue("title"), "c");
    EXPECT_EQ(t.CurrentRecordNumber(), 3);
}

TEST(MemoryTableSort, StoredRecordsMoveToTheirPlaceOneNeighbourAtATime)
{
    TMemoryTable t;
    AppendTitles(t, {"a", "c", "e"});
    t.SetIndexFieldNames("title ASC");
    // Inserts in front of record 1 and stores, letting the sort move the record from there.
    auto insertAtTop = [&](const QByteArray& title) {
        t.SetCurrentRecordNumber(1);
        t.StartInsert();
        t.SetStringValue(t.FieldNamed("title"), title);
        t.StoreRecord();
    };
    // "d" starts at the top and moves past "a" and "c", stopping before "e".
    insertAtTop("d");
    EXPECT_EQ(Titles(t), (TitleList{"a", "c", "d", "e"}));

    t.SetCurrentRecordNumber(1);
    t.StartEdit();
    t.SetStringValue(t.FieldNamed("title"), "f");
    t.StoreRecord();
    // Editing "a" to "f" moves it past every record to the end.
    EXPECT_EQ(t.CurrentRecordNumber(), 4);
    EXPECT_EQ(Titles(t), (TitleList{"c", "d", "e", "f"}));

    // A second "c" ties with the first and stays in front of it.
    t.SetCurrentRecordNumber(1);
    t.StartInsert();
    t.SetStringValue(t.FieldNamed("title"), "c");
    t.StoreRecord();
    // The new "c" does not move past its equal, so it stays at 1.
    EXPECT_EQ(t.CurrentRecordNumber(), 1);
    EXPECT_EQ(Titles(t), (TitleList{"c", "c", "d", "e", "f"}));

    // An edit to a smaller value moves toward the front.
    t.SetCurrentRecordNumber(5);
    t.StartEdit();
    t.SetStringValue(t.FieldNamed("title"), "b");
    t.StoreRecord();
    // Editing "f" to "b" at the end moves it back past all four records to the front.
    EXPECT_EQ(t.CurrentRecordNumber(), 1);
    EXPECT_EQ(Titles(t), (TitleList{"b", "c", "c", "d", "e"}));
}

TEST(MemoryTableSort, NewTitleEqualToExistingOnesLandsInFrontOfThem)
{
    TMemoryTable t;
    AppendTitles(t, {"Untitled", "Untitled", "Zebra"});
    // Descending order gives "Zebra", "Untitled", "Untitled" before the insert.
    t.SetIndexFieldNames("title DESC");
    t.SetCurrentRecordNumber(1);
    t.StartInsert();
    t.SetStringValue(t.FieldNamed("title"), "Untitled");
    t.StoreRecord();
    EXPECT_EQ(t.CurrentRecordNumber(), 2); // passed "Zebra", stopped before the first tie
}

} // namespace
} // namespace versewell
