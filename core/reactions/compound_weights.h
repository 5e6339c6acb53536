// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The weights of a reaction: formula weights from the ion weights, the weight given to the
// student, the expected weights with their tolerance, and the judging of typed weights. All
// weights are integers in thousandths (22990 means 22.990 g).
#pragma once

#include <array>

#include "core/reactions/reaction_problem.h"
#include "core/state/program_state.h"

namespace valtoria {

// The weight units; every compound is weighed in grams (index 1).
inline constexpr std::array<const char*, 4> csUnits = {"mg ", "g  ", "lb ", "ton"};
constexpr int kGramUnit = 1;

// The formula weight of one unit of the compound, from its ion counts and weights. An ion
// without a weight is an internal error.
void S42_Weigh_Compound(ReactionCompound& c);

// The weight records as "Generate" starts them: CpdMw -1, every other weight 0, in grams.
void S42_Clear_Weights(std::array<CompoundWeight, 4>& weights);

// The weights level: draws the given reactant and its weight (0.099 g to 99.999 g), then
// sets the expected weights.
void S42_Setup_Weights(ReactionProblem& problem);

// Reactant `given` (0 or 1) weighs w: every compound's expected weight is w times its CpdMw
// over the given one's, truncated, accepted within 5 percent (truncated) on each side.
void SetGivenWeight(ReactionProblem& problem, int given, int w);

// The compound weighed by the student: every one without a given weight.
inline bool AsksWeight(const ReactionCompound& c) {
  return c.iGivenWt == 0;
}

// Which typed weights are wrong: outside their range, or nothing typed where something is
// expected.
struct WeightMarks {
  std::array<bool, _MAX_LOCATIONS> wrong{};
  bool correct = true;
};
WeightMarks S42_Judge_Weights(const ReactionProblem& problem);

// How many digits the weight entry takes: six, or as many as the largest accepted weight has.
int S42_Weight_Digits(const ReactionProblem& problem);

// The compound's record as the program state holds it.
CompoundWeight WeightRecordOf(const ReactionCompound& c);

// The reaction's weight records into the program state.
void PublishWeights(const ReactionProblem& problem, ProgramState& s);

// The copies the weight topic lists: names, formulas, ion counts and compound weights ("Generate"
// has written the ion weight texts).
void PublishHelpCopies(const ReactionProblem& problem, ProgramState& s);

}  // namespace valtoria
