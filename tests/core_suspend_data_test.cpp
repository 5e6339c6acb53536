// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The assignment's record in a learning platform's suspend_data: it reads back, a year of
// practice fits either limit with the same score, and damaged text keeps what it can.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/practice/practice_items.h"
#include "core/progress/assignment.h"
#include "core/progress/item_progress.h"
#include "core/progress/suspend_data.h"
#include "tests/fresh_run.h"

namespace valtoria {
namespace {

// Midnight UTC in seconds since 1970; the practice times below are added to it.
constexpr std::int64_t kStart = 1767225600;  // 2026-01-01

// Each call resets the program state and loads the book again, so a test gets the same items in
// the same order whatever ran before it.
std::vector<PracticeItem> CollegeItems() {
  testing::StartFreshRun();
  testing::LoadBook(BOOK_COLLEGE);
  return AssignmentItems(CourseItems(State()), AssignmentPart::kBoth);
}

// Ten problems a day, each an item or two, one in five failed.
std::vector<ItemReview> DailyPractice(const std::vector<PracticeItem>& items, int days) {
  std::vector<ItemReview> reviews;
  for (int d = 0; d < days; ++d) {
    for (int p = 0; p < 10; ++p) {
      // The running number of the problem: day 2, problem 3 gives 23. Items and results are
      // derived from it without any randomness, so two runs build the same reviews.
      const std::size_t n = static_cast<std::size_t>(d * 10 + p);
      // Practice starts 17 hours into the day with 90 seconds between problems, so the tenth comes
      // at 17:13:30. The times rise throughout, which lets the tests take the last review as the
      // latest.
      ItemReview r{kStart + d * 86400 + 17 * 3600 + p * 90,
                   {{items[n * 7 % items.size()], n % 5 != 0}}};
      // Each third problem gets a second item, which passes. Problem 0 thus fails its first item
      // and passes items[3], a review with mixed results.
      if (n % 3 == 0) r.outcomes.push_back({items[(n * 11 + 3) % items.size()], true});
      reviews.push_back(r);
    }
  }
  return reviews;
}

double NowOf(const std::vector<ItemReview>& reviews) {
  // Time is counted in days here, so 0.5 is half a day after the last review. The list must not be
  // empty, since back() is taken.
  return LocalDays(reviews.back().judged) + 0.5;
}

TEST(SuspendDataTest, WhatIsWrittenReadsBack) {
  const std::vector<PracticeItem> items = CollegeItems();
  std::vector<ItemReview> reviews = DailyPractice(items, 3);
  // The semicolon also separates parts of the record, as in "V1;", and the last two bytes are a
  // non-ASCII letter in UTF-8. Such text must be escaped on writing and restored on reading.
  reviews[4].outcomes[0].written = "sulfite; 100% = yes, \xc3\xa9";
  const std::string text = SuspendDataOf(items, reviews, 64000);
  EXPECT_TRUE(text.starts_with("V1;"));
  const SuspendRead read = ReadSuspendData(text, items);
  EXPECT_EQ(read.notice, "");
  // Thirty reviews fit well within 64000 characters, so none is folded into a state and the list
  // can be compared in full.
  EXPECT_TRUE(read.folded.empty());
  EXPECT_EQ(read.reviews, reviews);
}

struct LimitCase {
  const char* label;
  std::size_t limit;
};

class SuspendLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SuspendLimitTest, AYearOfDailyPracticeFitsWithTheSameScore) {
  const std::vector<PracticeItem> items = CollegeItems();
  const std::vector<ItemReview> reviews = DailyPractice(items, 365);
  const std::string text = SuspendDataOf(items, reviews, GetParam().limit);
  EXPECT_LE(text.size(), GetParam().limit);
  // Printable ASCII takes one byte per character, so the size checked above is also the length in
  // characters.
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
  const SuspendRead read = ReadSuspendData(text, items);
  EXPECT_EQ(read.notice, "");
  EXPECT_FALSE(read.reviews.empty());
  const double now = NowOf(reviews);
  // The score depends on the time asked about. Agreement at the last practice alone would miss a
  // difference that grows afterwards, so 3 and 40 days later are checked too.
  for (const double later : {0.0, 3.0, 40.0}) {
    EXPECT_NEAR(ReportOn(MemoryOfSuspended(read), items, now + later, std::nullopt).raw,
                ReportOn(MemoryOf(reviews), items, now + later, std::nullopt).raw, 1)
        << later << " days on";
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, SuspendLimitTest,
                         ::testing::Values(LimitCase{"Scorm12", 4096},
                                           LimitCase{"Scorm2004", 64000}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SuspendDataTest, BelowTheStatesTheItemsPractisedLastStay) {
  const std::vector<PracticeItem> items = CollegeItems();
  const std::vector<ItemReview> reviews = DailyPractice(items, 60);
  const std::string text = SuspendDataOf(items, reviews, 500);
  EXPECT_LE(text.size(), 500u);
  const SuspendRead read = ReadSuspendData(text, items);
  // Leaving items out for want of room is not damage, so the reader must give no notice about it.
  EXPECT_EQ(read.notice, "");
  ASSERT_FALSE(read.folded.empty());
  const ItemMemory memory = MemoryOfSuspended(read);
  // The last review is number 599, which has a single item. It has to be among those kept when 500
  // characters cannot hold them all.
  EXPECT_NE(memory.Find(reviews.back().outcomes[0].item.key), nullptr);
}

struct DamageCase {
  const char* label;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  std::string (*damage)(const std::string& text);
  bool keeps_some;
  const char* why;  // a part of the notice; "" for none
};

class SuspendDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SuspendDamageTest, DamagedTextKeepsWhatItCan) {
  const std::vector<PracticeItem> items = CollegeItems();
  const std::vector<ItemReview> reviews = DailyPractice(items, 90);
  // Ninety days at this limit give a text with both folded states and single reviews, so the cuts
  // below can hit either kind.
  const std::string whole = SuspendDataOf(items, reviews, 4096);
  const SuspendRead read = ReadSuspendData(GetParam().damage(whole), items);
  if (std::string(GetParam().why).empty()) {
    EXPECT_EQ(read.notice, "");
  } else {
    EXPECT_TRUE(
        read.notice.starts_with("Part of your record in the learning platform could not be read: "))
        << read.notice;
    EXPECT_NE(read.notice.find(GetParam().why), std::string::npos) << read.notice;
  }
  // Keeping something means at least one folded state or one review. Where the header itself is
  // not accepted, nothing may be kept, since the entries could belong to other items.
  EXPECT_EQ(!read.folded.empty() || !read.reviews.empty(), GetParam().keeps_some);
  // Whatever is kept is what was written.
  const SuspendRead good = ReadSuspendData(whole, items);
  // The kept reviews are compared with those read from the undamaged text, not with the full
  // practice, because the older ones may already be folded there.
  for (const ItemReview& r : read.reviews) {
    EXPECT_NE(std::find(good.reviews.begin(), good.reviews.end(), r), good.reviews.end());
  }
}

// The cuts rest on the layout: "V1;" takes characters 0 to 2 and the course's code the next eight,
// so the rest starts at 11. Six characters therefore end inside the code. A change to the header's
// length must be carried over to these offsets.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SuspendDamageTest,
    ::testing::Values(
        DamageCase{"Empty", [](const std::string&) { return std::string(); }, false, ""},
        DamageCase{"NotOurs", [](const std::string&) { return std::string("lesson=3|page=7"); },
                   false, "not written by this program"},
        DamageCase{"NewerVersion", [](const std::string& t) { return "V2" + t.substr(2); }, false,
                   "another version"},
        DamageCase{"AnotherCourse",
                   [](const std::string& t) { return t.substr(0, 3) + "0badc0de" + t.substr(11); },
                   false, "course has changed"},
        DamageCase{"CutInTheHeader", [](const std::string& t) { return t.substr(0, 6); }, false,
                   "beginning is damaged"},
        DamageCase{"CutInAState",
                   [](const std::string& t) { return t.substr(0, t.find(';', 20) + 10); }, true,
                   "1 entry is damaged"},
        DamageCase{"CutInAReview", [](const std::string& t) { return t.substr(0, t.size() - 2); },
                   true, "1 entry is damaged"},
        DamageCase{"CutHalfway", [](const std::string& t) { return t.substr(0, t.size() / 2 + 1); },
                   true, "damaged"},
        DamageCase{"GarbageInARecord",
                   [](const std::string& t) {
                     std::string d = t;
                     // The second character after the last plus sign becomes a control character,
                     // which the writer never produces. The length stays the same, so one entry is
                     // damaged and the others still read.
                     d[t.rfind('+') + 2] = '\x07';
                     return d;
                   },
                   true, "1 entry is damaged"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
