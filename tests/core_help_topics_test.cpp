// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window's topics: opening and heading lines, the topic dispatch, the program
// information, both books' listings and the weight text they use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/help/build_settings.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/reactions/weight_text.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "tests/compound_sweep.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// This is a finished item with its line feeds already in it, so it is compared directly and must
// not pass through Items, which would add another. The same goes for HeadingItem.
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
  // The first list is taken by value and extended as a copy, so the shared constants passed in
  // stay unchanged.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void ExpectItems(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // The sizes must agree before the items are compared by index; if they differ, only this helper
  // is left.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << "item " << i;
  }
}

std::vector<std::string> ProgramInfoLines() {
  // Both the program information and the book listing open with these lines. Name, address and
  // mail come from the build settings, so a build with other values still passes. Lines of no, one
  // or two blanks are different items and must not be merged.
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
          " This program is being developed to help students in General Chemistry",
          " It includes Naming, Balancing Equations, Complete Reactions with and without weights ",
          std::string(" Teachers: make your own course at ") + kWebAddress + "/maker.html",
          std::string(" Teachers: see your class at a glance at ") + kWebAddress + "/class.html",
          " ",
          " As this is a DEVELOPMENTAL COPY, there can be errors",
          " Please report any crashes, errors messages or incorrect data",
          " To report an error, hit the PRINT button and email the ValtoriaHelp file",
          std::string(" to ") + kSupportEmail,
          " "};
}

// Only the program information topic goes on with this text; the book listing moves from the
// shared lines straight to its input data.
const std::vector<std::string> kWeakSpotsLines = {
    " ",
    " WEAK SPOTS FIRST (the box of the naming screen)",
    " Each problem is then the one whose ions and skills gain most from being practised now: those",
    " not met yet, and those you are about to forget, as your own answers show how fast you "
    "forget.",
    " One you got wrong comes back four problems later. An answer typed after the right one was",
    " shown counts as practice, not as knowing it.",
    " Tried on 900 simulated students of three kinds of memory, it meets every ion, and a week "
    "after",
    " 30 days of practice they recall about as much as with the random draw, more than with "
    "Leitner",
    " boxes (the share of the college book's salts recalled):",
    "\tProblems a day\t5\t10\t20",
    "\tWeak spots first\t41 %\t59 %\t83 %",
    "\tRandom draw\t39 %\t59 %\t82 %",
    "\tLeitner boxes\t25 %\t38 %\t73 %",
    " ",
};

// These lines close the book listing and are compared with its tail. Each begins with a blank,
// even the one with a tab, so the row count in CollegeBookSectionSizes does not take them for
// table rows.
const std::vector<std::string> kUpdateLines = {
    " ",
    " ",
    " \tUPDATES",
    " ",
    " 09-Nov-2010 3rd Experimental Release",
    " Separated Non-Metals into Non-Metals Cations & Anions",
    " ",
    " 26-April-2010 2nd Experimental Release",
    " Choices of different levels of Complexity",
    " Acids",
    " ",
    " 27-Mar-2010 1st Draft Experimental Release",
    " Basic Anion / Cations",
    " ",
    " 01-Jan-2015 1st Major Update",
    " All parts were working, added Weight to the starting materials",
    " ",
    " ",
    " "};

