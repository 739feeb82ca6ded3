// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

namespace versewell {

// The memory model behind the review schedule: FSRS-6 (Free Spaced
// Repetition Scheduler, version 6), as its authors publish it in the
// fsrs4anki wiki page "The Algorithm", with its 21 default weights. Written
// from those formulas; only what a once-a-day schedule needs: the same-day
// stability formula (the one with w19) never applies, since only the first
// drill of a day changes a text's state.
//
// Grades follow the model's numbering: Again 1, Hard 2, Good 3, Easy 4.
// Difficulty lies in [1, 10]; stability (the days until the expected recall
// falls to 90%) in [kMinStability, kMaxStability]. Example with the default
// weights: a first drill graded Good gives S = 2.3065 days, D = 2.1181, and
// at a desired retention of 0.90 an interval of 2.3065 days.

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
  double Stability = 0;   // days until the expected recall falls to 90%
  double Difficulty = 0;  // 1 (easiest) to 10
};

using FsrsWeights = std::array<double, 21>;

// w0..w20 as published for FSRS-6.
extern const FsrsWeights kFsrs6DefaultWeights;

inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;
inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500.0;  // a hundred years

class Fsrs6 {
 public:
  explicit Fsrs6(const FsrsWeights& weights = kFsrs6DefaultWeights);

  // The expected recall after elapsedDays (clamped at 0) at a stability:
  // R(t, S) = (1 + factor * t / S)^-w20, with factor = 0.9^(-1/w20) - 1,
  // so R(S, S) = 0.9 and R(0, S) = 1.
  double Retrievability(double elapsedDays, double stability) const;

  // The days after which the expected recall falls to desiredRetention
  // (0 < r < 1), unrounded: the inverse of Retrievability,
  // I(r, S) = S / factor * (r^(-1/w20) - 1); I(0.9, S) = S.
  double IntervalDays(double stability, double desiredRetention) const;

  // The state after a text's first drill: S0(G) = w[G-1],
  // D0(G) = w4 - e^(w5 (G-1)) + 1, each clamped to its range.
  MemoryState Initial(Grade grade) const;

  // The state after a drill elapsedDays (>= 0) after the last one that
  // counted.
  MemoryState Next(const MemoryState& state, double elapsedDays, Grade grade) const;

  // The parts of Next, open for tests at the bounds. Unclamped input is
  // clamped first.
  double NextDifficulty(double difficulty, Grade grade) const;
  double StabilityAfterRecall(double difficulty, double stability,
                              double retrievability, Grade grade) const;
  double StabilityAfterLapse(double difficulty, double stability,
                             double retrievability) const;

 private:
  double InitialDifficultyUnclamped(Grade grade) const;

  FsrsWeights W;
  double Decay;   // -w20
  double Factor;  // 0.9^(1/Decay) - 1
};

} // namespace versewell
