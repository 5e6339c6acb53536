// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// "Show WHY": each explanation topic, line by line, for a compound of each kind, and every
// compound of both books in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/engine/compound.h"
#include "core/help/help_output.h"
#include "core/naming/explanations.h"
#include "core/naming/naming_flow.h"
#include "core/state/program_state.h"
#include "tests/compound_sweep.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using Lines = std::vector<std::string>;

// The first item of each listing, compared whole, so the blanks and the three line breaks at its
// end count too.
const std::string kOpeningItem =
    " *****     *****     *****     *****     *****     *****     *****     *****     *****     "
    "*****     *****\n\n\n";

// The books spell the non-metal phosphorus cation as they spell it; rows write it as {P}.
const std::string kPhosphorus = "{P}";

// What the help window lists for the topic of the compound in the program state.
Lines ListedTopic(int topic) {
  // The topic is read from the program state, and so is the compound, which the caller must have
  // built before. An earlier compound left in the state would be explained without complaint.
  State().eHelp_Data = topic;
  testing::RecordingHelpWindow window;
  // The list box goes with the window, also when the topic ends the program.
  struct Forget {
    // Runs on a normal return and while an exception unwinds. It is declared after the window and
    // therefore destroyed before it, so the state's pointer is cleared while the list box still
    // exists and cannot dangle into the next test.
    ~Forget() { State().pHelpListBox = nullptr; }
  } forget;
  ShowHelpTopic(window);
  // The items are copied into the result before the window is destroyed.
  return window.items;
}

// One compound explained in one direction. Book, formula and name type choose the compound to
// build, the topic chooses the explanation, and the tag and lines are what the window must list.
struct Row {
  const char* label;
  int book;
  // Written as the program itself writes it, with parentheses around a repeated polyatomic ion, as
  // in Ca(NO3)2.
  const char* formula;
  int name_type;
  // 1004 to 1007 go from name to structure, for an acid and Types I, II and III in that order;
  // 1008 to 1011 go from structure to name in the same order. The topic has to fit name_type,
  // otherwise the listing ends in a fatal error.
  int topic;
  // Appears in the second item of the listing, between asterisks.
  const char* tag;
  // Everything after the two opening items, without the line break that ends each item: the test
  // appends it. {P} may stand for the phosphorus cation.
  Lines lines;
};

// Lets gtest name a failing row by its label instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.label;
}

// The lines no compound changes, shared by the rows of a topic.
const Lines kTypeIToStructureIntro = {
    " ",
    " This is a Type I Compound!",
    " The name does not show the charges",
    " There are no Roman Numerals [ (I), (II) ] which would indicate a Type II",
    " There are no Greek Prefixes [ mono, di ] which would indicate a Type III",
    " ",
    " The Cation and Anion each can have only one possible charge",
    " You need to memorize them or determine them from the Periodic Table",
    " ",
    " The Cation has a Positive Charge",
    " The Net Positive charge = ",
    " .....The number of Cations times the Cation Positive Charge "};
const Lines kTypeIToStructureAnion = {
    " ", " The Anion has a Negative Charge",
    " The Net Negative charge = ", " .....The number of Anions times the Anion Negative Charge"};
// Holds for all Type II compounds, mercury (I) included; the numeral and the charge themselves
// come in the row's own lines, since for Hg2 they differ: (I) with +2.
const Lines kTypeIIToStructureIntro = {
    " ", " This is a Type II or Multi-Charged Cation",
    " You know this because there is a Roman Number between the Cation and Anion",
    " The Roman Number shows the charge of the Cation", " "};
// Ends with a blank line, after which each row gives its own sentences on the two counts.
const Lines kTypeIIIToStructureIntro = {
    " ",
    " This is a Type III or Non-Metal Compound",
    " There are no Metals, so it is a Type III",
    " ",
    " Greek Prefixes are used to represent the number of atoms/polyatomics",
    " Mono is not used for the Cation",
    " "};
// {C} stands for the symbol of the cation and is filled in by WithCation. The text is the same for
// a polyatomic cation: ammonium sulfide expects these sentences with NH4.
const Lines kTypeIToNameIntro = {
    " ",
    " '{C}' can have only one charge",
    " You recognize this because '{C}' is not one of the multicharged ions",
    " '{C}'  is a Metal ( vs a Type III Non-Metal ) due to its location on the periodic table",
    " It must be a singly charged Cation - can have only one charge",
    " So, it is a Type I Compound, you just name it",
    " "};
