// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learning platform is told of an assignment: the share of its items known now, the
// status as the items are practised, the objectives per category and the session's time.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/practice/practice_items.h"
#include "core/practice/problem_reviews.h"
#include "core/progress/assignment.h"
#include "tests/fresh_run.h"

namespace valtoria {
namespace {

// Feeds dated right and wrong outcomes into an ItemMemory and checks the report worked out from it
// for a list of items on a given day. The score and status tests use three hand-made items, so
// their figures can be worked out by hand. The objective and part tests instead load the college
// book into the shared program state and take their items from it, which is why each begins with a
// fresh run. The session time tests at the end need no state and only compare text.
const PracticeItem kSulfate{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"};
const PracticeItem kIron{ItemKind::kCation, "cation Fe name-to-formula", "iron (III)"};
const PracticeItem kSubscripts{ItemKind::kSubscripts, "subscripts", "subscripts from charges"};
// This list is what a score is divided by: an item in it that was never met still counts as one of
// three. It has to stand below the three items, since objects at namespace scope in one file are
// initialised in the order they are written.
const std::vector<PracticeItem> kItems = {kSulfate, kIron, kSubscripts};

// Times are day numbers, passed in by the caller, so the test can look at the same memory on day
// 10 and again on day 40 without waiting.
TEST(AssignmentTest, TheScoreIsTheMeanRecallNowAndANeverMetItemCountsNothing) {
  ItemMemory memory;
  memory.Add(10, {{kSulfate, true}, {kIron, true}});
  // Just reviewed: recall 1 for the two met, 0 for the third.
  const ItemsReport now = ReportOn(memory, kItems, 10, std::nullopt);
  // (1 + 1 + 0) / 3 is 0.667, reported as a whole percent.
  EXPECT_EQ(now.raw, 67);
  // The scaled score is the rounded percent over a hundred; an unrounded 2/3 would fail this exact
  // comparison.
  EXPECT_DOUBLE_EQ(now.scaled, 0.67);
  // Forgetting lowers it.
  EXPECT_LT(ReportOn(memory, kItems, 40, std::nullopt).raw, 60);
  EXPECT_EQ(ReportOn(ItemMemory{}, kItems, 10, std::nullopt).raw, 0);
}

// Two memories take the same first answer, with sulfate wrong. Only one of them then takes the
// right answer, passed through the same ProblemReviews, and both must still score alike.
TEST(AssignmentTest, AnAnswerTypedAfterTheRightOneWasShownRaisesNothing) {
  ProblemReviews reviews;
  reviews.NewProblem();
  ItemMemory wrong_only;
  ItemMemory copied;
  const std::vector<ItemOutcome> failed = {{kSulfate, false}, {kIron, true}};
  const std::vector<ItemOutcome> right = {{kSulfate, true}, {kIron, true}};
  const std::vector<ItemOutcome> first = reviews.Counted(failed, false);
  wrong_only.Add(10, first);
  copied.Add(10, first);
  // A thousandth of a day is about 86 seconds, so the second answer comes later than the first but
  // on the same day. The flag is now true, and sulfate, which failed the first time, must gain
  // nothing from being right.
  copied.Add(10.001, reviews.Counted(right, true));
  // Both reports are taken at the same moment, so forgetting weighs equally on them and only the
  // second answer could make a difference.
  EXPECT_EQ(ReportOn(copied, kItems, 10.01, std::nullopt).raw,
            ReportOn(wrong_only, kItems, 10.01, std::nullopt).raw);
}

// One history of answers with the passing shares set by the course and by the platform, either of
// which may be absent. The progress expected is the share of items met, right or wrong, so it can
// be 1 while the status is failed.
struct StatusCase {
  const char* label;
  std::vector<std::vector<ItemOutcome>> answers;  // one a day from day 10
  std::optional<double> course, platform;
  LessonStatus status;
  const char* completion;
  const char* success;
  double progress;
};

class AssignmentStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(AssignmentStatusTest, StatusFollowsThePractiseAndThePassingShare) {
  const StatusCase& c = GetParam();
  ItemMemory memory;
  double day = 10;
  // Each inner list is one day's answers. The increment leaves day one past the last answer, or at
  // 10 when there are none, and the report below is taken on that day.
  for (const auto& a : c.answers) memory.Add(day++, a);
  // The next day: an item whose last answer failed counts nothing.
  const ItemsReport r = ReportOn(memory, kItems, day, PassingShareOf(c.course, c.platform));
  EXPECT_EQ(StatusWord(r.status), StatusWord(c.status));
  EXPECT_EQ(r.completion_status, c.completion);
  EXPECT_EQ(r.success_status, c.success);
  EXPECT_DOUBLE_EQ(r.progress_measure, c.progress);
}

const std::vector<ItemOutcome> kAllRight = {{kSulfate, true}, {kIron, true}, {kSubscripts, true}};
// Every item is met, so the work is complete, but only two of three are known: the score is at
// most about 0.67.
const std::vector<ItemOutcome> kSulfateWrong = {
    {kSulfate, false}, {kIron, true}, {kSubscripts, true}};

// The shares are placed around two scores. With sulfate wrong the score lies under 0.9 but reaches
// 0.6, so the platform's 0.6 turns the course's fail into a pass. With all right, a day's
// forgetting leaves it at 0.9 or more but under 0.99, so the platform's 0.99 turns a pass into a
// fail. While an item is unmet, success stays unknown whatever the share; with no share at all it
// stays unknown even when complete.
INSTANTIATE_TEST_SUITE_P(Sequence, AssignmentStatusTest,
                         ::testing::Values(StatusCase{"NothingPractised",
                                                      {},
                                                      0.5,
                                                      std::nullopt,
                                                      LessonStatus::kIncomplete,
                                                      "incomplete",
                                                      "unknown",
                                                      0},
                                           StatusCase{"OneItemLeft",
                                                      {{{kSulfate, true}, {kIron, true}}},
                                                      0.5,
                                                      std::nullopt,
                                                      LessonStatus::kIncomplete,
                                                      "incomplete",
                                                      "unknown",
                                                      2.0 / 3},
                                           StatusCase{"AllKnownPasses",
                                                      {kAllRight},
                                                      0.9,
                                                      std::nullopt,
                                                      LessonStatus::kPassed,
                                                      "completed",
                                                      "passed",
                                                      1},
                                           StatusCase{"AForgottenItemFails",
                                                      {kSulfateWrong},
                                                      0.9,
                                                      std::nullopt,
                                                      LessonStatus::kFailed,
                                                      "completed",
                                                      "failed",
                                                      1},
                                           StatusCase{"NoPassingShareIsCompleted",
                                                      {kSulfateWrong},
                                                      std::nullopt,
                                                      std::nullopt,
                                                      LessonStatus::kCompleted,
                                                      "completed",
                                                      "unknown",
                                                      1},
                                           StatusCase{"ThePlatformsLowerShareWins",
                                                      {kSulfateWrong},
                                                      0.9,
                                                      0.6,
                                                      LessonStatus::kPassed,
                                                      "completed",
                                                      "passed",
                                                      1},
                                           StatusCase{"ThePlatformsHigherShareWins",
                                                      {kAllRight},
                                                      0.5,
                                                      0.99,
                                                      LessonStatus::kFailed,
                                                      "completed",
                                                      "failed",
                                                      1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AssignmentTest, ObjectivesAreTheCategoriesWithStableUniqueIds) {
  testing::StartFreshRun();
  testing::LoadBook(BOOK_COLLEGE);
  const std::vector<PracticeItem> items = CourseItems(State());
  ItemMemory memory;
  // This hand-made item has to correspond to one that the college book yields, or the anion
  // objective below would stay at 0.
  memory.Add(10, {{kSulfate, true}});
  const AssignmentReport first = AssignmentReportOf(memory, items, 10, 0.9);
  // Memory, day and passing share all differ from the first report; only the items are the same,
  // so the ids may depend on nothing else.
  const AssignmentReport again = AssignmentReportOf(ItemMemory{}, items, 99, std::nullopt);
  std::vector<std::string> ids, descriptions;
  for (const ObjectiveReport& o : first.objectives) {
    ids.push_back(o.id);
    descriptions.push_back(o.description);
  }
  // The order is fixed as well as the words: the checks below pick the anions by index 1 and the
  // cations by index 0.
  EXPECT_EQ(ids, (std::vector<std::string>{"cation", "anion", "acid", "non-metal", "skill"}));
  EXPECT_EQ(descriptions,
            (std::vector<std::string>{"Cations", "Anions", "Acids", "Non-metals", "Skills"}));
  // Stops here if the sizes differ, since the loop indexes both lists by the same number.
  ASSERT_EQ(again.objectives.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(again.objectives[i].id, ids[i]);
  // The anion objective holds the one anion met; the others nothing.
  EXPECT_GT(first.objectives[1].report.raw, 0);
  // One anion is met and the book has many more, so this objective is begun but not complete.
  EXPECT_EQ(first.objectives[1].report.status, LessonStatus::kIncomplete);
  EXPECT_EQ(first.objectives[0].report.raw, 0);
}

TEST(AssignmentTest, ThePartChoosesTheItems) {
  testing::StartFreshRun();
  testing::LoadBook(BOOK_COLLEGE);
  const std::vector<PracticeItem> every = CourseItems(State());
  // Reduces a part's items to the kinds that occur among them, so a kind is contained as soon as
  // one item has it.
  const auto kinds = [&](AssignmentPart part) {
    std::set<ItemKind> of;
    for (const PracticeItem& item : AssignmentItems(every, part)) of.insert(item.kind);
    return of;
  };
  // Compares whole lists, so taking both parts must keep the order as well as the items.
  EXPECT_EQ(AssignmentItems(every, AssignmentPart::kBoth), every);
  EXPECT_FALSE(kinds(AssignmentPart::kNaming).contains(ItemKind::kCoefficients));
  EXPECT_TRUE(kinds(AssignmentPart::kNaming).contains(ItemKind::kAcid));
  const std::set<ItemKind> reactions = kinds(AssignmentPart::kReactions);
  EXPECT_TRUE(reactions.contains(ItemKind::kWeights));
  EXPECT_TRUE(reactions.contains(ItemKind::kCation));
  EXPECT_FALSE(reactions.contains(ItemKind::kAcid));
  EXPECT_FALSE(reactions.contains(ItemKind::kPrefixes));
  // The kind alone can't show this, because cations belong to the reactions too. The direction is
  // the end of the key, as in "cation Fe name-to-formula".
  for (const PracticeItem& item : AssignmentItems(every, AssignmentPart::kReactions)) {
    EXPECT_FALSE(item.key.ends_with("formula-to-name")) << item.key << ": a reaction asks formulas";
  }
}

// A length in seconds with the two texts expected for it: a clock with padded fields, and a
// duration that leaves out parts that are zero.
struct TimeCase {
  double seconds;
  const char* clock;
  const char* duration;
};

class SessionTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SessionTimeTest, BothFormsOfTheSessionTime) {
  EXPECT_EQ(ClockTimespan(GetParam().seconds), GetParam().clock);
  EXPECT_EQ(DurationTimespan(GetParam().seconds), GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(Edges, SessionTimeTest,
                         ::testing::Values(TimeCase{0, "00:00:00.00", "PT0S"},
                                           TimeCase{-5, "00:00:00.00", "PT0S"},
                                           TimeCase{0.004, "00:00:00.00", "PT0S"},
                                           TimeCase{3.45, "00:00:03.45", "PT3.45S"},
                                           TimeCase{59.5, "00:00:59.50", "PT59.5S"},
                                           TimeCase{59.999, "00:01:00.00", "PT1M"},
                                           TimeCase{3723.45, "01:02:03.45", "PT1H2M3.45S"},
                                           TimeCase{99 * 3600.0, "99:00:00.00", "PT99H"},
                                           TimeCase{100 * 3600.0 + 1, "100:00:01.00", "PT100H1S"},
                                           TimeCase{10000 * 3600.0, "9999:59:59.99", "PT10000H"}));

}  // namespace
}  // namespace valtoria
