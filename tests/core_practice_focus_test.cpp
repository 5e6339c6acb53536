// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Which item the next problem is built around: a failure of today after a few problems, the most
// overdue item, a new item at a bounded pace, else the item least likely recalled.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/practice/practice_focus.h"

namespace valtoria {
namespace {

struct Answered {
  double day;
  const char* key;
  bool passed;
};

struct FocusCase {
  const char* label;
  std::vector<Answered> history;
  std::vector<std::string> candidates;
  double now;
  int new_today;
  std::optional<Focus> expected;
};

class PracticeFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(PracticeFocusTest, ChoosesTheItemToPractise) {
  const FocusCase& c = GetParam();
  ItemMemory memory;
  for (const Answered& a : c.history) {
    memory.Add(a.day, {{{ItemKind::kAnion, a.key, a.key}, a.passed}});
  }
  EXPECT_EQ(NextFocus(memory, c.candidates, c.now, c.new_today), c.expected);
}

const std::vector<std::string> kThree = {"sulfate", "sulfite", "nitrate"};

INSTANTIATE_TEST_SUITE_P(
    Choices, PracticeFocusTest,
    ::testing::Values(
        FocusCase{"NothingToChooseFrom", {}, {}, 0, 0, std::nullopt},
        FocusCase{"FirstNewItemWhenNothingIsDue",
                  {{0, "sulfate", true}},
                  kThree,
                  0.5,
                  1,
                  Focus{"sulfite", FocusReason::kNew}},
        FocusCase{"NewItemsWaitOnceTheDaysPaceIsReached",
                  {{0, "sulfate", true}},
                  kThree,
                  0.5,
                  5,
                  Focus{"sulfate", FocusReason::kLeastRecalled}},
        FocusCase{"OverdueBeforeNew",
                  {{0, "sulfate", true}, {0, "sulfite", true}, {5, "sulfite", true}},
                  kThree,
                  10,
                  0,
                  Focus{"sulfate", FocusReason::kOverdue}},
        FocusCase{"FailureComesBackAfterAFewProblems",
                  {{0.1, "sulfite", false},
                   {0.2, "sulfate", true},
                   {0.3, "nitrate", true},
                   {0.4, "sulfate", true}},
                  kThree,
                  0.5,
                  2,
                  Focus{"sulfite", FocusReason::kFailedToday}},
        FocusCase{"FailureWaitsForTheGap",
                  {{0.1, "sulfite", false}, {0.2, "sulfate", true}},
                  kThree,
                  0.3,
                  2,
                  Focus{"nitrate", FocusReason::kNew}},
        // Passed again the same day, it is no longer a failure to bring back, but still weak.
        FocusCase{"FailurePassedSinceIsOverdueNotFailed",
                  {{0.1, "sulfite", false},
                   {0.2, "sulfite", true},
                   {0.3, "sulfate", true},
                   {0.4, "nitrate", true},
                   {0.45, "sulfate", true}},
                  kThree,
                  0.5,
                  5,
                  Focus{"sulfite", FocusReason::kOverdue}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
