// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The one program state shared by every screen, the engine and the reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "core/state/records.h"

namespace valtoria {

constexpr int kTableRows = 50;
constexpr int kElementRows = 122;
constexpr int _SMART_SEARCH_LENGTH_CATION = 150;
constexpr int _SMART_SEARCH_LENGTH_ANION = 100;
constexpr int kChargeRows = 8;     // cation charge 0..7
constexpr int kChargeColumns = 6;  // anion charge magnitude 0..5
constexpr int kPairHistory = 10;

// The help window's list box (help/help_output.h).
class HelpListBox;

template <typename Row>
using Table = std::array<Row, kTableRows>;
using ElementTable = std::array<ElementRecord, kElementRows>;

struct ProgramState {
  // Book and loaded data.
  int eBook = BOOK_NONE;
  std::string csBook = INIT_CSTRING;
  Table<CationRecord> sCationSingle, sCationHarder, sCationMulti, sCationNonMetal;
  Table<AnionRecord> sAnionSimple, sAnionHarder, sAnionNonMetal;
  Table<AcidRecord> sAcidCommon, sAcidHarder;
  int iMaxCationSingle = 0, iMaxCationHarder = 0, iMaxCationMulti = 0, iMaxCationNonMetal = 0;
  int iMaxAnionSimple = 0, iMaxAnionHarder = 0, iMaxAnionNonMetal = 0;
  int iMaxAcidCommon = 0, iMaxAcidHarder = 0;
  std::vector<LeftOutPair> sLeftOutPairs;  // a course's own pairs that make no compound
  ElementTable sElements{};

  // Fixed texts and the charge table.
  std::array<std::array<CatAnCount, kChargeColumns>, kChargeRows> uiNum_Cat_PerCharges{};
  int iMaxNumCat = -1;
  int iMaxNumAn = -1;
  std::array<std::string, 10> csPrefix;
  std::array<std::string, 6> csRoman;
  std::array<std::string, 6> csNumbers;

  // The student's choices.
  int iCationSingle = 0, iCationHarder = 0, iCationMulti = 0, iCationNonMetal = 0;
  int iAnionSimple = 0, iAnionHarder = 0, iAcidCommon = 0, iAcidHarder = 0;
  int iDisplayAnswers = 0;
  int iTotallyRand = 0;

  // Help window and drawing.
  int eHelp_Data = HELP_NONE;
  int iFontSize = 300;  // tenths of a point: the size the screens last painted at
  int iBackground = 2;

  // Smart-search arrays.
  std::array<SmartSearchEntry, _SMART_SEARCH_LENGTH_CATION> sCations{};
  std::array<SmartSearchEntry, _SMART_SEARCH_LENGTH_ANION> sAnions{};
  int iSSSMaxCation_Loc = -1;
  int iiSSSMaxAnion_Loc = -1;

  // The current pick.
  int iSScat = -1, iSSan = -1, iSSLastCat = -1, iSSLastAn = -1, icat = -1, ian = -1;
  std::array<PairEntry, kPairHistory> sPairHistory{};
  int iPairHistoryPos = 0;
  int tCationType = 0;

  // The current compound.
  CationRecord sCationSelected;
  AnionRecord sAnionSelected;
  AcidRecord sAcidSelected;
  int inum_cat = -1;
  int inum_an = -1;
  int eNameType = NAME_UNDEFINED;
  std::string csProgramChemicalName = INIT_CSTRING;
  std::string csProgramChemicalOtherName = INIT_CSTRING;
  bool csProgramChemicalOtherNameFlg = false;
  std::string csProgramChemicalFormula = INIT_CSTRING;
  std::string csCompleteCationName = INIT_CSTRING;
  std::string csCompleteAnionName = INIT_CSTRING;
  std::string csCompleteCationFormula = INIT_CSTRING;
  std::string csCompleteAnionFormula = INIT_CSTRING;
  std::string csRomanNumeral;
  char szAcidNumH[5] = {};
  int iNumCatInFormula = -1;
  int iNumAnInFormula = -1;

  // The student's answer.
  std::string scsStudentResponse = INIT_CSTRING;
  std::string scsStudentResponseNLB = INIT_CSTRING;
  std::string scsStudentResponseNoBlanks = INIT_CSTRING;

  // Error reporting.
  std::string csErrorFromLoc = INIT_CSTRING;
  std::string csErrorMessage = INIT_CSTRING;
  std::string csWork = INIT_CSTRING;
  char szErrorBuffer[100] = {};

  // Owned by the screens and the help window.
  int eScn3_NameFormulaeSelection = -1;
  int eScn4_NameFormulaeCurrent = -1;
  int eReactionLevel = -1;
  int iHelpOutput = HELP_OUTPUT_LIST;
  HelpListBox* pHelpListBox = nullptr;
  std::uint8_t bHelpFileStarted = 0;
  char szQuote[3] = {};
  std::array<int, 12> iDebugBoxState{};
  int eReactionStep = -1;
  int iShowCoefficients = 0, iShowReactantFormula = 0, iShowProductName = 0;
  int iShowProductFormula = 0, iShowAllWeights = 0;
  int iCoef_1 = 0, iCoef_2 = 0, iCoef_3 = 0, iCoef_4 = 0;
  int iA = 0, iB = 0, iC = 0, iD = 0;
  int ia = 0, ib = 0, ic = 0, id = 0;
  std::uint8_t bBalanceError = 0;
  int iBalanceTries = 0;
  std::array<std::string, 4> csReactionFormula;
  std::array<CationRecord, 4> sReactionCation;
  std::array<AnionRecord, 4> sReactionAnion;
  std::array<CompoundWeight, 4> sCompoundWeight{};
  std::array<std::string, 4> csHelpCpdName, csHelpCpdFormula, csHelpCpdMw, csHelpCationName,
      csHelpCationMw, csHelpCationPart, csHelpAnionName, csHelpAnionMw, csHelpAnionPart;
  std::array<int, 4> iHelpNumCation{}, iHelpNumAnion{};
};

// The single instance.
ProgramState& State();

// The charge table, the name texts and the emptied book tables, as ResetAllState leaves them
// (engine/run_start.h, which also empties the smart search).
void ResetTablesAndTexts();
void ResetProblemState();
void BuildChargeTable();
void BuildNameTexts();

}  // namespace valtoria
