// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 1003: the failed check's message and the program state at that moment.
#include <string>

#include "base/fatal_error.h"
#include "data/program_state.h"
#include "help/build_settings.h"
#include "help/help_output.h"
#include "help/topics.h"

namespace valtoria {

namespace {

// Shared size of the local buffers handed to FormatInto, terminating null included. A " %d " needs
// at most 14 characters, as in " -2147483648 ", but the balancing lines also put symbols and
// formulas of varying length into one buffer. Text printed through WriteText never passes through
// such a buffer.
constexpr std::size_t kLineBufferSize = 100;

// The line goes out through csWork, as every report line does.
void WriteWork(std::string line) {
  // Each call overwrites csWork, so its value from before the report is lost at the first line
  // written here. The fixed lines that go straight to WriteHelpLine leave it alone.
  ProgramState& s = State();
  s.csWork = std::move(line);
  WriteHelpLine(s.csWork);
}

// A label followed by " %d ".
void WriteInt(const char* label, int value) {
  char buffer[kLineBufferSize];
  // Only the number is formatted in the buffer; the label is joined on afterwards, so its length
  // doesn't count against the size. For 7 the line ends in " 7 ".
  FormatInto(buffer, sizeof buffer, " %d ", value);
  WriteWork(std::string(label) + buffer);
}

// A label followed by the text unchanged.
void WriteText(const char* label, const std::string& value) {
  // Plain joining, not formatting: a percent sign in a student's answer stays ordinary text and
  // the length is not tied to kLineBufferSize. An empty value leaves the label alone on its line.
  WriteWork(label + value);
}

void WriteBalancingBlock() {
  const ProgramState& s = State();
  char buffer[kLineBufferSize];
  WriteHelpLine(" ");
  WriteHelpLine(" THIS PROGRAM IS HAVING PROBLEMS BALANCING THE EQUATION");
  WriteHelpLine(" PLEASE SEND THE FOLLOWING DATA TO");
  WriteHelpLine(std::string(" ") + kSupportEmail);
  WriteHelpLine(" So we can fix it!");
  WriteHelpLine(" ");
  for (int k = 0; k < 2; ++k) {
    // The signs belong to the format, not to the values: a stored anion charge of 2 prints as "-
    // 2", and a stored -2 would print as "- -2".
    FormatInto(buffer, sizeof buffer, " %s + %d    %s - %d ", s.sReactionCation[k].Symbol.c_str(),
               s.sReactionCation[k].Charge, s.sReactionAnion[k].Symbol.c_str(),
               s.sReactionAnion[k].Charge);
    // WriteWork takes a std::string, so the buffer's text is copied here and the same buffer can
    // be filled again for the next line.
    WriteWork(buffer);
  }
  WriteHelpLine(" ");
  // Formulas 0 and 1 stand left of the arrow, 2 and 3 right of it.
  FormatInto(buffer, sizeof buffer, " %s + %s => %s + %s ", s.csReactionFormula[0].c_str(),
             s.csReactionFormula[1].c_str(), s.csReactionFormula[2].c_str(),
             s.csReactionFormula[3].c_str());
  WriteWork(buffer);
  WriteHelpLine(" ");
  // Charges go in ion pairs, cation before anion: pairs of 1, 2 and 3, 1 print as "1 2   3 1".
  FormatInto(buffer, sizeof buffer, " Reactant Charges:  %d %d   %d %d ",
             s.sReactionCation[0].Charge, s.sReactionAnion[0].Charge, s.sReactionCation[1].Charge,
             s.sReactionAnion[1].Charge);
  WriteWork(buffer);
  FormatInto(buffer, sizeof buffer, " iCoef_1..4 = %d, %d, %d, %d ", s.iCoef_1, s.iCoef_2,
             s.iCoef_3, s.iCoef_4);
  WriteWork(buffer);
  WriteHelpLine(" ");
  FormatInto(buffer, sizeof buffer, " iA, iB, iC, iD = %d, %d, %d, %d ", s.iA, s.iB, s.iC, s.iD);
  WriteWork(buffer);
  WriteHelpLine(" ");
  // These four fields differ from the four above only in the case of their first letter; both sets
  // are reported.
  FormatInto(buffer, sizeof buffer, " ia, ib, ic, id = %d, %d, %d, %d ", s.ia, s.ib, s.ic, s.id);
  WriteWork(buffer);
  WriteHelpLine(" ");
  WriteHelpLine("\tEND OF BALANCE EQUATIONS ERROR DATA");
  WriteHelpLine(" ");
}

}  // namespace

// Writes the error location first, then the balancing data if bBalanceError is set, then the
// general state in a fixed order. It reads the live state by reference while WriteWork changes
// csWork, so a csWork line added here would show the previous report line.
void ListCrashReport() {
  const ProgramState& s = State();
  WriteHelpLine(s.csErrorFromLoc);
  if (s.bBalanceError) WriteBalancingBlock();

  for (const char* line : {" ", " GENERAL CRASH VARIABLE CONTENTS", " ", " ",
                           " Charge + / -   # Ions Cat / Anion", " "}) {
    WriteHelpLine(line);
  }

  char buffer[kLineBufferSize];
  // The anion charge is the outer loop but the second index: the 24 lines run [1][1], [2][1] up to
  // [6][1], then [1][2]. Index 0 is not listed, and the literal bounds must stay within the
  // array's dimensions.
  for (int anion_charge = 1; anion_charge <= 4; ++anion_charge) {
    for (int cation_charge = 1; cation_charge <= 6; ++cation_charge) {
      const CatAnCount& cell = s.uiNum_Cat_PerCharges[cation_charge][anion_charge];
      FormatInto(buffer, sizeof buffer, " uiNum_Cat_PerCharges [%d] [%d] = %d  %d \n",
                 cation_charge, anion_charge, cell.cations, cell.anions);
      WriteWork(buffer);
    }
  }
  // From here on the labels are typed by hand, so renaming a field does not change what the report
  // prints.
  WriteInt(" iMaxNumCat = ", s.iMaxNumCat);
  WriteInt(" iMaxNumAn = ", s.iMaxNumAn);

  WriteInt(" inum_cat = ", s.inum_cat);
  WriteInt(" inum_an = ", s.inum_an);
  WriteText(" sCationSelected.Name = ", s.sCationSelected.Name);
  WriteText(" sCationSelected.Symbol = ", s.sCationSelected.Symbol);
  WriteInt(" sCationSelected.Charge = ", s.sCationSelected.Charge);
  WriteInt(" sCationSelected.Multi_Charge = ", s.sCationSelected.Multi_Charge);
  WriteInt(" sCationSelectedPolyAtomic = ", s.sCationSelected.PolyAtomic);
  WriteHelpLine(" ");
  WriteText(" sAnionSelected.Name = ", s.sAnionSelected.Name);
  WriteText(" sAnionSelected.Symbol = ", s.sAnionSelected.Symbol);
  WriteInt(" sAnionSelected.Charge = ", s.sAnionSelected.Charge);
  WriteInt(" sAnionSelected.PolyAtomic = ", s.sAnionSelected.PolyAtomic);
  WriteHelpLine(" ");
  WriteText(" sAcidSelected.Name = ", s.sAcidSelected.Name);
  WriteText(" sAcidSelected.Formula = ", s.sAcidSelected.Formula);
  WriteHelpLine(" ");
  WriteInt(" tCationType = ", s.tCationType);
  WriteHelpLine(" ");
  WriteText(" csErrorMessage = ", s.csErrorMessage);
  WriteText(" csErrorFromLoc = ", s.csErrorFromLoc);
  WriteHelpLine(" ");
  WriteText(" scsStudentResponse = ", s.scsStudentResponse);
  WriteText(" scsStudentResponseNLB = ", s.scsStudentResponseNLB);
  WriteText(" scsStudentResponseNoBlanks = ", s.scsStudentResponseNoBlanks);
  WriteHelpLine(" ");
  WriteText(" csCompleteAnionName = ", s.csCompleteAnionName);
  WriteText(" csCompleteAnionFormula = ", s.csCompleteAnionFormula);
  WriteHelpLine(" ");
  WriteText(" csCompleteCationName = ", s.csCompleteCationName);
  WriteText(" csCompleteCationFormula = ", s.csCompleteCationFormula);
  WriteHelpLine(" ");
  WriteText(" csProgramChemicalName = ", s.csProgramChemicalName);
  WriteText(" csProgramChemicalOtherName = ", s.csProgramChemicalOtherName);
  WriteHelpLine(s.csProgramChemicalOtherNameFlg ? " csProgramChemicalOtherNameFlg = NOT Zero "
                                                : " csProgramChemicalNameFlg = 0 ");
  WriteText(" csProgramChemicalFormula = ", s.csProgramChemicalFormula);
  WriteHelpLine(" ");
  // WriteInt takes an int, so the background appears as its number.
  WriteInt(" iBackground = ", static_cast<int>(s.iBackground));
  WriteInt(" iFontSize = ", s.iFontSize);
  WriteInt(" eHelp_Data = ", s.eHelp_Data);
  WriteHelpLine(" ");
  WriteInt(" icat = ", s.icat);
  WriteInt(" ian = ", s.ian);
  WriteInt(" iSScat = ", s.iSScat);
  WriteInt(" iSSLastCat = ", s.iSSLastCat);
  WriteInt(" iSSan = ", s.iSSan);
  WriteInt(" iSSLastAn = ", s.iSSLastAn);
  WriteHelpLine(" ");
  WriteText(" csBook = ", s.csBook);
  WriteHelpLine(" ");
  WriteInt(" iDisplayAnswers = ", s.iDisplayAnswers);
  WriteInt(" iTotallyRand = ", s.iTotallyRand);
  WriteHelpLine(" ");
  WriteInt(" iCationSingle = ", s.iCationSingle);
  WriteInt(" iCationHarder = ", s.iCationHarder);
  WriteInt(" iCationMulti = ", s.iCationMulti);
  WriteInt(" iCationNonMetal = ", s.iCationNonMetal);
  WriteHelpLine(" ");
  WriteInt(" iAnionSimple = ", s.iAnionSimple);
  WriteInt(" iAnionHarder = ", s.iAnionHarder);
  WriteInt(" iAcidCommon = ", s.iAcidCommon);
  WriteInt(" iAcidHarder = ", s.iAcidHarder);
  WriteHelpLine(" ");
  WriteInt(" iSSSMaxCation_Loc = ", s.iSSSMaxCation_Loc);
  WriteInt(" iiSSSMaxAnion_Loc = ", s.iiSSSMaxAnion_Loc);
  WriteHelpLine(" ");
  // The iMax values follow the order of the iCation, iAnion and iAcid block above, with
  // iMaxAnionNonMetal as the one extra, so the two blocks can be compared entry by entry.
  WriteInt(" iMaxCationSingle = ", s.iMaxCationSingle);
  WriteInt(" iMaxCationHarder = ", s.iMaxCationHarder);
  WriteInt(" iMaxCationMulti = ", s.iMaxCationMulti);
  WriteInt(" iMaxCationNonMetal = ", s.iMaxCationNonMetal);
  WriteHelpLine(" ");
  WriteInt(" iMaxAnionSimple = ", s.iMaxAnionSimple);
  WriteInt(" iMaxAnionHarder = ", s.iMaxAnionHarder);
  WriteInt(" iMaxAnionNonMetal = ", s.iMaxAnionNonMetal);
  WriteHelpLine(" ");
  WriteInt(" iMaxAcidCommon = ", s.iMaxAcidCommon);
  WriteInt(" iMaxAcidHarder = ", s.iMaxAcidHarder);
  WriteHelpLine(" ");
}

}  // namespace valtoria
