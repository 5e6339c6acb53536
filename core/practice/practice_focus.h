// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Which item the next problem is built around, from the memory of every item: an item failed
// today comes back after a few problems, then the item most overdue, then a new item while the
// day's new items are below the pace, else the item least likely recalled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/practice/item_memory.h"

namespace valtoria {

struct FocusRules {
  int failed_gap = 3;   // problems between a failure and its return
  int new_per_day = 5;  // items met for the first time in a day, at most
};

enum class FocusReason { kFailedToday, kOverdue, kNew, kLeastRecalled };

struct Focus {
  std::string key;
  FocusReason reason = FocusReason::kLeastRecalled;
  friend bool operator==(const Focus&, const Focus&) = default;
};

// Whether the item failed today and was not passed since.
bool FailedToday(const ItemState& s, double now);

// How many items were met for the first time on the day of now.
int NewItemsToday(const ItemMemory& memory, double now);

// Whether the item failed today, was not passed since, and enough problems came in between: it is
// to come back now.
bool FailedAndWaited(const ItemMemory& memory, const ItemState& s, double now,
                     const FocusRules& rules);

// Among the candidates (the item keys the ticked categories can pose, in the order new items
// are to be met), at the time in days; new_today counts the items met first today. Nothing when
// there is no candidate.
std::optional<Focus> NextFocus(const ItemMemory& memory, const std::vector<std::string>& candidates,
                               double now_days, int new_today, const FocusRules& rules = {});

}  // namespace valtoria
