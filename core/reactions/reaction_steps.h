// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen's steps: what a check does, from the level, the step it is pressed at
// and what the judging found.
#pragma once

#include <optional>
#include <string>

#include "core/base/text_style.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_layout.h"
#include "core/state/practice.h"

namespace valtoria {

// A text on the message line, painted from its left edge x to the line's end.
struct Message {
  int x = 650;
  std::string text;
  TextRole role = TextRole::kNormal;
};

// What "Generate" shows on the message line once the problem is up, in the level.
std::optional<Message> MessageAtGenerate(int level);

// What a press of the check button does, in the order the screen shows it: the step moves to
// `judging_step` (a new caption for "Periodic Table" when that is set), the reaction is painted
// with the judgement (the typed weights' too when `judges_weights`), the weight phase begins
// when `begins_weight_phase` (the equation's select boxes go, the weight boxes but the given
// compound's and "Periodic Table" show, the check button gets `check_caption` and no field stays
// selected), the step becomes `step`, the message is shown, and the weight phase is painted.
struct CheckTransition {
  int judging_step = 0;
  bool judges_weights = false;
  const char* periodic_caption = nullptr;  // nullptr: unchanged
  bool begins_weight_phase = false;
  const char* check_caption = nullptr;  // nullptr: unchanged
  int step = 0;
  Message message;
};

// The check of the level (3300 to 3303) pressed at the step, given whether the equation and the
// typed weights are right. A step where no check belongs is an internal error.
CheckTransition S42_Check_Transition(int level, int step, bool equation_correct,
                                     bool weights_correct);

// What the student's progress keeps of a check: right when it found no error, solving unless it
// opens the weight phase, and the kinds of entry it found wrong.
JudgedAnswer JudgedCheck(const CheckTransition& t, const EquationMarks& marks,
                         const WeightMarks& weight_marks);

}  // namespace valtoria
