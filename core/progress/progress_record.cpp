// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/progress_record.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <numeric>
#include <tuple>

#include "core/progress/progress_words.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace words = progress_words;

// A problem's life ---------------------------------------------------------------------------

std::string CourseKey(const ProgramState& s) {
  // Any book other than a BOOK_COURSE one gives the empty key, so the problems of all such books
  // count under one course.
  return s.eBook == BOOK_COURSE ? s.csBook : std::string();
}

// A problem posed with its answer already shown starts as unsolved. Judge() then still counts its
// answers and faults but can no longer turn it into a solved one.
ProblemRecord Pose(const PracticeProblem& problem, std::string day, std::string course) {
  ProblemRecord record{problem, std::move(day)};
  record.course = std::move(course);
  if (problem.answer_shown) record.outcome = Outcome::kUnsolved;
  return record;
}

// Counts one answer and, while the problem is open, moves its outcome on. Two wrong answers and
// then a solving one give answers 3, wrong 2 and the outcome kLater.
void Judge(ProblemRecord& record, const JudgedAnswer& answer) {
  ++record.answers;
  for (int f = 0; f < kFaultKinds; ++f) {
    if (answer.faults.Has(static_cast<Fault>(f))) ++record.faults[static_cast<std::size_t>(f)];
  }
  // Placed after the counting on purpose: answers given once the outcome is settled still add to
  // the answers and faults, but change neither the outcome nor the wrong count.
  if (record.outcome != Outcome::kOpen) return;
  if (answer.solves) {
    record.outcome = record.wrong == 0 ? Outcome::kFirstTime : Outcome::kLater;
  } else if (!answer.right) {
    // An answer that is right without solving the problem is not counted as wrong, so a problem
    // answered in several right steps can still end as kFirstTime.
    ++record.wrong;
  }
}

void GiveUp(ProblemRecord& record) {
  // A solved problem stays solved, and giving up twice changes nothing.
  if (record.outcome == Outcome::kOpen) record.outcome = Outcome::kUnsolved;
}

// Counting -----------------------------------------------------------------------------------

Tally& Tally::operator+=(const Tally& other) {
  // Adds field by field: a count added to Tally must be added here too, or the sums and totals
  // would leave it out.
  problems += other.problems;
  first_time += other.first_time;
  later += other.later;
  unsolved += other.unsolved;
  answers += other.answers;
  for (std::size_t f = 0; f < faults.size(); ++f) faults[f] += other.faults[f];
  return *this;
}

namespace {

// Guards the cast to Activity in Find(); activities are numbered from 1, so 0 is not one.
bool KnownActivity(int activity) {
  return activity >= 1 && activity <= kActivities;
}

// An open problem is counted as unsolved, which keeps problems equal to first_time plus later plus
// unsolved.
void CountOutcome(Tally& tally, Outcome outcome, int count) {
  tally.problems += count;
  switch (outcome) {
    case Outcome::kFirstTime:
      tally.first_time += count;
      break;
    case Outcome::kLater:
      tally.later += count;
      break;
    case Outcome::kOpen:
    case Outcome::kUnsolved:
      tally.unsolved += count;
      break;
  }
}

// Days compare as text, which is also their date order because DayText() pads years, months and
// days with zeros.
bool DayKeyLess(const DayTally& a, const DayTally& b) {
  return a.day != b.day ? a.day < b.day : a.key < b.key;
}

}  // namespace

// Finds the tally of a day and key, adding an empty row when there is none; an unknown activity
// gives null and adds nothing. The pointer leads into rows_, so use it before the next call, which
// may add a row and move the others.
Tally* DayTallies::Find(std::string_view day, int activity, int cation_category,
                        int anion_category) {
  if (!KnownActivity(activity)) return nullptr;
  const ProgressKey key{static_cast<Activity>(activity), cation_category, anion_category};
  // The size before the push is the place the new row will get. For a key already present,
  // try_emplace keeps the old place and nothing is pushed.
  const auto [at, added] = index_.try_emplace({std::string(day), key}, rows_.size());
  if (added) rows_.push_back({std::string(day), key, {}});
  return &rows_[at->second].tally;
}

void DayTallies::AddProblems(std::string_view day, int activity, int cation_category,
                             int anion_category, int outcome, int count) {
  // Checked before Find(), so an outcome out of range leaves no empty row behind.
  if (outcome < static_cast<int>(Outcome::kOpen) || outcome > static_cast<int>(Outcome::kUnsolved))
    return;
  if (Tally* tally = Find(day, activity, cation_category, anion_category)) {
    CountOutcome(*tally, static_cast<Outcome>(outcome), count);
  }
}

