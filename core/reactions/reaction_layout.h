// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the reactions screen's display area shows: the levels, the rectangles, the judging of
// an equation, the verdicts, and the list of paintings that puts a reaction up.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/drawing.h"
#include "core/base/sstextout.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_entry.h"
#include "core/reactions/reaction_level.h"
#include "core/reactions/reaction_problem.h"
#include "core/state/practice.h"

namespace valtoria {

// Rectangle ids of the display area.
enum ReactionRect : int {
  kWordEquation = 1,
  kReactantPlus,
  kArrow,
  kProductNames,
  kProductPlus,
  kMessage,
  kFieldRects = 10,
};
// Columns of a compound's line.
constexpr int kColWeight = 0;
constexpr int kColUnit = 1;
constexpr int kColCoef = 2;
constexpr int kColFormula = 3;
// Line 0 the answer line, 1 the entry line.
constexpr int FieldRect(int compound, int line, int column) {
  return kFieldRects + compound * 8 + line * 4 + column;
}

// Every rectangle of the level's layout (the message at its usual left edge 650).
std::vector<NamedRect> S41_1_Init_ScreenLocations(const ReactionLevel& level);

// The entry-line rectangle of the selected field, the one the entry box fills; nothing when no
// field is selected.
std::optional<int> SelectedFieldRect(const FieldSelection& selection);

// The message line from the left edge x.
DeviceRect MessageRect(int x);

// Where a rectangle goes when the display is laid out in one column (a narrow window, large
// text): its row and column of a grid, the reaction read from the top down.
struct GridPlace {
  int row;
  int column;
};
GridPlace OneColumnPlace(int rect);

// The display options as ticked (State's iShow...).
struct DisplayOptions {
  int coefficients = 0;
  int reactant_formula = 0;
  int product_name = 0;
  int product_formula = 0;
  int all_weights = 0;
};

// The display boxes and the option each one sets.
struct DisplayBox {
  int id;
  int ProgramState::*flag;
};
inline constexpr std::array<DisplayBox, 5> kDisplayBoxes = {{
    {BOX_COEFFICIENTS, &ProgramState::iShowCoefficients},
    {BOX_REACTANT_FORMULA, &ProgramState::iShowReactantFormula},
    {BOX_PRODUCT_NAME, &ProgramState::iShowProductName},
    {BOX_PRODUCT_FORMULA, &ProgramState::iShowProductFormula},
    {BOX_ALL_WEIGHTS, &ProgramState::iShowAllWeights},
}};

inline DisplayOptions DisplayOptionsOf(const ProgramState& s) {
  return {s.iShowCoefficients, s.iShowReactantFormula, s.iShowProductName, s.iShowProductFormula,
          s.iShowAllWeights};
}

// Which entries of the student are wrong.
struct EquationMarks {
  std::array<bool, _MAX_LOCATIONS> coef_wrong{};
  std::array<bool, _MAX_LOCATIONS> formula_wrong{};
  bool correct = true;
};

// Compares every coefficient and formula with the correct one (formulas exactly, case
// included); an empty coefficient is 0 and never correct.
EquationMarks S42_Judge_Equation(const ReactionProblem& problem);

// Whether the display options, at the step, show an answer the student has still to give: a
// coefficient, or a formula the level asks for, while the equation is being answered.
bool RevealsAskedAnswer(const ReactionLevel& level, int step, const DisplayOptions& options);

// The problem on screen as a practice problem: the level's activity, the most advanced
// categories of the two reactants' ions (in the order of the boxes), and whether its answer is
// shown with it.
PracticeProblem ReactionProblemOf(const ReactionProblem& problem, const ReactionLevel& level,
                                  const DisplayOptions& options);

// One painting: text into a rectangle, as the subscript painter takes it.
struct PaintItem {
  int rect;
  std::string text;
  int justification;
  Backdrop background;
  int mode;
  TextRole role;
};

struct LayoutInput {
  const ReactionLevel* level = nullptr;
  int step = STEP_EQUATION;
  DisplayOptions options;
  // While a check paints: the judgement, and every answer is shown.
  const EquationMarks* marks = nullptr;
  // While a weight check paints: the judgement of the typed weights.
  const WeightMarks* weight_marks = nullptr;
};

// The paintings that put up the whole reaction, in order. Nothing when no problem exists.
// A display option shows the answers only where its box is shown in the level, or where the
// level does not ask for what it reveals.
std::vector<PaintItem> S42_Put_Up_Reaction(const ReactionProblem& problem,
                                           const LayoutInput& input);

// What a screen reader is told of a new problem, line by line: the equation in words as the
// screen gives it, the formulas the level gives, and what the level asks for.
std::vector<std::string> SpokenQuestion(const ReactionProblem& problem, const LayoutInput& input);

// The fields a check marks wrong, by name in reading order ("Wrong: Reactant 1 coefficient,
// Product 2 formula"); empty when none is. Either judgement may be missing.
std::string SpokenWrongFields(const EquationMarks* marks, const WeightMarks* weight_marks);

}  // namespace valtoria
