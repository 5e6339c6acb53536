// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Selection messages, names, formulas and the fatal texts of naming and formula building.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/engine/random.h"
#include "core/engine/smart_search.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using testing::Categories;
using testing::kAllTicked;
using testing::kNoAnion;
using testing::kNonMetalAnion;
using testing::StartRun;

constexpr char kMustSelect[] =
    " Must Select AT LEAST an Acid or [Cation or Non-Metal] with an Anion";
constexpr char kNeedAnion[] = " Gotta Select an Anion to go with the Cation/Non-Metal! ";
constexpr char kNeedCation[] = " Gotta Select a Cation/Non-Metal to go with the Anion! ";

struct SelectionCase {
  const char* label;
  Categories categories;
  const char* message;  // nullptr: a compound is generated
};

class SelectionTest : public ::testing::TestWithParam<SelectionCase> {
 protected:
  testing::RecordingPlatform platform;
};

// An incomplete pairing is refused even when another ticked box could give a problem by itself: an
// acid together with a lone cation still asks for an anion, and an acid with a lone anion asks for
// a cation. A non-metal needs no anion box when no metal is ticked, because it has its own anion
// list.
TEST_P(SelectionTest, ChoicesThatCannotFormACompoundAreRefused) {
  const SelectionCase& c = GetParam();
  for (int book : {BOOK_COLLEGE, BOOK_HIGH_SCHOOL}) {
    StartRun(book, c.categories);
    platform.messages.clear();
    // Taken after StartRun so that a refusal can be shown to leave the generator where it was. The
    // selection checks must come before the first random draw, or a refused attempt would change
    // the problems that follow.
    const std::uint32_t generator = RandomState();
    ResetProblemState();
    const bool refused = Generate_Chemical_Name();
    const ProgramState& s = State();
    if (c.message != nullptr) {
      EXPECT_TRUE(refused);
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0], c.message);
      // The same text must also be left in csWork, while the name and the location keep their
      // reset values, which shows that no pick was made.
      EXPECT_EQ(s.csWork, c.message);
      EXPECT_EQ(s.csProgramChemicalName, "_INIT_CSTRING");
      EXPECT_EQ(s.iSScat, -1);
      EXPECT_EQ(RandomState(), generator);
    } else {
      EXPECT_FALSE(refused);
      EXPECT_TRUE(platform.messages.empty());
      EXPECT_NE(s.csProgramChemicalName, "_INIT_CSTRING");
      EXPECT_NE(s.eNameType, NAME_UNDEFINED);
    }
  }
}

// Order of the boxes: single, harder, multi, non-metal, simple, harder anions, common acids,
// harder acids.
INSTANTIATE_TEST_SUITE_P(
    Choices, SelectionTest,
    ::testing::Values(SelectionCase{"Nothing", {0, 0, 0, 0, 0, 0, 0, 0}, kMustSelect},
                      SelectionCase{"AnionsOnly", {0, 0, 0, 0, 1, 1, 0, 0}, kMustSelect},
                      SelectionCase{"CationOnly", {1, 0, 0, 0, 0, 0, 0, 0}, kNeedAnion},
                      SelectionCase{"MultiOnly", {0, 0, 1, 0, 0, 0, 0, 0}, kNeedAnion},
                      SelectionCase{"CationAndNonMetal", {1, 0, 0, 1, 0, 0, 0, 0}, kNeedAnion},
                      SelectionCase{"AcidAndCation", {1, 0, 0, 0, 0, 0, 1, 0}, kNeedAnion},
                      SelectionCase{"AcidAndAnion", {0, 0, 0, 0, 1, 0, 1, 0}, kNeedCation},
                      SelectionCase{
                          "HarderAcidAndHarderAnion", {0, 0, 0, 0, 0, 1, 0, 1}, kNeedCation},
                      SelectionCase{"Defaults", {1, 0, 0, 0, 1, 0, 0, 0}, nullptr},
                      SelectionCase{"NonMetalOnly", {0, 0, 0, 1, 0, 0, 0, 0}, nullptr},
                      SelectionCase{"NonMetalWithAnion", {0, 0, 0, 1, 0, 1, 0, 0}, nullptr},
                      SelectionCase{"CommonAcidsOnly", {0, 0, 0, 0, 0, 0, 1, 0}, nullptr},
                      SelectionCase{"HarderAcidsOnly", {0, 0, 0, 0, 0, 0, 0, 1}, nullptr},
                      SelectionCase{"AcidsAndNonMetal", {0, 0, 0, 1, 0, 0, 1, 1}, nullptr},
                      SelectionCase{"HarderWithHarderAnions", {0, 1, 0, 0, 0, 1, 0, 0}, nullptr},
                      SelectionCase{"AcidsCationAndAnion", {0, 0, 1, 0, 1, 0, 1, 0}, nullptr},
                      SelectionCase{"Everything", {1, 1, 1, 1, 1, 1, 1, 1}, nullptr}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.label; });

