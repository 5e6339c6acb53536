// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The crash report (topic 1003) and the fatal path that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/help/build_settings.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/state/books.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// The fixture stores this as the error text, so it shows up twice in a report: as its first line
// and again after csErrorFromLoc in the general block. The 7 is only part of the text and has no
// tie to the fixture's iSScat of 14.
const char* const kMessage = "ERROR Generate_Chemical_Name-2 iSScat = 7";

// The report of the fixture's state after its first line, in order.
const std::vector<std::string> kGeneralBlock = {
    " ",
    " GENERAL CRASH VARIABLE CONTENTS",
    " ",
    " ",
    " Charge + / -   # Ions Cat / Anion",
    " ",
    " uiNum_Cat_PerCharges [1] [1] = 1  1 \n",
    " uiNum_Cat_PerCharges [2] [1] = 1  2 \n",
    " uiNum_Cat_PerCharges [3] [1] = 1  3 \n",
    " uiNum_Cat_PerCharges [4] [1] = 1  4 \n",
    " uiNum_Cat_PerCharges [5] [1] = 1  5 \n",
    " uiNum_Cat_PerCharges [6] [1] = 1  6 \n",
    " uiNum_Cat_PerCharges [1] [2] = 2  1 \n",
    " uiNum_Cat_PerCharges [2] [2] = 1  1 \n",
    " uiNum_Cat_PerCharges [3] [2] = 2  3 \n",
    " uiNum_Cat_PerCharges [4] [2] = 1  2 \n",
    " uiNum_Cat_PerCharges [5] [2] = 2  5 \n",
    " uiNum_Cat_PerCharges [6] [2] = 1  3 \n",
    " uiNum_Cat_PerCharges [1] [3] = 3  1 \n",
    " uiNum_Cat_PerCharges [2] [3] = 3  2 \n",
    " uiNum_Cat_PerCharges [3] [3] = 1  1 \n",
    " uiNum_Cat_PerCharges [4] [3] = 3  4 \n",
    " uiNum_Cat_PerCharges [5] [3] = 3  5 \n",
    " uiNum_Cat_PerCharges [6] [3] = 1  2 \n",
    " uiNum_Cat_PerCharges [1] [4] = 4  1 \n",
    " uiNum_Cat_PerCharges [2] [4] = 2  1 \n",
    " uiNum_Cat_PerCharges [3] [4] = 4  3 \n",
    " uiNum_Cat_PerCharges [4] [4] = 1  1 \n",
    " uiNum_Cat_PerCharges [5] [4] = 4  5 \n",
    " uiNum_Cat_PerCharges [6] [4] = 2  3 \n",
    " iMaxNumCat =  4 ",
    " iMaxNumAn =  6 ",
    " inum_cat =  2 ",
    " inum_an =  3 ",
    " sCationSelected.Name = iron",
    " sCationSelected.Symbol = Fe",
    " sCationSelected.Charge =  3 ",
    " sCationSelected.Multi_Charge =  998 ",
    " sCationSelectedPolyAtomic =  997 ",
    " ",
    " sAnionSelected.Name = sulfate",
    " sAnionSelected.Symbol = SO4",
    " sAnionSelected.Charge =  -2 ",
    " sAnionSelected.PolyAtomic =  998 ",
    " ",
    " sAcidSelected.Name = BLANK",
    " sAcidSelected.Formula = BLANK",
    " ",
    " tCationType =  272 ",
    " ",
    " csErrorMessage = _INIT_CSTRING",
    " csErrorFromLoc = ERROR Generate_Chemical_Name-2 iSScat = 7",
    " ",
    " scsStudentResponse = iron  sulfate ",
    " scsStudentResponseNLB = iron  sulfate",
    " scsStudentResponseNoBlanks = ",
    " ",
    " csCompleteAnionName = sulfate",
    " csCompleteAnionFormula = SO4",
    " ",
    " csCompleteCationName = iron(III)",
    " csCompleteCationFormula = Fe",
    " ",
    " csProgramChemicalName = iron(III) sulfate",
    " csProgramChemicalOtherName = _INIT_CSTRING",
    " csProgramChemicalNameFlg = 0 ",
    " csProgramChemicalFormula = Fe2(SO4)3",
    " ",
    " iBackground =  2 ",
    " iFontSize =  300 ",
    " eHelp_Data =  1003 ",
    " ",
    " icat =  1 ",
    " ian =  8 ",
    " iSScat =  14 ",
    " iSSLastCat =  -1 ",
    " iSSan =  20 ",
    " iSSLastAn =  5 ",
    " ",
    " csBook = General Chemistry, Chem 1045",
    " ",
    " iDisplayAnswers =  1 ",
    " iTotallyRand =  0 ",
    " ",
    " iCationSingle =  1 ",
    " iCationHarder =  0 ",
    " iCationMulti =  1 ",
    " iCationNonMetal =  0 ",
    " ",
    " iAnionSimple =  1 ",
    " iAnionHarder =  0 ",
    " iAcidCommon =  0 ",
    " iAcidHarder =  1 ",
    " ",
    " iSSSMaxCation_Loc =  24 ",
    " iiSSSMaxAnion_Loc =  -1 ",
    " ",
    " iMaxCationSingle =  6 ",
    " iMaxCationHarder =  11 ",
    " iMaxCationMulti =  5 ",
    " iMaxCationNonMetal =  12 ",
    " ",
    " iMaxAnionSimple =  8 ",
    " iMaxAnionHarder =  18 ",
    " iMaxAnionNonMetal =  5 ",
    " ",
    " iMaxAcidCommon =  8 ",
    " iMaxAcidHarder =  7 ",
    " ",
};

