// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A session of the package in a learning platform: what it writes and when, the objectives
// found again on resume, the platform's passing share, review mode, and a failed commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/practice/practice_items.h"
#include "core/progress/item_progress.h"
#include "core/progress/platform_session.h"
#include "tests/fresh_run.h"

namespace valtoria {
namespace {

// A count of Unix seconds: 20454 days of 86400 seconds, hence midnight UTC.
constexpr std::int64_t kStart = 1767225600;  // 2026-01-01

const PracticeItem kSulfate{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"};
const PracticeItem kIron{ItemKind::kCation, "cation Fe name-to-formula", "iron (III)"};
const PracticeItem kSubscripts{ItemKind::kSubscripts, "subscripts", "subscripts from charges"};
// With three items each weighs a third, which explains the numbers below: one answered gives a
// progress of 0.3333, two known give a score of 67.
const std::vector<PracticeItem> kItems = {kSulfate, kIron, kSubscripts};

// Each inner list is one judged answer with the items it used. Answers are a minute apart, the
// first at kStart and the second at kStart + 60, so their order in time is that of the list.
std::vector<ItemReview> Answers(const std::vector<std::vector<ItemOutcome>>& answers) {
  std::vector<ItemReview> reviews;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    reviews.push_back({kStart + static_cast<std::int64_t>(i) * 60, answers[i]});
  }
  return reviews;
}
const std::vector<ItemReview> kAllRight =
    Answers({{{kSulfate, true}, {kIron, true}}, {{kSubscripts, true}}});
// A hundredth of a day is 864 seconds, so this moment lies after both answers of kAllRight, the
// later of which comes at 60 seconds.
const double kNow = LocalDays(kStart) + 0.01;

// The values as the platform holds them after the writes.
std::map<std::string, std::string> Held(const std::vector<PlatformValue>& values,
                                        std::map<std::string, std::string> held = {}) {
  // A later write to the same element replaces the earlier one, as on the platform, so a second
  // report can be laid over the values held.
  for (const PlatformValue& v : values) held[v.element] = v.value;
  return held;
}

TEST(PlatformSessionTest, TheFirstReportSetsTheObjectivesIdsFirstThenTheScoreStatusAndRecord) {
  PlatformSession session(ScormVersion::k12, {}, kItems, {});
  const std::vector<PlatformValue> values = session.Report({}, kNow);
  ASSERT_FALSE(values.empty());
  std::set<std::string> ids;
  std::size_t last_id = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!values[i].element.ends_with(".id")) continue;
    last_id = i;
    // The item keys contain spaces, as in "anion SO4 name-to-formula", so a key cannot serve as an
    // id unchanged.
    EXPECT_EQ(values[i].value.find(' '), std::string::npos);
    EXPECT_TRUE(ids.insert(values[i].value).second) << values[i].value;
  }
  // The ids are known to be distinct, so their number equals the last id's position plus one only
  // if nothing stands between them: five ids must end at index 4. With no id at all the check
  // fails too, as 1 is not 0.
  EXPECT_EQ(last_id + 1, ids.size()) << "every id before any other value";
  const auto held = Held(values);
  EXPECT_EQ(held.at("cmi.core.score.raw"), "0");
  EXPECT_EQ(held.at("cmi.core.score.max"), "100");
  EXPECT_EQ(held.at("cmi.core.lesson_status"), "incomplete");
  EXPECT_EQ(held.at("cmi.core.exit"), "suspend");
  EXPECT_TRUE(held.at("cmi.suspend_data").starts_with("V1;"));
  // The session remembers what it has reported and returns only what differs, so the same reviews
  // at the same time give nothing.
  EXPECT_TRUE(session.Report({}, kNow).empty()) << "nothing changed, nothing written";
}

struct StatusCase {
  const char* label;
  ScormVersion version;
  std::optional<double> course;
  std::string platform;  // mastery score or scaled passing score
  std::vector<ItemReview> reviews;
  // Only the elements listed are compared; a row need not name everything the session writes.
  std::map<std::string, std::string> expected;
  double days_on = 0;  // after the answers
};

