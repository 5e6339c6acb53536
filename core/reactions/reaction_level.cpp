// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_level.h"

#include "core/state/codes.h"

namespace valtoria {

namespace {

// Holds one constant row per level and a lookup that hands out a pointer to the matching row. The
// id arrays come first because the rows' spans point into them instead of copying them. Arrays and
// rows live as long as the program, so callers may keep the pointer and the spans.
constexpr int kBalanceBoxes[] = {1103, 1105, 1107, 1109};
constexpr int kProductsBoxes[] = {1103, 1105, 1107, 1109, 1108, 1110};
constexpr int kReactionsBoxes[] = {1103, 1105, 1107, 1109, 1104, 1106, 1108, 1110};
constexpr int kWeightsBoxes[] = {1124, 1126, 1128, 1129, 1131, 1132, 1135, 1136};

// Without BOX_REACTANT_FORMULA, since the products level already gives the reactant formulas.
constexpr int kProductsDisplay[] = {BOX_PRODUCT_NAME, BOX_PRODUCT_FORMULA, BOX_COEFFICIENTS};
constexpr int kAllDisplay[] = {BOX_REACTANT_FORMULA, BOX_PRODUCT_NAME, BOX_PRODUCT_FORMULA,
                               BOX_COEFFICIENTS};

// Designated initializers must stay in the order ReactionLevel declares its members. Only the
// weights row has a weight column: offset 5 plus width 90 ends at 95, left of the coefficient
// offset 153.
constexpr ReactionLevel kLevels[] = {
    {.level = REACTION_LEVEL_BALANCE,
     .title_id = 1139,
     .select_boxes = kBalanceBoxes,
     .display_boxes = {},
     .gives_reactant_formulas = true,
     .gives_product_formulas = true,
     .select_boxes_at_setup = true,
     .equation_at_setup = true,
     .periodic_table_at_open = true,
     .weight_offset = 0,
     .weight_width = 0,
     .coef_offset = 10,
     .product1_x0 = 100},
    {.level = REACTION_LEVEL_PRODUCTS,
     .title_id = 1140,
     .select_boxes = kProductsBoxes,
     .display_boxes = kProductsDisplay,
     .gives_reactant_formulas = true,
     .gives_product_formulas = false,
     .select_boxes_at_setup = true,
     .equation_at_setup = false,
     .periodic_table_at_open = true,
     .weight_offset = 0,
     .weight_width = 0,
     .coef_offset = 10,
     .product1_x0 = 100},
    {.level = REACTION_LEVEL_REACTIONS,
     .title_id = 1141,
     .select_boxes = kReactionsBoxes,
     .display_boxes = kAllDisplay,
     .gives_reactant_formulas = false,
     .gives_product_formulas = false,
     .select_boxes_at_setup = true,
     .equation_at_setup = false,
     .periodic_table_at_open = true,
     .weight_offset = 0,
     .weight_width = 0,
     .coef_offset = 10,
     .product1_x0 = 100},
    {.level = REACTION_LEVEL_WEIGHTS,
     .title_id = 1142,
     .select_boxes = kWeightsBoxes,
     .display_boxes = kAllDisplay,
     .gives_reactant_formulas = false,
     .gives_product_formulas = false,
     .select_boxes_at_setup = false,
     .equation_at_setup = false,
     .periodic_table_at_open = false,
     .weight_offset = 5,
     .weight_width = 90,
     .coef_offset = 153,
     .product1_x0 = 50},
};

}  // namespace

const ReactionLevel* FindReactionLevel(int level) {
  for (const ReactionLevel& l : kLevels) {
    // The loop variable must stay a reference: the address returned is that of the table's row,
    // while a copy would be gone after the return.
    if (l.level == level) return &l;
  }
  return nullptr;
}

}  // namespace valtoria
