// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/review_book.h"

#include "practice/progress_folder.h"
#include "practice/record_time.h"
#include "practice/text_continuation.h"

#include <algorithm>

namespace versewell {

// The zone is taken once, here; every local date the schedules use (which day a drill fell on, and
// so its interval) is reckoned in this zone until the book is rebuilt.
ReviewBook::ReviewBook()
    : zone_(QTimeZone::systemTimeZone())
{
}

void ReviewBook::Load(const QString& folder)
{
    // Load replaces the rows and problems wholesale, so any records added before it are dropped.
    ProgressFolder read = LoadProgressFolder(folder);
    rows_ = std::move(read.Records);
    problems_ = std::move(read.Problems);
    // loaded_ lets SetDesiredRetention reschedule; before a load there are no drills to schedule.
    loaded_ = true;
    FollowAndSchedule();
}

// Rebuilds everything derived from rows_ in one pass: drills renamed to their text's latest body,
// the edit rows, and each text's state. Any change to rows_ that is not a plain newest drill must
// end here.
void ReviewBook::FollowAndSchedule()
{
    drills_ = FollowEdits(rows_);
    edits_ = EditRowsOf(rows_);
    states_ = ScheduleAll(drills_, zone_, retention_);
}

void ReviewBook::Add(const ProgressRecord& record)
{
    const auto utc = UtcSecondsOf(record.When);
    if (!utc)
        return;  // cannot be placed in time; the files leave it out too
    TimedRecord timed{*utc, record.Hash, record};
    // Decided before the insert: a record at the same second as the newest row still counts as
    // newest, since upper_bound puts it after the rows with equal times.
    const bool newest = rows_.empty() || rows_.back().Utc <= *utc;
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), *utc,
                                     [](qint64 t, const TimedRecord& r) { return t < r.Utc; });
    rows_.insert(at, timed);
    // A record placed before others, or an edit, can change which body earlier drills belong to,
    // so only a full rebuild gives the right hashes.
    if (!newest || IsContinuation(record)) {
        FollowAndSchedule();
        return;
    }
    // A drill after every edit: it belongs to the body it ran on.
    const std::vector<TimedRecord> followed = FollowEdits({timed});
    if (followed.empty())
        return;  // a row of a kind that is not a drill
    drills_.push_back(followed.front());
    // Only this text's state can change; DrillsOf already includes the drill just pushed.
    states_[record.Hash] = ScheduleOf(DrillsOf(record.Hash), zone_, retention_);
}

void ReviewBook::Add(const std::vector<ProgressRecord>& records)
{
    // A single record takes the cheaper path above.
    if (records.size() == 1) {
        Add(records.front());
        return;
    }
    bool added = false;
    for (const ProgressRecord& record : records) {
        const auto utc = UtcSecondsOf(record.When);
        if (!utc)
            continue;
        // upper_bound keeps records with equal times in the order they arrive, after those already
        // there.
        const auto at = std::upper_bound(rows_.begin(), rows_.end(), *utc,
                                         [](qint64 t, const TimedRecord& r) { return t < r.Utc; });
        rows_.insert(at, TimedRecord{*utc, record.Hash, record});
        added = true;
    }
    // One rebuild for the whole batch; records whose time cannot be read leave the book untouched.
    if (added)
        FollowAndSchedule();
}

void ReviewBook::SetDesiredRetention(double retention)
{
    retention_ = ClampDesiredRetention(retention);
    if (loaded_)
        states_ = ScheduleAll(drills_, zone_, retention_);
}

// A linear scan; the drills come back oldest first, as ScheduleOf needs them.
std::vector<TimedRecord> ReviewBook::DrillsOf(const std::string& textHash) const
{
    std::vector<TimedRecord> of;
    for (const TimedRecord& drill : drills_)
        if (drill.TextHash == textHash)
            of.push_back(drill);
    return of;
}

std::vector<ProgressRecord> ReviewBook::LastDrillsOn(const std::string& textHash, int lastDrills) const
{
    return LastDrillsOnBody(drills_, edits_, textHash, lastDrills);
}

ReviewState ReviewBook::StateOf(const std::string& textHash) const
{
    const auto found = states_.find(textHash);
    return found != states_.end() ? found->second : ReviewState();
}

} // namespace versewell
