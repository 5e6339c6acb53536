// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A student's progress as values: each problem of a run and how it ended, the counts per day,
// activity and category, and what the progress window, PRINT and Export make of them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/practice.h"

namespace valtoria {

struct ProgramState;

// How a problem ended. The values are stored.
enum class Outcome : int {
  kOpen = 0,       // on screen and not solved yet; one left open by an ended run is unsolved
  kFirstTime = 1,  // solved at the first answer
  kLater = 2,      // solved after a wrong answer
  kUnsolved = 3,   // left, or its answer shown, before it was solved
};

// The answers that named each kind of fault.
using FaultCounts = std::array<int, kFaultKinds>;

// The course a record's problems and answers belong to: "" for the built-in books, which share
// one record, and a course file's title for its own. Two courses' items never mix: the same
// formula may be another ion in a teacher's course.
std::string CourseKey(const ProgramState& s);

// One problem as the record keeps it.
struct ProblemRecord {
  PracticeProblem problem;
  std::string day;  // the local date it was posed on, YYYY-MM-DD
  Outcome outcome = Outcome::kOpen;
  int answers = 0;
  int wrong = 0;
  FaultCounts faults{};
  std::string course = {};  // CourseKey() of the course it was posed in
  friend bool operator==(const ProblemRecord&, const ProblemRecord&) = default;
};

// One judged answer that judged items, as the record keeps it: when, and how each item went.
struct ItemReview {
  std::int64_t judged = 0;  // calendar time, seconds
  std::vector<ItemOutcome> outcomes;
  std::string course = {};  // CourseKey() of the course its problem was posed in
  Faults faults = {};       // the faults the answer named
  friend bool operator==(const ItemReview&, const ItemReview&) = default;
};

// A problem posed on the day in the course: open, or already unsolved when its answer is shown
// with it.
ProblemRecord Pose(const PracticeProblem& problem, std::string day, std::string course);

// The problems or reviews of one course, in their order.
template <typename Record>
std::vector<Record> OfCourse(std::span<const Record> records, std::string_view course) {
  std::vector<Record> of;
  for (const Record& r : records) {
    if (r.course == course) of.push_back(r);
  }
  return of;
}

// Counts the answer; a problem still open is solved by an answer that solves it, the first time
// when no wrong answer came before.
void Judge(ProblemRecord& record, const JudgedAnswer& answer);
// The answer was shown, or the problem left: one still open is unsolved.
void GiveUp(ProblemRecord& record);

// Counts over problems and their answers.
struct Tally {
  int problems = 0;
  int first_time = 0;
  int later = 0;
  int unsolved = 0;  // open problems count here: only an ended run leaves one behind
  int answers = 0;
  FaultCounts faults{};

  Tally& operator+=(const Tally& other);
  friend bool operator==(const Tally&, const Tally&) = default;
};

// What a problem is counted under.
struct ProgressKey {
  Activity activity = Activity::kNameToFormula;
  int cation_category = TYPE_NOTDEFINED;
  int anion_category = TYPE_NOTDEFINED;
  friend auto operator<=>(const ProgressKey&, const ProgressKey&) = default;
};

// The counts of one day, activity and category.
struct DayTally {
  std::string day;
  ProgressKey key;
  Tally tally;
  friend bool operator==(const DayTally&, const DayTally&) = default;
};

// Builds day tallies from grouped counts, as a store reads them back. Rows with an activity or
// an outcome the program does not know are left out.
class DayTallies {
 public:
  // `count` problems of the day and key that ended so.
  void AddProblems(std::string_view day, int activity, int cation_category, int anion_category,
                   int outcome, int count);
  // `count` answers to problems of the day and key, naming the faults of the bits.
  void AddAnswers(std::string_view day, int activity, int cation_category, int anion_category,
                  std::uint32_t fault_bits, int count);
  // One problem of a run with its answers.
  void Add(const ProblemRecord& problem);
  // In order of day, activity and category.
  std::vector<DayTally> Rows() const;

 private:
  Tally* Find(std::string_view day, int activity, int cation_category, int anion_category);
  std::vector<DayTally> rows_;
  // Each day and key's place in rows_: a year of records is found without a search.
  std::map<std::pair<std::string, ProgressKey>, std::size_t> index_;
};

// The run's problems, counted by day, activity and category.
std::vector<DayTally> TallyByDay(std::span<const ProblemRecord> problems);

// The local date of a calendar time, YYYY-MM-DD.
std::string LocalDay(std::int64_t seconds);

// What the progress window shows.
enum class Period { kThisRun, kToday, kLastWeek, kLastMonth, kAllDays };
inline constexpr std::array<Period, 5> kPeriods = {
    Period::kThisRun, Period::kToday, Period::kLastWeek, Period::kLastMonth, Period::kAllDays};
// The first day a period takes in at the time `now`; empty when it takes in every day (this run
// is the run's own problems, on whatever days they were posed).
std::string FirstDayOf(Period period, std::int64_t now);

struct ProgressRow {
  std::string label;
  Tally tally;
  friend bool operator==(const ProgressRow&, const ProgressRow&) = default;
};

// The rows of the days from `first_day` on (every day when empty): one per activity, or, for one
// activity, one per category; only those with problems, in the order of the activities and the
// categories' boxes.
std::vector<ProgressRow> ProgressRows(std::span<const DayTally> days,
                                      std::optional<Activity> activity, std::string_view first_day);
Tally Total(std::span<const ProgressRow> rows);

// The rows a choice shows: this run's own problems for "This run", and also when no record is
// kept (nothing stored); otherwise the record's days from the period's first day at `now`.
std::vector<ProgressRow> RowsShown(std::span<const ProblemRecord> run,
                                   const std::optional<std::vector<DayTally>>& stored,
                                   std::optional<Activity> activity, Period period,
                                   std::int64_t now);

// The most frequent faults, most frequent first (ties in the order of the kinds), with their
// counts: "anion 3, letter case 1"; empty when none was named.
std::string MostFrequentFaults(const Tally& tally, int how_many = 3);

// The whole history of a course for a teacher: a heading and one line per day, activity and
// category, each naming the course (its CourseKey()).
std::string ProgressCsv(std::span<const DayTally> days, std::string_view course);

// A field of an exported CSV line, quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The table as PRINT writes it: a title line, a blank line, the column headings, one line per
// row and the total, in aligned columns.
std::vector<std::string> ProgressTableLines(std::string_view title, std::string_view row_heading,
                                            std::span<const ProgressRow> rows);

}  // namespace valtoria
