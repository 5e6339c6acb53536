// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the formula checker tells the student: every remark's words and whether it reports a
// fault, kept apart from the decisions in formula_check.cpp, which only say which remark applies.
#pragma once

#include <string_view>

#include "core/naming/verdict.h"

namespace valtoria {

// How a typed formula compares with the compound's formula as a whole.
enum class FormulaMatch { kExact, kExtraBlanks, kDifferent };

// Where a half of an ionic or molecular formula (or its symbol) stands in the answer.
enum class Place {
  kAtStart,           // typed exactly, at the front
  kLater,             // typed exactly, after the front
  kWrongCaseAtStart,  // found only ignoring case, at the front
  kWrongCaseLater,    // found only ignoring case, after the front
  kMissing,           // not there in any case
};

// What a half's remark is about.
enum class FormulaHalf {
  kOneCation,        // a cation that stands once (Na of NaCl)
  kCompleteCation,   // a cation that stands more than once, as a whole (Fe2 of Fe2O3)
  kCationSubscript,  // that cation's symbol, when the whole is missing
  kOneAnion,
  kCompleteAnion,
  kAnionSubscript,
};

// What is wrong with an acid's hydrogen part (H2 of H2SO4, H of HNO3).
enum class HydrogenFault {
  kNone,                       // typed exactly, at the front
  kWrongCase,                  // at the front, only ignoring case
  kWrongLocation,              // typed in full, but not at the front
  kWrongSubscript,             // H at the front with another count
  kWrongSubscriptAndLocation,  // H typed rightly, with another count, not at the front
  kWrongCaseAndLocation,       // h, with another count, not at the front
  kMissing,
};

// What is wrong with an acid's anion (SO4 of H2SO4); it belongs at the end.
enum class AcidAnionFault {
  kNone,                            // exactly, after the front, nothing after it
  kTypedAfter,                      // exactly, after the front, more after it
  kWrongLocation,                   // exactly, at the front
  kWrongCaseAndLocation,            // only ignoring case, at the front, nothing after it
  kWrongCaseAndLocationTypedAfter,  // the same with more after it
  kWrongCase,                       // only ignoring case, after the front
  kMissing,
};

namespace formula_remarks {

// Line 1.
Remark Whole(FormulaMatch match);

// Line 2 when a name was typed where the formula is asked.
Remark NameTyped();

// Line 2 or 3: `half` is the half as it should be typed, `count` its number of ions.
Remark Half(FormulaHalf half, Place place, std::string_view formula_half, int count);

// Line 2 of an acid: `x` the hydrogen part, `h` its symbol, `typed_in_front` what was typed
// before the part where that is named (empty for nothing but blanks).
Remark Hydrogen(HydrogenFault fault, std::string_view x, std::string_view h,
                std::string_view typed_in_front);

// Line 3 of an acid: `y` the anion, `after` what was typed after it.
Remark AcidAnion(AcidAnionFault fault, std::string_view y, std::string_view after);

// Added to line 3 when both halves are right and in place, yet the answer is wrong: what was
// typed besides them, or the formula when nothing was.
Remark TypedBesides(std::string_view added);
Remark ShouldBe(std::string_view formula);

}  // namespace formula_remarks

}  // namespace valtoria
