// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Program state: start values, the two resets and the charge table.
#include <gtest/gtest.h>

#include "core/engine/run_start.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// Googletest builds a new fixture for every test, but State() outlives them all, so SetUp puts the
// start state back first. Without it a test would begin with whatever the one before had set, and
// the expectations on start values would depend on the order of the tests.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { RestoreProcessStartState(); }
  testing::RecordingPlatform platform;
};

// What a crash report made before any window opened shows: no book, nothing drawn, no
// answer; every text it lists unset, every index -1.
TEST_F(StateTest, AReportAtProcessStartShowsNothingSet) {
  testing::RecordingHelpWindow window;
  // ListCrashReport takes no argument and finds the list to write to through State(). The window
  // is local to this test, so the pointer is taken back as soon as the report is written and never
  // outlives it.
  State().pHelpListBox = &window;
  ListCrashReport();
  State().pHelpListBox = nullptr;
  // Returns what follows the label in the first line that begins with it. Labels carry their
  // leading blank and the " = ", so one name cannot match a longer one that starts the same way.
  auto value_of = [&](std::string_view label) -> std::string {
    for (const std::string& item : window.items) {
      if (item.rfind(label, 0) == 0) return item.substr(label.size());
    }
    // ADD_FAILURE lets the lambda go on to return a value, which FAIL would not; the labels after
    // a missing one are still looked up.
    ADD_FAILURE() << "no line " << label;
    return {};
  };
  for (const char* label :
       {" sCationSelected.Name = ", " sAnionSelected.Symbol = ", " sAcidSelected.Formula = ",
        " csErrorMessage = ", " csErrorFromLoc = ", " scsStudentResponse = ",
        " scsStudentResponseNLB = ", " scsStudentResponseNoBlanks = ", " csCompleteAnionName = ",
        " csCompleteAnionFormula = ", " csCompleteCationName = ", " csCompleteCationFormula = ",
        " csProgramChemicalName = ", " csProgramChemicalOtherName = ",
        " csProgramChemicalFormula = ", " csBook = "}) {
    EXPECT_EQ(value_of(label), "_INIT_CSTRING\n") << label;
  }
  for (const char* label :
       {" inum_cat = ", " inum_an = ", " icat = ", " ian = ", " iSScat = ", " iSSLastCat = ",
        " iSSan = ", " iSSLastAn = ", " iSSSMaxCation_Loc = ", " iiSSSMaxAnion_Loc = "}) {
    // Numbers are listed with a blank on both sides, texts with none before the line break, so the
    // line read here is " inum_cat =  -1 " with two blanks after the sign.
    EXPECT_EQ(value_of(label), " -1 \n") << label;
  }
  EXPECT_EQ(value_of(" sCationSelected.Charge = "), " -100 \n");
  EXPECT_EQ(value_of(" sAnionSelected.PolyAtomic = "), " 999 \n");
  EXPECT_EQ(value_of(" tCationType = "), " 0 \n");
  EXPECT_EQ(value_of(" eHelp_Data = "), " 999 \n");
  EXPECT_EQ(value_of(" iMaxNumCat = "), " -1 \n");
  // Not listed, but read before any window sets them: no book, no kind of name, no charge mark.
  EXPECT_EQ(State().eBook, BOOK_NONE);
  EXPECT_EQ(State().eNameType, NAME_UNDEFINED);
  EXPECT_EQ(State().csRomanNumeral, "");
}

TEST_F(StateTest, MainWindowStartValuesThenResetAllState) {
  // Makes sure the values below come from SetStartValues and not merely from the state SetUp left.
  State().iCationHarder = 1;  // as if a screen had changed it before
  SetStartValues();
  const ProgramState& s = State();
  EXPECT_STREQ(s.szQuote, "\"");
  EXPECT_EQ(s.bHelpFileStarted, 0);
  EXPECT_EQ(s.iTotallyRand, 0);
  // Only "Single Charge Cations" and "Simple Anions" are ticked.
  for (const Category& c : kCategories) {
    const bool on = c.code == TYPE_CATION_SINGLE || c.code == TYPE_ANION_SIMPLE;
    // The flag is a pointer to a member of ProgramState, so a category added to kCategories is
    // checked here too, and expected to be off.
    EXPECT_EQ(s.*c.flag, on ? 1 : 0) << c.name;
  }
  EXPECT_EQ(s.iDisplayAnswers, 0);
  EXPECT_EQ(s.eHelp_Data, 999);
  EXPECT_EQ(s.iBackground, 2u);
  EXPECT_EQ(s.iFontSize, 300);

  // ResetAllState: smart search emptied, texts built, pair ring cleared, tables cleared.
  for (const SmartSearchEntry& e : s.sCations) EXPECT_EQ(e.iType * 1000 + e.iIndex, 10 * 1000 - 1);
  for (const SmartSearchEntry& e : s.sAnions) EXPECT_EQ(e.iType * 1000 + e.iIndex, 10 * 1000 - 1);
  EXPECT_EQ(s.iSSSMaxCation_Loc, -1);
  EXPECT_EQ(s.iiSSSMaxAnion_Loc, -1);
  // Both indexes at -1 add up to -2.
  for (const PairEntry& p : s.sPairHistory) EXPECT_EQ(p.iSScat + p.iSSan, -2);
  // Prefixes and Roman numerals are stored at the count less one: "penta" at 4, "(VI)" at 5.
  EXPECT_EQ(s.csPrefix[0], "mono");
  EXPECT_EQ(s.csPrefix[4], "penta");
  EXPECT_EQ(s.csPrefix[9], "deca");
  EXPECT_EQ(s.csRoman[0], "(I)");
  EXPECT_EQ(s.csRoman[5], "(VI)");
  // Unlike those two, csNumbers is indexed by the number itself, so "Five" is at 5 and slot 0
  // holds an error text.
  EXPECT_EQ(s.csNumbers[0], "***** ERROR -csNumbers [0]- SHOULD NEVER SEE THIS *****");
  EXPECT_EQ(s.csNumbers[5], "Five");
  EXPECT_EQ(s.iMaxCationSingle, 0);
  EXPECT_EQ(s.sCationSingle[0].Name, "_INIT_CSTRING");
  EXPECT_EQ(s.sAcidHarder[49].NumH, -1);
}

