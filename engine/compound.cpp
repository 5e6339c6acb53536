// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/compound.h"

namespace valtoria {

// Only reads the state, so the selections, names and formulas must already be worked out there
// before the call.
Compound CurrentCompound(const ProgramState& s) {
  Compound c;
  c.tCationType = s.tCationType;
  c.eNameType = s.eNameType;
  c.sCationSelected = s.sCationSelected;
  c.sAnionSelected = s.sAnionSelected;
  c.sAcidSelected = s.sAcidSelected;
  c.inum_cat = s.inum_cat;
  c.inum_an = s.inum_an;
  c.iNumCatInFormula = s.iNumCatInFormula;
  c.iNumAnInFormula = s.iNumAnInFormula;
  c.csProgramChemicalName = s.csProgramChemicalName;
  // The other name counts only while its flag is set. Without the flag the field stays empty, so
  // text left in the state is not taken for a second valid name.
  if (s.csProgramChemicalOtherNameFlg) c.csProgramChemicalOtherName = s.csProgramChemicalOtherName;
  c.csProgramChemicalFormula = s.csProgramChemicalFormula;
  c.csCompleteCationName = s.csCompleteCationName;
  c.csCompleteAnionName = s.csCompleteAnionName;
  c.csCompleteCationFormula = s.csCompleteCationFormula;
  c.csCompleteAnionFormula = s.csCompleteAnionFormula;
  c.csRomanNumeral = s.csRomanNumeral;
  c.szAcidNumH = s.szAcidNumH;
  return c;
}

// Compares the symbols alone, as exact text; names and charges play no part.
bool IsElementWithItself(const CationRecord& cation, const AnionRecord& anion) {
  return cation.Symbol == anion.Symbol;
}

}  // namespace valtoria
