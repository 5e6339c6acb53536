// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A student's progress: the kinds of fault the checks name, how a problem ends, the counts per
// day, activity and category, and what the window's table, PRINT and Export make of them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/engine/compound.h"
#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/naming/answer_kind.h"
#include "core/naming/formula_check.h"
#include "core/naming/name_check.h"
#include "core/naming/naming_flow.h"
#include "core/progress/progress_record.h"
#include "core/reactions/reaction_layout.h"
#include "core/reactions/reaction_problem.h"
#include "core/reactions/reaction_steps.h"
#include "core/state/program_state.h"
#include "tests/compound_sweep.h"
#include "tests/engine_test_support.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using F = Fault;

// Compares fault sets as text, so a failure reads "{anion, numeral}" instead of two numbers. Names
// come out in the order of the Fault values, whatever order a row lists them in, and an empty set
// gives "{}".
std::string Describe(Faults faults) {
  // Indexed by the value of the Fault, so the names must stand in the order of that enum and
  // number kFaultKinds. A new kind of fault needs its name here too, or the loop reads past the
  // end.
  static const char* const kNames[] = {"cation", "anion",        "numeral",  "case",
                                       "blanks", "subscript",    "order",    "extra",
                                       "kind",   "coefficients", "formulas", "weights"};
  std::string text = "{";
  for (int f = 0; f < kFaultKinds; ++f) {
    if (!faults.Has(static_cast<Fault>(f))) continue;
    // The text holds just the opening brace until a first name is added, so the comma is left out
    // before that one.
    if (text.size() > 1) text += ", ";
    text += kNames[f];
  }
  return text + "}";
}

// The faults the checks name -----------------------------------------------------------------

struct FaultRow {
  const char* label;
  const char* formula;  // the compound, by its formula and kind of name
  int name_type;
  const char* typed;
  // The complete set expected: a fault named too many fails the row just as a missing one does.
  Faults faults;
};

// Lets googletest print a row by its label in place of its bytes.
void PrintTo(const FaultRow& row, std::ostream* os) {
  *os << row.label;
}

// One fixture for both directions. The aliases below give the name checks and the formula checks
// suites of their own, each with its own table of rows.
class CheckFaultsTest : public ::testing::TestWithParam<FaultRow> {
 protected:
  // Builds the row's compound in the program state and returns it from there. It uses EXPECT
  // because ASSERT may not be used in a function that returns a value, so the test goes on after a
  // failed build.
  Compound Built(const FaultRow& row) {
    EXPECT_TRUE(testing::BuildCompound(BOOK_COLLEGE, row.formula, row.name_type)) << row.formula;
    return CurrentCompound(State());
  }
  testing::RecordingPlatform platform;
};

using NameFaultsTest = CheckFaultsTest;
using FormulaFaultsTest = CheckFaultsTest;

TEST_P(NameFaultsTest, TheVerdictNamesWhatItFound) {
  const FaultRow& row = GetParam();
  const Compound c = Built(row);
  // The Roman numeral comes from the program state, where building the compound left it, so
  // Built() has to run before this line.
  const Verdict v = CheckTypedName(c, row.typed, State().csRoman, KnownNamesOf(State()));
  EXPECT_EQ(Describe(v.faults), Describe(row.faults)) << row.typed;
}

TEST_P(FormulaFaultsTest, TheVerdictNamesWhatItFound) {
  const FaultRow& row = GetParam();
  const Compound c = Built(row);
  const Verdict v = CheckTypedFormula(c, row.typed, KnownNamesOf(State()));
  EXPECT_EQ(Describe(v.faults), Describe(row.faults)) << row.typed;
}

// Forgiven slips are named like the rest: "SodiumChloride" gives both case and blanks. A numeral
// counts as a fault when it is missing, as in "iron chloride", and also when the name takes none,
// as in "sodium(I) chlorine", which gets the anion wrong as well.
INSTANTIATE_TEST_SUITE_P(
    Names, NameFaultsTest,
    ::testing::Values(
        FaultRow{"Right", "NaCl", NAME_TYPE_I, "sodium chloride", {}},
        FaultRow{"CaseForgiven", "NaCl", NAME_TYPE_I, "Sodium Chloride", {F::kCase}},
        FaultRow{"BlanksForgiven", "NaCl", NAME_TYPE_I, "sodiumchloride", {F::kBlanks}},
        FaultRow{"CaseAndBlanks", "NaCl", NAME_TYPE_I, "SodiumChloride", {F::kCase, F::kBlanks}},
        FaultRow{"NumeralInTypeIAndWrongAnion",
                 "NaCl",
                 NAME_TYPE_I,
                 "sodium(I) chlorine",
                 {F::kNumeral, F::kAnion}},
        FaultRow{"ExtraText", "NaCl", NAME_TYPE_I, "sodium big chloride", {F::kExtra}},
        FaultRow{"PartsTurnedRound", "NaCl", NAME_TYPE_I, "chloride sodium", {F::kOrder}},
        FaultRow{"WrongCation", "NaCl", NAME_TYPE_I, "potassium chloride", {F::kCation}},
        FaultRow{"FormulaForName", "NaCl", NAME_TYPE_I, "NaCl", {F::kKindOfAnswer}},
        FaultRow{"NumeralMissing", "FeCl3", NAME_TYPE_II, "iron chloride", {F::kNumeral}},
        // The wrong numeral is also left over as text besides the parts.
        FaultRow{
            "NumeralWrong", "FeCl3", NAME_TYPE_II, "iron (II) chloride", {F::kNumeral, F::kExtra}},
        FaultRow{"NumeralAfterTheAnion", "FeCl3", NAME_TYPE_II, "iron chloride (III)", {F::kOrder}},
        FaultRow{"ClassicalName", "FeCl3", NAME_TYPE_II, "ferric chloride", {F::kNumeral}},
        FaultRow{"AcidWordForgotten", "H2SO4", NAME_ACID, "sulfuric", {F::kAnion}},
        FaultRow{
            "PrefixesWrongCase", "P2O5", NAME_TYPE_III, "Diphosphorus pentaoxide", {F::kCase}}));

