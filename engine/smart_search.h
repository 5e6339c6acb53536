// Lists of the table rows that the ticked categories make eligible.
#pragma once

#include <string>

namespace valtoria {

void ClearSmartSearch();

// Rebuilds both lists from the category flags. The prefix names the caller in the fatal texts:
// "CScreen_4_1::SetupSmartSearchArray-" for the reactions screen and the engine,
// "CScreen_4_1::S41_42_SetupSmartSearchArray-" for the naming screen.
void SetupSmartSearchArray(const std::string& error_prefix = "CScreen_4_1::SetupSmartSearchArray-");

}  // namespace valtoria
