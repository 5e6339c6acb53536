/*
 * Resets the shared lists of eligible rows, overwriting every slot and setting both maxima to -1.
 */
#include "engine/smart_search.h"

#include "data/program_state.h"

namespace valtoria {

void ClearSmartSearch() {
  ProgramState& s = State();
  s.sCations.fill(SmartSearchEntry{TYPE_NOTDEFINED, -1});
  s.sAnions.fill(SmartSearchEntry{TYPE_NOTDEFINED, -1});
  s.iSSSMaxCation_Loc = -1;
  s.iiSSSMaxAnion_Loc = -1;
}

}  // namespace valtoria
