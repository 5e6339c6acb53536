// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_items.h"

#include <algorithm>

#include "core/naming/formula_check.h"
#include "core/practice/practice_items.h"

namespace valtoria {

namespace {

// A compound met twice in one check (the same ion in both reactants) counts once, failed if
// either time failed it.
void Merge(std::vector<ItemOutcome>& into, const std::vector<ItemOutcome>& outcomes) {
  // New items are appended, so the order of first meeting is kept. Items are the same when their
  // keys are equal.
  for (const ItemOutcome& o : outcomes) {
    const auto same = std::find_if(into.begin(), into.end(),
                                   [&o](const ItemOutcome& e) { return e.item.key == o.item.key; });
    if (same == into.end()) {
      into.push_back(o);
    } else {
      // A failure sticks: failed then passed is still failed, whichever comes first.
      same->passed = same->passed && o.passed;
    }
  }
}

}  // namespace

// Slots 0 and 1 hold the reactants, 2 and 3 the products.
bool AsksFormula(const ReactionLevel& level, int k) {
  return k < 2 ? !level.gives_reactant_formulas : !level.gives_product_formulas;
}

std::vector<PracticeItem> ReactionItems(const ReactionProblem& problem,
                                        const ReactionLevel& level) {
  std::vector<ItemOutcome> all;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    if (!AsksFormula(level, k)) continue;
    // Only the items are wanted here. The outcomes are a way to get them through Merge, which
    // drops duplicates; their passed flags are ignored below.
    Merge(all, NamingOutcomes(problem.compounds[k].compound, Activity::kNameToFormula, true, {}));
  }
  std::vector<PracticeItem> items;
  for (const ItemOutcome& o : all) items.push_back(o.item);
  items.push_back(CoefficientsItem());
  if (level.level == REACTION_LEVEL_WEIGHTS) items.push_back(WeightsItem());
  return items;
}

std::vector<ItemOutcome> ReactionOutcomes(const ReactionProblem& problem,
                                          const ReactionLevel& level, const CheckTransition& t,
                                          const EquationMarks& marks,
                                          const WeightMarks& weight_marks,
                                          const KnownNames& known) {
  if (t.judges_weights) return {{WeightsItem(), weight_marks.correct}};
  std::vector<ItemOutcome> outcomes;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& c = problem.compounds[k];
    // An empty formula is skipped before its mark is looked at, so it neither passes nor fails an
    // item, even if the equation counts it as wrong.
    if (!AsksFormula(level, k) || c.csStuFormula.empty()) continue;
    if (!marks.formula_wrong[k]) {
      Merge(outcomes, NamingOutcomes(c.compound, Activity::kNameToFormula, true, {}));
      continue;
    }
    // Judged as the naming check would, but never accepted: the equation wants it exact.
    const Verdict v = CheckTypedFormula(c.compound, c.csStuFormula, known);
    // Merging with the earlier compounds means that an ion written right in one formula and wrong
    // in another ends as failed.
    Merge(outcomes, NamingOutcomes(c.compound, Activity::kNameToFormula, false, v.faults));
  }
  // The four coefficients are one item, so a single wrong one fails it.
  const bool coefficients_right =
      std::none_of(marks.coef_wrong.begin(), marks.coef_wrong.end(), [](bool w) { return w; });
  outcomes.push_back({CoefficientsItem(), coefficients_right});
  return outcomes;
}

}  // namespace valtoria
