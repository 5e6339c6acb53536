// Judging a typed name against the compound on screen: accepted or not, and the verdict and
// diagnosis lines to paint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/program_state.h"
#include "engine/compound.h"
#include "naming/verdict.h"

namespace valtoria {

// `typed` is the answer as the student typed it; `same_formula_names` are names the program
// gives the same formula in the current book, which are right answers too.
Verdict CheckTypedName(const Compound& c, std::string_view typed,
                       const std::vector<std::string>& same_formula_names = {});

// The program's names, other than the compound's own, of every compound of the loaded book
// whose formula is the compound's formula.
std::vector<std::string> SameFormulaNames(const ProgramState& s, const Compound& c);

}  // namespace valtoria