// Fe2(SO4)3 has a count on either side, 2 for iron and 3 for sulfate, so dropping one or the other
// tests each half. The rows also fix which fault wins: "fe2(SO4)3x" is a matter of case alone
// despite the stray x, and "NaCl2" is something added, not a wrong subscript.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaFaultsTest,
    ::testing::Values(
        FaultRow{"Right", "Fe2(SO4)3", NAME_TYPE_II, "Fe2(SO4)3", {}},
        FaultRow{"BlanksForgiven", "Fe2(SO4)3", NAME_TYPE_II, "Fe2 (SO4)3", {F::kBlanks}},
        FaultRow{"AnionCount", "Fe2(SO4)3", NAME_TYPE_II, "Fe2SO4", {F::kSubscript}},
        FaultRow{"CationCount", "Fe2(SO4)3", NAME_TYPE_II, "Fe(SO4)3", {F::kSubscript}},
        FaultRow{"CationCase", "Fe2(SO4)3", NAME_TYPE_II, "fe2(SO4)3x", {F::kCase}},
        FaultRow{"HalvesTurnedRound", "NaCl", NAME_TYPE_I, "ClNa", {F::kOrder}},
        FaultRow{"AnionCase", "NaCl", NAME_TYPE_I, "NaCL", {F::kCase}},
        FaultRow{"SomethingAdded", "NaCl", NAME_TYPE_I, "NaCl2", {F::kExtra}},
        FaultRow{"NothingRight", "NaCl", NAME_TYPE_I, "Xe", {F::kCation, F::kAnion}},
        FaultRow{
            "NameForFormula", "Fe2(SO4)3", NAME_TYPE_II, "iron (III) sulfate", {F::kKindOfAnswer}},
        FaultRow{"AcidTurnedRound", "H2SO4", NAME_ACID, "SO4H2", {F::kOrder}},
        FaultRow{"AcidWrongAnion", "HNO3", NAME_ACID, "HNO2", {F::kAnion}},
        FaultRow{"AcidHydrogenCount", "H2SO4", NAME_ACID, "HSO4", {F::kSubscript}}));

// A check of the reactions screen ------------------------------------------------------------

struct CheckRow {
  const char* label;
  int level;
  // The phase the screen is in before the check, which decides whether the equation or the weights
  // are judged.
  int step;
  bool coef_wrong;
  bool formula_wrong;
  bool weight_wrong;
  // In the order right, solves, faults. The first two differ where a right equation leaves the
  // weights still to do.
  JudgedAnswer judged;
};

void PrintTo(const CheckRow& row, std::ostream* os) {
  *os << row.label;
}

// Needs no platform or program state: the marks are made by hand and handed straight to the
// functions under test.
class JudgedCheckTest : public ::testing::TestWithParam<CheckRow> {};

TEST_P(JudgedCheckTest, RightSolvingAndFaults) {
  const CheckRow& row = GetParam();
  EquationMarks marks;
  // One marked entry is enough to name the fault. The positions 1, 3 and 2 are arbitrary places in
  // the lists of marks.
  marks.coef_wrong[1] = row.coef_wrong;
  marks.formula_wrong[3] = row.formula_wrong;
  // Kept in step with the marks by hand: the transition is given just this flag, while
  // JudgedCheck() receives the marks themselves.
  marks.correct = !row.coef_wrong && !row.formula_wrong;
  WeightMarks weights;
  weights.wrong[2] = row.weight_wrong;
  weights.correct = !row.weight_wrong;
  // The transition is worked out by the real function and not scripted, so each row tests the two
  // functions together.
  const CheckTransition t =
      S42_Check_Transition(row.level, row.step, marks.correct, weights.correct);
  const JudgedAnswer judged = JudgedCheck(t, marks, weights);
  EXPECT_EQ(judged.right, row.judged.right);
  EXPECT_EQ(judged.solves, row.judged.solves);
  EXPECT_EQ(Describe(judged.faults), Describe(row.judged.faults));
}

// The pair of weights rows at the end and "WeightsLevelEquationRight" follow one problem through
// its phases: the right equation is right but solves nothing, and the weights then decide, whether
// entered for the first time or again.
INSTANTIATE_TEST_SUITE_P(
    Checks, JudgedCheckTest,
    ::testing::Values(CheckRow{"RightEquation",
                               REACTION_LEVEL_REACTIONS,
                               STEP_EQUATION,
                               false,
                               false,
                               false,
                               {true, true, {}}},
                      CheckRow{"WrongCoefficient",
                               REACTION_LEVEL_BALANCE,
                               STEP_EQUATION,
                               true,
                               false,
                               false,
                               {false, false, {F::kCoefficients}}},
                      CheckRow{"WrongCoefficientAndFormula",
                               REACTION_LEVEL_PRODUCTS,
                               STEP_EQUATION,
                               true,
                               true,
                               false,
                               {false, false, {F::kCoefficients, F::kFormulas}}},
                      // A wrong weight typed before the weight phase is not judged.
                      CheckRow{"WeightsLevelEquationRight",
                               REACTION_LEVEL_WEIGHTS,
                               STEP_EQUATION,
                               false,
                               false,
                               true,
                               {true, false, {}}},
                      CheckRow{"WeightsWrong",
                               REACTION_LEVEL_WEIGHTS,
                               STEP_ENTERING_WEIGHT,
                               false,
                               false,
                               true,
                               {false, false, {F::kWeights}}},
                      CheckRow{"WeightsRight",
                               REACTION_LEVEL_WEIGHTS,
                               STEP_REENTERING_WEIGHT,
                               false,
                               false,
                               false,
                               {true, true, {}}}));

