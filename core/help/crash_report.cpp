// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 1003: the failed check's message and the program state at that moment.
#include <string>

#include "core/help/build_settings.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Turns the program state into lines of text for the help output. ListCrashReport writes the error
// text, the balancing data if that was what failed, the charge table and then the rows of
// kReportLines in their order. Each row reads its field through a small function, and
// WriteReportLine chooses the form by which function the row has. Lines built from values pass
// through csWork and overwrite it, so its content at the time of the failure is not part of the
// report.
constexpr std::size_t kLineBufferSize = 100;

// The line goes out through csWork, as every report line does.
void WriteWork(std::string line) {
  // The line arrives as a string of its own, finished before csWork is replaced, so it stays right
  // even if it was built from csWork.
  ProgramState& s = State();
  s.csWork = std::move(line);
  WriteHelpLine(s.csWork);
}

// A label followed by " %d ".
void WriteInt(const char* label, int value) {
  // The number needs at most 13 characters with its two blanks. The label is joined outside the
  // buffer, so its length does not matter. The label " icat = " with 5 gives " icat =  5 ", with
  // two blanks before the number.
  char buffer[kLineBufferSize];
  FormatInto(buffer, sizeof buffer, " %d ", value);
  WriteWork(std::string(label) + buffer);
}

// A label followed by the text unchanged.
void WriteText(const char* label, const std::string& value) {
  // Uses no fixed buffer, so a student's answer of any length is written whole.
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
  // One line for each of the two reactants. The + and - are fixed text, so Na with 1 and Cl with 1
  // give " Na + 1    Cl - 1 ".
  for (int k = 0; k < 2; ++k) {
    FormatInto(buffer, sizeof buffer, " %s + %d    %s - %d ", s.sReactionCation[k].Symbol.c_str(),
               s.sReactionCation[k].Charge, s.sReactionAnion[k].Symbol.c_str(),
               s.sReactionAnion[k].Charge);
    WriteWork(buffer);
  }
  WriteHelpLine(" ");
  // Formulas 0 and 1 stand to the left of the arrow, 2 and 3 to the right.
  FormatInto(buffer, sizeof buffer, " %s + %s => %s + %s ", s.csReactionFormula[0].c_str(),
             s.csReactionFormula[1].c_str(), s.csReactionFormula[2].c_str(),
             s.csReactionFormula[3].c_str());
  WriteWork(buffer);
  WriteHelpLine(" ");
  // The charges go by reactant: cation and anion of the first, then cation and anion of the
  // second.
  FormatInto(buffer, sizeof buffer, " Reactant Charges:  %d %d   %d %d ",
             s.sReactionCation[0].Charge, s.sReactionAnion[0].Charge, s.sReactionCation[1].Charge,
             s.sReactionAnion[1].Charge);
  WriteWork(buffer);
  FormatInto(buffer, sizeof buffer, " iCoef_1..4 = %d, %d, %d, %d ", s.iCoef_1, s.iCoef_2,
             s.iCoef_3, s.iCoef_4);
  WriteWork(buffer);
  WriteHelpLine(" ");
  // iA to iD here and ia to id below are separate fields whose names differ only in case.
  FormatInto(buffer, sizeof buffer, " iA, iB, iC, iD = %d, %d, %d, %d ", s.iA, s.iB, s.iC, s.iD);
  WriteWork(buffer);
  WriteHelpLine(" ");
  FormatInto(buffer, sizeof buffer, " ia, ib, ic, id = %d, %d, %d, %d ", s.ia, s.ib, s.ic, s.id);
  WriteWork(buffer);
  WriteHelpLine(" ");
  WriteHelpLine("\tEND OF BALANCE EQUATIONS ERROR DATA");
  WriteHelpLine(" ");
}

// One line of the report after the charge table: a label and the value it shows (a number as
// " %d ", a text as it is); a line with neither label nor value holds one blank.
struct ReportLine {
  // The defaults let a row give just its leading members: a number row stops after the second, a
  // text row puts nullptr in the number's place, and {} leaves all of them null.
  const char* label = nullptr;
  // Plain function pointers give fields of different types one common form, and the value is read
  // only when the line is written.
  int (*number)(const ProgramState&) = nullptr;
  const std::string& (*text)(const ProgramState&) = nullptr;
  // A line of its own, written as it is.
  const char* (*whole)(const ProgramState&) = nullptr;
};

