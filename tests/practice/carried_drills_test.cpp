// SPDX-License-Identifier: GPL-3.0-or-later
// A text's drills numbered on the body it has now, through the line maps of
// the edits since; the edit rows a restored backup calls for.
#include "drill/word_places.h"
#include "progress/carried_drills.h"
#include "progress/drill_record.h"
#include "progress/record_time.h"
#include "progress/restore_continuations.h"
#include "progress/text_continuation.h"
#include "progress/weak_lines.h"

#include "drill_records.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::DrillRecord;

ProgressRecord Marked(const std::string& hash, const std::string& when, const std::string& wrongWords,
                      const std::string& promptedWords = "")
{
    ProgressRecord record = DrillRecord(hash, when);
    record.WrongWords = wrongWords;
    record.PromptedWords = promptedWords;
    std::vector<WordPlace> wrong = ParseWordPlaces(wrongWords), prompted = ParseWordPlaces(promptedWords);
    record.Lines = LineListOf(wrong);
    record.PromptedLines = LineListOf(prompted);
    return record;
}

ProgressRecord Edit(const std::string& from, const std::string& to, const std::string& when, const std::string& map)
{
    ProgressRecord edit = ContinuationRecord("Ode", from, to, *UtcSecondsOf(when));
    edit.LineMap = map;
    return edit;
}

// "Lines|WrongWords|PromptedWords" of each drill LastDrillsOnBody gives.
std::vector<std::string> Carried(const std::vector<ProgressRecord>& file, const std::string& body, int last = 5)
{
    std::vector<std::string> drills;
    for (const ProgressRecord& r : LastDrillsOnBody(MergeByTime({file}), body, last))
        drills.push_back(r.Lines + "|" + r.WrongWords + "|" + r.PromptedWords);
    return drills;
}

TEST(CarriedRecord, RenumbersLinesWordsAndPart)
{
    const struct {
        const char* Map;
        const char* Lines;
        const char* Prompted;
        const char* WrongWords;
        const char* PromptedWords;
        const char* Part;
        const char* Expected;  // the same five fields after, or "none"
    } cases[] = {
        {"1-12>2,14-40>15", "3,17", "13", "3.2,17.1", "13.4", "", "4,18||4.2,18.1||"},
        {"1-12>2,14-40>15", "13", "", "13.1,13.2", "", "", "||||"},
        // Swapped lines: the lists stay in text order.
        {"1>2,2>1", "1,2", "1", "1.3,2.1", "1.1", "", "1,2|2|1.1,2.3|2.1|"},
        // A part keeps the lines carried; a part with none is gone.
        {"1-12>2,14-40>15", "", "", "", "", "12-14", "||||13,15"},
        {"1-4>1", "", "", "", "", "9-16", "none"},
        {"1-40>2", "", "", "", "", "2-3,17", "||||3-4,18"},
        // A damaged part naming lines by the billion costs what the map holds.
        {"1-40>2", "", "", "", "", "39-2000000000", "||||40-41"},
        // A damaged list keeps what it can read.
        {"1-40>2", "3,x", "", "3.2,y.1", "", "", "4||4.2||"},
        {"", "3", "4", "3.1", "4.1", "", "||||"},
    };
    for (const auto& c : cases) {
        ProgressRecord record = DrillRecord("a", "2026-12-01T09:00:00Z");
        record.Lines = c.Lines;
        record.PromptedLines = c.Prompted;
        record.WrongWords = c.WrongWords;
        record.PromptedWords = c.PromptedWords;
        record.Part = c.Part;
        const std::optional<ProgressRecord> carried = CarriedRecord(record, ParseLineMap(c.Map));
        const std::string got = carried ? carried->Lines + "|" + carried->PromptedLines + "|" + carried->WrongWords +
                                              "|" + carried->PromptedWords + "|" + carried->Part
                                        : "none";
        EXPECT_EQ(got, c.Expected) << c.Map << " " << c.WrongWords << " " << c.Part;
        if (carried) {
            EXPECT_EQ(carried->Hash, "a");  // the body it ran on
            EXPECT_EQ(carried->Recalled, record.Recalled);
        }
    }
}

