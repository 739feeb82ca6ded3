// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/table_file.h"
#include "storage/xml_table_reader.h"
#include "file_size_limit.h"
#include "table_bytes.h"
#include "table_error_of.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace versewell {
namespace {

using test::ErrorOf;
using test::TableBytes;

// The settings table as the program makes it at a first start.
void DefineSettings(TMemoryTable& t)
{
    // One name and type per settings field. The array order becomes the order of the definitions
    // in the saved bytes, which is why the saved header checked below begins with "left".
    const struct {
        const char* name;
        TFieldType type;
    } fields[] = {
        {"left", ftInteger}, {"top", ftInteger}, {"width", ftInteger}, {"height", ftInteger},
        {"fontsize", ftInteger}, {"maximized", ftInteger}, {"item", ftInteger}, {"bold", ftBoolean},
        {"italic", ftBoolean}, {"linenumbers", ftBoolean}, {"showline", ftBoolean},
        {"showonclick", ftBoolean}, {"fontcolor", ftInteger}, {"backgroundcolor", ftInteger},
        {"backgroundimageindex", ftInteger}, {"currentlabel", ftInteger}, {"uniform", ftBoolean},
        {"trackposition", ftInteger}, {"trackmax", ftInteger}, {"toolbar", ftBoolean}, {"hints", ftBoolean},
    };
    for (const auto& f : fields)
        t.AddFieldDefinition(f.name, f.type);
}

// Turns a hex text into raw bytes, so expected file contents can be written as little-endian byte
// runs.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// title, text (memo), left (integer), bold (boolean): two records.
QByteArray SmallFile(int version)
{
    // The layout depends on the version. Before 1 there is no persistent-field section, before 2
    // each value length is a u16, and before 3 a definition has no precision. TableBytes' version
    // argument covers the last two.
    TableBytes b;
    b.U16(std::uint16_t(version)).U16(4);
    b.Def("title", 16, version).Def("text", 16, version).Def("left", 3, version).Def("bold", 5, version);
    // Versions 1 and 2 get an entry count of 1, then a name length of 5, "title" and three words.
    // Version 3 gets only a zero count.
    if (version >= 1) {
        // One persistent field entry, which a reader steps over.
        if (version < 3)
            b.U16(1).U16(5).Raw("title").U16(0).U16(16).U16(0);
        else
            b.U16(0);
    }
    // Record count 2, then each record's values in definition order. The first record has "Ode",
    // the CRLF text, left as fbffffff (which loads as -5) and bold as the word 0100. The second
    // has empty texts, left 0 and bold ffff.
    b.I32(2);
    b.Value("Ode", version).Value("Thou still\r\nunravish'd", version).Value(Hex("fbffffff"), version).Value(Hex("0100"), version);
    b.Value("", version).Value("", version).Value(Hex("00000000"), version).Value(Hex("ffff"), version);
    return b.Bytes();
}

TEST(TableFile, TableWithoutDefinitionsIsTenBytes)
{
    TMemoryTable t;
    // The version word 3, a zero definition count, a zero persistent count and a zero record
    // count: 2 + 2 + 2 + 4 bytes.
    EXPECT_EQ(SaveTableBytes(t), Hex("03000000000000000000"));
}

TEST(TableFile, NewSettingsFileIs395BytesAndSavedSettings547)
{
    TMemoryTable t;
    DefineSettings(t);
    const QByteArray empty = SaveTableBytes(t);
    // Each definition takes 10 bytes plus its name, so 10 header bytes + 21 × 10 + 175 bytes of
    // names = 395.
    EXPECT_EQ(empty.size(), 395);
    // Version 3 and 0x15 = 21 definitions. Then comes the first definition: name length 4, "left",
    // type 3, size 0 and a four-byte zero precision.
    EXPECT_EQ(empty.left(18), Hex("030015000400" "6c656674" "0300" "0000" "00000000"));
    // An empty table ends with a zero persistent count and a zero record count.
    EXPECT_EQ(empty.right(6), Hex("0000" "00000000"));
    EXPECT_FALSE(t.Active());

    LoadTableBytes(t, empty);
    EXPECT_EQ(t.FieldDefs().size(), 21u);
    // Editing at record 1 of the empty loaded table and storing gives it one record, as
    // RecordTotal confirms below.
    t.SetActive(true);
    t.SetCurrentRecordNumber(1);
    t.StartEdit();
    for (const TFieldDef& def : t.FieldDefs()) {
        // Integers get 7 and booleans false, except backgroundcolor, which gets a negative value
        // so the round trip carries a sign, and hints, which is true.
        if (def.DataType == ftInteger)
            t.SetIntegerValue(t.FieldNamed(def.Name), def.Name == "backgroundcolor" ? -16777211 : 7);
        else
            t.SetBooleanValue(t.FieldNamed(def.Name), def.Name == "hints");
    }
    t.StoreRecord();
    const QByteArray saved = SaveTableBytes(t);
    // The record adds 152 bytes: 21 four-byte lengths (84), 13 four-byte integers (52) and 8
    // two-byte booleans (16). 395 + 152 = 547.
    EXPECT_EQ(saved.size(), 547);

    TMemoryTable back;
    LoadTableBytes(back, saved);
    back.SetActive(true);
    EXPECT_EQ(back.RecordTotal(), 1);
    EXPECT_EQ(back.IntegerValue("backgroundcolor"), -16777211);
    EXPECT_EQ(back.IntegerValue("trackmax"), 7);
    EXPECT_TRUE(back.BooleanValue("hints"));
    EXPECT_FALSE(back.BooleanValue("bold"));
    // Saving what was loaded gives back the same bytes.
    EXPECT_EQ(SaveTableBytes(back), saved);
}

TEST(TableFile, UnwrittenEmptyAndNullValuesAreSavedWithLengthZero)
{
    TMemoryTable t;
    t.AddFieldDefinition("title", ftMemo);
    t.AddFieldDefinition("left", ftInteger);
    t.SetActive(true);
    t.StartInsert();
    t.SetStringValue(t.FieldNamed("title"), "");
    t.StoreRecord();
    const QByteArray bytes = SaveTableBytes(t);
    // Both values have length 0: the empty title and the never-written left.
    EXPECT_EQ(bytes.right(8), Hex("00000000" "00000000"));
    LoadTableBytes(t, bytes);
    // A zero length loads as null, so an empty string comes back the same as a null one.
    EXPECT_TRUE(t.IsNull(t.FieldNamed("title")));
    EXPECT_EQ(t.StringValue("title"), QByteArray());
}

TEST(TableFile, BooleansAreWordsAndAnyNonzeroWordIsTrue)
{
    TMemoryTable t;
    t.AddFieldDefinition("bold", ftBoolean);
    t.SetActive(true);
    t.StartInsert();
    t.SetBooleanValue(t.FieldNamed("bold"), true);
    t.StoreRecord();
    // True is saved as length 2 followed by the word 1, low byte first.
    EXPECT_EQ(SaveTableBytes(t).right(6), Hex("02000000" "0100"));

    for (const char* word : {"ffff", "0001", "0100"}) {
        // A version 3 file with one boolean field, one record and the given word as its only
        // value.
        LoadTableBytes(t, TableBytes().U16(3).U16(1).Def("bold", 5).U16(0).I32(1).Value(Hex(word)).Bytes());
        EXPECT_TRUE(t.BooleanValue("bold")) << word;
    }
}

TEST(TableFile, OlderVersionsLoadLikeTheirVersion3Twin)
{
    TMemoryTable current;
    LoadTableBytes(current, SmallFile(3));
    current.SetActive(true);
    ASSERT_EQ(current.RecordTotal(), 2);
    EXPECT_EQ(current.StringValue("text"), "Thou still\r\nunravish'd");
    EXPECT_EQ(current.IntegerValue("left"), -5);
    const QByteArray twin = SaveTableBytes(current);
    // Version 3 loads and saves to the same bytes, so twin is the reference for the older layouts.
    EXPECT_EQ(twin, SmallFile(3));

    for (int version : {0, 1, 2}) {
        TMemoryTable older;
        LoadTableBytes(older, SmallFile(version));
        // Saving an older file writes the version 3 layout: the persistent entry is gone and u16
        // lengths become i32.
        EXPECT_EQ(SaveTableBytes(older), twin) << "version " << version;
    }
}

TEST(TableFile, SavingStoresThePendingChangeAndKeepsCursorAndState)
{
    TMemoryTable t;
    LoadTableBytes(t, SmallFile(3));
    t.SetActive(true);
    t.SetCurrentRecordNumber(2);
    t.StartEdit();
    t.SetStringValue(t.FieldNamed("title"), "Ode II");
    // The save stores the pending edit, then leaves the table open and browsing on record 2.
    const QByteArray bytes = SaveTableBytes(t);
    EXPECT_TRUE(bytes.contains("Ode II"));
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.State(), TableState::Browsing);
    EXPECT_EQ(t.CurrentRecordNumber(), 2);

