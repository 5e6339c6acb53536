// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Balancing a double replacement: the worked examples with their passes, the reduction to
// lowest terms, and every pair of ionic reactants of both books.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/reactions/balance.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_problem.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/reaction_sweep.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

struct BalanceCase {
  const char* label;
  IonCounts counts;
  Coefficients balanced;  // before the reduction
  int passes;
  Coefficients answer;  // after it
};

class BalanceExampleTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceExampleTest, BalancesInItsPassesAndReducesToLowestTerms) {
  const BalanceCase& c = GetParam();
  const Balancing b = BalanceEquation(c.counts);
  EXPECT_EQ(b.failure, nullptr);
  EXPECT_EQ(b.coef, c.balanced);
  EXPECT_EQ(b.tries, c.passes);
  Coefficients reduced = b.coef;
  S42_Reduce_Coefficients(reduced);
  EXPECT_EQ(reduced, c.answer);
  EXPECT_TRUE(S42_V_B_E(c.counts, reduced));
}

// Counts as {iA, iB, iC, iD, ia, ib, ic, id}.
INSTANTIATE_TEST_SUITE_P(
    Examples, BalanceExampleTest,
    ::testing::Values(
        // NaCl + KBr -> NaBr + KCl
        BalanceCase{"SameCharges", {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1}, 1, {1, 1, 1, 1}},
        // CaSO4 + NaCl -> CaCl2 + Na2SO4
        BalanceCase{"CaSO4_NaCl", {1, 1, 1, 1, 1, 1, 2, 2}, {1, 2, 1, 1}, 1, {1, 2, 1, 1}},
        // NaCl + CaSO4 -> Na2SO4 + CaCl2
        BalanceCase{"NaCl_CaSO4", {1, 1, 1, 1, 2, 2, 1, 1}, {2, 1, 1, 1}, 2, {2, 1, 1, 1}},
        // NaCl + Ca3(PO4)2 -> Na3PO4 + CaCl2
        BalanceCase{"NaCl_Ca3PO42", {1, 1, 3, 2, 3, 2, 1, 1}, {6, 1, 2, 3}, 2, {6, 1, 2, 3}},
        // NaNO3 + CaCl2 -> NaCl + Ca(NO3)2: a polyatomic ion counted twice in a product
        BalanceCase{"NaNO3_CaCl2", {1, 1, 1, 2, 1, 2, 1, 1}, {2, 1, 2, 1}, 1, {2, 1, 2, 1}},
        // Sn3(PO4)4 + PbCl4 -> SnCl4 + Pb3(PO4)4: 4, 12, 12, 4 is answered in lowest terms
        BalanceCase{"Sn3PO44_PbCl4", {3, 4, 1, 4, 1, 4, 3, 4}, {4, 12, 12, 4}, 2, {1, 3, 3, 1}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BalanceTest, APassThatCannotBalanceNamesItsCheck) {
  // The second cation would need fewer on the left than the right already has.
  const Balancing b = BalanceEquation(IonCounts{1, 1, 1, 1, 1, 1, 2, 1});
  ASSERT_NE(b.failure, nullptr);
  EXPECT_STREQ(b.failure,
               "ERROR CScreen_4_2::S42_10_Balance_Equation-6 Cannot Balance The Equation");
}

struct ReduceCase {
  const char* label;
  Coefficients given;
  Coefficients reduced;
};

class ReduceTest : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(ReduceTest, DividesByTheGreatestCommonDivisor) {
  Coefficients c = GetParam().given;
  S42_Reduce_Coefficients(c);
  EXPECT_EQ(c, GetParam().reduced);
}

INSTANTIATE_TEST_SUITE_P(Sets, ReduceTest,
                         ::testing::Values(ReduceCase{"Four", {4, 8, 4, 8}, {1, 2, 1, 2}},
                                           ReduceCase{"Two", {2, 6, 6, 2}, {1, 3, 3, 1}},
                                           ReduceCase{"Six", {12, 18, 6, 30}, {2, 3, 1, 5}},
                                           ReduceCase{"Seven", {7, 14, 7, 21}, {1, 2, 1, 3}},
                                           ReduceCase{"Lowest", {6, 1, 2, 3}, {6, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VerifyTest, AFailedVerificationListsTheCoefficientsAndCounts) {
  const IonCounts n{1, 1, 1, 1, 2, 2, 1, 1};
  const Coefficients c{1, 1, 1, 1};
  EXPECT_FALSE(S42_V_B_E(n, c));
  EXPECT_EQ(VerifyFailureText(n, c),
            "ERROR CScreen_4_2::S42_V_B_E-3 \n Coef-1 1 1 1 iA-1 1 1 1 ia-2 2 1 1");
}

// Atoms per element of a formula, read from its text alone: "Ca3(PO4)2" -> Ca 3, P 2, O 8.
using Atoms = std::map<std::string, int>;

int ReadCount(const std::string& f, std::size_t& i) {
  int n = 0;
  bool any = false;
  while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
    n = n * 10 + (f[i++] - '0');
    any = true;
  }
  return any ? n : 1;
}

Atoms ReadAtoms(const std::string& f, std::size_t& i) {
  Atoms atoms;
  while (i < f.size() && f[i] != ')') {
    Atoms part;
    if (f[i] == '(') {
      ++i;
      part = ReadAtoms(f, i);
      ++i;  // ')'
    } else {
      std::string symbol(1, f[i++]);
      while (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) symbol += f[i++];
      part[symbol] = 1;
    }
    const int count = ReadCount(f, i);
    for (const auto& [symbol, n] : part) atoms[symbol] += n * count;
  }
  return atoms;
}

Atoms AtomsOf(const std::string& formula) {
  std::size_t i = 0;
  return ReadAtoms(formula, i);
}

TEST(AtomsOfTest, ReadsGroupsAndCounts) {
  EXPECT_EQ(AtomsOf("Ca3(PO4)2"), (Atoms{{"Ca", 3}, {"P", 2}, {"O", 8}}));
  EXPECT_EQ(AtomsOf("(Hg2)3(PO4)2"), (Atoms{{"Hg", 6}, {"P", 2}, {"O", 8}}));
  EXPECT_EQ(AtomsOf("NaCl"), (Atoms{{"Na", 1}, {"Cl", 1}}));
}

class ReactionSweepTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

// Every compound either book can form as a reactant (each cation row with every anion row it
// can meet), in pairs both ways round: each balances, verifies, is in lowest terms, and has
// the same atoms on both sides as its formulas say.
TEST_P(ReactionSweepTest, EveryPairOfReactantsBalancesInLowestTerms) {
  const std::vector<ReactionCompound> reactants = testing::EveryReactant(GetParam());
  testing::ProductCache products(reactants);
  auto product = [&](std::size_t cation_of, std::size_t anion_of) -> const ReactionCompound& {
    return products.Of(cation_of, anion_of);
  };
  std::map<std::string, Atoms> atoms_of;
  auto atoms = [&](const std::string& formula) -> const Atoms& {
    auto [it, added] = atoms_of.try_emplace(formula);
    if (added) it->second = AtomsOf(formula);
    return it->second;
  };

  long pairs = 0;
  long never_posed = 0;
  int failures = 0;
  for (std::size_t i = 0; i < reactants.size() && failures < 10; ++i) {
    for (std::size_t j = 0; j < reactants.size() && failures < 10; ++j) {
      const ReactionCompound& aa = reactants[i];
      const ReactionCompound& bb = reactants[j];
      if (ExchangeMakesNoCompound(aa, bb)) {
        ++never_posed;
        continue;
      }
      const ReactionCompound& ab = product(i, j);
      const ReactionCompound& ba = product(j, i);
      const IonCounts n{aa.iNumCation, aa.iNumAnion, bb.iNumCation, bb.iNumAnion,
                        ab.iNumCation, ba.iNumAnion, ba.iNumCation, ab.iNumAnion};
      const Balancing b = BalanceEquation(n);
      Coefficients c = b.coef;
      S42_Reduce_Coefficients(c);
      const std::string where = aa.csReactionFormula + " + " + bb.csReactionFormula + " -> " +
                                ab.csReactionFormula + " + " + ba.csReactionFormula;
      Atoms left;
      Atoms right;
      for (const auto& [symbol, count] : atoms(aa.csReactionFormula)) left[symbol] += c[0] * count;
      for (const auto& [symbol, count] : atoms(bb.csReactionFormula)) left[symbol] += c[1] * count;
      for (const auto& [symbol, count] : atoms(ab.csReactionFormula)) right[symbol] += c[2] * count;
      for (const auto& [symbol, count] : atoms(ba.csReactionFormula)) right[symbol] += c[3] * count;
      const bool ok = b.failure == nullptr && b.tries <= 2 && S42_V_B_E(n, c) && left == right &&
                      std::gcd(std::gcd(c[0], c[1]), std::gcd(c[2], c[3])) == 1;
      if (!ok) {
        ++failures;
        ADD_FAILURE() << where << " gives " << c[0] << " " << c[1] << " " << c[2] << " " << c[3]
                      << " after " << b.tries << " passes"
                      << (b.failure != nullptr ? b.failure : "");
      }
      ++pairs;
    }
  }
  EXPECT_TRUE(platform.exits.empty());
  // Every metal cation (ammonium too) with every anion, but for the pairs that make no compound:
  // nine in the college book, eighteen in the high-school one.
  const long compounds = GetParam() == BOOK_COLLEGE ? 25 * 28 - 9 : 25 * 27 - 18;
  EXPECT_EQ(static_cast<long>(reactants.size()), compounds);
  EXPECT_GT(never_posed, 0);
  EXPECT_EQ(pairs + never_posed, compounds * compounds);
}

INSTANTIATE_TEST_SUITE_P(Books, ReactionSweepTest,
                         ::testing::Values(BOOK_COLLEGE, BOOK_HIGH_SCHOOL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == BOOK_COLLEGE ? "College" : "HighSchool";
                         });

class BuildReactionTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

// Drawn as "Generate" draws them, acids ticked on the naming screen included: two ionic
// reactants, the products by exchange, balanced, weighed, and written into the state.
TEST_P(BuildReactionTest, DrawnReactionsAreBalancedIonicAndPublished) {
  testing::StartRun(GetParam(), testing::kAllTicked);
  ProgramState& s = State();
  std::set<std::string> reactants;
  for (int draw = 0; draw < 300; ++draw) {
    ResetProblemState();
    ReactionProblem p;
    ASSERT_TRUE(BuildReaction(p, *FindReactionLevel(REACTION_LEVEL_REACTIONS))) << draw;
    ASSERT_TRUE(p.exists);
    const auto& c = p.compounds;
    for (int k = 0; k < 2; ++k) {
      EXPECT_NE(c[k].eCationTypeOf, CATION_ACID) << draw;
      reactants.insert(c[k].csReactionFormula);
    }
    EXPECT_EQ(c[2].cation, c[0].cation);
    EXPECT_EQ(c[2].anion, c[1].anion);
    EXPECT_EQ(c[3].cation, c[1].cation);
    EXPECT_EQ(c[3].anion, c[0].anion);
    const Coefficients coef{c[0].iActualNumberOf, c[1].iActualNumberOf, c[2].iActualNumberOf,
                            c[3].iActualNumberOf};
    EXPECT_TRUE(S42_V_B_E(p.counts, coef)) << draw;
    EXPECT_EQ(s.iCoef_1, coef[0]);
    EXPECT_EQ(s.iCoef_4, coef[3]);
    EXPECT_EQ(s.iBalanceTries, p.iBalanceTries);
    for (int k = 0; k < _MAX_LOCATIONS; ++k) {
      EXPECT_EQ(c[k].iCpdMw, coef[k] * (c[k].iNumCation * c[k].cation.Weight +
                                        c[k].iNumAnion * c[k].anion.Weight));
      EXPECT_EQ(s.csReactionFormula[k], c[k].csReactionFormula);
      EXPECT_EQ(s.sCompoundWeight[k].CpdMw, c[k].iCpdMw);
      EXPECT_EQ(c[k].iStuGuessNumberOf, 0);
      EXPECT_TRUE(c[k].csStuFormula.empty());
    }
  }
  EXPECT_GT(reactants.size(), 100u);
  // The naming screen's acid choices are kept.
  EXPECT_EQ(s.iAcidCommon, 1);
  EXPECT_EQ(s.iAcidHarder, 1);
  EXPECT_TRUE(platform.exits.empty());
}

// Every category ticked: the reactions are of salts alone. No compound of a non-metal (a
// molecule makes no double replacement) and no product that does not exist (iron (III) nitrate
// with barium iodide would give FeI3), and every product that does exist still comes.
TEST_P(BuildReactionTest, EveryCompoundOfAReactionIsASaltThatExists) {
  testing::StartRun(GetParam(), testing::kAllTicked);
  const std::set<std::string> kNoSuchProduct = {
      "CuI2",    "FeI3",      "CoI3",    "CoBr3",  "PbI4",     "PbBr4",     "Fe(MnO4)2",
      "FeCr2O7", "Sn(MnO4)2", "SnCr2O7", "CuMnO4", "Cu2Cr2O7", "Mn(MnO4)2", "(NH4)2O"};
  const std::set<std::string> kNonMetals = {"S", "N", "Si", "Se", "Xe", "B",
                                            "C", "I", "H",  "As", "P"};
  std::set<std::string> products;
  for (int draw = 0; draw < 3000; ++draw) {
    ResetProblemState();
    ReactionProblem p;
    ASSERT_TRUE(BuildReaction(p, *FindReactionLevel(REACTION_LEVEL_REACTIONS))) << draw;
    for (const ReactionCompound& c : p.compounds) {
      ASSERT_FALSE(kNonMetals.contains(c.cation.Symbol)) << draw << ": " << c.csCpdName;
      ASSERT_FALSE(kNoSuchProduct.contains(c.csReactionFormula)) << draw << ": " << c.csCpdName;
      const bool two_peroxide =
          c.anion.Name == "peroxide" && c.cation.Charge == 2 &&
          std::set<std::string>{"Pb", "Sn", "Mn", "Co"}.contains(c.cation.Symbol);
      ASSERT_FALSE(two_peroxide) << draw << ": " << c.csCpdName;
    }
    products.insert(p.compounds[2].csReactionFormula);
  }
  EXPECT_GT(products.size(), 300u);
  EXPECT_TRUE(platform.exits.empty());
}

INSTANTIATE_TEST_SUITE_P(Books, BuildReactionTest,
                         ::testing::Values(BOOK_COLLEGE, BOOK_HIGH_SCHOOL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == BOOK_COLLEGE ? "College" : "HighSchool";
                         });

// What each level gives is there as soon as the reaction is built: formulas as if typed, and
// in the weights level one reactant's weight with the weights expected of the others.
TEST(BuildReactionTest, EachLevelGivesItsFormulasOrAWeight) {
  struct Case {
    int level;
    bool reactant_formulas, product_formulas, weight;
  };
  const Case cases[] = {{REACTION_LEVEL_REACTIONS, false, false, false},
                        {REACTION_LEVEL_PRODUCTS, true, false, false},
                        {REACTION_LEVEL_BALANCE, true, true, false},
                        {REACTION_LEVEL_WEIGHTS, false, false, true}};
  testing::RecordingPlatform platform;
  for (const Case& c : cases) {
    testing::StartRun(BOOK_COLLEGE, testing::kDefaults);
    ReactionProblem p;
    ASSERT_TRUE(BuildReaction(p, *FindReactionLevel(c.level))) << c.level;
    int given_weights = 0;
    for (int k = 0; k < _MAX_LOCATIONS; ++k) {
      const ReactionCompound& r = p.compounds[k];
      const bool given = k < 2 ? c.reactant_formulas : c.product_formulas;
      EXPECT_EQ(r.csStuFormula, given ? r.csReactionFormula : "") << c.level << " " << k;
      EXPECT_EQ(r.iStuGuessNumberOf, 0) << c.level << " " << k;
      given_weights += r.iGivenWt != 0;
      if (c.weight && AsksWeight(r)) {
        EXPECT_GT(r.iCalculWt, 0) << k;
      }
    }
    EXPECT_EQ(given_weights, c.weight ? 1 : 0) << c.level;
    EXPECT_EQ(State().sCompoundWeight[0].GivenWt, p.compounds[0].iGivenWt) << c.level;
  }
}

// Reactants whose counts cannot be balanced (a cation count no neutral compound has) end the
// program with the reaction in the state for the crash report.
TEST(BalanceReactionTest, AnUnbalanceableReactionIsFatalWithItsDataInTheState) {
  testing::RecordingPlatform platform;
  testing::StartFreshRun();
  ReactionProblem p;
  const int cations[] = {1, 1, 1, 2};
  const char* formulas[] = {"NaCl", "KBr", "NaBr", "K2Cl"};
  for (int k = 0; k < 4; ++k) {
    p.compounds[k].iNumCation = cations[k];
    p.compounds[k].iNumAnion = 1;
    p.compounds[k].iCpdMw = 1000;
    p.compounds[k].csReactionFormula = formulas[k];
  }
  EXPECT_THROW(BalanceReaction(p), testing::ExitCalled);
  const ProgramState& s = State();
  EXPECT_EQ(s.csErrorFromLoc,
            "ERROR CScreen_4_2::S42_10_Balance_Equation-6 Cannot Balance The Equation");
  EXPECT_EQ(s.bBalanceError, 1);
  EXPECT_EQ(s.ic, 2);
  EXPECT_EQ(s.iBalanceTries, 1);
  EXPECT_EQ(s.csReactionFormula[3], "K2Cl");
}

TEST(BuildReactionRefusalTest, OnlyAcidsTickedIsRefusedWithTheSelectionMessage) {
  testing::RecordingPlatform platform;
  testing::StartRun(BOOK_COLLEGE, {0, 0, 0, 0, 0, 0, 1, 1});
  ReactionProblem p;
  EXPECT_FALSE(BuildReaction(p, *FindReactionLevel(REACTION_LEVEL_REACTIONS)));
  EXPECT_FALSE(p.exists);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0],
            " Must Select AT LEAST an Acid or [Cation or Non-Metal] with an Anion");
  EXPECT_TRUE(platform.exits.empty());
}

}  // namespace
}  // namespace valtoria
