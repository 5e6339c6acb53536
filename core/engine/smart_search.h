// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists of the table rows that the ticked categories make eligible, and the random pick of a
// cation (or acid) and an anion from them with its no-repeat rules.
#pragma once

#include <string>

namespace valtoria {

void ClearSmartSearch();

// Rebuilds both lists from the category flags. The prefix names the caller in the fatal texts:
// "CScreen_4_1::SetupSmartSearchArray-" for the reactions screen and the engine,
// "CScreen_4_1::S41_42_SetupSmartSearchArray-" for the naming screen.
void SetupSmartSearchArray(const std::string& error_prefix = "CScreen_4_1::SetupSmartSearchArray-");

// The naming screen's rebuild: the same lists, its own error texts.
void S41_42_SetupSmartSearchArray();

// Draws until the pair is not one of the last ten accepted pairs (only checked when the
// choice is wide enough). Sets tCationType and resets eNameType first.
void PickCationAnion();

// One draw of the cation location and, through the two routines below, of the anion.
void Genearate_Random_CationAnion();
void Genearate_Random_Anion();
void Genearate_Random_NonMetalAnion();

// True when the current pair must be drawn again; an accepted pair enters the ring.
bool IsRecentPair();

}  // namespace valtoria
