// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The pairs of a cation row and an anion row that make no compound, so that no problem, no
// reaction and no accepted name is about one: an element with itself, and the pairs of one
// table (a compound never made or only a short-lived radical; a cation and an anion that react
// with each other; a pair whose formula belongs to another compound).
#pragma once

#include "core/state/program_state.h"

namespace valtoria {

// One pair of the table: the cation's symbol and charge, the anion's formula.
struct NoCompound {
  const char* cation;
  int charge;
  const char* anion;
};

// Whether the cation and the anion make no compound.
bool MakesNoCompound(const CationRecord& cation, const AnionRecord& anion);

// The rows a search location names, or nullptr where it names none.
const CationRecord* CationAt(const ProgramState& s, const SmartSearchEntry& entry);
const AnionRecord* AnionAt(const ProgramState& s, const SmartSearchEntry& entry);

}  // namespace valtoria