    // Saving a closed table leaves it closed.
    t.SetActive(false);
    SaveTableBytes(t);
    EXPECT_FALSE(t.Active());
}

TEST(TableFile, LoadingKeepsTheTableOpenOrClosedOnItsFirstRecord)
{
    TMemoryTable t;
    LoadTableBytes(t, SmallFile(3));
    EXPECT_FALSE(t.Active());
    t.SetActive(true);
    t.SetCurrentRecordNumber(2);
    // A reload while open keeps the table open but moves it to record 1.
    LoadTableBytes(t, SmallFile(3));
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.CurrentRecordNumber(), 1);
}

TEST(TableFile, LoadingUnderSortKeysSortsTheRecords)
{
    TMemoryTable t;
    LoadTableBytes(t, SmallFile(3));
    t.SetActive(true);
    // Sorting is descending by title. The reload sorts the loaded records, so "Ode" comes before
    // the null title.
    t.SetIndexFieldNames("title DESC");
    LoadTableBytes(t, SmallFile(3));
    EXPECT_EQ(t.StringValue("title"), "Ode");
    t.SetCurrentRecordNumber(2);
    EXPECT_TRUE(t.IsNull(t.FieldNamed("title")));
}

TEST(TableFile, KeepingDefinitionsFillsFieldsByNameAndType)
{
    TMemoryTable t;
    t.AddFieldDefinition("LEFT", ftInteger);
    t.AddFieldDefinition("title", ftInteger); // same name, other type: not filled
    t.AddFieldDefinition("extra", ftMemo);
    // The false argument keeps the existing definitions. A field gets the file's values only when
    // name and type both match, and LEFT matches left whatever its case. Here title (wrong type)
    // and extra stay null.
    LoadTableBytes(t, SmallFile(3), false);
    t.SetActive(true);
    EXPECT_EQ(t.FieldDefs().size(), 3u);
    EXPECT_EQ(t.RecordTotal(), 2);
    EXPECT_EQ(t.IntegerValue("left"), -5);
    EXPECT_TRUE(t.IsNull(t.FieldNamed("title")));
}

