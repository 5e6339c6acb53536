// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen's model, as a shell drives it: what Generate puts up in each direction, what
// a wrong and a right answer leave on screen, and what the practice log hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/sstextout.h"
#include "data/practice.h"
#include "data/program_state.h"
#include "naming/naming_model.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

class LogWords final : public PracticeLog {
 public:
  void Posed(const PracticeProblem&) override { heard.push_back("posed"); }
  void Judged(const JudgedAnswer& a) override { heard.push_back(a.right ? "right" : "wrong"); }
  void AnswerShown() override { heard.push_back("shown"); }
  void Left() override { heard.push_back("left"); }
  std::vector<std::string> heard;
};

struct GenerateCase {
  const char* label;
  int direction;
  bool display_answers;
  bool name_shown;
  bool formula_shown;
  const char* question_starts;
};

class NamingModelTest : public ::testing::TestWithParam<GenerateCase> {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    InstallPracticeLog(&log);
  }
  void TearDown() override { InstallPracticeLog(nullptr); }
  NamingScreenModel Open(int selection) {
    State().eScn3_NameFormulaeSelection = selection;
    return NamingScreenModel(State());
  }
  testing::RecordingPlatform platform;
  LogWords log;
};

TEST_P(NamingModelTest, GenerateShowsTheAskedSideAndTellsIt) {
  const GenerateCase& c = GetParam();
  NamingScreenModel model = Open(c.direction);
  model.SetDisplayAnswers(c.display_answers);
  model.Generate();
  const NamingView& v = model.View();
  ASSERT_TRUE(model.HasCompound());
  EXPECT_EQ(!v.name_cell.empty(), c.name_shown);
  EXPECT_EQ(!v.formula_cell.empty(), c.formula_shown);
  if (c.formula_shown) {
    EXPECT_EQ(v.formula_cell, Mark_Subscripts(State().csProgramChemicalFormula));
  }
  EXPECT_EQ(v.question.rfind(c.question_starts, 0), 0u) << v.question;
  EXPECT_FALSE(v.process_answer);
  EXPECT_FALSE(v.show_why);
  EXPECT_TRUE(v.answer_box);
  EXPECT_FALSE(v.prompt.text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, NamingModelTest,
    ::testing::Values(
        GenerateCase{"NameShown", NAME_TO_STRUCT, false, true, false, "Compound name: "},
        GenerateCase{"FormulaShown", STRUCT_TO_NAME, false, false, true, "Compound formula: "},
        GenerateCase{"NameWithAnswer", NAME_TO_STRUCT, true, true, true, "Compound name: "},
        GenerateCase{"FormulaWithAnswer", STRUCT_TO_NAME, true, true, true, "Compound name: "}),
    [](const auto& info) { return std::string(info.param.label); });

using NamingModelFlowTest = NamingModelTest;

TEST_F(NamingModelFlowTest, AWrongAnswerStaysToBeTriedAgainAndARightOneEndsTheQuestion) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  EXPECT_FALSE(model.ProcessAnswer()) << "no question on screen: nothing to judge";
  model.Generate();
  model.Type("Q2");
  EXPECT_EQ(model.View().input_cell, "Q_2");
  EXPECT_TRUE(model.View().process_answer);
  ASSERT_TRUE(model.ProcessAnswer());
  const NamingView wrong = model.View();
  EXPECT_EQ(wrong.lines[0].text, "***** WRONG ANSWER *****");
  EXPECT_EQ(wrong.lines[0].role, TextRole::kFault);
  EXPECT_NE(wrong.prompt.text.find("TRY AGAIN"), std::string::npos);
  EXPECT_EQ(wrong.formula_cell, Mark_Subscripts(State().csProgramChemicalFormula));
  EXPECT_TRUE(wrong.process_answer);
  EXPECT_TRUE(wrong.show_why);

  model.Type(State().csProgramChemicalFormula);
  ASSERT_TRUE(model.ProcessAnswer());
  const NamingView right = model.View();
  EXPECT_NE(right.lines[0].role, TextRole::kFault);
  EXPECT_TRUE(right.prompt.text.empty());
  EXPECT_FALSE(right.process_answer);
  EXPECT_EQ(right.generate_caption, "Generate Name");

  model.Generate();
  EXPECT_EQ(log.heard, (std::vector<std::string>{"posed", "wrong", "right", "left", "posed"}));
}

TEST_F(NamingModelFlowTest, BothDirectionsOffersAnotherQuestion) {
  NamingScreenModel model = Open(NAME_STRUCT_BOTH);
  model.Generate();
  EXPECT_EQ(model.View().generate_caption, "Generate Another");
  const int direction = State().eScn4_NameFormulaeCurrent;
  EXPECT_TRUE(direction == NAME_TO_STRUCT || direction == STRUCT_TO_NAME);
}

TEST_F(NamingModelFlowTest, NoCategoryTickedRefusesAndAsksForNoAnswer) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  for (std::size_t i = 0; i < 8; ++i) model.SetCategory(i, false);
  model.Generate();
  EXPECT_FALSE(model.HasCompound());
  EXPECT_FALSE(model.View().answer_box);
  EXPECT_TRUE(model.View().name_cell.empty());
  EXPECT_FALSE(platform.messages.empty());
  model.Type("NaCl");
  EXPECT_FALSE(model.View().process_answer);
  EXPECT_FALSE(model.ProcessAnswer());
}

struct RunsCase {
  const char* label;
  const char* marked;
  int mode;
  std::vector<ScriptRun> runs;
};

class ScriptRunsTest : public ::testing::TestWithParam<RunsCase> {};

TEST_P(ScriptRunsTest, MarksBecomeLoweredAndRaisedPieces) {
  EXPECT_EQ(ScriptRuns(GetParam().marked, GetParam().mode), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, ScriptRunsTest,
    ::testing::Values(
        RunsCase{"Formula",
                 "Li_2CO_3",
                 SS_CLIPPED,
                 {{"Li", Script::kMain},
                  {"2", Script::kSub},
                  {"CO", Script::kMain},
                  {"3", Script::kSub}}},
        RunsCase{"Charge", "Fe^3", SS_CLIPPED, {{"Fe", Script::kMain}, {"3", Script::kSuper}}},
        RunsCase{"DoubledMarkIsLiteral", "a__b", SS_CLIPPED, {{"a_b", Script::kMain}}},
        RunsCase{"OpaqueKeepsTheLastRun", "H_2O ok", SS_OPAQUE, {{"O ok", Script::kMain}}},
        RunsCase{"Empty", "", SS_CLIPPED, {}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