// Builds the compound for a hand-placed pick through the engine's own steps, as a new problem.
::testing::AssertionResult Compose(int cation_code, int cation_row, int anion_code, int anion_row) {
  // The reset comes before the pick because it puts the selection back to its unset values; in the
  // other order the build steps would find no pick.
  ResetProblemState();
  if (!testing::PlacePick(cation_code, cation_row, anion_code, anion_row)) {
    return ::testing::AssertionFailure() << "rows not in the lists";
  }
  // Read after PlacePick, which sets it. An acid has one name step and no anion; the other kinds
  // need both records copied before Build_Compound_Name can balance their charges.
  const int type = State().tCationType;
  if (type == CATION_ACID) {
    Build_Chemical_Name_Acid();
  } else {
    Build_Chemical_Name_Cation();
    Build_Chemical_Name_Anion();
    Build_Compound_Name();
  }
  Calculate_Chemical_Formula();
  return ::testing::AssertionSuccess();
}

// The pick is given as type codes plus rows. Rows count from 0 within each table, and the same ion
// can have another row in the other book: mercury (I) is multi row 5 for college and row 11 for
// high school.
struct Example {
  const char* label;
  int book;
  int cation_code, cation_row, anion_code, anion_row;
  const char* name;
  const char* cation_name;
  const char* anion_name;
  const char* roman;
  const char* formula;
  const char* cation_formula;
  const char* anion_formula;
  int inum_cat, inum_an;  // -1 for an acid
  int name_type;
  const char* other_name;  // nullptr: none
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as Example.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Example& e, std::ostream* os) {
  *os << e.label;
}

class ExampleTest : public ::testing::TestWithParam<Example> {
 protected:
  testing::RecordingPlatform platform;
};

TEST_P(ExampleTest, NameAndFormula) {
  const Example& e = GetParam();
  StartRun(e.book, kAllTicked);
  ASSERT_TRUE(Compose(e.cation_code, e.cation_row, e.anion_code, e.anion_row));
  const ProgramState& s = State();
  EXPECT_EQ(s.csProgramChemicalName, e.name);
  EXPECT_EQ(s.csCompleteCationName, e.cation_name);
  EXPECT_EQ(s.csCompleteAnionName, e.anion_name);
  EXPECT_EQ(s.csProgramChemicalFormula, e.formula);
  EXPECT_EQ(s.csCompleteCationFormula, e.cation_formula);
  EXPECT_EQ(s.csCompleteAnionFormula, e.anion_formula);
  EXPECT_EQ(s.inum_cat, e.inum_cat);
  EXPECT_EQ(s.inum_an, e.inum_an);
  EXPECT_EQ(s.eNameType, e.name_type);
  // An acid skips the ion arithmetic: inum_cat and inum_an stay at -1, as its table rows say,
  // while the two counts for the formula are 1. The hydrogen count is kept as text in szAcidNumH.
  if (e.name_type == NAME_ACID) {
    EXPECT_EQ(s.iNumCatInFormula, 1);
    EXPECT_EQ(s.iNumAnInFormula, 1);
    EXPECT_EQ(s.iSSan, -1);
    EXPECT_EQ(s.ian, -1);
    EXPECT_EQ(std::string(s.szAcidNumH), std::to_string(s.sAcidSelected.NumH));
  } else {
    EXPECT_EQ(s.iNumCatInFormula, e.inum_cat);
    EXPECT_EQ(s.iNumAnInFormula, e.inum_an);
    EXPECT_EQ(s.csRomanNumeral, e.roman);
  }
  if (e.other_name != nullptr) {
    EXPECT_EQ(s.csProgramChemicalOtherName, e.other_name);
    EXPECT_TRUE(s.csProgramChemicalOtherNameFlg);
  } else {
    EXPECT_EQ(s.csProgramChemicalOtherName, "_INIT_CSTRING");
    EXPECT_FALSE(s.csProgramChemicalOtherNameFlg);
  }
}

