// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a typed formula against the compound on screen: accepted or not, and the verdict and
// diagnosis lines to paint.
#pragma once

#include <string_view>

#include "core/engine/compound.h"
#include "core/naming/answer_kind.h"
#include "core/naming/answer_text.h"
#include "core/naming/verdict.h"

namespace valtoria {

// Accepted exactly or with extra blanks; otherwise line 1 says wrong, and line 2 says that a
// name was typed when the answer holds one of the `known` names, or lines 2 and 3 diagnose the
// two halves (for an acid, the hydrogen part and the acid's anion).
Verdict Validate_Answer_Formulae(const Compound& c, const TypedAnswer& answer,
                                 const KnownNames& known);

// `typed` is the answer as the student typed it.
Verdict CheckTypedFormula(const Compound& c, std::string_view typed, const KnownNames& known);

}  // namespace valtoria
