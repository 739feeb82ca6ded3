// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress page is made of: the state and recall lines, the heat of
// each word, and the desired retention kept in review.dat.
#include "progress/earlier_word_places.h"
#include "progress/progress_figures.h"
#include "progress/record_merge.h"
#include "progress/retention_option.h"
#include "progress/review_book.h"
#include "progress/word_heat.h"

#include "drill_records.h"

#include "engine/word_rule.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace versewell {

// gtest finds this PrintTo by argument lookup in namespace versewell and uses it to show a
// HeatCount in failure messages.
void PrintTo(const HeatCount& count, std::ostream* out)
{
    *out << "{wrong " << count.Wrong << ", prompted " << count.Prompted << "}";
}

namespace {

using test::DrillRecord;

// Takes the record by value and returns the changed copy, so DrillRecord results can be decorated
// inline inside initializer lists.
ProgressRecord WithWords(ProgressRecord record, const std::string& wrong, const std::string& prompted)
{
    record.WrongWords = wrong;
    record.PromptedWords = prompted;
    return record;
}

// The page's two first lines for a text drilled as `drills`, on `today`.
QString StatusText(const std::vector<ProgressRecord>& drills, const QDate& today)
{
    // The empty temporary folder gives the book no files to read, so only the drills added below
    // count.
    QTemporaryDir empty;
    ReviewBook book;
    book.Load(empty.path());
    for (const ProgressRecord& drill : drills)
        book.Add(drill);
    const ProgressFigures figures = FiguresOf(book, "b", u"", today);
    // Both lines are joined with " | " so that one string comparison checks them together.
    return StatusLine(figures) + u" | "_qs + ExpectedLine(figures);
}

TEST(ProgressPageLines, NeverClaimAFullRecallOnTheDayOfAFailedDrill)
{
    // Midday in UTC: the same date in the zones the tests run in.
    const ProgressRecord good = DrillRecord("b", "2026-12-01T12:00:00Z");
    // The figures of this drill give the 60% that the failed-day cases expect.
    const ProgressRecord failed = DrillRecord("b", "2026-12-03T12:00:00Z", 6, 4);
    ProgressRecord practice = DrillRecord("b", "2026-12-03T13:00:00Z");
    // Marked as practice, it moves neither the schedule nor the day's graded figure: the second
    // case still shows 60%, and practice alone leaves the text New.
    practice.Grading = kPractice;
    ProgressRecord nearly = DrillRecord("b", "2026-12-01T12:00:00Z");
    nearly.Words = 1000;
    nearly.Recalled = 799;
    // 799 of 1000 is 79.9%, and the expected text shows 79, so the percentage is cut down, not
    // rounded; the text stays Learning with a review the next day, where a full recall gives
    // Learned and two days.
    nearly.Wrong = 201;
    // After the failed drill on 12-03, the state falls back to Learning and the next review moves
    // to 12-04.
    const QString learning = u"Learning: next review 2026-12-04"_qs;
    struct Case {
        const char* Name;
        std::vector<ProgressRecord> Drills;
        QDate Today;
        QString Expected;
    };
    const Case cases[] = {
        {"the day of the failed drill", {good, failed}, QDate(2026, 12, 3),
         learning + u" | You recalled 60% of it in today's graded drill."_qs},
        {"a perfect practice after it that day", {good, failed, practice}, QDate(2026, 12, 3),
         learning + u" | You recalled 60% of it in today's graded drill."_qs},
        {"79.9% is not rounded up to 80%", {nearly}, QDate(2026, 12, 1),
         u"Learning: next review 2026-12-02 | You recalled 79% of it in today's graded drill."_qs},
        {"a perfect drill", {good}, QDate(2026, 12, 1),
         u"Learned: next review 2026-12-03 | You recalled 100% of it in today's graded drill."_qs},
        {"the next day, the model's figure", {good}, QDate(2026, 12, 2),
         u"Learned: next review 2026-12-03 | The model expects you to recall 95% of it today."_qs},
        {"practice only", {practice}, QDate(2026, 12, 3), u"New: not drilled yet | "_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusText(c.Drills, c.Today).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST(WordHeat, CountsTheLastFiveDrillsOnTheBodyNow)
{
    const std::vector<ProgressRecord> file = {
        // Six drills ago: too old to count.
        WithWords(DrillRecord("b", "2026-12-01T09:00:00Z", 9, 1), "2.1", ""),
        WithWords(DrillRecord("b", "2026-12-02T09:00:00Z", 9, 1), "2.1,3.4", ""),
        WithWords(DrillRecord("b", "2026-12-03T09:00:00Z", 9, 0, 1), "", "2.1"),
        WithWords(DrillRecord("b", "2026-12-04T09:00:00Z", 8, 1, 1), "3.4", "3.4"),
        WithWords(DrillRecord("other", "2026-12-04T10:00:00Z", 9, 1), "2.1", ""),
        WithWords(DrillRecord("b", "2026-12-05T09:00:00Z", 9, 1), "2.1", ""),
        DrillRecord("b", "2026-12-06T09:00:00Z"),
    };
    // Only drills on text "b" are counted, the last five of them, so the drill on "other" is
    // skipped and the 12-01 drill falls outside.
    const WordHeat heat = HeatOf(MergeByTime({file}), "b");
    EXPECT_EQ(heat.Drills, 5);
    // Word 2.1 was wrong on 12-02 and 12-05 and prompted on 12-03; for 3.4, the 12-04 drill names
    // it both wrong and prompted and counts once as wrong, giving {2, 0}.
    EXPECT_EQ(heat.WordCount(2, 1), (HeatCount{2, 1}));
    EXPECT_EQ(heat.WordCount(3, 4), (HeatCount{2, 0}));
    EXPECT_EQ(heat.WordCount(2, 2), HeatCount{});
    EXPECT_TRUE(heat.Lines.empty());
    // With the count set to 1, only the 12-06 drill counts, and it names no words.
    EXPECT_EQ(HeatOf(MergeByTime({file}), "b", 1).Words.size(), 0u);
}

// One drill of the table: its wrong and prompted words, or for a record of
// an earlier version its wrong and prompted lines.
struct HeatDrill {
    // Word places are "line.word" items and lines are line numbers, each a comma-separated list.
    std::string WrongWords, PromptedWords, Lines, PromptedLines;
};

ProgressRecord RecordOf(const HeatDrill& drill)
{
    // Every drill shares one hash and time; CountHeat takes them directly, so dates and order play
    // no part here.
    ProgressRecord record = WithWords(DrillRecord("b", "2026-12-01T09:00:00Z"), drill.WrongWords, drill.PromptedWords);
    record.Lines = drill.Lines;
    record.PromptedLines = drill.PromptedLines;
    return record;
}

TEST(WordHeat, CountsEachDrillOnceAndWrongWinsOverPrompted)
{
    // Each case gives the expected counts per (line, word) and per line: wrong beats prompted
    // within one drill, a repeated place counts once, and places that do not parse or use word 0
    // are dropped.
    const struct {
        const char* Case;
        std::vector<HeatDrill> Drills;
        std::map<std::pair<int, int>, HeatCount> Words;
        std::map<int, HeatCount> Lines;
    } cases[] = {
        {"no drills", {}, {}, {}},
        {"wrong once", {{"2.1", "", "2", ""}}, {{{2, 1}, {1, 0}}}, {}},
        {"prompted once", {{"", "2.1", "", "2"}}, {{{2, 1}, {0, 1}}}, {}},
        {"wrong and prompted in one drill: wrong, once", {{"2.1", "2.1", "2", "2"}}, {{{2, 1}, {1, 0}}}, {}},
        {"wrong in one drill, prompted in two others",
         {{"2.1", "", "", ""}, {"", "2.1", "", ""}, {"", "2.1,3.2", "", ""}},
         {{{2, 1}, {1, 2}}, {{3, 2}, {0, 1}}},
         {}},
        {"a place named twice in one list counts once", {{"4.2,4.2", "", "", ""}}, {{{4, 2}, {1, 0}}}, {}},
        {"damaged places are left out", {{"x,4.0,4.3", "", "", ""}}, {{{4, 3}, {1, 0}}}, {}},
        {"older records: the lines, wrong winning too",
         {{"", "", "4,7", "7,9"}, {"", "", "", "4"}},
         {},
         {{4, {1, 1}}, {7, {1, 0}}, {9, {0, 1}}}},
        {"an older and a newer record",
         {{"", "", "4", ""}, {"4.2", "", "4", ""}},
         {{{4, 2}, {1, 0}}},
         {{4, {1, 0}}}},
    };
    for (const auto& c : cases) {
        std::vector<ProgressRecord> records;
        for (const HeatDrill& drill : c.Drills)
            records.push_back(RecordOf(drill));
        // CountHeat gets pointers into records, which is not resized while they are in use.
        std::vector<const ProgressRecord*> drills;
        for (const ProgressRecord& record : records)
            drills.push_back(&record);
        const WordHeat heat = CountHeat(drills);
        // Drills counts every drill given, including ones that name nothing.
        EXPECT_EQ(heat.Drills, int(c.Drills.size())) << c.Case;
        EXPECT_EQ(heat.Words, c.Words) << c.Case;
        EXPECT_EQ(heat.Lines, c.Lines) << c.Case;
    }
}

TEST(WordHeat, WordsOfDrillsCutByTheEarlierRuleCountOnlyWhereTheTextIsCutAlike)
{
    const struct {
        std::u16string Body;
        bool Hold;
    } bodies[] = {
        {u"It was many\r\nand many a year ago", true},  // every ASCII text
        {u"\u201CHope\u201D now, caf\u00E9 \u2013 don\u2019t \u00ABOui\u00BB", true},
        {u"It was\r\nword\u2014word", false},
        {u"\u5E8A\u524D\u660E\u6708\u5149", false},
        {u"\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9", false},
        {u"", true},
    };
    // This checks whether word places cut by the earlier rule still point at the same words: true
    // for ASCII and the punctuation shown, false for the dash-joined words, the Han and the
    // pointed Hebrew text; the empty body holds.
    for (const auto& c : bodies)
        EXPECT_EQ(EarlierWordPlacesHold(c.Body), c.Hold) << QString::fromStdU16String(c.Body).toStdString();

    // A drill of an earlier version and one of this, each wrong on line 1.
    std::vector<ProgressRecord> drills = {RecordOf({"1.2", "", "1", ""}), RecordOf({"1.3", "", "1", ""})};
    // Only the second drill carries the current WordRule, so the first is taken as cut by the
    // earlier rule.
    drills[1].WordRule = kWordRule;
    // Where the earlier places hold, the words of both drills count and no line count is made.
    const WordHeat alike = HeatOf(drills, kHeatDrills, EarlierWordPlacesHold(u"a b c"));
    EXPECT_EQ(alike.Words, (std::map<std::pair<int, int>, HeatCount>{{{1, 2}, {1, 0}}, {{1, 3}, {1, 0}}}));
    EXPECT_TRUE(alike.Lines.empty());
    // The earlier drill's word 2 may be another word now: only its line counts.
    const WordHeat apart = HeatOf(drills, kHeatDrills, EarlierWordPlacesHold(u"\u6211\u7231 x"));
    EXPECT_EQ(apart.Words, (std::map<std::pair<int, int>, HeatCount>{{{1, 3}, {1, 0}}}));
    EXPECT_EQ(apart.Lines, (std::map<int, HeatCount>{{1, {1, 0}}}));
}

TEST(ProgressFigures, DrillTimesAreWhole)
{
    const struct {
        int Seconds;
        const char* Shown;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {75, "1:15"}, {750, "12:30"}, {3599, "59:59"},
                 {3600, "1:00:00"}, {3912, "1:05:12"}, {36000 + 61, "10:01:01"}, {-5, "0:00"}};
    // Under an hour is shown as m:ss and from an hour as h:mm:ss, with minutes and seconds
    // zero-padded; 3912 seconds is 1 h 5 min 12 s, giving 1:05:12, and negative values show as
    // 0:00.
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.Seconds).toStdString(), c.Shown) << c.Seconds;
    DrillRow row;
    row.Local = QDateTime(QDate(2026, 12, 15), QTime(21, 39));
    row.Drill = QStringLiteral("first letters");
    row.Words = 240;
    row.Recalled = 230;
    row.Wrong = 2;
    row.Prompted = 8;
    row.Seconds = 3912;
    // Fields are separated by two spaces: local time to the minute, drill name, recalled/words,
    // wrong, prompted, then the duration.
    EXPECT_EQ(DrillRowLine(row).toStdString(), "2026-12-15 21:39  first letters  230/240  2 wrong  8 prompted  1:05:12");
    // A nonzero NotReached adds its part before the duration; at zero, it is left out.
    row.NotReached = 100;  // stopped early
    EXPECT_EQ(DrillRowLine(row).toStdString(),
              "2026-12-15 21:39  first letters  230/240  2 wrong  8 prompted  100 not reached  1:05:12");
}

class RetentionOptionFile : public ::testing::Test {
protected:
    QString Folder() const { return dir_.path(); }
    // Overwrites the option file with raw bytes, to stand for a damaged file.
    void WriteBytes(const QByteArray& bytes)
    {
        QFile file(RetentionOptionPath(Folder()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir_;
};

TEST_F(RetentionOptionFile, KeepsTheOptionWithinItsRange)
{
    // With no file, the default 0.90 comes back with no problem.
    EXPECT_EQ(ReadDesiredRetention(Folder()).Retention, 0.90);  // no file yet
    EXPECT_TRUE(ReadDesiredRetention(Folder()).Problem.isEmpty());
    const struct {
        double Written;
        double Read;
    } cases[] = {{0.85, 0.85}, {0.80, 0.80}, {0.97, 0.97}, {0.5, 0.80}, {1.2, 0.97}, {0.934, 0.93}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteDesiredRetention(Folder(), c.Written).isEmpty());
        const RetentionRead read = ReadDesiredRetention(Folder());
        EXPECT_DOUBLE_EQ(read.Retention, c.Read) << c.Written;
        EXPECT_TRUE(read.Problem.isEmpty());
    }
}

TEST_F(RetentionOptionFile, ADamagedFileGivesTheDefaultAndSaysSo)
{
    ASSERT_TRUE(WriteDesiredRetention(Folder(), 0.85).isEmpty());
    QFile file(RetentionOptionPath(Folder()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Foreign bytes, the real file cut three bytes short and an empty file each fall back to 0.90
    // with a problem that names review.dat.
    for (const QByteArray& bytes : {QByteArray("not a table"), whole.left(whole.size() - 3), QByteArray()}) {
        WriteBytes(bytes);
        const RetentionRead read = ReadDesiredRetention(Folder());
        EXPECT_EQ(read.Retention, 0.90) << bytes.size();
        EXPECT_TRUE(read.Problem.contains(u"review.dat"_qs)) << read.Problem.toStdString();
    }
}

TEST_F(RetentionOptionFile, AFolderThatCannotBeWrittenIsNamed)
{
    const QString missing = Folder() + u"/no/such/folder"_qs;
    // Writing under a folder that does not exist fails, and the returned text is not empty.
    EXPECT_FALSE(WriteDesiredRetention(missing, 0.85).isEmpty());
}

} // namespace
} // namespace versewell
