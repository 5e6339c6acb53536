// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen's model, as a shell without Qt drives it: what each level shows before
// and after Generate, the keyboard's way through the fields to a judged equation, and the
// weight phase that a right equation opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "engine/random.h"
#include "reactions/reactions_model.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using Kind = ReactionDrawing::Kind;

std::vector<std::string> Told(const std::vector<ReactionDrawing>& drawings) {
  std::vector<std::string> told;
  for (const ReactionDrawing& d : drawings) {
    if (d.kind == Kind::kTell && !d.told.empty()) told.push_back(d.told);
  }
  return told;
}

// The last text painted into the rectangle, and its role.
const PaintItem* LastPainted(const std::vector<ReactionDrawing>& drawings, int rect) {
  const PaintItem* last = nullptr;
  for (const ReactionDrawing& d : drawings) {
    if (d.kind == Kind::kPaint && d.item.rect == rect) last = &d.item;
  }
  return last;
}

int ShownSelectBoxes(const ReactionsView& v) {
  return static_cast<int>(std::count(v.select_shown.begin(), v.select_shown.end(), true));
}

class ReactionsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    ResetRandomGenerator();
  }
  static ReactionsScreenModel Open(int level) {
    State().eReactionLevel = level;
    return ReactionsScreenModel(State());
  }
  // Types each field's answer, reaching each field by Return as the keyboard does.
  static void AnswerByKeys(ReactionsScreenModel& model, bool wrong_first_coefficient) {
    for (int fields = 0; fields < 8; ++fields) {
      model.ReturnInEntry();
      const SelectBox* box = model.View().selected;
      ASSERT_NE(box, nullptr);
      const ReactionCompound& c = model.Problem().compounds[box->compound];
      if (IsCoefficientField(box->eEditField)) {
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
  int select_boxes;  // shown once a problem is up
  int first_told_lines;
};

class ReactionsLevelTest : public ReactionsModelTest,
                           public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ReactionsLevelTest, GenerateShowsTheLevelsFieldsAndTellsTheProblem) {
  const LevelCase& c = GetParam();
  ReactionsScreenModel model = Open(c.level);
  EXPECT_FALSE(model.View().check_shown) << "nothing to check before a problem";
  EXPECT_EQ(ShownSelectBoxes(model.View()), 0);
  EXPECT_EQ(model.View().title_id, model.Level().title_id);

  model.Generate();
  const ReactionsView& v = model.View();
  ASSERT_TRUE(model.Problem().exists);
  EXPECT_TRUE(v.check_shown);
  EXPECT_EQ(v.check_caption, "Check Equation");
  EXPECT_EQ(ShownSelectBoxes(v), c.select_boxes);
  EXPECT_TRUE(model.TakeFocusRequest());
  const std::vector<ReactionDrawing> drawn = model.TakeDrawings();
  EXPECT_EQ(static_cast<int>(Told(drawn).size()), c.first_told_lines);
  ASSERT_NE(LastPainted(drawn, kWordEquation), nullptr);
  EXPECT_NE(LastPainted(drawn, kWordEquation)->text.find(model.Problem().compounds[0].csCpdName),
            std::string::npos);
  EXPECT_TRUE(model.TakeDrawings().empty()) << "drawings are handed over once";
}

INSTANTIATE_TEST_SUITE_P(Levels, ReactionsLevelTest,
                         ::testing::Values(LevelCase{"Reactions", REACTION_LEVEL_REACTIONS, 8, 2},
                                           LevelCase{"Products", REACTION_LEVEL_PRODUCTS, 6, 3},
                                           LevelCase{"Balance", REACTION_LEVEL_BALANCE, 4, 3},
                                           LevelCase{"Weights", REACTION_LEVEL_WEIGHTS, 8, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReactionsModelTest, TypingBeforeAFieldIsSelectedSaysToSelectOne) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_REACTIONS);
  model.Generate();
  model.TakeDrawings();
  model.Type("Na");
  const std::vector<ReactionDrawing> drawn = model.TakeDrawings();
  ASSERT_NE(LastPainted(drawn, kMessage), nullptr);
  EXPECT_EQ(LastPainted(drawn, kMessage)->text, kSelectFieldFirst);
  EXPECT_EQ(model.View().outline, std::nullopt);
}

TEST_F(ReactionsModelTest, ReturnWalksTheFieldsAndTheLastOneChecks) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_REACTIONS);
  model.Generate();
  AnswerByKeys(model, /*wrong_first_coefficient=*/true);
  model.TakeDrawings();
  const ReactionsView& v = model.View();
  ASSERT_NE(v.selected, nullptr);
  EXPECT_EQ(v.outline, SelectedFieldRect(model.Selection()));
  EXPECT_EQ(v.select_ticked[static_cast<std::size_t>(v.selected - kSelectBoxes.data())], 1);

  model.ReturnInEntry();  // on the last field: the check
  const std::vector<ReactionDrawing> drawn = model.TakeDrawings();
  EXPECT_EQ(Told(drawn), std::vector<std::string>{"Wrong: Reactant 1 coefficient"});
  const PaintItem* coef = LastPainted(drawn, FieldRect(0, 1, kColCoef));
  ASSERT_NE(coef, nullptr);
  EXPECT_EQ(coef->role, TextRole::kFault);
  EXPECT_EQ(State().eReactionStep, STEP_EQUATION) << "a wrong equation is answered again";
}

TEST_F(ReactionsModelTest, ARightEquationOpensTheWeightPhase) {
  ReactionsScreenModel model = Open(REACTION_LEVEL_WEIGHTS);
  model.Generate();
  EXPECT_FALSE(model.View().periodic_shown);
  AnswerByKeys(model, /*wrong_first_coefficient=*/false);
  model.ReturnInEntry();
  const ReactionsView& v = model.View();
  EXPECT_EQ(State().eReactionStep, STEP_ENTERING_WEIGHT);
  EXPECT_EQ(v.check_caption, "Check Weights");
  EXPECT_TRUE(v.periodic_shown);
  EXPECT_EQ(v.selected, nullptr) << "no field stays selected";
  EXPECT_TRUE(v.entry_text.empty());
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    const SelectBox& b = kSelectBoxes[i];
    const bool asked =
        b.eEditField == FIELD_WEIGHT && AsksWeight(model.Problem().compounds[b.compound]);
    EXPECT_EQ(v.select_shown[i], asked) << "box " << b.id;
  }
  EXPECT_EQ(model.PeriodicTableTopic(), HELP_REACTIONS);
}

}  // namespace
}  // namespace valtoria
