// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/problem_reviews.h"

namespace valtoria {

std::vector<ItemOutcome> ProblemReviews::Counted(const std::vector<ItemOutcome>& outcomes) {
  std::vector<ItemOutcome> counted;
  for (const ItemOutcome& o : outcomes) {
    if (!failed_.contains(o.item.key)) counted.push_back(o);
  }
  for (const ItemOutcome& o : outcomes) {
    if (!o.passed) failed_.insert(o.item.key);
  }
  return counted;
}

}  // namespace valtoria