std::vector<std::string> Items(const std::vector<std::string>& lines) {
  std::vector<std::string> items;
  // Each report line becomes one list box item with a line feed added. The uiNum_Cat_PerCharges
  // lines already end in one, so their items end in two.
  for (const std::string& line : lines) items.push_back(line + "\n");
  return items;
}

void ExpectItems(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // A difference in size ends this helper before the loop can index past the shorter list. It
  // leaves only the helper, and the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << "item " << i;
  }
}

// A Type II naming question in the college book, half answered, when a check failed.
class CrashReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    ProgramState& s = State();
    // The book must be loaded before the records are picked below, because it fills the ion tables
    // they are copied from.
    testing::LoadBook(BOOK_COLLEGE);
    // This comes before the assignments, so that nothing it resets can overwrite them.
    ResetProblemState();
    s.iCationMulti = 1;
    s.iAcidHarder = 1;
    s.iDisplayAnswers = 1;
    // Row 1 of the multi-charge cations is iron with charge 3, and row 8 of the simple anions is
    // sulfate. The general block prints their names, symbols and charges, so a change in the order
    // of the book's tables shows up here.
    s.sCationSelected = s.sCationMulti[1];
    s.sAnionSelected = s.sAnionSimple[8];
    s.tCationType = CATION_TYPE_II;
    s.inum_cat = 2;
    s.inum_an = 3;
    s.icat = 1;
    s.ian = 8;
    s.iSScat = 14;
    s.iSSan = 20;
    s.iSSLastAn = 5;
    // Fields that are not set here are printed too, with the values the fresh run and the reset
    // leave, such as -1 for iSSLastCat and iiSSSMaxAnion_Loc.
    s.iSSSMaxCation_Loc = 24;
    // The double blank and the trailing blank must reach the report unchanged; they show what was
    // typed before any tidying. The two other forms of the answer are stored separately and
    // printed on lines of their own.
    s.scsStudentResponse = "iron  sulfate ";
    s.scsStudentResponseNLB = "iron  sulfate";
    s.scsStudentResponseNoBlanks = "";
    s.csCompleteAnionName = "sulfate";
    s.csCompleteAnionFormula = "SO4";
    s.csCompleteCationName = "iron(III)";
    s.csCompleteCationFormula = "Fe";
    s.csProgramChemicalName = "iron(III) sulfate";
    s.csProgramChemicalFormula = "Fe2(SO4)3";
    s.csErrorFromLoc = kMessage;
    // ShowHelpTopic picks its topic from this field. Tests that call ListCrashReport directly do
    // not go through that choice, but the value is still printed as 1003.
    s.eHelp_Data = HELP_ERROR_CRASH;
  }
  testing::RecordingPlatform platform;
  testing::RecordingHelpWindow window;
};

