// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student masters: the items view's rows (stage, next review, order), the items mastered
// per category day by day, and the Progress button's count of items due today.
#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/practice/practice_items.h"
#include "core/progress/item_progress.h"
#include "core/progress/mastery.h"

namespace valtoria {

// Checks how a history of answers turns into what the student is shown. The row tests feed an
// ItemMemory with Add, earliest day first, and compare the rows ItemRows makes of it at a chosen
// moment. The history tests pass timestamped reviews to MasteredOverTime and hold its last day
// against the memory MemoryOf builds from the same reviews. The button tests start from a bare
// count. Dates expected in rows follow from the review intervals, so a change to the scheduling
// moves them. This printer stands outside the unnamed namespace because gtest finds PrintTo
// through the namespace of ItemRow.
void PrintTo(const ItemRow& row, std::ostream* os) {
  *os << row.label << " | " << row.category << " | " << row.stage << " | " << row.next_review;
}

namespace {

// 2026-03-01, in days since 1970-01-01.
constexpr double kMarch1 = 20513;

// The rows below expect the direction that ends the key in parentheses after the label: "sulfate
// (name to formula)".
const PracticeItem kSulfate{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"};
const PracticeItem kIron{ItemKind::kCation, "cation Fe formula-to-name", "iron (III)"};
// This key names no direction, and its expected row shows the label alone.
const PracticeItem kSubscripts{ItemKind::kSubscripts, "subscripts", "subscripts from charges"};

// The items view's rows ------------------------------------------------------------------------

struct RowCase {
  const char* label;
  // Offsets from kMarch1 in ascending order, since the test adds them one by one; 0.5 is half a
  // day in.
  std::vector<std::pair<double, bool>> answers;  // days after March 1, passed
  // At or after the last answer in each case. The same single answer gives a date at 0.6 and
  // "today" at 2.1.
  double now;                                    // days after March 1
  const char* stage;
  // A date, or "today", which also stands for an item already overdue.
  const char* next_review;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.label;
}

class ItemRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ItemRowTest, StageAndNextReview) {
  const RowCase& c = GetParam();
  ItemMemory memory;
  for (const auto& [day, passed] : c.answers) memory.Add(kMarch1 + day, {{kSulfate, passed}});
  const std::vector<ItemRow> rows = ItemRows(memory, kMarch1 + c.now);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (ItemRow{"sulfate (name to formula)", "anion", c.stage, c.next_review}));
}

// The dates are the last answer plus a whole number of days. One right answer at 0.5 has a
// stability of about 2.3, so it is due at 2.5, March 3; seen at 2.1 that is later the same day,
// hence "today". Right on days 0, 3 and 13 gives a stability of about 47.5, due on day 60, April
// 30. The failure on day 70 brings the item back on day 73, May 13.
INSTANTIATE_TEST_SUITE_P(
    Histories, ItemRowTest,
    ::testing::Values(
        RowCase{"OneRightAnswerIsLearning", {{0.5, true}}, 0.6, "learning", "2026-03-03"},
        RowCase{"FailedOnceComesBackTomorrow", {{0.5, false}}, 0.6, "learning", "2026-03-02"},
        RowCase{"DueLaterTodayIsToday", {{0.5, true}}, 2.1, "learning", "today"},
        RowCase{"OverdueIsToday", {{0.5, true}}, 10.2, "learning", "today"},
        RowCase{"RightOverTwoWeeksIsMastered",
                {{0, true}, {3, true}, {13, true}},
                13.5,
                "mastered",
                "2026-04-30"},
        RowCase{"ForgottenAfterMasteryIsLearningAgain",
                {{0, true}, {3, true}, {13, true}, {70, false}},
                70.5,
                "learning",
                "2026-05-13"}),
    [](const auto& info) { return std::string(info.param.label); });

// Only an answer puts an item into the memory: asking for the stage of an unknown key gives new,
// and the listing afterwards still holds iron alone.
TEST(ItemRowsTest, AnItemNeverAnsweredIsNewAndNotListed) {
  ItemMemory memory;
  memory.Add(kMarch1, {{kIron, true}});
  EXPECT_EQ(StageWord(memory.Stage(kSulfate.key)), "new");
  const std::vector<ItemRow> rows = ItemRows(memory, kMarch1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].label, "iron (III) (formula to name)");
  EXPECT_TRUE(ItemRows(ItemMemory(), kMarch1).empty());
}

struct KindCase {
  PracticeItem item;
  const char* label;
  const char* category;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.item.key;
}

class ItemKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ItemKindTest, ListedUnderItsCategoryWithItsDirection) {
  const KindCase& c = GetParam();
  ItemMemory memory;
  memory.Add(kMarch1, {{c.item, true}});
  // at(0) throws when no row came back, so an item left out of the listing fails the test instead
  // of reading past the end.
  const ItemRow row = ItemRows(memory, kMarch1).at(0);
  EXPECT_EQ(row.label, c.label);
  EXPECT_EQ(row.category, c.category);
}