// The book's part of the listing: each table's title, then one row per row of the table, the
// row opening with its name and symbol (an acid's formula), in the table's order.
std::vector<std::string> BookSections(const ProgramState& s) {
  std::vector<std::string> lines;
  // The largest value is the last index, not a count, so the loop includes it: 6 gives seven rows,
  // 0 gives one and -1 gives none. The symbol function is passed in because acids keep their text
  // in Formula, while ions keep it in Symbol.
  auto section = [&](const char* title, const auto& table, int largest, auto symbol) {
    lines.push_back(" ");
    lines.push_back(title);
    for (int row = 0; row <= largest; ++row) {
      lines.push_back("\t" + table[row].Name + "\t" + symbol(table[row]));
    }
  };
  auto cation = [](const CationRecord& r) { return r.Symbol; };
  auto anion = [](const AnionRecord& r) { return r.Symbol; };
  auto acid = [](const AcidRecord& r) { return r.Formula; };
  // The order of these calls is the order of the listing, and the result is compared position by
  // position.
  section(" INPUT DATA - CATIONS SINGLE", s.sCationSingle, s.iMaxCationSingle, cation);
  section(" INPUT DATA - CATIONS HARDER", s.sCationHarder, s.iMaxCationHarder, cation);
  section(" INPUT DATA - CATIONS MULTI-CHARGE", s.sCationMulti, s.iMaxCationMulti, cation);
  section(" INPUT DATA - CATIONS NON-METAL", s.sCationNonMetal, s.iMaxCationNonMetal, cation);
  section(" INPUT DATA - ANIONS SIMPLE", s.sAnionSimple, s.iMaxAnionSimple, anion);
  section(" INPUT DATA - ANIONS HARDER", s.sAnionHarder, s.iMaxAnionHarder, anion);
  section(" INPUT DATA - ANIONS NON-METAL", s.sAnionNonMetal, s.iMaxAnionNonMetal, anion);
  section(" INPUT DATA - ACIDS COMMON", s.sAcidCommon, s.iMaxAcidCommon, acid);
  section(" INPUT DATA - ACIDS HARDER", s.sAcidHarder, s.iMaxAcidHarder, acid);
  return lines;
}

// Rows of the listing written out in full, of every kind, the widest weights among them.
struct GoldenRow {
  // The book whose listing must hold the line; the other book's run skips it.
  int book;
  const char* line;
};
// BookSections takes its text from the loaded tables and leaves out charge and weight, so these
// fixed lines are what pins those down. Weights are padded to seven characters, as in "  6.941"
// against "401.200", and an acid's row ends after its formula.
const GoldenRow kGoldenRows[] = {
    {BOOK_COLLEGE, "\tlithium\tLi\tCharge = +1, \tMw =   6.941"},
    {BOOK_COLLEGE, "\tammonium\tNH4\tCharge = +1, \tMw =  18.042"},
    {BOOK_COLLEGE, "\tmercury\tHg2\tCharge = +2, \tMw = 401.200"},
    {BOOK_COLLEGE, "\tphosphorus\tP\tCharge = +5, \tMw =  30.970"},
    {BOOK_COLLEGE, "\tchloride\tCl\tCharge = -1, \tMw =  35.453"},
    {BOOK_COLLEGE, "\tthiosulfate\tS2O3\tCharge = -2, \tMw = 112.140"},
    {BOOK_COLLEGE, "\thydride\tH\tCharge = -1, \tMw =   1.008"},
    {BOOK_COLLEGE, "\tperchloric\tHClO4"},
    {BOOK_HIGH_SCHOOL, "\tmanganese\tMn\tCharge = +2, \tMw =  54.940"},
    {BOOK_HIGH_SCHOOL, "\tlead\tPb\tCharge = +4, \tMw = 207.200"},
    {BOOK_HIGH_SCHOOL, "\tperchlorate\tClO4\tCharge = -1, \tMw =  99.453"},
    {BOOK_HIGH_SCHOOL, "\tsulfurous\tH2SO3"},
};

class HelpTopicTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  // Opens the "window" on the topic and returns its list box items.
  const std::vector<std::string>& Show(int topic) {
    // The topic is passed through the program state, as ShowHelpTopic takes only the window. The
    // returned reference is to the window's own list, which changes with the next call; tests that
    // show several topics clear it first and copy what they want to keep.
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
  // The opening line has 106 characters, followed by three line feeds.
  EXPECT_EQ(window.items[0].size(), 106u + 3u);
  EXPECT_EQ(window.items[1], HeadingItem("_VALTORIA"));
  // The tab stops are set between the opening line and the heading, so they are in place before
  // any row with tabs is written.
  const std::vector<std::string> first_steps(window.calls.begin(), window.calls.begin() + 6);
  EXPECT_EQ(first_steps,
            (std::vector<std::string>{"brushes", "list box", "font", "line", "tab stops", "line"}));
  EXPECT_EQ(window.tab_stops, (std::vector<int>{8, 96, 128}));
  // The window stays registered as the list box after the topic is shown; this pointer is where
  // the help lines are sent.
  EXPECT_EQ(State().pHelpListBox, &window);
  EXPECT_TRUE(platform.messages.empty());
}