constexpr int C = BOOK_COLLEGE;
constexpr int HS = BOOK_HIGH_SCHOOL;
constexpr int kSingle = TYPE_CATION_SINGLE, kHarder = TYPE_CATION_HARDER,
              kMulti = TYPE_CATION_MULTI, kNonMetal = TYPE_CATION_NONMETAL,
              kSimple = TYPE_ANION_SIMPLE, kHarderAn = TYPE_ANION_HARDER,
              kCommonAcid = TYPE_ACID_COMMON, kHarderAcid = TYPE_ACID_HARDER;
constexpr char kNoRoman[] = "_INIT_CSTRING";

// The counts follow from the charges. In aluminum sulfate, 3 and -2 balance as 2 * 3 = 3 * 2,
// which gives Al2 and (SO4)3. In mercury (I) phosphate the ion Hg2 has charge 2 and phosphate -3,
// so there are three and two of them, and the numeral is 2 / 2 atoms = (I). Parentheses appear
// only above one unit, so the sulfate is plain Hg2SO4 but the phosphate is (Hg2)3(PO4)2.
INSTANTIATE_TEST_SUITE_P(
    Worked, ExampleTest,
    ::testing::Values(
        Example{"SodiumChloride", C, kSingle, 1, kSimple, 1, "sodium chloride", "sodium",
                "chloride", kNoRoman, "NaCl", "Na", "Cl", 1, 1, NAME_TYPE_I, nullptr},
        Example{"CalciumChloride", C, kSingle, 4, kSimple, 1, "calcium chloride", "calcium",
                "chloride", kNoRoman, "CaCl2", "Ca", "Cl2", 1, 2, NAME_TYPE_I, nullptr},
        Example{"AluminumSulfate", C, kHarder, 7, kSimple, 8, "aluminum sulfate", "aluminum",
                "sulfate", kNoRoman, "Al2(SO4)3", "Al2", "(SO4)3", 2, 3, NAME_TYPE_I, nullptr},
        Example{"AmmoniumCarbonate", C, kHarder, 6, kSimple, 5, "ammonium carbonate", "ammonium",
                "carbonate", kNoRoman, "(NH4)2CO3", "(NH4)2", "CO3", 2, 1, NAME_TYPE_I, nullptr},
        // Chromium is in the harder table, so it is named as Type I despite its charges.
        Example{"ChromiumNitrate", C, kHarder, 8, kSimple, 6, "chromium nitrate", "chromium",
                "nitrate", kNoRoman, "Cr(NO3)3", "Cr", "(NO3)3", 1, 3, NAME_TYPE_I, nullptr},
        Example{"IronIIIChloride", C, kMulti, 1, kSimple, 1, "iron (III) chloride", "iron(III)",
                "chloride", "(III)", "FeCl3", "Fe", "Cl3", 1, 3, NAME_TYPE_II, nullptr},
        Example{"IronIIISulfate", C, kMulti, 1, kSimple, 8, "iron (III) sulfate", "iron(III)",
                "sulfate", "(III)", "Fe2(SO4)3", "Fe2", "(SO4)3", 2, 3, NAME_TYPE_II, nullptr},
        Example{"CopperIOxideHS", HS, kMulti, 2, kSimple, 4, "copper (I) oxide", "copper(I)",
                "oxide", "(I)", "Cu2O", "Cu2", "O", 2, 1, NAME_TYPE_II, nullptr},
        Example{"TinIVSulfideHS", HS, kMulti, 7, kSimple, 5, "tin (IV) sulfide", "tin(IV)",
                "sulfide", "(IV)", "SnS2", "Sn", "S2", 1, 2, NAME_TYPE_II, nullptr},
        // The dimeric mercury ion: two atoms, +1 each; its symbol's 2 is not a count.
        Example{"MercuryIChloride", C, kMulti, 5, kSimple, 1, "mercury (I) chloride", "mercury(I)",
                "chloride", "(I)", "Hg2Cl2", "Hg2", "Cl2", 1, 2, NAME_TYPE_II, nullptr},
        Example{"MercuryIIChloride", C, kMulti, 4, kSimple, 1, "mercury (II) chloride",
                "mercury(II)", "chloride", "(II)", "HgCl2", "Hg", "Cl2", 1, 2, NAME_TYPE_II,
                nullptr},
        Example{"MercuryIPhosphate", C, kMulti, 5, kHarderAn, 7, "mercury (I) phosphate",
                "mercury(I)", "phosphate", "(I)", "(Hg2)3(PO4)2", "(Hg2)3", "(PO4)2", 3, 2,
                NAME_TYPE_II, nullptr},
        Example{"MercuryIPhosphateHS", HS, kMulti, 11, kHarderAn, 7, "mercury (I) phosphate",
                "mercury(I)", "phosphate", "(I)", "(Hg2)3(PO4)2", "(Hg2)3", "(PO4)2", 3, 2,
                NAME_TYPE_II, nullptr},
        Example{"MercuryISulfate", C, kMulti, 5, kSimple, 8, "mercury (I) sulfate", "mercury(I)",
                "sulfate", "(I)", "Hg2SO4", "Hg2", "SO4", 1, 1, NAME_TYPE_II, nullptr},
        Example{"DinitrogenTrioxide", C, kNonMetal, 2, kNonMetalAnion, 5, "dinitrogen trioxide",
                "dinitrogen", "trioxide", kNoRoman, "N2O3", "N2", "O3", 2, 3, NAME_TYPE_III,
                nullptr},
        Example{"CarbonDioxide", C, kNonMetal, 7, kNonMetalAnion, 5, "carbon dioxide", "carbon",
                "dioxide", kNoRoman, "CO2", "C", "O2", 1, 2, NAME_TYPE_III, nullptr},
        Example{"SulfurHexafluoride", C, kNonMetal, 1, kNonMetalAnion, 1, "sulfur hexafluoride",
                "sulfur", "hexafluoride", kNoRoman, "SF6", "S", "F6", 1, 6, NAME_TYPE_III, nullptr},
        Example{"NitrogenMonooxide", C, kNonMetal, 11, kNonMetalAnion, 5, "nitrogen monooxide",
                "nitrogen", "monooxide", kNoRoman, "NO", "N", "O", 1, 1, NAME_TYPE_III, nullptr},
        Example{"DiphosphorusPentaoxide", C, kNonMetal, 12, kNonMetalAnion, 5,
                "diphosphorus pentaoxide", "diphosphorus", "pentaoxide", kNoRoman, "P2O5", "P2",
                "O5", 2, 5, NAME_TYPE_III, nullptr},
        Example{"HydrogenMonohydride", HS, kNonMetal, 9, kNonMetalAnion, 0, "hydrogen monohydride",
                "hydrogen", "monohydride", kNoRoman, "HH", "H", "H", 1, 1, NAME_TYPE_III, nullptr},
        Example{"SulfuricAcid", C, kCommonAcid, 5, kNoAnion, 0, "sulfuric acid", "sulfuric", "acid",
                "", "H2SO4", "H2", "SO4", -1, -1, NAME_ACID, nullptr},
        Example{"HydrochloricAcid", C, kCommonAcid, 1, kNoAnion, 0, "hydrochloric acid",
                "hydrochloric", "acid", "", "HCl", "H", "Cl", -1, -1, NAME_ACID, nullptr},
        Example{"AceticAcid", C, kHarderAcid, 7, kNoAnion, 0, "acetic acid", "acetic", "acid", "",
                "HC2H3O2", "H", "C2H3O2", -1, -1, NAME_ACID, nullptr},
        Example{"PhosphoricAcidHS", HS, kHarderAcid, 2, kNoAnion, 0, "phosphoric acid",
                "phosphoric", "acid", "", "H3PO4", "H3", "PO4", -1, -1, NAME_ACID, nullptr},
        // Anions with an alternative name give a second name in the same pattern.
        Example{"SodiumBicarbonate", C, kSingle, 1, kHarderAn, 0, "sodium bicarbonate", "sodium",
                "bicarbonate", kNoRoman, "NaHCO3", "Na", "HCO3", 1, 1, NAME_TYPE_I,
                "sodium hydrogen carbonate"},
        Example{"CalciumBisulfite", C, kSingle, 4, kHarderAn, 16, "calcium bisulfite", "calcium",
                "bisulfite", kNoRoman, "Ca(HSO3)2", "Ca", "(HSO3)2", 1, 2, NAME_TYPE_I,
                "calcium hydrogen sulfite"},
        Example{"IronIIIBisulfate", C, kMulti, 1, kHarderAn, 17, "iron (III) bisulfate",
                "iron(III)", "bisulfate", "(III)", "Fe(HSO4)3", "Fe", "(HSO4)3", 1, 3, NAME_TYPE_II,
                "iron (III) hydrogen sulfate"},
        Example{"MercuryIBicarbonateHS", HS, kMulti, 11, kHarderAn, 11, "mercury (I) bicarbonate",
                "mercury(I)", "bicarbonate", "(I)", "Hg2(HCO3)2", "Hg2", "(HCO3)2", 1, 2,
                NAME_TYPE_II, "mercury (I) hydrogen carbonate"}),
    [](const ::testing::TestParamInfo<Example>& info) { return info.param.label; });