// Which display options show an answer still asked -------------------------------------------

struct RevealRow {
  const char* label;
  int level;
  int step;
  // Flags in a fixed order. Going by the rows below, the first is the coefficients, the second the
  // reactant formulas, the third the product names and the fourth the product formulas.
  DisplayOptions options;
  bool reveals;
};

void PrintTo(const RevealRow& row, std::ostream* os) {
  *os << row.label;
}

class RevealsTest : public ::testing::TestWithParam<RevealRow> {};

TEST_P(RevealsTest, OnlyAnAnswerTheLevelAsks) {
  const RevealRow& row = GetParam();
  // The level is looked up by its code and dereferenced at once, so a row may use only codes that
  // the table of levels has.
  EXPECT_EQ(RevealsAskedAnswer(*FindReactionLevel(row.level), row.step, row.options), row.reveals);
}

// The same box can matter at one level and not at another: reactant formulas are given at the
// products level, so showing them reveals nothing, but at the reactions level they are asked and
// it does.
INSTANTIATE_TEST_SUITE_P(
    Options, RevealsTest,
    ::testing::Values(
        RevealRow{"Nothing", REACTION_LEVEL_REACTIONS, STEP_EQUATION, {}, false},
        RevealRow{"Coefficients", REACTION_LEVEL_REACTIONS, STEP_EQUATION, {1, 0, 0, 0, 0}, true},
        // The balancing level hides its display boxes: a box ticked in another level shows
        // nothing there.
        RevealRow{"HiddenBoxes", REACTION_LEVEL_BALANCE, STEP_EQUATION, {1, 0, 0, 0, 0}, false},
        RevealRow{"GivenFormulas", REACTION_LEVEL_BALANCE, STEP_EQUATION, {0, 1, 0, 1, 0}, false},
        RevealRow{"ProductNamesAreNoAnswer",
                  REACTION_LEVEL_PRODUCTS,
                  STEP_EQUATION,
                  {0, 0, 1, 0, 0},
                  false},
        RevealRow{
            "AskedProductFormulas", REACTION_LEVEL_PRODUCTS, STEP_EQUATION, {0, 0, 0, 1, 0}, true},
        RevealRow{"GivenReactantFormulas",
                  REACTION_LEVEL_PRODUCTS,
                  STEP_EQUATION,
                  {0, 1, 0, 0, 0},
                  false},
        RevealRow{"AskedReactantFormulas",
                  REACTION_LEVEL_REACTIONS,
                  STEP_EQUATION,
                  {0, 1, 0, 0, 0},
                  true},
        // Once the equation is right, its answers are no longer asked.
        RevealRow{
            "WeightPhase", REACTION_LEVEL_WEIGHTS, STEP_ENTERING_WEIGHT, {1, 1, 1, 1, 0}, false}));

// How a problem ends -------------------------------------------------------------------------

// A scripted problem: what happens to it, as the screens tell it.
enum class Event { kRightSolving, kRightNotSolving, kWrong, kShown, kLeft };

struct LifeRow {
  const char* label;
  // Such a problem can no longer be solved in the count, even by a right first answer.
  bool answer_shown_when_posed;
  // Played in order; a list may stop before the problem has ended, which leaves it open.
  std::vector<Event> events;
  Outcome outcome;
  // Counts the answers judged. Showing the answer or leaving the problem adds nothing.
  int answers;
};

// Names the row by its label in googletest's output.
void PrintTo(const LifeRow& row, std::ostream* os) {
  *os << row.label;
}

class ProblemLifeTest : public ::testing::TestWithParam<LifeRow> {};

TEST_P(ProblemLifeTest, EndsAsTheEventsSay) {
  const LifeRow& row = GetParam();
  // The categories and the day are mere fillers: this test looks at the outcome and the number of
  // answers.
  ProblemRecord record = Pose({Activity::kWeights, 11, 15, row.answer_shown_when_posed}, "d", "");
  for (const Event e : row.events) {
    switch (e) {
      case Event::kRightSolving:
        Judge(record, {true, true, {}});
        break;
      case Event::kRightNotSolving:
        // A step on the way, such as a right equation with the weights still to come: it counts as
        // an answer but must not end the problem.
        Judge(record, {true, false, {}});
        break;
      case Event::kWrong:
        Judge(record, {false, false, {F::kWeights}});
        break;
      // Showing the answer and leaving the screen are the same call. The outcome then depends on
      // what came before: an open problem becomes unsolved, a solved one stays solved.
      case Event::kShown:
      case Event::kLeft:
        GiveUp(record);
        break;
    }
  }
  EXPECT_EQ(record.outcome, row.outcome);
  EXPECT_EQ(record.answers, row.answers);
}

