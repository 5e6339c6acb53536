// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen's model, as a shell without Qt drives it: what each level shows before
// and after Generate, the keyboard's way through the fields to a judged equation, and the
// weight phase that a right equation opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/random.h"
#include "core/reactions/reaction_items.h"
#include "core/reactions/reactions_model.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using Kind = ReactionDrawing::Kind;

// Keeps the order in which the lines were told and drops empty ones, so the size of the result is
// the number of lines a listener hears.
std::vector<std::string> Told(const std::vector<ReactionDrawing>& drawings) {
  std::vector<std::string> told;
  for (const ReactionDrawing& d : drawings) {
    if (d.kind == Kind::kTell && !d.told.empty()) told.push_back(d.told);
  }
  return told;
}

// The last text painted into the rectangle, and its role.
const PaintItem* LastPainted(const std::vector<ReactionDrawing>& drawings, int rect) {
  // The result points into drawings, so callers keep the vector from TakeDrawings in a variable
  // for as long as they use it. It is nullptr when nothing was painted into the rectangle.
  const PaintItem* last = nullptr;
  for (const ReactionDrawing& d : drawings) {
    if (d.kind == Kind::kPaint && d.item.rect == rect) last = &d.item;
  }
  return last;
}

int ShownSelectBoxes(const ReactionsView& v) {
  return static_cast<int>(std::count(v.select_shown.begin(), v.select_shown.end(), true));
}

// Each test starts from a fresh program state with the college book loaded and the random
// generator reset, so Generate draws the same problems on each run.
class ReactionsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    ResetRandomGenerator();
  }
  // The level is written into the program state before the model is built on it. The model goes on
  // working with that shared state, which is why tests can read the reaction step from State()
  // after a check.
  static ReactionsScreenModel Open(int level) {
    State().eReactionLevel = level;
    return ReactionsScreenModel(State());
  }
  // Types each field's answer, reaching each field by Return as the keyboard does.
  static void AnswerByKeys(ReactionsScreenModel& model, bool wrong_first_coefficient) {
    // Eight is the number of equation fields at the reactions and weights levels, so this helper
    // fits those two. The first Return selects the first field and the eighth the last one; that
    // one is filled but not checked, so the caller presses Return once more to check.
    for (int fields = 0; fields < 8; ++fields) {
      model.ReturnInEntry();
      const SelectBox* box = model.View().selected;
      // A fatal failure in a helper returns from the helper and not from the test that called it.
      ASSERT_NE(box, nullptr);
      const ReactionCompound& c = model.Problem().compounds[box->compound];
      if (IsCoefficientField(box->eEditField)) {
        // Compound 0's coefficient is typed one too high, for example 3 where 2 is right, and the
        // other entries stay right. A check must then find exactly one fault.
        const bool wrong = wrong_first_coefficient && box->compound == 0;
        model.Type(std::to_string(c.iActualNumberOf + (wrong ? 1 : 0)));
      } else if (model.View().entry_text != c.csReactionFormula) {
        model.Type(c.csReactionFormula);
      }
    }
  }
  testing::RecordingPlatform platform;
};

struct LevelCase {
  const char* label;
  int level;
  // Counted while the equation is being answered. The weights level shows other boxes once its
  // weight phase begins.
  int select_boxes;  // shown once a problem is up
  int first_told_lines;
};

// ReactionsModelTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class ReactionsLevelTest : public ReactionsModelTest,
                           public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ReactionsLevelTest, GenerateShowsTheLevelsFieldsAndTellsTheProblem) {
  const LevelCase& c = GetParam();
  ReactionsScreenModel model = Open(c.level);
  EXPECT_FALSE(model.View().check_shown) << "nothing to check before a problem";
  EXPECT_EQ(ShownSelectBoxes(model.View()), 0);
  // Shows that the model opened at the level that Open wrote into the program state.
  EXPECT_EQ(model.View().title_id, model.Level().title_id);

  model.Generate();
  const ReactionsView& v = model.View();
  // Fatal, since without a problem the fields, captions and told lines below would have nothing to
  // describe.
  ASSERT_TRUE(model.Problem().exists);
  EXPECT_TRUE(v.check_shown);
  EXPECT_EQ(v.check_caption, "Check Equation");
  EXPECT_EQ(ShownSelectBoxes(v), c.select_boxes);
  EXPECT_TRUE(model.TakeFocusRequest());
  // Taking the drawings also empties the model's list, so they are kept here for the checks below;
  // the second call at the end must return nothing.
  const std::vector<ReactionDrawing> drawn = model.TakeDrawings();
  EXPECT_EQ(static_cast<int>(Told(drawn).size()), c.first_told_lines);
  ASSERT_NE(LastPainted(drawn, kWordEquation), nullptr);
  EXPECT_NE(LastPainted(drawn, kWordEquation)->text.find(model.Problem().compounds[0].csCpdName),
            std::string::npos);
  EXPECT_TRUE(model.TakeDrawings().empty()) << "drawings are handed over once";
}

// The box counts agree with the fields each level asks for in its equation. The told lines are the
// names and the request, plus a line of formulas where the level gives some: two at the reactions
// level, three for products and balancing. The weights level tells the equation alone.
INSTANTIATE_TEST_SUITE_P(Levels, ReactionsLevelTest,
                         ::testing::Values(LevelCase{"Reactions", REACTION_LEVEL_REACTIONS, 8, 2},
                                           LevelCase{"Products", REACTION_LEVEL_PRODUCTS, 6, 3},
                                           LevelCase{"Balance", REACTION_LEVEL_BALANCE, 4, 3},
                                           LevelCase{"Weights", REACTION_LEVEL_WEIGHTS, 8, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReactionsModelTest, TypingBeforeAFieldIsSelectedSaysToSelectOne) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_REACTIONS);
  model.Generate();
  // Discards what Generate drew, so that a message found below must come from typing.
  model.TakeDrawings();
  model.Type("Na");
  const std::vector<ReactionDrawing> drawn = model.TakeDrawings();
  ASSERT_NE(LastPainted(drawn, kMessage), nullptr);
  EXPECT_EQ(LastPainted(drawn, kMessage)->text, kSelectFieldFirst);
  // Typing must not select a field by itself, so there is still nothing to frame.
  EXPECT_EQ(model.View().outline, std::nullopt);
}

// A screen reader hears the entry box named by the field it fills.
TEST_F(ReactionsModelTest, TheEntryBoxIsNamedByItsField) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_REACTIONS);
  model.Generate();
  EXPECT_EQ(model.View().entry_name, "") << "no field: the name it opened with";
  const std::pair<int, const char*> cases[] = {
      {1103, "Entry for the first reactant coefficient"},
      {1108, "Entry for the first product formula"},
  };
  for (const auto& [id, name] : cases) {
    // Selecting a second box renames the entry box at once, without anything being typed in
    // between.
    model.ClickSelectBox(*FindSelectBox(id), true);
    EXPECT_EQ(model.View().entry_name, name) << id;
  }
}

TEST_F(ReactionsModelTest, ReturnWalksTheFieldsAndTheLastOneChecks) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_REACTIONS);
  model.Generate();
  AnswerByKeys(model, /*wrong_first_coefficient=*/true);
  // Drops the drawings made while answering, so that what is told and painted below comes from the
  // check.
  model.TakeDrawings();
  const ReactionsView& v = model.View();
  ASSERT_NE(v.selected, nullptr);
  EXPECT_EQ(v.outline, SelectedFieldRect(model.Selection()));
  // selected points into kSelectBoxes, so subtracting the start of the array gives its index, and
  // select_ticked is indexed the same way. The subtraction needs a selected box, hence the fatal
  // check above.
  EXPECT_EQ(v.select_ticked[static_cast<std::size_t>(v.selected - kSelectBoxes.data())], 1);

  model.ReturnInEntry();  // on the last field: the check
  const std::vector<ReactionDrawing> drawn = model.TakeDrawings();
  // One wrong coefficient gives one line naming it. The seven right fields are not mentioned.
  EXPECT_EQ(Told(drawn), std::vector<std::string>{"Wrong: Reactant 1 coefficient"});
  const PaintItem* coef = LastPainted(drawn, FieldRect(0, 1, kColCoef));
  ASSERT_NE(coef, nullptr);
  EXPECT_EQ(coef->role, TextRole::kFault);
  EXPECT_EQ(State().eReactionStep, STEP_EQUATION) << "a wrong equation is answered again";
}