// Follows an ion of a single element. The choice between this and the next block is made for each
// ion, not for the compound: calcium nitrate has this one after Ca and the polyatomic one after
// NO3, ammonium sulfide the other way round.
const Lines kMemorized = {" You know this because you memorized it",
                          " Or because you notice its position on the Periodic Table"};
const Lines kMemorizedPoly = {" You know this because you memorized the charge on this PolyAtomic"};
// Stands after the anion's charge and before the closing summary, whatever the two ions are.
const Lines kTypeIToNameEnd = {" Again, you do not need this info to name Type I compounds", " ",
                               " For Type I compounds, you just name the Cation and Anion",
                               " For the Anion, replace any 'ine' with 'ide'", " "};
// Names no ion, so it needs no placeholder. The rows go on from here with the symbols, then work
// back from the anions' total charge to the numeral.
const Lines kTypeIIToNameIntro = {
    " ",
    " This is a Type II Compound",
    " It is associated with Cations that can have more than one charge",
    " You recognize this as you memorized the Cations that have more than one charge",
    " ",
    " For Type II Compounds, you put the name of the Cation",
    " Then the charge of the Cation in Roman Numerals with parentheses",
    " Then you put the name of the Anion",
    " "};
// The prefixes listed here end at 8; the rows below use mono, di and penta.
const Lines kTypeIIIToNameIntro = {
    " ",
    " This is a Type III Compound",
    " It is associated with a Cation that is a Non-Metal",
    " You recognize this as you will use the Greek prefixes",
    " 1=Mono, 2=Di, 3=Tri, 4=Tetra, 5=Penta, 6=Hexa, 7=Hepta, 8=Octa",
    " indicating the number of elements ",
    " Note:  Mono Cation Name is not used if there is only one Cation",
    " ",
    " You do not need to know the charges on the Cation or Anion",
    " ",
    " For Type III Compound, you put the name of the Cation then the Anion",
    " If there is more than one Cation / Anion",
    " Use the Greek Prefix to indicate the number of Cations and Anions",
    " "};

// Chains shared blocks and a row's own lines in the order given. The parts are copied, so a shared
// block can serve any number of rows.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Puts the symbol in for {C}.
Lines WithCation(const Lines& lines, const std::string& symbol) {
  Lines out;
  // Each line is taken by value, so the shared block keeps its placeholders for the next symbol.
  for (std::string line : lines) {
    // Searches from the start again after each replacement until none is left; 3 is the length of
    // {C}. A symbol that itself contained {C} would keep the loop running for ever.
    for (std::size_t at; (at = line.find("{C}")) != std::string::npos;) line.replace(at, 3, symbol);
    out.push_back(line);
  }
  return out;
}

// Short names for the two books, to keep the table rows readable.
constexpr int kHigh = BOOK_HIGH_SCHOOL;
constexpr int kCollege = BOOK_COLLEGE;

// One tag for each direction and type; the two acid rows write theirs out in place.
const char kToStructureI[] = "_SCREEN_4_1_Help_NametoStruct_TYPE_I";
const char kToStructureII[] = "_SCREEN_4_1_Help_NametoStruct_TYPE_II";
const char kToStructureIII[] = "_SCREEN_4_1_Help_NametoStruct_TYPE_III";
const char kToNameI[] = "_SCREEN_4_1_Help_StructToName_TYPE_I";
const char kToNameII[] = "_SCREEN_4_1_Help_StructToName_TYPE_II";
const char kToNameIII[] = "_SCREEN_4_1_Help_StructToName_TYPE_III";