using E = Event;
// Once a problem has ended its outcome stands, while answers keep counting: right and then wrong
// remains solved the first time with 2 answers, and shown and then right remains unsolved with 1.
// A right step that does not solve costs nothing, so equation and weights both right at once still
// count as the first time, with 2 answers.
INSTANTIATE_TEST_SUITE_P(
    Events, ProblemLifeTest,
    ::testing::Values(
        LifeRow{"RightAtOnce", false, {E::kRightSolving, E::kLeft}, Outcome::kFirstTime, 1},
        LifeRow{
            "WrongThenRight", false, {E::kWrong, E::kWrong, E::kRightSolving}, Outcome::kLater, 3},
        LifeRow{"WrongThenLeft", false, {E::kWrong, E::kLeft}, Outcome::kUnsolved, 1},
        LifeRow{"LeftUnanswered", false, {E::kLeft}, Outcome::kUnsolved, 0},
        LifeRow{"StillOnScreen", false, {E::kWrong}, Outcome::kOpen, 1},
        LifeRow{"AnswerShownWithIt", true, {E::kRightSolving}, Outcome::kUnsolved, 1},
        LifeRow{
            "AnswerShownThenRight", false, {E::kShown, E::kRightSolving}, Outcome::kUnsolved, 1},
        LifeRow{"JudgedAgainAfterSolving",
                false,
                {E::kRightSolving, E::kWrong},
                Outcome::kFirstTime,
                2},
        // The weights level: a right equation, then the weights.
        LifeRow{"EquationThenWeightsRight",
                false,
                {E::kRightNotSolving, E::kRightSolving},
                Outcome::kFirstTime,
                2},
        LifeRow{"EquationThenWeightsWrongFirst",
                false,
                {E::kRightNotSolving, E::kWrong, E::kRightSolving},
                Outcome::kLater,
                3}));

// Scripted practice through the core, per activity -------------------------------------------

// A record of the problems a screen would tell the log of.
struct Practice {
  std::vector<ProblemRecord> problems;
  void Posed(const PracticeProblem& p) { problems.push_back(Pose(p, "2026-03-02", "")); }
  // Goes to the problem posed last, so Posed() must have been called before; back() of an empty
  // list is undefined.
  void Judged(const JudgedAnswer& a) { Judge(problems.back(), a); }
};

struct NamingRow {
  const char* label;
  int direction;
  // The categories switched on for the run, from which the compound is drawn.
  testing::Categories categories;
  // Checked against the compound drawn before anything is practised, so that a row cannot pass on
  // a different kind of compound.
  int name_type;
  // This and the next field are the categories the problem must be counted under. Non-metal
  // compounds and acids have no anion category of their own, hence TYPE_NOTDEFINED in their rows.
  int cation_category;
  int anion_category;
  Faults more;  // named besides the cation and the anion of a wrong answer
};

// Makes googletest show the label when a row fails.
void PrintTo(const NamingRow& row, std::ostream* os) {
  *os << row.label;
}

// Plays one naming problem from drawing the compound to the day's count, through the same
// functions that fill and read the program state.
class NamingPracticeTest : public ::testing::TestWithParam<NamingRow> {
 protected:
  testing::RecordingPlatform platform;
};

TEST_P(NamingPracticeTest, AWrongAnswerThenTheRightOneIsSolvedLater) {
  const NamingRow& row = GetParam();
  testing::StartRun(BOOK_COLLEGE, row.categories);
  ProgramState& s = State();
  // Sets the selected direction and the current one alike, so the state does not disagree with
  // itself about what is asked.
  s.eScn3_NameFormulaeSelection = s.eScn4_NameFormulaeCurrent = row.direction;
  // False means a compound was found. The formula is worked out from it on the next line, so the
  // order matters.
  ASSERT_FALSE(Generate_Chemical_Name());
  Calculate_Chemical_Formula();
  ASSERT_EQ(s.eNameType, row.name_type);

  Practice practice;
  // Reads the problem from the state, so it has to wait until the compound has been drawn.
  practice.Posed(NamingProblemOf(s));
  // Matches neither half of the compound, so the cation and the anion are both named as wrong
  // whatever was drawn.
  s.scsStudentResponse = "xy";
  practice.Judged(ProcessAnswer(s).judged);
  // The right answer is the program's own text for the same compound, so the row does not need to
  // know which one was drawn.
  s.scsStudentResponse =
      row.direction == NAME_TO_STRUCT ? s.csProgramChemicalFormula : s.csProgramChemicalName;
  practice.Judged(ProcessAnswer(s).judged);

  const std::vector<DayTally> days = TallyByDay(practice.problems);
  ASSERT_EQ(days.size(), 1u);
  // Built from the row, not from the state, so a problem filed under the wrong activity or
  // category is caught.
  const ProgressKey key{
      row.direction == NAME_TO_STRUCT ? Activity::kNameToFormula : Activity::kFormulaToName,
      row.cation_category, row.anion_category};
  EXPECT_EQ(days[0].key, key);
  // In the order problems, solved first time, solved later, not solved, answers, faults: one
  // problem, solved later, with two answers.
  Tally expected{1, 0, 1, 0, 2, {}};
  expected.faults[static_cast<std::size_t>(F::kCation)] = 1;
  expected.faults[static_cast<std::size_t>(F::kAnion)] = 1;
  // Adds what the row expects besides the two halves. For the Type II name that is the numeral,
  // since the wrong answer has none.
  for (int f = 0; f < kFaultKinds; ++f) {
    if (row.more.Has(static_cast<Fault>(f))) expected.faults[static_cast<std::size_t>(f)] = 1;
  }
  // The message spells out the faults counted, which helps more than a bare mismatch of numbers.
  EXPECT_EQ(days[0].tally, expected) << MostFrequentFaults(days[0].tally);
}