TEST(TableFile, DamagedBinaryFilesAreRefused)
{
    // A version 3 file with one field "f" of the given type code, no persistent entries and the
    // given record count. Each case appends its values after it.
    auto oneField = [](std::uint16_t type, std::int32_t records) {
        return TableBytes().U16(3).U16(1).Def("f", type).U16(0).I32(records);
    };
    const std::string readError = "Stream read error";
    // Integer values of 3 bytes and booleans of 4 are refused. A variant's bytes are followed by a
    // subtype word, which must be known and must fit the value's size.
    const struct {
        const char* what;
        QByteArray bytes;
        std::string message;
    } cases[] = {
        {"four bytes", Hex("03000000"), readError},
        {"integer of 3 bytes", oneField(3, 1).Value(Hex("010203")).Bytes(), readError},
        {"boolean of 4 bytes", oneField(5, 1).Value(Hex("01000000")).Bytes(), readError},
        {"float of 4 bytes", oneField(6, 1).Value(Hex("01000000")).Bytes(), readError},
        {"negative length", oneField(16, 1).I32(-1).Raw("abcd").Bytes(), readError},
        {"length past the end", oneField(16, 1).I32(9).Raw("abcd").Bytes(), readError},
        {"name past the end", TableBytes().U16(3).U16(1).U16(40).Raw("title").Bytes(), readError},
        {"definition cut off", TableBytes().U16(3).U16(2).Def("title", 16).U16(4).Raw("te").Bytes(), readError},
        {"persistent entry cut off", TableBytes().U16(2).U16(0).U16(1).U16(3).Raw("ab").Bytes(), readError},
        {"record count cut off", TableBytes().U16(3).U16(0).U16(0).U16(0).Bytes(), readError},
        {"two billion records, none there", oneField(16, 2000000000).Bytes(), readError},
        {"negative record count", oneField(16, -1).Bytes(), readError},
        {"records without fields", TableBytes().U16(3).U16(0).U16(0).I32(5).Raw("xxxxxxxx").Bytes(), readError},
        {"variant of unknown kind", oneField(32, 1).Value(Hex("01")).U16(99).Bytes(),
         "Variant subtype is not supported: 99"},
        {"variant integer of 2 bytes", oneField(32, 1).Value(Hex("0100")).U16(3).Bytes(), readError},
        {"unsupported field type", oneField(17, 0).Bytes(),
         "Field type is not supported by TMemoryTable. \rValid types is String, WideString, Smallint, "
         "Integer, Word, Boolean, Largeint, Float, Currency, Date, Time, DateTime, Blob, Memo, Guid, Bcd, "
         "FmtBcd, Bytes, VarBytes, Variant"},
    };
    // Every damaged file must fail with its message and leave the table with no stored records and
    // closed.
    for (const auto& c : cases) {
        TMemoryTable t;
        EXPECT_EQ(ErrorOf([&] { LoadTableBytes(t, c.bytes); }), c.message) << c.what;
        EXPECT_EQ(t.StoredRecordCount(), 0) << c.what;
        EXPECT_FALSE(t.Active()) << c.what;
    }
}

