// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A compound of the loaded tables put up by its name, and a typed answer judged as the naming
// screen judges it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/engine/compound_sweep.h"
#include "core/naming/answer_text.h"
#include "core/naming/naming_flow.h"
#include "core/state/program_state.h"

namespace valtoria::testing {

// Builds the compound of that name as a draw would; false when the tables make none.
inline bool PoseNamed(const std::string& name) {
  for (const Pairing& p : EveryPairing(State())) {
    BuildPairing(p);
    if (State().csProgramChemicalName == name) return true;
  }
  return false;
}

// The compound of that name, put as a question of the direction, and the typed answer judged.
inline ProcessedAnswer JudgeNamed(const std::string& name, int direction,
                                  const std::string& typed) {
  EXPECT_TRUE(PoseNamed(name)) << name;
  ProgramState& s = State();
  s.eScn3_NameFormulaeSelection = direction;
  s.eScn4_NameFormulaeCurrent = direction;
  s.scsStudentResponse = typed;
  PrepareAnswerTexts();
  return ProcessAnswer(s);
}

}  // namespace valtoria::testing