TEST(PlatformSessionTest, StatusAgainstThePassingShareThePlatformsWinning) {
  // All three items are answered but only two are known. Progress counts answers and the score
  // counts known items, so this gives a progress of 1 beside a score of 67: passed against 0.5,
  // failed against 0.8.
  const auto one_wrong = Answers({{{kSulfate, true}, {kIron, false}}, {{kSubscripts, true}}});
  const StatusCase cases[] = {
      {"1.2 half met: incomplete",
       ScormVersion::k12,
       0.5,
       "",
       Answers({{{kSulfate, true}}}),
       {{"cmi.core.lesson_status", "incomplete"}}},
      {"1.2 all known, no share: completed",
       ScormVersion::k12,
       std::nullopt,
       "",
       kAllRight,
       {{"cmi.core.lesson_status", "completed"}, {"cmi.core.score.raw", "100"}}},
      // The item whose last answer failed is not known: 67 of 100.
      {"1.2 at 67, share 0.5: passed",
       ScormVersion::k12,
       0.5,
       "",
       one_wrong,
       {{"cmi.core.lesson_status", "passed"}, {"cmi.core.score.raw", "67"}}},
      {"1.2 at 67, the platform's mastery score 80 wins",
       ScormVersion::k12,
       0.5,
       "80",
       one_wrong,
       {{"cmi.core.lesson_status", "failed"}}},
      {"1.2 every answer wrong: nothing known, failed",
       ScormVersion::k12,
       0.0001,
       "",
       Answers({{{kSulfate, false}, {kIron, false}}, {{kSubscripts, false}}}),
       {{"cmi.core.lesson_status", "failed"}, {"cmi.core.score.raw", "0"}}},
      {"2004 incomplete: success unknown",
       ScormVersion::k2004,
       0.5,
       "",
       Answers({{{kSulfate, true}}}),
       {{"cmi.completion_status", "incomplete"},
        {"cmi.success_status", "unknown"},
        {"cmi.progress_measure", "0.3333"}}},
      {"2004 the platform's scaled passing score 0.8 wins",
       ScormVersion::k2004,
       0.5,
       "0.8",
       one_wrong,
       {{"cmi.completion_status", "completed"},
        {"cmi.success_status", "failed"},
        {"cmi.progress_measure", "1"},
        {"cmi.score.scaled", "0.67"},
        {"cmi.score.raw", "67"}}},
      {"2004 a passing score that does not read is none",
       ScormVersion::k2004,
       std::nullopt,
       "high",
       kAllRight,
       {{"cmi.success_status", "unknown"}, {"cmi.completion_status", "completed"}}},
  };
  for (const StatusCase& c : cases) {
    AssignmentChoice choice;
    choice.passing = c.course;
    // The course's share travels in the choice and the platform's in the launch, so a row can set
    // both and show which one wins.
    PlatformSession session(c.version, choice, kItems, {.passing = c.platform});
    const auto held = Held(session.Report(c.reviews, kNow + c.days_on));
    for (const auto& [element, value] : c.expected) {
      // An element that was never written makes at() throw, so a missing value fails the test as a
      // wrong one does.
      EXPECT_EQ(held.at(element), value) << c.label << ": " << element;
    }
  }
}

TEST(PlatformSessionTest, ReviewModeAndNoCreditWriteNothing) {
  // The third launch shows that no credit is enough to stop the writing, even in normal mode.
  const PlatformLaunch launches[] = {
      {.mode = "review"}, {.mode = "browse"}, {.mode = "normal", .credit = "no-credit"}};
  for (const PlatformLaunch& launch : launches) {
    PlatformSession session(ScormVersion::k2004, {}, kItems, launch);
    EXPECT_FALSE(session.Writes()) << launch.mode << launch.credit;
    EXPECT_TRUE(session.Report(kAllRight, kNow).empty());
    // Hidden and long after any commit, this call would be due if a session like this ever had
    // something to send.
    EXPECT_FALSE(session.CommitDue(1000, true));
    EXPECT_TRUE(session.Closing(kAllRight, kNow, 300).empty());
  }
}

TEST(PlatformSessionTest, OnResumeTheRecordAndTheObjectivesAreFoundAgainNeverWrittenTwice) {
  PlatformSession first(ScormVersion::k2004, {}, kItems, {});
  // Closing returns the last report together with the session's length: 90 seconds become PT1M30S.
  const auto held = Held(first.Closing(kAllRight, kNow, 90));
  EXPECT_EQ(held.at("cmi.session_time"), "PT1M30S");
  // The platform lists the objectives in its own order: each is found by its id.
  PlatformLaunch launch{.suspend_data = held.at("cmi.suspend_data")};
  for (const auto& [element, value] : held) {
    // Inserting at the front turns the order round, so an objective's index on resume differs from
    // the one it was written at. Finding it by index instead of by id would update the wrong
    // objective.
    if (element.ends_with(".id")) launch.objective_ids.insert(launch.objective_ids.begin(), value);
  }
  PlatformSession again(ScormVersion::k2004, {}, kItems, launch);
  EXPECT_EQ(again.Record().notice, "");
  const auto resumed = Held(again.Report(again.Record().reviews, kNow));
  // With n objectives the platform holds the indices 0 to n - 1, so a write to index n would add
  // one.
  const std::string appended = "cmi.objectives." + std::to_string(launch.objective_ids.size());
  for (const auto& [element, value] : resumed) {
    EXPECT_FALSE(element.ends_with(".id")) << element << " written again";
    EXPECT_FALSE(element.starts_with(appended)) << "an objective appended: " << element;
  }
  for (const char* element : {"cmi.score.raw", "cmi.completion_status", "cmi.suspend_data"}) {
    EXPECT_EQ(resumed.at(element), held.at(element)) << element;
  }
}

