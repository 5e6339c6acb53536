// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/run_start.h"

#include "core/engine/random.h"
#include "core/engine/smart_search.h"
#include "core/state/program_state.h"

namespace valtoria {

// Brings the program state to defined values at three depths: defaults plus reset, reset alone, or
// a wholly new state.
void SetStartValues() {
  ProgramState& s = State();
  s.szQuote[0] = '"';
  s.szQuote[1] = '\0';
  s.bHelpFileStarted = 0;
  // Zero lets SeedRandomOnce seed from the clock again; the generator itself is not touched here.
  s.iTotallyRand = 0;
  s.iCationSingle = 1;
  s.iCationHarder = 0;
  s.iCationMulti = 0;
  s.iCationNonMetal = 0;
  s.iAnionSimple = 1;
  s.iAnionHarder = 0;
  s.iAcidCommon = 0;
  s.iAcidHarder = 0;
  s.iDisplayAnswers = 0;
  s.eHelp_Data = HELP_NONE;
  s.iBackground = 2;
  s.iFontSize = 300;
  ResetAllState();
}

void ResetAllState() {
  ClearSmartSearch();
  ResetTablesAndTexts();
}

void RestoreProcessStartState() {
  State() = ProgramState{};
  // The generator's state lies outside ProgramState, so the assignment above does not reach it.
  ResetRandomGenerator();
}

}  // namespace valtoria
