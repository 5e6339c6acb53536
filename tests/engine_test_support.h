// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared set-up of the compound engine tests: a loaded book, category choices, and a pick
// placed by hand the way the random pick would place it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/engine/compound_sweep.h"
#include "core/engine/random.h"
#include "core/engine/smart_search.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria::testing {

// The eight category flags in the order of the category table.
using Categories = CategoryFlags;

constexpr Categories kAllTicked{1, 1, 1, 1, 1, 1, 1, 1};
constexpr Categories kDefaults{1, 0, 0, 0, 1, 0, 0, 0};

inline void SetCategories(const Categories& c) {
  SetCategoryFlags(State(), c);
}

// The flag that the choice gives the category with this smart-search code.
inline int TickOf(const Categories& c, int code) {
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (kCategories[i].code == code) return c[i];
  }
  ADD_FAILURE() << "no category " << code;
  return 0;
}

// A fresh run: start values, the book loaded, the choices made and the lists built.
inline void StartRun(int book, const Categories& categories) {
  testing::StartFreshRun();
  testing::LoadBook(book);
  SetCategories(categories);
  SetupSmartSearchArray();
}

// The generator state after which the next output is `output` (0 to 32767).
inline std::uint32_t StateBeforeOutput(int output) {
  constexpr std::uint32_t kMultiplier = 214013u;
  std::uint32_t inverse = kMultiplier;  // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - kMultiplier * inverse;
  const std::uint32_t next = static_cast<std::uint32_t>(output) << 16;
  return (next - 2531011u) * inverse;
}

inline int FindLocation(const std::array<SmartSearchEntry, _SMART_SEARCH_LENGTH_CATION>& entries,
                        int code, int row) {
  for (int loc = 0; loc < static_cast<int>(entries.size()); ++loc) {
    if (entries[loc].iType == code && entries[loc].iIndex == row) return loc;
  }
  return -1;
}

inline int FindLocation(const std::array<SmartSearchEntry, _SMART_SEARCH_LENGTH_ANION>& entries,
                        int code, int row) {
  for (int loc = 0; loc < static_cast<int>(entries.size()); ++loc) {
    if (entries[loc].iType == code && entries[loc].iIndex == row) return loc;
  }
  return -1;
}

// Kind of the picked cation for a category code, as the pick sets it.
inline int CationTypeFor(int code) {
  return CationTypeOfCode(code);
}

// Where an anion comes from in a hand-placed pick.
constexpr int kNoAnion = -1;       // an acid
constexpr int kNonMetalAnion = 0;  // a row of sAnionNonMetal

// Sets the pick variables as the random pick would for these rows (the lists must hold them).
// Returns false when a row is not in the lists.
inline bool PlacePick(int cation_code, int cation_row, int anion_code, int anion_row) {
  ProgramState& s = State();
  s.iSScat = FindLocation(s.sCations, cation_code, cation_row);
  if (s.iSScat < 0) return false;
  s.icat = cation_row;
  s.tCationType = CationTypeFor(cation_code);
  if (anion_code == kNoAnion) {
    s.iSSan = -1;
    s.ian = -1;
  } else if (anion_code == kNonMetalAnion) {
    s.iSSan = anion_row;
    s.ian = anion_row;
  } else {
    s.iSSan = FindLocation(s.sAnions, anion_code, anion_row);
    if (s.iSSan < 0) return false;
    s.ian = anion_row;
  }
  return true;
}

}  // namespace valtoria::testing
