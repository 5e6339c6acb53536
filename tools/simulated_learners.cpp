// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/simulated_learners.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace valtoria {

namespace {

double Uniform(std::mt19937_64& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}

// Exponential and power-law items share the stability: the days until recall falls to 1/e; it
// grows with each recall, the more the harder the recall was, and halves on a failure.
class StabilityItem : public LearnedItem {
 public:
  StabilityItem(double difficulty, double power) : difficulty_(difficulty), power_(power) {}

  double Recall(double day) const override {
    if (!seen_) return 0;
    const double t = std::max(0.0, day - last_);
    if (power_ <= 0) return std::exp(-t / stability_);
    // (1 + t / (k S))^-c is 1/e at t = S, as the exponential is.
    const double k = 1 / (std::exp(1 / power_) - 1);
    return std::pow(1 + t / (k * stability_), -power_);
  }

  void Study(double day, bool recalled) override {
    const double r = Recall(day);
    const double first = 1.5 / difficulty_;
    if (!seen_) {
      stability_ = first;
    } else if (recalled) {
      // Spacing: a review that was hard to recall strengthens most; one the same day, little.
      stability_ *= 1 + (0.5 + 4 * std::pow(1 - r, 0.8)) / difficulty_;
    } else {
      stability_ = std::max(first, 0.5 * stability_);
    }
    seen_ = true;
    last_ = day;
  }

 private:
  double difficulty_;
  double power_;  // 0: exponential
  double stability_ = 0;
  double last_ = 0;
};

// ACT-R: the traces of every study, each with its own decay.
class ActivationItem : public LearnedItem {
 public:
  ActivationItem(const LearnerTraits& t, double easiness) : t_(t), easiness_(easiness) {}

  double Recall(double day) const override {
    if (!seen_) return 0;
    const double m = Activation(Psychological(day));
    return 1 / (1 + std::exp((t_.threshold - m) / t_.noise));
  }

  void Study(double day, bool /*recalled*/) override {
    const double at = Psychological(day);
    const double m = seen_ ? Activation(at) : -std::numeric_limits<double>::infinity();
    traces_.emplace_back(at, t_.decay_scale * std::exp(m) + t_.decay_base);
    seen_ = true;
  }

 private:
  // Seconds, those between sessions (days) counting h each: forgetting slows between sessions.
  double Psychological(double day) const {
    const double whole = std::floor(day);
    return whole * 86400 * t_.between + (day - whole) * 86400;
  }

  double Activation(double at) const {
    double sum = 0;
    for (const auto& [when, decay] : traces_) sum += std::pow(std::max(1.0, at - when), -decay);
    return easiness_ + std::log(sum);
  }

  LearnerTraits t_;
  double easiness_;
  std::vector<std::pair<double, double>> traces_;  // psychological time, decay
};

}  // namespace

const char* FamilyName(LearnerFamily family) {
  switch (family) {
    case LearnerFamily::kExponential:
      return "exponential";
    case LearnerFamily::kPowerLaw:
      return "power law";
    case LearnerFamily::kActivation:
      return "activation";
  }
  return "";
}

LearnerTraits DrawTraits(LearnerFamily family, std::mt19937_64& rng) {
  LearnerTraits t;
  t.family = family;
  t.power = Uniform(rng, 0.3, 0.7);
  // Pavlik and Anderson's fits, varied by a third around them.
  t.decay_scale = Uniform(rng, 0.15, 0.28);
  t.decay_base = Uniform(rng, 0.12, 0.23);
  t.threshold = Uniform(rng, -0.9, -0.5);
  t.noise = Uniform(rng, 0.2, 0.3);
  t.between = Uniform(rng, 0.017, 0.033);
  return t;
}

std::unique_ptr<LearnedItem> NewItem(const LearnerTraits& traits, std::mt19937_64& rng) {
  const double spread = std::normal_distribution<double>(0, 0.4)(rng);
  switch (traits.family) {
    case LearnerFamily::kExponential:
      return std::make_unique<StabilityItem>(std::exp(spread), 0);
    case LearnerFamily::kPowerLaw:
      return std::make_unique<StabilityItem>(std::exp(spread), traits.power);
    case LearnerFamily::kActivation:
      return std::make_unique<ActivationItem>(traits, -0.75 * spread);
  }
  return nullptr;
}

}  // namespace valtoria