TEST_F(ReactionsModelTest, ARightEquationOpensTheWeightPhase) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_WEIGHTS);
  model.Generate();
  // Checked before the equation is answered, so that the button seen later is known to appear with
  // the weight phase.
  EXPECT_FALSE(model.View().periodic_shown);
  AnswerByKeys(model, /*wrong_first_coefficient=*/false);
  // The ninth Return: the eight before it selected and filled the fields, and this one checks the
  // equation.
  model.ReturnInEntry();
  const ReactionsView& v = model.View();
  EXPECT_EQ(State().eReactionStep, STEP_ENTERING_WEIGHT);
  EXPECT_EQ(v.check_caption, "Check Weights");
  EXPECT_TRUE(v.periodic_shown);
  EXPECT_EQ(v.selected, nullptr) << "no field stays selected";
  EXPECT_TRUE(v.entry_text.empty());
  // Goes through all the boxes, including the hidden ones. Of the weight boxes, those of compounds
  // whose weight is asked are shown; the equation's boxes must be gone.
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    const SelectBox& b = kSelectBoxes[i];
    const bool asked =
        b.eEditField == FIELD_WEIGHT && AsksWeight(model.Problem().compounds[b.compound]);
    EXPECT_EQ(v.select_shown[i], asked) << "box " << b.id;
  }
  EXPECT_EQ(model.PeriodicTableTopic(), HELP_REACTIONS);
}

// Items from a check ------------------------------------------------------------------------

// The pairing of the reactions' search array that forms the compound.
Pairing PairingOf(const std::string& formula) {
  // The search array has to be set up before the pairings are read from the program state.
  // Compounds are built from the pairings in the same order, so one index serves both vectors.
  SetupReactionSearch();
  const std::vector<Pairing> pairings = EveryPairing(State());
  const std::vector<Compound> compounds = CompoundsOf(State(), pairings);
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    if (compounds[i].csProgramChemicalFormula == formula) return pairings[i];
  }
  // Records a failure without stopping, because a function that returns a value cannot use the
  // fatal ASSERT macros. The caller then continues with an empty pairing.
  ADD_FAILURE() << "no " << formula;
  return {};
}

// An item's outcome: passed, failed, or not judged.
std::optional<bool> Outcome(const std::vector<ItemOutcome>& outcomes, const std::string& key) {
  // Three results are possible, and an absent key is not the same as a failed one: nullopt means
  // that the check said nothing about the item.
  for (const ItemOutcome& o : outcomes) {
    if (o.item.key == key) return o.passed;
  }
  return std::nullopt;
}

// These must match the item keys letter for letter, as Outcome compares whole strings. A key that
// matches nothing comes back as not judged.
constexpr char kSulfate[] = "anion SO4 name-to-formula";
constexpr char kSodium[] = "cation Na name-to-formula";
constexpr char kBarium[] = "cation Ba name-to-formula";
constexpr char kChloride[] = "anion Cl name-to-formula";

struct ItemsCase {
  const char* label;
  int level;
  // What is typed in place of a right entry: the compound (0 Na2SO4, 1 BaCl2, 2 NaCl, 3 BaSO4),
  // its formula, and the coefficient typed one too many.
  int compound;
  // Read just for the compound chosen above. With compound -1 no index matches, and the formulas
  // asked for are filled in right.
  const char* formula;
  bool wrong_coefficient;
  // Expected: each key passed (true), failed (false) or not judged.
  std::vector<std::pair<const char*, std::optional<bool>>> expected;
};

