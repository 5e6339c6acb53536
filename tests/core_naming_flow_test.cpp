// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen's decisions without a window: what "Process Answer" shows, explanation
// topics and their fatal texts.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/naming/naming_flow.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// One row either expects a topic number or a fatal exit, never both: a topic of 0 sends the test
// down the fatal path, and error is read only there, so the rows with a topic leave it null.
struct TopicCase {
  const char* label;
  int direction;
  int name_type;
  int topic;  // 0: fatal
  const char* error;
};

class ExplanationTopicTest : public ::testing::TestWithParam<TopicCase> {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::RecordingPlatform platform;
};

TEST_P(ExplanationTopicTest, DirectionAndKindChooseTheTopic) {
  const TopicCase& c = GetParam();
  // Topic 0 is the table's own mark, not a result of ExplanationTopic; the early return keeps the
  // null error of these rows out of the comparison below.
  if (c.topic != 0) {
    EXPECT_EQ(ExplanationTopic(c.direction, c.name_type), c.topic);
    return;
  }
  // The recording platform turns the program's exit into an exception, so the test survives it and
  // can read the error text left in the state.
  EXPECT_THROW(ExplanationTopic(c.direction, c.name_type), testing::ExitCalled);
  EXPECT_EQ(State().csErrorFromLoc, c.error);
}