TEST(PlatformSessionTest, ADamagedRecordIsToldAndWhatReadsIsKept) {
  // An unreadable record must not stop the session: the notice tells of it, and reporting starts
  // as usual.
  PlatformSession session(ScormVersion::k12, {}, kItems, {.suspend_data = "not ours at all"});
  EXPECT_NE(session.Record().notice, "");
  EXPECT_FALSE(session.Report({}, kNow).empty()) << "the session goes on and reports";
}

struct CadenceCase {
  const char* label;
  bool answered;  // values waiting
  bool worked;
  double after;  // seconds since the last commit
  bool hidden;
  bool due;
};

// Three rules meet here: waiting values go after a few seconds, or at once when the page is
// hidden; work without an answer goes once a minute; with neither, nothing is sent however long it
// lasts.
TEST(PlatformSessionTest, CommitsAtMostEveryFewSecondsAtLeastEveryMinuteAndWhenHidden) {
  const CadenceCase cases[] = {
      {"an answer just after a commit waits", true, true, 1, false, false},
      {"an answer a few seconds on is sent", true, true, 5, false, true},
      {"hidden, an answer is sent at once", true, true, 1, true, true},
      {"working, no answer: within the minute nothing", false, true, 30, false, false},
      {"working, no answer: each minute the time", false, true, 60, false, true},
      {"idle: nothing", false, false, 600, false, false},
      {"idle and hidden: nothing", false, false, 1, true, false},
  };
  for (const CadenceCase& c : cases) {
    PlatformSession session(ScormVersion::k12, {}, kItems, {});
    session.Report({}, kNow);
    // The first report leaves values waiting. A commit that succeeds at second 100 clears them and
    // starts the clock, so that each row begins with nothing to send; without it the idle rows
    // would be due.
    session.CommitResult(100, 0);
    if (c.answered) session.Report(kAllRight, kNow);
    if (c.worked) session.Worked();
    EXPECT_EQ(session.CommitDue(100 + c.after, c.hidden), c.due) << c.label;
  }
}

TEST(PlatformSessionTest, AFailedCommitIsRetriedOnceThenToldOnceAndSentAgainLater) {
  PlatformSession session(ScormVersion::k2004, {}, kItems, {});
  session.Report({}, kNow);
  // The first failure of an attempt asks for a retry, and a second one at the same moment is told
  // to the student.
  EXPECT_EQ(session.CommitResult(10, 391), CommitFault::kRetry);
  EXPECT_EQ(session.CommitResult(10, 391), CommitFault::kTell);
  EXPECT_TRUE(session.CommitDue(16, false)) << "what failed goes again";
  // A later attempt gets its own retry, but the fault has already been told, so its second failure
  // stays quiet.
  EXPECT_EQ(session.CommitResult(16, 101), CommitFault::kRetry);
  EXPECT_EQ(session.CommitResult(16, 101), CommitFault::kQuiet) << "told once";
  // Success clears what was waiting, so a second later nothing is due.
  EXPECT_EQ(session.CommitResult(22, 0), CommitFault::kQuiet);
  EXPECT_FALSE(session.CommitDue(23, false));

  PlatformSession other(ScormVersion::k2004, {}, kItems, {});
  // A new session is used, because the first has already told its fault and would stay quiet.
  EXPECT_EQ(other.CommitResult(10, 301), CommitFault::kTell) << "not a general failure: no retry";
}

