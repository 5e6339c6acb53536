// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/fsrs.h"

#include <algorithm>
#include <cmath>

namespace valtoria {

namespace {

// The model's bounds on stability (days) and difficulty.
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500;

// The enum's values run from kAgain = 1 to kEasy = 4, and the formulas calculate with those
// numbers.
double G(Grade g) {
  return static_cast<double>(static_cast<int>(g));
}

double ClampStability(double s) {
  return std::clamp(s, kMinStability, kMaxStability);
}

}  // namespace

// The factor makes recall exactly 0.9 when the elapsed days equal the stability; with the default
// weights decay_ is -0.1542 and factor_ about 0.98. factor_ reads decay_, so decay_ must stay
// declared before it in the class.
Fsrs6::Fsrs6(const std::array<double, 21>& w)
    : w_(w), decay_(-w[20]), factor_(std::pow(0.9, 1.0 / decay_) - 1.0) {}

double Fsrs6::Retrievability(double elapsed_days, double stability) const {
  return std::pow(1.0 + factor_ * elapsed_days / stability, decay_);
}

int Fsrs6::IntervalDays(double stability, double desired_retention) const {
  // Retrievability solved for the days. At a retention of 0.9 the bracket equals factor_, so the
  // interval is the stability itself; at 0.8 a stability of 10 gives about 33 days.
  const double days = stability / factor_ * (std::pow(desired_retention, 1.0 / decay_) - 1.0);
  return std::max(1, static_cast<int>(std::lround(days)));
}

double Fsrs6::InitialDifficulty(Grade g) const {
  // Not clamped here: with the default weights kAgain gives 6.41 but kEasy about -4.8. Next clamps
  // the result, while NextDifficulty uses the raw value.
  return w_[4] - std::exp((G(g) - 1.0) * w_[5]) + 1.0;
}

// The change damped as the difficulty nears 10, then drawn back towards an easy first review.
double Fsrs6::NextDifficulty(double d, Grade g) const {
  // kGood changes nothing, kAgain adds twice w_[6], and kEasy takes w_[6] off.
  const double delta = -w_[6] * (G(g) - 3.0);
  const double damped = d + delta * (10.0 - d) / 9.0;
  const double reverted = w_[7] * InitialDifficulty(Grade::kEasy) + (1.0 - w_[7]) * damped;
  return std::clamp(reverted, 1.0, 10.0);
}

double Fsrs6::RecallStability(double d, double s, double r, Grade g) const {
  const double hard = g == Grade::kHard ? w_[15] : 1.0;
  const double easy = g == Grade::kEasy ? w_[16] : 1.0;
  // The lower the recall r was, the more a success adds; at r = 1 the last bracket is 0 and the
  // stability stays as it was.
  const double growth = std::exp(w_[8]) * (11.0 - d) * std::pow(s, -w_[9]) *
                        (std::exp((1.0 - r) * w_[10]) - 1.0) * hard * easy;
  return ClampStability(s * (1.0 + growth));
}

double Fsrs6::ForgetStability(double d, double s, double r) const {
  const double after = w_[11] * std::pow(d, -w_[12]) * (std::pow(s + 1.0, w_[13]) - 1.0) *
                       std::exp((1.0 - r) * w_[14]);
  // A lapse leaves the item no more stable than s / e^(w17 w18).
  const double floor = s / std::exp(w_[17] * w_[18]);
  // The result is the smaller of floor and after, within the bounds. Clamping after first keeps
  // the upper bound from falling below the lower one.
  return std::clamp(floor, kMinStability, ClampStability(after));
}

double Fsrs6::ShortTermStability(double s, Grade g) const {
  double gain = std::pow(s, -w_[19]) * std::exp(w_[17] * (G(g) - 3.0 + w_[18]));
  // A same-day success never lowers stability.
  if (g != Grade::kAgain) gain = std::max(gain, 1.0);
  return ClampStability(s * gain);
}

MemoryState Fsrs6::Next(const std::optional<MemoryState>& state, double elapsed_days,
                        Grade g) const {
  if (!state) {
    // Grades 1 to 4 pick w_[0] to w_[3] as the first stability; elapsed_days is not used.
    return {std::clamp(InitialDifficulty(g), 1.0, 10.0),
            ClampStability(w_[static_cast<int>(g) - 1])};
  }
  const double d = state->difficulty;
  const double s = state->stability;
  double next_s = 0;
  // Tested before the grade, so a same-day failure takes the short-term formula too, not
  // ForgetStability.
  if (elapsed_days < 1.0) {
    next_s = ShortTermStability(s, g);
  } else if (g == Grade::kAgain) {
    next_s = ForgetStability(d, s, Retrievability(elapsed_days, s));
  } else {
    next_s = RecallStability(d, s, Retrievability(elapsed_days, s), g);
  }
  return {NextDifficulty(d, g), next_s};
}

}  // namespace valtoria
