// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering an equation, judging it, and what the display area shows, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/reactions/reaction_entry.h"
#include "core/reactions/reaction_layout.h"
#include "core/reactions/reaction_steps.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// One row types a text into one select box of an empty problem and lists what must be stored and
// reported. The rows cover coefficient, formula and weight fields, and the tested field decides
// which of the expected values is compared.
struct EntryCase {
  const char* label;
  int box;  // the select box clicked
  const char* typed;
  // Compared when formula is nullptr. The formula rows carry a 0 here that the test does not read.
  int stored;           // coefficient or weight stored
  const char* formula;  // formula stored (formula fields)
  // Also the number of messages expected, because a beep and a range message come together: a text
  // that is corrected twice needs 2 here.
  int beeps;
  // An empty string and nullptr mean different things: "" expects the entry box to be emptied,
  // nullptr expects no correction at all.
  const char* corrected;  // the entry box's text afterwards, nullptr when left alone
};

// GoogleTest builds a new fixture object for each row, so the recorded beeps and messages start at
// zero. The platform is a member and therefore exists before SetUp runs.
class EntryRuleTest : public ::testing::TestWithParam<EntryCase> {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::RecordingPlatform platform;
};

TEST_P(EntryRuleTest, StoresTheFieldAndCorrectsMalformedNumbers) {
  const EntryCase& c = GetParam();
  const SelectBox* box = FindSelectBox(c.box);
  // Fatal, because the lines below dereference box; an id missing from the select boxes must end
  // the row here.
  ASSERT_NE(box, nullptr);
  ReactionProblem p;
  // The click and the typing are joined in one call: SelectionOf turns the box into a field
  // selection, and the entry is written into p under the compound that the box belongs to.
  const EntryResult r = S42_Apply_Entry(SelectionOf(*box), c.typed, p);
  const ReactionCompound& cpd = p.compounds[box->compound];
  EXPECT_FALSE(r.no_field);
  if (c.formula != nullptr) {
    EXPECT_EQ(cpd.csStuFormula, c.formula);
  } else if (box->eEditField == FIELD_WEIGHT) {
    EXPECT_EQ(cpd.iStuInputWt, c.stored);
  } else {
    EXPECT_EQ(cpd.iStuGuessNumberOf, c.stored);
  }
  EXPECT_EQ(platform.beeps, c.beeps);
  EXPECT_EQ(static_cast<int>(platform.messages.size()), c.beeps);
  // The range text depends on the kind of field. Each recorded message is compared with it, so
  // "abc" in a coefficient must give the same coefficient text twice.
  const char* range = box->eEditField == FIELD_WEIGHT ? kWeightRange : kCoefficientRange;
  for (const std::string& m : platform.messages) EXPECT_EQ(m, range);
  if (c.corrected == nullptr) {
    EXPECT_FALSE(r.corrected.has_value());
  } else {
    // Fatal, since reading an optional without a value is undefined behaviour.
    ASSERT_TRUE(r.corrected.has_value());
    EXPECT_EQ(*r.corrected, c.corrected);
  }
}