class ReactionItemsTest : public ReactionsModelTest,
                          public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(ReactionItemsTest, ACheckPassesAndFailsTheItemsOfWhatWasTyped) {
  const ItemsCase& c = GetParam();
  testing::SetCategories(testing::kAllTicked);
  const ReactionLevel& level = *FindReactionLevel(c.level);
  ReactionProblem p;
  // The reactants exchange partners: Na2SO4 + BaCl2 gives NaCl and BaSO4. The two checks that
  // follow pin down this order, because the compound column of the table counts on it.
  BuildReactionOf(p, level, PairingOf("Na2SO4"), PairingOf("BaCl2"));
  ASSERT_EQ(p.compounds[2].csReactionFormula, "NaCl");
  ASSERT_EQ(p.compounds[3].csReactionFormula, "BaSO4");
  for (int k = 0; k < 4; ++k) {
    ReactionCompound& rc = p.compounds[k];
    rc.iStuGuessNumberOf = rc.iActualNumberOf + (c.wrong_coefficient && k == 0 ? 1 : 0);
    // Formulas that the level gives are left empty on the student's side, as they would be on the
    // screen.
    if (AsksFormula(level, k)) rc.csStuFormula = k == c.compound ? c.formula : rc.csReactionFormula;
  }
  const EquationMarks marks = S42_Judge_Equation(p);
  const WeightMarks weights = S42_Judge_Weights(p);
  // The last argument is the weights verdict, which has no effect in the equation step.
  const CheckTransition t = S42_Check_Transition(c.level, STEP_EQUATION, marks.correct, true);
  const std::vector<ItemOutcome> outcomes =
      ReactionOutcomes(p, level, t, marks, weights, KnownNamesOf(State()));
  for (const auto& [key, expected] : c.expected) EXPECT_EQ(Outcome(outcomes, key), expected) << key;
}

// Ions and counts are judged apart: "BaCl" for BaCl2 fails the subscripts, yet barium and chloride
// pass. At the products level with NaCl left empty, sodium is not judged, since its other
// compound, Na2SO4, is given; sulfate and barium still pass through BaSO4. In an equation check
// the weights have no outcome.
INSTANTIATE_TEST_SUITE_P(
    Checks, ReactionItemsTest,
    ::testing::Values(
        ItemsCase{"AllRight",
                  REACTION_LEVEL_REACTIONS,
                  -1,
                  "",
                  false,
                  {{kSulfate, true},
                   {kSodium, true},
                   {kBarium, true},
                   {"subscripts", true},
                   {"coefficients", true},
                   {"weights", std::nullopt}}},
        // Sulfite for sulfate fails sulfate, though BaSO4 was right: a fault counts.
        ItemsCase{
            "WrongAnionFailsThatAnionOnly",
            REACTION_LEVEL_REACTIONS,
            0,
            "Na2SO3",
            false,
            {{kSulfate, false}, {kSodium, true}, {"subscripts", true}, {"coefficients", true}}},
        ItemsCase{"WrongCountFailsSubscripts",
                  REACTION_LEVEL_REACTIONS,
                  1,
                  "BaCl",
                  false,
                  {{"subscripts", false}, {kBarium, true}, {kChloride, true}}},
        ItemsCase{"WrongCoefficientFailsCoefficientsOnly",
                  REACTION_LEVEL_REACTIONS,
                  -1,
                  "",
                  true,
                  {{"coefficients", false}, {kSulfate, true}, {kSodium, true}}},
        // Nothing typed says nothing of what is remembered; the other compounds still count.
        ItemsCase{"EmptyFormulaJudgesNothingOfItsOwn",
                  REACTION_LEVEL_PRODUCTS,
                  2,
                  "",
                  false,
                  {{kSodium, std::nullopt},
                   {kChloride, std::nullopt},
                   {kSulfate, true},
                   {kBarium, true}}},
        // The level gives the formulas: only the balancing is the student's.
        ItemsCase{
            "GivenFormulasAreNotJudged",
            REACTION_LEVEL_BALANCE,
            -1,
            "",
            false,
            {{kSulfate, std::nullopt}, {"subscripts", std::nullopt}, {"coefficients", true}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReactionsModelTest, AWeightCheckJudgesTheWeightsAlone) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_WEIGHTS);
  model.Generate();
  AnswerByKeys(model, /*wrong_first_coefficient=*/false);
  model.ReturnInEntry();
  // Fatal, because the judging below stands for a weight check, which makes sense only after the
  // right equation has opened the weight phase.
  ASSERT_EQ(State().eReactionStep, STEP_ENTERING_WEIGHT);
  const ReactionProblem& p = model.Problem();
  const EquationMarks marks = S42_Judge_Equation(p);
  const WeightMarks weights = S42_Judge_Weights(p);
  const CheckTransition t = S42_Check_Transition(REACTION_LEVEL_WEIGHTS, STEP_ENTERING_WEIGHT,
                                                 marks.correct, weights.correct);
  const std::vector<ItemOutcome> outcomes =
      ReactionOutcomes(p, model.Level(), t, marks, weights, KnownNamesOf(State()));
  // The equation is still right at this point, but its ions, subscripts and coefficients are not
  // counted a second time: the weights are the single outcome.
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].item.key, "weights");
  EXPECT_FALSE(outcomes[0].passed) << "no weight typed";
}