TEST(GenerateTest, AnAcidProblemLeavesTheCountsUnset) {
  testing::RecordingPlatform platform;
  // The last two flags tick the common and the harder acids and nothing else, so every draw must
  // be an acid. Forty draws give both tables a chance to turn up.
  StartRun(BOOK_COLLEGE, {0, 0, 0, 0, 0, 0, 1, 1});
  for (int i = 0; i < 40; ++i) {
    ResetProblemState();
    ASSERT_FALSE(Generate_Chemical_Name());
    Calculate_Chemical_Formula();
    const ProgramState& s = State();
    EXPECT_EQ(s.eNameType, NAME_ACID);
    // -1 is the reset value: for an acid the name step must not touch the ion counts, and neither
    // an anion location nor an anion row is picked. Code that uses these fields has to look at
    // eNameType first.
    EXPECT_EQ(s.inum_cat, -1);
    EXPECT_EQ(s.inum_an, -1);
    EXPECT_EQ(s.iSSan, -1);
    EXPECT_EQ(s.ian, -1);
    const std::string numh = s.szAcidNumH;
    EXPECT_TRUE(numh == "1" || numh == "2" || numh == "3") << numh;
    EXPECT_EQ(s.csProgramChemicalName, s.sAcidSelected.Name + " " + s.sAcidSelected.Acid);
    EXPECT_EQ(s.csProgramChemicalFormula, s.sAcidSelected.Formula);
  }
}

