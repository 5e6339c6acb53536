// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two course books: clearing and filling the ion, acid and element tables.
#pragma once

#include "core/state/program_state.h"

namespace valtoria {

// CInitData::InitializeChemicalData: clears every table and loads the book named by eBook.
void InitializeChemicalData();
void ClearChemicalTables();
void BuildElementTable();
// The element table every book and course is weighed by: symbols and weights by atomic number.
void FillElementTable(ElementTable& e);
const ElementTable& Elements();
void LoadBook1045();
void LoadBook1025();

}  // namespace valtoria