// Weak spots first ------------------------------------------------------------------------

constexpr double kToday = 20000.5;
// Single-charge cations with simple anions: the college book's sulfate is among them.
constexpr testing::Categories kSimple{1, 0, 0, 0, 1, 0, 0, 0};

using Reactants = std::pair<std::string, std::string>;

// The two reactant formulas in screen order, which is enough to compare problems, as the products
// follow from exchanging the partners.
Reactants OnScreen(const ReactionsScreenModel& model) {
  const auto& c = model.Problem().compounds;
  return {c[0].csReactionFormula, c[1].csReactionFormula};
}

// Looks at all four compounds, so sulfate counts whether it stands in a reactant or in a product.
bool TestsSulfate(const ReactionsScreenModel& model) {
  for (const ReactionCompound& c : model.Problem().compounds) {
    if (c.anion.Symbol == "SO4") return true;
  }
  return false;
}

class ReactionsWeakSpotsTest : public ReactionsModelTest {
 protected:
  // Repeats the work of SetUp so that one test can start twice from the same random state. The
  // recording platform is not renewed, so messages from before a restart remain in it. A model
  // opened earlier should not be used afterwards, because the state beneath it has been reset.
  ReactionsScreenModel Restart(const testing::Categories& ticked,
                               int level = REACTION_LEVEL_REACTIONS) {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    testing::SetCategories(ticked);
    ResetRandomGenerator();
    return Open(level);
  }
  // Fills every field through its box, each sulfate written as sulfite when asked to, and
  // checks.
  static void Answer(ReactionsScreenModel& model, bool sulfite) {
    // These are the eight boxes of the reactions level, so the helper needs a model opened at that
    // level with a problem already generated.
    for (const int id : {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110}) {
      const auto box = std::find_if(kSelectBoxes.begin(), kSelectBoxes.end(),
                                    [id](const SelectBox& b) { return b.id == id; });
      ASSERT_NE(box, kSelectBoxes.end());
      model.ClickSelectBox(*box, true);
      const ReactionCompound& c = model.Problem().compounds[box->compound];
      std::string typed = IsCoefficientField(box->eEditField) ? std::to_string(c.iActualNumberOf)
                                                              : c.csReactionFormula;
      // Changes the ion inside the formula and leaves the rest, so Na2SO4 becomes Na2SO3 and the
      // subscripts stay right. A formula without SO4 is typed correctly even when sulfite is asked
      // for.
      if (sulfite && typed.find("SO4") != std::string::npos) {
        typed.replace(typed.find("SO4"), 3, "SO3");
      }
      model.Type(typed);
    }
    model.Check();
  }
  // The reactions posed, each answered right.
  static std::vector<Reactants> Drill(ReactionsScreenModel& model, int problems) {
    // Each problem is noted before it is answered. Answering matters as well as generating, since
    // checks may feed into what the model poses next.
    std::vector<Reactants> posed;
    for (int i = 0; i < problems; ++i) {
      model.Generate();
      posed.push_back(OnScreen(model));
      Answer(model, false);
    }
    return posed;
  }
};

