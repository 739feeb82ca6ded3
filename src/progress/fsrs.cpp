// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/fsrs.h"

#include <algorithm>
#include <cmath>

namespace versewell {

// FSRS-6 default parameters, fsrs4anki wiki "The Algorithm", section FSRS-6.
const FsrsWeights kFsrs6DefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
    0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
    1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

namespace {

double ClampDifficulty(double d) {
  return std::clamp(d, kMinDifficulty, kMaxDifficulty);
}

double ClampStability(double s) {
  return std::clamp(s, kMinStability, kMaxStability);
}

// The enum values are the grade numbers 1 to 4 that the formulas use.
double GradeNumber(Grade grade) {
  return static_cast<double>(static_cast<int>(grade));
}

} // namespace

// Decay is -w20, and Factor is chosen so that (1 + Factor)^Decay = 0.9, which makes R(S, S) = 0.9.
// Members initialise in declaration order (W, Decay, Factor), so Factor can use Decay.
Fsrs6::Fsrs6(const FsrsWeights& weights)
    : W(weights), Decay(-weights[20]), Factor(std::pow(0.9, 1.0 / Decay) - 1.0) {}

double Fsrs6::Retrievability(double elapsedDays, double stability) const {
  const double t = std::max(elapsedDays, 0.0);
  // Elapsed time is clamped at 0 so that R never rises above 1, since the exponent is negative.
  return std::pow(1.0 + Factor * t / ClampStability(stability), Decay);
}

double Fsrs6::IntervalDays(double stability, double desiredRetention) const {
  // At r = 0.9 the bracket equals Factor, so the result is the clamped S itself.
  return ClampStability(stability) / Factor *
         (std::pow(desiredRetention, 1.0 / Decay) - 1.0);
}

double Fsrs6::InitialDifficultyUnclamped(Grade grade) const {
  // Again gives w4 itself (6.4133 with the default weights). Easy gives about 6.4133 - 12.19 + 1 =
  // -4.77, which Initial clamps to 1 while NextDifficulty uses it unclamped.
  return W[4] - std::exp(W[5] * (GradeNumber(grade) - 1.0)) + 1.0;
}

MemoryState Fsrs6::Initial(Grade grade) const {
  // Grade numbers 1 to 4 pick w0 to w3 as the first stability.
  return {ClampStability(W[static_cast<int>(grade) - 1]),
          ClampDifficulty(InitialDifficultyUnclamped(grade))};
}

double Fsrs6::NextDifficulty(double difficulty, Grade grade) const {
  const double d = ClampDifficulty(difficulty);
  // Good leaves delta at 0, Hard adds w6, Again adds 2*w6 and Easy subtracts w6. At d = 5, Again
  // gives 5 + 2*3.0194*5/9, about 8.35, before reversion.
  const double delta = -W[6] * (GradeNumber(grade) - 3.0);
  // Linear damping: the step shrinks as D nears 10.
  const double damped = d + delta * (10.0 - d) / 9.0;
  // Mean reversion towards D0(Easy), as the formula states it (unclamped;
  // with the default w7 = 0.001 the pull is slight).
  const double reverted = W[7] * InitialDifficultyUnclamped(Grade::Easy) + (1.0 - W[7]) * damped;
  return ClampDifficulty(reverted);
}

double Fsrs6::StabilityAfterRecall(double difficulty, double stability,
                                   double retrievability, Grade grade) const {
  const double d = ClampDifficulty(difficulty);
  const double s = ClampStability(stability);
  const double hardPenalty = grade == Grade::Hard ? W[15] : 1.0;
  const double easyBonus = grade == Grade::Easy ? W[16] : 1.0;
  // Higher difficulty, higher stability and higher retrievability each shrink the gain. At R = 1
  // the exponential term is 1, so increase is 0 and S stays the same.
  const double increase = std::exp(W[8]) * (11.0 - d) * std::pow(s, -W[9]) *
                          (std::exp(W[10] * (1.0 - retrievability)) - 1.0) *
                          hardPenalty * easyBonus;
  return ClampStability(s * (1.0 + increase));
}

double Fsrs6::StabilityAfterLapse(double difficulty, double stability,
                                  double retrievability) const {
  const double d = ClampDifficulty(difficulty);
  const double s = ClampStability(stability);
  const double lapsed = W[11] * std::pow(d, -W[12]) * (std::pow(s + 1.0, W[13]) - 1.0) *
                        std::exp(W[14] * (1.0 - retrievability));
  // A lapse never leaves the memory more stable than before: capped at
  // S / e^(w17 w18), as FSRS-5 and later do.
  return ClampStability(std::min(lapsed, s / std::exp(W[17] * W[18])));
}

MemoryState Fsrs6::Next(const MemoryState& state, double elapsedDays, Grade grade) const {
  const double r = Retrievability(elapsedDays, state.Stability);
  // Again takes the lapse formula and every other grade the recall one. Both use R from the
  // stability before the update, and the difficulty is updated from the old difficulty on its own.
  const double stability =
      grade == Grade::Again ? StabilityAfterLapse(state.Difficulty, state.Stability, r)
                            : StabilityAfterRecall(state.Difficulty, state.Stability, r, grade);
  return {stability, NextDifficulty(state.Difficulty, grade)};
}

} // namespace versewell