// A count the file cannot hold costs no more memory than the file itself: in
// a process allowed 1 GiB of address space, a file claiming two billion
// records and holding three fails with the read error after those three,
// not for want of memory.
//
// Loads `bytes` in a process allowed 1 GiB of address space and exits 0 when
// the load fails with the read error and keeps `kept` records.
[[noreturn]] void LoadUnderOneGibibyte(const QByteArray& bytes, int kept)
{
    // RLIMIT_AS caps the process's address space at 1 << 30 bytes, so reserving room for two
    // billion records ahead of reading them would not fit.
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t{1} << 30;
    setrlimit(RLIMIT_AS, &limit);
    TMemoryTable t;
    const bool failed = ErrorOf([&] { LoadTableBytes(t, bytes); }) == "Stream read error";
    // The exit code carries the result out of the child process, because the death test judges
    // only the exit status.
    std::exit(failed && t.StoredRecordCount() == kept ? 0 : 1);
}

TEST(TableFileDeathTest, AHugeRecordCountFailsWithoutALargeAllocation)
{
    // The threadsafe style runs the child as a freshly started test binary, and the limit it sets
    // applies to that process alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two billion records claimed but three memo values present, so the read fails at the fourth.
    const QByteArray bytes = TableBytes()
                                 .U16(3).U16(1).Def("f", 16).U16(0).I32(2000000000)
                                 .Value("one").Value("two").Value("three")
                                 .Bytes();
    EXPECT_EXIT(LoadUnderOneGibibyte(bytes, 3), ::testing::ExitedWithCode(0), "");
}

