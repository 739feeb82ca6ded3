// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/review_schedule.h"

#include "progress/record_time.h"
#include "progress/review_grade.h"

#include <algorithm>
#include <cmath>

namespace versewell {

namespace {

void ApplyDrill(ReviewState& state, const QDate& date, const TimedRecord& drill, const Fsrs6& model) {
  ++state.Drills;
  // Practice, or a drill on a part of the text, says nothing of the whole.
  if (!MayGrade(drill.Record))
    return;
  const Grade grade = GradeOf(drill.Record);
  if (state.CountedDrills == 0)
    state.Memory = model.Initial(grade);
  else if (date > state.LastDrill)
    state.Memory = model.Next(state.Memory, state.LastDrill.daysTo(date), grade);
  else
    return;
  // A later drill on the same local date leaves the state as it is. Sorted by
  // time, local dates only step back where a zone's clock is turned back
  // across midnight; such a drill counts as the same day.
  ++state.CountedDrills;
  state.LastDrill = date;
  state.CountedUtc = drill.Utc;
  state.LastGrade = grade;
  const ProgressRecord& r = drill.Record;
  state.LastRecalled = r.Words > 0 ? std::clamp(double(r.Recalled) / r.Words, 0.0, 1.0) : 1.0;
}

void SetNextReview(ReviewState& state, double desiredRetention, const Fsrs6& model) {
  if (state.CountedDrills > 0)
    state.NextReview = state.LastDrill.addDays(
        ReviewIntervalDays(state.Memory.Stability, desiredRetention, model));
}

// The one walk over the drills, oldest first: stateOf(drill) names the
// state a drill belongs to.
template <class ForEach, class StateOf>
void ScheduleDrills(const ForEach& forEachDrill, const QTimeZone& zone, const Fsrs6& model, StateOf stateOf) {
  LocalDates localDate(zone);
  forEachDrill([&](const TimedRecord& drill) {
    if (IsDrill(drill.Record))
      ApplyDrill(stateOf(drill), localDate(drill.Utc), drill, model);
  });
}

// Hands the drills of a list one at a time.
auto EachOf(const std::vector<TimedRecord>& drills) {
  return [&drills](const auto& visit) {
    for (const TimedRecord& drill : drills)
      visit(drill);
  };
}

} // namespace

double ClampDesiredRetention(double retention) {
  if (std::isnan(retention))
    return kDefaultDesiredRetention;
  return std::clamp(retention, kMinDesiredRetention, kMaxDesiredRetention);
}

int ReviewIntervalDays(double stability, double desiredRetention, const Fsrs6& model) {
  const double days = model.IntervalDays(stability, ClampDesiredRetention(desiredRetention));
  return static_cast<int>(std::clamp(std::round(days), 1.0, double(kMaxReviewIntervalDays)));
}

std::unordered_map<std::string, ReviewState> ScheduleAll(const std::vector<TimedRecord>& drillsOldestFirst,
                                                         const QTimeZone& zone,
                                                         double desiredRetention,
                                                         const Fsrs6& model) {
  return ScheduleAll(std::function<void(const DrillVisitor&)>(EachOf(drillsOldestFirst)), zone, desiredRetention, model);
}

std::unordered_map<std::string, ReviewState> ScheduleAll(const std::function<void(const DrillVisitor&)>& forEachDrill,
                                                         const QTimeZone& zone, double desiredRetention,
                                                         const Fsrs6& model) {
  std::unordered_map<std::string, ReviewState> states;
  ScheduleDrills(forEachDrill, zone, model,
                 [&states](const TimedRecord& drill) -> ReviewState& { return states[drill.TextHash]; });
  for (auto& [hash, state] : states)
    SetNextReview(state, desiredRetention, model);
  return states;
}

ReviewState ScheduleOf(const std::vector<TimedRecord>& drillsOldestFirst, const QTimeZone& zone,
                       double desiredRetention, const Fsrs6& model) {
  ReviewState state;
  ScheduleDrills(EachOf(drillsOldestFirst), zone, model, [&state](const TimedRecord&) -> ReviewState& { return state; });
  SetNextReview(state, desiredRetention, model);
  return state;
}

ReviewStatus StatusOn(const ReviewState& state, const QDate& today) {
  if (state.CountedDrills == 0)
    return ReviewStatus::New;
  if (today >= state.NextReview)
    return ReviewStatus::Due;
  return state.LastGrade == Grade::Again ? ReviewStatus::Learning : ReviewStatus::Learned;
}

double ExpectedRetention(const ReviewState& state, const QDate& today, const Fsrs6& model) {
  if (state.CountedDrills == 0)
    return 0.0;
  const qint64 days = std::max<qint64>(0, state.LastDrill.daysTo(today));
  return model.Retrievability(double(days), state.Memory.Stability);
}

} // namespace versewell
