// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The four levels of the reactions screen: what each shows, gives and asks.
#pragma once

#include <array>
#include <span>

#include "core/state/codes.h"

namespace valtoria {

// The display boxes.
constexpr int BOX_COEFFICIENTS = 1115;
constexpr int BOX_REACTANT_FORMULA = 1116;
constexpr int BOX_PRODUCT_NAME = 1111;
constexpr int BOX_PRODUCT_FORMULA = 1101;
constexpr int BOX_ALL_WEIGHTS = 1138;

struct ReactionLevel {
  int level;
  int title_id;
  // The field-select boxes of the equation and the display boxes shown in the level.
  std::span<const int> select_boxes;
  std::span<const int> display_boxes;
  // "Generate" writes these formulas into the entry lines: they are given, not asked.
  bool gives_reactant_formulas;
  bool gives_product_formulas;
  // Setting the level up (at opening and at "Generate") shows the equation's select boxes, and
  // in the balancing level already enters the equation step.
  bool select_boxes_at_setup;
  bool equation_at_setup;
  bool periodic_table_at_open;
  // Layout constants: weight column offset and width, coefficient offset, x0 of product 1.
  int weight_offset;
  int weight_width;
  int coef_offset;
  int product1_x0;
};

// The level's row, or nullptr for a value outside 3300 to 3303.
const ReactionLevel* FindReactionLevel(int level);

// The weights level past a right equation: the weights are asked, entered and judged.
constexpr bool IsWeightPhase(int level, int step) {
  return level == REACTION_LEVEL_WEIGHTS &&
         (step == STEP_ENTERING_WEIGHT || step == STEP_REENTERING_WEIGHT ||
          step == STEP_CHECKING_WEIGHT);
}

// The four title statics.
inline constexpr std::array<int, 4> kTitleIds = {1139, 1140, 1141, 1142};

}  // namespace valtoria
