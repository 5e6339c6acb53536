// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen's decisions that need no window: directions, captions, prompts, which
// cells a question shows, what "Process Answer" shows, and which explanation "Show WHY" opens.
#pragma once

#include <optional>

#include "core/naming/verdict.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

namespace valtoria {

// The Generate button's caption for the chosen practice (51, 52, 53) when the screen opens
// and after an accepted answer; nullptr for any other value.
const char* OpeningCaption(int selection);

// What a new question of a direction (51 name shown, 52 formula shown) puts up.
struct QuestionTexts {
  const char* caption;
  const char* prompt;
};
std::optional<QuestionTexts> QuestionFor(int direction);

// The red prompt after an answer that was not accepted; nullptr for another direction.
const char* TryAgainPrompt(int direction);

// The direction of the next question in "Both": 51 or 52 at random.
int DrawDirection();

// The cells a new question fills: the one it asks from, and the answer too when answers
// are displayed. Nothing for another direction.
struct CellsShown {
  bool name = false;
  bool formula = false;
};
std::optional<CellsShown> CellsAtGenerate(int direction, bool display_answers);

// Which check judges a typed answer.
enum class AnswerCheck {
  kFormula,  // a name was shown (51): the formula is asked, and revealed
  kName,     // a formula was shown (52): the name is asked, and revealed
};

// What "Process Answer" shows: the correct answer revealed, the verdict's lines, then either
// the prompt to try again or, for an accepted answer, the Generate button's opening caption
// (and "Process Answer" goes).
struct ProcessedAnswer {
  AnswerCheck check = AnswerCheck::kFormula;
  Verdict verdict;
  // What the student's progress keeps of it.
  JudgedAnswer judged;
  Remark prompt;                  // not accepted: the TRY AGAIN prompt
  const char* caption = nullptr;  // accepted: the opening caption
};

// Judges the typed answer (scsStudentResponse) to the question on screen; fatal for a direction
// other than 51 or 52 and for a practice other than 51, 52 or 53.
ProcessedAnswer ProcessAnswer(const ProgramState& s);

// The question on screen as a practice problem: its direction, the categories of its ions, and
// whether its answer is shown with it.
PracticeProblem NamingProblemOf(const ProgramState& s);

// The explanation topic for the direction and the kind of name; fatal for anything else.
int ExplanationTopic(int direction, int name_type);

}  // namespace valtoria
