// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/carried_drills.h"
#include "progress/packed_rows.h"
#include "progress/record_merge.h"
#include "progress/review_schedule.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace versewell {

class ReviewBook;

// The drills of a review book, oldest first, each unpacked when asked for
// (PackedRows): one copy of the records stays in the book.
class DrillList {
public:
    explicit DrillList(const ReviewBook& book) : book_(&book) {}
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    TimedRecord operator[](std::size_t i) const;
    // Every drill unpacked, for the functions that take a list.
    operator std::vector<TimedRecord>() const;

private:
    const ReviewBook* book_;
};

// Every drill record of the data folder, read once, and the review state of
// each text from them. The program keeps one and tells it of every record it
// appends, so the files are not read again while it runs. The rows are kept
// packed, once each (PackedRows): years of drills cost little memory.
class ReviewBook {
public:
    ReviewBook();

    // Reads every progress file of folder (see LoadProgressFolder), follows
    // the edits and schedules every text. Replaces what was read before.
    void Load(const QString& folder);
    bool Loaded() const { return loaded_; }

    // A record this program has just appended: a drill or an edit row. A
    // drill newer than every record costs the schedule of its text only.
    void Add(const ProgressRecord& record);
    // Several rows appended at once (the edit rows of a restore): the edits
    // are followed and the texts scheduled once.
    void Add(const std::vector<ProgressRecord>& records);

    // Reschedules every text when the retention changes (clamped to the
    // option's range).
    void SetDesiredRetention(double retention);
    double DesiredRetention() const { return retention_; }

    // Every row read or added, oldest first (MergeByTime): the drills and the
    // edit rows, unpacked (a record each: for the rare walk over all).
    std::vector<TimedRecord> Rows() const;
    // The newest lastDrills drills of the text with textHash, numbered on its
    // body now (LastDrillsOnBody), oldest first: for the weak lines and the
    // heat map. Carried when asked, for this text alone.
    std::vector<ProgressRecord> LastDrillsOn(const std::string& textHash, int lastDrills) const;
    // The drills (edit rows left out), oldest first, each with the body its
    // text has now in TextHash.
    DrillList Drills() const { return DrillList(*this); }
    // Those of one text, by its body's TextHash.
    std::vector<TimedRecord> DrillsOf(const std::string& textHash) const;
    // A text without drills is new: a default ReviewState.
    ReviewState StateOf(const std::string& textHash) const;
    const std::unordered_map<std::string, ReviewState>& States() const { return states_; }

    // One line per progress file that could not be read whole: how many of
    // its records count and where the file is kept (LoadProgressFolder).
    const QStringList& Problems() const { return problems_; }

    const QTimeZone& Zone() const { return zone_; }

private:
    friend class DrillList;
    void FollowAndSchedule();
    void ScheduleEveryText();
    std::size_t PlaceOf(qint64 utc) const;  // after every row of utc or before

    bool loaded_ = false;
    double retention_ = kDefaultDesiredRetention;
    QTimeZone zone_;
    PackedRows rows_;                   // every row read or added, oldest first,
                                        // a drill's TextHash as FollowEdits has it
    std::vector<std::uint32_t> drills_;  // the rows that are drills, in order
    std::vector<EditRow> edits_;        // EditRowsOf(rows_)
    std::unordered_map<std::string, ReviewState> states_;
    QStringList problems_;
};

} // namespace versewell