TEST(LastDrillsOnBody, CarriesDrillsThroughTheEditsSince)
{
    // A line added at the top: the marks move down by one.
    EXPECT_EQ(Carried({Marked("a", "2026-12-01T09:00:00Z", "2.1", "3.2"),
                       Edit("a", "b", "2026-12-02T09:00:00Z", "1-3>2")},
                      "b"),
              (std::vector<std::string>{"3|3.1|4.2"}));
    // Two edits in a row: a line of a removed by the second edit is dropped.
    EXPECT_EQ(Carried({Marked("a", "2026-12-01T09:00:00Z", "1.1,2.2"),
                       Edit("a", "b", "2026-12-02T09:00:00Z", "1-3>2"),
                       Marked("b", "2026-12-03T09:00:00Z", "4.1"),
                       Edit("b", "c", "2026-12-04T09:00:00Z", "1>1,3-4>2"),
                       Marked("c", "2026-12-05T09:00:00Z", "1.1")},
                      "c"),
              (std::vector<std::string>{"2|2.2|", "3|3.1|", "1|1.1|"}));
    // An edit in the same second after the drill (in file order) carries it.
    EXPECT_EQ(Carried({Marked("a", "2026-12-01T09:00:00Z", "1.1"), Edit("a", "b", "2026-12-01T09:00:00Z", "1>5")},
                      "b"),
              (std::vector<std::string>{"5|5.1|"}));
    // The last N are counted among the text's drills only, newest last.
    EXPECT_EQ(Carried({Marked("a", "2026-12-01T09:00:00Z", "1.1"), Marked("a", "2026-12-02T09:00:00Z", "2.1"),
                       Marked("x", "2026-12-02T10:00:00Z", "9.1"),
                       Edit("a", "b", "2026-12-03T09:00:00Z", "1-9>1"), Marked("b", "2026-12-04T09:00:00Z", "3.1")},
                      "b", 2),
              (std::vector<std::string>{"2|2.1|", "3|3.1|"}));
}

TEST(LastDrillsOnBody, ABodyTakenBackHasItsOwnDrillsAgain)
{
    // a -> b drops line 5 of a; b -> a brings it back. The drill on a keeps
    // its own numbers; the one on b is carried back through b -> a.
    const std::vector<ProgressRecord> file = {
        Marked("a", "2026-12-01T09:00:00Z", "5.2"),
        Edit("a", "b", "2026-12-02T09:00:00Z", "1-4>1"),
        Marked("b", "2026-12-03T09:00:00Z", "2.1"),
        Edit("b", "a", "2026-12-04T09:00:00Z", "1-4>1"),
    };
    EXPECT_EQ(Carried(file, "a"), (std::vector<std::string>{"5|5.2|", "2|2.1|"}));
    EXPECT_TRUE(Carried(file, "b").empty());  // b is no text's body now
    // Before the way back, the drills belong to b.
    const std::vector<ProgressRecord> untilB(file.begin(), file.end() - 1);
    EXPECT_EQ(Carried(untilB, "b"), (std::vector<std::string>{"||", "2|2.1|"}));
    EXPECT_TRUE(Carried(untilB, "a").empty());
}

TEST(LastDrillsOnBody, LeavesOutWhatCannotBeTrusted)
{
    ProgressRecord byView = Marked("b", "2026-12-03T09:00:00Z", "7.1");
    byView.Numbering = kNumberedByView;
    ProgressRecord unknown = Marked("b", "2026-12-03T10:00:00Z", "8.1");
    unknown.Drill = "read aloud";
    // A record numbered by the view takes no part and is not counted in N.
    EXPECT_EQ(Carried({Marked("b", "2026-12-01T09:00:00Z", "1.1"), Marked("b", "2026-12-02T09:00:00Z", "2.1"), byView,
                       unknown},
                      "b", 2),
              (std::vector<std::string>{"1|1.1|", "2|2.1|"}));
    // An edit row of an earlier version, or with a damaged map, carries the
    // drill (it still counts) but none of its lines.
    for (const char* map : {"", "1-3>x", "3-1>1", "1>1,1>2", "\xff\xfe"}) {
        EXPECT_EQ(Carried({Marked("a", "2026-12-01T09:00:00Z", "2.1"), Edit("a", "b", "2026-12-02T09:00:00Z", map)}, "b"),
                  (std::vector<std::string>{"||"}))
            << map;
    }
    // A drill on a part whose lines are all gone drilled nothing still there.
    ProgressRecord onPart = Marked("a", "2026-12-01T09:00:00Z", "9.1");
    onPart.Part = "9-10";
    EXPECT_TRUE(Carried({onPart, Edit("a", "b", "2026-12-02T09:00:00Z", "1-8>1")}, "b").empty());
    EXPECT_TRUE(Carried({}, "b").empty());
}

TEST(WeakLinesOf, FollowTheLinesThroughAnEdit)
{
    const std::vector<ProgressRecord> file = {
        Marked("a", "2026-12-01T09:00:00Z", "3.1"),
        Marked("a", "2026-12-02T09:00:00Z", "3.2,5.1"),
        Edit("a", "b", "2026-12-03T09:00:00Z", "1-4>2,6-9>7"),
        Marked("b", "2026-12-04T09:00:00Z", "4.1"),
    };
    EXPECT_EQ(WeakLinesOf(MergeByTime({file}), "b"), (std::vector<WeakLine>{{4, 3}}));
}

// The rows of a restore, as "title: old body -> new body [map]" by the
// bodies' names.
class RestoreRows : public ::testing::Test {
protected:
    const std::u16string A = u"It was many\r\nand many a year ago\r\nin a kingdom";
    const std::u16string B = u"Annabel Lee\r\nIt was many\r\nand many a year ago\r\nin a kingdom";
    const std::u16string C = u"Another text";

