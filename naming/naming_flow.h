// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen's decisions that need no window: directions, captions, prompts, which
// cells a question shows, and which explanation "Show WHY" opens.
#pragma once

#include <optional>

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

// The explanation topic for the direction and the kind of name; fatal for anything else.
int ExplanationTopic(int direction, int name_type);

}  // namespace valtoria
