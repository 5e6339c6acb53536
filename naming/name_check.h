// Judging a typed name against the compound on screen: accepted or not, and the verdict and
// diagnosis lines to paint.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/program_state.h"
#include "engine/compound.h"
#include "naming/answer_text.h"
#include "naming/verdict.h"

namespace valtoria {

// The six charge marks "(I)" to "(VI)" (the state's csRoman).
using RomanMarks = std::array<std::string, 6>;

// `typed` is the answer as the student typed it; `same_formula_names` are names the program
// gives the same formula in the current book, which are right answers too.
Verdict CheckTypedName(const Compound& c, std::string_view typed, const RomanMarks& romans,
                       const std::vector<std::string>& same_formula_names = {});

// The program's names, other than the compound's own, of every compound of the loaded book
// whose formula is the compound's formula.
std::vector<std::string> SameFormulaNames(const ProgramState& s, const Compound& c);

// The steps of the check, each writing its remarks into the verdict.

// Accepts the answer when it matches one of the forms; line 1 names the matched form.
bool Compare_Answer_Name(const std::vector<std::string>& forms, std::string_view typed, Verdict& v);
// Compare_Answer_Name over every accepted form, then the diagnosis of a wrong answer.
bool Validate_Answer_Name(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                          const std::vector<std::string>& same_formula_names, Verdict& v);
void Process_Incorrect_Answer_Name(const Compound& c, const TypedAnswer& t,
                                   const RomanMarks& romans, Verdict& v);
bool Check_Name_Cation(std::string_view part, const TypedAnswer& t, Verdict& v);
bool Check_Name_Anion(std::string_view part, const TypedAnswer& t, Verdict& v);

// The text with the first exact occurrence of the part cut out.
std::string Remove_First(std::string_view text, std::string_view part);
// Whether any of the marks occurs in the text, both in lower case.
bool Has_Roman_Numeral(std::string_view text, const RomanMarks& romans);

// The name with a prefix's final "a" or "o" elided before "oxide" ("monooxide" -> "monoxide",
// "pentaoxide" -> "pentoxide"); the name itself when it has no such prefix.
std::string ElidedOxideName(std::string_view name);

}  // namespace valtoria
