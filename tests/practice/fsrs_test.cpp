// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/fsrs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace versewell {
namespace {

struct Step {
  Grade Rating;
  int ElapsedDays;
  double Difficulty;
  double Stability;
  int Interval90;
  int Interval85;
  double RetrievabilityNextDay;  // R after (step index + 1) days
};

int RoundedInterval(const Fsrs6& model, double stability, double retention) {
  return std::max(1, int(std::lround(model.IntervalDays(stability, retention))));
}

// Worked values for the default weights, worked out from the published
// FSRS-6 formulas step by step, for histories of at most one review a day.
TEST(Fsrs6, FollowsThePublishedWorkedValues) {
  const std::vector<std::vector<Step>> histories = {
      {{Grade::Good, 0, 2.11810397, 2.3065, 2, 4, 0.9468475},
       {Grade::Good, 2, 2.11121424, 10.96433194, 11, 21, 0.97495042},
       {Grade::Hard, 6, 4.74828477, 24.34832364, 24, 46, 0.98256966},
       {Grade::Easy, 14, 2.97863464, 83.65664248, 84, 159, 0.99296109},
       {Grade::Good, 45, 2.97088437, 191.37645244, 191, 365, 0.9961078}},
      {{Grade::Easy, 0, 1.0, 8.2956, 8, 16, 0.98292344},
       {Grade::Again, 10, 7.02698957, 1.42530962, 1, 3, 0.87509464}},
  };
  const Fsrs6 model;
  for (const auto& history : histories) {
    MemoryState state;
    for (size_t i = 0; i < history.size(); ++i) {
      const Step& step = history[i];
      SCOPED_TRACE(testing::Message() << "step " << i);
      state = i == 0 ? model.Initial(step.Rating) : model.Next(state, step.ElapsedDays, step.Rating);
      // The published values went through 8-decimal rounding at each step.
      EXPECT_NEAR(state.Difficulty, step.Difficulty, 1e-6);
      EXPECT_NEAR(state.Stability, step.Stability, 1e-7 * step.Stability + 1e-6);
      EXPECT_EQ(RoundedInterval(model, state.Stability, 0.90), step.Interval90);
      EXPECT_EQ(RoundedInterval(model, state.Stability, 0.85), step.Interval85);
      EXPECT_NEAR(model.Retrievability(i + 1, state.Stability), step.RetrievabilityNextDay, 1e-7);
    }
  }
}

TEST(Fsrs6, DefinitionsOfTheCurve) {
  const Fsrs6 model;
  for (double s : {kMinStability, 0.212, 2.3065, 191.4, kMaxStability}) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(model.Retrievability(s, s), 0.9, 1e-12);  // S is the 90% point
    EXPECT_DOUBLE_EQ(model.Retrievability(0, s), 1.0);
    EXPECT_NEAR(model.IntervalDays(s, 0.9), s, 1e-9 * s);
    // The interval is the curve's inverse at any retention.
    for (double r : {0.80, 0.97})
      EXPECT_NEAR(model.Retrievability(model.IntervalDays(s, r), s), r, 1e-12);
  }
  // A first drill: S0 is the grade's weight, D0(Again) = w4.
  for (Grade g : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy})
    EXPECT_DOUBLE_EQ(model.Initial(g).Stability, kFsrs6DefaultWeights[int(g) - 1]);
  EXPECT_DOUBLE_EQ(model.Initial(Grade::Again).Difficulty, kFsrs6DefaultWeights[4]);
}

TEST(Fsrs6, DifficultyStaysWithinItsBounds) {
  const Fsrs6 model;
  // At 10, Again has no room left (linear damping); mean reversion towards
  // D0(Easy) = -4.7716 still pulls it just below.
  EXPECT_NEAR(model.NextDifficulty(10, Grade::Again), 0.999 * 10 + 0.001 * -4.77163070, 1e-8);
  // At 1, Easy would go below 1: clamped.
  EXPECT_DOUBLE_EQ(model.NextDifficulty(1, Grade::Easy), kMinDifficulty);
  EXPECT_NEAR(model.NextDifficulty(1, Grade::Again), 7.02698957, 1e-8);
  // Out-of-range input is brought into range first.
  EXPECT_DOUBLE_EQ(model.NextDifficulty(-3, Grade::Easy), model.NextDifficulty(1, Grade::Easy));
  EXPECT_DOUBLE_EQ(model.NextDifficulty(25, Grade::Again), model.NextDifficulty(10, Grade::Again));
  // Ten lapses in a row or ten easy drills never leave [1, 10].
  for (Grade g : {Grade::Again, Grade::Easy}) {
    MemoryState state = model.Initial(g);
    for (int i = 0; i < 10; ++i) {
      state = model.Next(state, 1, g);
      EXPECT_GE(state.Difficulty, kMinDifficulty);
      EXPECT_LE(state.Difficulty, kMaxDifficulty);
    }
  }
}

TEST(Fsrs6, StabilityStaysWithinItsBounds) {
  const Fsrs6 model;
  // Recall can never lower stability, and it stops at the upper bound.
  EXPECT_DOUBLE_EQ(model.StabilityAfterRecall(1, kMaxStability, 0.01, Grade::Easy), kMaxStability);
  EXPECT_DOUBLE_EQ(model.StabilityAfterRecall(10, 5, 1.0, Grade::Hard), 5.0);
  // A lapse never raises stability: capped at S / e^(w17 w18).
  const double cap = std::exp(kFsrs6DefaultWeights[17] * kFsrs6DefaultWeights[18]);
  EXPECT_NEAR(model.StabilityAfterLapse(1, 100, 0.9), 4.13650700, 1e-8);  // uncapped
  EXPECT_NEAR(model.StabilityAfterLapse(1, 0.5, 0.0), 0.5 / cap, 1e-12);  // capped
  // At the lower bound nothing goes below it.
  EXPECT_DOUBLE_EQ(model.StabilityAfterLapse(10, kMinStability, 0.0), kMinStability);
  // Zero or negative stability is read as the lower bound: no division by 0.
  EXPECT_DOUBLE_EQ(model.Retrievability(1, 0), model.Retrievability(1, kMinStability));
  EXPECT_DOUBLE_EQ(model.IntervalDays(-1, 0.9), kMinStability);
  // Negative elapsed time (a clock set back) counts as none.
  EXPECT_DOUBLE_EQ(model.Retrievability(-5, 3), 1.0);
  // Years of neglect, then recall: finite and within bounds.
  const MemoryState state = model.Next(model.Initial(Grade::Again), 36500, Grade::Easy);
  EXPECT_TRUE(std::isfinite(state.Stability));
  EXPECT_LE(state.Stability, kMaxStability);
  EXPECT_GE(state.Stability, kMinStability);
}

} // namespace
} // namespace versewell
