// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/practice_focus.h"

#include <cmath>

namespace valtoria {

namespace {

// Days change at whole numbers: 2.9 and 3.1 are different days though only 0.2 apart.
bool SameDay(double a, double b) {
  return std::floor(a) == std::floor(b);
}

}  // namespace

bool FailedToday(const ItemState& s, double now) {
  // ItemMemory::Add writes the same time to both fields on a failure, so exact equality holds
  // until a later review moves last_review alone. A last_failed of -1 means no failure.
  return s.last_failed >= 0 && s.last_review == s.last_failed && SameDay(s.last_failed, now);
}

int NewItemsToday(const ItemMemory& memory, double now) {
  int count = 0;
  for (const auto& [key, s] : memory.Items()) {
    if (SameDay(s.first_review, now)) ++count;
  }
  return count;
}

bool FailedAndWaited(const ItemMemory& memory, const ItemState& s, double now,
                     const FocusRules& rules) {
  // Add numbers the failing answer before counting it, so the difference is already 1 right after
  // the failure.
  return FailedToday(s, now) && memory.Answers() - s.failed_answer >= rules.failed_gap;
}

std::optional<Focus> NextFocus(const ItemMemory& memory, const std::vector<std::string>& candidates,
                               double now_days, int new_today, const FocusRules& rules) {
  const std::string* failed = nullptr;
  const std::string* least = nullptr;
  const std::string* first_new = nullptr;
  // Above any chance of recall, so the first candidate met before is taken as the least.
  double least_recall = 2;
  for (const std::string& key : candidates) {
    const ItemState* s = memory.Find(key);
    // An unmet item must be left out of the comparison below: Recall gives 0 for it, which would
    // make it look the most overdue.
    if (s == nullptr) {
      if (first_new == nullptr) first_new = &key;
      continue;
    }
    if (failed == nullptr && FailedAndWaited(memory, *s, now_days, rules)) failed = &key;
    const double recall = memory.Recall(key, now_days);
    // On a tie the earlier candidate stays.
    if (recall < least_recall) {
      least_recall = recall;
      least = &key;
    }
  }
  if (failed != nullptr) return Focus{*failed, FocusReason::kFailedToday};
  if (least != nullptr && least_recall < kDesiredRetention) {
    return Focus{*least, FocusReason::kOverdue};
  }
  if (first_new != nullptr && new_today < rules.new_per_day) {
    return Focus{*first_new, FocusReason::kNew};
  }
  if (least != nullptr) return Focus{*least, FocusReason::kLeastRecalled};
  // Reached when no candidate was met before and the day's pace is used up: a new item is still
  // given rather than nothing.
  if (first_new != nullptr) return Focus{*first_new, FocusReason::kNew};
  return std::nullopt;
}

}  // namespace valtoria
