// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_problem.h"

#include "core/engine/compound.h"
#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/engine/no_compound.h"
#include "core/engine/smart_search.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/weight_text.h"
#include "core/state/categories.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

// Runs the engine with the acid and non-metal categories off, then gives the flags back: acids
// and the molecules of non-metals make no double replacement.
template <typename F>
auto IonicOnly(F&& run) {
  // The flags live in the shared program state, so they are copied before being changed.
  ProgramState& s = State();
  const CategoryFlags kept = CategoryFlagsOf(s);
  CategoryFlags flags = kept;
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (!InReactions(kCategories[i])) flags[i] = 0;
  }
  SetCategoryFlags(s, flags);
  // The destructor runs after run() has produced its result, so the whole call sees the reduced
  // flags, and they come back even when run() throws. The reference is to the local copy above,
  // which outlives this object.
  struct Restore {
    const CategoryFlags& kept;
    ~Restore() { SetCategoryFlags(State(), kept); }
  } restore{kept};
  return run();
}

bool IsIonicCationType(int type) {
  return type == CATION_TYPE_I || type == CATION_TYPE_II;
}

// The products' counts follow the same ion order as the reactants': cation of 0, anion of 0,
// cation of 1, anion of 1. As the ions cross over, the anion of 0 is counted in compound 3 and the
// anion of 1 in compound 2. AlCl3 + Na2S -> Al2S3 + NaCl gives {1, 3, 2, 1, 2, 1, 1, 3}.
IonCounts CountsOf(const ReactionProblem& p) {
  const auto& c = p.compounds;
  return IonCounts{c[0].iNumCation, c[0].iNumAnion, c[1].iNumCation, c[1].iNumAnion,
                   c[2].iNumCation, c[3].iNumAnion, c[3].iNumCation, c[2].iNumAnion};
}

// Writes what the crash report's balancing block shows, then reports.
[[noreturn]] void ReportBalanceFailure(const ReactionProblem& p, const Coefficients& coef,
                                       const std::string& text) {
  // The coefficients go into a copy, as the problem itself is const here. Publishing must come
  // before the report, which does not return.
  ProgramState& s = State();
  ReactionProblem shown = p;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) shown.compounds[k].iActualNumberOf = coef[k];
  PublishReaction(shown, s);
  s.bBalanceError = 1;
  ReportFatalError(text);
}

}  // namespace

// The flags are given back afterwards, but the search array stays as built, without the categories
// switched off.
void SetupReactionSearch() {
  IonicOnly([] {
    SetupSmartSearchArray();
    return 0;
  });
}

// Returns true when the generator yields nothing, leaving the problem untouched. Array setup and
// draw share one IonicOnly call, so both run under the same flags.
bool CS42_13_Generate_Chemical_Name(int k, ReactionProblem& problem) {
  ProgramState& s = State();
  if (IonicOnly([] {
        SetupSmartSearchArray();
        return Generate_Chemical_Name();
      })) {
    return true;
  }
  if (s.csProgramChemicalName == INIT_CSTRING) {
    ReportFatalError("CScreen_4_2::CS42_13_Generate_Chemical_Name-1 csProgramChemicalName ERROR");
  }
  // The formula must be in the state before AdoptReactant takes its snapshot of the current
  // compound.
  Calculate_Chemical_Formula();
  AdoptReactant(k, problem);
  return false;
}

// Takes whatever compound the program state holds now, so the caller must have built it, name and
// formula, just before.
void AdoptReactant(int k, ReactionProblem& problem) {
  const Compound drawn = CurrentCompound(State());
  // Acids and non-metals are kept out of the draw, so a reactant is always one metal cation (or
  // ammonium) with one anion.
  if (!IsIonicCationType(drawn.tCationType)) {
    ReportFatalError("CScreen_4_2::CS42_13_Generate_Chemical_Name-3 e_AA_NameType ERROR");
  }
  // A weight of -1 means not set; it is stopped here before it can enter the compound's weight.
  if (drawn.sCationSelected.Weight == -1 || drawn.sAnionSelected.Weight == -1) {
    ReportFatalError("CScreen_4_2::CS42_13_Generate_Chemical_Name-1B Mw not set");
  }
  problem.compounds[k] = ReactantOf(drawn);
}

