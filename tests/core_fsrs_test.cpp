// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The FSRS-6 memory model against reference values of the ts-fsrs package (6.0.1, default
// parameters, short-term reviews on), as tools/fsrs_reference/reference.mjs prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/practice/fsrs.h"

namespace valtoria {
namespace {

// ts-fsrs rounds its steps (recall among them) to 8 decimals, and the figures are printed to 6:
// equal to a few units of the last place, or to a part in ten million of a large stability.
double Tolerance(double expected) {
  // The two limits meet at an expected value of 20. Below it the fixed 2e-6 applies; above it the
  // relative part takes over, so 187.018364 may be off by about 0.0000187.
  return std::max(2e-6, 1e-7 * expected);
}

// One step of a review history: the grade runs from 1 (again) through 2 (hard) and 3 (good) to 4
// (easy), and elapsed_days counts from the review before it, 0 for the first.
struct Review {
  int grade;
  int elapsed_days;
  double difficulty;  // after the review
  // Also after the review. It is the number of days after which recall has fallen to 90 percent.
  double stability;
};

struct SequenceCase {
  // The label becomes part of the test's name, so it must be unique in its suite and hold only
  // letters, digits and underscores.
  const char* label;
  std::vector<Review> reviews;
};

class FsrsSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(FsrsSequenceTest, EachReviewGivesTheReferenceState) {
  const Fsrs6 fsrs;
  // It is empty before the first review, which tells Next to take the starting difficulty and
  // stability from the grade alone.
  std::optional<MemoryState> state;
  int n = 0;
  for (const Review& r : GetParam().reviews) {
    // The computed state is fed back in, not the reference one, so an error in an early review
    // carries into the later ones. The first review to fail is therefore the one to look at.
    state = fsrs.Next(state, r.elapsed_days, static_cast<Grade>(r.grade));
    EXPECT_NEAR(state->difficulty, r.difficulty, Tolerance(r.difficulty)) << "review " << n;
    EXPECT_NEAR(state->stability, r.stability, Tolerance(r.stability)) << "review " << n;
    ++n;
  }
}

INSTANTIATE_TEST_SUITE_P(Reference, FsrsSequenceTest,
                         ::testing::Values(SequenceCase{"GoodEveryInterval",
                                                        {{3, 0, 2.118104, 2.306500},
                                                         {3, 3, 2.111214, 13.826903},
                                                         {3, 10, 2.104331, 47.452034},
                                                         {3, 30, 2.097455, 132.168214}}},
                                           SequenceCase{"AgainThenGood",
                                                        {{1, 0, 6.413300, 0.212000},
                                                         {3, 1, 6.402115, 1.886788},
                                                         {3, 4, 6.390941, 8.742398},
                                                         {1, 20, 8.798955, 1.425819},
                                                         {3, 2, 8.785385, 3.436176}}},
                                           SequenceCase{"EasyThenHard",
                                                        {{4, 0, 1.000000, 8.295600},
                                                         {2, 15, 4.010609, 36.299982},
                                                         {4, 40, 1.994462, 187.018364}}},
                                           SequenceCase{"SameDayReviews",
                                                        {{3, 0, 2.118104, 2.306500},
                                                         {1, 0, 7.394503, 0.775084},
                                                         {3, 0, 7.382337, 0.828165},
                                                         {4, 0, 6.492864, 1.515642}}},
                                           SequenceCase{"HardFirst",
                                                        {{2, 0, 5.112171, 1.293100},
                                                         {3, 2, 5.102287, 6.574702},
                                                         {2, 5, 6.733898, 14.077820},
                                                         {1, 9, 8.911683, 1.547085}}}),
                         [](const auto& info) { return std::string(info.param.label); });

struct RecallCase {
  const char* label;
  double elapsed_days;
  double stability;
  double retrievability;
};

class FsrsRecallTest : public ::testing::TestWithParam<RecallCase> {};

TEST_P(FsrsRecallTest, ForgettingCurveGivesTheReferenceRecall) {
  const RecallCase& c = GetParam();
  // The tolerance is absolute and tighter than in the sequences, because these figures carry 8
  // decimals and lie between 0 and 1.
  EXPECT_NEAR(Fsrs6().Retrievability(c.elapsed_days, c.stability), c.retrievability, 1e-7);
}

// Recall depends on the elapsed days divided by the stability: it is 1 at zero days and 0.9 when
// the two are equal. The curve is a power function with a long tail, so a year at stability 50,
// 7.3 times the stability, still leaves 0.72351221.
INSTANTIATE_TEST_SUITE_P(Reference, FsrsRecallTest,
                         ::testing::Values(RecallCase{"JustReviewed", 0, 1, 1.0},
                                           RecallCase{"AtItsStability", 1, 1, 0.9},
                                           RecallCase{"FewDays", 5, 2.3, 0.83861311},
                                           RecallCase{"AMonth", 30, 10, 0.80938810},
                                           RecallCase{"LongOverdue", 100, 8.3, 0.67485207},
                                           RecallCase{"AYear", 365, 50, 0.72351221}),
                         [](const auto& info) { return std::string(info.param.label); });

struct IntervalCase {
  const char* label;
  double stability;
  // The recall wanted on the day the next review falls due.
  double retention;
  int days;
};

class FsrsIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(FsrsIntervalTest, IntervalIsTheReferenceOne) {
  const IntervalCase& c = GetParam();
  // Intervals are whole days, so they are compared exactly.
  EXPECT_EQ(Fsrs6().IntervalDays(c.stability, c.retention), c.days);
}

INSTANTIATE_TEST_SUITE_P(Reference, FsrsIntervalTest,
                         ::testing::Values(IntervalCase{"NeverUnderADay", 1, 0.9, 1},
                                           IntervalCase{"FirstGood", 2.3065, 0.9, 2},
                                           IntervalCase{"NinetyPercentIsTheStability", 50, 0.9, 50},
                                           IntervalCase{"LowerRetentionWaitsLonger", 10, 0.8, 33},
                                           IntervalCase{"HigherRetentionAsksSooner", 10, 0.95, 4}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
