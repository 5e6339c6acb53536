// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory of a practice item derived from the answers that used it: new, learning or
// mastered, its stability, and when it is due again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/practice/item_memory.h"

namespace valtoria {
namespace {

// Feeds dated right and wrong answers into an ItemMemory and checks what it derives for the item:
// stage, stability, number of reviews and lapses, recall and due day. Add records the results of
// one day under the item's key, and the queries take that key, with a day where time matters. Days
// are plain numbers whose fractions mark times within a day. The table of histories covers the
// state after a sequence, and the two tests after it cover how that state depends on time.
const PracticeItem kSulfate{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"};

struct HistoryCase {
  const char* label;
  std::vector<std::pair<double, bool>> answers;  // day, passed
  ItemStage stage;
  double stability;  // 0: not checked
  int lapses;
};

class ItemMemoryTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(ItemMemoryTest, AnswersMakeTheItemsMemory) {
  const HistoryCase& c = GetParam();
  ItemMemory memory;
  // Answers go in one by one in the order of their days, each with this single item.
  for (const auto& [day, passed] : c.answers) memory.Add(day, {{kSulfate, passed}});
  EXPECT_EQ(memory.Stage(kSulfate.key), c.stage);
  const ItemState* s = memory.Find(kSulfate.key);
  // An item without answers has no stored state: Find gives null, while Stage still answers kNew.
  // The checks below would read through that null pointer, so the case ends here.
  if (c.answers.empty()) {
    EXPECT_EQ(s, nullptr);
    return;
  }
  ASSERT_NE(s, nullptr);
  // Failed answers count as reviews too: right, wrong, right within one day makes three reviews
  // and one lapse.
  EXPECT_EQ(s->reviews, static_cast<int>(c.answers.size()));
  EXPECT_EQ(s->lapses, c.lapses);
  if (c.stability > 0) {
    EXPECT_NEAR(s->memory.stability, c.stability, 1e-4);
  }
  EXPECT_EQ(s->item.label, "sulfate");
}

// The stabilities are those of the FSRS-6 reference sequences.
INSTANTIATE_TEST_SUITE_P(
    Histories, ItemMemoryTest,
    ::testing::Values(HistoryCase{"NeverAnsweredIsNew", {}, ItemStage::kNew, 0, 0},
                      HistoryCase{
                          "OneRightAnswerIsLearning", {{0, true}}, ItemStage::kLearning, 2.3065, 0},
                      HistoryCase{"RightOverTwoWeeksIsMastered",
                                  {{0, true}, {3, true}, {13, true}},
                                  ItemStage::kMastered,
                                  47.452034,
                                  0},
                      HistoryCase{"ForgottenAfterMasteryIsLearningAgain",
                                  {{0, true}, {3, true}, {10, true}, {60, false}},
                                  ItemStage::kLearning,
                                  0,
                                  1},
                      HistoryCase{"SameDayAnswersAreShortTermReviews",
                                  {{0, true}, {0.2, false}, {0.4, true}},
                                  ItemStage::kLearning,
                                  0.828165,
                                  1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ItemMemoryRecallTest, RecallFallsWithTimeAndTheItemIsDueAtNinetyPercent) {
  ItemMemory memory;
  memory.Add(0, {{kSulfate, true}});
  memory.Add(3, {{kSulfate, true}});
  const double due = memory.DueDay(kSulfate.key, 3);
  // The interval is in whole days: 13.826903 becomes 14, so an item answered on day 3 is due on
  // day 17.
  EXPECT_EQ(due, 3 + 14);  // the interval of a stability of 13.8 days
  // Stability is the time after which recall has fallen to 0.9, so the unrounded value has to hit
  // it exactly.
  EXPECT_NEAR(memory.Recall(kSulfate.key, 3 + 13.826903), 0.9, 1e-6);
  EXPECT_GT(memory.Recall(kSulfate.key, 5), memory.Recall(kSulfate.key, 20));
  EXPECT_EQ(memory.Recall("anion SO3 name-to-formula", 5), 0) << "never answered";
}

TEST(ItemMemoryRecallTest, AFailedItemRemembersWhen) {
  ItemMemory memory;
  memory.Add(0, {{kSulfate, true}});
  memory.Add(2.5, {{kSulfate, false}});
  // The day of the failure is kept with its fraction, not cut to a whole day.
  EXPECT_EQ(memory.Find(kSulfate.key)->last_failed, 2.5);
  EXPECT_LT(memory.DueDay(kSulfate.key, 2.5), 2.5 + 3) << "a lapse comes back soon";
}

// What a platform's record keeps of a long practice: the older reviews folded into each item's
// state, the memory going on from those states as from the reviews themselves.
TEST(ItemMemoryFoldTest, AMemoryRestoredFromFoldedStatesGoesOnAsTheReviewsWould) {
  const PracticeItem iron{ItemKind::kCation, "cation Fe name-to-formula", "iron (III)"};
  ItemMemory whole;
  ItemMemory folded;
  for (int day = 0; day < 60; day += 3) {
    const std::vector<ItemOutcome> answer = {{kSulfate, day % 9 != 0}, {iron, day % 7 != 0}};
    whole.Add(day, answer);
    if (day == 30) {
      for (const auto& [key, state] : whole.Items()) folded.Restore(state);
    }
    if (day > 30) folded.Add(day, answer);
  }
  for (const std::string& key : {kSulfate.key, iron.key}) {
    EXPECT_DOUBLE_EQ(folded.Recall(key, 70), whole.Recall(key, 70)) << key;
    EXPECT_EQ(folded.Stage(key), whole.Stage(key)) << key;
    EXPECT_EQ(folded.Find(key)->lapses, whole.Find(key)->lapses) << key;
  }
}

}  // namespace
}  // namespace valtoria
