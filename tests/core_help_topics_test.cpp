// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window's topics: opening and heading lines, the topic dispatch, the program
// information, both books' listings and the weight text they use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/books.h"
#include "data/program_state.h"
#include "help/build_settings.h"
#include "help/help_output.h"
#include "help/topics.h"
#include "reactions/weight_text.h"
#include "tests/compound_sweep.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

const std::string kOpeningItem =
    " *****     *****     *****     *****     *****     *****     *****     *****     *****     "
    "*****     *****\n\n\n";

std::string HeadingItem(const std::string& tag) {
  return " *****     *****     *****     " + tag + "     *****     *****     *****     \n\n\n";
}

// The lines as a generator wrote them, each with the line feed WriteHelpLine adds.
std::vector<std::string> Items(const std::vector<std::string>& lines) {
  std::vector<std::string> items;
  for (const std::string& line : lines) items.push_back(line + "\n");
  return items;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void ExpectItems(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << "item " << i;
  }
}

std::vector<std::string> ProgramInfoLines() {
  return {" ",
          std::string(" Valtoria - By ") + kMakerName,
          " ",
          std::string(" URL:  ") + kWebAddress,
          " ",
          std::string(" E-Mail:  ") + kSupportEmail,
          "  ",
          "  ",
          "  ",
          " ",
          " ",
          "",
          "  ",
          "  ",
          "  ",
          " This program is being developed to help students in General Chemistry",
          " It includes Naming, Balancing Equations, Complete Reactions with and without weights ",
          "  ",
          " ",
          " As this is a DEVELOPMENTAL COPY, there can be errors",
          " Please report any crashes, errors messages or incorrect data",
          " To report an error, hit the PRINT button and email the ValtoriaHelp file",
          std::string(" to ") + kSupportEmail,
          " "};
}

const std::vector<std::string> kUpdateLines = {
    " ",
    " ",
    " \tUPDATES",
    " ",
    " 09-Nov-2010 3nd Expermental Release",
    " Separated Non-Metals into Non-Metals Cations & Anions",
    " ",
    " 26-April-2010 2nd Expermental Release",
    " Choices of different levels of Complexity",
    " Acids",
    " ",
    " 27-Mar-2010 1st Draft Expermental Release",
    " Basic Anion / Cations",
    " ",
    " 01-Jan-2015 1st Major Update",
    " All parts were working, added Weight to the starting materials",
    " ",
    " ",
    " "};