ReactionCompound ReactantOf(const Compound& drawn) {
  ReactionCompound c;
  c.eCationTypeOf = drawn.tCationType;
  c.csCationName = drawn.csCompleteCationName;
  c.csCationFormula = drawn.csCompleteCationFormula;
  c.csAnionName = drawn.csCompleteAnionName;
  c.csAnionFormula = drawn.csCompleteAnionFormula;
  c.iNumCation = drawn.iNumCatInFormula;
  c.iNumAnion = drawn.iNumAnInFormula;
  c.csCpdName = drawn.csProgramChemicalName;
  c.csReactionFormula = drawn.csProgramChemicalFormula;
  c.cation = drawn.sCationSelected;
  c.anion = drawn.sAnionSelected;
  c.cation_category = drawn.cation_category;
  c.anion_category = drawn.anion_category;
  c.compound = drawn;
  return c;
}

// Tests both crossed pairs, first cation with second anion and the reverse; one bad product is
// enough to reject the reaction.
bool ExchangeMakesNoCompound(const ReactionCompound& aa, const ReactionCompound& bb) {
  return MakesNoCompound(aa.cation, bb.anion) || MakesNoCompound(bb.cation, aa.anion);
}

// Takes the cation of g1 and the anion of g2. The engine works on the shared state, so the
// selection and cation type are set there before the name and formula are built, overwriting the
// compound that was current.
void S42_Make_Product(int k, int g1, int g2, ReactionProblem& problem) {
  ProgramState& s = State();
  ReactionCompound& c = problem.compounds[k];
  s.sCationSelected = problem.compounds[g1].cation;
  s.sAnionSelected = problem.compounds[g2].anion;
  c.cation = s.sCationSelected;
  c.anion = s.sAnionSelected;
  s.tCationType = problem.compounds[g1].eCationTypeOf;
  // A product keeps no cation type, so it cannot serve as g1 for another product.
  c.eCationTypeOf = CATION_UNDEFINED;
  Build_Compound_Name();
  Calculate_Chemical_Formula();
  const Compound built = CurrentCompound(s);
  c.compound = built;
  c.csAnionName = built.csCompleteAnionName;
  c.csCationName = built.csCompleteCationName;
  c.csCpdName = built.csProgramChemicalName;
  c.iNumCation = built.inum_cat;
  c.iNumAnion = built.inum_an;
  c.csCationFormula = built.csCompleteCationFormula;
  c.csAnionFormula = built.csCompleteAnionFormula;
  c.csReactionFormula = built.csProgramChemicalFormula;
}

// Needs all four compounds with their ion counts and weights in place. Run it once per problem:
// the weights are multiplied in place, so a second run would multiply them again.
void BalanceReaction(ReactionProblem& p) {
  p.counts = CountsOf(p);
  const Balancing b = BalanceEquation(p.counts);
  p.iBalanceTries = b.tries;
  if (b.failure != nullptr) ReportBalanceFailure(p, b.coef, b.failure);
  Coefficients coef = b.coef;
  S42_Reduce_Coefficients(coef);
  // Checked after the reduction, so the coefficients verified are the ones stored.
  if (!S42_V_B_E(p.counts, coef)) ReportBalanceFailure(p, coef, VerifyFailureText(p.counts, coef));
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    p.compounds[k].iActualNumberOf = coef[k];
    // From here on the weight is that of all the formula units: 58.5 with coefficient 6 becomes
    // 351.
    p.compounds[k].iCpdMw *= coef[k];
  }
}