// A count larger than the records that follow keeps every record the file
// holds, in every value-length width, and still reports the damage.
TEST(TableFile, AnOverstatedRecordCountKeepsTheRecordsThere)
{
    for (int version : {0, 3}) {
        TableBytes b;
        // Version 0 has u16 value lengths and no persistent section. Version 3 has i32 lengths and
        // a zero persistent count.
        b.U16(std::uint16_t(version)).U16(2).Def("title", 16, version).Def("text", 16, version);
        if (version >= 1)
            b.U16(0);
        // 1000 records claimed, three written.
        b.I32(1000);
        for (const char* title : {"Ode", "Elegy", "Sonnet"})
            b.Value(title, version).Value(QByteArray(title) + " text", version);
        TMemoryTable t;
        t.SetActive(true);
        EXPECT_EQ(ErrorOf([&] { LoadTableBytes(t, b.Bytes()); }), "Stream read error") << version;
        // Despite the error, all three records stay and the open table sits on record 1.
        ASSERT_EQ(t.RecordTotal(), 3) << version;
        EXPECT_EQ(t.CurrentRecordNumber(), 1) << version;
        EXPECT_EQ(t.StringValue("title"), "Ode") << version;
        t.SetCurrentRecordNumber(3);
        EXPECT_EQ(t.StringValue("title"), "Sonnet") << version;
        EXPECT_EQ(t.StringValue("text"), "Sonnet text") << version;
    }
}

TEST(TableFile, RecordsBeforeADamagedRecordStay)
{
    QByteArray bytes = SmallFile(3);
    // Chopping 3 bytes cuts into bold, the second record's last value (four length bytes and a
    // two-byte word), so only the first record loads.
    bytes.chop(3);
    TMemoryTable t;
    t.SetActive(true);
    EXPECT_EQ(ErrorOf([&] { LoadTableBytes(t, bytes); }), "Stream read error");
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordTotal(), 1);
    EXPECT_EQ(t.StringValue("title"), "Ode");
}

// Every value type the file knows, made through the XML reader and the setters.
QByteArray AllTypesFile()
{
    TMemoryTable t;
    // Each field is named "f" plus its type's number, which is how f1, f12, f24, f25 and f32 are
    // read back below. ftBytes gets size 3.
    const TFieldType types[] = {ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency,
                                ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo,
                                ftWideString, ftLargeint, ftVariant, ftGuid, ftFMTBcd};
    for (TFieldType type : types)
        t.AddFieldDefinition(QByteArray("f") + QByteArray::number(int(type)), type, type == ftBytes ? 3 : 0);
    t.SetActive(true);
    t.StartInsert();
    for (const TFieldDef& def : t.FieldDefs()) {
        const TField f = t.FieldNamed(def.Name);
        switch (def.DataType) {
        case ftBoolean: t.SetBooleanValue(f, true); break;
        case ftString: case ftMemo: case ftWideString: case ftVariant: case ftBlob: case ftVarBytes:
            t.SetStringValue(f, "caf\xC3\xA9");
            break;
        case ftBytes: t.SetStringValue(f, "ab"); break;
        case ftGuid: t.SetStringValue(f, "{00000000-0000-0000-0000-000000000001}"); break;
        case ftDate: case ftTime: case ftDateTime: case ftFMTBcd: break; // left null
        // The other integer types get -7, except ftWord, which takes 7.
        default: t.SetIntegerValue(f, def.DataType == ftWord ? 7 : -7); break;
        }
    }
    t.StoreRecord();
    // Record 2 holds the filled values when read below, so this insert lands ahead of them.
    t.StartInsert(); // a record of nulls
    t.SetNull(t.FieldNamed("f3"));
    t.StoreRecord();
    return SaveTableBytes(t);
}

