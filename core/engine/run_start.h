// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a run: the start values the main window sets and the full reset, which also
// empties the smart-search lists of this folder.
#pragma once

namespace valtoria {

// Sets the defaults the main window writes when it opens, in their order, then ResetAllState.
void SetStartValues();

// Empties the smart search, then builds the charge table and the name texts and empties the
// book tables.
void ResetAllState();

// Puts the whole state back to its process-start values, the random generator included (tests
// only; a run never needs it).
void RestoreProcessStartState();

}  // namespace valtoria
