// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the item memory counts of the answers to one problem. A wrong answer shows the right one,
// and the screen asks the student to try again: what is typed then, for the items that just
// failed, is a copy, not a recall. The later answers to the problem leave those items out (they
// still count as practice in the record and the progress window).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/state/practice.h"

namespace valtoria {

class ProblemReviews {
 public:
  // A new problem is on screen: nothing of it has been shown.
  void NewProblem() { failed_.clear(); }
  // The outcomes of an answer to the problem that are reviews; the items it failed are kept as
  // shown from then on.
  std::vector<ItemOutcome> Counted(const std::vector<ItemOutcome>& outcomes);

 private:
  std::set<std::string> failed_;
};

}  // namespace valtoria