// Eight switches, one per category. In this one the first is for single-charge cations and the
// fifth for simple anions, which is what the rows using it expect in their keys.
constexpr testing::Categories kSingle{1, 0, 0, 0, 1, 0, 0, 0};
constexpr testing::Categories kMultiHarder{0, 0, 1, 0, 0, 1, 0, 0};
// A single switch is enough here and for the acids, as neither kind is drawn together with an
// anion category.
constexpr testing::Categories kNonMetals{0, 0, 0, 1, 0, 0, 0, 0};
constexpr testing::Categories kHarderAcids{0, 0, 0, 0, 0, 0, 0, 1};

// Two directions times four kinds of name, eight rows. The wrong answer is the same in all of
// them, so any difference in the faults comes from what the kind of name asks for.
INSTANTIATE_TEST_SUITE_P(DirectionsAndKinds, NamingPracticeTest,
                         ::testing::Values(NamingRow{"NameToFormulaTypeI",
                                                     NAME_TO_STRUCT,
                                                     kSingle,
                                                     NAME_TYPE_I,
                                                     TYPE_CATION_SINGLE,
                                                     TYPE_ANION_SIMPLE,
                                                     {}},
                                           NamingRow{"NameToFormulaTypeII",
                                                     NAME_TO_STRUCT,
                                                     kMultiHarder,
                                                     NAME_TYPE_II,
                                                     TYPE_CATION_MULTI,
                                                     TYPE_ANION_HARDER,
                                                     {}},
                                           NamingRow{"NameToFormulaTypeIII",
                                                     NAME_TO_STRUCT,
                                                     kNonMetals,
                                                     NAME_TYPE_III,
                                                     TYPE_CATION_NONMETAL,
                                                     TYPE_NOTDEFINED,
                                                     {}},
                                           NamingRow{"NameToFormulaAcid",
                                                     NAME_TO_STRUCT,
                                                     kHarderAcids,
                                                     NAME_ACID,
                                                     TYPE_ACID_HARDER,
                                                     TYPE_NOTDEFINED,
                                                     {}},
                                           NamingRow{"FormulaToNameTypeI",
                                                     STRUCT_TO_NAME,
                                                     kSingle,
                                                     NAME_TYPE_I,
                                                     TYPE_CATION_SINGLE,
                                                     TYPE_ANION_SIMPLE,
                                                     {}},
                                           // A Type II name asks for its numeral too.
                                           NamingRow{"FormulaToNameTypeII",
                                                     STRUCT_TO_NAME,
                                                     kMultiHarder,
                                                     NAME_TYPE_II,
                                                     TYPE_CATION_MULTI,
                                                     TYPE_ANION_HARDER,
                                                     {F::kNumeral}},
                                           NamingRow{"FormulaToNameTypeIII",
                                                     STRUCT_TO_NAME,
                                                     kNonMetals,
                                                     NAME_TYPE_III,
                                                     TYPE_CATION_NONMETAL,
                                                     TYPE_NOTDEFINED,
                                                     {}},
                                           NamingRow{"FormulaToNameAcid",
                                                     STRUCT_TO_NAME,
                                                     kHarderAcids,
                                                     NAME_ACID,
                                                     TYPE_ACID_HARDER,
                                                     TYPE_NOTDEFINED,
                                                     {}}));

// A plain TEST does not use the fixture class of the same name, so it makes its own platform.
// googletest lists it without the prefix that the rows above carry.
TEST(NamingPracticeTest, DisplayAnswersPosesTheProblemWithItsAnswerShown) {
  testing::RecordingPlatform platform;
  testing::StartRun(BOOK_COLLEGE, kSingle);
  ProgramState& s = State();
  s.eScn4_NameFormulaeCurrent = NAME_TO_STRUCT;
  // Set before the problem is read from the state. A problem posed this way counts as unsolved
  // even when answered right at once.
  s.iDisplayAnswers = 1;
  ASSERT_FALSE(Generate_Chemical_Name());
  EXPECT_TRUE(NamingProblemOf(s).answer_shown);
}

// The parameter is the code of a reaction level, so one test body covers them all.
class ReactionPracticeTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

// Fills every entry of the equation with the right answer.
void AnswerEquation(ReactionProblem& p) {
  // Fills in coefficients and formulas but not the weights, which are asked later and which the
  // test enters itself.
  for (ReactionCompound& c : p.compounds) {
    c.iStuGuessNumberOf = c.iActualNumberOf;
    c.csStuFormula = c.csReactionFormula;
  }
}

