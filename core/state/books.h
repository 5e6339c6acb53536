// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two course books: clearing and filling the ion, acid and element tables.
#pragma once

namespace valtoria {

// CInitData::InitializeChemicalData: clears every table and loads the book named by eBook.
void InitializeChemicalData();
void ClearChemicalTables();
void BuildElementTable();
void LoadBook1045();
void LoadBook1025();

}  // namespace valtoria
