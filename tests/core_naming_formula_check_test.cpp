// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a typed formula: the verdict, the cation and anion remarks and whether each reports a
// fault.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/engine/compound.h"
#include "core/naming/accepted_names.h"
#include "core/naming/formula_check.h"
#include "core/state/program_state.h"
#include "tests/compound_sweep.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

constexpr TextRole kNormal = TextRole::kNormal;
constexpr TextRole kFault = TextRole::kFault;

const char kCorrect[] = "CORRECT ANSWER";
const char kAlmost[] = "ALMOST Correct ANSWER, Extra Blanks";
const char kWrong[] = "***** WRONG ANSWER *****";
const char kNameTyped[] = " A FORMULA is asked: you typed a name";

// Every compound of a book with its key: its formula, or "acid " + its formula for an acid,
// since HCl is also the formula of a pair of non-metals.
std::vector<std::pair<std::string, Compound>> CompoundsOf(int book) {
  // Each step of the sweep puts the next compound into the global state, so every one is copied
  // out before the sweep moves on. The list stays valid when a later StartRun resets the state.
  std::vector<std::pair<std::string, Compound>> compounds;
  testing::ForEveryCompound(book, [&](const std::string&) {
    const Compound c = CurrentCompound(State());
    const std::string key = c.eNameType == NAME_ACID ? "acid " + c.csProgramChemicalFormula
                                                     : c.csProgramChemicalFormula;
    compounds.emplace_back(key, c);
    return true;
  });
  return compounds;
}

const Compound& BookCompound(int book, const std::string& key) {
  // The sweep of a book is run once, on the first request, and kept for the rest of the process.
  // References handed out stay valid because a std::map does not move its elements when others are
  // added.
  static std::map<int, std::map<std::string, Compound>> books;
  auto [it, added] = books.try_emplace(book);
  if (added) {
    // If two compounds shared a key, emplace would keep the first and drop the second without a
    // word; the "acid " prefix is what keeps HCl the acid apart from HCl the pair.
    for (auto& [k, c] : CompoundsOf(book)) it->second.emplace(k, c);
  }
  const auto found = it->second.find(key);
  if (found == it->second.end()) {
    // A mistyped key in a table is reported as a failure, and the empty compound lets the caller,
    // which needs a reference, go on to the end of its test.
    ADD_FAILURE() << "no compound " << key;
    static const Compound none;
    return none;
  }
  return found->second;
}

const Compound& CollegeCompound(const std::string& key) {
  return BookCompound(BOOK_COLLEGE, key);
}

// The names of a book, by which the check tells a name typed where a formula is asked.
const KnownNames& BookNames(int book) {
  static std::map<int, KnownNames> names;
  auto [it, added] = names.try_emplace(book);
  if (added) {
    // The first call for a book restarts the run and so overwrites the global state; later calls
    // leave it alone. Code that reads the state after judging a formula has to allow for this.
    testing::StartRun(book, testing::kDefaults);
    it->second = KnownNamesOf(State());
  }
  return it->second;
}

// The book must be the one the compound was taken from, since its names decide whether a text
// counts as a typed name. The lookup comes before the check, so a restart of the run can't wipe
// out an error the check leaves in the state.
Verdict JudgeFormula(const Compound& c, const std::string& typed, int book = BOOK_COLLEGE) {
  return CheckTypedFormula(c, typed, BookNames(book));
}

// A default Line is a demand, not a gap: it says that the verdict must have no such line. An
// accepted row that gives only line1 therefore also checks that no remarks follow.
struct Line {
  const char* text = nullptr;  // nullptr: the line is not written
  TextRole role = kNormal;
};
Line Black(const char* text) {
  return {text, kNormal};
}
Line Red(const char* text) {
  return {text, kFault};
}

// The fields with defaults stand last, so most rows can stop after the lines they expect. A row
// for the other book has to fill in every field before book, which is why some rows hold an empty
// {} for line3.
struct Row {
  const char* label;
  const char* compound;  // the program's formula, "acid H2SO4" for an acid
  const char* typed;
  bool accepted;
  Line line1;
  Line line2 = {};
  Line line3 = {};
  int book = BOOK_COLLEGE;
};

// GoogleTest finds this by the namespace of Row and prints the label for a failing row; without it
// the row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.label;
}

void ExpectLine(const Verdict& v, int line, const Line& expected) {
  const MessageLine* got = v.Line(line);
  if (expected.text == nullptr) {
    // The streamed message is evaluated only when the comparison fails, that is when got is not
    // null, so reading got->text here does not touch a null pointer.
    EXPECT_EQ(got, nullptr) << "line " << line << " holds '" << got->text << "'";
    return;
  }
  // An assertion leaves only this helper, so the caller still compares the lines that follow.
  ASSERT_NE(got, nullptr) << "line " << line;
  EXPECT_EQ(got->text, expected.text) << "line " << line;
  EXPECT_EQ(got->role, expected.role) << "line " << line << ": " << got->text;
}

class FormulaCheckTest : public ::testing::TestWithParam<Row> {
 protected:
  testing::RecordingPlatform platform;
};