TEST_F(CrashReportTest, OutsideBalancingTheMessageIsFollowedByTheGeneralBlock) {
  ShowHelpTopic(window);
  // Items 0 and 1 are the opening line and the heading, and the report starts at item 2. The check
  // keeps the index and the iterator below within the list.
  ASSERT_GE(window.items.size(), 2u);
  EXPECT_EQ(window.items[1],
            " *****     *****     *****     _ERROR_CRASH     *****     *****     *****     \n\n\n");
  std::vector<std::string> expected = {kMessage};
  expected.insert(expected.end(), kGeneralBlock.begin(), kGeneralBlock.end());
  ExpectItems(std::vector<std::string>(window.items.begin() + 2, window.items.end()),
              Items(expected));
  // The crash topic is a known one, so no message box appears beside the window.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CrashReportTest, BalancingFailureAddsTheReactionData) {
  ProgramState& s = State();
  s.csErrorFromLoc = "ERROR CScreen_4_2::S42_10_Balance_Equation-6 Cannot Balance The Equation";
  s.bBalanceError = 1;
  // Both reactants are filled, cation and anion, from table rows with known charges. The report
  // writes a fixed plus or minus before the stored charge, so sulfate's -2 comes out as "- -2".
  s.sReactionCation[0] = s.sCationSingle[1];  // Na +1
  s.sReactionAnion[0] = s.sAnionSimple[8];    // SO4 -2
  s.sReactionCation[1] = s.sCationHarder[4];  // Ba +2
  s.sReactionAnion[1] = s.sAnionSimple[1];    // Cl -1
  // The two reactants come first, then the two products, which is how the report places them
  // around the arrow.
  s.csReactionFormula = {"Na2SO4", "BaCl2", "NaCl", "BaSO4"};
  s.iCoef_1 = 1, s.iCoef_2 = 1, s.iCoef_3 = 2, s.iCoef_4 = 1;
  // iA to iD and ia to id are separate fields that differ only in case, and each group has its own
  // line in the report.
  s.iA = 2, s.iB = 1, s.iC = 1, s.iD = 1;
  s.ia = 1, s.ib = 2, s.ic = 1, s.id = 1;
  ListCrashReport();  // with no list box: lines go nowhere
  // The list box is set by hand and the report is called directly, so there is no opening line or
  // heading and the items start with the error text.
  s.pHelpListBox = &window;
  ListCrashReport();

  std::vector<std::string> expected = {
      "ERROR CScreen_4_2::S42_10_Balance_Equation-6 Cannot Balance The Equation",
      " ",
      " THIS PROGRAM IS HAVING PROBLEMS BALANCING THE EQUATION",
      " PLEASE SEND THE FOLLOWING DATA TO",
      std::string(" ") + kSupportEmail,
      " So we can fix it!",
      " ",
      " Na + 1    SO4 - -2 ",
      " Ba + 2    Cl - -1 ",
      " ",
      " Na2SO4 + BaCl2 => NaCl + BaSO4 ",
      " ",
      " Reactant Charges:  1 -2   2 -1 ",
      " iCoef_1..4 = 1, 1, 2, 1 ",
      " ",
      " iA, iB, iC, iD = 2, 1, 1, 1 ",
      " ",
      " ia, ib, ic, id = 1, 2, 1, 1 ",
      " ",
      "\tEND OF BALANCE EQUATIONS ERROR DATA",
      " ",
  };
  std::vector<std::string> general = kGeneralBlock;
  for (std::string& line : general) {
    // The general block repeats the error text, so this one line has to change with the message of
    // this test. The rfind from position 0 matches only at the start of a line.
    if (line.rfind(" csErrorFromLoc = ", 0) == 0) line = " csErrorFromLoc = " + expected[0];
  }
  expected.insert(expected.end(), general.begin(), general.end());
  // The comparison covers the count as well, so it also shows that the first call, made without a
  // list box, left nothing behind that would be printed later.
  ExpectItems(window.items, Items(expected));
}

