// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The problem whose items gain most: the item left longest comes back first, a failure of today
// within a few problems and with a partner due, new items at a bounded pace, and never the same
// compound twice in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/random.h"
#include "core/engine/smart_search.h"
#include "core/practice/practice_plan.h"
#include "core/state/categories.h"
#include "tests/fresh_run.h"

namespace valtoria {
namespace {

constexpr const char* kSulfate = "anion SO4 name-to-formula";

// The college book with the single-charge cations and the simple anions (sulfate among them),
// name to formula.
class PracticePlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    CategoryFlags flags{};
    flags[0] = 1;  // single-charge cations
    flags[4] = 1;  // simple anions
    SetCategoryFlags(State(), flags);
    SetupSmartSearchArray();
    SeedRandom(7);
    planner.SetChoice(State(), {Activity::kNameToFormula});
  }

  // Every item of the problem judged so, the sulfate item failed when `fail_sulfate`.
  void Answer(const PlannedProblem& p, double day, bool fail_sulfate = false) {
    std::vector<ItemOutcome> outcomes;
    for (const PracticeItem& item : p.items) {
      outcomes.push_back({item, !(fail_sulfate && item.key == kSulfate)});
    }
    planner.Judged(day, outcomes);
  }

  // Poses and answers every item right, `count` times; the problems posed.
  std::vector<const PlannedProblem*> Practise(int count, double day) {
    std::vector<const PlannedProblem*> posed;
    for (int i = 0; i < count; ++i) {
      const auto next = planner.Choose(PracticeMode::kAdaptive, day);
      if (!next) break;
      planner.Posed(next->problem->formula, next->problem->direction);
      Answer(*next->problem, day);
      posed.push_back(next->problem);
    }
    return posed;
  }

  const PlannedProblem& Sulfate() const {
    const auto& all = planner.Problems();
    return *std::find_if(all.begin(), all.end(),
                         [](const PlannedProblem& p) { return Tests(p, kSulfate); });
  }

  static bool Tests(const PlannedProblem& p, const std::string& key) {
    return std::any_of(p.items.begin(), p.items.end(),
                       [&](const PracticeItem& i) { return i.key == key; });
  }

  PracticePlanner planner;
};

TEST_F(PracticePlanTest, FirstProblemMeetsTheFirstNewItem) {
  const auto next = planner.Choose(PracticeMode::kAdaptive, 0.4);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->reason.focus.reason, FocusReason::kNew);
  EXPECT_EQ(next->reason.line, "new: " + next->reason.item.label);
  EXPECT_TRUE(Tests(*next->problem, next->reason.focus.key));
}

// Everything met on day 2, everything but the sulfate reviewed again on day 9: on day 10 the
// sulfate, left for eight days, gains most from a review.
TEST_F(PracticePlanTest, TheItemLeftLongestComesFirst) {
  Practise(60, 2.4);
  std::vector<ItemOutcome> others;
  for (const std::string& key : planner.Candidates()) {
    if (key != kSulfate) others.push_back({planner.Memory().Find(key)->item, true});
  }
  planner.Judged(9.4, others);
  const auto next = planner.Choose(PracticeMode::kAdaptive, 10.4);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->reason.focus, (Focus{kSulfate, FocusReason::kOverdue}));
  EXPECT_EQ(next->reason.line, "due again: sulfate, right 8 days ago");
}

TEST_F(PracticePlanTest, FailedItemComesBackWithinFiveProblemsWithPartnersKnown) {
  Practise(60, 2.4);
  planner.Posed(Sulfate().formula, Sulfate().direction);
  Answer(Sulfate(), 2.4, true);
  int back = 0;
  for (int i = 1; i <= 5 && back == 0; ++i) {
    const auto next = planner.Choose(PracticeMode::kAdaptive, 2.4);
    ASSERT_TRUE(next.has_value());
    if (Tests(*next->problem, kSulfate)) {
      back = i;
      EXPECT_EQ(next->reason.line.rfind("again: sulfate, wrong ", 0), 0u) << next->reason.line;
      for (const PracticeItem& partner : next->problem->items) {
        if (partner.key == kSulfate) continue;
        EXPECT_GE(planner.Memory().Recall(partner.key, 2.4), kDesiredRetention) << partner.key;
      }
    }
    planner.Posed(next->problem->formula, next->problem->direction);
    Answer(*next->problem, 2.4);
  }
  EXPECT_GT(back, 0) << "sulfate did not come back";
}

// Sulfate, an anion, cannot share a compound with the anions due; it rides with a cation due, so
// its return costs no problem of its own.
TEST_F(PracticePlanTest, FailedItemRidesWithAnItemDueOfTheOtherKind) {
  Practise(60, 2.4);
  planner.Posed(Sulfate().formula, Sulfate().direction);
  Answer(Sulfate(), 9.4, true);
  for (int i = 1; i <= 5; ++i) {
    const auto next = planner.Choose(PracticeMode::kAdaptive, 9.4);
    ASSERT_TRUE(next.has_value());
    if (Tests(*next->problem, kSulfate)) {
      EXPECT_EQ(next->reason.line.rfind("again: sulfate, wrong ", 0), 0u) << next->reason.line;
      for (const PracticeItem& other : next->problem->items) {
        if (other.kind == ItemKind::kCation) {
          EXPECT_LT(planner.Memory().Recall(other.key, 9.4), kDesiredRetention) << other.key;
        }
      }
      return;
    }
    planner.Posed(next->problem->formula, next->problem->direction);
    Answer(*next->problem, 9.4);
  }
  ADD_FAILURE() << "sulfate did not come back within five problems";
}

TEST_F(PracticePlanTest, NeverTheSameCompoundTwiceInARowInEitherDirection) {
  planner.SetChoice(State(), {Activity::kNameToFormula, Activity::kFormulaToName});
  const std::vector<const PlannedProblem*> posed = Practise(200, 5.4);
  ASSERT_EQ(posed.size(), 200u);
  for (std::size_t i = 1; i < posed.size(); ++i) {
    EXPECT_NE(posed[i]->formula, posed[i - 1]->formula) << "problem " << i;
  }
}

TEST_F(PracticePlanTest, NewItemsComeAtABoundedPace) {
  CategoryFlags all;
  all.fill(1);
  SetCategoryFlags(State(), all);
  SetupSmartSearchArray();
  planner.SetChoice(State(), {Activity::kNameToFormula, Activity::kFormulaToName});
  Practise(200, 5.4);
  int met = 0;
  for (const auto& [key, s] : planner.Memory().Items()) met += s.first_review == 5.4 ? 1 : 0;
  // The day's pace, and at most the partners of the last new item's problem.
  EXPECT_GE(met, 30);
  EXPECT_LE(met, 30 + 3);
  EXPECT_LT(met, static_cast<int>(planner.Candidates().size()));
}

TEST_F(PracticePlanTest, LeitnerReviewsWhatIsDueByItsBox) {
  const auto first = planner.Choose(PracticeMode::kLeitner, 0.4);
  ASSERT_TRUE(first.has_value());
  Answer(*first->problem, 0.4);
  // Passed once: the second box, due two days later.
  const auto next = planner.Choose(PracticeMode::kLeitner, 2.4);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->reason.focus.reason, FocusReason::kOverdue);
  EXPECT_TRUE(Tests(*next->problem, next->reason.focus.key));
}

}  // namespace
}  // namespace valtoria