// Parentheses are left out for MARK_NO only; an unset mark is treated like MARK_YES once the count
// is above 1. A digit at the end of the symbol overrides MARK_NO.
TEST(FormulaTest, OnlyTheNoMarkerSuppressesParentheses) {
  testing::RecordingPlatform platform;
  StartRun(BOOK_COLLEGE, kAllTicked);
  ProgramState& s = State();
  struct Case {
    const char* symbol;
    int poly;
    int count;
    const char* part;
  };
  // "Xx3" taken twice would read "Xx32" without parentheses, hence "(Xx3)2". With a count of 1
  // neither the mark nor the digit matters and the bare symbol is written.
  const Case cases[] = {{"Xx", MARK_UNSET, 2, "(Xx)2"}, {"Xx", MARK_YES, 2, "(Xx)2"},
                        {"Xx", MARK_NO, 2, "Xx2"},      {"Xx", MARK_UNSET, 1, "Xx"},
                        {"Xx3", MARK_NO, 2, "(Xx3)2"},  {"Xx3", MARK_NO, 1, "Xx3"}};
  for (const Case& c : cases) {
    ResetProblemState();
    // The records are filled in directly, without the naming steps, so the name type has to be set
    // too: Calculate_Chemical_Formula branches on it, and NAME_UNDEFINED would be fatal.
    s.eNameType = NAME_TYPE_I;
    s.sCationSelected.Symbol = c.symbol;
    s.sCationSelected.PolyAtomic = c.poly;
    s.inum_cat = c.count;
    s.sAnionSelected.Symbol = "Cl";
    s.sAnionSelected.PolyAtomic = MARK_NO;
    s.inum_an = 1;
    Calculate_Chemical_Formula();
    EXPECT_EQ(s.csCompleteCationFormula, c.part) << c.symbol << " " << c.poly << " " << c.count;
    EXPECT_EQ(s.csProgramChemicalFormula, std::string(c.part) + "Cl");
  }
}