// The table is filled at start-up from the constants above. Within one source file these are
// initialized in the order they are written, so a shared block has to stand before the table that
// copies it. The numbers in a row follow from the charges: for Fe2O3, 2 cations times +3 give +6
// and 3 anions times -2 give -6, and the sum must be zero. To name it, the anions' -6 calls for +6
// on the iron, +3 on each of the two, hence (III).
const Row kRows[] = {
    // Name to structure ------------------------------------------------------------------
    {"NaClToStructure", kCollege, "NaCl", NAME_TYPE_I, 1005, kToStructureI,
     Join({{" Name to Structure, Type I", " sodium chloride = NaCl"},
           kTypeIToStructureIntro,
           {" The 'sodium' Cation is 'Na', it has a charge of  +1 ",
            " One 'Na' with a +1 charge has a Net Positive Charge of +1"},
           kTypeIToStructureAnion,
           {" The 'chloride' Anion is 'Cl'.  It has a charge of -1",
            " One 'Cl' with a -1 charge has a Net Negative Charge of -1", " ",
            " To get a neutral compound, you need One +1  'Na' and One -1  'Cl'",
            " No subscript is used if the number of Cations is one",
            " No subscript is used if the number of Anions is one", " ", " sodium chloride = NaCl",
            " "}})},
    {"Na2OToStructure", kHigh, "Na2O", NAME_TYPE_I, 1005, kToStructureI,
     Join({{" Name to Structure, Type I", " sodium oxide = Na2O"},
           kTypeIToStructureIntro,
           {" The 'sodium' Cation is 'Na', it has a charge of  +1 ",
            " Two 'Na' with a +1 charge has a Net Positive Charge of +2"},
           kTypeIToStructureAnion,
           {" The 'oxide' Anion is 'O'.  It has a charge of -2",
            " One 'O' with a -2 charge has a Net Negative Charge of -2", " ",
            " To get a neutral compound, you need Two +1  'Na' and One -2  'O'",
            " The number of Cations are put after the ion as a subscript",
            " No subscript is used if the number of Anions is one", " ", " sodium oxide = Na2O",
            " "}})},
    {"CalciumNitrateToStructure", kCollege, "Ca(NO3)2", NAME_TYPE_I, 1005, kToStructureI,
     Join({{" Name to Structure, Type I", " calcium nitrate = Ca(NO3)2"},
           kTypeIToStructureIntro,
           {" The 'calcium' Cation is 'Ca', it has a charge of  +2 ",
            " One 'Ca' with a +2 charge has a Net Positive Charge of +2"},
           kTypeIToStructureAnion,
           {" The 'nitrate' Anion is 'NO3'.  It has a charge of -1",
            " Two 'NO3' with a -1 charge has a Net Negative Charge of -2", " ",
            " To get a neutral compound, you need One +2  'Ca' and Two -1  'NO3'",
            " No subscript is used if the number of Cations is one",
            " The number of Anions are put after the ion as a subscript",
            " If the Anion is a Polyatomic, it is contained within parentheses", " ",
            " calcium nitrate = Ca(NO3)2", " "}})},
    // A polyatomic cation brings its own sentence, never the anion's.
    {"AmmoniumSulfideToStructure", kHigh, "(NH4)2S", NAME_TYPE_I, 1005, kToStructureI,
     Join({{" Name to Structure, Type I", " ammonium sulfide = (NH4)2S"},
           kTypeIToStructureIntro,
           {" The 'ammonium' Cation is 'NH4', it has a charge of  +1 ",
            " Two 'NH4' with a +1 charge has a Net Positive Charge of +2"},
           kTypeIToStructureAnion,
           {" The 'sulfide' Anion is 'S'.  It has a charge of -2",
            " One 'S' with a -2 charge has a Net Negative Charge of -2", " ",
            " To get a neutral compound, you need Two +1  'NH4' and One -2  'S'",
            " The number of Cations are put after the ion as a subscript",
            " If the Cation is a Polyatomic, it is contained within parentheses",
            " No subscript is used if the number of Anions is one", " ",
            " ammonium sulfide = (NH4)2S", " "}})},
    {"IronIIIOxideToStructure", kHigh, "Fe2O3", NAME_TYPE_II, 1006, kToStructureII,
     Join({{" Name to Structure, Type II", " iron (III) oxide = Fe2O3"},
           kTypeIIToStructureIntro,
           {" Roman Numeral: '(III)' is a Cation, or 'iron' with a charge of PLUS:  +3 ", " ",
            " The Anion is 'oxide' or 'O' and has a charge of -2 ",
            " You know this because you memorized the Anions and their charges",
            "    or you determine them from the Periodic Table", " ",
            " If you combine a +3 Cation with a -2 Anion",
            " You will need '2' Cation for each '3' Anion to give a neutral compound", " ",
            " 2 CATION Times +3 Charge = +6    3 ANION Times -2 Charge = -6 ", " ",
            " The number of Cations are put after the ion as a subscript, a 1 would be assumed",
            " ", " The number of Anions are put after the ion as a subscript, a 1 would be assumed",
            " ", " iron (III) oxide = Fe2O3", " "}})},
    // A count of one has no sentence at all.
    {"IronIIOxideToStructure", kHigh, "FeO", NAME_TYPE_II, 1006, kToStructureII,
     Join({{" Name to Structure, Type II", " iron (II) oxide = FeO"},
           kTypeIIToStructureIntro,
           {" Roman Numeral: '(II)' is a Cation, or 'iron' with a charge of PLUS:  +2 ", " ",
            " The Anion is 'oxide' or 'O' and has a charge of -2 ",
            " You know this because you memorized the Anions and their charges",
            "    or you determine them from the Periodic Table", " ",
            " If you combine a +2 Cation with a -2 Anion",
            " You will need '1' Cation for each '1' Anion to give a neutral compound", " ",
            " 1 CATION Times +2 Charge = +2    1 ANION Times -2 Charge = -2 ", " ",
            " iron (II) oxide = FeO", " "}})},
    {"IronIIINitrateToStructure", kCollege, "Fe(NO3)3", NAME_TYPE_II, 1006, kToStructureII,
     Join({{" Name to Structure, Type II", " iron (III) nitrate = Fe(NO3)3"},
           kTypeIIToStructureIntro,
           {" Roman Numeral: '(III)' is a Cation, or 'iron' with a charge of PLUS:  +3 ", " ",
            " The Anion is 'nitrate' or 'NO3' and has a charge of -1 ",
            " You know this because you memorized the Anions and their charges",
            "    or you determine them from the Periodic Table", " ",
            " If you combine a +3 Cation with a -1 Anion",
            " You will need '1' Cation for each '3' Anion to give a neutral compound", " ",
            " 1 CATION Times +3 Charge = +3    3 ANION Times -1 Charge = -3 ", " ",
            " The number of Anions are put after the ion as a subscript, a 1 would be assumed",
            " The Anion (NO3 is a Polyatomic, it is contained within parentheses", " ",
            " iron (III) nitrate = Fe(NO3)3", " "}})},
    // The numeral is the compound's: Hg2 carries +2 and is mercury (I).
    {"MercuryIChlorideToStructure", kCollege, "Hg2Cl2", NAME_TYPE_II, 1006, kToStructureII,
     Join({{" Name to Structure, Type II", " mercury (I) chloride = Hg2Cl2"},
           kTypeIIToStructureIntro,
           {" Roman Numeral: '(I)' is a Cation, or 'mercury' with a charge of PLUS:  +2 ", " ",
            " The Anion is 'chloride' or 'Cl' and has a charge of -1 ",
            " You know this because you memorized the Anions and their charges",
            "    or you determine them from the Periodic Table", " ",
            " If you combine a +2 Cation with a -1 Anion",
            " You will need '1' Cation for each '2' Anion to give a neutral compound", " ",
            " 1 CATION Times +2 Charge = +2    2 ANION Times -1 Charge = -2 ", " ",
            " The number of Anions are put after the ion as a subscript, a 1 would be assumed", " ",
            " mercury (I) chloride = Hg2Cl2", " "}})},
    {"DiphosphorusPentaoxideToStructure", kCollege, "P2O5", NAME_TYPE_III, 1007, kToStructureIII,
     Join({{" Name to Structure, Type III", " di{P} pentaoxide = P2O5"},
           kTypeIIIToStructureIntro,
           {" The di says there is  2  P", " ", " The penta says there is  5  O", " ",
            " di{P} pentaoxide = P2O5", " "}})},
    {"NitrogenMonooxideToStructure", kCollege, "NO", NAME_TYPE_III, 1007, kToStructureIII,
     Join({{" Name to Structure, Type III", " nitrogen monooxide = NO"},
           kTypeIIIToStructureIntro,
           {" The absence of a Mono says there is only one 'N' ", " ",
            " The mono says there is  1  O", " ", " nitrogen monooxide = NO", " "}})},
    {"NitricAcidToStructure",
     kCollege,
     "HNO3",
     NAME_ACID,
     1004,
     "_SCREEN_4_1_Help_NametoStruct_Acid",
     {" ", " Name to Structure of an Acid", " nitric acid = HNO3", " ",
      "Give the Structure of  nitric acid", " ", "The Correct Structure is  HNO3", " ",
      "It's an ACID, so the first symbol is H for an Acid ",
      "Then you need to memorize the acid names ", " "}},

    // Structure to name ------------------------------------------------------------------
    {"NaClToName", kCollege, "NaCl", NAME_TYPE_I, 1009, kToNameI,
     Join({{" Structure to Name, Type I", " NaCl = sodium chloride"},
           WithCation(kTypeIToNameIntro, "Na"),
           {" 'Na' is 'sodium' and has a +1 Charge", " "},
           kMemorized,
           {" But you do not need to know the Charge on the Ion to name Type I compounds!", " ",
            " 'Cl' is 'chloride' and has a -1 Charge"},
           kMemorized,
           kTypeIToNameEnd,
           {" NaCl = sodium chloride", " "}})},
    {"Na2OToName", kHigh, "Na2O", NAME_TYPE_I, 1009, kToNameI,
     Join({{" Structure to Name, Type I", " Na2O = sodium oxide"},
           WithCation(kTypeIToNameIntro, "Na"),
           {" 'Na' is 'sodium' and has a +1 Charge", " "},
           kMemorized,
           {" But you do not need to know the Charge on the Ion to name Type I compounds!", " ",
            " 'O' is 'oxide' and has a -2 Charge"},
           kMemorized,
           kTypeIToNameEnd,
           {" Na2O = sodium oxide", " "}})},
    {"CalciumNitrateToName", kCollege, "Ca(NO3)2", NAME_TYPE_I, 1009, kToNameI,
     Join({{" Structure to Name, Type I", " Ca(NO3)2 = calcium nitrate"},
           WithCation(kTypeIToNameIntro, "Ca"),
           {" 'Ca' is 'calcium' and has a +2 Charge", " "},
           kMemorized,
           {" But you do not need to know the Charge on the Ion to name Type I compounds!", " ",
            " 'NO3' is 'nitrate' and has a -1 Charge"},
           kMemorizedPoly,
           kTypeIToNameEnd,
           {" Ca(NO3)2 = calcium nitrate", " "}})},
    {"AmmoniumSulfideToName", kHigh, "(NH4)2S", NAME_TYPE_I, 1009, kToNameI,
     Join({{" Structure to Name, Type I", " (NH4)2S = ammonium sulfide"},
           WithCation(kTypeIToNameIntro, "NH4"),
           {" 'NH4' is 'ammonium' and has a +1 Charge", " "},
           kMemorizedPoly,
           {" But you do not need to know the Charge on the Ion to name Type I compounds!", " ",
            " 'S' is 'sulfide' and has a -2 Charge"},
           kMemorized,
           kTypeIToNameEnd,
           {" (NH4)2S = ammonium sulfide", " "}})},
    // Item 20 is all the cations' charge, item 21 one cation's.
    {"IronIIIOxideToName", kHigh, "Fe2O3", NAME_TYPE_II, 1010, kToNameII,
     Join({{" Structure to Name, Type II", " Fe2O3 = iron (III) oxide"},
           kTypeIIToNameIntro,
           {" 'Fe' is iron", " 'O' is oxide", " ",
            " Determine the Cation charge from the net charge of the Anion", " ",
            " oxide has a charge of -2 ", " 3 oxide has a charge of -6 ", " ",
            " 'iron' then must have a charge of +6 ",
            " This +3 Charge generates the Cation Roman Numeral Charge of (III)",
            " You name the compound from the Cation:  iron",
            " Charge of the Cation in Roman Numerals:  (III)",
            " You add the name of the Anion: oxide", " ", " Fe2O3 = iron (III) oxide", " "}})},
    {"IronIIOxideToName", kHigh, "FeO", NAME_TYPE_II, 1010, kToNameII,
     Join({{" Structure to Name, Type II", " FeO = iron (II) oxide"},
           kTypeIIToNameIntro,
           {" 'Fe' is iron", " 'O' is oxide", " ",
            " Determine the Cation charge from the net charge of the Anion", " ",
            " oxide has a charge of -2 ", " 1 oxide has a charge of -2 ", " ",
            " 'iron' then must have a charge of +2 ",
            " This +2 Charge generates the Cation Roman Numeral Charge of (II)",
            " You name the compound from the Cation:  iron",
            " Charge of the Cation in Roman Numerals:  (II)",
            " You add the name of the Anion: oxide", " ", " FeO = iron (II) oxide", " "}})},
    {"MercuryIChlorideToName", kCollege, "Hg2Cl2", NAME_TYPE_II, 1010, kToNameII,
     Join({{" Structure to Name, Type II", " Hg2Cl2 = mercury (I) chloride"},
           kTypeIIToNameIntro,
           {" 'Hg2' is mercury", " 'Cl' is chloride", " ",
            " Determine the Cation charge from the net charge of the Anion", " ",
            " chloride has a charge of -1 ", " 2 chloride has a charge of -2 ", " ",
            " 'mercury' then must have a charge of +2 ",
            " This +2 Charge generates the Cation Roman Numeral Charge of (I)",
            " You name the compound from the Cation:  mercury",
            " Charge of the Cation in Roman Numerals:  (I)",
            " You add the name of the Anion: chloride", " ", " Hg2Cl2 = mercury (I) chloride",
            " "}})},
    {"DiphosphorusPentaoxideToName", kCollege, "P2O5", NAME_TYPE_III, 1011, kToNameIII,
     Join({{" Structure to Name, Type III", " P2O5 = di{P} pentaoxide"},
           kTypeIIIToNameIntro,
           {" 'P' is {P}, di indicates 2 Cations", " 'O' is oxide, penta indicates 5 Anions", " ",
            " P2O5 = di{P} pentaoxide", " "}})},
    {"NitrogenMonooxideToName", kCollege, "NO", NAME_TYPE_III, 1011, kToNameIII,
     Join({{" Structure to Name, Type III", " NO = nitrogen monooxide"},
           kTypeIIIToNameIntro,
           {" 'N' is nitrogen, No Mono indicates only one",
            " 'O' is oxide, mono indicates 1 Anions", " ", " NO = nitrogen monooxide", " "}})},
    {"NitricAcidToName",
     kCollege,
     "HNO3",
     NAME_ACID,
     1008,
     "_SCREEN_4_1_Help_StructToName_Acid",
     {" Structure to Name of an Acid", " HNO3 = nitric acid", " ", " Give the Name of  HNO3", " ",
      "It begins with an 'H', so it's an Acid ", "Then you need to memorize the acid names ",
      " HNO3 is nitric acid", " "}},
};

