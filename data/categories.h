// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight ion and acid categories a student ticks: one table for every screen, the engine
// and the tools.
#pragma once

#include <array>
#include <cstddef>

#include "data/program_state.h"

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
  const char* name;            // the boxes' caption
};

// In the order of the boxes on both screens.
inline constexpr std::array<Category, 8> kCategories = {{
    {TYPE_CATION_SINGLE, CategoryKind::kMetalCation, 1038, 1090, &ProgramState::iCationSingle,
     &ProgramState::iMaxCationSingle, "Single Charge Cations"},
    {TYPE_CATION_HARDER, CategoryKind::kMetalCation, 1039, 1091, &ProgramState::iCationHarder,
     &ProgramState::iMaxCationHarder, "Level Harder Cations"},
    {TYPE_CATION_MULTI, CategoryKind::kMetalCation, 1040, 1092, &ProgramState::iCationMulti,
     &ProgramState::iMaxCationMulti, "Multi-Charge Cations"},
    {TYPE_CATION_NONMETAL, CategoryKind::kNonMetalCation, 1041, 1093,
     &ProgramState::iCationNonMetal, &ProgramState::iMaxCationNonMetal, "Non-Metals"},
    {TYPE_ANION_SIMPLE, CategoryKind::kAnion, 1043, 1094, &ProgramState::iAnionSimple,
     &ProgramState::iMaxAnionSimple, "Simple Anions"},
    {TYPE_ANION_HARDER, CategoryKind::kAnion, 1044, 1095, &ProgramState::iAnionHarder,
     &ProgramState::iMaxAnionHarder, "Level Harder Anions"},
    {TYPE_ACID_COMMON, CategoryKind::kAcid, 1045, 1096, &ProgramState::iAcidCommon,
     &ProgramState::iMaxAcidCommon, "Common Acids"},
    {TYPE_ACID_HARDER, CategoryKind::kAcid, 1046, 1097, &ProgramState::iAcidHarder,
     &ProgramState::iMaxAcidHarder, "Harder Acids"},
}};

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