TEST(FormulaTest, AtomsInSymbol) {
  EXPECT_EQ(AtomsInSymbol("Hg"), 1);
  EXPECT_EQ(AtomsInSymbol("Hg2"), 2);
  // The whole run of digits at the end is read, not just the last one, which would give 2 here.
  EXPECT_EQ(AtomsInSymbol("Xy12"), 12);
  EXPECT_EQ(AtomsInSymbol(""), 1);
}

// A consistent compound (iron (III) chloride) that each case then breaks in one place.
struct FatalCase {
  const char* label;
  std::function<void(ProgramState&)> breakage;
  // The single step expected to stop. Its earlier checks must still pass after the breakage, since
  // the first failing check decides the text.
  std::function<void()> action;
  const char* text;
};

// Runs all the build steps, not just the pick, so that charges 3 and -1, counts 1 and 3 and the
// Type II name are in place for cases that start at Build_Compound_Name or at the formula. The
// ASSERT needs a void function, and on failure it leaves only this helper.
void PlaceIronChloride() {
  StartRun(BOOK_COLLEGE, kAllTicked);
  ASSERT_TRUE(Compose(TYPE_CATION_MULTI, 1, TYPE_ANION_SIMPLE, 1));
}

void PlaceAcid(int code, int row) {
  StartRun(BOOK_COLLEGE, kAllTicked);
  ResetProblemState();
  ASSERT_TRUE(testing::PlacePick(code, row, kNoAnion, 0));
}

