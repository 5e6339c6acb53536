// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// How a simulated student remembers one practice item, in three families from the memory
// literature, each with its parameters drawn per student over the ranges published for it:
// - exponential forgetting, the stability growing most after a hard recall;
// - power-law forgetting, R = (1 + t / (k S))^-c, as fitted to human retention over days and
//   weeks (Wixted and Ebbesen 1991, Rubin and Wenzel 1996: c from 0.3 to 0.7);
// - ACT-R's activation with the spacing effect of Pavlik and Anderson (2005): each study adds a
//   trace that decays as t^-d, d = c e^m + a growing with the activation m at the study, so that
//   massed study decays fast; recall is logistic in m (their fit: c 0.217, a 0.177, threshold
//   -0.704, noise 0.255, time between sessions scaled by h 0.025).
#pragma once

#include <memory>
#include <random>
#include <string>

namespace valtoria {

enum class LearnerFamily { kExponential, kPowerLaw, kActivation };

const char* FamilyName(LearnerFamily family);

// One student's parameters of the family, drawn once.
struct LearnerTraits {
  LearnerFamily family = LearnerFamily::kExponential;
  double power = 0.5;          // power law: the exponent c
  double decay_scale = 0.217;  // activation: c
  double decay_base = 0.177;   // activation: a
  double threshold = -0.704;   // activation: tau
  double noise = 0.255;        // activation: s
  double between = 0.025;      // activation: h
};

LearnerTraits DrawTraits(LearnerFamily family, std::mt19937_64& rng);

class LearnedItem {
 public:
  virtual ~LearnedItem() = default;
  // The chance of recall at the time (days); 0 before the first study.
  virtual double Recall(double day) const = 0;
  // The answer was seen at the time, after the item was recalled or not.
  virtual void Study(double day, bool recalled) = 0;
  bool Seen() const { return seen_; }

 protected:
  bool seen_ = false;
};

// A new item of the student: its difficulty drawn (log-normal around the family's mean).
std::unique_ptr<LearnedItem> NewItem(const LearnerTraits& traits, std::mt19937_64& rng);

}  // namespace valtoria
