// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The compound the engine built last, read once as a value: what the checkers, the
// explanations and the reaction builder work from. Members carry the program state's names.
#pragma once

#include <string>

#include "core/state/program_state.h"

namespace valtoria {

struct Compound {
  int tCationType = CATION_UNDEFINED;
  int eNameType = NAME_UNDEFINED;
  CationRecord sCationSelected;
  AnionRecord sAnionSelected;
  AcidRecord sAcidSelected;
  int inum_cat = -1;
  int inum_an = -1;
  int iNumCatInFormula = -1;
  int iNumAnInFormula = -1;
  std::string csProgramChemicalName;
  // Empty when the compound has no alternative name.
  std::string csProgramChemicalOtherName;
  std::string csProgramChemicalFormula;
  std::string csCompleteCationName;
  std::string csCompleteAnionName;
  std::string csCompleteCationFormula;
  std::string csCompleteAnionFormula;
  std::string csRomanNumeral;
  std::string szAcidNumH;
  // The categories the cation (or acid) and the anion were drawn from: smart-search codes,
  // TYPE_NOTDEFINED where the drawn ion has none (an acid's anion, a non-metal's anion).
  int cation_category = TYPE_NOTDEFINED;
  int anion_category = TYPE_NOTDEFINED;
};

Compound CurrentCompound(const ProgramState& s);

}  // namespace valtoria