    std::string Name(const std::string& hash) const
    {
        for (const auto& [name, body] : {std::pair{"A", A}, std::pair{"B", B}, std::pair{"C", C}})
            if (StoredTextHash(body) == hash)
                return name;
        return hash;
    }
    std::vector<std::string> Rows(const std::vector<TitledBody>& before, const std::vector<TitledBody>& after,
                                  const std::vector<ProgressRecord>& file = {}) const
    {
        std::vector<std::string> rows;
        for (const ProgressRecord& r : RestoreContinuations(before, after, MergeByTime({file}), 1797370776)) {
            EXPECT_TRUE(IsContinuation(r));
            rows.push_back(r.Title + ": " + Name(r.Lines) + " -> " + Name(r.Hash) + " [" + r.LineMap + "]");
        }
        return rows;
    }
    ProgressRecord DrillOn(const std::u16string& body, const std::string& title = "Ode") const
    {
        ProgressRecord r = DrillRecord(StoredTextHash(body), "2026-12-01T09:00:00Z");
        r.Title = title;
        return r;
    }
    ProgressRecord EditOf(const std::u16string& from, const std::u16string& to, const std::string& title = "Ode") const
    {
        return ContinuationRecord(title, StoredTextHash(from), StoredTextHash(to), *UtcSecondsOf("2026-12-02T09:00:00Z"));
    }
};

TEST_F(RestoreRows, FollowEachChangedBody)
{
    // A backup from before the edit that added a line at the top.
    EXPECT_EQ(Rows({{u"Ode", B}, {u"Lee", C}}, {{u"Ode", A}, {u"Lee", C}}),
              (std::vector<std::string>{"Ode: B -> A [2-4>1]"}));
    // Nothing changed, or only the order.
    EXPECT_TRUE(Rows({{u"Ode", B}, {u"Lee", C}}, {{u"Lee", C}, {u"Ode", B}}).empty());
    // A title twice: the copy kept unchanged is not paired.
    EXPECT_EQ(Rows({{u"Ode", C}, {u"Ode", B}}, {{u"Ode", A}, {u"Ode", C}}),
              (std::vector<std::string>{"Ode: B -> A [2-4>1]"}));
    // Two texts that swap bodies keep the drills of their bodies.
    EXPECT_TRUE(Rows({{u"Ode", A}, {u"Lee", C}}, {{u"Ode", C}, {u"Lee", A}}).empty());
}

TEST_F(RestoreRows, ATextThatComesBackContinuesTheLastBodyOfItsTitle)
{
    const std::vector<ProgressRecord> edited = {DrillOn(A), EditOf(A, B)};
    // Deleted after the edit: the drills on A went to B; the restored A takes
    // them back, without lines (B is nowhere to compare).
    EXPECT_EQ(Rows({{u"Lee", C}}, {{u"Ode", A}, {u"Lee", C}}, edited),
              (std::vector<std::string>{"Ode: B -> A []"}));
    // Renamed and edited in one go, and gone again: the old title's last
    // body followed through the edit, compared with the text it was.
    EXPECT_EQ(Rows({{u"Ode 2", B}}, {{u"Ode", A}}, {DrillOn(A), EditOf(A, B, "Ode 2")}),
              (std::vector<std::string>{"Ode: B -> A [2-4>1]"}));
    // Back with the body it last had, or never drilled: no row.
    EXPECT_TRUE(Rows({}, {{u"Ode", A}}, {DrillOn(A)}).empty());
    EXPECT_TRUE(Rows({}, {{u"New", A}}, edited).empty());
    // The last body is another text's now: its drills stay there.
    EXPECT_TRUE(Rows({{u"Copy", B}}, {{u"Ode", A}, {u"Copy", B}}, edited).empty());
}

TEST_F(RestoreRows, GiveTheOldBodysHistoryBack)
{
    // Drilled on A, edited to B (a line at the top), drilled on B, then the
    // backup from before the edit restored.
    ProgressRecord onA = DrillOn(A);
    onA.WrongWords = "2.3";
    onA.Lines = "2";
    ProgressRecord onB = DrillOn(B);
    onB.When = "2026-12-03T09:00:00Z";
    onB.WrongWords = "4.1";
    onB.Lines = "4";
    ProgressRecord edit = EditOf(A, B);
    edit.LineMap = "1-3>2";
    std::vector<ProgressRecord> file = {onA, edit, onB};
    for (const ProgressRecord& row : RestoreContinuations({{u"Ode", B}}, {{u"Ode", A}}, MergeByTime({file}),
                                                          *UtcSecondsOf("2026-12-04T09:00:00Z")))
        file.push_back(row);
    const std::vector<TimedRecord> rows = MergeByTime({file});
    for (const TimedRecord& drill : FollowEdits(rows))
        EXPECT_EQ(drill.TextHash, StoredTextHash(A));
    std::vector<std::string> carried;
    for (const ProgressRecord& r : LastDrillsOnBody(rows, StoredTextHash(A), 5))
        carried.push_back(r.WrongWords);
    EXPECT_EQ(carried, (std::vector<std::string>{"2.3", "3.1"}));
}

} // namespace
} // namespace versewell
