// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_book.h"

#include "progress/progress_folder.h"
#include "progress/record_time.h"
#include "progress/review_grade.h"
#include "progress/text_continuation.h"

#include <algorithm>

namespace versewell {

std::size_t DrillList::size() const { return book_->drills_.size(); }

TimedRecord DrillList::operator[](std::size_t i) const { return book_->rows_.Timed(book_->drills_[i]); }

DrillList::operator std::vector<TimedRecord>() const
{
    std::vector<TimedRecord> drills(size());
    for (std::size_t i = 0; i < drills.size(); ++i)
        book_->rows_.UnpackInto(book_->drills_[i], drills[i]);
    return drills;
}

ReviewBook::ReviewBook()
    : zone_(QTimeZone::systemTimeZone())
{
}

void ReviewBook::Load(const QString& folder)
{
    PackedProgressFolder read = LoadPackedProgressFolder(folder);
    rows_ = std::move(read.Rows);
    problems_ = std::move(read.Problems);
    loaded_ = true;
    FollowAndSchedule();
}

void ReviewBook::FollowAndSchedule()
{
    // FollowEdits on the packed rows: walking back in time, each drill's
    // text is the body its own has become by the edits met so far.
    BodyFollower follower;
    for (std::size_t i = rows_.Size(); i-- > 0;) {
        if (rows_.IsContinuation(i))
            follower.Edit(rows_.Record(i));
        else if (rows_.IsDrill(i)) {
            const std::string& hash = rows_.Hash(i);
            const std::string& now = follower.Now(hash);
            if (&now != &hash || rows_.TextHash(i) != hash)  // most drills' bodies were never edited
                rows_.SetTextHash(i, now);
        }
    }
    // EditRowsOf: each edit row placed among the drills.
    drills_.clear();
    edits_.clear();
    for (std::size_t i = 0; i < rows_.Size(); ++i) {
        if (rows_.IsContinuation(i))
            edits_.push_back({drills_.size(), rows_.Record(i)});
        else if (rows_.IsDrill(i))
            drills_.push_back(static_cast<std::uint32_t>(i));
    }
    ScheduleEveryText();
}

void ReviewBook::ScheduleEveryText()
{
    states_ = ScheduleAll(
        [this](const DrillVisitor& visit) {
            TimedRecord drill;  // one record, its room reused for every drill
            for (const std::uint32_t row : drills_) {
                rows_.UnpackInto(row, drill);
                visit(drill);
            }
        },
        zone_, retention_);
}

std::size_t ReviewBook::PlaceOf(qint64 utc) const
{
    std::size_t low = 0, high = rows_.Size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (rows_.Utc(middle) <= utc)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ReviewBook::Add(const ProgressRecord& record)
{
    const auto utc = UtcSecondsOf(record.When);
    if (!utc)
        return;  // cannot be placed in time; the files leave it out too
    const bool newest = rows_.Empty() || rows_.Utc(rows_.Size() - 1) <= *utc;
    const std::size_t at = PlaceOf(*utc);
    rows_.Insert(at, *utc, record);
    if (!newest || IsContinuation(record)) {
        FollowAndSchedule();
        return;
    }
    if (!IsDrill(record))
        return;  // a row of a kind that is not a drill
    // A drill after every edit: it belongs to the body it ran on.
    drills_.push_back(static_cast<std::uint32_t>(at));
    states_[record.Hash] = ScheduleOf(DrillsOf(record.Hash), zone_, retention_);
}

void ReviewBook::Add(const std::vector<ProgressRecord>& records)
{
    if (records.size() == 1) {
        Add(records.front());
        return;
    }
    bool added = false;
    for (const ProgressRecord& record : records) {
        const auto utc = UtcSecondsOf(record.When);
        if (!utc)
            continue;
        rows_.Insert(PlaceOf(*utc), *utc, record);
        added = true;
    }
    if (added)
        FollowAndSchedule();
}

void ReviewBook::SetDesiredRetention(double retention)
{
    retention_ = ClampDesiredRetention(retention);
    if (loaded_)
        ScheduleEveryText();
}

std::vector<TimedRecord> ReviewBook::Rows() const
{
    std::vector<TimedRecord> rows(rows_.Size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows_.UnpackInto(i, rows[i]);
    return rows;
}

std::vector<TimedRecord> ReviewBook::DrillsOf(const std::string& textHash) const
{
    std::vector<TimedRecord> of;
    for (const std::uint32_t row : drills_)
        if (rows_.TextHash(row) == textHash)
            of.push_back(rows_.Timed(row));
    return of;
}

std::vector<ProgressRecord> ReviewBook::LastDrillsOn(const std::string& textHash, int lastDrills) const
{
    // Walks back from the newest drill and stops when it has lastDrills,
    // unpacking only the text's own drills.
    return LastDrillsOnBody(
        drills_.size(), [this](std::size_t i) -> const std::string& { return rows_.TextHash(drills_[i]); },
        [this](std::size_t i) { return rows_.Timed(drills_[i]); }, edits_, textHash, lastDrills);
}

ReviewState ReviewBook::StateOf(const std::string& textHash) const
{
    const auto found = states_.find(textHash);
    return found != states_.end() ? found->second : ReviewState();
}

} // namespace versewell