const std::vector<std::string> k1045Rows = {
    " ",
    " INPUT DATA - CATIONS SINGLE",
    "\tlithium\tLi\tCharge = +1, \tMw =   6.941",
    "\tsodium\tNa\tCharge = +1, \tMw =  22.990",
    "\tpotassium\tK\tCharge = +1, \tMw =  39.100",
    "\tmagnesium\tMg\tCharge = +2, \tMw =  24.310",
    "\tcalcium\tCa\tCharge = +2, \tMw =  40.080",
    "\tsilver\tAg\tCharge = +1, \tMw = 107.900",
    "\tzinc\tZn\tCharge = +2, \tMw =  65.380",
    " ",
    " INPUT DATA - CATIONS HARDER",
    "\trubidium\tRb\tCharge = +1, \tMw =  85.470",
    "\tcesium\tCs\tCharge = +1, \tMw = 132.900",
    "\tberyllium\tBe\tCharge = +2, \tMw =   9.012",
    "\tstrontium\tSr\tCharge = +2, \tMw =  87.629",
    "\tbarium\tBa\tCharge = +2, \tMw = 137.300",
    "\tcadmium\tCd\tCharge = +2, \tMw = 112.400",
    "\tammonium\tNH4\tCharge = +1, \tMw =  18.042",
    "\taluminum\tAl\tCharge = +3, \tMw =  26.980",
    "\tchromium\tCr\tCharge = +3, \tMw =  52.000",
    "\tcobalt\tCo\tCharge = +2, \tMw =  58.930",
    "\tmanganese\tMn\tCharge = +2, \tMw =  54.940",
    "\tnickel\tNi\tCharge = +2, \tMw =  58.690",
    " ",
    " INPUT DATA - CATIONS MULTI-CHARGE",
    "\tiron\tFe\tCharge = +2, \tMw =  55.850",
    "\tiron\tFe\tCharge = +3, \tMw =  55.850",
    "\tcopper\tCu\tCharge = +1, \tMw =  63.550",
    "\tcopper\tCu\tCharge = +2, \tMw =  63.550",
    "\tmercury\tHg\tCharge = +2, \tMw = 200.600",
    "\tmercury\tHg2\tCharge = +2, \tMw = 401.200",
    " ",
    " INPUT DATA - CATIONS NON-METAL",
    "\tsulfur\tS\tCharge = +4, \tMw =  32.070",
    "\tsulfur\tS\tCharge = +6, \tMw =  32.070",
    "\tnitrogen\tN\tCharge = +3, \tMw =  14.010",
    "\tsilicon\tSi\tCharge = +4, \tMw =  28.090",
    "\tselenium\tSe\tCharge = +6, \tMw =  78.960",
    "\txenon\tXe\tCharge = +6, \tMw = 131.300",
    "\tboron\tB\tCharge = +3, \tMw =  10.810",
    "\tcarbon\tC\tCharge = +4, \tMw =  12.010",
    "\tiodine\tI\tCharge = +5, \tMw = 126.900",
    "\thydrogen\tH\tCharge = +1, \tMw =   1.008",
    "\tarsenic\tAs\tCharge = +3, \tMw =  74.920",
    "\tnitrogen\tN\tCharge = +2, \tMw =  14.010",
    "\tphosphorus\tP\tCharge = +5, \tMw =  30.970",
    " ",
    " INPUT DATA - ANIONS SIMPLE",
    "\tfluoride\tF\tCharge = -1, \tMw =  19.000",
    "\tchloride\tCl\tCharge = -1, \tMw =  35.453",
    "\tbromide\tBr\tCharge = -1, \tMw =  79.900",
    "\tiodide\tI\tCharge = -1, \tMw = 126.900",
    "\tcyanide\tCN\tCharge = -1, \tMw =  26.020",
    "\tcarbonate\tCO3\tCharge = -2, \tMw =  60.010",
    "\tnitrate\tNO3\tCharge = -1, \tMw =  62.010",
    "\thydroxide\tOH\tCharge = -1, \tMw =  17.008",
    "\tsulfate\tSO4\tCharge = -2, \tMw =  96.070",
    " ",
    " INPUT DATA - ANIONS HARDER",
    "\tbicarbonate\tHCO3\tCharge = -1, \tMw =  61.018",
    "\thypochlorite\tClO\tCharge = -1, \tMw =  51.453",
    "\tchlorite\tClO2\tCharge = -1, \tMw =  67.453",
    "\tchlorate\tClO3\tCharge = -1, \tMw =  83.453",
    "\tperchlorate\tClO4\tCharge = -1, \tMw =  99.453",
    "\tnitrite\tNO2\tCharge = -1, \tMw =  46.010",
    "\tpermanganate\tMnO4\tCharge = -1, \tMw = 118.940",
    "\tphosphate\tPO4\tCharge = -3, \tMw =  94.970",
    "\tacetate\tC2H3O2\tCharge = -1, \tMw =  59.044",
    "\toxalate\tC2O4\tCharge = -2, \tMw =  88.020",
    "\tchromate\tCrO4\tCharge = -2, \tMw = 116.000",
    "\tdichromate\tCr2O7\tCharge = -2, \tMw = 216.000",
    "\tperoxide\tO2\tCharge = -2, \tMw =  32.000",
    "\tmonohydrogen phosphate\tHPO4\tCharge = -2, \tMw =  95.978",
    "\tdihydrogen phosphate\tH2PO4\tCharge = -1, \tMw =  96.986",
    "\tsulfite\tSO3\tCharge = -2, \tMw =  80.070",
    "\tbisulfite\tHSO3\tCharge = -1, \tMw =  81.078",
    "\tbisulfate\tHSO4\tCharge = -1, \tMw =  97.078",
    "\tthiosulfate\tS2O3\tCharge = -2, \tMw = 112.140",
    " ",
    " INPUT DATA - ANIONS NON-METAL",
    "\thydride\tH\tCharge = -1, \tMw =   1.008",
    "\tfluoride\tF\tCharge = -1, \tMw =  19.000",
    "\tchloride\tCl\tCharge = -1, \tMw =  35.453",
    "\tbromide\tBr\tCharge = -1, \tMw =  79.900",
    "\tiodide\tI\tCharge = -1, \tMw = 126.900",
    "\toxide\tO\tCharge = -2, \tMw =  16.000",
    " ",
    " INPUT DATA - ACIDS COMMON",
    "\thydrofluoric\tHF",
    "\thydrochloric\tHCl",
    "\thydrobromic\tHBr",
    "\thydroiodic\tHI",
    "\thydrocyanic\tHCN",
    "\tsulfuric\tH2SO4",
    "\tnitric\tHNO3",
    "\tphosphoric\tH3PO4",
    "\tcarbonic\tH2CO3",
    " ",
    " INPUT DATA - ACIDS HARDER",
    "\tnitrous\tHNO2",
    "\tsulfurous\tH2SO3",
    "\thydrosulfuric\tH2S",
    "\thypochlorous\tHClO",
    "\tchlorous\tHClO2",
    "\tchloric\tHClO3",
    "\tperchloric\tHClO4",
    "\tacetic\tHC2H3O2",
};
const std::vector<std::string> k1025Rows = {
    " ",
    " INPUT DATA - CATIONS SINGLE",
    "\tlithium\tLi\tCharge = +1, \tMw =   6.941",
    "\tsodium\tNa\tCharge = +1, \tMw =  22.990",
    "\tpotassium\tK\tCharge = +1, \tMw =  39.100",
    "\tmagnesium\tMg\tCharge = +2, \tMw =  24.310",
    "\tcalcium\tCa\tCharge = +2, \tMw =  40.080",
    " ",
    " INPUT DATA - CATIONS HARDER",
    "\tcesium\tCs\tCharge = +1, \tMw = 132.900",
    "\tberyllium\tBe\tCharge = +2, \tMw =   9.012",
    "\tbarium\tBa\tCharge = +2, \tMw = 137.300",
    "\taluminum\tAl\tCharge = +3, \tMw =  26.980",
    "\tsilver\tAg\tCharge = +1, \tMw = 107.900",
    "\tzinc\tZn\tCharge = +2, \tMw =  65.380",
    "\tammonium\tNH4\tCharge = +1, \tMw =  18.042",
    "\tmanganese\tMn\tCharge = +2, \tMw =  54.940",
    " ",
    " INPUT DATA - CATIONS MULTI-CHARGE",
    "\tiron\tFe\tCharge = +2, \tMw =  55.850",
    "\tiron\tFe\tCharge = +3, \tMw =  55.850",
    "\tcopper\tCu\tCharge = +1, \tMw =  63.550",
    "\tcopper\tCu\tCharge = +2, \tMw =  63.550",
    "\tcobalt\tCo\tCharge = +2, \tMw =  58.930",
    "\tcobalt\tCo\tCharge = +3, \tMw =  58.930",
    "\ttin\tSn\tCharge = +2, \tMw = 118.700",
    "\ttin\tSn\tCharge = +4, \tMw = 118.700",
    "\tlead\tPb\tCharge = +2, \tMw = 207.200",
    "\tlead\tPb\tCharge = +4, \tMw = 207.200",
    "\tmercury\tHg\tCharge = +2, \tMw = 200.600",
    "\tmercury\tHg2\tCharge = +2, \tMw = 401.200",
    " ",
    " INPUT DATA - CATIONS NON-METAL",
    "\tsulfur\tS\tCharge = +4, \tMw =  32.070",
    "\tsulfur\tS\tCharge = +6, \tMw =  32.070",
    "\tnitrogen\tN\tCharge = +3, \tMw =  14.010",
    "\tsilicon\tSi\tCharge = +4, \tMw =  28.090",
    "\tselenium\tSe\tCharge = +6, \tMw =  78.960",
    "\txenon\tXe\tCharge = +6, \tMw = 131.300",
    "\tboron\tB\tCharge = +3, \tMw =  10.810",
    "\tcarbon\tC\tCharge = +4, \tMw =  12.010",
    "\tiodine\tI\tCharge = +5, \tMw = 126.900",
    "\thydrogen\tH\tCharge = +1, \tMw =   1.008",
    "\tarsenic\tAs\tCharge = +3, \tMw =  74.920",
    "\tnitrogen\tN\tCharge = +2, \tMw =  14.010",
    "\tphosphorus\tP\tCharge = +5, \tMw =  30.970",
    " ",
    " INPUT DATA - ANIONS SIMPLE",
    "\tfluoride\tF\tCharge = -1, \tMw =  19.000",
    "\tchloride\tCl\tCharge = -1, \tMw =  35.453",
    "\tbromide\tBr\tCharge = -1, \tMw =  79.900",
    "\tiodide\tI\tCharge = -1, \tMw = 126.900",
    "\toxide\tO\tCharge = -2, \tMw =  16.000",
    "\tsulfide\tS\tCharge = -2, \tMw =  32.070",
    " ",
    " INPUT DATA - ANIONS HARDER",
    "\tnitrite\tNO2\tCharge = -1, \tMw =  46.010",
    "\tnitrate\tNO3\tCharge = -1, \tMw =  62.010",
    "\tsulfite\tSO3\tCharge = -2, \tMw =  80.070",
    "\tsulfate\tSO4\tCharge = -2, \tMw =  96.070",
    "\tbisulfate\tHSO4\tCharge = -1, \tMw =  97.078",
    "\thydroxide\tOH\tCharge = -1, \tMw =  17.008",
    "\tcyanide\tCN\tCharge = -1, \tMw =  26.020",
    "\tphosphate\tPO4\tCharge = -3, \tMw =  94.970",
    "\thydrogen phosphate\tHPO4\tCharge = -2, \tMw =  95.978",
    "\tdihydrogen phosphate\tH2PO4\tCharge = -1, \tMw =  96.986",
    "\tcarbonate\tCO3\tCharge = -2, \tMw =  60.010",
    "\tbicarbonate\tHCO3\tCharge = -1, \tMw =  61.018",
    "\thypochlorite\tClO\tCharge = -1, \tMw =  51.453",
    "\tchlorite\tClO2\tCharge = -1, \tMw =  67.453",
    "\tchlorate\tClO3\tCharge = -1, \tMw =  83.453",
    "\tperchlorate\tClO4\tCharge = -1, \tMw =  99.453",
    "\tacetate\tC2H3O2\tCharge = -1, \tMw =  59.044",
    "\tpermanganate\tMnO4\tCharge = -1, \tMw = 118.940",
    "\tdichromate\tCr2O7\tCharge = -2, \tMw = 216.000",
    "\tchromate\tCrO4\tCharge = -2, \tMw = 116.000",
    "\tperoxide\tO2\tCharge = -2, \tMw =  32.000",
    " ",
    " INPUT DATA - ANIONS NON-METAL",
    "\thydride\tH\tCharge = -1, \tMw =   1.008",
    "\tfluoride\tF\tCharge = -1, \tMw =  19.000",
    "\tchloride\tCl\tCharge = -1, \tMw =  35.453",
    "\tbromide\tBr\tCharge = -1, \tMw =  79.900",
    "\tiodide\tI\tCharge = -1, \tMw = 126.900",
    "\toxide\tO\tCharge = -2, \tMw =  16.000",
    " ",
    " INPUT DATA - ACIDS COMMON",
    "\thydrofluoric\tHF",
    "\thydrochloric\tHCl",
    "\thydrobromic\tHBr",
    "\thydroiodic\tHI",
    "\thydrocyanic\tHCN",
    "\tsulfuric\tH2SO4",
    "\tnitric\tHNO3",
    "\tcarbonic\tH2CO3",
    " ",
    " INPUT DATA - ACIDS HARDER",
    "\thydrosulfuric\tH2S",
    "\tnitrous\tHNO2",
    "\tphosphoric\tH3PO4",
    "\tsulfurous\tH2SO3",
    "\tacetic\tHC2H3O2",
};

class HelpTopicTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  // Opens the "window" on the topic and returns its list box items.
  const std::vector<std::string>& Show(int topic) {
    State().eHelp_Data = topic;
    ShowHelpTopic(window);
    return window.items;
  }
  testing::RecordingPlatform platform;
  testing::RecordingHelpWindow window;
};

TEST_F(HelpTopicTest, OpeningLineThenHeadingInTheListBoxSteps) {
  Show(HELP_PROGRAM_INFO);
  ASSERT_GE(window.items.size(), 2u);
  EXPECT_EQ(window.items[0], kOpeningItem);
  EXPECT_EQ(window.items[0].size(), 106u + 3u);
  EXPECT_EQ(window.items[1], HeadingItem("_VALTORIA"));
  const std::vector<std::string> first_steps(window.calls.begin(), window.calls.begin() + 6);
  EXPECT_EQ(first_steps,
            (std::vector<std::string>{"brushes", "list box", "font", "line", "tab stops", "line"}));
  EXPECT_EQ(window.tab_stops, (std::vector<int>{8, 96, 128}));
  EXPECT_EQ(State().pHelpListBox, &window);
  EXPECT_TRUE(platform.messages.empty());
}

// Topics whose bodies come from the naming and weight explanations: their headings here.
TEST_F(HelpTopicTest, EachTopicNumberHasItsHeadingTag) {
  // An explanation is opened over a compound of its kind.
  const struct {
    int topic;
    const char* tag;
    const char* formula = nullptr;
    int name_type = NAME_UNDEFINED;
  } cases[] = {
      {1000, "_VALTORIA"},
      {1001, "_SCREEN_2_1"},
      {1003, "_ERROR_CRASH"},
      {1004, "_SCREEN_4_1_Help_NametoStruct_Acid", "HNO3", NAME_ACID},
      {1005, "_SCREEN_4_1_Help_NametoStruct_TYPE_I", "NaCl", NAME_TYPE_I},
      {1006, "_SCREEN_4_1_Help_NametoStruct_TYPE_II", "FeCl3", NAME_TYPE_II},
      {1007, "_SCREEN_4_1_Help_NametoStruct_TYPE_III", "NO", NAME_TYPE_III},
      {1008, "_SCREEN_4_1_Help_StructToName_Acid", "HNO3", NAME_ACID},
      {1009, "_SCREEN_4_1_Help_StructToName_TYPE_I", "NaCl", NAME_TYPE_I},
      {1010, "_SCREEN_4_1_Help_StructToName_TYPE_II", "FeCl3", NAME_TYPE_II},
      {1011, "_SCREEN_4_1_Help_StructToName_TYPE_III", "NO", NAME_TYPE_III},
      {1013, "_SCREEN_4_1_REACTIONS"},
  };
  testing::LoadBook(BOOK_COLLEGE);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topic);
    if (c.formula != nullptr) {
      ASSERT_TRUE(testing::BuildCompound(BOOK_COLLEGE, c.formula, c.name_type));
    }
    window.items.clear();
    Show(c.topic);
    ASSERT_GE(window.items.size(), 2u);
    EXPECT_EQ(window.items[0], kOpeningItem);
    EXPECT_EQ(window.items[1], HeadingItem(c.tag));
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(HelpTopicTest, UnknownTopicsShowNoHelpAvailable) {
  for (int topic : {999, 1002, 1012, 0, 1014}) {
    SCOPED_TRACE(topic);
    window.items.clear();
    platform.messages.clear();
    ExpectItems(Show(topic), {kOpeningItem, HeadingItem("_No Help Available")});
    EXPECT_EQ(platform.messages, std::vector<std::string>{"No Help Available"});
  }
}

