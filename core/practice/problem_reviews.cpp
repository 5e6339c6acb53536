// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/problem_reviews.h"

namespace valtoria {

std::vector<ItemOutcome> ProblemReviews::Counted(const std::vector<ItemOutcome>& outcomes,
                                                 bool accepted) {
  if (shown_) return {};
  if (!accepted) shown_ = true;
  return outcomes;
}

}  // namespace valtoria