TEST_P(FormulaCheckTest, VerdictAndRemarks) {
  const Row& row = GetParam();
  // The same book goes to the compound lookup and to the judging; a high-school compound judged
  // with the college names could miss a typed name.
  const Verdict v = JudgeFormula(BookCompound(row.book, row.compound), row.typed, row.book);
  EXPECT_EQ(v.accepted, row.accepted);
  ExpectLine(v, 1, row.line1);
  ExpectLine(v, 2, row.line2);
  ExpectLine(v, 3, row.line3);
  // Painted in the order of the lines.
  for (std::size_t i = 0; i < v.lines.size(); ++i) EXPECT_EQ(v.lines[i].line, int(i) + 1);
  // Whatever is typed, a verdict must come back without the program asking to exit.
  EXPECT_TRUE(platform.exits.empty());
}

// One compound followed through the main outcomes. In "Fe2SO4" the cation half Fe2 is intact and
// black, while SO4 is recognised without its brackets and count, so the anion is red for its
// subscript only. In "fe2(SO4)3x" the case of the cation already makes a red remark and the
// trailing x is not named. The texts are compared whole, including their uneven leading blanks.
const Row kWorkedExample[] = {
    {"Exact", "Fe2(SO4)3", "Fe2(SO4)3", true, Black(kCorrect)},
    {"ExtraBlanks", "Fe2(SO4)3", "Fe2 (SO4)3", true, Red(kAlmost)},
    {"AnionCountMissing", "Fe2(SO4)3", "Fe2SO4", false, Red(kWrong),
     Black(" Complete CATION Correct "), Red("ANION Correct, Subscript Wrong, Should be: (SO4)3")},
    {"CationCaseAndExtraAtTheEnd", "Fe2(SO4)3", "fe2(SO4)3x", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Case, should be: Fe2"),
     Black(" Complete Anion Correct ")},
    {"CationCountMissing", "Fe2(SO4)3", "Fe(SO4)3", false, Red(kWrong),
     Red(" CATION Correct, No '2' Subscript, should be: Fe2"), Black(" Complete Anion Correct ")},
};

INSTANTIATE_TEST_SUITE_P(IronSulfate, FormulaCheckTest, ::testing::ValuesIn(kWorkedExample),
                         [](const auto& info) { return std::string(info.param.label); });

