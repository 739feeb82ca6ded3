// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/fsrs.h"
#include "progress/record_merge.h"

#include <QDate>
#include <QTimeZone>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace versewell {

// The desired retention: the share of a text the model should expect the
// learner to recall when it comes due. An option from 0.80 to 0.97.
inline constexpr double kDefaultDesiredRetention = 0.90;
inline constexpr double kMinDesiredRetention = 0.80;
inline constexpr double kMaxDesiredRetention = 0.97;

// Clamped to the option's range; anything not a number gives the default.
double ClampDesiredRetention(double retention);

// The longest interval between reviews.
inline constexpr int kMaxReviewIntervalDays = 36500;

// The days from one review to the next: the interval after which the model
// expects the desired retention, rounded to whole days, at least 1 (and at
// most kMaxReviewIntervalDays). No random fuzz: the same stability always
// gives the same interval. Stability 2.3065 at 0.90 -> 2.
int ReviewIntervalDays(double stability, double desiredRetention, const Fsrs6& model = Fsrs6());

// A text's state from its drills.
struct ReviewState {
  int Drills = 0;         // every drill of the text, practice or graded
  int CountedDrills = 0;  // the first graded drill (see MayGrade) on each
                          // local day: those that changed the memory state
  QDate LastDrill;        // the newest counted drill's local date; null when new
  QDate NextReview;       // LastDrill plus the interval; null when new
  MemoryState Memory;     // after the last counted drill
  // The newest counted drill: its time (seconds since 1970, UTC; 0 when
  // new), its grade, and the share of its words recalled (0 to 1).
  qint64 CountedUtc = 0;
  Grade LastGrade = Grade::Good;
  double LastRecalled = 0;
};

enum class ReviewStatus {
  New,       // no graded drill yet
  Due,       // its next review date has come (NextReview <= today)
  Learned,   // its next review date lies ahead
  Learning,  // the same, but its last counted drill was graded Again
};

// The state of every text from the drills after FollowEdits, oldest first,
// keyed by TextHash. Each drill's local date is taken in zone; only the first
// drill of a text on a local date that MayGrade changes its memory state,
// graded by GradeOf; practice neither changes it nor uses up the day. The
// model counts whole local days between the counted drills.
//   Good 1 Dec -> next review 3 Dec; then a practice drill on 2 Dec and a
//   Good on 2 Dec: the Good counts, as the first graded drill of that day.
std::unordered_map<std::string, ReviewState> ScheduleAll(const std::vector<TimedRecord>& drillsOldestFirst,
                                                         const QTimeZone& zone,
                                                         double desiredRetention,
                                                         const Fsrs6& model = Fsrs6());

// The same over drills handed one at a time, for drills kept in another
// form: forEachDrill(visit) calls visit with each drill, oldest first (the
// record may be reused between calls).
using DrillVisitor = std::function<void(const TimedRecord&)>;
std::unordered_map<std::string, ReviewState> ScheduleAll(const std::function<void(const DrillVisitor&)>& forEachDrill,
                                                         const QTimeZone& zone, double desiredRetention,
                                                         const Fsrs6& model = Fsrs6());

// The same for the drills of one text.
ReviewState ScheduleOf(const std::vector<TimedRecord>& drillsOldestFirst, const QTimeZone& zone,
                       double desiredRetention, const Fsrs6& model = Fsrs6());

// New, due, learned or learning on the local date today. A clock set back
// (today before the last drill) finds a drilled text learned (or learning),
// never due early.
ReviewStatus StatusOn(const ReviewState& state, const QDate& today);

// The share of the text the model expects the learner to recall today
// (0 to 1; 0 for a new text). Days before the last drill (a clock set back)
// count as none: 1.
double ExpectedRetention(const ReviewState& state, const QDate& today,
                         const Fsrs6& model = Fsrs6());

} // namespace versewell