// Makes one function for each field named as the argument, with the signature that
// ReportLine::number expects. The cast lets enum and flag fields share it with the int fields.
template <auto member>
int Number(const ProgramState& s) {
  return static_cast<int>(s.*member);
}
// Returns a reference into the state, so the field itself must be a std::string; a converted
// temporary would be gone before it could be written.
template <auto member>
const std::string& Text(const ProgramState& s) {
  return s.*member;
}
// Takes two steps, first to the record inside the state and then to its field: with
// sCationSelected and Charge it reads s.sCationSelected.Charge.
template <auto record, auto field>
int RecordNumber(const ProgramState& s) {
  return (s.*record).*field;
}
template <auto record, auto field>
const std::string& RecordText(const ProgramState& s) {
  return (s.*record).*field;
}

const char* OtherNameFlagLine(const ProgramState& s) {
  return s.csProgramChemicalOtherNameFlg ? " csProgramChemicalOtherNameFlg = NOT Zero "
                                         : " csProgramChemicalNameFlg = 0 ";
}

// The order of the rows is the order of the report. To show another field, add a row with its
// label and the function that reads it; no other code has to change.
const ReportLine kReportLines[] = {
    {" iMaxNumCat = ", Number<&ProgramState::iMaxNumCat>},
    {" iMaxNumAn = ", Number<&ProgramState::iMaxNumAn>},
    {" inum_cat = ", Number<&ProgramState::inum_cat>},
    {" inum_an = ", Number<&ProgramState::inum_an>},
    {" sCationSelected.Name = ", nullptr,
     RecordText<&ProgramState::sCationSelected, &CationRecord::Name>},
    {" sCationSelected.Symbol = ", nullptr,
     RecordText<&ProgramState::sCationSelected, &CationRecord::Symbol>},
    {" sCationSelected.Charge = ",
     RecordNumber<&ProgramState::sCationSelected, &CationRecord::Charge>},
    {" sCationSelected.Multi_Charge = ",
     RecordNumber<&ProgramState::sCationSelected, &CationRecord::Multi_Charge>},
    {" sCationSelectedPolyAtomic = ",
     RecordNumber<&ProgramState::sCationSelected, &CationRecord::PolyAtomic>},
    {},
    {" sAnionSelected.Name = ", nullptr,
     RecordText<&ProgramState::sAnionSelected, &AnionRecord::Name>},
    {" sAnionSelected.Symbol = ", nullptr,
     RecordText<&ProgramState::sAnionSelected, &AnionRecord::Symbol>},
    {" sAnionSelected.Charge = ",
     RecordNumber<&ProgramState::sAnionSelected, &AnionRecord::Charge>},
    {" sAnionSelected.PolyAtomic = ",
     RecordNumber<&ProgramState::sAnionSelected, &AnionRecord::PolyAtomic>},
    {},
    {" sAcidSelected.Name = ", nullptr,
     RecordText<&ProgramState::sAcidSelected, &AcidRecord::Name>},
    {" sAcidSelected.Formula = ", nullptr,
     RecordText<&ProgramState::sAcidSelected, &AcidRecord::Formula>},
    {},
    {" tCationType = ", Number<&ProgramState::tCationType>},
    {},
    {" csErrorMessage = ", nullptr, Text<&ProgramState::csErrorMessage>},
    {" csErrorFromLoc = ", nullptr, Text<&ProgramState::csErrorFromLoc>},
    {},
    {" scsStudentResponse = ", nullptr, Text<&ProgramState::scsStudentResponse>},
    {" scsStudentResponseNLB = ", nullptr, Text<&ProgramState::scsStudentResponseNLB>},
    {" scsStudentResponseNoBlanks = ", nullptr, Text<&ProgramState::scsStudentResponseNoBlanks>},
    {},
    {" csCompleteAnionName = ", nullptr, Text<&ProgramState::csCompleteAnionName>},
    {" csCompleteAnionFormula = ", nullptr, Text<&ProgramState::csCompleteAnionFormula>},
    {},
    {" csCompleteCationName = ", nullptr, Text<&ProgramState::csCompleteCationName>},
    {" csCompleteCationFormula = ", nullptr, Text<&ProgramState::csCompleteCationFormula>},
    {},
    {" csProgramChemicalName = ", nullptr, Text<&ProgramState::csProgramChemicalName>},
    {" csProgramChemicalOtherName = ", nullptr, Text<&ProgramState::csProgramChemicalOtherName>},
    {nullptr, nullptr, nullptr, OtherNameFlagLine},
    {" csProgramChemicalFormula = ", nullptr, Text<&ProgramState::csProgramChemicalFormula>},
    {},
    {" iBackground = ", Number<&ProgramState::iBackground>},
    {" iFontSize = ", Number<&ProgramState::iFontSize>},
    {" eHelp_Data = ", Number<&ProgramState::eHelp_Data>},
    {},
    {" icat = ", Number<&ProgramState::icat>},
    {" ian = ", Number<&ProgramState::ian>},
    {" iSScat = ", Number<&ProgramState::iSScat>},
    {" iSSLastCat = ", Number<&ProgramState::iSSLastCat>},
    {" iSSan = ", Number<&ProgramState::iSSan>},
    {" iSSLastAn = ", Number<&ProgramState::iSSLastAn>},
    {},
    {" csBook = ", nullptr, Text<&ProgramState::csBook>},
    {},
    {" iDisplayAnswers = ", Number<&ProgramState::iDisplayAnswers>},
    {" iTotallyRand = ", Number<&ProgramState::iTotallyRand>},
    {},
    {" iCationSingle = ", Number<&ProgramState::iCationSingle>},
    {" iCationHarder = ", Number<&ProgramState::iCationHarder>},
    {" iCationMulti = ", Number<&ProgramState::iCationMulti>},
    {" iCationNonMetal = ", Number<&ProgramState::iCationNonMetal>},
    {},
    {" iAnionSimple = ", Number<&ProgramState::iAnionSimple>},
    {" iAnionHarder = ", Number<&ProgramState::iAnionHarder>},
    {" iAcidCommon = ", Number<&ProgramState::iAcidCommon>},
    {" iAcidHarder = ", Number<&ProgramState::iAcidHarder>},
    {},
    {" iSSSMaxCation_Loc = ", Number<&ProgramState::iSSSMaxCation_Loc>},
    {" iiSSSMaxAnion_Loc = ", Number<&ProgramState::iiSSSMaxAnion_Loc>},
    {},
    {" iMaxCationSingle = ", Number<&ProgramState::iMaxCationSingle>},
    {" iMaxCationHarder = ", Number<&ProgramState::iMaxCationHarder>},
    {" iMaxCationMulti = ", Number<&ProgramState::iMaxCationMulti>},
    {" iMaxCationNonMetal = ", Number<&ProgramState::iMaxCationNonMetal>},
    {},
    {" iMaxAnionSimple = ", Number<&ProgramState::iMaxAnionSimple>},
    {" iMaxAnionHarder = ", Number<&ProgramState::iMaxAnionHarder>},
    {" iMaxAnionNonMetal = ", Number<&ProgramState::iMaxAnionNonMetal>},
    {},
    {" iMaxAcidCommon = ", Number<&ProgramState::iMaxAcidCommon>},
    {" iMaxAcidHarder = ", Number<&ProgramState::iMaxAcidHarder>},
    {},
};

