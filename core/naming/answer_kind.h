// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Telling the wrong kind of answer: a name typed where a formula is asked, a formula typed where
// a name is asked. Each check diagnoses such an answer as that, not part by part.
#pragma once

#include <string>
#include <vector>

#include "core/naming/answer_text.h"
#include "core/state/program_state.h"

namespace valtoria {

// The names a student may type for an ion or an acid of the loaded book, kept in upper case
// without blanks: every cation, anion and alternative anion name of at least four letters, an
// acid's name and its word "acid", in each of their written forms, and the common and classical
// names the name check knows.
struct KnownNames {
  std::vector<std::string> packed;
  // Every written form of every anion name and alternative name of the book, and the same in
  // upper case, for the check of another ion written in an anion's place.
  std::vector<std::string> anion_forms;
  std::vector<std::string> anion_forms_upper;
};
KnownNames KnownNamesOf(const ProgramState& book);

// Whether the answer holds one of the names, case and blanks aside.
bool HoldsAName(const TypedAnswer& t, const KnownNames& names);

// Whether the answer, trimmed of blanks, is one word written with letters, digits and brackets
// only, holds no name, and has a digit beside its letters or at least two capital letters.
bool LooksLikeAFormula(const TypedAnswer& t, const KnownNames& names);

}  // namespace valtoria