// Topics whose bodies come from the naming and weight explanations: their headings here.
TEST_F(HelpTopicTest, EachTopicNumberHasItsHeadingTag) {
  // An explanation is opened over a compound of its kind.
  const struct {
    int topic;
    const char* tag;
    // Null for topics that need no compound; name_type is then not used.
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
      // This puts the compound and its name type into the program state, where the explanation
      // finds it. It needs the college book loaded above. FeCl3 serves for type II, since iron has
      // more than one charge, and NO for type III, a compound of two non-metals.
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
  // 1002 and 1012 are gaps inside the range of topic numbers, 0 and 1014 lie outside it, and 999
  // has no topic either.
  for (int topic : {999, 1002, 1012, 0, 1014}) {
    SCOPED_TRACE(topic);
    window.items.clear();
    platform.messages.clear();
    // An unknown topic still gets its opening line and a heading, but no body; the message box is
    // shown as well, once.
    ExpectItems(Show(topic), {kOpeningItem, HeadingItem("_No Help Available")});
    EXPECT_EQ(platform.messages, std::vector<std::string>{"No Help Available"});
  }
}

TEST_F(HelpTopicTest, ReactionsTopicFollowsTheReactionStep) {
  testing::LoadBook(BOOK_COLLEGE);
  const std::string heading = HeadingItem("_SCREEN_4_1_REACTIONS");
  // The weight steps: the periodic table, and on re-entry the reaction's weights after it.
  const struct {
    // The item counts are sums: 3 for the opening line, the topic's heading and the step's own
    // heading, 45 for the periodic table and, on re-entry, 29 for the reaction's weights.
    int step;
    const char* tag;
    std::size_t items;
  } weight_steps[] = {{STEP_ENTERING_WEIGHT, "_STEP_ENTERING_WEIGHT", 3 + 45},
                      {STEP_REENTERING_WEIGHT, "_STEP_REENTERING_WEIGHT", 3 + 45 + 29}};
  for (const auto& w : weight_steps) {
    window.items.clear();
    State().eReactionStep = w.step;
    const std::vector<std::string>& items = Show(HELP_REACTIONS);
    // The exact size is asserted first, which keeps the indexes below within the list.
    ASSERT_EQ(items.size(), w.items) << w.tag;
    EXPECT_EQ(items[2], HeadingItem(w.tag));
    EXPECT_EQ(items[3], "Periodic Table of Some of the Elements\n");
    if (w.step == STEP_REENTERING_WEIGHT) {
      // Index 48 is 3 + 45, the first item after the periodic table.
      EXPECT_EQ(items[48], " Reactions With Weight\n");
    }
  }
  // Steps without help of their own show only the topic's heading, and the list ends there.
  for (int step : {3812, 3815, -1}) {
    window.items.clear();
    State().eReactionStep = step;
    ExpectItems(Show(HELP_REACTIONS), {kOpeningItem, heading});
  }
  // With the equation on screen: the book listing, as topic 1001 gives it.
  window.items.clear();
  // A copy is needed, because the window's list is cleared and filled again before the two are
  // compared.
  std::vector<std::string> listing = Show(HELP_BOOK_LISTING);
  ASSERT_GT(listing.size(), 2u);
  // The heading is the only item in which the two topics differ, so it is swapped before the
  // comparison.
  listing[1] = heading;
  window.items.clear();
  State().eReactionStep = STEP_EQUATION;
  ExpectItems(Show(HELP_REACTIONS), listing);
}

TEST_F(HelpTopicTest, ProgramInformation) {
  ExpectItems(Show(HELP_PROGRAM_INFO), Concat({kOpeningItem, HeadingItem("_VALTORIA")},
                                              Items(Concat(ProgramInfoLines(), kWeakSpotsLines))));
}

TEST_F(HelpTopicTest, BookListingOfEachBook) {
  const struct {
    int book;
    const char* title;
  } cases[] = {{BOOK_COLLEGE, "General Chemistry, Chem 1045"},
               {BOOK_HIGH_SCHOOL, "General Chemistry, Chem 1025"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    testing::LoadBook(c.book);
    window.items.clear();
    const std::vector<std::string>& items = Show(HELP_BOOK_LISTING);
    const std::vector<std::string> before =
        Concat({kOpeningItem, HeadingItem("_SCREEN_2_1")},
               Items(Concat(ProgramInfoLines(), {" ", " INPUT DATA - ", c.title})));
    // The expected rows are read from the program state, so this has to follow LoadBook for the
    // same book.
    const std::vector<std::string> sections = BookSections(State());
    // With the total right, the three slices below, lines before the tables, the tables and the
    // updates, cover the listing without a gap or an overlap.
    ASSERT_EQ(items.size(), before.size() + sections.size() + kUpdateLines.size());
    ExpectItems(std::vector<std::string>(items.begin(), items.begin() + before.size()), before);
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const std::string& item = items[before.size() + i];
      // Only the start of the row is compared here, as the expected text stops after the name and
      // symbol.
      EXPECT_EQ(item.substr(0, sections[i].size()), sections[i]) << "item " << i;
      // A row goes on only with its charge and weight (a cation's or anion's) or ends.
      const std::string rest = item.substr(sections[i].size());
      EXPECT_TRUE(rest == "\n" || rest.rfind("\tCharge = ", 0) == 0) << item;
    }
    ExpectItems(std::vector<std::string>(items.end() - kUpdateLines.size(), items.end()),
                Items(kUpdateLines));
    for (const GoldenRow& golden : kGoldenRows) {
      if (golden.book != c.book) continue;
      // Found anywhere in the listing is enough, since the order of the rows is checked above.
      EXPECT_NE(std::find(items.begin(), items.end(), std::string(golden.line) + "\n"), items.end())
          << golden.line;
    }
  }
}

TEST_F(HelpTopicTest, CollegeBookSectionSizes) {
  testing::LoadBook(BOOK_COLLEGE);
  Show(HELP_BOOK_LISTING);
  std::vector<int> rows_per_section;
  for (const std::string& item : window.items) {
    // The plain " INPUT DATA - " line above the book's title is 15 characters with its line feed,
    // so the size test leaves it out and only titles with a table name open a new section.
    if (item.rfind(" INPUT DATA - ", 0) == 0 && item.size() > 15)
      rows_per_section.push_back(0);
    else if (!rows_per_section.empty() && item[0] == '\t')
      ++rows_per_section.back();
  }
  // Each figure is one more than the table's last index: the single cations end at index 6 and so
  // give 7 rows.
  EXPECT_EQ(rows_per_section, (std::vector<int>{7, 12, 6, 13, 9, 19, 6, 9, 8}));
}

TEST_F(HelpTopicTest, EmptyTablesGiveTitlesWithoutRows) {
  // Before a book is loaded every count is 0; a count below 0 lists no row at all.
  State().iMaxCationSingle = -1;
  Show(HELP_BOOK_LISTING);
  std::size_t title = 0;
  // The search also stops at the end of the list; the assertion after it then fails if the title
  // was not found or too little follows it.
  while (title < window.items.size() && window.items[title] != " INPUT DATA - CATIONS SINGLE\n") {
    ++title;
  }
  ASSERT_LT(title + 3, window.items.size());
  // The item two before the first title is the book's own title, still unset as no book was
  // loaded.
  EXPECT_EQ(window.items[title - 2], "_INIT_CSTRING\n");
  EXPECT_EQ(window.items[title + 1], " \n");
  // The next title follows after one blank line, so the table with -1 printed no row.
  EXPECT_EQ(window.items[title + 2], " INPUT DATA - CATIONS HARDER\n");
  // A last index of 0 still lists row 0, here an unset record. The cation's fixed plus stands
  // before the stored -100, and the weight of -1 thousandth prints as -0.001.
  EXPECT_EQ(window.items[title + 3],
            "\t_INIT_CSTRING\t_INIT_CSTRING\tCharge = +-100, \tMw =  -0.001\n");
}

// Weights are whole thousandths, so 6941 reads 6.941. Between 1 and 999 the digit before the point
// is left blank, as in "   .005", but 0 and -1 keep theirs. Seven characters is the least width
// and not a limit: from 1000000 the text grows, up to "2147483.647" for the largest int, and no
// digit is lost.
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