// Runs one table row at a time: build the compound into the program state, complete the expected
// text, list the topic and compare item by item.
class ExplanationLinesTest : public ::testing::TestWithParam<Row> {
 protected:
  // gtest makes a new fixture for each row, so the exits recorded here belong to that row alone.
  testing::RecordingPlatform platform;
};

TEST_P(ExplanationLinesTest, ListsTheHeadingAndEveryLineInOrder) {
  const Row& row = GetParam();
  // Stops the test if the compound cannot be built, because both the expected spelling and the
  // listing are read from the state it fills.
  ASSERT_TRUE(testing::BuildCompound(row.book, row.formula, row.name_type));
  // The spelling of the phosphorus cation is the book's, whichever it is.
  const std::string phosphorus = State().sCationSelected.Name;
  // The two opening items are put in front here, since they are not part of a row's lines. They
  // carry their own line breaks and blanks and get no further "\n".
  Lines expected = {kOpeningItem, " *****     *****     *****     " + std::string(row.tag) +
                                      "     *****     *****     *****     \n\n\n"};
  // Works on a copy, as the row belongs to the table shared by the whole suite.
  for (std::string line : row.lines) {
    for (std::size_t at; (at = line.find(kPhosphorus)) != std::string::npos;) {
      // Reached only where a line holds {P}. The spelling is taken from the state, so this check
      // keeps a wrong cation from being copied into the expected text and then matching itself.
      // For P2O5 the name becomes diphosphorus or diphosphorous pentaoxide.
      EXPECT_TRUE(phosphorus == "phosphorus" || phosphorus == "phosphorous");
      line.replace(at, kPhosphorus.size(), phosphorus);
    }
    expected.push_back(line + "\n");
  }
  const Lines listed = ListedTopic(row.topic);
  // Goes on to the end of the longer list, so a missing or a surplus item shows up as "(none)"
  // against the text on the other side. Each difference is reported with its position instead of
  // as two whole lists.
  for (std::size_t i = 0; i < std::max(listed.size(), expected.size()); ++i) {
    EXPECT_EQ(i < listed.size() ? listed[i] : "(none)",
              i < expected.size() ? expected[i] : "(none)")
        << "item " << i;
  }
  // The explanation must also come to its end without asking the platform to exit.
  EXPECT_TRUE(platform.exits.empty());
}

