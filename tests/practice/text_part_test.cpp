// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/text_lines.h"
#include "part/part_file.h"
#include "part/text_part.h"
#include "progress/weak_lines.h"

#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace versewell {
namespace {

// Whole is a default TextPart and stands for the whole text; Lines builds one range of text lines
// through PartOfRange.
TextPart Lines(int first, int last) { return PartOfRange(first, last); }
const TextPart Whole{};

TEST(TextPart, ClicksAndBracketsOnAFortyLineText)
{
    const TextPart weak{{{2, 3}, {16, 17}}};
    struct Case {
        const char* What;
        TextPart Got;
        TextPart Expected;
    };
    const Case cases[] = {
        {"click starts a part running to the end", StartedAt(Whole, 9, 40), Lines(9, 40)},
        {"click inside a part starts a new one", StartedAt(Lines(9, 16), 12, 40), Lines(12, 40)},
        {"click on the part's first line", StartedAt(Lines(9, 16), 9, 40), Whole},
        {"click on the first line of weak lines", StartedAt(weak, 2, 40), Whole},
        {"shift+click ends the part", EndedAt(Lines(9, 40), 16), Lines(9, 16)},
        {"shift+click on the whole text", EndedAt(Whole, 8), Lines(1, 8)},
        {"shift+click before the part", EndedAt(Lines(9, 16), 4), Lines(9, 16)},
        {"shift+click inside weak lines", EndedAt(weak, 16), (TextPart{{{2, 3}, {16, 16}}})},
        {"] on the whole text", Moved(Whole, +1, 40), Lines(1, 4)},
        {"] on a text of two lines", Moved(Whole, +1, 2), Lines(1, 2)},
        {"[ on the whole text", Moved(Whole, -1, 40), Whole},
        {"] by its length", Moved(Lines(9, 16), +1, 40), Lines(17, 24)},
        {"[ by its length", Moved(Lines(9, 16), -1, 40), Lines(1, 8)},
        {"[ stops at line 1", Moved(Lines(5, 8), -1, 40), Lines(1, 4)},
        {"] stops at the last line", Moved(Lines(36, 39), +1, 40), Lines(37, 40)},
        {"] at the end stays whole", Moved(Lines(33, 40), +1, 40), Lines(33, 40)},
        {"weak lines move by their span", Moved(weak, +1, 40), (TextPart{{{18, 19}, {32, 33}}})},
    };
    // Parts are compared in text form, so a mismatch prints both sides in that form.
    for (const Case& c : cases)
        EXPECT_EQ(PartToText(c.Got), PartToText(c.Expected)) << c.What;
}

TEST(TextPart, BuildUpTakesOneLineWithWordsAtATime)
{
    const std::vector<std::string> lines = {"", "It was", "", " \t", "a year", "ago"};
    EXPECT_EQ(BuildUpStart(lines), Lines(1, 2));
    EXPECT_EQ(GrownByOneLine(Lines(1, 2), lines), Lines(1, 5));
    EXPECT_EQ(GrownByOneLine(Lines(1, 5), lines), Lines(1, 6));
    EXPECT_EQ(GrownByOneLine(Lines(1, 6), lines), Lines(1, 6));  // the whole text: it stays
    EXPECT_EQ(BuildUpStart({""}), Lines(1, 1));
    EXPECT_TRUE(BuildUpStart({}).Whole());
}

TEST(TextPart, CountsTheTextsOwnLinesWhateverTheViewWraps)
{
    // The view: its empty first line, then text line 1 wrapped onto two
    // view lines, an empty line 2, line 3 wrapped onto three.
    const std::vector<int> view = {0, 1, 1, 2, 3, 3, 3, 4};
    EXPECT_EQ(ViewLinesOfPart(Lines(3, 3), view), (std::vector<std::size_t>{4, 5, 6}));
    EXPECT_EQ(ViewLinesOfPart(TextPart{{{1, 1}, {4, 4}}}, view), (std::vector<std::size_t>{1, 2, 7}));
    EXPECT_EQ(ViewLinesOfPart(Whole, view).size(), view.size());
    EXPECT_EQ(MarginNumbers(view), (std::vector<int>{0, 1, 0, 2, 3, 0, 0, 4}));
    EXPECT_EQ(MarginNumbers({3, 3, 4}), (std::vector<int>{3, 0, 4}));  // a part's lines

    // A poem's first verse line is line 1, and build-up starts there.
    const std::vector<std::string> poem = TextLinesOf(u"It was\r\n\r\na year\r\nago\r\n");
    EXPECT_EQ(poem, (std::vector<std::string>{"It was", "", "a year", "ago"}));
    EXPECT_EQ(BuildUpStart(poem), Lines(1, 1));
    EXPECT_EQ(GrownByOneLine(Lines(1, 1), poem), Lines(1, 3));
    EXPECT_EQ(TextLinesOf(u"a\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(TextLinesOf(u"").empty());

    // A part holding every line with words is the whole text.
    const std::vector<std::string> trailing = {"It was", "", "a year", ""};
    EXPECT_TRUE(CoversEveryLineWithWords(Lines(1, 3), trailing));
    EXPECT_TRUE(CoversEveryLineWithWords(TextPart{{{1, 1}, {3, 3}}}, trailing));
    EXPECT_FALSE(CoversEveryLineWithWords(Lines(2, 4), trailing));
}

TEST(TextPart, WeakLinesComeWithTheLineBefore)
{
    // Each weak line is joined by the line before it, so 3 gives 2-3 and 17 gives 16-17.
    EXPECT_EQ(WeakLinesPart({{3, 2}, {17, 1}}, 40), (TextPart{{{2, 3}, {16, 17}}}));
    // Line 1 has no line before it; neighbours join; lines past the text go.
    EXPECT_EQ(WeakLinesPart({{1, 1}, {4, 1}, {5, 3}, {41, 1}}, 40), (TextPart{{{1, 1}, {3, 5}}}));
    EXPECT_TRUE(WeakLinesPart({}, 40).Whole());
}

TEST(TextPart, CaptionsNumbersAndFit)
{
    // Single lines and ranges are written as the test shows; the build-up flag adds a prefix, and
    // the whole text has no caption.
    EXPECT_EQ(PartCaption(Lines(9, 16), 40), "lines 9-16 of 40");
    EXPECT_EQ(PartCaption(Lines(9, 9), 40), "line 9 of 40");
    EXPECT_EQ(PartCaption(TextPart{{{2, 3}, {17, 17}}}, 40), "lines 2-3, 17 of 40");
    EXPECT_EQ(PartCaption(Lines(1, 4), 40, true), "build-up: lines 1-4 of 40");
    EXPECT_EQ(PartCaption(Whole, 40), "");

    // Part line numbers list every line of every range, and the whole text lists 1 through the
    // line count.
    EXPECT_EQ(PartLineNumbers(TextPart{{{2, 3}, {7, 8}}}, 40), (std::vector<int>{2, 3, 7, 8}));
    EXPECT_EQ(PartLineNumbers(Whole, 3), (std::vector<int>{1, 2, 3}));
    // 33-40 fits a 40-line text but not a 39-line one; the whole text fits even a text of no
    // lines.
    EXPECT_TRUE(PartFits(Lines(33, 40), 40));
    EXPECT_FALSE(PartFits(Lines(33, 40), 39));
    EXPECT_TRUE(PartFits(Whole, 0));
}

TEST(TextPart, TextFormRoundTripsAndRefusesDamage)
{
    for (const TextPart& part : {Whole, Lines(9, 16), Lines(7, 7), TextPart{{{2, 3}, {16, 17}, {30, 30}}}})
        EXPECT_EQ(PartFromText(PartToText(part)), part) << PartToText(part);
    for (const char* bad : {"x", "9-", "-3", "0-4", "16-9", "3,", "2-3,3-5", "2-3,4", "1 -2", "99999999999"})
        EXPECT_FALSE(PartFromText(bad).has_value()) << bad;
}

TEST(PartFile, KeepsEachTextsPartAndForgetsAWholeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parts.dat"));
    EXPECT_TRUE(PartFile(path).Read().Parts.empty());  // no file yet

    // Store returns an empty message on success. A second Store for the same title replaces its
    // row, and a default StoredPart removes the row.
    PartFile file(path);
    EXPECT_TRUE(file.Store("Ode", {Lines(9, 16), false}).isEmpty());
    EXPECT_TRUE(file.Store("Lee \xC3\xA9", {Lines(1, 4), true}).isEmpty());
    EXPECT_TRUE(file.Store("Weak", {TextPart{{{2, 3}, {16, 17}}}, false}).isEmpty());
    EXPECT_TRUE(file.Store("Ode", {Lines(17, 24), false}).isEmpty());  // replaces its row
    EXPECT_TRUE(file.Store("Weak", {}).isEmpty());                      // whole again: no row

    const PartsRead read = PartFile(path).Read();
    EXPECT_TRUE(read.Problem.isEmpty());
    EXPECT_EQ(read.Parts, (std::map<std::string, StoredPart>{{"Lee \xC3\xA9", {Lines(1, 4), true}},
                                                             {"Ode", {Lines(17, 24), false}}}));
    // A title with no row returns a default StoredPart.
    EXPECT_EQ(file.Find("Weak"), StoredPart{});

    TMemoryTable table;
    table.SetActive(true);
    // The file loads as a plain table holding just the two rows left.
    LoadTableFile(table, path);
    EXPECT_EQ(table.RecordTotal(), 2);
    EXPECT_EQ(table.FieldDefs().size(), 4u);  // with numbering: the text's own lines
}

TEST(PartFile, AnotherProgramsPartsOfOtherTextsSurviveAStore)
{
    // The program and another one (a second instance, or the other computer's
    // file brought by a sync tool with a rename over this one) store parts
    // in turn; each store reads the file again, so no part is lost.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parts.dat"));
    PartFile ours(path);
    EXPECT_TRUE(ours.Store("Ode", {Lines(1, 4), false}).isEmpty());

    PartFile otherInstance(path);
    EXPECT_TRUE(otherInstance.Store("Lee", {Lines(5, 8), true}).isEmpty());

    const QString synced = dir.filePath(QStringLiteral(".parts.dat.syncing"));
    ASSERT_TRUE(QFile::copy(path, synced));
    // The synced copy gains Psalm and a later Ode while ours still holds the old file, then
    // replaces it by rename.
    EXPECT_TRUE(PartFile(synced).Store("Psalm", {Lines(2, 3), false}).isEmpty());
    EXPECT_TRUE(PartFile(synced).Store("Ode", {Lines(9, 12), false}).isEmpty());  // the later change of Ode
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(synced, path));

    // This Store reads the renamed file first, so ours adds Sonnet beside Lee, Psalm and the
    // synced Ode 9-12 rather than writing back its own 1-4.
    EXPECT_TRUE(ours.Store("Sonnet", {Lines(1, 2), true}).isEmpty());
    EXPECT_EQ(ours.Read().Parts, (std::map<std::string, StoredPart>{{"Lee", {Lines(5, 8), true}},
                                                                    {"Ode", {Lines(9, 12), false}},
                                                                    {"Psalm", {Lines(2, 3), false}},
                                                                    {"Sonnet", {Lines(1, 2), true}}}));
}

TEST(PartFile, ADamagedFileIsKeptAsideAndItsRowsBeforeTheDamageKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parts.dat"));
    PartFile file(path);
    ASSERT_TRUE(file.Store("Ode", {Lines(9, 16), false}).isEmpty());
    ASSERT_TRUE(file.Store("Lee", {Lines(1, 4), false}).isEmpty());
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Cutting three bytes damages only the last row, which is Lee's.
    damaged.resize(damaged.size() - 3);  // the last row cut short
    damaged.close();

    const PartsRead read = file.Read();
    EXPECT_TRUE(read.Problem.contains(QStringLiteral("could not be read completely"))) << read.Problem.toStdString();
    EXPECT_EQ(read.Parts.size(), 1u);  // Ode, read before the damage

    // The next Store keeps the damaged file aside under a parts-unreadable name and writes Ode,
    // the row it could read, together with Raven.
    EXPECT_TRUE(file.Store("Raven", {Lines(5, 6), false}).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("parts-unreadable-*.dat")}).size(), 1);
    const PartsRead after = file.Read();
    EXPECT_TRUE(after.Problem.isEmpty());
    EXPECT_EQ(after.Parts.size(), 2u);
    EXPECT_EQ(file.Find("Raven").Part, Lines(5, 6));