// Topics run on from 1004 in the order acid, type I, II, III, first for NAME_TO_STRUCT and then
// from 1008 for STRUCT_TO_NAME. The suffixes -1 and -2 belong to an unknown kind in each
// direction. BothDirections pairs a valid kind with a direction that has no topics, so -3 can only
// come from the direction.
INSTANTIATE_TEST_SUITE_P(
    Topics, ExplanationTopicTest,
    ::testing::Values(TopicCase{"NameAcid", NAME_TO_STRUCT, NAME_ACID, 1004, nullptr},
                      TopicCase{"NameTypeI", NAME_TO_STRUCT, NAME_TYPE_I, 1005, nullptr},
                      TopicCase{"NameTypeII", NAME_TO_STRUCT, NAME_TYPE_II, 1006, nullptr},
                      TopicCase{"NameTypeIII", NAME_TO_STRUCT, NAME_TYPE_III, 1007, nullptr},
                      TopicCase{"FormulaAcid", STRUCT_TO_NAME, NAME_ACID, 1008, nullptr},
                      TopicCase{"FormulaTypeI", STRUCT_TO_NAME, NAME_TYPE_I, 1009, nullptr},
                      TopicCase{"FormulaTypeII", STRUCT_TO_NAME, NAME_TYPE_II, 1010, nullptr},
                      TopicCase{"FormulaTypeIII", STRUCT_TO_NAME, NAME_TYPE_III, 1011, nullptr},
                      TopicCase{"NameUnknownKind", NAME_TO_STRUCT, NAME_UNDEFINED, 0,
                                "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-1"},
                      TopicCase{"FormulaUnknownKind", STRUCT_TO_NAME, NAME_UNDEFINED, 0,
                                "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-2"},
                      TopicCase{
                          "BothDirections", NAME_STRUCT_BOTH, NAME_TYPE_I, 0,
                          "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-3"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NamingFlowTest, OnlyTheTwoDirectionsHaveAQuestionAndATryAgainPrompt) {
  for (const int direction : {NAME_TO_STRUCT, STRUCT_TO_NAME}) {
    EXPECT_TRUE(QuestionFor(direction).has_value()) << direction;
    EXPECT_NE(TryAgainPrompt(direction), nullptr) << direction;
    EXPECT_TRUE(CellsAtGenerate(direction, false).has_value()) << direction;
  }
  for (const int other : {NAME_STRUCT_BOTH, -1, 0}) {
    EXPECT_FALSE(QuestionFor(other).has_value()) << other;
    EXPECT_EQ(TryAgainPrompt(other), nullptr) << other;
    EXPECT_FALSE(CellsAtGenerate(other, true).has_value()) << other;
    // OpeningCaption takes the selection, not the direction, and "both" is a valid selection
    // there: it opens with "Generate Another" in the table below. 54 stands in for it, so that the
    // call still gets a value without a caption.
    EXPECT_EQ(OpeningCaption(other == NAME_STRUCT_BOTH ? 54 : other), nullptr) << other;
  }
}

// Selection and direction are separate because they decide different things: the direction picks
// the check and the prompt, the selection picks the caption. A right name gives "Generate Formula"
// for 52/52 but "Generate Another" for 53/52.
struct ProcessCase {
  const char* label;
  int selection;  // 51, 52 or 53
  int direction;  // of the question on screen
  bool right;     // the program's own answer typed, or "x"
  AnswerCheck check;
  const char* line1;
  const char* prompt;   // empty: none
  const char* caption;  // nullptr: unchanged
};

class ProcessAnswerTest : public ::testing::TestWithParam<ProcessCase> {
 protected:
  // A compound of the college book on screen: the first draw of the default choices.
  void SetUp() override {
    testing::StartRun(BOOK_COLLEGE, testing::kDefaults);
    // Generate_Chemical_Name returns false when it has made a compound. The formula is calculated
    // from that compound, so the order matters; a failed assertion here keeps the test body from
    // running.
    ASSERT_FALSE(Generate_Chemical_Name());
    Calculate_Chemical_Formula();
  }
  testing::RecordingPlatform platform;
};

TEST_P(ProcessAnswerTest, TheCheckOfTheDirectionThenAPromptOrTheOpeningCaption) {
  const ProcessCase& c = GetParam();
  ProgramState& s = State();
  s.eScn3_NameFormulaeSelection = c.selection;
  s.eScn4_NameFormulaeCurrent = c.direction;
  // The typed text must be the answer to the question asked: a right name given to the formula
  // check would count as wrong.
  const std::string& answer =
      c.check == AnswerCheck::kFormula ? s.csProgramChemicalFormula : s.csProgramChemicalName;
  s.scsStudentResponse = c.right ? answer : "x";
  const ProcessedAnswer a = ProcessAnswer(s);
  EXPECT_EQ(a.check, c.check);
  EXPECT_EQ(a.verdict.accepted, c.right);
  ASSERT_NE(a.verdict.Line(1), nullptr);
  EXPECT_EQ(a.verdict.Line(1)->text, c.line1);
  EXPECT_EQ(a.prompt.text, c.prompt);
  // A right answer has an empty prompt, whose role says nothing.
  if (!c.right) {
    EXPECT_EQ(a.prompt.role, TextRole::kFault);
  }
  // A std::string can't be built from a null pointer, so null on either side becomes the word
  // "unchanged" before the two are compared.
  EXPECT_EQ(a.caption == nullptr ? std::string("unchanged") : std::string(a.caption),
            c.caption == nullptr ? std::string("unchanged") : std::string(c.caption));
}

constexpr char kTryFormula[] =
    "Click in the Box below, then enter the COMPOUND FORMULAE - ***** TRY AGAIN *****";
constexpr char kTryName[] =
    "Click in the Box below, then enter the COMPOUND NAME - ***** TRY AGAIN *****";

INSTANTIATE_TEST_SUITE_P(
    Answers, ProcessAnswerTest,
    ::testing::Values(ProcessCase{"FormulaWrong", 51, 51, false, AnswerCheck::kFormula,
                                  "***** WRONG ANSWER *****", kTryFormula, nullptr},
                      ProcessCase{"FormulaRight", 51, 51, true, AnswerCheck::kFormula,
                                  "CORRECT ANSWER", "", "Generate Name"},
                      ProcessCase{"NameWrong", 52, 52, false, AnswerCheck::kName,
                                  "***** WRONG ANSWER *****", kTryName, nullptr},
                      ProcessCase{"NameRight", 52, 52, true, AnswerCheck::kName, "CORRECT ANSWER",
                                  "", "Generate Formula"},
                      ProcessCase{"BothNameRight", 53, 52, true, AnswerCheck::kName,
                                  "CORRECT ANSWER", "", "Generate Another"},
                      ProcessCase{"BothFormulaWrong", 53, 51, false, AnswerCheck::kFormula,
                                  "***** WRONG ANSWER *****", kTryFormula, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// Run once without a row of the table, so GetParam must not be called here; SetUp does not use it
// either.
TEST_F(ProcessAnswerTest, OnlyAQuestionOfOneDirectionCanBeJudged) {
  State().eScn3_NameFormulaeSelection = NAME_STRUCT_BOTH;
  State().eScn4_NameFormulaeCurrent = NAME_STRUCT_BOTH;
  EXPECT_THROW(ProcessAnswer(State()), testing::ExitCalled);
  EXPECT_EQ(State().csErrorFromLoc, "ERROR CScreen_4_1::S41_1_OnBnClicked41ProcessData()-1");
}

}  // namespace
}  // namespace valtoria
