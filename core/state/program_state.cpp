// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/state/program_state.h"

#include <numeric>

#include "core/state/books.h"

namespace valtoria {

namespace {
ProgramState& Instance() {
  // Built at the first call, so code that runs during static initialisation still gets a complete
  // state.
  static ProgramState state;
  return state;
}
}  // namespace

ProgramState& State() {
  return Instance();
}

void BuildChargeTable() {
  ProgramState& s = State();
  for (int cat = 1; cat <= 6; ++cat) {
    for (int an = 1; an <= 4; ++an) {
      // Dividing by the common divisor gives the smallest neutral ratio: charges 2 and 4 share 2,
      // so cell [2][4] holds 2 cations and 1 anion.
      const int divisor = std::gcd(cat, an);
      s.uiNum_Cat_PerCharges[cat][an] = CatAnCount{an / divisor, cat / divisor};
    }
  }
  // Starts below any count, so the first cell replaces both; the finished maxima are 4 cations and
  // 6 anions.
  s.iMaxNumCat = -1;
  s.iMaxNumAn = -1;
  for (int cat = 1; cat <= 6; ++cat) {
    for (int an = 1; an <= 4; ++an) {
      const CatAnCount& cell = s.uiNum_Cat_PerCharges[cat][an];
      if (cell.cations > s.iMaxNumCat) s.iMaxNumCat = cell.cations;
      if (cell.anions > s.iMaxNumAn) s.iMaxNumAn = cell.anions;
    }
  }
}

void BuildNameTexts() {
  ProgramState& s = State();
  for (PairEntry& pair : s.sPairHistory) pair = PairEntry{-1, -1};
  s.csPrefix = {"mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca"};
  s.csRoman = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)"};
  // Slot 0 is a filler that makes the index equal the number: csNumbers[2] is "Two". In csPrefix
  // and csRoman, one is at index 0.
  s.csNumbers = {"***** ERROR -csNumbers [0]- SHOULD NEVER SEE THIS *****",
                 "One",
                 "Two",
                 "Three",
                 "Four",
                 "Five"};
}

void ResetTablesAndTexts() {
  ProgramState& s = State();
  // Must come before BuildChargeTable, which fills just rows 1 to 6 and columns 1 to 4; the border
  // cells keep -1.
  for (auto& row : s.uiNum_Cat_PerCharges) row.fill(CatAnCount{-1, -1});
  BuildChargeTable();
  BuildNameTexts();
  ClearChemicalTables();
}

// Clears the answer and the current compound; the book tables, the student's choices and the pair
// history stay.
void ResetProblemState() {
  ProgramState& s = State();
  s.scsStudentResponse = INIT_CSTRING;
  s.scsStudentResponseNLB = INIT_CSTRING;
  s.scsStudentResponseNoBlanks = INIT_CSTRING;
  s.csCompleteAnionName = INIT_CSTRING;
  s.csCompleteAnionFormula = INIT_CSTRING;
  s.iNumAnInFormula = -1;

  s.csCompleteCationName = INIT_CSTRING;
  s.csCompleteCationFormula = INIT_CSTRING;
  s.iNumCatInFormula = -1;

  s.csProgramChemicalName = INIT_CSTRING;
  s.csProgramChemicalOtherName = INIT_CSTRING;
  s.csProgramChemicalOtherNameFlg = false;
  s.csProgramChemicalFormula = INIT_CSTRING;

  s.sCationSelected = CationRecord{"BLANK", "BLANK", -1, MARK_UNSET, MARK_UNSET, -1};
  s.sAnionSelected = AnionRecord{"BLANK", "BLANK", 0, "BLANK", -1, MARK_UNSET, -1};

  s.inum_cat = -1;
  s.inum_an = -1;
  s.icat = -1;
  s.ian = -1;
  s.iSScat = -1;
  s.iSSan = -1;
  s.iSSLastAn = -1;

  s.sAcidSelected = AcidRecord{"BLANK", "BLANK", "BLANK", "BLANK", "BLANK", -1, -1};
}

}  // namespace valtoria