TEST_F(ReactionsWeakSpotsTest, OffTheReactionsAreTheRandomDrawsOfAModelWithoutIt) {
  ReactionsScreenModel plain = Restart(testing::kAllTicked);
  const std::vector<Reactants> expected = Drill(plain, 20);
  // Kept along with the reactions, because a spare random draw could leave these twenty alike and
  // still shift the ones that follow.
  const std::uint32_t random_after = RandomState();

  ReactionsScreenModel model = Restart(testing::kAllTicked);
  model.SetClock([] { return kToday; });
  // Gives the second model a record to choose from, then switches the mode on and off again.
  // Neither the record nor the switching may influence the draws.
  model.Reviewed(kToday - 10, {{{ItemKind::kAnion, kSulfate, "sulfate"}, true}});
  model.SetWeakSpotsFirst(true);
  model.SetWeakSpotsFirst(false);
  EXPECT_EQ(Drill(model, 20), expected);
  EXPECT_EQ(RandomState(), random_after);
  EXPECT_TRUE(model.View().reason.empty());
}

struct OverdueCase {
  const char* label;
  int level;
  // Its label becomes part of the expected reason. The key and kind must be those the model uses
  // for the item, or the record would concern something else.
  PracticeItem item;
};

class ReactionsOverdueTest : public ReactionsWeakSpotsTest,
                             public ::testing::WithParamInterface<OverdueCase> {};

// Answered right a month ago, the item is due before anything new, in a formula the level asks
// for, and the reason is told once, after the question.
TEST_P(ReactionsOverdueTest, AnItemOverdueInTheRecordIsTestedFirstAndToldWhy) {
  const OverdueCase& c = GetParam();
  ReactionsScreenModel model = Restart(kSimple, c.level);
  model.SetClock([] { return kToday; });
  // A single right answer thirty days back is the whole record, so this item is the one thing due
  // for review.
  model.Reviewed(kToday - 30, {{c.item, true}});
  model.SetWeakSpotsFirst(true);
  model.TakeDrawings();
  model.Generate();
  const std::string reason = "due again: " + c.item.label + ", right 30 days ago";
  EXPECT_EQ(model.View().reason, reason);
  // Further down the test looks for the item in the formulas, which works for an ion. Weights and
  // coefficients belong to a problem as a whole, so for them the reason is the evidence.
  if (c.item.kind == ItemKind::kAnion) {
    bool asked = false;
    for (int k = 0; k < 4; ++k) {
      // Sulfate counts if it stands in a formula the student has to write. At the products level,
      // sulfate in a given reactant would not be enough.
      asked = asked ||
              (AsksFormula(model.Level(), k) && model.Problem().compounds[k].anion.Symbol == "SO4");
    }
    EXPECT_TRUE(asked) << OnScreen(model).first << " + " << OnScreen(model).second;
  }
  const std::vector<std::string> told = Told(model.TakeDrawings());
  ASSERT_FALSE(told.empty());
  // The view holds the bare reason, while the told line puts "Why this one: " before it and comes
  // last, after the question.
  EXPECT_EQ(told.back(), "Why this one: " + reason);
  EXPECT_EQ(std::count(told.begin(), told.end(), told.back()), 1) << "told once";
}

