// Every compound a book can form, named and written through the engine's own steps.
#pragma once

#include <vector>

#include "data/program_state.h"
#include "engine/compound.h"

namespace valtoria {

// Every compound the book loaded in `book` can form, whatever is ticked: each acid, each metal
// cation with each simple and harder anion, each non-metal with each non-metal anion. The
// program state is the same afterwards as before.
std::vector<Compound> EveryCompound(const ProgramState& book);

}  // namespace valtoria