TEST_F(HelpTopicTest, ReactionsTopicFollowsTheReactionStep) {
  testing::LoadBook(BOOK_COLLEGE);
  const std::string heading = HeadingItem("_SCREEN_4_1_REACTIONS");
  // The weight steps: the periodic table, and on re-entry the reaction's weights after it.
  const struct {
    int step;
    const char* tag;
    std::size_t items;
  } weight_steps[] = {{REACTION_STEP_ENTERING_WEIGHT, "_STEP_ENTERING_WEIGHT", 3 + 45},
                      {REACTION_STEP_REENTERING_WEIGHT, "_STEP_REENTERING_WEIGHT", 3 + 45 + 29}};
  for (const auto& w : weight_steps) {
    window.items.clear();
    State().eReactionStep = w.step;
    const std::vector<std::string>& items = Show(HELP_REACTIONS);
    ASSERT_EQ(items.size(), w.items) << w.tag;
    EXPECT_EQ(items[2], HeadingItem(w.tag));
    EXPECT_EQ(items[3], "Periodic Table of Some of the Elements\n");
    if (w.step == REACTION_STEP_REENTERING_WEIGHT) {
      EXPECT_EQ(items[48], " Reactions With Weight\n");
    }
  }
  for (int step : {3812, 3815, -1}) {
    window.items.clear();
    State().eReactionStep = step;
    ExpectItems(Show(HELP_REACTIONS), {kOpeningItem, heading});
  }
  window.items.clear();
  State().eReactionStep = REACTION_STEP_EQUATION_SHOWN;
  ExpectItems(
      Show(HELP_REACTIONS),
      Concat({kOpeningItem, heading},
             Items(Concat(Concat(Concat(ProgramInfoLines(),
                                        {" ", " INPUT DATA - ", "General Chemistry, Chem 1045"}),
                                 k1045Rows),
                          kUpdateLines))));
}

