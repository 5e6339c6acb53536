// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every compound either book can form, named and written through the engine's own steps.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <numeric>
#include <string>

#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// Indexed by count minus one: 1 reads "mono" and 6 reads "hexa". A count outside 1 to 6 has no
// entry.
const char* const kPrefixes[] = {"mono", "di", "tri", "tetra", "penta", "hexa"};

// The parentheses are part of the key. Text that is not one of the six marks, such as the
// "_INIT_CSTRING" placeholder, gives -1, which times an atom count cannot equal a positive cation
// charge, so the check that uses it fails.
int RomanValue(const std::string& mark) {
  const std::map<std::string, int> values = {{"(I)", 1},  {"(II)", 2}, {"(III)", 3},
                                             {"(IV)", 4}, {"(V)", 5},  {"(VI)", 6}};
  const auto found = values.find(mark);
  return found == values.end() ? -1 : found->second;
}

// Walks back over the digits at the end: "Hg2" stops at index 2 and gives 2, while "Fe" has none
// and counts as 1 atom.
int TrailingNumber(const std::string& symbol) {
  std::size_t start = symbol.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(symbol[start - 1]))) --start;
  return start == symbol.size() ? 1 : std::stoi(symbol.substr(start));
}

// One part of a formula: the symbol, in parentheses exactly when more than one unit of a
// polyatomic or digit-ending symbol is written, then the count when it is not 1.
void ExpectPart(const std::string& part, const std::string& symbol, int poly_atomic, int count,
                const std::string& where) {
  // Without parentheses a digit-ending symbol would run into the count: three Hg2 units would read
  // "Hg23" instead of "(Hg2)3". back() needs a symbol that is not empty.
  const bool grouped =
      poly_atomic == MARK_YES || std::isdigit(static_cast<unsigned char>(symbol.back()));
  std::string expected;
  if (count == 1) {
    expected = symbol;
  } else if (grouped) {
    expected = "(" + symbol + ")" + std::to_string(count);
  } else {
    expected = symbol + std::to_string(count);
  }
  EXPECT_EQ(part, expected) << where;
}

class ExhaustiveTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

