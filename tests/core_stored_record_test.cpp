// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's record as the browser gives it back: what this version writes reads back whole,
// and an entry or a review in any other shape is left out and counted, the rest still used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress/stored_record.h"

namespace valtoria {
namespace {

// This text also stands, spelled out, inside kGood, where the course replacements look for it. Its
// comma stands in a JSON string, so a reader that split on commas would break here.
constexpr const char* kCourse = "Chemistry 101, autumn";

// The builder is called afresh for the written and for the expected record, so a test compares two
// separate values. One wrong answer of two goes with one count under the anion fault, which keeps
// the numbers consistent with each other.
ProblemRecord SolvedLater() {
  ProblemRecord r;
  r.problem.activity = Activity::kNameToFormula;
  r.problem.cation_category = 3;
  r.problem.anion_category = 5;
  r.day = "2027-01-04";
  r.outcome = Outcome::kLater;
  r.answers = 2;
  r.wrong = 1;
  r.faults[static_cast<std::size_t>(Fault::kAnion)] = 1;
  r.course = kCourse;
  return r;
}

// The same item fails and then passes 60 seconds later, oldest first. The tests compare whole
// lists, so this order is part of what they expect. The course equals that of SolvedLater, since a
// review read back carries its entry's course.
const std::vector<ItemReview> kReviews = {
    {1767500000, {{{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}, false}}, kCourse},
    {1767500060, {{{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}, true}}, kCourse},
};

TEST(StoredRecordTest, WhatThisVersionWritesReadsBackWhole) {
  // StoredEntryJson gives one object without the brackets of a list, while ReadStoredRecord takes
  // a list, so the tests add the brackets and commas themselves.
  const std::string text = "[" + StoredEntryJson(0, SolvedLater(), kReviews) + "]";
  const StoredRecord read = ReadStoredRecord(text);
  EXPECT_EQ(read.left_out, 0);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0], SolvedLater());
  EXPECT_EQ(read.reviews, kReviews);
  EXPECT_EQ(StoredRecordNotice(read.left_out), "");
}

TEST(StoredRecordTest, ReviewsComeOldestFirstAcrossEntries) {
  const std::vector<ItemReview> later = {kReviews[1]};
  const std::vector<ItemReview> earlier = {kReviews[0]};
  // The entry with the later review stands first in the text. Reading the reviews in text order
  // would give kReviews[1], kReviews[0] and fail, so the reader has to put them in order of time.
  const std::string text = "[" + StoredEntryJson(1, SolvedLater(), later) + "," +
                           StoredEntryJson(0, SolvedLater(), earlier) + "]";
  EXPECT_EQ(ReadStoredRecord(text).reviews, kReviews);
}