    // A row whose lines are not a part counts as the whole text.
    TMemoryTable table;
    table.SetActive(true);
    LoadTableFile(table, path);
    // The row edited here is Ode's, as the Find below shows.
    table.SetCurrentRecordNumber(1);
    table.StartEdit();
    table.SetStringValue(table.FieldNamed("lines"), QByteArray("9-x"));
    table.StoreRecord();
    SaveTableFile(table, path);
    // Lines of 9-x do not parse as a part, so Ode reads as the whole text.
    EXPECT_EQ(file.Find("Ode"), StoredPart{});
}

TEST(PartFile, ARowOfAnEarlierVersionCountedTheViewsLinesFromItsEmptyFirstLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parts.dat"));
    {
        // The table is built with only title, lines and buildup, without the numbering field a
        // current file carries.
        TMemoryTable table;
        table.AddFieldDefinition("title", ftMemo);
        table.AddFieldDefinition("lines", ftMemo);
        table.AddFieldDefinition("buildup", ftBoolean);
        table.SetActive(true);
        for (const auto& [title, lines] : {std::pair{"Ode", "9-16"}, std::pair{"Lee", "1-4"}, std::pair{"Top", "1"}}) {
            table.StartAppend();
            table.SetStringValue(table.FieldNamed("title"), title);
            table.SetStringValue(table.FieldNamed("lines"), lines);
            table.SetBooleanValue(table.FieldNamed("buildup"), true);
            table.StoreRecord();
        }
        SaveTableFile(table, path);
    }
    const PartFile file(path);
    // Without that field, numbers count view lines from the empty first line, so each drops by
    // one: 9-16 becomes 8-15 and 1-4 becomes 1-3. The buildup flag is kept.
    EXPECT_EQ(file.Find("Ode"), (StoredPart{Lines(8, 15), true}));
    EXPECT_EQ(file.Find("Lee"), (StoredPart{Lines(1, 3), true}));
    EXPECT_EQ(file.Find("Top"), StoredPart{});  // only the view's empty line: the whole text
}

} // namespace
} // namespace versewell