// The labels become the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Compounds, ExplanationLinesTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.label); });

// Every compound either book forms, in both directions, gives its topic without a fatal error,
// with every text of the compound set, and with its summary line.
TEST(ExplanationSweepTest, EveryCompoundOfBothBooksExplainsItselfBothWays) {
  testing::RecordingPlatform platform;
  for (const int book : {kHigh, kCollege}) {
    // Collected anew for each book, so that a topic reached only in one of them is noticed.
    std::set<int> topics;
    int compounds = 0;
    // The callback runs with the visited compound in the program state. It reads the state through
    // a reference, so the texts it compares are those of that compound; "where" only serves the
    // failure messages.
    testing::ForEveryCompound(book, [&](const std::string& where) {
      const ProgramState& s = State();
      ++compounds;
      for (const int direction : {NAME_TO_STRUCT, STRUCT_TO_NAME}) {
        // Derived from the direction and the compound's name type, so this also checks that the
        // choice of topic and the lines agree: a topic of another kind would end in a fatal error.
        const int topic = ExplanationTopic(direction, s.eNameType);
        topics.insert(topic);
        // Declared outside the macro so that the checks below can use it. If the call throws, the
        // list stays empty and the checks on its size and summary fail as well, without reading
        // past its end.
        Lines listed;
        // After a throw, csErrorFromLoc holds the text of the fatal error, which tells why the
        // compound failed.
        EXPECT_NO_THROW(listed = ListedTopic(topic)) << where << ": " << s.csErrorFromLoc;
        // The side the student was given comes first: " sodium chloride = NaCl" from name to
        // structure, " NaCl = sodium chloride" from structure to name.
        const std::string summary =
            direction == NAME_TO_STRUCT
                ? " " + s.csProgramChemicalName + " = " + s.csProgramChemicalFormula
                : " " + s.csProgramChemicalFormula + " = " + s.csProgramChemicalName;
        // The shortest listing in the table above, nitric acid from structure to name, has 9 lines
        // and the 2 opening items, 11 in all, so the limit lies just below it.
        EXPECT_GT(listed.size(), 10u) << where;
        for (const std::string& item : listed) {
          // INIT_CSTRING inside an item means that a text of the compound was listed without
          // having been set.
          EXPECT_EQ(item.find(INIT_CSTRING), std::string::npos) << where << ": " << item;
          EXPECT_EQ(item.find("ERROR"), std::string::npos) << where << ": " << item;
        }
        // The summary must be an item of its own, line break included; its place in the listing
        // does not matter here.
        EXPECT_NE(std::find(listed.begin(), listed.end(), summary + "\n"), listed.end()) << where;
      }
      // HasFailure() counts failed EXPECT checks too and does not reset, so this is false from the
      // first compound with a failed check onwards.
      return !HasFailure();
    });
    // Without a lower limit, a sweep that visited nothing would pass all the checks in the
    // callback.
    EXPECT_GT(compounds, 100) << book;
    // Compared as an exact set: each book must hold acids and compounds of Types I, II and III,
    // and no other topic may turn up.
    EXPECT_EQ(topics, (std::set<int>{1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011})) << book;
  }
  EXPECT_TRUE(platform.exits.empty());
}

