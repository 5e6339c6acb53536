// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a typed name against the compound on screen: accepted or not, and the verdict and
// diagnosis lines to paint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine/compound.h"
#include "core/naming/accepted_names.h"
#include "core/naming/answer_kind.h"
#include "core/naming/answer_text.h"
#include "core/naming/verdict.h"
#include "core/state/program_state.h"

namespace valtoria {

// `typed` is the answer as the student typed it; `known` the book's names, by which a formula
// typed instead of a name is told; `same_formula_names` are names the program gives the same
// formula in the current book, which are right answers too.
Verdict CheckTypedName(const Compound& c, std::string_view typed, const RomanMarks& romans,
                       const KnownNames& known,
                       const std::vector<std::string>& same_formula_names = {});

// The names, other than the compound's own (NamesOf), of every compound of the loaded book
// whose formula is the compound's formula.
std::vector<std::string> SameFormulaNames(const ProgramState& s, const Compound& c);

// The steps of the check, each writing its remarks into the verdict.

// Accepts the answer when it matches one of the forms; line 1 names the matched form.
bool Compare_Answer_Name(const std::vector<std::string>& forms, std::string_view typed, Verdict& v);
// Compare_Answer_Name over every accepted form; a wrong answer is told when it is a formula,
// otherwise diagnosed part by part.
bool Validate_Answer_Name(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                          const KnownNames& known,
                          const std::vector<std::string>& same_formula_names, Verdict& v);
void Process_Incorrect_Answer_Name(const Compound& c, const TypedAnswer& t,
                                   const RomanMarks& romans, const KnownNames& known, Verdict& v);
bool Check_Name_Cation(std::string_view part, const TypedAnswer& t, Verdict& v);
bool Check_Name_Anion(std::string_view part, const TypedAnswer& t, Verdict& v);

// The text with the first exact occurrence of the part cut out.
std::string Remove_First(std::string_view text, std::string_view part);
// Whether any of the marks occurs in the text, both in lower case.
bool Has_Roman_Numeral(std::string_view text, const RomanMarks& romans);

}  // namespace valtoria