TEST_P(ExhaustiveTest, EveryPairingHasAConsistentNameAndFormula) {
  const int book = GetParam();
  testing::StartRun(book, testing::kAllTicked);
  ProgramState& s = State();
  std::map<std::string, std::string> formula_of_name;
  int compounds = 0;

  // Reads whatever the last build left in the program state, so it must run after both the name
  // and the formula steps and before the next reset.
  auto check_compound = [&](const std::string& where) {
    const std::string& formula = s.csProgramChemicalFormula;
    const std::string& name = s.csProgramChemicalName;
    EXPECT_EQ(formula.find(' '), std::string::npos) << where;
    EXPECT_EQ(formula, s.csCompleteCationFormula + s.csCompleteAnionFormula) << where;
    EXPECT_NE(name.find(' '), std::string::npos) << where;
    EXPECT_EQ(name.find("_INIT_CSTRING"), std::string::npos) << where;
    // The same name never stands for two formulas. (One formula may have two names: HCl is
    // hydrochloric acid and hydrogen monochloride, SnO2 tin (IV) oxide and tin (II) peroxide.)
    const auto [by_name, new_name] = formula_of_name.emplace(name, formula);
    EXPECT_EQ(by_name->second, formula) << where << " name " << name;
    ++compounds;
  };

  // Places a pick by hand, then runs the build steps in the order they depend on: the two name
  // steps copy the selected records, Build_Compound_Name works out the ion counts from their
  // charges, and Calculate_Chemical_Formula writes those counts. The reset has to come first or it
  // would clear the pick.
  auto compose_ionic = [&](int loc, int an_loc_or_row) {
    const SmartSearchEntry cation_entry = s.sCations[loc];
    ResetProblemState();
    s.iSScat = loc;
    s.icat = cation_entry.iIndex;
    s.tCationType = testing::CationTypeFor(cation_entry.iType);
    s.iSSan = an_loc_or_row;
    // For a non-metal the anion argument is already the row in its own table; for a metal it is a
    // location in sAnions, whose iIndex gives the row.
    s.ian = cation_entry.iType == TYPE_CATION_NONMETAL ? an_loc_or_row
                                                       : s.sAnions[an_loc_or_row].iIndex;
    Build_Chemical_Name_Cation();
    Build_Chemical_Name_Anion();
    Build_Compound_Name();
    Calculate_Chemical_Formula();
  };

  for (int loc = 0; loc <= s.iSSSMaxCation_Loc; ++loc) {
    const SmartSearchEntry entry = s.sCations[loc];
    const std::string at = std::to_string(book) + " cation location " + std::to_string(loc);
    // Acids share the location list with cations but take no anion, so they are checked once and
    // skip the pairing loop.
    if (entry.iType == TYPE_ACID_COMMON || entry.iType == TYPE_ACID_HARDER) {
      ResetProblemState();
      s.iSScat = loc;
      s.icat = entry.iIndex;
      s.tCationType = CATION_ACID;
      ASSERT_NO_THROW({
        Build_Chemical_Name_Acid();
        Calculate_Chemical_Formula();
      }) << at;
      const AcidRecord& acid = s.sAcidSelected;
      EXPECT_EQ(s.eNameType, NAME_ACID) << at;
      EXPECT_EQ(s.csProgramChemicalName, acid.Name + " " + acid.Acid) << at;
      EXPECT_EQ(s.csProgramChemicalFormula, acid.Formula) << at;
      EXPECT_EQ(s.csCompleteCationFormula,
                acid.NumH > 1 ? "H" + std::to_string(acid.NumH) : std::string("H"))
          << at;
      EXPECT_EQ(s.csCompleteAnionFormula, acid.AnionSymbol) << at;
      EXPECT_FALSE(s.csProgramChemicalOtherNameFlg) << at;
      check_compound(at);
      continue;
    }
    const bool nonmetal = entry.iType == TYPE_CATION_NONMETAL;
    const int last_anion = nonmetal ? s.iMaxAnionNonMetal : s.iiSSSMaxAnion_Loc;
    for (int an = 0; an <= last_anion; ++an) {
      const std::string where = at + " anion " + std::to_string(an);
      ASSERT_NO_THROW(compose_ionic(loc, an)) << where << ": " << s.csErrorFromLoc;
      const CationRecord& cation = s.sCationSelected;
      const AnionRecord& anion = s.sAnionSelected;

      // Neutral and in lowest terms.
      EXPECT_EQ(s.inum_cat * cation.Charge, s.inum_an * -anion.Charge) << where;
      // Neutrality alone would also accept 2 and 2 for charges 2 and -2; the gcd leaves only 1 and
      // 1.
      EXPECT_EQ(std::gcd(s.inum_cat, s.inum_an), 1) << where;
      EXPECT_EQ(s.iNumCatInFormula, s.inum_cat) << where;
      EXPECT_EQ(s.iNumAnInFormula, s.inum_an) << where;
      ExpectPart(s.csCompleteCationFormula, cation.Symbol, cation.PolyAtomic, s.inum_cat, where);
      ExpectPart(s.csCompleteAnionFormula, anion.Symbol, anion.PolyAtomic, s.inum_an, where);

      const std::string other = anion.OtherNameFlg == 1 ? anion.OtherName : "";
      switch (entry.iType) {
        case TYPE_CATION_SINGLE:
        case TYPE_CATION_HARDER:
          EXPECT_EQ(s.eNameType, NAME_TYPE_I) << where;
          EXPECT_EQ(s.csProgramChemicalName, cation.Name + " " + anion.Name) << where;
          if (!other.empty()) {
            EXPECT_EQ(s.csProgramChemicalOtherName, cation.Name + " " + other) << where;
          }
          break;
        case TYPE_CATION_MULTI:
          EXPECT_EQ(s.eNameType, NAME_TYPE_II) << where;
          // The numeral is the charge of one metal atom.
          EXPECT_EQ(RomanValue(s.csRomanNumeral) * TrailingNumber(cation.Symbol), cation.Charge)
              << where;
          // The cation name alone has no blank before the numeral, "iron(III)", while the full
          // name does, "iron (III) chloride".
          EXPECT_EQ(s.csCompleteCationName, cation.Name + s.csRomanNumeral) << where;
          EXPECT_EQ(s.csProgramChemicalName,
                    cation.Name + " " + s.csRomanNumeral + " " + anion.Name)
              << where;
          if (!other.empty()) {
            EXPECT_EQ(s.csProgramChemicalOtherName,
                      cation.Name + " " + s.csRomanNumeral + " " + other)
                << where;
          }
          break;
        default:
          EXPECT_EQ(s.eNameType, NAME_TYPE_III) << where;
          // Only the first element drops "mono": one carbon with two oxygens is "carbon dioxide",
          // but one nitrogen with one oxygen is "nitrogen monooxide", with both vowels kept.
          EXPECT_EQ(s.csProgramChemicalName,
                    (s.inum_cat == 1 ? std::string() : kPrefixes[s.inum_cat - 1]) + cation.Name +
                        " " + kPrefixes[s.inum_an - 1] + anion.Name)
              << where;
          break;
      }
      EXPECT_EQ(s.csProgramChemicalOtherNameFlg, !other.empty()) << where;
      if (other.empty()) {
        // The placeholder must be back here, or a second name from an earlier pairing would show
        // up with this compound.
        EXPECT_EQ(s.csProgramChemicalOtherName, "_INIT_CSTRING") << where;
      }
      check_compound(where);
    }
  }
  EXPECT_TRUE(platform.exits.empty());
  // College: 25 metal cations x 28 anions, 13 non-metals x 6, 17 acids.
  // High school: 25 x 27, 13 x 6, 13.
  EXPECT_EQ(compounds, book == BOOK_COLLEGE ? 25 * 28 + 13 * 6 + 17 : 25 * 27 + 13 * 6 + 13);
}

INSTANTIATE_TEST_SUITE_P(Books, ExhaustiveTest, ::testing::Values(BOOK_COLLEGE, BOOK_HIGH_SCHOOL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == BOOK_COLLEGE ? "College" : "HighSchool";
                         });

}  // namespace
}  // namespace valtoria
