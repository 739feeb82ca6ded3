// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/review_schedule.h"

#include "practice/record_time.h"
#include "practice/review_grade.h"

#include <algorithm>
#include <cmath>

namespace versewell {

namespace {

// Drills counts every drill, a part included; CountedDrills, Memory and LastDrill change only for
// a whole-text drill on a first or later local date.
void ApplyDrill(ReviewState& state, const QDate& date, const ProgressRecord& drill, const Fsrs6& model) {
  ++state.Drills;
  // A drill on a part of the text says nothing of the whole.
  if (!drill.Part.empty())
    return;
  const Grade grade = GradeOf(drill);
  if (state.CountedDrills == 0) {
    // The first counted drill sets the memory from its grade alone, with no elapsed time.
    state.Memory = model.Initial(grade);
    ++state.CountedDrills;
    state.LastDrill = date;
  } else if (date > state.LastDrill) {
    // Elapsed time is whole local days: a drill on the 3rd then one on the 10th passes 7.
    state.Memory = model.Next(state.Memory, state.LastDrill.daysTo(date), grade);
    ++state.CountedDrills;
    state.LastDrill = date;
  }
  // A later drill on the same local date leaves the state as it is. Sorted by
  // time, local dates only step back where a zone's clock is turned back
  // across midnight; such a drill counts as the same day.
}

// A text with no counted drills keeps its NextReview as ReviewState leaves it.
void SetNextReview(ReviewState& state, double desiredRetention, const Fsrs6& model) {
  if (state.CountedDrills > 0)
    state.NextReview = state.LastDrill.addDays(
        ReviewIntervalDays(state.Memory.Stability, desiredRetention, model));
}

} // namespace

double ClampDesiredRetention(double retention) {
  // std::clamp would hand a NaN back unchanged, since every comparison with it is false, so NaN
  // falls back to the default first.
  if (std::isnan(retention))
    return kDefaultDesiredRetention;
  return std::clamp(retention, kMinDesiredRetention, kMaxDesiredRetention);
}

int ReviewIntervalDays(double stability, double desiredRetention, const Fsrs6& model) {
  const double days = model.IntervalDays(stability, ClampDesiredRetention(desiredRetention));
  // Rounded to whole days and kept from 1 to the maximum, so the next review is never the same
  // day: 0.4 days gives 1.
  return static_cast<int>(std::clamp(std::round(days), 1.0, double(kMaxReviewIntervalDays)));
}

std::unordered_map<std::string, ReviewState> ScheduleAll(const std::vector<TimedRecord>& drillsOldestFirst,
                                                         const QTimeZone& zone,
                                                         double desiredRetention,
                                                         const Fsrs6& model) {
  std::unordered_map<std::string, ReviewState> states;
  LocalDates localDate(zone);
  // IsDrill skips edit rows; states[] makes a state on a text's first drill, so a text drilled
  // only in parts still gets one, with CountedDrills 0.
  for (const TimedRecord& drill : drillsOldestFirst)
    if (IsDrill(drill.Record))
      ApplyDrill(states[drill.TextHash], localDate(drill.Utc), drill.Record, model);
  // Next reviews are set once all drills are in, as they depend only on each text's last counted
  // drill.
  for (auto& [hash, state] : states)
    SetNextReview(state, desiredRetention, model);
  return states;
}

// The single-text form of ScheduleAll: the caller passes only that text's drills, oldest first.
ReviewState ScheduleOf(const std::vector<TimedRecord>& drillsOldestFirst, const QTimeZone& zone,
                       double desiredRetention, const Fsrs6& model) {
  ReviewState state;
  LocalDates localDate(zone);
  for (const TimedRecord& drill : drillsOldestFirst)
    if (IsDrill(drill.Record))
      ApplyDrill(state, localDate(drill.Utc), drill.Record, model);
  SetNextReview(state, desiredRetention, model);
  return state;
}

ReviewStatus StatusOn(const ReviewState& state, const QDate& today) {
  if (state.CountedDrills == 0)
    return ReviewStatus::New;
  // Due from the NextReview date on, that day included.
  return today >= state.NextReview ? ReviewStatus::Due : ReviewStatus::Learned;
}

double ExpectedRetention(const ReviewState& state, const QDate& today, const Fsrs6& model) {
  if (state.CountedDrills == 0)
    return 0.0;
  // Held at 0 so a today before LastDrill (the zone or clock changed) gives full retrievability
  // rather than negative days.
  const qint64 days = std::max<qint64>(0, state.LastDrill.daysTo(today));
  return model.Retrievability(double(days), state.Memory.Stability);
}

} // namespace versewell