// Blanks and line breaks before the formula cost nothing; inside or after it they give the red
// ALMOST line, yet the answer is accepted. A tab is ordinary text and makes the answer wrong. When
// both halves are right but something is added, the anion line names the extra: '2' for "NaCl2",
// the second 'Fe2' for "Fe2Fe2(SO4)3". Empty input shows the two wordings: "is Not Correct" for a
// half of one ion, "is Incorrect" for a half with a count.
const Row kEdgeCases[] = {
    {"LeadingBlanks", "Fe2(SO4)3", "   Fe2(SO4)3", true, Black(kCorrect)},
    {"TrailingBlanks", "Fe2(SO4)3", "Fe2(SO4)3  ", true, Red(kAlmost)},
    {"ReturnAfterTheFormula", "NaCl", "NaCl\n", true, Red(kAlmost)},
    {"ReturnBeforeTheFormula", "NaCl", "\nNaCl", true, Black(kCorrect)},
    {"WindowsLineBreakInside", "NaCl", "Na\r\nCl", true, Red(kAlmost)},
    {"TabIsNoBlank", "NaCl", "Na\tCl", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION Correct , Extra is: '\t'")},
    {"AnionCase", "NaCl", "NaCL", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION Correct, Wrong Case, should be: Cl")},
    {"AnionFirst", "NaCl", "ClNa", false, Red(kWrong), Red(" CATION Correct, Wrong Location "),
     Red(" ANION Correct, Wrong Location ")},
    {"CountAddedToRightHalves", "NaCl", "NaCl2", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION Correct , Extra is: '2'")},
    {"CationTypedTwice", "Fe2(SO4)3", "Fe2Fe2(SO4)3", false, Red(kWrong),
     Black(" Complete CATION Correct "), Red(" Complete Anion Correct , Extra is: 'Fe2'")},
    {"Empty", "NaCl", "", false, Red(kWrong), Red(" CATION is Not Correct, It Should Be:  Na"),
     Red(" ANION is Not Correct, should be: Cl")},
    {"EmptyForSeveralIons", "Fe2(SO4)3", "", false, Red(kWrong),
     Red(" CATION is Incorrect, Should be: Fe2"), Red(" ANION is Incorrect, Should Be: (SO4)3")},
    {"BlanksOnly", "NaCl", "   ", false, Red(kWrong),
     Red(" CATION is Not Correct, It Should Be:  Na"), Red(" ANION is Not Correct, should be: Cl")},
    {"LowerCase", "NaCl", "nacl", false, Red(kWrong),
     Red(" CATION Correct, Wrong Case, should be: Na"),
     Red(" ANION Correct, Wrong Case, should be: Cl")},
    {"LowerCaseSeveralIons", "Fe2(SO4)3", "fe2(so4)3", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Case, should be: Fe2"),
     Red(" Complete Anion Correct, Wrong Case, should be: (SO4)3")},
};

INSTANTIATE_TEST_SUITE_P(Edges, FormulaCheckTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Each remark of the two halves of an ionic formula, where the examples above leave it out.
const Row kIonicRemarks[] = {
    {"OneCationWrongCaseAndLocation", "NaCl", "ClnA", false, Red(kWrong),
     Red(" CATION Correct, Wrong Case & Location, should be: Na"),
     Red(" ANION Correct, Wrong Location ")},
    {"OneAnionWrongLocationAndCase", "NaCl", "clNa", false, Red(kWrong),
     Red(" CATION Correct, Wrong Location "),
     Red(" ANION Correct, Wrong Location and Case, should be: Cl")},
    {"CompleteHalvesSwapped", "Fe2(SO4)3", "(SO4)3Fe2", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Location "),
     Red(" Complete Anion Correct, Wrong Location ")},
    {"CompleteCationWrongCaseAndLocation", "Fe2(SO4)3", "(SO4)3fe2", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Case & Location, should be: Fe2"),
     Red(" Complete Anion Correct, Wrong Location ")},
    {"CompleteAnionWrongLocationAndCase", "Fe2(SO4)3", "(so4)3Fe2", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Location "),
     Red(" Complete Anion Correct, Wrong Location and Case, should be: (SO4)3")},
    {"CationCountMissingWrongLocation", "Fe2(SO4)3", "(SO4)3Fe", false, Red(kWrong),
     Red(" CATION Correct, Wrong Location, No 2 Subscript should be: Fe2"),
     Red(" Complete Anion Correct, Wrong Location ")},
    {"CationCountMissingWrongCase", "Fe2(SO4)3", "fe(SO4)3", false, Red(kWrong),
     Red(" CATION Correct, Wrong Case, No '2' Subscript: Fe2"), Black(" Complete Anion Correct ")},
    {"CationCountMissingWrongCaseAndLocation", "Fe2(SO4)3", "(SO4)3fe", false, Red(kWrong),
     Red(" CATION Correct, Wrong Case & Location, No '2' Subscript: Fe2"),
     Red(" Complete Anion Correct, Wrong Location ")},
    {"AnionCountMissingAtTheFront", "Fe2(SO4)3", "SO4Fe2", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Location "),
     Red(" ANION Correct, Wrong Location, No '3' Subscript: (SO4)3")},
    {"AnionCountMissingWrongCaseAtTheFront", "Fe2(SO4)3", "so4Fe2", false, Red(kWrong),
     Red(" Complete CATION Correct, Wrong Location "),
     Red(" ANION Correct, Wrong Case & Location, No '3' subscript, should be (SO4)3")},
    {"AnionCountMissingWrongCase", "Fe2(SO4)3", "Fe2so4", false, Red(kWrong),
     Black(" Complete CATION Correct "),
     Red(" ANION Correct, Wrong Case, No '3' Subscript: (SO4)3")},
    {"WrongCountOfBoth", "Fe2(SO4)3", "Fe3(SO4)2", false, Red(kWrong),
     Red(" CATION Correct, No '2' Subscript, should be: Fe2"),
     Red("ANION Correct, Subscript Wrong, Should be: (SO4)3")},
    {"OtherElements", "NaCl", "KBr", false, Red(kWrong),
     Red(" CATION is Not Correct, It Should Be:  Na"), Red(" ANION is Not Correct, should be: Cl")},
};

// Each half is judged for itself on case, place and count, and the remark names the combination.
// In "(SO4)3fe" the cation lacks its 2, is in the wrong case and stands last, so one remark tells
// all three, while the complete anion is only out of place. A wrong count is told like a missing
// one: "Fe3(SO4)2" still gives "No '2' Subscript".
INSTANTIATE_TEST_SUITE_P(Ionic, FormulaCheckTest, ::testing::ValuesIn(kIonicRemarks),
                         [](const auto& info) { return std::string(info.param.label); });

// Acids have their own remarks, which quote the expected part and not the typed one: "HNO2" gives
// "Acid Anion 'NO3' is Not Correct". If no hydrogen is found, the remark asks for plain H even
// where the acid has H2, as for "Na2SO4". Text around the parts is named as extra in some
// combinations only: "SO4H2" names 'SO4' on the cation line, "SO4h2" does not. Blanks after the
// anion are not an extra.
const Row kAcids[] = {
    {"Exact", "acid H2SO4", "H2SO4", true, Black(kCorrect)},
    {"NitrousForNitric", "acid HNO3", "HNO2", false, Red(kWrong), Black(" Acid Cation 'H' Correct"),
     Red(" Acid Anion 'NO3' is Not Correct, should be: NO3")},
    {"SulfurousForSulfuric", "acid H2SO4", "H2SO3", false, Red(kWrong),
     Black(" Acid Cation 'H2' Correct"), Red(" Acid Anion 'SO4' is Not Correct, should be: SO4")},
    {"AnionFirst", "acid H2SO4", "SO4H2", false, Red(kWrong),
     Red(" Acid Cation is 'H2', Wrong Location , Extra is: 'SO4'"),
     Red(" Acid Anion 'SO4' Correct, Wrong Location ")},
    {"AnionFirstHydrogenLowerCase", "acid H2SO4", "SO4h2", false, Red(kWrong),
     Red(" Acid Cation is 'H2', Wrong Location "),
     Red(" Acid Anion 'SO4' Correct, Wrong Location ")},
    {"LowerCase", "acid H2SO4", "h2so4", false, Red(kWrong), Red(" 'H2' is Correct, Wrong Case "),
     Red(" Acid Anion 'SO4' Correct, Wrong Case")},
    {"HydrogenLowerCase", "acid HNO3", "hNO3", false, Red(kWrong),
     Red(" 'H' is Correct, Wrong Case "), Black("Acid Anion 'NO3' Correct")},
    {"AnionLowerCase", "acid HNO3", "Hno3", false, Red(kWrong), Black(" Acid Cation 'H' Correct"),
     Red(" Acid Anion 'NO3' Correct, Wrong Case")},
    {"HydrogenCountMissing", "acid H2SO4", "HSO4", false, Red(kWrong),
     Red(" Acid Cation is 'H2', Wrong Subscript"), Black("Acid Anion 'SO4' Correct")},
    {"HydrogenCountMissingAtTheEnd", "acid H2SO4", "SO4H", false, Red(kWrong),
     Red(" Acid Cation is 'H2', Wrong Subscript, Wrong Location, Extra is: 'SO4'"),
     Red(" Acid Anion 'SO4' Correct, Wrong Location ")},
    {"HydrogenCountMissingLowerCaseAtTheEnd", "acid H2SO4", "SO4h", false, Red(kWrong),
     Red(" Acid Cation is 'H2', Wrong Case, Wrong Location, Extra is: 'SO4'"),
     Red(" Acid Anion 'SO4' Correct, Wrong Location ")},
    {"NoHydrogen", "acid H2SO4", "Na2SO4", false, Red(kWrong),
     Red(" Acid Cation is Not Correct, should be: H"), Black("Acid Anion 'SO4' Correct")},
    {"TypedAfterTheAnion", "acid H2SO4", "H2SO4x", false, Red(kWrong),
     Black(" Acid Cation 'H2' Correct"), Red("Acid Anion 'SO4' Correct, But Extra = x")},
    {"BlanksAfterTheAnionAreNoExtra", "acid H2SO4", "h2SO4 ", false, Red(kWrong),
     Red(" 'H2' is Correct, Wrong Case "), Black("Acid Anion 'SO4' Correct")},
    {"AnionOnlyLowerCase", "acid H2SO4", "so4", false, Red(kWrong),
     Red(" Acid Cation is Not Correct, should be: H"),
     Red("Acid Anion 'SO4' Correct, Wrong Location and Case")},
    {"AnionLowerCaseFirst", "acid H2SO4", "so4H2", false, Red(kWrong),
     Red(" Acid Cation is 'H2', Wrong Location , Extra is: 'so4'"),
     Red("Acid Anion 'SO4' Correct, Wrong Location and Case, Extra is: H2")},
    {"HydrogenTypedTwice", "acid HNO3", "HHNO3", false, Red(kWrong),
     Black(" Acid Cation 'H' Correct"), Red("Acid Anion 'NO3' Correct, Extra is: 'H'")},
    {"Empty", "acid H2SO4", "", false, Red(kWrong),
     Red(" Acid Cation is Not Correct, should be: H"),
     Red(" Acid Anion 'SO4' is Not Correct, should be: SO4")},
};

INSTANTIATE_TEST_SUITE_P(Acids, FormulaCheckTest, ::testing::ValuesIn(kAcids),
                         [](const auto& info) { return std::string(info.param.label); });

// A symbol is found only where it stands as a symbol, not as the start of a longer one.
constexpr int kHighSchool = BOOK_HIGH_SCHOOL;
// In "Sn" the S belongs to Sn, so the anion S is missing; in "CoO2" the C belongs to Co, so the
// cation is missing though O2 is right. The search goes on past such a place: in "Cl4C" the first
// C is part of Cl, the last one counts and is out of place. In "Hno3" the small n makes no symbol
// with H, so the H stands.
const Row kSymbolBoundaries[] = {
    {"SInsideSn", "SnS", "SnS2", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION Correct , Extra is: '2'"), kHighSchool},
    {"SOnlyInsideSn", "SnS", "Sn", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION is Not Correct, should be: S"), kHighSchool},
    {"SInsideSnWithACount", "SnS2", "SnS", false, Red(kWrong), Black(" CATION Correct"),
     Red("ANION Correct, Subscript Wrong, Should be: S2"), kHighSchool},
    {"FInsideFe", "FeF2", "FeF3", false, Red(kWrong), Black(" CATION Correct"),
     Red("ANION Correct, Subscript Wrong, Should be: F2")},
    {"FOnlyInsideFe", "XeF6", "XeFe6", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION is Incorrect, Should Be: F6")},
    {"CInsideCo", "CO2", "CoO2", false, Red(kWrong),
     Red(" CATION is Not Correct, It Should Be:  C"), Black(" Complete Anion Correct ")},
    {"CInsideCl", "CCl4", "Cl4C", false, Red(kWrong), Red(" CATION Correct, Wrong Location "),
     Red(" Complete Anion Correct, Wrong Location ")},
    {"BInsideBr", "BBr3", "Br3", false, Red(kWrong),
     Red(" CATION is Not Correct, It Should Be:  B"),
     Red(" Complete Anion Correct, Wrong Location ")},
    {"CNInsideCNa", "NaCN", "NaCNa", false, Red(kWrong), Black(" CATION Correct"),
     Red(" ANION is Not Correct, should be: CN")},
    {"HInsideHf", "acid HNO3", "HfNO3", false, Red(kWrong),
     Red(" Acid Cation is Not Correct, should be: H"), Black("Acid Anion 'NO3' Correct")},
    // A small letter that makes no symbol with the part leaves it standing.
    {"HBeforeASmallLetterOfNoSymbol", "acid HNO3", "Hno3", false, Red(kWrong),
     Black(" Acid Cation 'H' Correct"), Red(" Acid Anion 'NO3' Correct, Wrong Case")},
    {"PartEndingInADigit", "acid H2SO4", "H2SO4x", false, Red(kWrong),
     Black(" Acid Cation 'H2' Correct"), Red("Acid Anion 'SO4' Correct, But Extra = x")},
};

// The labels become part of the test names, so within one table they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SymbolBoundaries, FormulaCheckTest, ::testing::ValuesIn(kSymbolBoundaries),
                         [](const auto& info) { return std::string(info.param.label); });

// A name typed where a formula is asked is told so, and only so; a formula in the wrong case is
// no name.
const Row kWrongKind[] = {
    {"NameForCBr4", "CBr4", "calciumsulfite", false, Red(kWrong), Red(kNameTyped)},
    {"NameForLi2CO3", "Li2CO3", "lithium carbonate", false, Red(kWrong), Red(kNameTyped)},
    {"TypeICollege", "NaCl", "sodium chloride", false, Red(kWrong), Red(kNameTyped)},
    {"TypeIICollege", "FeCl3", "iron (III) chloride", false, Red(kWrong), Red(kNameTyped)},
    {"TypeIIICollege", "CO2", "carbon dioxide", false, Red(kWrong), Red(kNameTyped)},
    {"AcidCollege", "acid H2SO4", "Sulfuric Acid", false, Red(kWrong), Red(kNameTyped)},
    {"TypeIHighSchool",
     "Al2(SO4)3",
     "aluminum sulfate",
     false,
     Red(kWrong),
     Red(kNameTyped),
     {},
     kHighSchool},
    {"TypeIIHighSchool",
     "SnO2",
     "tin (IV) oxide",
     false,
     Red(kWrong),
     Red(kNameTyped),
     {},
     kHighSchool},
    {"TypeIIIHighSchool",
     "N2O3",
     "dinitrogentrioxide",
     false,
     Red(kWrong),
     Red(kNameTyped),
     {},
     kHighSchool},
    {"AcidHighSchool",
     "acid HNO3",
     "nitric acid",
     false,
     Red(kWrong),
     Red(kNameTyped),
     {},
     kHighSchool},
    {"ACommonName", "H2O", "water", false, Red(kWrong), Red(kNameTyped)},
    {"AClassicalName", "FeCl3", "ferric chloride", false, Red(kWrong), Red(kNameTyped)},
    {"AnInternationalSpelling", "Na2SO4", "sodium sulphate", false, Red(kWrong), Red(kNameTyped)},
    {"LowerCaseFormula", "NaCl", "nacl", false, Red(kWrong),
     Red(" CATION Correct, Wrong Case, should be: Na"),
     Red(" ANION Correct, Wrong Case, should be: Cl")},
    {"UpperCaseFormula", "NaCl", "NACL", false, Red(kWrong),
     Red(" CATION Correct, Wrong Case, should be: Na"),
     Red(" ANION Correct, Wrong Case, should be: Cl")},
};

// The typed name need not be that of the compound asked: "calciumsulfite" for CBr4 is told to be a
// name too. Blanks and capitals don't matter, and common, classical and international names count
// as well. The last two rows guard the other side: "nacl" and "NACL" contain only letters, like a
// name, but must still get the remarks on case.
INSTANTIATE_TEST_SUITE_P(WrongKind, FormulaCheckTest, ::testing::ValuesIn(kWrongKind),
                         [](const auto& info) { return std::string(info.param.label); });

// Subscript digits, typed or pasted, are read as digits.
const Row kSubscriptDigits[] = {
    {"IronSulfate", "Fe2(SO4)3", "Fe\u2082(SO\u2084)\u2083", true, Black(kCorrect)},
    {"IronSulfateBlanks", "Fe2(SO4)3", "Fe\u2082 (SO\u2084)\u2083", true, Red(kAlmost)},
    {"Water", "H2O", "H\u2082O", true, Black(kCorrect)},
    {"EveryDigit", "Fe2(SO4)3", "Fe\u2080\u2081\u2083\u2085\u2086\u2087\u2088\u2089", false,
     Red(kWrong), Red(" CATION Correct, No '2' Subscript, should be: Fe2"),
     Red(" ANION is Incorrect, Should Be: (SO4)3")},
    {"WrongCount", "Fe2(SO4)3", "Fe\u2083(SO\u2084)\u2082", false, Red(kWrong),
     Red(" CATION Correct, No '2' Subscript, should be: Fe2"),
     Red("ANION Correct, Subscript Wrong, Should be: (SO4)3")},
};

// After the digits are read, "Fe₂(SO₄)₃" is the same text as "Fe2(SO4)3" and even counts as exact.
// EveryDigit holds the eight digits other than 2 and 4, which the first row covers; its Fe is
// followed by the wrong digits, so the count remark appears and no anion is found.
INSTANTIATE_TEST_SUITE_P(SubscriptDigits, FormulaCheckTest, ::testing::ValuesIn(kSubscriptDigits),
                         [](const auto& info) { return std::string(info.param.label); });

// The program's own inconsistencies end it; the student's text never does.
TEST(FormulaCheckFatalTest, CountsAndOneIonHalvesAreChecked) {
  // Each case damages a copy of a good compound in one field, so the error text can only come from
  // that damage. The lambdas capture nothing and so convert to the plain function pointer.
  struct Case {
    const char* label;
    const char* compound;
    void (*spoil)(Compound&);
    const char* error;
  };
  const Case cases[] = {
      {"NoCation", "NaCl", [](Compound& c) { c.inum_cat = 0; },
       "ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-1"},
      {"NegativeCations", "NaCl", [](Compound& c) { c.inum_cat = -1; },
       "ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-2"},
      {"NoAnion", "NaCl", [](Compound& c) { c.inum_an = 0; },
       "ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-1"},
      {"NegativeAnions", "Fe2(SO4)3", [](Compound& c) { c.inum_an = -3; },
       "ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-2"},
      {"OneCationWithACount", "NaCl", [](Compound& c) { c.csCompleteCationFormula = "Na2"; },
       "ERROR CScreen_4_1::PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1-1"},
      {"OneAnionWithACount", "NaCl", [](Compound& c) { c.csCompleteAnionFormula = "Cl2"; },
       "ERROR CScreen_4_1::S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1-1"},
  };
  for (const Case& c : cases) {
    // A new platform for each case starts with an empty list of exits, so the check below sees
    // this case's exit alone.
    testing::RecordingPlatform platform;
    // This has to be a copy: the compound returned is the cached one that other tests use.
    Compound spoilt = CollegeCompound(c.compound);
    c.spoil(spoilt);
    // The text "x" is neither the right formula nor a name, so the judging goes on to the remarks
    // on the halves, where these counts are checked.
    EXPECT_THROW(JudgeFormula(spoilt, "x"), testing::ExitCalled) << c.label;
    EXPECT_EQ(State().csErrorFromLoc, c.error) << c.label;
    // Exactly one exit, with status 1.
    EXPECT_EQ(platform.exits, std::vector<int>{1}) << c.label;
  }
}

// Sweeps over every compound of a book ------------------------------------------------------

std::string WithBlankBetweenEach(const std::string& formula) {
  std::string spread = " ";
  // "NaCl" becomes " N a C l ", with a blank at both ends as well.
  for (const char c : formula) (spread += c) += ' ';
  return spread;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Turns round the case of each letter and leaves digits and brackets alone: "Fe2(SO4)3" becomes
// "fE2(so4)3".
std::string CaseSwapped(std::string text) {
  for (char& c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      c = std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                      : char(std::toupper(c));
    }
  }
  return text;
}

// What a remark names as typed in addition, for the remarks that do.
std::vector<std::string> ExtrasNamed(const std::string& remark) {
  std::vector<std::string> extras;
  // The three wordings differ in how they quote: the first puts the typed text in quotes, the
  // other two let it run to the end of the remark. The opening quote is part of the first marker,
  // so "and Case, Extra is: H2" is matched by the third alone and is not listed twice.
  for (const std::string marker : {", Extra is: '", "But Extra = ", "and Case, Extra is: "}) {
    const std::size_t at = remark.find(marker);
    if (at == std::string::npos) continue;
    std::string extra = remark.substr(at + marker.size());
    // Cuts at the last quote, not the first, because the typed text may itself contain one. "
    // ANION Correct , Extra is: '2'" leaves "2'" after the marker and "2" after the cut.
    if (marker.back() == '\'') extra = extra.substr(0, extra.rfind('\''));
    extras.push_back(extra);
  }
  return extras;
}

// What every verdict keeps to, whatever was typed.
void ExpectWellFormed(const Verdict& v, const std::string& where) {
  const MessageLine* line1 = v.Line(1);
  ASSERT_NE(line1, nullptr) << where;
  if (v.accepted) {
    // An accepted answer has its verdict line and no remarks, whether it was exact or had extra
    // blanks.
    EXPECT_EQ(v.lines.size(), 1u) << where;
    return;
  }
  EXPECT_EQ(line1->text, kWrong) << where;
  const MessageLine* line2 = v.Line(2);
  const MessageLine* line3 = v.Line(3);
  // A name typed for the formula is told so on line 2 alone.
  if (line2 != nullptr && line2->text == kNameTyped) {
    EXPECT_EQ(line2->role, kFault) << where;
    EXPECT_EQ(line3, nullptr) << where;
    return;
  }
  // Past this point the answer is wrong and no name, so both halves must have a remark.
  ASSERT_TRUE(line2 != nullptr && line3 != nullptr) << where;
  // One half may be black, but not both: the student has to see what was wrong. For "NaCl2" both
  // halves are right, and the extra '2' is what turns the anion line red.
  EXPECT_TRUE(line2->role == kFault || line3->role == kFault)
      << where << ": a wrong answer with only right remarks: " << line2->text << " /"
      << line3->text;
  for (const MessageLine* m : {line2, line3}) {
    for (const std::string& extra : ExtrasNamed(m->text)) {
      // Fails for an empty extra as well as for one made of blanks, since both would show the
      // student nothing.
      EXPECT_NE(extra.find_first_not_of(' '), std::string::npos)
          << where << ": blank extra in " << m->text;
    }
  }
}

class FormulaSweepTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

TEST_P(FormulaSweepTest, OwnFormulaBlanksAndCase) {
  // Counted so that a sweep that skips compounds fails. The sums at the end come to 691 + 51 + 17
  // = 759 for the college book and 657 + 51 + 13 = 721 for the high-school one.
  int compounds = 0;
  // The sweep is finished and its compounds are copied before the first one is judged, so the
  // restart of the run inside BookNames can't disturb it.
  for (const auto& [key, c] : CompoundsOf(GetParam())) {
    const std::string& formula = c.csProgramChemicalFormula;
    SCOPED_TRACE(key);
    Verdict v = JudgeFormula(c, formula, GetParam());
    EXPECT_TRUE(v.accepted);
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_EQ(v.lines[0], (MessageLine{1, kCorrect, kNormal}));

    // Blanks in front alone still give the plain CORRECT line, unlike the blanks between and after
    // in the loop below.
    EXPECT_EQ(JudgeFormula(c, "  " + formula, GetParam()).lines[0].text, kCorrect);
    for (const std::string& spread : {WithBlankBetweenEach(formula), formula + "\n"}) {
      v = JudgeFormula(c, spread, GetParam());
      EXPECT_TRUE(v.accepted) << spread;
      ASSERT_EQ(v.lines.size(), 1u);
      EXPECT_EQ(v.lines[0], (MessageLine{1, kAlmost, kFault})) << spread;
    }

    // Case is never forgiven: both halves are red and say so.
    for (const std::string& recased : {CaseSwapped(formula), Upper(formula), Lower(formula)}) {
      // A formula such as CO2 is already in upper case, so this variant would be the right answer.
      if (recased == formula) continue;
      v = JudgeFormula(c, recased, GetParam());
      EXPECT_FALSE(v.accepted) << recased;
      ExpectWellFormed(v, recased);
    }
    // The cation half stands at the front in the wrong case. The anion half is found anywhere,
    // so a swapped answer may still hold it exactly (O in cOo for CoO).
    const std::string swapped = CaseSwapped(formula);
    v = JudgeFormula(c, swapped, GetParam());
    // An assertion, because the lines are dereferenced right after it.
    ASSERT_TRUE(v.Line(2) != nullptr && v.Line(3) != nullptr);
    EXPECT_EQ(v.Line(2)->role, kFault) << v.Line(2)->text;
    EXPECT_NE(v.Line(2)->text.find("Case"), std::string::npos) << v.Line(2)->text;
    // For an acid the anion half is looked up in the chosen acid; the other compounds keep it in
    // csCompleteAnionFormula, with its count.
    const std::string& anion =
        c.eNameType == NAME_ACID ? c.sAcidSelected.AnionSymbol : c.csCompleteAnionFormula;
    if (swapped.find(anion) == std::string::npos) {
      EXPECT_EQ(v.Line(3)->role, kFault) << v.Line(3)->text;
      EXPECT_NE(v.Line(3)->text.find("Case"), std::string::npos) << v.Line(3)->text;
    }
    ++compounds;
  }
  // Every pairing of a metal cation and of a non-metal but for those that make no compound (the
  // ionic nine of the college book or eighteen of the high-school one; the non-metal pairs of an
  // element with itself and the twenty-five others), and every acid.
  EXPECT_EQ(compounds, GetParam() == BOOK_COLLEGE ? (25 * 28 - 9) + (13 * 6 - 2 - 25) + 17
                                                  : (25 * 27 - 18) + (13 * 6 - 2 - 25) + 13);
  EXPECT_TRUE(platform.exits.empty());
}

// Random texts: printable, control characters, long, non-ASCII, and the formula mangled.
std::vector<std::string> RandomAnswers(const std::string& formula, std::mt19937& random) {
  // Both ends are included, so pick(0, 3) can give each of the four cases below.
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  auto text = [&](int length, int low, int high) {
    std::string t;
    for (int i = 0; i < length; ++i) t += static_cast<char>(pick(low, high));
    return t;
  };
  // Seven fixed kinds of text, then six mangled formulas, make thirteen answers a call. The
  // formula is also tried behind a subscript two in UTF-8, in front of an accented letter and
  // behind a zero byte, where a C string would end.
  std::vector<std::string> answers = {
      text(pick(1, 12), 32, 126),     text(pick(1, 12), 0, 31), text(pick(200, 2000), 1, 255),
      text(pick(1, 8), 128, 255),     "\xE2\x82\x82" + formula, formula + "\xC3\xA9",
      std::string(1, '\0') + formula,
  };
  for (int i = 0; i < 6; ++i) {
    std::string mangled = formula;
    // The position may be one past the last character, which insert and substr both accept; it
    // then means the end of the formula.
    const int pos = pick(0, static_cast<int>(mangled.size()));
    switch (pick(0, 3)) {
      case 0:  // a character added
        mangled.insert(static_cast<std::size_t>(pos), 1, formula[pick(0, int(formula.size()) - 1)]);
        break;
      case 1:  // a character left out
        // The modulo brings the position past the end back to 0, so that a character is really
        // removed; the check for empty keeps it from dividing by zero.
        if (!mangled.empty()) mangled.erase(static_cast<std::size_t>(pos % mangled.size()), 1);
        break;
      case 2:  // the halves turned round at a random point
        // At either end of the formula the turn changes nothing and the right answer comes out, so
        // the caller can't expect every mangled text to be wrong.
        mangled = mangled.substr(pos) + mangled.substr(0, pos);
        break;
      default:  // a digit changed
        mangled.insert(static_cast<std::size_t>(pos), 1, static_cast<char>('0' + pick(0, 9)));
        break;
    }
    answers.push_back(mangled);
  }
  return answers;
}

TEST_P(FormulaSweepTest, RandomTextsAreDiagnosedNeverFatal) {
  // A fixed seed for each book makes a failing run repeat the same texts, as long as the standard
  // library stays the same.
  std::mt19937 random(20261215u + GetParam());
  int judged = 0;
  for (const auto& [key, c] : CompoundsOf(GetParam())) {
    for (int round = 0; round < 20; ++round) {
      for (const std::string& typed : RandomAnswers(c.csProgramChemicalFormula, random)) {
        // Declared outside the assertion because ASSERT_NO_THROW runs its statement in a block of
        // its own; the verdict is needed after it.
        Verdict v;
        ASSERT_NO_THROW(v = JudgeFormula(c, typed, GetParam()))
            << key << " " << State().csErrorFromLoc;
        ExpectWellFormed(v, key + " typed '" + typed + "'");
        ++judged;
      }
    }
  }
  // Twenty rounds of thirteen texts are 260 for each compound, which makes 187,460 for the 721
  // compounds of the smaller book. A sweep cut short by much would fall below the limit.
  EXPECT_GT(judged, 100000);
  EXPECT_TRUE(platform.exits.empty());
}

// Text that begins with the right formula has both halves in place, whatever follows.
TEST_P(FormulaSweepTest, TextBeginningWithTheRightFormulaIsNeverOutOfPlace) {
  std::vector<std::string> after = {"", " ", "2", "x", "(", ")", "Na", "Cl", "(SO4)3", " Fe", "ab"};
  // Adds each printable character but the blank, 94 in all, to the eleven tails above. Digits and
  // letters matter most here, as they could join the last symbol or count of the formula.
  for (char c = '!'; c <= '~'; ++c) after.emplace_back(1, c);
  std::mt19937 random(20261216u + GetParam());
  std::uniform_int_distribution<int> printable(32, 126);
  int judged = 0;
  for (const auto& [key, c] : CompoundsOf(GetParam())) {
    std::vector<std::string> tails = after;
    for (int i = 0; i < 5; ++i) {
      std::string tail;
      // The first draw sets a length from 1 to 6, then each character is drawn from the whole
      // printable range, blanks included.
      for (int n = printable(random) % 6 + 1; n > 0; --n) tail += char(printable(random));
      tails.push_back(tail);
    }
    for (const std::string& tail : tails) {
      const std::string typed = c.csProgramChemicalFormula + tail;
      const Verdict v = JudgeFormula(c, typed, GetParam());
      // All lines are searched, since an accepted answer has one and a wrong one up to three. A
      // tail may repeat a half, as "Cl" after NaCl does, and the copy in its right place must
      // still be the one that counts.
      for (const MessageLine& m : v.lines) {
        EXPECT_EQ(m.text.find("Wrong Location"), std::string::npos) << key << " typed " << typed;
      }
      ++judged;
    }
  }
  // Each compound gets 105 fixed and 5 random tails, so 110 texts, or 79,310 for the smaller book.
  EXPECT_GT(judged, 50000);
  EXPECT_TRUE(platform.exits.empty());
}

// The compound's own names, in every accepted form, typed where its formula is asked are always
// told to be a name.
TEST_P(FormulaSweepTest, TheNameTypedForTheFormulaIsToldAName) {
  int judged = 0;
  for (const auto& [key, c] : CompoundsOf(GetParam())) {
    for (const std::string& name : NamesOf(c, State().csRoman)) {
      // Every written form of every name is judged on its own, so a form that is accepted as a
      // name but not recognised here shows up with its text.
      for (const std::string& form : WrittenForms(name)) {
        const Verdict v = JudgeFormula(c, form, GetParam());
        EXPECT_FALSE(v.accepted) << form;
        // Stops the test before the missing line is dereferenced.
        ASSERT_NE(v.Line(2), nullptr) << form;
        EXPECT_EQ(v.Line(2)->text, kNameTyped) << key << " typed " << form;
        EXPECT_EQ(v.Line(3), nullptr) << form;
        ++judged;
      }
    }
  }
  // Without a lower limit the test would also pass if no names were produced at all.
  EXPECT_GT(judged, 1000);
}

INSTANTIATE_TEST_SUITE_P(Books, FormulaSweepTest, ::testing::Values(BOOK_COLLEGE, BOOK_HIGH_SCHOOL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Names the two runs by book; without this they would be told apart by
                           // their index only.
                           return info.param == BOOK_COLLEGE ? "College" : "HighSchool";
                         });

}  // namespace
}  // namespace valtoria
