// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The compound of the next problem and its name.
#pragma once

namespace valtoria {

struct ProgramState;

// Why the ticked categories cannot form a compound, as the student is told it; nullptr when
// they can.
const char* SelectionProblem(const ProgramState& s);

// Checks the ticked categories, picks the ions or the acid and builds the name. Returns true
// when the choice cannot form a compound: the student was told so and nothing was generated.
bool Generate_Chemical_Name();

void Build_Chemical_Name_Acid();
// Copy the picked rows into sCationSelected / sAnionSelected.
void Build_Chemical_Name_Cation();
void Build_Chemical_Name_Anion();
// Numbers of ions and the name texts, from the selected records and tCationType.
void Build_Compound_Name();

}  // namespace valtoria