TEST_P(ReactionPracticeTest, AWrongCheckThenARightOneIsSolvedLater) {
  const int level_code = GetParam();
  const ReactionLevel& level = *FindReactionLevel(level_code);
  // Multi-charge cations and harder anions, the two categories checked in the key at the end.
  testing::StartRun(BOOK_COLLEGE, {0, 0, 1, 0, 0, 1, 0, 0});
  // Comes after the run has been started with its categories and before a reaction is built from
  // them.
  SetupReactionSearch();
  ReactionProblem p;
  ASSERT_TRUE(BuildReaction(p, level));
  Practice practice;
  // No display options are set, so no answer is shown with the problem; otherwise it could not end
  // as solved later.
  practice.Posed(ReactionProblemOf(p, level, {}));

  // Carried from one check to the next: the lambda takes it by reference and stores the step that
  // the transition returns, as the screen would.
  int step = STEP_EQUATION;
  // Judges the equation and the weights on each call and lets the transition decide by the step
  // which of them counts. That is why empty weights do no harm while the equation is being
  // entered.
  auto check = [&] {
    const EquationMarks marks = S42_Judge_Equation(p);
    const WeightMarks weights = S42_Judge_Weights(p);
    const CheckTransition t =
        S42_Check_Transition(level_code, step, marks.correct, weights.correct);
    practice.Judged(JudgedCheck(t, marks, weights));
    step = t.step;
  };
  check();  // nothing typed but what the level gives
  AnswerEquation(p);
  check();
  // One problem solved later with two answers, the untouched equation and the right one.
  // Coefficients are wrong at first on all levels.
  Tally expected{1, 0, 1, 0, 2, {}};
  expected.faults[static_cast<std::size_t>(F::kCoefficients)] = 1;
  // Formulas can be wrong in the first check only where the level leaves some of them to the
  // student.
  if (!level.gives_reactant_formulas || !level.gives_product_formulas) {
    expected.faults[static_cast<std::size_t>(F::kFormulas)] = 1;
  }
  // At this level the right equation does not end the problem, so two more checks follow and the
  // answers come to four: wrong equation, right equation, wrong weights, right weights.
  if (level_code == REACTION_LEVEL_WEIGHTS) {
    // The equation is right: then the weights, wrong at first.
    check();
    // Copies the calculated weights into the student's entries, which makes the next check the
    // solving one.
    for (ReactionCompound& c : p.compounds) c.iStuInputWt = c.iCalculWt;
    check();
    expected.answers = 4;
    expected.faults[static_cast<std::size_t>(F::kWeights)] = 1;
  }
  const std::vector<DayTally> days = TallyByDay(practice.problems);
  // One problem must give one row, however many checks it took.
  ASSERT_EQ(days.size(), 1u);
  // Asks the level for its activity here; which activity belongs to which level is fixed by the
  // test below.
  EXPECT_EQ(days[0].key.activity, ReactionProblemOf(p, level, {}).activity);
  // The most advanced categories the reactants were drawn from.
  EXPECT_EQ(days[0].key.cation_category, TYPE_CATION_MULTI);
  EXPECT_EQ(days[0].key.anion_category, TYPE_ANION_HARDER);
  EXPECT_EQ(days[0].tally, expected) << MostFrequentFaults(days[0].tally);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReactionPracticeTest,
                         ::testing::Values(REACTION_LEVEL_BALANCE, REACTION_LEVEL_PRODUCTS,
                                           REACTION_LEVEL_REACTIONS, REACTION_LEVEL_WEIGHTS));

TEST(ReactionPracticeTest, EachLevelIsItsOwnActivity) {
  const std::pair<int, Activity> levels[] = {{REACTION_LEVEL_BALANCE, Activity::kBalance},
                                             {REACTION_LEVEL_PRODUCTS, Activity::kProducts},
                                             {REACTION_LEVEL_REACTIONS, Activity::kReactions},
                                             {REACTION_LEVEL_WEIGHTS, Activity::kWeights}};
  for (const auto& [level, activity] : levels) {
    // An empty problem is enough, because the activity depends on the level alone.
    EXPECT_EQ(ReactionProblemOf({}, *FindReactionLevel(level), {}).activity, activity) << level;
  }
}

// Counting, the table, Export and PRINT ------------------------------------------------------

// Problems of two days in two activities.
std::vector<ProblemRecord> TwoDays() {
  // The fourth member is left out in these problems, so none of them is posed with its answer
  // shown.
  const PracticeProblem type_i{Activity::kFormulaToName, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE};
  const PracticeProblem type_ii{Activity::kFormulaToName, TYPE_CATION_MULTI, TYPE_ANION_SIMPLE};
  const PracticeProblem acid{Activity::kFormulaToName, TYPE_ACID_COMMON, TYPE_NOTDEFINED};
  const PracticeProblem balance{Activity::kBalance, TYPE_CATION_SINGLE, TYPE_ANION_HARDER};
  std::vector<ProblemRecord> problems;
  // Plays a problem to its end: one wrong answer per fault set in `wrong`, then a right one if
  // `solved`. With an empty list and `solved` true it is solved the first time.
  auto add = [&](const PracticeProblem& p, const char* day, std::initializer_list<Faults> wrong,
                 bool solved) {
    problems.push_back(Pose(p, day, ""));
    for (const Faults f : wrong) Judge(problems.back(), {false, false, f});
    if (solved) Judge(problems.back(), {true, true, {}});
    // Ends the problems that were not solved as unsolved. For the solved ones it changes nothing,
    // so it can run for all.
    GiveUp(problems.back());
  };
  add(type_i, "2026-03-01", {}, true);
  // Three answers, two of them wrong: the numeral is counted twice and the letter case once.
  add(type_ii, "2026-03-01", {{F::kNumeral}, {F::kNumeral, F::kCase}}, true);
  // The problems of this day are deliberately not in the order of their categories, so the tests
  // see whether the rows get sorted.
  add(type_ii, "2026-03-02", {{F::kNumeral}}, false);
  add(acid, "2026-03-02", {{F::kAnion}}, true);
  add(type_i, "2026-03-02", {}, true);
  add(balance, "2026-03-02", {{F::kCoefficients}}, false);
  return problems;
}