// Length is judged before content. In a coefficient "123" is cut to "12" with one beep; "abc" is
// cut to "ab" with one beep and then emptied with a second, as no digit leads it. Digits followed
// by something else pass in silence: "1a" stores 1 and "22.990" stores 22. Weights follow the same
// rules with six digits, so "1234567" becomes 123456. Subscript digits count as one character
// each, as the three-digit row shows.
INSTANTIATE_TEST_SUITE_P(
    Rules, EntryRuleTest,
    ::testing::Values(
        EntryCase{"CoefTwoDigits", 1103, "12", 12, nullptr, 0, nullptr},
        EntryCase{"CoefThreeDigitsCut", 1103, "123", 12, nullptr, 1, "12"},
        EntryCase{"CoefLetter", 1105, "x", 0, nullptr, 1, ""},
        EntryCase{"CoefDigitThenLetter", 1107, "1a", 1, nullptr, 0, nullptr},
        EntryCase{"CoefEmpty", 1109, "", 0, nullptr, 0, nullptr},
        EntryCase{"CoefAfterShownBlanks", 1103, "  3", 3, nullptr, 0, nullptr},
        EntryCase{"CoefThreeLettersCutThenEmptied", 1103, "abc", 0, nullptr, 2, ""},
        EntryCase{"CoefWeightsLevel", 1124, "4", 4, nullptr, 0, nullptr},
        EntryCase{"FormulaAsTyped", 1104, "Na2SO4", 0, "Na2SO4", 0, nullptr},
        EntryCase{"FormulaBlanksRemoved", 1110, "Na2 SO4 ", 0, "Na2SO4", 0, nullptr},
        EntryCase{"FormulaReturnAtTheEnd", 1104, "Na2SO4\r\n", 0, "Na2SO4", 0, nullptr},
        EntryCase{"CoefReturnAtTheEnd", 1105, "3\n", 3, nullptr, 0, nullptr},
        EntryCase{"FormulaAnyCharacters", 1136, "nacl?", 0, "nacl?", 0, nullptr},
        EntryCase{"WeightSixDigits", 1122, "999999", 999999, nullptr, 0, nullptr},
        EntryCase{"WeightSevenDigitsCut", 1127, "1234567", 123456, nullptr, 1, "123456"},
        EntryCase{"WeightLetter", 1130, "x12", 0, nullptr, 1, ""},
        EntryCase{"WeightDigitsThenPoint", 1133, "22.990", 22, nullptr, 0, nullptr},
        // Subscript digits, typed or pasted, are stored as digits.
        EntryCase{"FormulaSubscriptDigits", 1106, "Na\u2082SO\u2084", 0, "Na2SO4", 0, nullptr},
        EntryCase{"FormulaSubscriptDigitsAndBlanks", 1126, "Fe\u2082 (SO\u2084)\u2083", 0,
                  "Fe2(SO4)3", 0, nullptr},
        EntryCase{"CoefSubscriptDigit", 1103, "\u2083", 3, nullptr, 0, nullptr},
        EntryCase{"CoefThreeSubscriptDigitsCut", 1103, "\u2081\u2082\u2083", 12, nullptr, 1, "12"},
        EntryCase{"WeightSubscriptDigits", 1122, "\u2082\u2082\u2089\u2089\u2080", 22990, nullptr,
                  0, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EntryTest, TypingWithNoFieldSelectedStoresNothingAndIsSilent) {
  testing::RecordingPlatform platform;
  ReactionProblem p;
  // A default FieldSelection stands for no field. The call reports this through no_field and
  // leaves telling the user to its caller, hence no beep and no message.
  const EntryResult r = S42_Apply_Entry(FieldSelection{}, "12", p);
  EXPECT_TRUE(r.no_field);
  for (const ReactionCompound& c : p.compounds) EXPECT_EQ(c.iStuGuessNumberOf, 0);
  EXPECT_EQ(platform.beeps, 0);
  EXPECT_TRUE(platform.messages.empty());
}

TEST(EntryTest, SelectingAFieldPutsItsValueIntoTheEntryBox) {
  // Each field that is filled belongs to a different compound, so a box that read the wrong
  // compound would show another value or a blank.
  ReactionProblem p;
  p.compounds[0].iStuGuessNumberOf = 1;
  p.compounds[1].iStuGuessNumberOf = 12;
  p.compounds[2].csStuFormula = "CaCl2";
  p.compounds[3].iStuInputWt = 22990;
  EXPECT_EQ(S42_Entry_Text(*FindSelectBox(1103), p), "  ");  // a 1 is shown as nothing
  EXPECT_EQ(S42_Entry_Text(*FindSelectBox(1105), p), "12");
  // Compound 2 still has coefficient 0, which gives the same two blanks as the 1 above. The entry
  // text therefore cannot tell a stored 1 from an empty field.
  EXPECT_EQ(S42_Entry_Text(*FindSelectBox(1107), p), "  ");  // nothing typed
  EXPECT_EQ(S42_Entry_Text(*FindSelectBox(1108), p), "CaCl2");
  EXPECT_EQ(S42_Entry_Text(*FindSelectBox(1133), p), "22990");
  // An empty weight gives an empty string, unlike an empty coefficient, which gives two blanks.
  EXPECT_EQ(S42_Entry_Text(*FindSelectBox(1130), p), "");
  // After the kind of field, the coefficient index comes first and the formula index second. The
  // slot that fits the field holds the compound, here 2, and the others hold -1.
  EXPECT_EQ(SelectionOf(*FindSelectBox(1108)), (FieldSelection{FIELD_FORMULA, -1, 2, -1}));
  EXPECT_EQ(SelectionOf(*FindSelectBox(1107)), (FieldSelection{FIELD_COEF_W, 2, -1, -1}));
}

// The fields Return in the entry box goes through ------------------------------------------

struct AskedCase {
  const char* label;
  int level;
  int step;
  // Turned into a positive iGivenWt for that compound. It changes the result in the weight steps,
  // where the given reactant drops out of the list; in the equation step it makes no difference.
  int given;  // the reactant whose weight is given, -1 for none
  bool problem;
  std::vector<int> boxes;  // in the order Return visits them
};

class FieldsAskedTest : public ::testing::TestWithParam<AskedCase> {};

// Compares the box ids as a sequence, so a right set of fields in a wrong order fails too. The
// order matters because NextOnReturn walks this same list.
TEST_P(FieldsAskedTest, AreTheLevelsFieldsInReadingOrder) {
  const AskedCase& c = GetParam();
  ReactionProblem p;
  p.exists = c.problem;
  // The amount does not matter here, just that the compound has a given weight and so need not be
  // entered.
  if (c.given >= 0) p.compounds[c.given].iGivenWt = 12345;
  std::vector<int> boxes;
  for (const SelectBox* box : FieldsAsked(*FindReactionLevel(c.level), c.step, p)) {
    boxes.push_back(box->id);
  }
  EXPECT_EQ(boxes, c.boxes);
}

// The balancing level asks for four coefficients, the products level adds 1108 and 1110, and the
// reactions level adds 1104 and 1106 as well. The weights level has its own eight equation boxes,
// then three weights: with reactant 0 given, 1122 is left out; with reactant 1 given, 1127 is.
// Without a problem the list is empty.
INSTANTIATE_TEST_SUITE_P(
    Levels, FieldsAskedTest,
    ::testing::Values(
        AskedCase{"Balance", 3302, 3811, -1, true, {1103, 1105, 1107, 1109}},
        AskedCase{"Products", 3301, 3811, -1, true, {1103, 1105, 1107, 1108, 1109, 1110}},
        AskedCase{
            "Reactions", 3300, 3811, -1, true, {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110}},
        AskedCase{"WeightsEquation",
                  3303,
                  3811,
                  0,
                  true,
                  {1124, 1126, 1128, 1129, 1131, 1132, 1135, 1136}},
        AskedCase{"WeightsEnteredFirstGiven", 3303, 3813, 0, true, {1127, 1130, 1133}},
        AskedCase{"WeightsReenteredSecondGiven", 3303, 3814, 1, true, {1122, 1130, 1133}},
        AskedCase{"WeightsJudged", 3303, 3815, 1, true, {1122, 1130, 1133}},
        AskedCase{"NoProblemYet", 3300, 3899, -1, false, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReturnInEntryTest, GoesToTheNextFieldChecksOnTheLastAndGoesRoundAfterACheck) {
  ReactionProblem p;
  p.exists = true;
  // The balancing level gives the shortest list that has a first, a middle and a last field, and
  // it leaves out formula boxes such as 1104, which one case below relies on.
  const auto fields = FieldsAsked(*FindReactionLevel(3302), 3811, p);  // 1103 1105 1107 1109
  auto selected = [](int id) { return SelectionOf(*FindSelectBox(id)); };
  struct Case {
    const char* label;
    FieldSelection selected;
    // Matters on the last field alone: there false leads to a check and true leads back to the
    // first field. In the middle of the list Return moves on either way.
    bool checked_since_entry;
    int select;  // 0: none
    bool check;
  };
  // A case expects either a field to select or a check, not both. From 1109 without a check since
  // the last entry the result is check with no field; once checked, it is 1103 with no check.
  const Case cases[] = {
      {"nothing selected: the first", FieldSelection{}, false, 1103, false},
      {"the next", selected(1103), false, 1105, false},
      {"the next after a check", selected(1105), true, 1107, false},
      {"the last checks", selected(1109), false, 0, true},
      {"the last once checked: round", selected(1109), true, 1103, false},
      {"a field not asked: the first", selected(1104), false, 1103, false},
  };
  for (const Case& c : cases) {
    const ReturnInEntry r = NextOnReturn(fields, c.selected, c.checked_since_entry);
    // A null select is mapped to 0, the value the table uses for no field, so the ids can be
    // compared without dereferencing null.
    EXPECT_EQ(r.select != nullptr ? r.select->id : 0, c.select) << c.label;
    EXPECT_EQ(r.check, c.check) << c.label;
  }
  // With no fields asked, Return does nothing, even though a field is still selected. An empty
  // list must not be taken for standing on its last field.
  const ReturnInEntry none = NextOnReturn({}, selected(1103), false);
  EXPECT_EQ(none.select, nullptr);
  EXPECT_FALSE(none.check);
}

TEST(ReturnInEntryTest, TheSelectedFieldIsFramedOnTheEntryLine) {
  EXPECT_EQ(SelectedFieldRect(FieldSelection{}), std::nullopt);
  EXPECT_EQ(SelectedFieldRect(SelectionOf(*FindSelectBox(1107))), FieldRect(2, 1, kColCoef));
  EXPECT_EQ(SelectedFieldRect(SelectionOf(*FindSelectBox(1136))), FieldRect(3, 1, kColFormula));
  EXPECT_EQ(SelectedFieldRect(SelectionOf(*FindSelectBox(1127))), FieldRect(1, 1, kColWeight));
}

// NaCl + CaSO4 -> Na2SO4 + CaCl2, answered 2, 1, 1, 1.
ReactionProblem NaClCaSO4() {
  // Compounds 0 and 1 are the reactants, 2 and 3 the products. The answers are filled in and the
  // student's entries are left empty, so each test decides what has been typed.
  ReactionProblem p;
  p.exists = true;
  const char* names[] = {"sodium chloride", "calcium sulfate", "sodium sulfate",
                         "calcium chloride"};
  const char* formulas[] = {"NaCl", "CaSO4", "Na2SO4", "CaCl2"};
  const int coef[] = {2, 1, 1, 1};
  for (int k = 0; k < 4; ++k) {
    p.compounds[k].csCpdName = names[k];
    p.compounds[k].csReactionFormula = formulas[k];
    p.compounds[k].iActualNumberOf = coef[k];
  }
  return p;
}

// Copies the answers over the student's entries, so the problem must already hold its answers. A
// test can then spoil single fields and know that the rest are right.
void EnterAll(ReactionProblem& p) {
  for (ReactionCompound& c : p.compounds) {
    c.iStuGuessNumberOf = c.iActualNumberOf;
    c.csStuFormula = c.csReactionFormula;
  }
}

TEST(JudgeTest, MarksExactlyTheWrongEntries) {
  ReactionProblem p = NaClCaSO4();
  EnterAll(p);
  // Confirms the starting point: with all entries right there is nothing to mark, so the marks
  // found below come from the three changes alone.
  EXPECT_TRUE(S42_Judge_Equation(p).correct);
  p.compounds[0].iStuGuessNumberOf = 4;   // balanced, but not as asked
  p.compounds[1].csStuFormula = "caso4";  // letter case counts
  p.compounds[3].iStuGuessNumberOf = 0;   // a 1 must be typed
  const EquationMarks m = S42_Judge_Equation(p);
  EXPECT_FALSE(m.correct);
  // The index is the compound. Coefficients and formulas are marked apart: compound 1 has a wrong
  // formula and an unmarked coefficient, compound 0 the reverse.
  EXPECT_EQ(m.coef_wrong, (std::array<bool, 4>{true, false, false, true}));
  EXPECT_EQ(m.formula_wrong, (std::array<bool, 4>{false, true, false, false}));
}

struct CheckCase {
  const char* label;
  int level;
  int step;
  // Both verdicts are inputs. In the equation step the weights verdict has no effect, which the
  // rows show by passing true with a wrong equation and false with a right one.
  bool equation_correct, weights_correct;
  // The step in force while the check is judged, which can differ from the step it leads to: a
  // wrong weight check from 3813 is judged in 3815 and ends in 3814.
  int judging_step;
  bool judges_weights;
  const char* periodic_caption;  // nullptr: unchanged
  bool begins_weight_phase;
  const char* check_caption;  // nullptr: unchanged
  const char* text;
  TextRole role;
  int step_after;
};

class CheckTransitionTest : public ::testing::TestWithParam<CheckCase> {};

// Lets captions be compared by their text. Comparing the pointers would compare addresses, and
// building a std::string from nullptr is undefined.
std::string Caption(const char* caption) {
  return caption == nullptr ? "unchanged" : caption;
}

TEST_P(CheckTransitionTest, VerdictStepsCaptionsAndBoxes) {
  const CheckCase& c = GetParam();
  const CheckTransition t =
      S42_Check_Transition(c.level, c.step, c.equation_correct, c.weights_correct);
  EXPECT_EQ(t.judging_step, c.judging_step);
  EXPECT_EQ(t.judges_weights, c.judges_weights);
  EXPECT_EQ(Caption(t.periodic_caption), Caption(c.periodic_caption));
  EXPECT_EQ(t.begins_weight_phase, c.begins_weight_phase);
  EXPECT_EQ(Caption(t.check_caption), Caption(c.check_caption));
  EXPECT_EQ(t.message.text, c.text);
  EXPECT_EQ(t.message.role, c.role);
  EXPECT_EQ(t.message.x, 650);
  EXPECT_EQ(t.step, c.step_after);
}

constexpr char kEquationErrors[] = "Errors in Answer Coef/Form - ReEnter";

// At the weights level a right equation leads from 3811 to 3813 and changes the caption to "Check
// Weights". A weight check then ends in 3815 when right and in 3814 when wrong, from where it can
// be repeated. The periodic caption changes for checks from 3813 and 3814 but not from 3815. A
// weight check needs both verdicts: right weights with a spoilt equation still give the weights
// error.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckTransitionTest,
    ::testing::Values(
        CheckCase{"ReactionsRight", 3300, 3811, true, false, 3811, false, nullptr, false, nullptr,
                  "Correct Answer", TextRole::kNormal, 3811},
        CheckCase{"ProductsWrong", 3301, 3811, false, true, 3811, false, nullptr, false, nullptr,
                  kEquationErrors, TextRole::kFault, 3811},
        CheckCase{"BalanceWrong", 3302, 3811, false, false, 3811, false, nullptr, false, nullptr,
                  kEquationErrors, TextRole::kFault, 3811},
        CheckCase{"WeightsEquationRight", 3303, 3811, true, false, 3811, false, nullptr, true,
                  "Check Weights", "Balancing Ok, Enter Weight", TextRole::kGiven, 3813},
        CheckCase{"WeightsEquationWrong", 3303, 3811, false, true, 3811, false, nullptr, false,
                  nullptr, kEquationErrors, TextRole::kFault, 3811},
        CheckCase{"WeightsWrong", 3303, 3813, true, false, 3815, true, "Math Answer", false,
                  nullptr, "Errors in Answer Weights - ReEnter", TextRole::kFault, 3814},
        CheckCase{"WeightsRightAfterWrong", 3303, 3814, true, true, 3815, true, "Math Answer",
                  false, nullptr, "Weights Correct, GENERATE for another", TextRole::kGiven, 3815},
        CheckCase{"EquationSpoiltAfterWeights", 3303, 3815, false, true, 3815, true, nullptr, false,
                  nullptr, "Errors in Answer Weights - ReEnter", TextRole::kFault, 3814},
        CheckCase{"CheckedAgain", 3303, 3815, true, true, 3815, true, nullptr, false, nullptr,
                  "Weights Correct, GENERATE for another", TextRole::kGiven, 3815}),
    [](const auto& info) { return std::string(info.param.label); });

// The parameterized rows register under the prefix Table/, so this plain TEST can share the suite
// name without clashing with their fixture class.
TEST(CheckTransitionTest, AStepWhereNoCheckBelongsIsAnInternalError) {
  testing::RecordingPlatform platform;
  // Paired by index with the texts below, so a new pair needs its text at the same place. The last
  // pair uses a level that FindReactionLevel does not know.
  const std::pair<int, int> level_steps[] = {
      {3303, 3899}, {3303, 3810}, {3303, 3812}, {3303, 3816}, {3304, 3811}};
  const char* const texts[] = {"Should_Never_Get_Here - 10 ", "Should_Never_Get_Here - 11 ",
                               "Should_Never_Get_Here - 12 ", "CScreen_4_2::S42_4B_CheckAnswer-1",
                               "Should_Never_Get_Here - 99 "};
  for (std::size_t i = 0; i < std::size(level_steps); ++i) {
    const auto [level, step] = level_steps[i];
    // The internal error ends the program, which appears here as an ExitCalled exception, so the
    // loop can go on to the next pair. The text in the program state tells which branch was
    // reached.
    EXPECT_THROW(S42_Check_Transition(level, step, true, true), testing::ExitCalled) << step;
    EXPECT_EQ(State().csErrorFromLoc, texts[i]) << level << " " << step;
  }
}

TEST(CheckTransitionTest, OnlyTheWeightsLevelSaysSomethingAtGenerate) {
  for (const int level : {3300, 3301, 3302}) EXPECT_FALSE(MessageAtGenerate(level)) << level;
  const std::optional<Message> m = MessageAtGenerate(3303);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->x, 800);
  EXPECT_EQ(m->text, "Enter Formula & Balance");
  EXPECT_EQ(m->role, TextRole::kGiven);
}

TEST(LayoutTest, FormulaFieldsEndWhereTheLevelsPlaceThem) {
  auto right_edges = [](int level) {
    std::vector<int> edges;
    const auto rects = S41_1_Init_ScreenLocations(*FindReactionLevel(level));
    for (int k = 0; k < 4; ++k) {
      // Collects each match instead of stopping at the first, so a field rectangle that is missing
      // or listed twice changes the length of the result and fails the comparison.
      for (const NamedRect& r : rects) {
        if (r.id == FieldRect(k, 1, kColFormula)) edges.push_back(r.rect.right);
      }
    }
    return edges;
  };
  EXPECT_EQ(right_edges(3300), (std::vector<int>{355, 750, 455, 850}));
  EXPECT_EQ(right_edges(3302), (std::vector<int>{355, 750, 455, 850}));
  EXPECT_EQ(right_edges(3303), (std::vector<int>{498, 1036, 548, 1086}));
  EXPECT_EQ(FindReactionLevel(3304), nullptr);
}

// The last painting of a rectangle.
const PaintItem* Last(const std::vector<PaintItem>& items, int rect) {
  // Later items paint over earlier ones, so the last match is what stays visible. The pointer
  // leads into items, which must outlive it, and is nullptr when the rectangle was not painted.
  const PaintItem* found = nullptr;
  for (const PaintItem& i : items) {
    if (i.rect == rect) found = &i;
  }
  return found;
}

TEST(LayoutTest, NothingIsPaintedWithoutAProblem) {
  // Four display options are switched on, so an empty result comes from the missing problem and
  // not from there being nothing to show.
  LayoutInput in{FindReactionLevel(3300), 3810, {1, 1, 1, 1, 0}, nullptr};
  EXPECT_TRUE(S42_Put_Up_Reaction(ReactionProblem{}, in).empty());
}

TEST(LayoutTest, TheBalancingLevelNeverRevealsTheCoefficientsItAsksFor) {
  const ReactionProblem p = NaClCaSO4();
  LayoutInput in{FindReactionLevel(3302), 3811, {1, 1, 1, 1, 0}, nullptr};
  const auto items = S42_Put_Up_Reaction(p, in);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Last(items, FieldRect(k, 0, kColCoef))->text, "  ");
  // The formulas are given there, so their option may show them.
  EXPECT_EQ(Last(items, FieldRect(2, 0, kColFormula))->text, "   Na_2SO_4");
  // The same options at another level do show the coefficient, which proves that the blanks above
  // come from the level and not from the options.
  in.level = FindReactionLevel(3300);
  // The temporary vector lives until the end of the full expression, so the pointer from Last is
  // still valid when text is compared.
  EXPECT_EQ(Last(S42_Put_Up_Reaction(p, in), FieldRect(0, 0, kColCoef))->text, "2");
}

TEST(LayoutTest, ACheckShowsEveryAnswerAndMarksWrongEntriesRed) {
  ReactionProblem p = NaClCaSO4();
  // Compound 0 is fully right, compound 1 has no coefficient and a wrong formula, and compounds 2
  // and 3 have nothing typed. This gives a right, a wrong and an empty entry to look at.
  p.compounds[0].iStuGuessNumberOf = 2;
  p.compounds[0].csStuFormula = "NaCl";
  p.compounds[1].csStuFormula = "CaSO3";
  const EquationMarks marks = S42_Judge_Equation(p);
  // The options are all off; passing marks is what makes the answer line show its contents after a
  // check.
  const LayoutInput in{FindReactionLevel(3300), 3811, {}, &marks};
  const auto items = S42_Put_Up_Reaction(p, in);
  const PaintItem* answer = Last(items, FieldRect(3, 0, kColFormula));
  EXPECT_EQ(answer->text, "   CaCl_2");
  EXPECT_EQ(answer->role, TextRole::kGiven);
  EXPECT_EQ(Last(items, kProductNames)->text, "sodium sulfate + calcium chloride");
  EXPECT_EQ(Last(items, FieldRect(0, 1, kColCoef))->role, TextRole::kNormal);
  EXPECT_EQ(Last(items, FieldRect(0, 1, kColFormula))->role, TextRole::kNormal);
  // An entry left empty is painted as question marks so that there is something to show in the
  // fault role. A wrong entry that was typed keeps its own text, with an underscore before each
  // subscript digit.
  EXPECT_EQ(Last(items, FieldRect(1, 1, kColCoef))->text, "??");
  EXPECT_EQ(Last(items, FieldRect(1, 1, kColCoef))->role, TextRole::kFault);
  EXPECT_EQ(Last(items, FieldRect(1, 1, kColFormula))->text, "   CaSO_3");
  EXPECT_EQ(Last(items, FieldRect(1, 1, kColFormula))->role, TextRole::kFault);
  EXPECT_EQ(Last(items, FieldRect(2, 1, kColFormula))->text, "  ??  ??  ");
  EXPECT_EQ(Last(items, FieldRect(2, 1, kColFormula))->role, TextRole::kFault);
}

TEST(LayoutTest, WithNoOptionsTheAnswerLinesStayEmpty) {
  ReactionProblem p = NaClCaSO4();
  p.compounds[2].csStuFormula = "Na2SO4";
  const LayoutInput in{FindReactionLevel(3300), 3811, {}, nullptr};
  const auto items = S42_Put_Up_Reaction(p, in);
  EXPECT_EQ(Last(items, kWordEquation)->text, "sodium chloride + calcium sulfate ---->");
  // An empty answer line is still painted, as blanks of a fixed width: 77 for the product names,
  // 28 for a formula, 2 for a coefficient. Were the item left out, Last would return nullptr.
  EXPECT_EQ(Last(items, kProductNames)->text, std::string(77, ' '));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Last(items, FieldRect(k, 0, kColCoef))->text, "  ");
    EXPECT_EQ(Last(items, FieldRect(k, 0, kColFormula))->text, std::string(28, ' '));
  }
  EXPECT_EQ(Last(items, FieldRect(2, 1, kColFormula))->text, "   Na_2SO_4");
}