// Ions, acids and non-metals are listed with a direction and under their own category; the
// numeral, subscripts, acid names, coefficients and weights go without one and share the category
// "skill".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemKindTest,
    ::testing::Values(
        KindCase{kIron, "iron (III) (formula to name)", "cation"},
        KindCase{kSulfate, "sulfate (name to formula)", "anion"},
        KindCase{{ItemKind::kAcid, "acid H2SO4 name-to-formula", "sulfuric acid"},
                 "sulfuric acid (name to formula)",
                 "acid"},
        KindCase{{ItemKind::kNonMetal, "non-metal N formula-to-name", "nitrogen"},
                 "nitrogen (formula to name)",
                 "non-metal"},
        KindCase{{ItemKind::kNumeral, "numeral Fe", "the Roman numeral of iron"},
                 "the Roman numeral of iron",
                 "skill"},
        KindCase{kSubscripts, "subscripts from charges", "skill"},
        KindCase{{ItemKind::kAcidNames, "acid names", "acid names"}, "acid names", "skill"},
        KindCase{CoefficientsItem(), "balancing coefficients", "skill"},
        KindCase{WeightsItem(), "formula weights", "skill"}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in a test name, and no name twice.
      // "cation Fe formula-to-name" becomes "cationFeformulatoname", so two keys differing only in
      // blanks or hyphens would clash.
      std::string name;
      for (const char ch : info.param.item.key) {
        // A negative char passed to isalnum is undefined behaviour, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      }
      return name;
    });

TEST(ItemRowsTest, TheFirstDueComeFirstAndTheMasteredLast) {
  ItemMemory memory;
  const PracticeItem chloride{ItemKind::kAnion, "anion Cl name-to-formula", "chloride"};
  // Sulfate mastered; iron and chloride due today, iron the more overdue; subscripts due later.
  memory.Add(kMarch1, {{kSulfate, true}, {kIron, true}});
  // Each single right answer is due two days later: iron on day 2, chloride on day 3, both past at
  // 13.5. The subscripts answered on day 13 fall due on day 15, March 16.
  memory.Add(kMarch1 + 1, {{chloride, true}});
  memory.Add(kMarch1 + 3, {{kSulfate, true}});
  memory.Add(kMarch1 + 13, {{kSulfate, true}, {kSubscripts, true}});
  std::vector<std::string> labels;
  for (const ItemRow& row : ItemRows(memory, kMarch1 + 13.5)) {
    labels.push_back(row.label + ": " + row.stage + ", " + row.next_review);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{
                        "iron (III) (formula to name): learning, today",
                        "chloride (name to formula): learning, today",
                        "subscripts from charges: learning, 2026-03-16",
                        "sulfate (name to formula): mastered, 2026-04-30",
                    }));
}

TEST(ItemRowsTest, PrintedColumnsLineUpUnderTheirHeadings) {
  ItemMemory memory;
  memory.Add(kMarch1, {{kSubscripts, false}, {kIron, true}});
  const std::vector<ItemRow> rows = ItemRows(memory, kMarch1 + 0.5);
  const std::vector<std::string> lines = ItemTableLines(kItemsTitle, rows);
  // The title, a line not checked here, the heading and two rows. The assertion must come first,
  // as the lines are indexed below.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Progress - Items");
  const std::string& heading = lines[2];
  // Each column has to start where its heading starts, so the offsets are looked up in the heading
  // line. The two labels differ in length, which would shift the later columns of a table without
  // padding.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string& line = lines[3 + r];
    EXPECT_EQ(line.substr(0, rows[r].label.size()), rows[r].label);
    EXPECT_EQ(line.substr(heading.find("Category"), rows[r].category.size()), rows[r].category);
    EXPECT_EQ(line.substr(heading.find("Stage"), rows[r].stage.size()), rows[r].stage);
    // No length is given here: the rest of the line must be the next review and nothing after it.
    EXPECT_EQ(line.substr(heading.find("Next review")), rows[r].next_review);
  }
  EXPECT_EQ(ItemTableLines(kItemsTitle, {}).back(), kNoItems);
}

// Mastered per category over time --------------------------------------------------------------

// Local time on a day of March 2026, hours after midnight.
std::int64_t March(int day, int hour) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  // Months count from 0, so 2 is March.
  t.tm_mon = 2;
  t.tm_mday = day;
  t.tm_hour = hour;
  // Lets mktime find out whether summer time applies. The 0 left by the initialization would claim
  // standard time and could shift the hour.
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t));
}

ItemReview Review(std::int64_t judged, std::vector<ItemOutcome> outcomes) {
  return {judged, std::move(outcomes)};
}