// A count the words cannot name, a compound of another kind, or a topic that is not an
// explanation, is an inconsistency.
TEST(ExplanationFatalTest, CountsOutsideTheWordsOtherKindsAndOtherTopicsEndTheProgram) {
  // A fatal error surfaces here as an ExitCalled exception instead of ending the process, so
  // several can be checked in one test.
  testing::RecordingPlatform platform;
  struct Case {
    const char* label;
    int topic;
    // The two counts replace those of the compound after it is built.
    int inum_cat;
    int inum_an;
    const char* text;
  };
  // In each case one count is out of range and the other is 1 or 2, so the text shows which check
  // stopped the listing: the number after the function name is 1 for the cations and 2 for the
  // anions. The count itself ends the text.
  const Case cases[] = {
      {"TypeICations", 1005, 6, 1, "ERROR ListNametoStruct_TYPE_I-1 inum_cat = 6"},
      {"TypeIAnions", 1005, 1, 0, "ERROR ListNametoStruct_TYPE_I-2 inum_an = 0"},
      {"TypeIIICations", 1007, 11, 1, "ERROR ListNametoStruct_TYPE_III-1 inum_cat = 11"},
      {"TypeIIIAnions", 1007, 1, -1, "ERROR ListNametoStruct_TYPE_III-2 inum_an = -1"},
      {"TypeIIICationsToName", 1011, 0, 1, "ERROR ListStructToName_TYPE_III-1 inum_cat = 0"},
      {"TypeIIIAnionsToName", 1011, 2, 11, "ERROR ListStructToName_TYPE_III-2 inum_an = 11"},
  };
  for (const Case& c : cases) {
    // The compound has to be of the topic's type, or the check on the kind would answer before the
    // one on the counts. Topic 1005 therefore gets NaCl, and the Type III topics 1007 and 1011 get
    // P2O5.
    const bool type_i = c.topic == 1005;
    // Built again for each case, as the case before left its false counts in the state.
    ASSERT_TRUE(testing::BuildCompound(kCollege, type_i ? "NaCl" : "P2O5",
                                       type_i ? NAME_TYPE_I : NAME_TYPE_III));
    // Must come after the build, which fills in the compound these counts then contradict.
    State().inum_cat = c.inum_cat;
    State().inum_an = c.inum_an;
    EXPECT_THROW(ListedTopic(c.topic), testing::ExitCalled) << c.label;
    // The text stays in the state after the exception, so it can be read once the call has been
    // left.
    EXPECT_EQ(State().csErrorFromLoc, c.text) << c.label;
  }
  // A topic over a compound of another kind.
  const std::pair<int, const char*> mismatches[] = {
      {1004, "ERROR NameToStructureLines-2 eNameType = 303"},
      {1006, "ERROR NameToStructureLines-2 eNameType = 303"},
      {1009, "ERROR StructureToNameLines-2 eNameType = 303"},
      {1008, "ERROR StructureToNameLines-2 eNameType = 303"}};
  for (const auto& [topic, text] : mismatches) {
    ASSERT_TRUE(testing::BuildCompound(kCollege, "NO", NAME_TYPE_III));
    EXPECT_THROW(ListedTopic(topic), testing::ExitCalled) << topic;
    EXPECT_EQ(State().csErrorFromLoc, text) << topic;
  }
  // A reference, so the error texts read below are those of the latest call. The compound is still
  // the NO built last in the loop.
  const ProgramState& s = State();
  // Called directly, to hand each function a topic of the other direction. 1008 does not fit the
  // kind of NO either, yet the text names the topic, so the topic is checked before the kind.
  EXPECT_THROW(NameToStructureLines(1008, CurrentCompound(s), CountWordsOf(s)),
               testing::ExitCalled);
  EXPECT_EQ(s.csErrorFromLoc, "ERROR NameToStructureLines-1 eHelp_Data = 1008");
  // 1007 does fit the Type III compound; only its direction is wrong for this function, and that
  // alone must be fatal. The text names the topic passed in.
  EXPECT_THROW(StructureToNameLines(1007, CurrentCompound(s), CountWordsOf(s)),
               testing::ExitCalled);
  EXPECT_EQ(s.csErrorFromLoc, "ERROR StructureToNameLines-1 eHelp_Data = 1007");
}

}  // namespace
}  // namespace valtoria
