// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/compound.h"

namespace valtoria {

namespace {

// Whether a location lies in the filled part of a smart-search list.
bool InList(int location, int max_location, std::size_t size) {
  return location >= 0 && location <= max_location && static_cast<std::size_t>(location) < size;
}

}  // namespace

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
  if (s.csProgramChemicalOtherNameFlg) c.csProgramChemicalOtherName = s.csProgramChemicalOtherName;
  c.csProgramChemicalFormula = s.csProgramChemicalFormula;
  c.csCompleteCationName = s.csCompleteCationName;
  c.csCompleteAnionName = s.csCompleteAnionName;
  c.csCompleteCationFormula = s.csCompleteCationFormula;
  c.csCompleteAnionFormula = s.csCompleteAnionFormula;
  c.csRomanNumeral = s.csRomanNumeral;
  c.szAcidNumH = s.szAcidNumH;
  if (InList(s.iSScat, s.iSSSMaxCation_Loc, s.sCations.size())) {
    c.cation_category = s.sCations[static_cast<std::size_t>(s.iSScat)].iType;
  }
  // A non-metal's anion comes from the non-metal anions, which no box selects; an acid has none.
  const bool from_anion_list = c.tCationType != CATION_NONMETAL && c.tCationType != CATION_ACID;
  if (from_anion_list && InList(s.iSSan, s.iiSSSMaxAnion_Loc, s.sAnions.size())) {
    c.anion_category = s.sAnions[static_cast<std::size_t>(s.iSSan)].iType;
  }
  return c;
}

}  // namespace valtoria
