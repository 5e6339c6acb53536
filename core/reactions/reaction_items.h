// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a check of a reaction says of the student's items: each formula typed is diagnosed as
// the naming screen would judge it written from the compound's name, and the coefficients and
// the weights are one skill each.
#pragma once

#include <vector>

#include "core/naming/answer_kind.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_layout.h"
#include "core/reactions/reaction_level.h"
#include "core/reactions/reaction_problem.h"
#include "core/reactions/reaction_steps.h"
#include "core/state/practice.h"

namespace valtoria {

// The formula fields the level asks for (not given): reactants, products or both.
bool AsksFormula(const ReactionLevel& level, int k);

// The items of the compounds whose formulas the level asks for, each as a name-to-formula
// item, and the coefficients (and at the weights level the weights): every item a reaction of
// these compounds can test.
std::vector<PracticeItem> ReactionItems(const ReactionProblem& problem, const ReactionLevel& level);

// The items a check judged. A check of the equation judges each asked formula typed (a right
// one passes its compound's items, a wrong one fails those its faults point at; an empty one
// judges none) and the coefficients; a check of the weights judges only the weights, the
// equation having been judged right before.
std::vector<ItemOutcome> ReactionOutcomes(const ReactionProblem& problem,
                                          const ReactionLevel& level, const CheckTransition& t,
                                          const EquationMarks& marks,
                                          const WeightMarks& weight_marks, const KnownNames& known);

}  // namespace valtoria
