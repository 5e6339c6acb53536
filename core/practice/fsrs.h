// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student remembers of one item and when it is best asked again: the FSRS-6 memory
// model (free spaced repetition scheduler, version 6), from its published formulas.
#pragma once

#include <array>
#include <optional>

namespace valtoria {

// The FSRS-6 default parameters w0 to w20, as published by the Open Spaced Repetition project
// ("The Algorithm", FSRS-6, in the awesome-fsrs wiki; the same values are `default_w` of the
// ts-fsrs package, version 6.0.1).
inline constexpr std::array<double, 21> kFsrs6DefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// How a review went: forgotten, recalled with difficulty, recalled, recalled at once.
enum class Grade { kAgain = 1, kHard = 2, kGood = 3, kEasy = 4 };

// Difficulty from 1 to 10; stability in days, the time for recall to fall to 90 %.
struct MemoryState {
  double difficulty = 0;
  double stability = 0;
};

class Fsrs6 {
 public:
  explicit Fsrs6(const std::array<double, 21>& w = kFsrs6DefaultWeights);

  // The chance of recall after the days since the last review.
  double Retrievability(double elapsed_days, double stability) const;
  // The state after a review graded so, the days after the last one (none: the first review).
  // Reviews on the same day (fewer than one day apart) follow the short-term formula.
  MemoryState Next(const std::optional<MemoryState>& state, double elapsed_days, Grade g) const;
  // Whole days until recall falls to the retention wished for, at least one.
  int IntervalDays(double stability, double desired_retention) const;

 private:
  double InitialDifficulty(Grade g) const;
  double NextDifficulty(double d, Grade g) const;
  double RecallStability(double d, double s, double r, Grade g) const;
  double ForgetStability(double d, double s, double r) const;
  double ShortTermStability(double s, Grade g) const;

  std::array<double, 21> w_;
  double decay_;
  double factor_;
};

}  // namespace valtoria