// The rows pair an item with a level that can test it, and an unsuitable pair would fail. The
// three kinds used are an anion, the weights and the coefficients.
INSTANTIATE_TEST_SUITE_P(
    Levels, ReactionsOverdueTest,
    ::testing::Values(
        OverdueCase{"SulfateInAReactionToWrite",
                    REACTION_LEVEL_REACTIONS,
                    {ItemKind::kAnion, kSulfate, "sulfate"}},
        // Only the products are asked: sulfate comes as the anion of a product.
        OverdueCase{
            "SulfateInAProduct", REACTION_LEVEL_PRODUCTS, {ItemKind::kAnion, kSulfate, "sulfate"}},
        OverdueCase{"TheWeights",
                    REACTION_LEVEL_WEIGHTS,
                    {ItemKind::kWeights, "weights", "formula weights"}},
        // Every formula given: the balancing is all there is to test.
        OverdueCase{"TheCoefficients",
                    REACTION_LEVEL_BALANCE,
                    {ItemKind::kCoefficients, "coefficients", "balancing coefficients"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReactionsWeakSpotsTest, ASulfateWrittenAsSulfiteComesBackWithinFiveProblems) {
  ReactionsScreenModel model = Restart(kSimple);
  model.SetClock([] { return kToday; });
  model.SetWeakSpotsFirst(true);
  int tries = 0;
  // Answers right and generates again until sulfate comes up, which leaves that problem on the
  // screen unanswered. The limit of 60 keeps the loop from running on if sulfate is not drawn.
  for (model.Generate(); !TestsSulfate(model) && tries < 60; ++tries) {
    Answer(model, false);
    model.Generate();
  }
  ASSERT_TRUE(TestsSulfate(model));
  Answer(model, true);

  int back = 0;
  // Leaving the loop early keeps back below 5: sulfate in the very next problem gives 0, in the
  // fifth gives 4. Reaching 5 means that it did not return in time.
  for (; back < 5; ++back) {
    model.Generate();
    if (TestsSulfate(model)) break;
    Answer(model, false);
  }
  ASSERT_LT(back, 5) << "sulfate within five problems";
  // rfind with position 0 tests whether the text begins with this phrase. What follows "wrong " is
  // left open.
  EXPECT_EQ(model.View().reason.rfind("again: sulfate, wrong ", 0), 0u) << model.View().reason;
}

TEST_F(ReactionsWeakSpotsTest,
       OnEveryProblemSaysWhyAndNoReactionComesTwiceInARowOrGivesItselfBack) {
  ReactionsScreenModel model = Restart(kSimple);
  model.SetClock([] { return kToday; });
  model.SetWeakSpotsFirst(true);
  // Starts as two empty strings, which no generated reaction equals, so the first problem passes
  // both comparisons.
  Reactants last;
  for (int i = 0; i < 30; ++i) {
    model.Generate();
    ASSERT_TRUE(model.Problem().exists);
    const Reactants now = OnScreen(model);
    EXPECT_NE(now, last) << "problem " << i;
    // The same two reactants in exchanged places count as a repeat too.
    EXPECT_NE(now, Reactants(last.second, last.first)) << "problem " << i;
    EXPECT_FALSE(model.View().reason.empty());
    const auto& c = model.Problem().compounds;
    // If both reactants shared an ion, exchanging partners would change nothing: NaCl + NaBr would
    // give NaBr + NaCl. So the cations must differ, and the anions as well.
    EXPECT_NE(c[0].cation.Symbol, c[1].cation.Symbol) << "products that are the reactants";
    EXPECT_NE(c[0].anion.Symbol, c[1].anion.Symbol) << "products that are the reactants";
    last = now;
    // Problems 0, 4, 8 and so on are answered with sulfite for sulfate. This is a wrong answer
    // where sulfate occurs, so the rules are tested against a record with both failures and
    // passes.
    Answer(model, i % 4 == 0);
  }
}

TEST_F(ReactionsWeakSpotsTest, AChoiceTheDrawRefusesIsRefusedAlikeWithItsMessage) {
  // This selection of categories is one from which no reaction is drawn. The plain model shows the
  // message that the refusal brings.
  ReactionsScreenModel plain = Restart({0, 0, 0, 0, 0, 0, 1, 1});
  plain.Generate();
  ASSERT_EQ(platform.messages.size(), 1u);
  ReactionsScreenModel model = Restart({0, 0, 0, 0, 0, 0, 1, 1});
  model.SetWeakSpotsFirst(true);
  model.Generate();
  EXPECT_FALSE(model.Problem().exists);
  EXPECT_TRUE(model.View().reason.empty());
  // Restart keeps the recorded messages, so the first model's message is still there and the
  // second must add exactly one, with the same text.
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1], platform.messages[0]);
}

}  // namespace
}  // namespace valtoria
