#include "naming/formula_check.h"

namespace valtoria {

Verdict CheckTypedFormula(const Compound&, std::string_view) {
  return {};
}

}  // namespace valtoria