// What a screen reader is told -------------------------------------------------------------

struct SpokenQuestionCase {
  const char* label;
  int level;
  DisplayOptions options;
  std::vector<std::string> told;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Without it, a failing row would be printed as raw bytes.
void PrintTo(const SpokenQuestionCase& row, std::ostream* os) {
  *os << row.label;
}

class SpokenQuestionTest : public ::testing::TestWithParam<SpokenQuestionCase> {};

TEST_P(SpokenQuestionTest, IsTheEquationInWordsWhatIsGivenAndWhatIsAsked) {
  const SpokenQuestionCase& row = GetParam();
  const LayoutInput in{FindReactionLevel(row.level), STEP_EQUATION, row.options, nullptr};
  EXPECT_EQ(SpokenQuestion(NaClCaSO4(), in), row.told);
}

// The names come first, then a line of formulas if some are given or shown, then the request. The
// last row differs from the one before it in its options alone, which add the product names and
// formulas. The formulas are spoken without the underscores used for painting, and the
// coefficients 2, 1, 1, 1 are not told.
INSTANTIATE_TEST_SUITE_P(
    Levels, SpokenQuestionTest,
    ::testing::Values(
        SpokenQuestionCase{"BalanceGivesNamesAndFormulas",
                           3302,
                           {},
                           {"sodium chloride + calcium sulfate ----> sodium sulfate + calcium "
                            "chloride",
                            "Formulas: NaCl + CaSO4 ----> Na2SO4 + CaCl2",
                            "Balance the equation: enter the four coefficients."}},
        SpokenQuestionCase{
            "ProductsGivesTheReactantFormulas",
            3301,
            {},
            {"sodium chloride + calcium sulfate ---->", "Formulas: NaCl + CaSO4 ---->",
             "Enter the formulas of the products and balance the equation."}},
        SpokenQuestionCase{"ReactionsGivesNoFormula",
                           3300,
                           {},
                           {"sodium chloride + calcium sulfate ---->",
                            "Enter the formulas of the reactants and products and balance the "
                            "equation."}},
        SpokenQuestionCase{"AnOptionShownIsToldToo",
                           3300,
                           {0, 0, 1, 1, 0},
                           {"sodium chloride + calcium sulfate ----> sodium sulfate + calcium "
                            "chloride",
                            "Formulas: ----> Na2SO4 + CaCl2",
                            "Enter the formulas of the reactants and products and balance the "
                            "equation."}}),
    [](const ::testing::TestParamInfo<SpokenQuestionCase>& info) {
      return std::string(info.param.label);
    });

TEST(SpokenQuestionTest, TheWeightsLevelTellsTheGivenWeightWithoutTheColumnsBlanks) {
  ReactionProblem p = NaClCaSO4();
  p.compounds[0].iGivenWt = 58440;  // thousandths of a gram
  const LayoutInput in{FindReactionLevel(3303), STEP_EQUATION, {}, nullptr};
  const std::vector<std::string> told = SpokenQuestion(p, in);
  // At this level no request follows the equation, so one line is expected. The check is fatal
  // because told[0] is read next.
  ASSERT_EQ(told.size(), 1u) << "the level's message asks";
  EXPECT_EQ(told[0], "58.440 g sodium chloride + ?? g calcium sulfate ---->");
}

TEST(SpokenWrongFieldsTest, NamesEveryMarkedFieldInReadingOrder) {
  EquationMarks marks;
  EXPECT_EQ(SpokenWrongFields(&marks, nullptr), "");
  marks.coef_wrong = {true, false, false, true};
  marks.formula_wrong = {false, true, false, false};
  WeightMarks weights;
  weights.wrong = {false, false, true, false};
  // The order goes compound by compound, not kind by kind: the weight of compound 2 is named
  // before the coefficient of compound 3. Compounds 2 and 3 are called Product 1 and Product 2.
  EXPECT_EQ(SpokenWrongFields(&marks, &weights),
            "Wrong: Reactant 1 coefficient, Reactant 2 formula, Product 1 weight, "
            "Product 2 coefficient");
  // Either pointer may be null, which means that this kind of field was not judged and adds no
  // names.
  EXPECT_EQ(SpokenWrongFields(nullptr, &weights), "Wrong: Product 1 weight");
}

}  // namespace
}  // namespace valtoria
