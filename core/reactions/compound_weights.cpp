// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/compound_weights.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/engine/random.h"
#include "core/reactions/weight_text.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

constexpr int kLightestGiven = 99;
constexpr int kHeaviestGiven = 99999;

// Zero and negative numbers count as one digit.
int DigitsOf(long long n) {
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

void S42_Weigh_Compound(ReactionCompound& c) {
  if (c.anion.Weight < 1 || c.cation.Weight < 1) {
    ReportFatalError("ERROR CScreen_4_2::S42_20_OnBnClicked42_Generate- k  Mw < 0");
  }
  c.iCpdMw = c.iNumAnion * c.anion.Weight + c.iNumCation * c.cation.Weight;
}

void S42_Clear_Weights(std::array<CompoundWeight, 4>& weights) {
  // The molecular weight of -1 marks a cleared record; the other numbers are 0.
  for (CompoundWeight& w : weights) w = CompoundWeight{-1, 0, 0, 0, 0, 0, kGramUnit};
}

void S42_Setup_Weights(ReactionProblem& problem) {
  // This draw is used for its parity alone: even gives the weight of the first compound, odd that
  // of the second. The weight itself is the second draw, so swapping the two changes the problem.
  const int r = RangedRandDemo(kLightestGiven, kHeaviestGiven);
  const int w = RangedRandDemo(kLightestGiven, kHeaviestGiven);
  SetGivenWeight(problem, r % 2 == 0 ? 0 : 1, w);
}

// `given` must be 0 or 1, and S42_Weigh_Compound must have filled each iCpdMw, since the given one
// is the divisor. With w = 1000, a given iCpdMw of 200 and another of 58, the other weighs 1000 *
// 58 / 200 = 290; its tolerance is 14 and its range 276 to 304.
void SetGivenWeight(ReactionProblem& problem, int given, int w) {
  auto& c = problem.compounds;
  const int other = 1 - given;
  c[given].iGivenWt = w;
  c[given].iCalculWt = w;
  const std::int64_t given_mw = c[given].iCpdMw;
  for (const int k : {given, other, 3, 2}) {
    ReactionCompound& cpd = c[k];
    if (k != given) {
      // Multiplied before dividing, as 58 / 200 alone would be 0, and in 64 bits because the
      // product can pass the int range.
      const std::int64_t expected = std::int64_t{w} * cpd.iCpdMw / given_mw;
      if (expected > std::numeric_limits<int>::max()) {
        ReportFatalErrorF("ERROR CScreen_4_2::S42_Setup_Weights- %d CalculWt %lld", k,
                          static_cast<long long>(expected));
      }
      cpd.iCalculWt = static_cast<int>(expected);
    }
    // Five percent, truncated: the integer part of CalculWt x 0.05, exactly. The range ends at
    // the largest weight a field holds.
    const int tol = cpd.iCalculWt / 20;
    cpd.iCalWtMax = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{cpd.iCalculWt} + tol, std::numeric_limits<int>::max()));
    cpd.iCalWtMin = cpd.iCalculWt - tol;
  }
}

WeightMarks S42_Judge_Weights(const ReactionProblem& problem) {
  WeightMarks m;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& c = problem.compounds[k];
    if (!AsksWeight(c)) continue;
    // Nothing typed is wrong, unless the expected weight itself is 0 (a tiny share of a light
    // given weight): then 0 is the answer, and the only one.
    const bool empty_wrong = c.iStuInputWt == 0 && c.iCalculWt != 0;
    m.wrong[k] = empty_wrong || c.iStuInputWt < c.iCalWtMin || c.iStuInputWt > c.iCalWtMax;
    // Cleared by any wrong weight and never set again, so one mistake fails the whole problem.
    if (m.wrong[k]) m.correct = false;
  }
  return m;
}

int S42_Weight_Digits(const ReactionProblem& problem) {
  int digits = 6;
  for (const ReactionCompound& c : problem.compounds) {
    // Measured on the top of the range, so that any accepted answer fits: 980000 has six digits,
    // but its top, 1029000, needs seven.
    if (AsksWeight(c) && c.iCalWtMax > 0) digits = std::max(digits, DigitsOf(c.iCalWtMax));
  }
  return digits;
}

// The values go in by position, so their order must follow CompoundWeight's fields, as in
// S42_Clear_Weights.
CompoundWeight WeightRecordOf(const ReactionCompound& c) {
  return CompoundWeight{c.iCpdMw,    c.iGivenWt,    c.iCalculWt, c.iCalWtMax,
                        c.iCalWtMin, c.iStuInputWt, kGramUnit};
}

// Copies the values as they stand now; a later change to the problem needs another call.
void PublishWeights(const ReactionProblem& problem, ProgramState& s) {
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    s.sCompoundWeight[k] = WeightRecordOf(problem.compounds[k]);
  }
}

void PublishHelpCopies(const ReactionProblem& problem, ProgramState& s) {
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& c = problem.compounds[k];
    s.csHelpCpdName[k] = c.csCpdName;
    s.csHelpCpdFormula[k] = c.csReactionFormula;
    s.csHelpCpdMw[k] = S42_Weight_Text(c.iCpdMw);
    s.csHelpCationName[k] = c.csCationName;
    s.csHelpAnionName[k] = c.csAnionName;
    s.iHelpNumCation[k] = c.iNumCation;
    s.iHelpNumAnion[k] = c.iNumAnion;
  }
}

}  // namespace valtoria
