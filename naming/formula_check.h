// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a typed formula against the compound on screen: accepted or not, and the verdict and
// diagnosis lines to paint.
#pragma once

#include <string>
#include <string_view>

#include "engine/compound.h"
#include "naming/verdict.h"

namespace valtoria {

// The two forms of the answer that the formula check compares.
struct TypedFormula {
  std::string scsStudentResponseNLB;       // without the blanks in front
  std::string scsStudentResponseNoBlanks;  // without any blank
};

// Line breaks count as blanks: the answer box keeps a Return typed after the formula.
TypedFormula PrepareTypedFormula(std::string_view typed);

// Accepted exactly or with extra blanks; otherwise line 1 says wrong and lines 2 and 3
// diagnose the two halves (for an acid, the hydrogen part and the acid's anion).
Verdict Validate_Answer_Formulae(const Compound& c, const TypedFormula& answer);

// `typed` is the answer as the student typed it.
Verdict CheckTypedFormula(const Compound& c, std::string_view typed);

}  // namespace valtoria