TEST_F(StateTest, ChargeTableHoldsTheNeutralCountsAndMinusOneElsewhere) {
  SetStartValues();
  const ProgramState& s = State();
  // cations/anions per cell, rows = cation charge 1..6, columns = anion charge 1..4.
  const int expected[6][4][2] = {
      {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {{1, 2}, {1, 1}, {3, 2}, {2, 1}},
      {{1, 3}, {2, 3}, {1, 1}, {4, 3}}, {{1, 4}, {1, 2}, {3, 4}, {1, 1}},
      {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, {{1, 6}, {1, 3}, {1, 2}, {2, 3}}};
  for (int cat = 0; cat < kChargeRows; ++cat) {
    for (int an = 0; an < kChargeColumns; ++an) {
      const CatAnCount& cell = s.uiNum_Cat_PerCharges[cat][an];
      // Charges index the table directly, so row 0 and column 0 belong to no charge and hold -1;
      // expected starts at charge 1, hence the less one. For cation charge 4 and anion charge 3 it
      // reads {3, 4}: 3 * 4 = 4 * 3.
      if (cat >= 1 && cat <= 6 && an >= 1 && an <= 4) {
        EXPECT_EQ(cell.cations, expected[cat - 1][an - 1][0]) << cat << "/" << an;
        EXPECT_EQ(cell.anions, expected[cat - 1][an - 1][1]) << cat << "/" << an;
      } else {
        EXPECT_EQ(cell.cations, -1) << cat << "/" << an;
        EXPECT_EQ(cell.anions, -1) << cat << "/" << an;
      }
    }
  }
  // The largest counts in the table: 4 cations in {4, 1}, 6 anions in {1, 6}.
  EXPECT_EQ(s.iMaxNumCat, 4);
  EXPECT_EQ(s.iMaxNumAn, 6);
}

TEST_F(StateTest, ResetProblemStateClearsTheProblemButKeepsTheLastCation) {
  SetStartValues();
  ProgramState& s = State();
  // Has to follow SetStartValues, which clears the tables the records below are taken from.
  testing::LoadBook(BOOK_COLLEGE);
  s.sCationSelected = s.sCationSingle[1];
  s.sAnionSelected = s.sAnionHarder[0];
  s.sAcidSelected = s.sAcidCommon[5];
  s.csProgramChemicalName = "sodium bicarbonate";
  s.csProgramChemicalOtherName = "sodium hydrogen carbonate";
  s.csProgramChemicalOtherNameFlg = true;
  s.csProgramChemicalFormula = "NaHCO3";
  s.scsStudentResponse = " NaHCO3";
  s.iNumCatInFormula = s.iNumAnInFormula = 1;
  s.inum_cat = s.inum_an = 1;
  s.icat = s.ian = s.iSScat = s.iSSan = 3;
  // Differs from the 3 given to iSScat, so the last check can tell a value that was kept from one
  // copied over.
  s.iSSLastCat = 4;
  s.iSSLastAn = 5;

  ResetProblemState();

  for (const std::string* text :
       {&s.scsStudentResponse, &s.scsStudentResponseNLB, &s.scsStudentResponseNoBlanks,
        &s.csCompleteAnionName, &s.csCompleteAnionFormula, &s.csCompleteCationName,
        &s.csCompleteCationFormula, &s.csProgramChemicalName, &s.csProgramChemicalOtherName,
        &s.csProgramChemicalFormula}) {
    EXPECT_EQ(*text, "_INIT_CSTRING");
  }
  EXPECT_FALSE(s.csProgramChemicalOtherNameFlg);
  EXPECT_EQ(s.sCationSelected, (CationRecord{"BLANK", "BLANK", -1, 999, 999, -1}));
  EXPECT_EQ(s.sAnionSelected, (AnionRecord{"BLANK", "BLANK", 0, "BLANK", -1, 999, -1}));
  EXPECT_EQ(s.sAcidSelected, (AcidRecord{"BLANK", "BLANK", "BLANK", "BLANK", "BLANK", -1, -1}));
  // iSSLastAn is cleared with the others; iSSLastCat is left out because it must survive the
  // reset.
  for (int v : {s.inum_cat, s.inum_an, s.icat, s.ian, s.iSScat, s.iSSan, s.iSSLastAn,
                s.iNumCatInFormula, s.iNumAnInFormula}) {
    EXPECT_EQ(v, -1);
  }
  EXPECT_EQ(s.iSSLastCat, 4);
}

}  // namespace
}  // namespace valtoria