namespace {

// The formulas the level gives are entered as if typed; the weights level gives a reactant's
// weight.
void GiveWhatTheLevelGives(ReactionProblem& problem, const ReactionLevel& level) {
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    ReactionCompound& c = problem.compounds[k];
    // Compounds 0 and 1 are the reactants, 2 and 3 the products.
    if (k < 2 ? level.gives_reactant_formulas : level.gives_product_formulas) {
      c.csStuFormula = c.csReactionFormula;
    }
  }
  if (level.level == REACTION_LEVEL_WEIGHTS) {
    S42_Setup_Weights(problem);
    PublishWeights(problem, State());
  }
}

}  // namespace

namespace {

// The products, weights and balance of a problem whose reactants are in place.
void CompleteReaction(ReactionProblem& problem, const ReactionLevel& level) {
  // The steps build on each other: products need both reactants, weighing needs the products'
  // ions, and balancing multiplies the weights. The problem counts as existing only once it is
  // balanced, since a balancing failure does not return.
  S42_Make_Product(2, 0, 1, problem);
  S42_Make_Product(3, 1, 0, problem);
  for (ReactionCompound& c : problem.compounds) S42_Weigh_Compound(c);
  BalanceReaction(problem);
  problem.exists = true;
  PublishReaction(problem, State());
  GiveWhatTheLevelGives(problem, level);
}

}  // namespace

bool BuildReaction(ReactionProblem& problem, const ReactionLevel& level) {
  // Both reactants drawn again while a product would be no compound (Fe(NO3)3 + BaI2 -> FeI3).
  do {
    // Starts empty on each pass, so nothing of a rejected pair remains. If the first draw fails,
    // the second is not tried, and the caller gets false with an empty problem.
    problem = ReactionProblem{};
    if (CS42_13_Generate_Chemical_Name(0, problem) || CS42_13_Generate_Chemical_Name(1, problem)) {
      problem = ReactionProblem{};
      return false;
    }
  } while (ExchangeMakesNoCompound(problem.compounds[0], problem.compounds[1]));
  CompleteReaction(problem, level);
  return true;
}

// Unlike BuildReaction, this does not test the exchange, so the pairings must already be known to
// give two compounds, as ReactionPlanner::Draw ensures. Each pairing is adopted before the next is
// built, because both pass through the same state.
void BuildReactionOf(ReactionProblem& problem, const ReactionLevel& level, const Pairing& first,
                     const Pairing& second) {
  problem = ReactionProblem{};
  BuildPairing(first);
  AdoptReactant(0, problem);
  BuildPairing(second);
  AdoptReactant(1, problem);
  CompleteReaction(problem, level);
}

void PublishReaction(const ReactionProblem& p, ProgramState& s) {
  s.iCoef_1 = p.compounds[0].iActualNumberOf;
  s.iCoef_2 = p.compounds[1].iActualNumberOf;
  s.iCoef_3 = p.compounds[2].iActualNumberOf;
  s.iCoef_4 = p.compounds[3].iActualNumberOf;
  s.iA = p.counts.iA;
  s.iB = p.counts.iB;
  s.iC = p.counts.iC;
  s.iD = p.counts.iD;
  s.ia = p.counts.ia;
  s.ib = p.counts.ib;
  s.ic = p.counts.ic;
  s.id = p.counts.id;
  s.iBalanceTries = p.iBalanceTries;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& c = p.compounds[k];
    s.sReactionCation[k] = c.cation;
    s.sReactionAnion[k] = c.anion;
    s.csReactionFormula[k] = c.csReactionFormula;
    s.sCompoundWeight[k] = WeightRecordOf(c);
    // A compound lacking either ion leaves its four help texts as they were.
    if (c.iNumCation < 1 || c.iNumAnion < 1) continue;
    s.csHelpCationMw[k] = S42_Weight_Text(c.cation.Weight);
    s.csHelpAnionMw[k] = S42_Weight_Text(c.anion.Weight);
    // The part is for one formula unit, without the coefficient: three anions of weight 35.5 give
    // the text for 106.5.
    s.csHelpCationPart[k] = S42_Weight_Text(c.iNumCation * c.cation.Weight);
    s.csHelpAnionPart[k] = S42_Weight_Text(c.iNumAnion * c.anion.Weight);
  }
}

}  // namespace valtoria
