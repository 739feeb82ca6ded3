// SPDX-License-Identifier: GPL-3.0-or-later
// The review book's packed rows: every field comes back as it went in, and
// the merge keeps each drill once, in time order.
#include "progress/packed_rows.h"
#include "progress/record_time.h"
#include "progress/text_continuation.h"

#include "drill_records.h"

#include <gtest/gtest.h>

#include <tuple>

namespace versewell {
namespace {

using test::DrillRecord;

// std::tie gives a tuple of references to the fields, so a single == compares two records field by
// field; any field left out here goes unchecked.
auto Fields(const ProgressRecord& r)
{
    return std::tie(r.Title, r.Hash, r.When, r.Drill, r.Mode, r.Amount, r.Words, r.Recalled, r.Wrong, r.Prompted,
                    r.Seconds, r.Lines, r.PromptedLines, r.WrongWords, r.PromptedWords, r.Part, r.Numbering,
                    r.Grading, r.NotReached, r.Hidden, r.LineMap, r.WordRule);
}

ProgressRecord EveryField()
{
    ProgressRecord r = DrillRecord("9f86d0", "2026-12-15T21:39:36Z", 7, 2, 1, "3,17");
    // The explicit length of 12 keeps the NUL and the bytes after it, which construction from a
    // plain char pointer would cut off at the NUL.
    r.Title = std::string("Ode\0to \xc3\xa9t\xc3\xa9", 12);  // a NUL and UTF-8 kept as bytes
    r.Drill = kDrillWriteOut;
    // A negative Mode and the largest int Amount test both ends of the integer fields.
    r.Mode = -3;
    r.Amount = 2147483647;
    r.PromptedLines = "4";
    r.WrongWords = "3.2,17.1";
    r.PromptedWords = "4.1";
    r.Part = "2-3,17";
    r.Grading = kPractice;
    r.NotReached = 5;
    r.Hidden = 9;
    r.WordRule = 1;
    r.LineMap = std::string(300, '7');  // longer than one length byte says
    return r;
}

TEST(PackedRows, EveryFieldComesBackAsItWentIn)
{
    // The edit record is dereferenced, so EditRecord must give a value for these two bodies; later
    // it has to read back as a continuation row.
    const ProgressRecord edit = *EditRecord(u"Ode", u"a b\r\nc", u"x\r\na b\r\nc", 1800000000);
    // Only the time is set, at the epoch, so every other field packs and unpacks at its default.
    ProgressRecord empty;
    empty.When = "1970-01-01T00:00:00Z";
    const ProgressRecord records[] = {EveryField(), edit, empty, DrillRecord("h", "9999-12-31T23:59:59Z")};
    PackedRows rows;
    for (const ProgressRecord& r : records)
        rows.PushBack(*UtcSecondsOf(r.When), r);
    ASSERT_EQ(rows.Size(), std::size(records));
    // One TimedRecord is unpacked into again and again, so each row must overwrite every field,
    // including strings left longer by the row before.
    TimedRecord reused;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        EXPECT_TRUE(Fields(rows.Record(i)) == Fields(records[i])) << i;
        rows.UnpackInto(i, reused);  // over the longer strings of the row before
        EXPECT_TRUE(Fields(reused.Record) == Fields(records[i])) << i;
        // TextHash starts out as the record's Hash; SetTextHash later changes only TextHash, and
        // Hash still reads as packed.
        EXPECT_EQ(reused.TextHash, records[i].Hash);
        EXPECT_EQ(reused.Utc, *UtcSecondsOf(records[i].When));
    }
    EXPECT_TRUE(rows.IsDrill(0));
    EXPECT_TRUE(rows.IsContinuation(1));
    EXPECT_FALSE(rows.IsDrill(2) || rows.IsContinuation(2));
    rows.SetTextHash(0, "c0ffee");
    EXPECT_EQ(rows.TextHash(0), "c0ffee");
    EXPECT_EQ(rows.Hash(0), "9f86d0");
}

TEST(PackedRows, SortingKeepsTiesInOrderAndEachDrillOnce)
{
    // Same hash and time as another drill but a different WrongWords, so repeats must be matched
    // on the whole record, not on time and hash alone.
    ProgressRecord otherWords = DrillRecord("h", "2026-12-01T08:00:00Z");
    otherWords.WrongWords = "1.1";
    const ProgressRecord added[] = {
        DrillRecord("h", "2026-12-02T08:00:00Z"),
        DrillRecord("a", "2026-12-01T08:00:00Z"),
        DrillRecord("h", "2026-12-01T08:00:00Z"),
        otherWords,                                // differs in one list: kept
        DrillRecord("a", "2026-12-01T08:00:00Z"),  // a copy: dropped
        DrillRecord("h", "2026-12-02T08:00:00Z"),  // a copy: dropped
    };
    PackedRows rows;
    for (const ProgressRecord& r : added)
        rows.PushBack(*UtcSecondsOf(r.When), r);
    rows.SortByTimeDroppingRepeats();
    std::vector<std::pair<std::string, std::string>> kept;
    for (std::size_t i = 0; i < rows.Size(); ++i)
        kept.emplace_back(rows.Record(i).Hash + " " + rows.Record(i).WrongWords, rows.Record(i).When);
    // The three rows at 08:00 on the 1st keep the order they were pushed in, "a" then "h" then the
    // one with wrong words; each exact copy is gone.
    EXPECT_EQ(kept, (std::vector<std::pair<std::string, std::string>>{{"a ", "2026-12-01T08:00:00Z"},
                                                                      {"h ", "2026-12-01T08:00:00Z"},
                                                                      {"h 1.1", "2026-12-01T08:00:00Z"},
                                                                      {"h ", "2026-12-02T08:00:00Z"}}));
}

TEST(UtcText, WritesTheTimeItWasReadFrom)
{
    // The times cover the epoch, one second before it (a negative count), a leap day, and the
    // first and last seconds of four-digit years.
    for (const char* when : {"1970-01-01T00:00:00Z", "1969-12-31T23:59:59Z", "2026-12-15T21:39:36Z",
                             "2000-02-29T12:00:00Z", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"})
        EXPECT_EQ(UtcText(*UtcSecondsOf(when)), when);
}

} // namespace
} // namespace versewell