// Adds answers without adding problems, so a row can hold answers while its problem count is 0.
// Each fault set in the bits grows by the full count: 3 answers with two faults add 3 to both.
void DayTallies::AddAnswers(std::string_view day, int activity, int cation_category,
                            int anion_category, std::uint32_t fault_bits, int count) {
  Tally* tally = Find(day, activity, cation_category, anion_category);
  if (tally == nullptr) return;
  tally->answers += count;
  const Faults faults = Faults::FromBits(fault_bits);
  for (int f = 0; f < kFaultKinds; ++f) {
    if (faults.Has(static_cast<Fault>(f))) tally->faults[static_cast<std::size_t>(f)] += count;
  }
}

std::vector<DayTally> DayTallies::Rows() const {
  // Sorts a copy, because index_ holds places in rows_ and sorting that in place would make them
  // point at other rows.
  std::vector<DayTally> rows = rows_;
  std::sort(rows.begin(), rows.end(), DayKeyLess);
  return rows;
}

void DayTallies::Add(const ProblemRecord& p) {
  const int activity = static_cast<int>(p.problem.activity);
  const int cation = p.problem.cation_category;
  const int anion = p.problem.anion_category;
  AddProblems(p.day, activity, cation, anion, static_cast<int>(p.outcome), 1);
  Tally* tally = Find(p.day, activity, cation, anion);
  if (tally == nullptr) return;
  tally->answers += p.answers;
  // A record already holds counts per fault, so they are added directly; AddAnswers() takes fault
  // bits, which would lose how often each occurred.
  for (std::size_t f = 0; f < p.faults.size(); ++f) tally->faults[f] += p.faults[f];
}

std::vector<DayTally> TallyByDay(std::span<const ProblemRecord> problems) {
  DayTallies tallies;
  for (const ProblemRecord& p : problems) tallies.Add(p);
  return tallies.Rows();
}

// Days ---------------------------------------------------------------------------------------

namespace {

std::string DayText(const std::tm& t) {
  char text[48];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return text;
}

// The local date `days` days before the time's date.
std::string DaysBefore(std::int64_t seconds, int days) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm t{};
  localtime_r(&time, &t);
  // Counted in calendar days at noon, so that a change of clocks moves no date.
  t.tm_mday -= days;
  t.tm_hour = 12;
  t.tm_min = t.tm_sec = 0;
  // Leaves it to mktime() to find whether summer time holds on the new date, instead of keeping
  // the flag of the starting date.
  t.tm_isdst = -1;
  const std::time_t moved = std::mktime(&t);
  localtime_r(&moved, &t);
  return DayText(t);
}

}  // namespace

std::string LocalDay(std::int64_t seconds) {
  return DaysBefore(seconds, 0);
}

std::vector<ProgressRow> RowsShown(std::span<const ProblemRecord> run,
                                   const std::optional<std::vector<DayTally>>& stored,
                                   std::optional<Activity> activity, Period period,
                                   std::int64_t now) {
  // Without stored days, every period falls back on the run. The period's first day still applies
  // below, so "today" then shows only those problems of the run that were posed today.
  const std::vector<DayTally> days =
      period == Period::kThisRun || !stored ? TallyByDay(run) : *stored;
  return ProgressRows(days, activity, FirstDayOf(period, now));
}

// The first day is itself part of the period, so the last week goes back 6 days to cover seven,
// today included: on the 10th it starts on the 4th. The last month covers thirty days in the same
// way.
std::string FirstDayOf(Period period, std::int64_t now) {
  switch (period) {
    case Period::kToday:
      return DaysBefore(now, 0);
    case Period::kLastWeek:
      return DaysBefore(now, 6);
    case Period::kLastMonth:
      return DaysBefore(now, 29);
    case Period::kThisRun:
    case Period::kAllDays:
      break;
  }
  // Empty text sorts before every day, so ProgressRows() then leaves none out.
  return {};
}

// The table ----------------------------------------------------------------------------------

std::vector<ProgressRow> ProgressRows(std::span<const DayTally> days,
                                      std::optional<Activity> activity,
                                      std::string_view first_day) {
  // Per activity, or per category: both keys order as the table lists them.
  std::map<ProgressKey, Tally> sums;
  for (const DayTally& d : days) {
    if (d.day < first_day) continue;
    if (activity && d.key.activity != *activity) continue;
    // With an activity chosen, the full key gives a row per category. Otherwise both categories
    // are set to 0, so that all of an activity's categories fall into one sum.
    const ProgressKey key = activity ? d.key : ProgressKey{d.key.activity, 0, 0};
    sums[key] += d.tally;
  }
  std::vector<ProgressRow> rows;
  for (const auto& [key, tally] : sums) {
    // A sum with answers but no problems gets no row, and so its answers are not in Total()
    // either.
    if (tally.problems == 0) continue;
    rows.push_back({activity ? words::CategoryLabel(key.cation_category, key.anion_category)
                             : std::string(words::ActivityName(key.activity)),
                    tally});
  }
  return rows;
}

Tally Total(std::span<const ProgressRow> rows) {
  Tally total;
  for (const ProgressRow& row : rows) total += row.tally;
  return total;
}