struct HistoryCase {
  const char* label;
  std::vector<ItemReview> reviews;
  // One date per day with reviews, and per category one count for each of those dates.
  MasteredHistory expected;
};

void PrintTo(const HistoryCase& c, std::ostream* os) {
  *os << c.label;
}

class MasteredOverTimeTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(MasteredOverTimeTest, CountsAtTheEndOfEachDay) {
  const HistoryCase& c = GetParam();
  const MasteredHistory history = MasteredOverTime(c.reviews);
  EXPECT_EQ(history.days, c.expected.days);
  // Must stop the test on a mismatch, because the loop indexes both lists by the same position.
  ASSERT_EQ(history.series.size(), c.expected.series.size());
  for (std::size_t s = 0; s < history.series.size(); ++s) {
    EXPECT_EQ(CategoryWord(history.series[s].category),
              CategoryWord(c.expected.series[s].category));
    EXPECT_EQ(history.series[s].mastered, c.expected.series[s].mastered)
        << CategoryWord(history.series[s].category);
  }
  // The last day agrees with the memory the window lists.
  const ItemMemory memory = MemoryOf(c.reviews);
  // With no reviews there is no series, so back() is not called on an empty list of counts.
  for (const CategorySeries& series : history.series) {
    int mastered = 0;
    for (const auto& [key, state] : memory.Items()) {
      // The condition adds 1 for a mastered item of this category and 0 otherwise.
      mastered += CategoryOf(state.item.kind) == series.category &&
                  memory.Stage(key) == ItemStage::kMastered;
    }
    EXPECT_EQ(series.mastered.back(), mastered) << CategoryWord(series.category);
  }
}

using C = ItemCategory;

// Iron and sulfate follow the pattern of days 0, 3 and 13, which masters them on the third answer.
// In the last case the failure stamped March 2 comes fourth in the list: it adds no date, and it
// lowers the count of the 14th from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Histories, MasteredOverTimeTest,
    ::testing::Values(
        HistoryCase{"NoReviews", {}, {}},
        // Iron and sulfate mastered on the 14th; on the 20th iron is forgotten and the skill,
        // right again after long, mastered; two answers of the 1st make one day.
        HistoryCase{
            "MasteredThenForgotten",
            {Review(March(1, 9), {{kIron, true}, {kSulfate, true}}),
             Review(March(1, 18), {{kSubscripts, true}}),
             Review(March(4, 9), {{kIron, true}, {kSulfate, true}}),
             Review(March(14, 9), {{kIron, true}, {kSulfate, true}}),
             Review(March(20, 9), {{kIron, false}, {kSubscripts, true}})},
            {{"2026-03-01", "2026-03-04", "2026-03-14", "2026-03-20"},
             {{C::kCation, {0, 0, 1, 0}}, {C::kAnion, {0, 0, 1, 1}}, {C::kSkill, {0, 0, 0, 1}}}}},
        // An answer whose clock went back counts on the day before it.
        HistoryCase{
            "ClockSetBackStaysOnTheLastDay",
            {Review(March(1, 9), {{kSulfate, true}}), Review(March(4, 9), {{kSulfate, true}}),
             Review(March(14, 9), {{kSulfate, true}}), Review(March(2, 9), {{kSulfate, false}})},
            {{"2026-03-01", "2026-03-04", "2026-03-14"}, {{C::kAnion, {0, 0, 0}}}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Only the last date and the last count of each series are told; a category with nothing mastered
// is still named, with 0.
TEST(MasteredSummaryTest, TellsTheLastDaysCounts) {
  const MasteredHistory history = {{"2026-03-01", "2026-03-14"},
                                   {{C::kCation, {0, 1}}, {C::kSkill, {0, 0}}}};
  EXPECT_EQ(MasteredSummary(history), "Mastered on 2026-03-14: cation 1, skill 0.");
  EXPECT_EQ(MasteredSummary({}), kNoItems);
}

// The Progress button ---------------------------------------------------------------------------

struct DueCase {
  const char* label;
  int due;
  ProgressButtonText text;
};

class ProgressButtonTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(ProgressButtonTest, TellsTheItemsDueToday) {
  EXPECT_EQ(ProgressButtonFor(GetParam().due), GetParam().text);
}

// Without due items the caption carries no number, and the longer text changes from "1 item" to "3
// items".
INSTANTIATE_TEST_SUITE_P(
    Counts, ProgressButtonTest,
    ::testing::Values(DueCase{"NoneDue", 0, {"Progress", "What you practised, and how it went"}},
                      DueCase{"OneDue",
                              1,
                              {"Progress (1 due)",
                               "What you practised, and how it went: 1 item due for review today"}},
                      DueCase{
                          "SomeDue",
                          3,
                          {"Progress (3 due)",
                           "What you practised, and how it went: 3 items due for review today"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