// A good entry, then one changed by a fault: the good one always reads.
struct DamageRow {
  // The label is printed on failure and also becomes the test's name, so two labels must still
  // differ once their punctuation is turned into underscores.
  const char* label;
  // The pointer is borrowed from a literal or from one of the strings at namespace scope below.
  // Those live until the program ends, so it stays valid while the tests run; the c_str() of a
  // temporary would not.
  const char* entry;  // the second entry, as the browser gives it back
  int problems;       // problems read, the good one included
  int reviews;        // reviews read, the good entry's one included
  // Entries and reviews share this one count: a review left out adds 1, and an entry left out adds
  // 1 together with the reviews inside it.
  int left_out;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same namespace as
// DamageRow. Without it a failure would show the row as raw bytes.
void PrintTo(const DamageRow& row, std::ostream* os) {
  *os << row.label;
}

// The raw pieces join into one string with no line breaks. By itself it reads as one problem and
// one review, which is the base for the numbers in the table. Being constexpr, it is ready before
// the strings below are built from it at start-up.
constexpr const char* kGood =
    R"({"run":"a","index":0,"activity":1,"cation":3,"anion":5,"answerShown":false,)"
    R"("day":"2027-01-04","outcome":1,"answers":1,"wrong":0,"faults":[0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("course":"Chemistry 101, autumn","reviews":[{"judged":1767500000,"items":[{"key":"anion SO4 name-to-formula",)"
    R"("label":"sulfate","kind":1,"passed":true}]}]})";

// The good entry with one part replaced.
std::string With(const std::string& from, const std::string& to) {
  // Just the first match is replaced. A text that is not found gives the good entry back
  // unchanged, which would count as 2 problems, 2 reviews and 0 left out, so a change to the
  // spelling in kGood must be made in the calls of With too.
  std::string entry = kGood;
  const std::size_t at = entry.find(from);
  return at == std::string::npos ? entry : entry.replace(at, from.size(), to);
}

class StoredDamageTest : public ::testing::TestWithParam<DamageRow> {};

TEST_P(StoredDamageTest, TheDamagedPartIsLeftOutAndCounted) {
  const DamageRow& row = GetParam();
  // The untouched entry comes first and the changed one second. Both carry run "a" and index 0 and
  // are still counted separately, so two readable entries give 2 problems.
  const StoredRecord read = ReadStoredRecord(std::string("[") + kGood + "," + row.entry + "]");
  EXPECT_EQ(static_cast<int>(read.problems.size()), row.problems);
  EXPECT_EQ(static_cast<int>(read.reviews.size()), row.reviews);
  EXPECT_EQ(read.left_out, row.left_out);
}

const std::string kKeyNumber = With(R"("key":"anion SO4 name-to-formula")", R"("key":17)");
// The old list moves under the name "was", so the text stays valid JSON and nothing but the type
// of "reviews" is wrong. The same trick serves for the null reviews and for the faults below.
const std::string kReviewsText = With(R"("reviews":[)", R"("reviews":"x","was":[)");
// The null goes in front of the good review, so the list has two elements: one is counted as left
// out and the other still reads, giving 2 reviews and 1 left out.
const std::string kReviewNull = With(R"("reviews":[)", R"("reviews":[null,)");
const std::string kNoReviews = With(R"(,"reviews":[)", R"(,"was":[)");
const std::string kReviewsNull = With(R"("reviews":[)", R"("reviews":null,"was":[)");
// An unknown kind skips the item but not its review, which still counts: 2 reviews, 0 left out. A
// kind of the wrong type, as in the next string, costs the whole review.
const std::string kNewerKind = With(R"("kind":1)", R"("kind":99)");
const std::string kKindText = With(R"("kind":1)", R"("kind":"1")");
const std::string kPassedNumber = With(R"("passed":true)", R"("passed":1)");
const std::string kJudgedText = With(R"("judged":1767500000)", R"("judged":"today")");
const std::string kJudgedFraction = With(R"("judged":1767500000)", R"("judged":1767500000.5)");
const std::string kItemsMissing = With(R"("items":[)", R"("things":[)");
const std::string kActivityText = With(R"("activity":1)", R"("activity":"1")");
const std::string kActivityUnknown = With(R"("activity":1)", R"("activity":7)");
const std::string kOutcomeUnknown = With(R"("outcome":1)", R"("outcome":4)");
const std::string kDayNumber = With(R"("day":"2027-01-04")", R"("day":20270104)");
const std::string kDayShape = With(R"("day":"2027-01-04")", R"("day":"4 Jan 2027")");
const std::string kAnswersNegative = With(R"("answers":1)", R"("answers":-1)");
// 99999999999 is a whole number but lies above 2147483647, the largest 32-bit int, so the reader
// must check the range before it narrows the value.
const std::string kAnswersHuge = With(R"("answers":1)", R"("answers":99999999999)");
const std::string kFaultsText = With(R"("faults":[)", R"("faults":"none","was":[)");
const std::string kFaultNull = With(R"("faults":[0,)", R"("faults":[null,)");
// One leading zero becomes three, so the list grows from 12 counts to 14. A longer list is
// accepted, whereas a null in place of a count is not.
const std::string kMoreFaults = With(R"("faults":[0,)", R"("faults":[0,0,0,)");
const std::string kShownText = With(R"("answerShown":false)", R"("answerShown":"no")");
// The comma goes with the field, so the text remains valid JSON and tests a missing field, not
// broken syntax.
const std::string kCationMissing = With(R"("cation":3,)", "");
const std::string kCourseNumber = With(R"("course":"Chemistry 101, autumn")", R"("course":101)");
// A null course is damage, while an absent one is accepted. That differs from the reviews, where
// null and absent are treated alike.
const std::string kCourseNull = With(R"("course":"Chemistry 101, autumn")", R"("course":null)");
const std::string kCourseList = With(R"("course":"Chemistry 101, autumn")", R"("course":["a"])");
const std::string kNoCourse = With(R"("course":"Chemistry 101, autumn",)", "");

// The three numbers are problems, reviews and left out. In 2, 1, 1 the changed entry keeps its
// problem but loses its review; in 1, 1, 1 the whole entry goes and is counted once, not once more
// for its review.
INSTANTIATE_TEST_SUITE_P(
    Faults, StoredDamageTest,
    ::testing::Values(
        // A review's item out of shape: that review alone is left out.
        DamageRow{"an item's key a number", kKeyNumber.c_str(), 2, 1, 1},
        DamageRow{"an item's kind a text", kKindText.c_str(), 2, 1, 1},
        DamageRow{"an item's passed a number", kPassedNumber.c_str(), 2, 1, 1},
        DamageRow{"a review's time a text", kJudgedText.c_str(), 2, 1, 1},
        DamageRow{"a review's time not whole", kJudgedFraction.c_str(), 2, 1, 1},
        DamageRow{"a review without its items", kItemsMissing.c_str(), 2, 1, 1},
        DamageRow{"a review that is null", kReviewNull.c_str(), 2, 2, 1},
        DamageRow{"the reviews not a list", kReviewsText.c_str(), 2, 1, 1},
        // What older or newer versions write, read as they meant it.
        DamageRow{"kept before reviews were", kNoReviews.c_str(), 2, 1, 0},
        DamageRow{"reviews null", kReviewsNull.c_str(), 2, 1, 0},
        DamageRow{"an item of a newer kind, skipped", kNewerKind.c_str(), 2, 2, 0},
        DamageRow{"a newer version's fault kinds", kMoreFaults.c_str(), 2, 2, 0},
        DamageRow{"kept before courses were", kNoCourse.c_str(), 2, 2, 0},
        // The problem itself out of shape: the whole entry is left out.
        DamageRow{"the activity a text", kActivityText.c_str(), 1, 1, 1},
        DamageRow{"an activity unknown", kActivityUnknown.c_str(), 1, 1, 1},
        DamageRow{"an outcome unknown", kOutcomeUnknown.c_str(), 1, 1, 1},
        DamageRow{"the day a number", kDayNumber.c_str(), 1, 1, 1},
        DamageRow{"the day in another shape", kDayShape.c_str(), 1, 1, 1},
        DamageRow{"answers below zero", kAnswersNegative.c_str(), 1, 1, 1},
        DamageRow{"answers past an int", kAnswersHuge.c_str(), 1, 1, 1},
        DamageRow{"the faults not a list", kFaultsText.c_str(), 1, 1, 1},
        DamageRow{"a fault count null", kFaultNull.c_str(), 1, 1, 1},
        DamageRow{"answer shown a text", kShownText.c_str(), 1, 1, 1},
        DamageRow{"a field missing", kCationMissing.c_str(), 1, 1, 1},
        DamageRow{"the course a number", kCourseNumber.c_str(), 1, 1, 1},
        DamageRow{"the course null", kCourseNull.c_str(), 1, 1, 1},
        DamageRow{"the course a list", kCourseList.c_str(), 1, 1, 1},
        DamageRow{"not an object", "[1,2]", 1, 1, 1}, DamageRow{"a text", "\"entry\"", 1, 1, 1},
        DamageRow{"null (no JSON for it)", "null", 1, 1, 1}),
    [](const auto& info) {
      std::string name;
      // GoogleTest takes letters, digits and underscores in a test's name, so "null (no JSON for
      // it)" becomes "null__no_JSON_for_it_".
      for (const char c : std::string(info.param.label)) name += std::isalnum(c) ? c : '_';
      return name;
    });

// Each entry and its reviews are of the entry's course; one kept before courses were is the
// built-in books', as every entry then was.
TEST(StoredRecordTest, EachEntryAndItsReviewsAreOfTheEntrysCourse) {
  struct Row {
    const char* label;
    // The row owns its text, because With returns a temporary string that a plain pointer would
    // outlive.
    std::string entry;
    const char* course;
  };
  const Row rows[] = {
      {"a course file's", kGood, kCourse},
      {"the books'", With(R"("course":"Chemistry 101, autumn")", R"("course":"")"), ""},
      {"kept before courses were", kNoCourse, ""},
  };
  for (const Row& row : rows) {
    const StoredRecord read = ReadStoredRecord("[" + row.entry + "]");
    EXPECT_EQ(read.left_out, 0) << row.label;
    // The size is asserted, not just expected, because the next line indexes the first element.
    ASSERT_EQ(read.problems.size(), 1u) << row.label;
    EXPECT_EQ(read.problems[0].course, row.course) << row.label;
    ASSERT_EQ(read.reviews.size(), 1u) << row.label;
    // The review in the JSON has no course field of its own, so this value can come from nowhere
    // but the entry around it.
    EXPECT_EQ(read.reviews[0].course, row.course) << row.label;
  }
}

TEST(StoredRecordTest, TextThatIsNoListOfEntriesIsLeftOutWhole) {
  // Some of these are no JSON at all, such as "[1,", and others are valid JSON but no list, such
  // as {} or a string that holds brackets. Either way the whole text counts as one thing left out.
  for (const char* text : {"", "{", "{}", "[1,", "null", "\"[]\""}) {
    const StoredRecord read = ReadStoredRecord(text);
    EXPECT_TRUE(read.problems.empty()) << text;
    EXPECT_EQ(read.left_out, 1) << text;
  }
  // An empty list is a well-formed record with nothing in it, so it must not be reported as
  // damage.
  EXPECT_EQ(ReadStoredRecord("[]").left_out, 0);
}

TEST(StoredRecordTest, TheStudentIsToldHowMuchWasLeftOutAndThatNothingIsDeleted) {
  EXPECT_EQ(StoredRecordNotice(1),
            "Part of your progress kept in this browser could not be read.\nOne entry of another "
            "version of Valtoria, or damaged, is left out. Nothing is deleted, and the rest of "
            "your progress is used.");
  // For several entries just the part that changes with the number is checked: the count, the
  // plural and "are".
  EXPECT_NE(StoredRecordNotice(3).find("3 entries of another version of Valtoria, or damaged, are"),
            std::string::npos);
}

}  // namespace
}  // namespace valtoria
