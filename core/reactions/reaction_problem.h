// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// One reaction problem as a value: the four compounds of AA + BB -> AB + BA, the balanced
// coefficients, and the student's entries; and building it through the compound engine.
#pragma once

#include <array>
#include <string>

#include "core/engine/compound.h"
#include "core/engine/compound_sweep.h"
#include "core/reactions/balance.h"
#include "core/reactions/reaction_level.h"
#include "core/state/program_state.h"

namespace valtoria {

// Compound index: 0 reactant AA, 1 reactant BB, 2 product AB, 3 product BA.
constexpr int _MAX_LOCATIONS = 4;

struct ReactionCompound {
  CationRecord cation;
  AnionRecord anion;
  int eCationTypeOf = CATION_UNDEFINED;
  // A reactant's categories, as the engine drew it (Compound); none for a product.
  int cation_category = TYPE_NOTDEFINED;
  int anion_category = TYPE_NOTDEFINED;
  // The compound as the engine built it, so that a typed formula can be diagnosed part by part.
  Compound compound;
  std::string csCpdName;
  std::string csCationName;
  std::string csAnionName;
  std::string csCationFormula;
  std::string csAnionFormula;
  std::string csReactionFormula;
  int iNumCation = -1;
  int iNumAnion = -1;
  // Formula weight in thousandths; times the coefficient once balanced (CpdMw).
  int iCpdMw = -1;
  // The correct coefficient.
  int iActualNumberOf = 0;
  // The weights level: the weight given to the student (0 for none), the expected weight and
  // the range accepted around it.
  int iGivenWt = 0;
  int iCalculWt = 0;
  int iCalWtMax = 0;
  int iCalWtMin = 0;

  // The student's entries: 0 or empty when nothing was typed.
  int iStuGuessNumberOf = 0;
  std::string csStuFormula;
  int iStuInputWt = 0;
};

struct ReactionProblem {
  std::array<ReactionCompound, _MAX_LOCATIONS> compounds;
  IonCounts counts;
  int iBalanceTries = 0;
  // A problem was built and balanced; false when the screen opened or a selection was refused.
  bool exists = false;
};

// A reactant as the engine built it: its ions, counts, name and formula.
ReactionCompound ReactantOf(const Compound& drawn);

// Builds reactant k (0 or 1) from one engine draw. Returns true when the engine refused the
// category selection (it has told the student) and nothing was built.
bool CS42_13_Generate_Chemical_Name(int k, ReactionProblem& problem);

// Makes the compound in the program state reactant k (0 or 1), as a draw would.
void AdoptReactant(int k, ReactionProblem& problem);

// Whether exchanging the anions of the two reactants would give a product that is no compound
// (iron (III) nitrate with barium iodide gives FeI3; no_compound.h): no such reaction is posed.
bool ExchangeMakesNoCompound(const ReactionCompound& aa, const ReactionCompound& bb);

// Product k from the cation of compound g1 and the anion of compound g2, named by the rules
// of its cation's kind.
void S42_Make_Product(int k, int g1, int g2, ReactionProblem& problem);

// From the four compounds' ion counts: the coefficients balanced, reduced and verified, and
// each CpdMw multiplied by its coefficient. A reaction that cannot be balanced is fatal, with
// the reaction written into the program state for the crash report's balancing block.
void BalanceReaction(ReactionProblem& problem);

// The whole problem of the level: both reactants, both products, their weights, the balanced
// and reduced coefficients, verified; the student's entries empty but for what the level gives
// (the reactants' or all formulas as if typed; in the weights level a reactant's weight, and
// the expected weights). Writes the reaction into the program state (for the crash report and
// the help topics). Returns false when the engine refused the category selection; then the
// problem is left cleared. Acids never enter the draw, and the second reactant is drawn again
// while the exchange would pair an element with itself.
bool BuildReaction(ReactionProblem& problem, const ReactionLevel& level);

// The same problem with the two reactants chosen, as pairings of the reactions' search array
// (SetupReactionSearch), instead of drawn; no draw is made.
void BuildReactionOf(ReactionProblem& problem, const ReactionLevel& level, const Pairing& first,
                     const Pairing& second);

// The smart-search lists of the reactions screen: the ticked categories without the acids,
// which form no double replacement. The acid flags themselves are kept for the naming screen.
void SetupReactionSearch();

// The reaction's values in the program state: records, formulas, counts, coefficients,
// weights and the weight texts of the help topics.
void PublishReaction(const ReactionProblem& problem, ProgramState& s);

}  // namespace valtoria