TEST(PlatformSessionTest, APlatformsPassingShareReadsInItsVersionsRange) {
  // Version 1.2 gives the share out of 100, so "80" reads as 0.8, while 2004 gives it already
  // scaled, so "80" is out of range there. A value out of range or with trailing text is dropped,
  // not clamped or cut short.
  const struct {
    ScormVersion version;
    const char* text;
    std::optional<double> share;
  } rows[] = {
      {ScormVersion::k12, "80", 0.8},
      {ScormVersion::k12, "", std::nullopt},
      {ScormVersion::k12, "180", std::nullopt},
      {ScormVersion::k2004, "0.8", 0.8},
      {ScormVersion::k2004, "80", std::nullopt},
      {ScormVersion::k2004, "0.8x", std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(PlatformPassing(r.version, r.text), r.share) << r.text;
}

TEST(PlatformSessionTest, AYearOfCollegePracticeStaysWithinTheLimitWithTheSameScore) {
  testing::StartFreshRun();
  testing::LoadBook(BOOK_COLLEGE);
  const std::vector<PracticeItem> items =
      AssignmentItems(CourseItems(State()), AssignmentPart::kBoth);
  std::vector<ItemReview> reviews;
  for (int d = 0; d < 365; ++d) {
    for (int p = 0; p < 10; ++p) {
      // Runs from 0 to 3649 over the year. Multiplying by 7 spreads the answers over the items,
      // and every fifth answer is wrong, 730 in all, so the record has to hold failures as well as
      // passes.
      const std::size_t n = static_cast<std::size_t>(d * 10 + p);
      reviews.push_back(
          {kStart + d * 86400 + 17 * 3600 + p * 90, {{items[n * 7 % items.size()], n % 5 != 0}}});
    }
  }
  const double now = LocalDays(reviews.back().judged) + 0.5;
  PlatformSession first(ScormVersion::k12, {}, items, {});
  const auto held = Held(first.Report(reviews, now));
  const std::string& text = held.at("cmi.suspend_data");
  // SCORM 1.2 allows suspend_data 4096 characters, which leaves little more than one for each of
  // the 3650 answers, so the record cannot list them in full.
  EXPECT_LE(text.size(), 4096u);
  PlatformSession again(ScormVersion::k12, {}, items, {.suspend_data = text});
  // The reviews read back are not compared with the originals; what must survive the storing is
  // the score they lead to.
  std::vector<ItemReview> back = again.Record().reviews;
  const auto resumed = Held(again.Report(back, now));
  EXPECT_EQ(resumed.at("cmi.core.score.raw"), held.at("cmi.core.score.raw"));
}

// The teacher's choice beside the package: written and read back; a damaged file leaves the
// naming drill without a passing share, and says what is wrong.
TEST(AssignmentFileTest, WrittenReadsBackAndADamagedOneIsToldWithTheNamingDrillKept) {
  // Both fields differ from the default choice, so one lost in writing or reading would show.
  const AssignmentChoice chosen{AssignmentPart::kBoth, 0.75};
  const AssignmentRead back = ReadAssignmentFile(AssignmentFileText(chosen));
  EXPECT_EQ(back.fault, "");
  EXPECT_EQ(back.choice, chosen);
  // The version alone makes a valid file; the part and the passing share may be left out and then
  // take their defaults.
  EXPECT_EQ(ReadAssignmentFile(R"({"valtoria_assignment": 1})").choice, AssignmentChoice{});

  const struct {
    const char* text;
    const char* fault;
  } damaged[] = {
      {"", "it is not JSON"},
      {"[1, 2]", "it is not an assignment of this version"},
      {R"({"valtoria_assignment": "1"})", "it is not an assignment of this version"},
      {R"({"valtoria_assignment": 2, "part": "naming"})",
       "it is not an assignment of this version"},
      {R"({"valtoria_assignment": 1, "part": "spelling"})",
       "its part is not \"naming\", \"reactions\" or \"both\""},
      {R"({"valtoria_assignment": 1, "part": 3})",
       "its part is not \"naming\", \"reactions\" or \"both\""},
      {R"({"valtoria_assignment": 1, "part": "reactions", "passing": 80})",
       "its passing share is not a number from 0 to 1"},
      {R"({"valtoria_assignment": 1, "passing": "0.8"})",
       "its passing share is not a number from 0 to 1"},
  };
  for (const auto& d : damaged) {
    const AssignmentRead read = ReadAssignmentFile(d.text);
    EXPECT_EQ(read.fault, d.fault) << d.text;
    // A fault in one field discards the others too: the row with "reactions" and a share of 80 has
    // a valid part, yet the whole default choice comes back.
    EXPECT_EQ(read.choice, AssignmentChoice{}) << d.text;
  }
}

}  // namespace
}  // namespace valtoria