void WriteReportLine(const ProgramState& s, const ReportLine& line) {
  // The first function found decides, so a row should set only one. This case comes first because
  // such a row has no label, and the two writers below need one.
  if (line.whole != nullptr) {
    WriteHelpLine(line.whole(s));
  } else if (line.number != nullptr) {
    WriteInt(line.label, line.number(s));
  } else if (line.text != nullptr) {
    WriteText(line.label, line.text(s));
  } else {
    // Reached when a row has no function at all; a label given without one would not be shown.
    WriteHelpLine(" ");
  }
}

}  // namespace

void ListCrashReport() {
  const ProgramState& s = State();
  // Written directly and before all else, so the failure's own text heads the report.
  WriteHelpLine(s.csErrorFromLoc);
  // The reaction fields are listed only when balancing failed.
  if (s.bBalanceError) WriteBalancingBlock();

  for (const char* line : {" ", " GENERAL CRASH VARIABLE CONTENTS", " ", " ",
                           " Charge + / -   # Ions Cat / Anion", " "}) {
    WriteHelpLine(line);
  }

  char buffer[kLineBufferSize];
  // Writes 24 lines with the cation charge changing fastest: [1] [1], [2] [1] up to [6] [1], then
  // [1] [2]. Charges serve directly as indexes, so index 0 is not listed.
  for (int anion_charge = 1; anion_charge <= 4; ++anion_charge) {
    for (int cation_charge = 1; cation_charge <= 6; ++cation_charge) {
      const CatAnCount& cell = s.uiNum_Cat_PerCharges[cation_charge][anion_charge];
      // Even with the longest ints the line stays below sixty characters. Unlike the other lines
      // it brings its own line break. A cell holding 2 and 3 at [3] [2] ends in "= 2  3 ".
      FormatInto(buffer, sizeof buffer, " uiNum_Cat_PerCharges [%d] [%d] = %d  %d \n",
                 cation_charge, anion_charge, cell.cations, cell.anions);
      WriteWork(buffer);
    }
  }
  // `s` refers to the live state, so each row shows its field's value at the moment the line is
  // written.
  for (const ReportLine& line : kReportLines) WriteReportLine(s, line);
}

}  // namespace valtoria
