// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The items a judged naming answer passes and fails, from the kinds of fault its checks named.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/practice/practice_items.h"

namespace valtoria {
namespace {

// Fills the fields of a compound by hand, so the tests need no book and no random problem. Whether
// the metal takes several charges decides both the name type and the cation's mark, which must
// agree.
Compound Ionic(const char* cation, const char* cation_name, bool multi, const char* anion,
               const char* anion_name, bool poly, int cations, int anions) {
  Compound c;
  c.eNameType = multi ? NAME_TYPE_II : NAME_TYPE_I;
  c.sCationSelected.Symbol = cation;
  c.sCationSelected.Name = cation_name;
  c.sCationSelected.Multi_Charge = multi ? MARK_YES : MARK_NO;
  // The cation is never polyatomic here, so parentheses can come only from the anion.
  c.sCationSelected.PolyAtomic = MARK_NO;
  c.sAnionSelected.Symbol = anion;
  c.sAnionSelected.PolyAtomic = poly ? MARK_YES : MARK_NO;
  c.csCompleteCationName = cation_name;
  c.csCompleteAnionName = anion_name;
  // The counts are given, not worked out from charges: for iron (III) sulfate 2 and 3, since two
  // ions of 3+ balance three of 2-.
  c.iNumCatInFormula = cations;
  c.iNumAnInFormula = anions;
  return c;
}

// Touches every kind of item an ionic compound can use in these tests: a cation, an anion, a
// numeral for the metal of several charges, subscripts as the counts are not one, and parentheses
// around a polyatomic anion taken more than once.
const Compound kIronSulfate = Ionic("Fe", "iron (III)", true, "SO4", "sulfate", true, 2, 3);
// The opposite case: one charge, one of each ion and no polyatomic ion, so only the cation and the
// anion are left to judge.
const Compound kSodiumChloride = Ionic("Na", "sodium", false, "Cl", "chloride", false, 1, 1);

// Built like an ionic compound and then given the third name type. That alone turns the cation
// item into a non-metal one and the counts 2 and 3 into prefixes instead of subscripts.
Compound DinitrogenTrioxide() {
  Compound c = Ionic("N", "nitrogen", false, "O", "oxide", false, 2, 3);
  c.eNameType = NAME_TYPE_III;
  return c;
}

// An acid is judged as a whole by its own formula and name, so the ion fields and counts keep
// their defaults.
Compound SulfuricAcid() {
  Compound c;
  c.eNameType = NAME_ACID;
  c.sAcidSelected.Formula = "H2SO4";
  c.sAcidSelected.Name = "sulfuric acid";
  return c;
}

using Passed = std::map<std::string, bool>;

struct OutcomeCase {
  const char* label;
  Compound compound;
  Activity direction;
  // An accepted answer passes all its items even when a fault is noted, as with the letter case in
  // the first row.
  bool accepted;
  // For a refused answer the faults decide which items fail; the other items it used still pass.
  Faults faults;
  // The whole map is compared, so an item that is judged without being expected fails the test
  // just as a missing one does. An empty map means that the answer says nothing about any item.
  Passed expected;  // item key: passed
};

class PracticeItemsTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(PracticeItemsTest, AnswerPassesAndFailsTheItemsItUsed) {
  const OutcomeCase& c = GetParam();
  Passed got;
  // Outcomes are gathered by key, so their order does not matter.
  for (const ItemOutcome& o : NamingOutcomes(c.compound, c.direction, c.accepted, c.faults)) {
    got[o.item.key] = o.passed;
  }
  EXPECT_EQ(got, c.expected);
}

constexpr Activity kN2F = Activity::kNameToFormula;
constexpr Activity kF2N = Activity::kFormulaToName;

// The same fault reaches different items depending on the compound. A count fault fails subscripts
// and parentheses for iron (III) sulfate, but prefixes for dinitrogen trioxide. An anion fault
// fails one anion there, but for sulfuric acid both the acid itself and the general item on acid
// names. The last two rows judge nothing: an answer of the wrong kind cancels even the anion fault
// beside it, and a refusal whose only fault names no part gives no item to blame, so none is
// passed either.
INSTANTIATE_TEST_SUITE_P(Verdicts, PracticeItemsTest,
                         ::testing::Values(OutcomeCase{"RightAnswerPassesEveryItem",
                                                       kIronSulfate,
                                                       kN2F,
                                                       true,
                                                       {Fault::kCase},
                                                       {{"cation Fe name-to-formula", true},
                                                        {"anion SO4 name-to-formula", true},
                                                        {"numeral Fe", true},
                                                        {"subscripts", true},
                                                        {"parentheses", true}}},
                                           OutcomeCase{"WrongAnionFailsThatAnionOnly",
                                                       kIronSulfate,
                                                       kN2F,
                                                       false,
                                                       {Fault::kAnion},
                                                       {{"cation Fe name-to-formula", true},
                                                        {"anion SO4 name-to-formula", false},
                                                        {"numeral Fe", true},
                                                        {"subscripts", true},
                                                        {"parentheses", true}}},
                                           OutcomeCase{"NumeralFaultFailsThatMetalsNumeral",
                                                       kIronSulfate,
                                                       kF2N,
                                                       false,
                                                       {Fault::kNumeral},
                                                       {{"cation Fe formula-to-name", true},
                                                        {"anion SO4 formula-to-name", true},
                                                        {"numeral Fe", false},
                                                        {"subscripts", true},
                                                        {"parentheses", true}}},
                                           OutcomeCase{"CountFaultFailsSubscriptsAndParentheses",
                                                       kIronSulfate,
                                                       kN2F,
                                                       false,
                                                       {Fault::kSubscript},
                                                       {{"cation Fe name-to-formula", true},
                                                        {"anion SO4 name-to-formula", true},
                                                        {"numeral Fe", true},
                                                        {"subscripts", false},
                                                        {"parentheses", false}}},
                                           OutcomeCase{"OneToOneUsesNoCountsAndNoNumeral",
                                                       kSodiumChloride,
                                                       kN2F,
                                                       false,
                                                       {Fault::kCation},
                                                       {{"cation Na name-to-formula", false},
                                                        {"anion Cl name-to-formula", true}}},
                                           OutcomeCase{"NonMetalCountsArePrefixes",
                                                       DinitrogenTrioxide(),
                                                       kF2N,
                                                       false,
                                                       {Fault::kSubscript},
                                                       {{"non-metal N formula-to-name", true},
                                                        {"anion O formula-to-name", true},
                                                        {"prefixes", false}}},
                                           OutcomeCase{"AcidEndingFailsTheAcidAndAcidNames",
                                                       SulfuricAcid(),
                                                       kF2N,
                                                       false,
                                                       {Fault::kAnion},
                                                       {{"acid H2SO4 formula-to-name", false},
                                                        {"acid names", false}}},
                                           OutcomeCase{"AnswerOfTheOtherKindJudgesNothing",
                                                       kIronSulfate,
                                                       kN2F,
                                                       false,
                                                       {Fault::kKindOfAnswer, Fault::kAnion},
                                                       {}},
                                           OutcomeCase{"WrongWithoutAPartFaultJudgesNothing",
                                                       kIronSulfate,
                                                       kN2F,
                                                       false,
                                                       {Fault::kBlanks},
                                                       {}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