TEST(TableFile, EveryTypeRoundTrips)
{
    const QByteArray bytes = AllTypesFile();
    TMemoryTable t;
    LoadTableBytes(t, bytes);
    // Every type reloads and saves to identical bytes.
    EXPECT_EQ(SaveTableBytes(t), bytes);
    t.SetActive(true);
    t.SetCurrentRecordNumber(2);
    EXPECT_EQ(t.StringValue("f24"), "caf\xC3\xA9");          // wide string, UTF-16 inside
    EXPECT_EQ(t.StringValue("f32"), "caf\xC3\xA9");          // variant text
    EXPECT_EQ(t.StringValue("f1"), "caf\xC3\xA9");
    EXPECT_EQ(t.IntegerValue("f25"), -7);
    // A size-3 ftBytes field pads "ab" with a zero byte.
    EXPECT_EQ(t.StringValue("f12"), QByteArray("ab\0", 3)); // ftBytes keeps its size
}

TEST(TableFile, AVariantWithoutValueBytesIsSavedAsNull)
{
    // An empty variant text, made through the setter and through an XML row.
    TMemoryTable set;
    set.AddFieldDefinition("v", ftVariant);
    set.AddFieldDefinition("m", ftMemo);
    set.SetActive(true);
    set.StartInsert();
    set.SetStringValue(set.FieldNamed("v"), "");
    set.SetStringValue(set.FieldNamed("m"), "x");
    set.StoreRecord();
    TMemoryTable xml;
    // An XML row with an empty attribute v and a long string m. The assert below shows that v
    // becomes ftVariant.
    LoadTableBytes(xml, "<xml><s:Schema><s:AttributeType name='v'><s:datatype dt:type='string'/></s:AttributeType>"
                        "<s:AttributeType name='m'><s:datatype dt:type='string' dt:maxLength='9' rs:long='true'/>"
                        "</s:AttributeType></s:Schema><rs:data><z:row v='' m='x'/></rs:data></xml>");
    ASSERT_EQ(xml.FieldDefs()[0].DataType, ftVariant);
    for (TMemoryTable* t : {&set, &xml}) {
        const QByteArray bytes = SaveTableBytes(*t);
        // Record count 1, then v with length 0, then m as length 1 and "x". The empty variant
        // leaves no value bytes and so reloads as null.
        EXPECT_EQ(bytes.right(13), Hex("01000000" "00000000" "01000000" "78"));
        TMemoryTable back;
        LoadTableBytes(back, bytes);
        back.SetActive(true);
        EXPECT_TRUE(back.IsNull(back.FieldNamed("v")));
        EXPECT_EQ(back.StringValue("m"), "x");
    }
}

TEST(TableFile, EveryPrefixOfAValidFileFailsCleanly)
{
    TMemoryTable settings;
    DefineSettings(settings);
    settings.SetActive(true);
    settings.StartEdit();
    settings.SetIntegerValue(settings.FieldNamed("width"), 800);
    settings.StoreRecord();
    // Five files across versions and types. Every shorter prefix, from 0 bytes up, must fail with
    // the read error.
    for (const QByteArray& full : {SmallFile(0), SmallFile(2), SmallFile(3), SaveTableBytes(settings), AllTypesFile()}) {
        TMemoryTable whole;
        LoadTableBytes(whole, full);
        for (qsizetype n = 0; n < full.size(); ++n) {
            TMemoryTable t;
            EXPECT_EQ(ErrorOf([&] { LoadTableBytes(t, full.left(n)); }), "Stream read error") << n;
            // A prefix keeps fewer records than the whole file, and each record it keeps equals
            // the whole file's record at the same place.
            ASSERT_LT(t.StoredRecordCount(), whole.StoredRecordCount());
            for (int r = 0; r < t.StoredRecordCount(); ++r)
                EXPECT_EQ(t.StoredRecord(r), whole.StoredRecord(r));
        }
    }
}

