/*
 * Returns a default verdict, not accepted and without lines, and an empty name list.
 */
#include "naming/name_check.h"

namespace valtoria {

Verdict CheckTypedName(const Compound&, std::string_view, const std::vector<std::string>&) {
  return {};
}

std::vector<std::string> SameFormulaNames(const ProgramState&, const Compound&) {
  return {};
}

}  // namespace valtoria