TEST(ProgressTableTest, RowsPerActivityPerCategoryAndFromAFirstDay) {
  const std::vector<DayTally> days = TallyByDay(TwoDays());
  ASSERT_EQ(days.size(), 6u);  // two keys the first day, four the second

  // Without an activity there is one row per activity, over both days. Naming has five problems:
  // two solved the first time, two later and one not.
  const std::vector<ProgressRow> activities = ProgressRows(days, std::nullopt, "");
  ASSERT_EQ(activities.size(), 2u);
  EXPECT_EQ(activities[0].label, "Naming: formula to name");
  EXPECT_EQ(activities[0].tally.problems, 5);
  EXPECT_EQ(activities[0].tally.first_time, 2);
  EXPECT_EQ(activities[0].tally.later, 2);
  EXPECT_EQ(activities[0].tally.unsolved, 1);
  EXPECT_EQ(activities[1].label, "Balancing equations");

  // With an activity there is one row per pair of categories, and the day given is the first to
  // count, so the two problems of 1 March drop out.
  const std::vector<ProgressRow> categories =
      ProgressRows(days, Activity::kFormulaToName, "2026-03-02");
  ASSERT_EQ(categories.size(), 3u);
  EXPECT_EQ(categories[0].label, "Single Charge Cations + Simple Anions");
  EXPECT_EQ(categories[1].label, "Multi-Charge Cations + Simple Anions");
  EXPECT_EQ(categories[2].label, "Common Acids");
  // One problem, not solved, with one answer. The third fault counter is the Roman numeral, and
  // counters left out are zero.
  EXPECT_EQ(categories[1].tally, (Tally{1, 0, 0, 1, 1, {0, 0, 1}}));

  const Tally total = Total(categories);
  EXPECT_EQ(total.problems, 3);
  // Equal counts keep the order of the fault kinds, so the anion stands before the numeral.
  EXPECT_EQ(MostFrequentFaults(total), "anion 1, Roman numeral 1");
  // Over both days the numeral comes to 2 + 1 = 3 and leads; anion and letter case have 1 each and
  // again follow the order of the kinds.
  EXPECT_EQ(MostFrequentFaults(Total(ProgressRows(days, Activity::kFormulaToName, ""))),
            "Roman numeral 3, anion 1, letter case 1");
}

TEST(ProgressTableTest, DayTalliesFromStoredCountsLeaveOutWhatTheProgramDoesNotKnow) {
  DayTallies tallies;
  // The arguments are the day, the activity, the two categories, the outcome and how many problems
  // had it. Here that is three problems solved the first time.
  tallies.AddProblems("2026-03-01", 2, 13, 15, 1, 3);
  tallies.AddProblems("2026-03-01", 2, 13, 15, 0, 1);  // left open by an ended run
  tallies.AddProblems("2026-03-01", 9, 13, 15, 1, 5);  // no such activity
  tallies.AddProblems("2026-03-01", 2, 13, 15, 7, 5);  // no such outcome
  // Two answers with the same pair of faults: each of the two faults goes up by 2, but the answers
  // also by 2, not by 4.
  tallies.AddAnswers("2026-03-01", 2, 13, 15, Faults{F::kNumeral, F::kCase}.Bits(), 2);
  // The unknown bits are dropped, yet the answer itself still counts, which brings the answers to
  // 2 + 1 = 3.
  tallies.AddAnswers("2026-03-01", 2, 13, 15, 0xFFFF0000u, 1);  // bits of no fault
  const std::vector<DayTally> rows = tallies.Rows();
  ASSERT_EQ(rows.size(), 1u);
  // 3 + 1 = 4 problems, of which 3 solved the first time; the one left open counts as not solved.
  // The two groups of 5 with unknown codes leave no trace.
  Tally expected{4, 3, 0, 1, 3, {}};
  expected.faults[static_cast<std::size_t>(F::kNumeral)] = 2;
  expected.faults[static_cast<std::size_t>(F::kCase)] = 2;
  EXPECT_EQ(rows[0].tally, expected);
}

TEST(ProgressTableTest, PeriodsStartOnTheirFirstLocalDay) {
  const std::int64_t now = 1'772'452'800;  // 2026-03-02 12:00 UTC
  // Worked out by the function instead of written as a date, because the local day of a moment
  // depends on the time zone of the machine.
  const std::string today = LocalDay(now);
  EXPECT_EQ(FirstDayOf(Period::kToday, now), today);
  // Today is one of the seven days, so the week begins 6 days back; in the same way the month of
  // 30 days begins 29 days back.
  EXPECT_EQ(FirstDayOf(Period::kLastWeek, now), LocalDay(now - 6 * 86400));
  EXPECT_EQ(FirstDayOf(Period::kLastMonth, now), LocalDay(now - 29 * 86400));
  EXPECT_EQ(FirstDayOf(Period::kAllDays, now), "");
  EXPECT_EQ(FirstDayOf(Period::kThisRun, now), "");
  // Ten characters as in 2026-03-02, a form whose alphabetical order is also the order of the
  // days.
  EXPECT_EQ(today.size(), 10u);
}

