// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/formula.h"

#include <charconv>

#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Writes the cation part, the anion part and the whole formula into the program state. An acid's
// texts are taken from its record; other compounds are put together from the selected ions and
// their counts, with parentheses where a count needs them. The name type, the selected records and
// the counts must be set before Calculate_Chemical_Formula runs.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void AppendNumber(std::string& text, int number) {
  // Twelve characters hold any 32-bit int, sign included. to_chars writes no terminating zero, so
  // `end` marks where the text stops.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

// Writes one part and its count into `part`, reusing its storage.
void BuildPart(std::string& part, const std::string& symbol, int poly_atomic, int count) {
  part.clear();
  // A count of 1 is never written: one Cl stays "Cl", two give "Cl2", and two of a polyatomic OH
  // give "(OH)2".
  if (count == 1) {
    part += symbol;
    return;
  }
  if (NeedsParentheses(symbol, poly_atomic, count)) {
    part += '(';
    part += symbol;
    part += ')';
  } else {
    part += symbol;
  }
  AppendNumber(part, count);
}

}  // namespace

int AtomsInSymbol(const std::string& symbol) {
  // Walks back over the digits at the end. For "Hg2" it stops at 2 and reads "2"; for "Hg" it
  // never moves, which means one atom.
  std::size_t start = symbol.size();
  while (start > 0 && IsDigit(symbol[start - 1])) --start;
  if (start == symbol.size()) return 1;
  int atoms = 0;
  std::from_chars(symbol.data() + start, symbol.data() + symbol.size(), atoms);
  return atoms;
}

bool NeedsParentheses(const std::string& symbol, int poly_atomic, int count) {
  if (count < 2) return false;
  // The test for an empty symbol must come first, as back() on an empty string is undefined.
  return poly_atomic != MARK_NO || (!symbol.empty() && IsDigit(symbol.back()));
}

void Calculate_Chemical_Formula() {
  ProgramState& s = State();
  s.csCompleteAnionFormula = INIT_CSTRING;
  s.csCompleteCationFormula = INIT_CSTRING;
  // The counts stay at -1 until their part has been written.
  s.iNumAnInFormula = -1;
  s.iNumCatInFormula = -1;

  if (s.eNameType == NAME_ACID) {
    const AcidRecord& acid = s.sAcidSelected;
    s.csProgramChemicalFormula = acid.Formula;
    // A blank anywhere in the formula is fatal; the report gives its position counted from 0.
    const std::size_t blank = s.csProgramChemicalFormula.find(' ');
    if (blank != std::string::npos) {
      ReportFatalErrorF("ERROR Calculate_Chemical_Formula-0 Blanks in Formula = %d",
                        static_cast<int>(blank));
    }
    s.csCompleteCationFormula = acid.CationSymbol;
    // With the symbol H and NumH 2 the cation part becomes "H2"; a single H gets no number.
    if (acid.NumH > 1) AppendNumber(s.csCompleteCationFormula, acid.NumH);
    s.csCompleteAnionFormula = acid.AnionSymbol;
    s.iNumAnInFormula = 1;
    s.iNumCatInFormula = 1;
    return;
  }

  if (s.eNameType != NAME_TYPE_I && s.eNameType != NAME_TYPE_II && s.eNameType != NAME_TYPE_III) {
    ReportFatalErrorF("ERROR Calculate_Chemical_Formula-4 eNameType = %d", s.eNameType);
  }
  if (s.inum_cat < 1 || s.inum_cat > s.iMaxNumCat) {
    ReportFatalErrorF("ERROR Calculate_Chemical_Formula-1 inum_cat = %d", s.inum_cat);
  }
  BuildPart(s.csCompleteCationFormula, s.sCationSelected.Symbol, s.sCationSelected.PolyAtomic,
            s.inum_cat);
  s.iNumCatInFormula = s.inum_cat;

  if (s.inum_an < 1 || s.inum_an > s.iMaxNumAn) {
    ReportFatalErrorF("ERROR Calculate_Chemical_Formula-2 inum_an = %d", s.inum_an);
  }
  BuildPart(s.csCompleteAnionFormula, s.sAnionSelected.Symbol, s.sAnionSelected.PolyAtomic,
            s.inum_an);
  s.iNumAnInFormula = s.inum_an;

  // "Al2" and "(SO4)3" join to "Al2(SO4)3".
  s.csProgramChemicalFormula = s.csCompleteCationFormula;
  s.csProgramChemicalFormula += s.csCompleteAnionFormula;
  const std::size_t blank = s.csProgramChemicalFormula.find(' ');
  if (blank != std::string::npos) {
    ReportFatalErrorF("ERROR Calculate_Chemical_Formula-3 Blanks in Formula = %d",
                      static_cast<int>(blank));
  }
}

}  // namespace valtoria