TEST_F(HelpTopicTest, ProgramInformation) {
  ExpectItems(Show(HELP_PROGRAM_INFO),
              Concat({kOpeningItem, HeadingItem("_VALTORIA")}, Items(ProgramInfoLines())));
}

TEST_F(HelpTopicTest, BookListingOfEachBook) {
  const struct {
    int book;
    const char* title;
    const std::vector<std::string>* rows;
  } cases[] = {{BOOK_COLLEGE, "General Chemistry, Chem 1045", &k1045Rows},
               {BOOK_HIGH_SCHOOL, "General Chemistry, Chem 1025", &k1025Rows}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    testing::LoadBook(c.book);
    window.items.clear();
    const std::vector<std::string> lines =
        Concat(Concat(Concat(ProgramInfoLines(), {" ", " INPUT DATA - ", c.title}), *c.rows),
               kUpdateLines);
    ExpectItems(Show(HELP_BOOK_LISTING),
                Concat({kOpeningItem, HeadingItem("_SCREEN_2_1")}, Items(lines)));
  }
}

TEST_F(HelpTopicTest, CollegeBookSectionSizes) {
  testing::LoadBook(BOOK_COLLEGE);
  Show(HELP_BOOK_LISTING);
  std::vector<int> rows_per_section;
  for (const std::string& item : window.items) {
    if (item.rfind(" INPUT DATA - ", 0) == 0 && item.size() > 15)
      rows_per_section.push_back(0);
    else if (!rows_per_section.empty() && item[0] == '\t')
      ++rows_per_section.back();
  }
  EXPECT_EQ(rows_per_section, (std::vector<int>{7, 12, 6, 13, 9, 19, 6, 9, 8}));
}

