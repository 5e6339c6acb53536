// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window's topic generators. Each writes its lines only through WriteHelpLine.
#pragma once

namespace valtoria {

// 1000, the program information, and 1001, the same followed by the loaded book's tables.
void ListProgramInfo();
// The program information and what "Weak spots first" does: the About.
void ListAbout();
void ListBookData();

// 1003, the crash report of the fatal error in csErrorFromLoc.
void ListCrashReport();

// 1004 to 1007, "Show WHY" from the name to the formula: the lines of the naming explanations.
void ListNametoStruct_Acid();
void ListNametoStruct_TYPE_I();
void ListNametoStruct_TYPE_II();
void ListNametoStruct_TYPE_III();

// 1008 to 1011, "Show WHY" from the formula to the name.
void ListStructToName_Acid();
void ListStructToName_TYPE_I();
void ListStructToName_TYPE_II();
void ListStructToName_TYPE_III();

// 1013, the weight steps of the reactions screen.
void ListElementWeights();
void ListReactionWeights();

}  // namespace valtoria
