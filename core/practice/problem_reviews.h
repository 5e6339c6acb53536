// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the item memory counts of the answers to one problem. A wrong answer shows the right one,
// and the screen asks the student to try again: what is typed then is a copy, not a recall, of
// the items that just failed and of the others alike. The later answers to the problem review no
// item (they still count as practice in the record and the progress window).
#pragma once

#include <vector>

#include "core/state/practice.h"

namespace valtoria {

class ProblemReviews {
 public:
  // A new problem is on screen: nothing of it has been shown.
  void NewProblem() { shown_ = false; }
  // The outcomes of an answer to the problem that are reviews: all of them until a wrong answer
  // has shown the right one, none after it.
  std::vector<ItemOutcome> Counted(const std::vector<ItemOutcome>& outcomes, bool accepted);

 private:
  bool shown_ = false;
};

}  // namespace valtoria