TEST_F(HelpTopicTest, EmptyTablesGiveTitlesWithoutRows) {
  // Before a book is loaded every count is 0; a count below 0 lists no row at all.
  State().iMaxCationSingle = -1;
  Show(HELP_BOOK_LISTING);
  std::size_t title = 0;
  while (title < window.items.size() && window.items[title] != " INPUT DATA - CATIONS SINGLE\n") {
    ++title;
  }
  ASSERT_LT(title + 3, window.items.size());
  EXPECT_EQ(window.items[title - 2], "_INIT_CSTRING\n");
  EXPECT_EQ(window.items[title + 1], " \n");
  EXPECT_EQ(window.items[title + 2], " INPUT DATA - CATIONS HARDER\n");
  EXPECT_EQ(window.items[title + 3],
            "\t_INIT_CSTRING\t_INIT_CSTRING\tCharge = +-100, \tMw =  -0.001\n");
}

TEST(WeightTextTest, SevenCharactersWithThreeDecimals) {
  const struct {
    int weight;
    const char* text;
  } cases[] = {
      {0, "  0.000"},        {5, "   .005"},        {500, "   .500"},
      {1008, "  1.008"},     {6941, "  6.941"},     {22990, " 22.990"},
      {32070, " 32.070"},    {126900, "126.900"},   {401200, "401.200"},
      {999999, "999.999"},   {1000, "  1.000"},     {10, "   .010"},
      {1203600, "1203.600"}, {1000000, "1000.000"}, {2147483647, "2147483.647"},
      {-1, " -0.001"},       {-22990, "-22.990"},
  };
  for (const auto& c : cases) EXPECT_EQ(S42_Weight_Text(c.weight), c.text) << c.weight;
}

}  // namespace
}  // namespace valtoria
