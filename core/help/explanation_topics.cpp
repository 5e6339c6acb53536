// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topics 1004 to 1011, "Show WHY": the explanation of the compound on screen, line by line.
#include "core/engine/compound.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/naming/explanations.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Sends one WriteHelpLine call per element, so each explanation line gets its own line feed and
// becomes its own list box item or file line. An empty list writes nothing.
void WriteLines(const ExplanationLines& lines) {
  for (const std::string& line : lines) WriteHelpLine(line);
}

// Reads the compound from the program state at the moment of the call, so a PRINT explains
// whatever compound is current then.
void WriteNameToStructure(int topic) {
  const ProgramState& s = State();
  WriteLines(NameToStructureLines(topic, CurrentCompound(s), CountWordsOf(s)));
}

void WriteStructureToName(int topic) {
  const ProgramState& s = State();
  WriteLines(StructureToNameLines(topic, CurrentCompound(s), CountWordsOf(s)));
}

}  // namespace

// The wrappers take no arguments because the dispatch table in help_output.cpp holds plain
// function pointers; each must pass the same topic number as its row there.
void ListNametoStruct_Acid() {
  WriteNameToStructure(HELP_NAME_TO_STRUCT_ACID);
}
void ListNametoStruct_TYPE_I() {
  WriteNameToStructure(HELP_NAME_TO_STRUCT_TYPE_I);
}
void ListNametoStruct_TYPE_II() {
  WriteNameToStructure(HELP_NAME_TO_STRUCT_TYPE_II);
}
void ListNametoStruct_TYPE_III() {
  WriteNameToStructure(HELP_NAME_TO_STRUCT_TYPE_III);
}

void ListStructToName_Acid() {
  WriteStructureToName(HELP_STRUCT_TO_NAME_ACID);
}
void ListStructToName_TYPE_I() {
  WriteStructureToName(HELP_STRUCT_TO_NAME_TYPE_I);
}
void ListStructToName_TYPE_II() {
  WriteStructureToName(HELP_STRUCT_TO_NAME_TYPE_II);
}
void ListStructToName_TYPE_III() {
  WriteStructureToName(HELP_STRUCT_TO_NAME_TYPE_III);
}

}  // namespace valtoria
