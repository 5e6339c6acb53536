// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/item_memory.h"

#include "core/base/platform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace valtoria {

double PracticeClock::Saw(double days) {
  last_days_ = std::max(last_days_, days);
  return last_days_;
}

double PracticeClock::Now() {
  return Saw(clock_ ? clock_() : static_cast<double>(CurrentPlatform().CalendarTime()) / 86400.0);
}

void ItemMemory::Add(double time_days, const std::vector<ItemOutcome>& outcomes) {
  // An answer that reviewed no item is no answer of the memory's, as the record keeps none.
  if (outcomes.empty()) return;
  for (const ItemOutcome& o : outcomes) {
    auto [it, added] = items_.try_emplace(o.item.key);
    const Grade grade = o.passed ? Grade::kGood : Grade::kAgain;
    ItemState& s = it->second;
    std::optional<MemoryState> before;
    if (!added) before = s.memory;
    if (added) s.first_review = time_days;
    s.item = o.item;
    // Days as the calendar counts them: a review the next morning is a new day's review, however
    // few hours passed, and two on the same day are a short-term review.
    const double elapsed = std::floor(time_days) - std::floor(s.last_review);
    if (before) seen_.push_back({time_days - s.last_review, before->stability, o.passed});
    s.memory = fsrs_.Next(before, elapsed, grade);
    s.last_review = time_days;
    ++s.reviews;
    if (!o.passed) {
      s.last_failed = time_days;
      s.failed_answer = answers_;
      ++s.lapses;
    }
  }
  ++answers_;
}

void ItemMemory::Restore(const ItemState& state) {
  items_[state.item.key] = state;
}

const ItemState* ItemMemory::Find(const std::string& key) const {
  const auto it = items_.find(key);
  return it == items_.end() ? nullptr : &it->second;
}

ItemStage ItemMemory::Stage(const std::string& key) const {
  const ItemState* s = Find(key);
  if (s == nullptr) return ItemStage::kNew;
  return s->memory.stability >= kMasteredStability ? ItemStage::kMastered : ItemStage::kLearning;
}

double ItemMemory::Recall(const std::string& key, double now_days) const {
  const ItemState* s = Find(key);
  if (s == nullptr) return 0;
  return fsrs_.Retrievability(now_days - s->last_review, s->memory.stability);
}

double ItemMemory::DueDay(const std::string& key, double now_days) const {
  const ItemState* s = Find(key);
  if (s == nullptr) return now_days;
  return s->last_review + fsrs_.IntervalDays(s->memory.stability, kDesiredRetention);
}

double Forgetting::Recall(double elapsed_days, double stability) const {
  const double k = 1 / (std::pow(0.9, -1 / shape) - 1);
  return std::pow(1 + std::max(0.0, elapsed_days) / (k * scale * stability), -shape);
}

int ItemMemory::DueToday(double now_days) const {
  const double day_end = std::floor(now_days) + 1;
  int due = 0;
  for (const auto& [key, s] : items_) {
    if (DueDay(key, now_days) < day_end) ++due;
  }
  return due;
}

}  // namespace valtoria
