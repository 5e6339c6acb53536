// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight ion and acid categories a student ticks: one table for every screen, the engine
// and the tools.
#pragma once

#include <array>
#include <cstddef>

#include "core/state/program_state.h"

namespace valtoria {

// What a category brings to a compound; the selection rules and the lists go by it.
enum class CategoryKind { kMetalCation, kNonMetalCation, kAnion, kAcid };

struct Category {
  int code;  // smart-search code, TYPE_CATION_SINGLE ..
  CategoryKind kind;
  int naming_box;     // check box on the naming screen
  int reactions_box;  // check box on the reactions screen
  int ProgramState::*flag;
  int ProgramState::*max_row;  // largest valid row of the category's table
  const char* max_row_name;    // its name in the state
  const char* name;            // the boxes' caption
  const char* key;             // short, for tools: "CS", "AH"
  // A cation or an acid drawn from the category: the kind of cation it is, and the number of
  // the draw's check of its row (anions: none).
  int cation_type = CATION_UNDEFINED;
  int draw_check = 0;
};

// In the order of the boxes on both screens.
inline constexpr std::array<Category, 8> kCategories = {{
    {.code = TYPE_CATION_SINGLE,
     .kind = CategoryKind::kMetalCation,
     .naming_box = 1038,
     .reactions_box = 1090,
     .flag = &ProgramState::iCationSingle,
     .max_row = &ProgramState::iMaxCationSingle,
     .max_row_name = "iMaxCationSingle",
     .name = "Single Charge Cations",
     .key = "CS",
     .cation_type = CATION_TYPE_I,
     .draw_check = 5},
    {.code = TYPE_CATION_HARDER,
     .kind = CategoryKind::kMetalCation,
     .naming_box = 1039,
     .reactions_box = 1091,
     .flag = &ProgramState::iCationHarder,
     .max_row = &ProgramState::iMaxCationHarder,
     .max_row_name = "iMaxCationHarder",
     .name = "Level Harder Cations",
     .key = "CH",
     .cation_type = CATION_TYPE_I,
     .draw_check = 6},
    {.code = TYPE_CATION_MULTI,
     .kind = CategoryKind::kMetalCation,
     .naming_box = 1040,
     .reactions_box = 1092,
     .flag = &ProgramState::iCationMulti,
     .max_row = &ProgramState::iMaxCationMulti,
     .max_row_name = "iMaxCationMulti",
     .name = "Multi-Charge Cations",
     .key = "CM",
     .cation_type = CATION_TYPE_II,
     .draw_check = 7},
    {.code = TYPE_CATION_NONMETAL,
     .kind = CategoryKind::kNonMetalCation,
     .naming_box = 1041,
     .reactions_box = 1093,
     .flag = &ProgramState::iCationNonMetal,
     .max_row = &ProgramState::iMaxCationNonMetal,
     .max_row_name = "iMaxCationNonMetal",
     .name = "Non-Metals",
     .key = "CN",
     .cation_type = CATION_NONMETAL,
     .draw_check = 8},
    {.code = TYPE_ANION_SIMPLE,
     .kind = CategoryKind::kAnion,
     .naming_box = 1043,
     .reactions_box = 1094,
     .flag = &ProgramState::iAnionSimple,
     .max_row = &ProgramState::iMaxAnionSimple,
     .max_row_name = "iMaxAnionSimple",
     .name = "Simple Anions",
     .key = "AS"},
    {.code = TYPE_ANION_HARDER,
     .kind = CategoryKind::kAnion,
     .naming_box = 1044,
     .reactions_box = 1095,
     .flag = &ProgramState::iAnionHarder,
     .max_row = &ProgramState::iMaxAnionHarder,
     .max_row_name = "iMaxAnionHarder",
     .name = "Level Harder Anions",
     .key = "AH"},
    {.code = TYPE_ACID_COMMON,
     .kind = CategoryKind::kAcid,
     .naming_box = 1045,
     .reactions_box = 1096,
     .flag = &ProgramState::iAcidCommon,
     .max_row = &ProgramState::iMaxAcidCommon,
     .max_row_name = "iMaxAcidCommon",
     .name = "Common Acids",
     .key = "AC",
     .cation_type = CATION_ACID,
     .draw_check = 9},
    {.code = TYPE_ACID_HARDER,
     .kind = CategoryKind::kAcid,
     .naming_box = 1046,
     .reactions_box = 1097,
     .flag = &ProgramState::iAcidHarder,
     .max_row = &ProgramState::iMaxAcidHarder,
     .max_row_name = "iMaxAcidHarder",
     .name = "Harder Acids",
     .key = "AA",
     .cation_type = CATION_ACID,
     .draw_check = 10},
}};

// Whether the reactions screen draws from the category: acids and the molecules of non-metals
// make no double replacement, so it neither shows their boxes nor reads their flags.
constexpr bool InReactions(const Category& c) {
  return c.kind == CategoryKind::kMetalCation || c.kind == CategoryKind::kAnion;
}

// The eight flags in the table's order.
using CategoryFlags = std::array<int, kCategories.size()>;

inline CategoryFlags CategoryFlagsOf(const ProgramState& s) {
  CategoryFlags flags{};
  for (std::size_t i = 0; i < kCategories.size(); ++i) flags[i] = s.*kCategories[i].flag;
  return flags;
}

inline void SetCategoryFlags(ProgramState& s, const CategoryFlags& flags) {
  for (std::size_t i = 0; i < kCategories.size(); ++i) s.*kCategories[i].flag = flags[i];
}

// The category of a smart-search code, or nullptr.
inline const Category* CategoryOfCode(int code) {
  for (const Category& c : kCategories) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

}  // namespace valtoria
