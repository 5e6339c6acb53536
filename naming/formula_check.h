// Judging a typed formula against the compound on screen: accepted or not, and the verdict and
// diagnosis lines to paint.
#pragma once

#include <string_view>

#include "engine/compound.h"
#include "naming/verdict.h"

namespace valtoria {

// `typed` is the answer as the student typed it.
Verdict CheckTypedFormula(const Compound& c, std::string_view typed);

}  // namespace valtoria
