// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learning platform is told of an assignment, from the item memory: the share of the
// assignment's items the student knows now, whether every item was practised and whether the
// share reaches the passing one, the same per category of item, and the time of a session in
// the two forms the platforms read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/practice/item_memory.h"
#include "core/progress/mastery.h"

namespace valtoria {

// What an assignment practises.
enum class AssignmentPart { kNaming, kReactions, kBoth };

// The course's items (CourseItems) an assignment of the part tests: naming tests every ion in
// both directions and the naming skills; the reactions the formulas of salts written from
// their names, the skills those use, the coefficients and the weights.
std::vector<PracticeItem> AssignmentItems(std::span<const PracticeItem> course_items,
                                          AssignmentPart part);

// The platform's share wins over the course's; none when neither sets one.
std::optional<double> PassingShareOf(std::optional<double> course, std::optional<double> platform);

enum class LessonStatus { kIncomplete, kCompleted, kPassed, kFailed };

// How a set of items stands: the older platforms read `status` and `raw`; the newer ones the
// completion and the success apart, and the share practised.
struct ItemsReport {
  int raw = 0;        // the mean recall now, 0..100, rounded
  double scaled = 0;  // raw / 100
  int practised = 0;  // items met at least once
  int items = 0;
  LessonStatus status = LessonStatus::kIncomplete;
  std::string completion_status;  // "incomplete", "completed"
  std::string success_status;     // "unknown" (incomplete or no passing share), "passed", "failed"
  double progress_measure = 0;    // practised / items; 1 for no items
};

// One category of item as an objective of the assignment.
struct ObjectiveReport {
  std::string id;           // "cation", "non-metal": stable, a valid id in both versions
  std::string description;  // "Cations"
  ItemsReport report;
};

struct AssignmentReport {
  ItemsReport overall;
  std::vector<ObjectiveReport> objectives;  // the categories the items have, in their order
};

// The report on the items at the time (days, as the memory's), against the passing share.
ItemsReport ReportOn(const ItemMemory& memory, std::span<const PracticeItem> items, double now_days,
                     std::optional<double> passing);
AssignmentReport AssignmentReportOf(const ItemMemory& memory, std::span<const PracticeItem> items,
                                    double now_days, std::optional<double> passing);

// "incomplete", "completed", "passed", "failed".
std::string StatusWord(LessonStatus status);

// A session's length in seconds as the older platforms take it: HH:MM:SS.SS, the hours two to
// four digits, at most 9999:59:59.99.
std::string ClockTimespan(double seconds);
// The same as a duration: PT1H2M3.45S, at most two decimals, PT0S for none.
std::string DurationTimespan(double seconds);

}  // namespace valtoria
