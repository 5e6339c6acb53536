// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory of every practice item, derived from the judged answers in the order they were
// given: each answer is a review of the items it used, passed (recalled) or failed (forgotten).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/practice/fsrs.h"
#include "core/practice/practice_items.h"

namespace valtoria {

// Stability at which an item counts as mastered, in days.
inline constexpr double kMasteredStability = 21.0;
// The share of recall the reviews aim to keep.
inline constexpr double kDesiredRetention = 0.9;

// The time the memory is kept on, in days: the clock given (the calendar when none is), never
// before a time already seen, so that the memory's reviews stay in order.
class PracticeClock {
 public:
  void Set(std::function<double()> now_days) { clock_ = std::move(now_days); }
  // A time seen (a review read back); the latest time seen.
  double Saw(double days);
  double Now();

 private:
  std::function<double()> clock_;
  double last_days_ = 0;
};

enum class ItemStage { kNew, kLearning, kMastered };

struct ItemState {
  PracticeItem item;
  MemoryState memory;
  double first_review = 0;  // days
  double last_review = 0;   // days
  double last_failed = -1;  // days; -1 when it never failed
  int failed_answer = -1;   // the number of the answer that last failed it
  int reviews = 0;
  int lapses = 0;
};

// A review of an item met before: how long after the last one, at what stability, and whether
// it was recalled. What the student's own forgetting is fitted to.
struct SeenReview {
  double elapsed_days = 0;
  double stability = 0;
  bool passed = false;
};

// The student's forgetting as fitted to their reviews: recall (1 + t / (k scale S))^-shape, which
// is 90 % at t = S for scale 1 (FSRS's own curve has shape 0.1542); from the memory's reviews,
// toward FSRS's curve while they are few.
struct Forgetting {
  double scale = 1;
  double shape = 0.1542;
  double Recall(double elapsed_days, double stability) const;
};

class ItemMemory {
 public:
  // One judged answer at the time (in days, not before the last one added).
  void Add(double time_days, const std::vector<ItemOutcome>& outcomes);
  // An item's state as kept when its older reviews were folded away, before any answer is added:
  // the answers added after it go on from the state as from the reviews it stands for. A state
  // for an item already there replaces it.
  void Restore(const ItemState& state);

  // The item's state; nullptr for an item never reviewed.
  const ItemState* Find(const std::string& key) const;
  ItemStage Stage(const std::string& key) const;
  // The chance the item is recalled now; 0 for an item never reviewed.
  double Recall(const std::string& key, double now_days) const;
  // When recall falls to the retention wished for, in days; now for an item never reviewed.
  double DueDay(const std::string& key, double now_days) const;
  // The items met before whose review falls due by the end of the day of the time.
  int DueToday(double now_days) const;
  const std::map<std::string, ItemState>& Items() const { return items_; }
  // Answers added so far.
  int Answers() const { return answers_; }
  // The reviews of items met before, in order.
  const std::vector<SeenReview>& Seen() const { return seen_; }
  const Fsrs6& Model() const { return fsrs_; }

 private:
  std::vector<SeenReview> seen_;
  Fsrs6 fsrs_;
  int answers_ = 0;
  std::map<std::string, ItemState> items_;
};

}  // namespace valtoria