std::string MostFrequentFaults(const Tally& tally, int how_many) {
  std::array<int, kFaultKinds> order{};
  std::iota(order.begin(), order.end(), 0);
  // The sort is stable, so faults with equal counts stay in the order of their numbers. With
  // counts of 2, 5, 0 and 2 for the first four, the rest zero and how_many 3, the second is named
  // first, then the first and the fourth.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return tally.faults[static_cast<std::size_t>(a)] > tally.faults[static_cast<std::size_t>(b)];
  });
  std::string text;
  for (int i = 0; i < how_many && i < kFaultKinds; ++i) {
    const int count = tally.faults[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    // Counts only fall from here on, so the first zero ends the list; a tally without faults gives
    // empty text.
    if (count == 0) break;
    if (!text.empty()) text += ", ";
    text += words::FaultName(static_cast<Fault>(order[static_cast<std::size_t>(i)]));
    text += ' ';
    text += std::to_string(count);
  }
  return text;
}

// Export and PRINT ---------------------------------------------------------------------------

std::string CsvField(std::string_view text) {
  // Only text with a comma, a quote or a line break is quoted, and quotes inside it are doubled: a
  // "b",c becomes "a ""b"",c".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string ProgressCsv(std::span<const DayTally> days, std::string_view course) {
  // Each field is appended on its own: GCC 12 warns falsely on "," + string in a Release build.
  std::string csv = "Course,Date,Activity,Category,Problems";
  auto field = [&csv](const std::string& text) {
    csv += ',';
    csv += text;
  };
  // The headings must keep the order in which each row below writes its counts: problems, the
  // outcomes, answers, then the faults by number. A change to one needs the same change to the
  // other.
  for (const std::string_view outcome : words::kOutcomes) field(CsvField(outcome));
  csv += ",Answers";
  for (int f = 0; f < kFaultKinds; ++f) {
    std::string name = "Faults: ";
    name += words::FaultName(static_cast<Fault>(f));
    field(CsvField(name));
  }
  csv += '\n';
  // The days may come in any order and are not the caller's to lose, so a copy is sorted. Without
  // days, the heading line is still written.
  std::vector<DayTally> sorted(days.begin(), days.end());
  std::sort(sorted.begin(), sorted.end(), DayKeyLess);
  for (const DayTally& d : sorted) {
    const Tally& t = d.tally;
    // The first field is appended directly, since field() puts a comma before what it adds.
    csv += CsvField(words::CourseName(course));
    field(CsvField(d.day));
    field(CsvField(words::ActivityName(d.key.activity)));
    field(CsvField(words::CategoryLabel(d.key.cation_category, d.key.anion_category)));
    for (const int n : {t.problems, t.first_time, t.later, t.unsolved, t.answers}) {
      field(std::to_string(n));
    }
    for (const int n : t.faults) field(std::to_string(n));
    csv += '\n';
  }
  return csv;
}

// Gathers all cells as text first and lays them out afterwards, because a column's width is known
// only when its heading, rows and total are all there.
std::vector<std::string> ProgressTableLines(std::string_view title, std::string_view row_heading,
                                            std::span<const ProgressRow> rows) {
  std::vector<std::string> lines = {std::string(title), " "};
  // Without rows, the title and the spacer line are followed by one sentence, with no headings and
  // no total.
  if (rows.empty()) {
    lines.emplace_back(words::kNothingPractised);
    return lines;
  }
  using Line = std::array<std::string, 1 + words::kCountHeadings.size()>;
  std::vector<Line> cells;
  Line heading{std::string(row_heading)};
  for (std::size_t c = 0; c < words::kCountHeadings.size(); ++c) {
    heading[c + 1] = words::kCountHeadings[c];
  }
  cells.push_back(heading);
  auto add = [&](const std::string& label, const Tally& t) {
    cells.push_back({label, std::to_string(t.problems), std::to_string(t.first_time),
                     std::to_string(t.later), std::to_string(t.unsolved), MostFrequentFaults(t)});
  };
  for (const ProgressRow& row : rows) add(row.label, row.tally);
  // Added before the widths are measured, as a total can have more digits than any row above it.
  add(std::string(words::kTotal), Total(rows));
  std::array<std::size_t, std::tuple_size_v<Line>> width{};
  for (const Line& line : cells) {
    for (std::size_t c = 0; c < width.size(); ++c) width[c] = std::max(width[c], line[c].size());
  }
  // The label left, the counts right-aligned under their headings, the faults last.
  for (const Line& line : cells) {
    std::string text = line[0] + std::string(width[0] - line[0].size(), ' ');
    // Stops before the last column, the faults, which is neither padded nor aligned.
    for (std::size_t c = 1; c + 1 < line.size(); ++c) {
      text += "  " + std::string(width[c] - line[c].size(), ' ') + line[c];
    }
    // A line without faults ends at its last count, with no trailing spaces.
    if (!line.back().empty()) text += "  " + line.back();
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace valtoria