TEST(TableFile, StreamFormsReadAndWriteFromTheStart)
{
    TMemoryTable t;
    LoadTableBytes(t, SmallFile(3));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // The write leaves the buffer's position at the end, yet the save and the load each start at
    // offset 0.
    buffer.write("junk that the save overwrites");
    SaveTableStream(t, buffer);
    EXPECT_TRUE(buffer.data().startsWith(SmallFile(3)));
    TMemoryTable back;
    LoadTableStream(back, buffer);
    EXPECT_EQ(back.StoredRecordCount(), 2);
}

TEST(TableFile, FilesThatCannotBeOpenedOrCreated)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("texts.dat"));
    const QString noFolder = dir.filePath(QStringLiteral("no/such/folder/texts.dat"));
    TMemoryTable t;
    EXPECT_EQ(ErrorOf([&] { LoadTableFile(t, missing); }),
              "Cannot open file \"" + QDir::toNativeSeparators(missing).toStdString() + "\". No such file or directory");
    const std::string created = ErrorOf([&] { SaveTableFile(t, noFolder); });
    // Only the start of the message is compared, since the system's reason follows it. rfind from
    // 0 returns 0 exactly when created begins with that text.
    EXPECT_EQ(created.rfind("Cannot create file \"" + QDir::toNativeSeparators(noFolder).toStdString() + "\". ", 0), 0u)
        << created;
    EXPECT_FALSE(QFile::exists(noFolder));
}

// A failed write names the system's reason, never Qt's "Unknown error"
// (QSaveFile says that after a failed flush). Both cases fail as root too.
TEST(TableFile, AFailedSaveNamesTheSystemsReason)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString inAFile = dir.filePath(QStringLiteral("plain/texts.dat"));
    const QString tooLarge = dir.filePath(QStringLiteral("texts.dat"));
    struct Case {
        QString Path;
        rlim_t Room;  // the largest file this process may write
        std::string Reason;
    };
    const std::vector<Case> cases = {
        {inAFile, RLIM_INFINITY, "Not a directory"},
        {tooLarge, 16, "File too large"},  // how the tests fake a full disk
    };
    for (const Case& c : cases) {
        TMemoryTable t;
        LoadTableBytes(t, SmallFile(3));
        std::string error;
        {
            // The braces end limit's lifetime before the checks and before the next case.
            const FileSizeLimit limit(c.Room);
            error = ErrorOf([&] { SaveTableFile(t, c.Path); });
        }
        EXPECT_EQ(error, "Cannot create file \"" + QDir::toNativeSeparators(c.Path).toStdString() + "\". " + c.Reason);
        // A failed save leaves no file at the path.
        EXPECT_FALSE(QFile::exists(c.Path));
    }
    // Only the file made for the not-a-directory case remains, so neither failure leaves a
    // temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain")});
}

TEST(TableFile, SaveReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.dat"));
    TMemoryTable t;
    LoadTableBytes(t, SmallFile(3));
    SaveTableFile(t, path);
    t.SetActive(true);
    // Removing every record leaves only the four definitions to save.
    while (t.RecordTotal() > 0)
        t.RemoveCurrent();
    SaveTableFile(t, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 10 header bytes, plus four definitions of 10 bytes each, plus the names title, text, left
    // and bold (5 + 4 + 4 + 4), make 67. The second save replaced the longer file rather than
    // writing over its start.
    EXPECT_EQ(file.size(), 10 + 4 * 10 + 5 + 4 + 4 + 4);
    TMemoryTable back;
    LoadTableFile(back, path);
    EXPECT_EQ(back.FieldDefs().size(), 4u);
    // Only the target remains, so no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("texts.dat")});
}

} // namespace
} // namespace versewell
