// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen's decisions without a window: explanation topics and their fatal texts.
#include <gtest/gtest.h>

#include "data/program_state.h"
#include "naming/naming_flow.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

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
  if (c.topic != 0) {
    EXPECT_EQ(ExplanationTopic(c.direction, c.name_type), c.topic);
    return;
  }
  EXPECT_THROW(ExplanationTopic(c.direction, c.name_type), testing::ExitCalled);
  EXPECT_EQ(State().csErrorFromLoc, c.error);
}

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
    EXPECT_EQ(OpeningCaption(other == NAME_STRUCT_BOTH ? 54 : other), nullptr) << other;
  }
}

}  // namespace
}  // namespace valtoria