// Which problems a choice counts: the run's own for "This run" and when nothing is kept, the
// record's days otherwise.
TEST(ProgressTableTest, RowsShownComeFromTheRunOrTheRecord) {
  const std::int64_t now = 1'772'452'800;  // 2026-03-02 12:00 UTC
  const std::vector<ProblemRecord> all = TwoDays();
  // The run is just the first of the six problems, so the number of problems tells which source
  // was used.
  const std::vector<ProblemRecord> run(all.begin(), all.begin() + 1);
  const std::vector<DayTally> stored = TallyByDay(all);
  struct Case {
    const char* label;
    Period period;
    // Whether there is a record at all; if not, the days are passed as an empty optional.
    bool kept;
    int problems;
  };
  // The run has 1 problem and the record 6. Asking for all days gives 6 with a record but falls
  // back to 1 without it, while "This run" ignores the record.
  for (const Case& c :
       {Case{"ThisRun", Period::kThisRun, true, 1}, Case{"AllDaysKept", Period::kAllDays, true, 6},
        Case{"AllDaysNothingKept", Period::kAllDays, false, 1}}) {
    const std::optional<std::vector<DayTally>> days = c.kept ? std::optional(stored) : std::nullopt;
    EXPECT_EQ(Total(RowsShown(run, days, std::nullopt, c.period, now)).problems, c.problems)
        << c.label;
  }
}

TEST(ProgressExportTest, OneLinePerDayActivityAndCategoryEachNamingTheCourse) {
  const std::string csv = ProgressCsv(TallyByDay(TwoDays()), "Chemistry 101, autumn");
  // Nine columns say what was practised and how it ended; the twelve after them hold one kind of
  // fault each, in the order of the Fault values.
  const std::string heading =
      "Course,Date,Activity,Category,Problems,Solved first time,Solved later,Not solved,Answers,"
      "Faults: cation,Faults: anion,Faults: Roman numeral,Faults: letter case,Faults: blanks,"
      "Faults: subscripts,Faults: order,Faults: extra text,Faults: wrong kind of answer,"
      "Faults: coefficients,Faults: formulas,Faults: weights\n";
  // Must stop the test on a mismatch, because the next line cuts the text at the length of the
  // heading and would throw if it were shorter.
  ASSERT_EQ(csv.substr(0, heading.size()), heading);
  const std::string rows = csv.substr(heading.size());
  // Lines run by day, then activity, then category, not in the order posed. In the second,
  // 1,0,1,0,3 is one problem solved later with three answers, and the 2 and 1 that follow the
  // zeros for cation and anion are the numeral and letter case counts.
  EXPECT_EQ(rows,
            "\"Chemistry 101, autumn\",2026-03-01,Naming: formula to name,"
            "Single Charge Cations + Simple Anions,1,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "\"Chemistry 101, autumn\",2026-03-01,Naming: formula to name,"
            "Multi-Charge Cations + Simple Anions,1,0,1,0,3,0,0,2,1,0,0,0,0,0,0,0,0\n"
            "\"Chemistry 101, autumn\",2026-03-02,Naming: formula to name,"
            "Single Charge Cations + Simple Anions,1,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "\"Chemistry 101, autumn\",2026-03-02,Naming: formula to name,"
            "Multi-Charge Cations + Simple Anions,1,0,0,1,1,0,0,1,0,0,0,0,0,0,0,0,0\n"
            "\"Chemistry 101, autumn\",2026-03-02,Naming: formula to name,Common Acids,"
            "1,0,1,0,2,0,1,0,0,0,0,0,0,0,0,0,0\n"
            "\"Chemistry 101, autumn\",2026-03-02,Balancing equations,"
            "Single Charge Cations + Level Harder Anions,1,0,0,1,1,0,0,0,0,0,0,0,0,0,1,0,0\n");
  // The built-in books share one record, and say so.
  const std::string books = ProgressCsv(TallyByDay(TwoDays()), "");
  // Cuts out the first line after the heading: from the heading's end to the next line break. The
  // name of the books has no comma, so it stands without quotes.
  EXPECT_EQ(books.substr(heading.size(), books.find('\n', heading.size()) - heading.size()),
            "Built-in books: Chem 1045 and Chem 1025,2026-03-01,Naming: formula to name,"
            "Single Charge Cations + Simple Anions,1,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(ProgressPrintTest, TheTableInAlignedColumns) {
  const std::vector<ProgressRow> rows = ProgressRows(TallyByDay(TwoDays()), std::nullopt, "");
  // Returns the title, a line with a single blank, the heading, one line per row and a total,
  // which the function adds up itself.
  const std::vector<std::string> lines =
      ProgressTableLines("Progress - All activities - All days", "Activity", rows);
  // Columns are as wide as their longest entry with two blanks between them: "Naming: formula to
  // name" has 23 characters, so the next column starts after 25. Numbers are set to the right
  // under their headings, and the faults come last because their length varies.
  const std::vector<std::string> expected = {
      "Progress - All activities - All days",
      " ",
      "Activity                 Problems  Solved first time  Solved later  Not solved  "
      "Most frequent faults",
      "Naming: formula to name         5                  2             2           1  "
      "Roman numeral 3, anion 1, letter case 1",
      "Balancing equations             1                  0             0           1  "
      "coefficients 1",
      "Total                           6                  2             2           2  "
      "Roman numeral 3, anion 1, letter case 1",
  };
  EXPECT_EQ(lines, expected);
  // Without rows a sentence takes the place of heading and total, so an empty table is not printed
  // as a line of zeros.
  EXPECT_EQ(ProgressTableLines("T", "Activity", {}),
            (std::vector<std::string>{"T", " ", "Nothing was practised in this time."}));
}

}  // namespace
}  // namespace valtoria