TEST_F(CrashReportTest, UnsetValuesAndTheOtherNameFlag) {
  ProgramState& s = State();
  // Default-constructed records hold marker values instead of chemistry: _INIT_CSTRING for texts,
  // -100 for the charge and 999 for the multi-charge and polyatomic fields. The report prints them
  // as they are, which makes an unset record easy to spot.
  s.sCationSelected = CationRecord{};
  s.sAnionSelected = AnionRecord{};
  s.csProgramChemicalOtherNameFlg = true;
  s.pHelpListBox = &window;
  ListCrashReport();
  auto has = [&](const std::string& line) {
    // The whole item has to match, line feed included, so a line that merely contains the text
    // does not count.
    return std::find(window.items.begin(), window.items.end(), line + "\n") != window.items.end();
  };
  EXPECT_TRUE(has(" sCationSelected.Name = _INIT_CSTRING"));
  EXPECT_TRUE(has(" sCationSelected.Charge =  -100 "));
  EXPECT_TRUE(has(" sCationSelected.Multi_Charge =  999 "));
  EXPECT_TRUE(has(" sAnionSelected.PolyAtomic =  999 "));
  EXPECT_TRUE(has(" csProgramChemicalOtherNameFlg = NOT Zero "));
  // The two flag lines exclude each other: with the flag set, the "NOT Zero" line takes the place
  // of the "= 0" line, under a different name.
  EXPECT_FALSE(has(" csProgramChemicalNameFlg = 0 "));
}

TEST_F(CrashReportTest, LongStudentTextIsPrintedWhole) {
  // The student's text may be long and may hold percent signs. It must be printed as data: read as
  // a format, %s and %n would fetch arguments that do not exist, and a short buffer would cut the
  // 300 letters.
  State().scsStudentResponse = std::string(300, 'x') + "%s%n";
  State().pHelpListBox = &window;
  ListCrashReport();
  const std::string line = " scsStudentResponse = " + std::string(300, 'x') + "%s%n\n";
  EXPECT_NE(std::find(window.items.begin(), window.items.end(), line), window.items.end());
}

TEST_F(CrashReportTest, FatalErrorShowsTheReportThenEndsWithCodeOne) {
  // The topic starts as a different one, so the 1003 seen below can only come from
  // ReportFatalError.
  State().eHelp_Data = HELP_BOOK_LISTING;
  // The recording platform runs this when help is asked for, so the report is written while the
  // fatal error is still being handled, before the exit.
  platform.on_help = [this] { ShowHelpTopic(window); };
  try {
    ReportFatalError("ERROR CScreen_4_2::OnInitDialog()-1");
    // Exit is replaced by an exception here. Coming back normally would let the program carry on
    // after a fatal error, so reaching this line fails the test.
    FAIL() << "ReportFatalError returned";
  } catch (const testing::ExitCalled& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  // Help is opened exactly once, on the crash topic.
  EXPECT_EQ(platform.help_topics, std::vector<int>{1003});
  ASSERT_GE(window.items.size(), 3u);
  EXPECT_EQ(window.items[2], "ERROR CScreen_4_2::OnInitDialog()-1\n");
  EXPECT_EQ(State().csErrorFromLoc, "ERROR CScreen_4_2::OnInitDialog()-1");
}

TEST_F(CrashReportTest, FormattedFatalMessageIsCutToTheBuffer) {
  const std::string detail(150, 'v');
  EXPECT_THROW(
      ReportFatalErrorF("ERROR Generate_Chemical_Name-2 iSScat = %d %s", 7, detail.c_str()),
      testing::ExitCalled);
  const std::string full = "ERROR Generate_Chemical_Name-2 iSScat = 7 " + detail;
  // The prefix with its 7 and the blank takes 42 characters and the detail 150, 192 in all. The
  // first 99 are kept, so 57 of the letters survive, and index 99 of the buffer holds the
  // terminating zero.
  EXPECT_EQ(State().csErrorFromLoc, full.substr(0, 99));
  EXPECT_EQ(State().szErrorBuffer[99], '\0');
}

}  // namespace
}  // namespace valtoria