TEST(NamingFatalTest, InconsistenciesAreFatalWithTheirTexts) {
  testing::RecordingPlatform platform;
  // Points iSScat at the first entry of another kind but leaves icat and tCationType alone. The
  // name steps take the kind from the list entry at iSScat, so this is enough to reach another
  // branch.
  auto set_cation_location = [](ProgramState& s, int code) {
    s.iSScat = testing::FindLocation(s.sCations, code, 0);
  };
  // Rows are tested one past the end of each table: 7, 12 and 6 for the single, harder and multi
  // cations, together the 25 metal cations of the college book, and 9 and 19 for its 28 anions.
  // The texts are compared in full, so spellings such as "sAnionSelected.Charg" are expected as
  // they stand. In the count cases [3][1] is the entry for cation charge 3 and anion charge -1,
  // the pair in iron (III) chloride. "Xy2" fails because two atoms cannot share a charge of 3
  // evenly.
  const FatalCase cases[] = {
      // The acid path.
      {"acid icat", [](ProgramState& s) { s.icat = -1; }, Build_Chemical_Name_Acid,
       "ERROR Generate_Chemical_Name-1 icat = -1"},
      {"acid location", [](ProgramState& s) { s.iSScat = 55; }, Build_Chemical_Name_Acid,
       "ERROR Generate_Chemical_Name-2 iSScat = 55"},
      {"acid common row", [](ProgramState& s) { s.icat = 9; }, Build_Chemical_Name_Acid,
       "ERROR Generate_Chemical_Name-3 icat = 9"},
      {"acid harder row",
       [&](ProgramState& s) {
         // The location selects the harder acid table. Row 7 of it is acetic acid, so 8 is its
         // first invalid row, although the common table still has a row 8.
         set_cation_location(s, TYPE_ACID_HARDER);
         s.icat = 8;
       },
       Build_Chemical_Name_Acid, "ERROR Generate_Chemical_Name-4 icat = 8"},
      {"acid kind", [&](ProgramState& s) { set_cation_location(s, TYPE_CATION_MULTI); },
       Build_Chemical_Name_Acid,
       "ERROR Generate_Chemical_Name-5 Build_Chemical_Name_Acid.iType = 13"},
      // Copying the cation.
      {"cation icat", [](ProgramState& s) { s.icat = -1; }, Build_Chemical_Name_Cation,
       "ERROR Build_Chemical_Name_Cation-1 icat = -1"},
      {"cation location", [](ProgramState& s) { s.iSScat = -1; }, Build_Chemical_Name_Cation,
       "ERROR Build_Chemical_Name_Cation-2 iSScat = -1"},
      {"cation single row",
       [&](ProgramState& s) {
         set_cation_location(s, TYPE_CATION_SINGLE);
         // Row 7 is past the single table but inside the harder one, where it is aluminum, so the
         // kind decides which limit applies.
         s.icat = 7;
       },
       Build_Chemical_Name_Cation, "ERROR Build_Chemical_Name_Cation-3 icat = 7"},
      {"cation harder row",
       [&](ProgramState& s) {
         set_cation_location(s, TYPE_CATION_HARDER);
         s.icat = 12;
       },
       Build_Chemical_Name_Cation, "ERROR Build_Chemical_Name_Cation-4 icat = 12"},
      {"cation multi row", [](ProgramState& s) { s.icat = 6; }, Build_Chemical_Name_Cation,
       "ERROR Build_Chemical_Name_Cation-5 icat = 6"},
      {"cation nonmetal row",
       [&](ProgramState& s) {
         // tCationType still describes the iron pick here; the expected text, the one for
         // non-metal rows, shows that the list entry decides.
         set_cation_location(s, TYPE_CATION_NONMETAL);
         s.icat = 13;
       },
       Build_Chemical_Name_Cation, "ERROR Build_Chemical_Name_Cation-6 icat = 13"},
      {"cation kind", [&](ProgramState& s) { set_cation_location(s, TYPE_ACID_COMMON); },
       Build_Chemical_Name_Cation, "ERROR Generate_Chemical_Name-7 iSScat = 17"},
      // Copying the anion.
      {"anion ian", [](ProgramState& s) { s.ian = -1; }, Build_Chemical_Name_Anion,
       "ERROR Build_Chemical_Name_Anion-1 ian = -1"},
      {"nonmetal anion location",
       [&](ProgramState& s) {
         // With a non-metal at iSScat the anion limit is that of the short non-metal list, 0 to 5,
         // so 6 is refused here, whereas the metal case below fails at 28. ian is left valid so
         // that the first check passes.
         set_cation_location(s, TYPE_CATION_NONMETAL);
         s.iSSan = 6;
       },
       Build_Chemical_Name_Anion, "ERROR Build_Chemical_Name_Anion-2a iSSan = 6"},
      {"anion location", [](ProgramState& s) { s.iSSan = 28; }, Build_Chemical_Name_Anion,
       "ERROR Build_Chemical_Name_Anion-2b iSSan = 28"},
      {"anion simple row", [](ProgramState& s) { s.ian = 9; }, Build_Chemical_Name_Anion,
       "ERROR Build_Chemical_Name_Anion-3 ian = 9"},
      {"anion harder row",
       [](ProgramState& s) {
         // Both fields move: the location has to name the harder table before row 19 can be tested
         // against that table's limit. Left on the simple entry, a row from 9 up would stop with
         // text 3 instead.
         s.iSSan = testing::FindLocation(s.sAnions, TYPE_ANION_HARDER, 0);
         s.ian = 19;
       },
       Build_Chemical_Name_Anion, "ERROR Build_Chemical_Name_Anion-4 ian = 19"},
      {"anion kind", [](ProgramState& s) { s.sAnions[s.iSSan].iType = TYPE_NOTDEFINED; },
       Build_Chemical_Name_Anion, "ERROR Build_Chemical_Name_Anion-5 iSScat = 10"},
      // The numbers of ions and the name.
      {"cation charge low", [](ProgramState& s) { s.sCationSelected.Charge = 0; },
       Build_Compound_Name, "ERROR Build_Compound_Name-1 sCationSelected.Charge = 0"},
      {"cation charge high", [](ProgramState& s) { s.sCationSelected.Charge = 7; },
       Build_Compound_Name, "ERROR Build_Compound_Name-1 sCationSelected.Charge = 7"},
      {"anion charge positive", [](ProgramState& s) { s.sAnionSelected.Charge = 1; },
       Build_Compound_Name, "ERROR Build_Compound_Name-2 sAnionSelected.Charg = 1"},
      {"anion charge high", [](ProgramState& s) { s.sAnionSelected.Charge = -5; },
       Build_Compound_Name, "ERROR Build_Compound_Name-2 sAnionSelected.Charg = -5"},
      {"cation count", [](ProgramState& s) { s.uiNum_Cat_PerCharges[3][1].cations = 5; },
       Build_Compound_Name, "ERROR Build_Compound_Name-3 number of Cations inum_cat = 5"},
      {"anion count", [](ProgramState& s) { s.uiNum_Cat_PerCharges[3][1].anions = 0; },
       Build_Compound_Name, "ERROR Build_Compound_Name-4 number of Anions inum_an = 0"},
      {"atoms do not share the charge", [](ProgramState& s) { s.sCationSelected.Symbol = "Xy2"; },
       Build_Compound_Name, "ERROR Build_Compound_Name-5 sCationSelected.Charge = 3"},
      // The formula.
      {"acid formula blank",
       [](ProgramState& s) {
         s.eNameType = NAME_ACID;
         // The number in the text is the position of the blank, counted from 0: 2 in "H2 SO4". In
         // the later case, "C l" with a count of 3 makes "FeC l3", where it is 3.
         s.sAcidSelected.Formula = "H2 SO4";
       },
       Calculate_Chemical_Formula, "ERROR Calculate_Chemical_Formula-0 Blanks in Formula = 2"},
      {"formula cation count", [](ProgramState& s) { s.inum_cat = 5; }, Calculate_Chemical_Formula,
       "ERROR Calculate_Chemical_Formula-1 inum_cat = 5"},
      {"formula anion count", [](ProgramState& s) { s.inum_an = 0; }, Calculate_Chemical_Formula,
       "ERROR Calculate_Chemical_Formula-2 inum_an = 0"},
      {"formula blank", [](ProgramState& s) { s.sAnionSelected.Symbol = "C l"; },
       Calculate_Chemical_Formula, "ERROR Calculate_Chemical_Formula-3 Blanks in Formula = 3"},
      {"formula name type", [](ProgramState& s) { s.eNameType = NAME_UNDEFINED; },
       Calculate_Chemical_Formula, "ERROR Calculate_Chemical_Formula-4 eNameType = 300"},
  };
  // Each case sets everything up again, because some breakages change shared state beyond the
  // current pick, such as a list entry's iType or the count table. StartRun has to restore those,
  // or the next case would fail for the wrong reason.
  for (const FatalCase& c : cases) {
    const std::string label = c.label;
    // The label picks the setup, so renaming a case can change what it runs on. A label that
    // starts with "acid " gets a placed acid, except "acid formula blank", which starts from iron
    // (III) chloride and fills in the acid fields itself.
    if (label.rfind("acid ", 0) == 0 && label.find("formula") == std::string::npos) {
      PlaceAcid(TYPE_ACID_COMMON, 5);
    } else {
      PlaceIronChloride();
    }
    // Must follow the placement, which would otherwise overwrite the broken value.
    c.breakage(State());
    EXPECT_THROW(c.action(), testing::ExitCalled) << c.label;
    EXPECT_EQ(State().csErrorFromLoc, c.text) << c.label;
  }
}

TEST(NamingFatalTest, AnUnknownKindBuildsNoName) {
  testing::RecordingPlatform platform;
  PlaceIronChloride();
  State().tCationType = CATION_UNDEFINED;
  // PlaceIronChloride has already left "iron (III) chloride" and a Type II name in the state, so
  // finding the placeholders afterwards means that this call put them back.
  Build_Compound_Name();
  EXPECT_EQ(State().csProgramChemicalName, "_INIT_CSTRING");
  EXPECT_EQ(State().eNameType, NAME_UNDEFINED);
  // The counts depend on the charges, 1 * 3 = 3 * 1, and not on the kind, so they hold even though
  // no name is built.
  EXPECT_EQ(State().inum_cat, 1);
  EXPECT_EQ(State().inum_an, 3);
}

}  // namespace
}  // namespace valtoria
