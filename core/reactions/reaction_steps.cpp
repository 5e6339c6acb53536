// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_steps.h"

#include "core/state/codes.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

// Decides what a press of the check button does, holding no state of its own. S42_Check_Transition
// settles which step is judged, folds the equation and weight results into one flag, and takes the
// message and next step from S42_4B_CheckAnswer; where that gives nothing, ReportNoVerdict ends in
// a fatal error. JudgedCheck then reads the finished transition with the same marks to fill what
// the student's progress keeps, so it must be given the transition made from those marks.
constexpr char kEquationErrors[] = "Errors in Answer Coef/Form - ReEnter";

// The verdict of a check and the step it leaves; weights_begun when it opens the weight phase.
// Nothing for a level and step where no check belongs.
struct EquationVerdict {
  Message message;
  int step = 0;
  bool weights_begun = false;
};

// The three equation levels get a verdict at whatever step and stay there; the weights level gets
// one only at STEP_EQUATION and STEP_CHECKING_WEIGHT.
std::optional<EquationVerdict> S42_4B_CheckAnswer(int level, int step, bool correct) {
  if (level == REACTION_LEVEL_REACTIONS || level == REACTION_LEVEL_PRODUCTS ||
      level == REACTION_LEVEL_BALANCE) {
    if (correct) return EquationVerdict{{650, "Correct Answer", TextRole::kNormal}, step, false};
    return EquationVerdict{{650, kEquationErrors, TextRole::kFault}, step, false};
  }
  if (level != REACTION_LEVEL_WEIGHTS) return std::nullopt;
  if (step == STEP_EQUATION) {
    if (correct) {
      return EquationVerdict{
          {650, "Balancing Ok, Enter Weight", TextRole::kGiven}, STEP_ENTERING_WEIGHT, true};
    }
    return EquationVerdict{{650, kEquationErrors, TextRole::kFault}, STEP_EQUATION, false};
  }
  if (step == STEP_CHECKING_WEIGHT) {
    if (correct) {
      return EquationVerdict{
          {650, "Weights Correct, GENERATE for another", TextRole::kGiven}, step, false};
    }
    // S42_Check_Transition turns STEP_REENTERING_WEIGHT back into STEP_CHECKING_WEIGHT at the next
    // press, so the student can retry as often as needed.
    return EquationVerdict{{650, "Errors in Answer Weights - ReEnter", TextRole::kFault},
                           STEP_REENTERING_WEIGHT,
                           false};
  }
  return std::nullopt;
}

// The internal error of a check where none belongs.
[[noreturn]] void ReportNoVerdict(int level, int step) {
  // The other three known levels have a verdict at every step, so only an unknown level ends here.
  if (level != REACTION_LEVEL_WEIGHTS) ReportFatalErrorF("Should_Never_Get_Here - %d ", 99);
  switch (step) {
    case STEP_OPENED:
      ReportFatalErrorF("Should_Never_Get_Here - %d ", 10);
    case STEP_GENERATING:
      ReportFatalErrorF("Should_Never_Get_Here - %d ", 11);
    case STEP_UNUSED:
      ReportFatalErrorF("Should_Never_Get_Here - %d ", 12);
    case STEP_ENTERING_WEIGHT:
      ReportFatalErrorF("Should_Never_Get_Here - %d ", 13);
    case STEP_REENTERING_WEIGHT:
      ReportFatalErrorF("Should_Never_Get_Here - %d ", 14);
    default:
      ReportFatalError("CScreen_4_2::S42_4B_CheckAnswer-1");
  }
}

}  // namespace

std::optional<Message> MessageAtGenerate(int level) {
  if (level != REACTION_LEVEL_WEIGHTS) return std::nullopt;
  return Message{800, "Enter Formula & Balance", TextRole::kGiven};
}

// For example, in the weights level at STEP_ENTERING_WEIGHT with a right equation and one wrong
// weight, judging_step becomes STEP_CHECKING_WEIGHT, the combined result is false, and step ends
// as STEP_REENTERING_WEIGHT.
CheckTransition S42_Check_Transition(int level, int step, bool equation_correct,
                                     bool weights_correct) {
  CheckTransition t;
  t.judging_step = step;
  // "Check Weights" judges the typed weights, and so does every check after it.
  if (level == REACTION_LEVEL_WEIGHTS &&
      (step == STEP_ENTERING_WEIGHT || step == STEP_REENTERING_WEIGHT)) {
    t.judging_step = STEP_CHECKING_WEIGHT;
    t.periodic_caption = "Math Answer";
  }
  t.judges_weights = t.judging_step == STEP_CHECKING_WEIGHT;
  // While only the equation is judged the weights are left out; otherwise boxes not yet offered
  // would fail a right equation.
  const bool correct = equation_correct && (!t.judges_weights || weights_correct);
  const std::optional<EquationVerdict> verdict = S42_4B_CheckAnswer(level, t.judging_step, correct);
  if (!verdict) ReportNoVerdict(level, t.judging_step);
  t.begins_weight_phase = verdict->weights_begun;
  if (t.begins_weight_phase) t.check_caption = "Check Weights";
  t.step = verdict->step;
  t.message = verdict->message;
  return t;
}

JudgedAnswer JudgedCheck(const CheckTransition& t, const EquationMarks& marks,
                         const WeightMarks& weight_marks) {
  JudgedAnswer judged;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    if (marks.coef_wrong[k]) judged.faults.Add(Fault::kCoefficients);
    if (marks.formula_wrong[k]) judged.faults.Add(Fault::kFormulas);
    if (t.judges_weights && weight_marks.wrong[k]) judged.faults.Add(Fault::kWeights);
  }
  judged.right = marks.correct && (!t.judges_weights || weight_marks.correct);
  // A right equation in the weights level is right but does not solve the problem, because the
  // weights are still to come.
  judged.solves = judged.right && !t.begins_weight_phase;
  return judged;
}

}  // namespace valtoria
