// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a typed name: the verdict line, the cation and anion remarks, whether each reports a
// fault, and the names that count as right besides the program's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/engine/compound_sweep.h"
#include "core/naming/name_check.h"
#include "core/naming/name_remarks.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

constexpr TextRole kNormal = TextRole::kNormal;
constexpr TextRole kFault = TextRole::kFault;
// Both books are exercised because one ion can bear different names in them. The main name is
// "sodium monohydrogen phosphate" in the college book and "sodium hydrogen phosphate" in the
// high-school book, so a row's compound has to be spelled as its own book spells it.
constexpr int kCollege = BOOK_COLLEGE;
constexpr int kHighSchool = BOOK_HIGH_SCHOOL;
constexpr char kWrong[] = "***** WRONG ANSWER *****";
constexpr char kFormulaTyped[] = " A NAME is asked: you typed a formula";

// Holds a bare pointer and owns nothing, so the text must live until the tests have run. String
// literals do; a composed text needs an owner that outlives the row, as in OtherIon.
struct Line {
  const char* text;
  TextRole role;
};
// Demands that the verdict has no message on that line. It does not mean that the line goes
// unchecked: ExpectLine fails if a message is there.
constexpr std::optional<Line> kNone = std::nullopt;

// Starting the run replaces what State() holds for the former book, so anything read from State()
// afterwards belongs to this one. Callers rely on that side effect as much as on the returned
// list. The list is a separate vector that they can search or copy from while State() is used for
// judging.
std::vector<Compound> BookCompounds(int book) {
  testing::StartRun(book, testing::kDefaults);
  return EveryCompound(State());
}

// The comparison is exact, including case and blanks, and the first match wins. The result is a
// copy, so a test may alter it without touching the list; an unknown name gives an empty optional.
std::optional<Compound> Find(const std::vector<Compound>& compounds, const std::string& name) {
  for (const Compound& c : compounds) {
    if (c.csProgramChemicalName == name) return c;
  }
  return std::nullopt;
}

// The verdict on a typed name for the compound of that name in the book, judged as the screen
// judges it.
Verdict Judge(int book, const std::string& name, const std::string& typed) {
  // Must come before the reads of State() below, since the Roman marks, known names and
  // same-formula names are those of the book started here.
  const std::vector<Compound> compounds = BookCompounds(book);
  const std::optional<Compound> c = Find(compounds, name);
  // A name that the book lacks is a mistake in the table. ADD_FAILURE is used because the ASSERT
  // macros return without a value and so cannot stand in a function that returns a Verdict. The
  // empty verdict lets the caller carry on, so its line checks may add further failures after this
  // one.
  if (!c) {
    ADD_FAILURE() << "no compound " << name;
    return {};
  }
  // The last argument lists the names of other compounds with the same formula, so that "hydrogen
  // monochloride" can be right for hydrochloric acid. The sweeps that look at one compound alone
  // leave this argument out.
  return CheckTypedName(*c, typed, State().csRoman, KnownNamesOf(State()),
                        SameFormulaNames(State(), *c));
}

// Compares one message line in text and role. It returns void because ASSERT_NE needs that, and a
// failed ASSERT_NE leaves this function alone, so the test goes on to the remaining lines.
void ExpectLine(const Verdict& v, int line, const std::optional<Line>& expected) {
  const MessageLine* got = v.Line(line);
  // An unexpected remark is a failure in its own right. Its text is put in the failure message,
  // since the pointer alone would not tell which remark appeared.
  if (!expected) {
    EXPECT_EQ(got, nullptr) << "line " << line << ": " << (got ? got->text : "");
    return;
  }
  // Stops here when the message is absent, because the two comparisons below read through the
  // pointer.
  ASSERT_NE(got, nullptr) << "line " << line;
  EXPECT_EQ(got->text, expected->text) << "line " << line;
  EXPECT_EQ(got->role, expected->role) << "line " << line << ": " << got->text;
}

// One typed answer with its full expected outcome. The label becomes part of the test's name, so
// within one table it must be unique and made of letters, digits and underscores, as GoogleTest
// requires. The compound is looked up by its exact main name in the given book; an alternative
// name is not found there.
struct Row {
  const char* label;
  int book;
  const char* compound;
  const char* typed;
  bool accepted;
  std::optional<Line> line1, line2, line3;
};

// GoogleTest builds a new fixture for each row, so the list of exits starts empty each time and
// the platform is in place before the test body starts the run.
class TypedNameTest : public ::testing::TestWithParam<Row> {
 protected:
  testing::RecordingPlatform platform;
};

// The one body behind all the row tables in this program text: a new table needs only an
// instantiation, no further test. The checks are EXPECT, not ASSERT, so one run shows every line
// that differs for a row.
TEST_P(TypedNameTest, VerdictAndRemarks) {
  const Row& r = GetParam();
  const Verdict v = Judge(r.book, r.compound, r.typed);
  EXPECT_EQ(v.accepted, r.accepted);
  ExpectLine(v, 1, r.line1);
  ExpectLine(v, 2, r.line2);
  ExpectLine(v, 3, r.line3);
  // A verdict on typed text must not end the program, even where the answer is wrong. The way that
  // does end it has its own test, NameCheckFatalTest.
  EXPECT_TRUE(platform.exits.empty());
}

const Row kRows[] = {
    // The worked example.
    {"Exact", kCollege, "sodium chloride", "sodium chloride", true, Line{"CORRECT ANSWER", kNormal},
     kNone, kNone},
    {"WrongCase", kCollege, "sodium chloride", "Sodium Chloride", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: sodium chloride", kFault}, kNone, kNone},
    {"MissingBlank", kCollege, "sodium chloride", "sodiumchloride", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: sodium chloride", kNormal}, kNone,
     kNone},
    {"RomanNumeralInTypeI", kCollege, "sodium chloride", "sodium(I) chlorine", false,
     Line{"***** WRONG ANSWER *****: TYPE I No Roman Numerals", kFault},
     Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"ExtraWord", kCollege, "sodium chloride", "sodium big chloride", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' big '", kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is correct", kNormal}},
    {"WrongOrder", kCollege, "sodium chloride", "chloride sodium", false, Line{kWrong, kFault},
     Line{" Cation is correct, Wrong Case Wrong Place", kFault}, Line{"Anion is correct", kNormal}},

    // Blanks, line breaks and case.
    {"LeadingBlanks", kCollege, "sodium chloride", "   sodium chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"TrailingBlank", kCollege, "sodium chloride", "sodium chloride ", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: sodium chloride", kNormal}, kNone,
     kNone},
    {"WrongCaseAndMissingBlank", kCollege, "sodium chloride", "SodiumChloride", true,
     Line{"WRONG ANSWER: incorrect case, extra blanks, should be: sodium chloride", kFault}, kNone,
     kNone},
    {"ReturnAtTheEnd", kCollege, "sodium chloride", "sodium chloride\n", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: sodium chloride", kNormal}, kNone,
     kNone},
    // A line break, whatever its form, is one blank.
    {"ReturnBetweenTheWords", kCollege, "sodium chloride", "sodium\r\nchloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"TabIsNotABlank", kCollege, "sodium chloride", "sodium\tchloride", false,
     Line{"***** WRONG ANSWER *****, Extra  is: '\t'", kFault}, Line{" Cation is correct", kNormal},
     Line{"Anion is correct", kNormal}},
    {"CationWrongCaseAtStart", kCollege, "sodium chloride", "Sodium chlorine", false,
     Line{kWrong, kFault}, Line{" Cation is correct, Wrong Case, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"AnionWrongCase", kCollege, "sodium chloride", "sodium CHLORIDE!", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' CHLORIDE!'", kFault},
     Line{" Cation is correct", kNormal},
     Line{"Anion is correct, Wrong Case, Should be: chloride", kFault}},
    {"Empty", kCollege, "sodium chloride", "", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"BlanksOnly", kCollege, "sodium chloride", "   ", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},

    // Type II: the charge mark.
    {"TypeIIRight", kCollege, "iron (III) chloride", "iron (III) chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"TypeIIWithoutMark", kCollege, "iron (III) chloride", "iron chloride", false,
     Line{kWrong, kFault},
     Line{" Cation is correct: TYPE II needs Roman Numeral '(III)' for 'Fe' '+3'", kFault},
     Line{"Anion is correct", kNormal}},
    {"TypeIIWrongMark", kCollege, "iron (III) chloride", "iron (II) chloride", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' (II) '", kFault},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(III)' for 'Fe' '+3'", kFault},
     Line{"Anion is correct", kNormal}},
    {"TypeIILowerCaseMarkIsACaseFault", kCollege, "iron (III) chloride", "iron (iii) chloride",
     true, Line{"RIGHT ANSWER: BUT incorrect case, should be: iron (III) chloride", kFault}, kNone,
     kNone},
    {"TypeIILowerCaseMark", kCollege, "iron (III) chloride", "iron (iii) chlorid", false,
     Line{kWrong, kFault},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(III)' for 'Fe' '+3'", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"TypeIIMarkAfterTheAnion", kCollege, "iron (III) chloride", "iron chloride (III)", false,
     Line{"***** WRONG ANSWER *****, Wrong Order, should be: iron (III) chloride", kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is correct", kNormal}},
    {"DimericMercuryIsI", kCollege, "mercury (I) chloride", "mercury chloride", false,
     Line{kWrong, kFault},
     Line{" Cation is correct: TYPE II needs Roman Numeral '(I)' for 'Hg2' '+2'", kFault},
     Line{"Anion is correct", kNormal}},
    {"DimericMercuryWrongMark", kHighSchool, "mercury (I) oxide", "mercury (II) oxide", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' (II) '", kFault},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(I)' for 'Hg2' '+2'", kFault},
     Line{"Anion is correct", kNormal}},
    {"TypeIIEmpty", kCollege, "iron (III) chloride", "", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: iron: TYPE II needs Roman Numeral '(III)' for 'Fe' "
          "'+3'",
          kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},

    // Type III.
    {"TypeIIIRight", kCollege, "carbon dioxide", "carbon dioxide", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"TypeIIIWithMark", kCollege, "carbon dioxide", "carbon (IV) dioxide", false,
     Line{"***** WRONG ANSWER *****: TYPE III no Roman Numerals, Extra  is: ' (IV) '", kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is correct", kNormal}},
    {"TypeIIIWrongPrefix", kCollege, "dinitrogen trioxide", "nitrogen trioxide", false,
     Line{kWrong, kFault}, Line{" Cation is NOT correct, Should be: dinitrogen", kFault},
     Line{"Anion is correct", kNormal}},

    // Acids.
    {"AcidRight", kCollege, "sulfuric acid", "sulfuric acid", true, Line{"CORRECT ANSWER", kNormal},
     kNone, kNone},
    {"AcidStemOnly", kCollege, "sulfuric acid", "sulfuric", false, Line{kWrong, kFault},
     Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: acid: Name is correct, forgot \"ACID\"", kFault}},
    {"AcidWrongStem", kCollege, "sulfuric acid", "sulfurous acid", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sulfuric Name is Incorrect, should be: sulfuric acid",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"AcidExtra", kCollege, "sulfuric acid", "sulfuric big acid", false,
     Line{"***** WRONG ANSWER *****,Name & Acid are there, Extra  is: ' big '", kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is correct", kNormal}},
    {"AcidWrongOrder", kCollege, "sulfuric acid", "acid sulfuric", false, Line{kWrong, kFault},
     Line{" Cation is correct, Wrong Case Wrong Place", kFault}, Line{"Anion is correct", kNormal}},

    // The alternative name: accepted alike; a wrong answer is diagnosed by the main name.
    {"AlternativeName", kCollege, "sodium bicarbonate", "sodium hydrogen carbonate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AlternativeNameWrongCase", kCollege, "sodium bicarbonate", "Sodium Hydrogen Carbonate", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: sodium hydrogen carbonate", kFault}, kNone,
     kNone},
    {"AlternativeNameTypeII", kHighSchool, "iron (III) bisulfate", "iron (III) hydrogen sulfate",
     true, Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AlternativeNameMisspelt", kCollege, "sodium bicarbonate", "sodium hydrogen carbonat", false,
     Line{kWrong, kFault}, Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: bicarbonate", kFault}},

    // No (II) peroxide of tin or lead exists: SnO2 and PbO2 are the (IV) oxides alone.
    {"TinIIPeroxideIsNoNameOfSnO2", kHighSchool, "tin (IV) oxide", "tin (II) peroxide", false,
     Line{kWrong, kFault},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(IV)' for 'Sn' '+4'", kFault},
     Line{"Anion is NOT correct: peroxide is another ion, Should be: oxide", kFault}},
    {"LeadIIPeroxideIsNoNameOfPbO2", kHighSchool, "lead (IV) oxide", "lead (II) peroxide", false,
     Line{kWrong, kFault},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(IV)' for 'Pb' '+4'", kFault},
     Line{"Anion is NOT correct: peroxide is another ion, Should be: oxide", kFault}},
    // A name the program gives the same formula.
    {"PairNameForHCl", kCollege, "hydrochloric acid", "hydrogen monochloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AcidNameForHI", kHighSchool, "hydrogen monoiodide", "hydroiodic acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"SameFormulaOnlyInItsBook", kCollege, "hydrofluoric acid", "tin (II) peroxide", false,
     Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: hydrofluoric Name is Incorrect, should be: "
          "hydrofluoric acid",
          kFault},
     Line{"Anion is NOT correct, Should be: acid", kFault}},

    // The vowel of a prefix elided before "oxide"; "di" and "tri" keep theirs.
    {"Monoxide", kCollege, "nitrogen monooxide", "nitrogen monoxide", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"MonoxideWrongCase", kHighSchool, "dihydrogen monooxide", "Dihydrogen Monoxide", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: dihydrogen monoxide", kFault}, kNone,
     kNone},
    {"Pentoxide", kCollege, "diphosphorus pentaoxide", "diphosphorus pentoxide", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"OwnFormStillRight", kCollege, "diphosphorus pentaoxide", "diphosphorus pentaoxide", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"DioxideKeepsItsI", kCollege, "carbon dioxide", "carbon doxide", false, Line{kWrong, kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is NOT correct, Should be: dioxide", kFault}},
    {"ElidedAnionWithWrongCation", kCollege, "diphosphorus pentaoxide", "phosphorus pentoxide",
     false, Line{kWrong, kFault}, Line{" Cation is NOT correct, Should be: diphosphorus", kFault},
     Line{"Anion is correct", kNormal}},

    // Names the books now spell right.
    {"PhosphoricAcid", kHighSchool, "phosphoric acid", "phosphoric acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"SulfurousAcid", kHighSchool, "sulfurous acid", "sulfurous acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"IodinePentafluoride", kCollege, "iodine pentafluoride", "iodine pentafluoride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"SiliconTetrahydride", kCollege, "silicon tetrahydride", "silicon tetrahydride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Manganese", kHighSchool, "manganese chloride", "manganese chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"OldMisspellingIsWrong", kHighSchool, "phosphoric acid", "phosphoric scid", false,
     Line{kWrong, kFault}, Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: acid: Name is correct, forgot \"ACID\"", kFault}},
};

// The third argument turns a row into its test name, so a failure reads as the label, for example
// Exact, where GoogleTest would otherwise print an index.
INSTANTIATE_TEST_SUITE_P(Names, TypedNameTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.label);
                         });

// Does what the lambda above does, as a named function that the later tables share.
std::string RowLabel(const ::testing::TestParamInfo<Row>& info) {
  return info.param.label;
}

// Names chemists write that are right answers besides the program's own: accepted by the same
// whole-name rules, line 1 naming the form matched; the part diagnosis takes them as the part.
const Row kAcceptedFormRows[] = {
    // The hydrogen halides without prefixes, and the hydrides' own names.
    {"HydrogenFluoride", kCollege, "hydrogen monofluoride", "hydrogen fluoride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"HydrogenChlorideWrongCase", kCollege, "hydrogen monochloride", "Hydrogen Chloride", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: hydrogen chloride", kFault}, kNone, kNone},
    {"HydrogenBromideWithoutBlank", kHighSchool, "hydrogen monobromide", "hydrogenbromide", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: hydrogen bromide", kNormal}, kNone,
     kNone},
    {"HydrogenIodideCaseAndBlank", kCollege, "hydrogen monoiodide", "HydrogenIodide", true,
     Line{"WRONG ANSWER: incorrect case, extra blanks, should be: hydrogen iodide", kFault}, kNone,
     kNone},
    {"HydrogenChlorideForTheAcid", kCollege, "hydrochloric acid", "hydrogen chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Water", kCollege, "dihydrogen monooxide", "water", true, Line{"CORRECT ANSWER", kNormal},
     kNone, kNone},
    {"Ammonia", kHighSchool, "nitrogen trihydride", "Ammonia", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: ammonia", kFault}, kNone, kNone},
    {"Methane", kCollege, "carbon tetrahydride", "methane", true, Line{"CORRECT ANSWER", kNormal},
     kNone, kNone},
    {"Silane", kHighSchool, "silicon tetrahydride", "silane", true, Line{"CORRECT ANSWER", kNormal},
     kNone, kNone},
    {"Arsine", kCollege, "arsenic trihydride", "arsine", true, Line{"CORRECT ANSWER", kNormal},
     kNone, kNone},
    {"AmmoniaOnlyForNH3", kCollege, "nitrogen trifluoride", "ammonia", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: nitrogen", kFault},
     Line{"Anion is NOT correct, Should be: trifluoride", kFault}},
    {"HydrogenHalideAnionPart", kCollege, "hydrogen monochloride", "hydrogen chloride!", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' !'", kFault}, Line{" Cation is correct", kNormal},
     Line{"Anion is correct", kNormal}},

    // The Stock numeral of a harder cation with more than one common charge.
    {"ChromiumIII", kCollege, "chromium nitrate", "chromium (III) nitrate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"CobaltII", kCollege, "cobalt chloride", "cobalt (II) chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"ManganeseIICollege", kCollege, "manganese sulfate", "manganese (II) sulfate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"NickelIIWrongCase", kCollege, "nickel nitrate", "Nickel (II) Nitrate", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: nickel (II) nitrate", kFault}, kNone,
     kNone},
    {"ManganeseIIHighSchool", kHighSchool, "manganese chloride", "manganese (II) chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"StockAlternativeName", kCollege, "chromium bicarbonate", "chromium (III) hydrogen carbonate",
     true, Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"StockWrongNumeral", kCollege, "chromium nitrate", "chromium (II) nitrate", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' (II) '", kFault},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(III)' for 'Cr' '+3'", kFault},
     Line{"Anion is correct", kNormal}},
    {"StockNumeralIsNoFault", kCollege, "chromium nitrate", "chromium (III) nitrat", false,
     Line{kWrong, kFault}, Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: nitrate", kFault}},
    {"NoStockForOneCharge", kHighSchool, "zinc chloride", "zinc (II) chloride", false,
     Line{"***** WRONG ANSWER *****: TYPE I No Roman Numerals, Extra  is: ' (II) '", kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is correct", kNormal}},

    // International spellings, alone or mixed with the US ones.
    {"Aluminium", kCollege, "aluminum chloride", "aluminium chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Caesium", kHighSchool, "cesium fluoride", "caesium fluoride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Sulphate", kCollege, "sodium sulfate", "sodium sulphate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Sulphite", kHighSchool, "sodium sulfite", "sodium sulphite", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Sulphide", kHighSchool, "sodium sulfide", "sodium sulphide", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Sulphur", kCollege, "sulfur hexafluoride", "sulphur hexafluoride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Sulphuric", kCollege, "sulfuric acid", "sulphuric acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Sulphurous", kHighSchool, "sulfurous acid", "sulphurous acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"Hydrosulphuric", kCollege, "hydrosulfuric acid", "hydrosulphuric acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AluminiumSulfate", kCollege, "aluminum sulfate", "aluminium sulfate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AluminumSulphate", kHighSchool, "aluminum sulfate", "aluminum sulphate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AluminiumSulphateWrongCase", kCollege, "aluminum sulfate", "Aluminium Sulphate", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: aluminium sulphate", kFault}, kNone, kNone},
    {"SulphateInTheAlternativeName", kHighSchool, "sodium bisulfate", "sodium hydrogen sulphate",
     true, Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"SulphateInTheStockForm", kCollege, "chromium sulfate", "chromium (III) sulphate", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"AluminiumAsTheCationPart", kCollege, "aluminum chloride", "aluminium chlorid", false,
     Line{kWrong, kFault}, Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"SulphateAsTheAnionPart", kCollege, "sodium sulfate", "sodium sulphate x", false,
     Line{"***** WRONG ANSWER *****, Extra  is: '  x'", kFault},
     Line{" Cation is correct", kNormal}, Line{"Anion is correct", kNormal}},
    {"SulphuricAsTheStem", kCollege, "sulfuric acid", "sulphuric acd", false, Line{kWrong, kFault},
     Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: acid: Name is correct, forgot \"ACID\"", kFault}},
};

// The prefix AcceptedForms goes into the full test name, so a label here may repeat one from
// another table. The table also holds near misses that keep the accepted forms narrow: "ammonia"
// is refused for nitrogen trifluoride, "chromium (II) nitrate" for a +3 cation, and "zinc (II)
// chloride" because zinc takes no numeral at all.
INSTANTIATE_TEST_SUITE_P(AcceptedForms, TypedNameTest, ::testing::ValuesIn(kAcceptedFormRows),
                         RowLabel);

// What chemists write besides the books' forms: a Stock numeral against the element, the
// other book's name of HPO4 2-, the elided stem of hydroiodic acid, nitric oxide.
const Row kChemistsFormRows[] = {
    {"StockNumeralAgainstTheMetal", kHighSchool, "iron (III) chloride", "iron(III) chloride", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"StockNumeralAgainstTheMetalOfTypeI", kCollege, "chromium nitrate", "chromium(III) nitrate",
     true, Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"StockNumeralAgainstTheMetalWrongCase", kHighSchool, "iron (III) chloride",
     "iron(iii) chloride", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: iron (III) chloride", kFault}, kNone,
     kNone},
    {"HydrogenPhosphateInTheCollegeBook", kCollege, "sodium monohydrogen phosphate",
     "sodium hydrogen phosphate", true, Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"MonohydrogenPhosphateInTheHighSchoolBook", kHighSchool, "sodium hydrogen phosphate",
     "sodium monohydrogen phosphate", true, Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"HydrogenPhosphateAsTheAnionPart", kCollege, "sodium monohydrogen phosphate",
     "potassium hydrogen phosphate", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault}, Line{"Anion is correct", kNormal}},
    {"DihydrogenPhosphateKeepsItsName", kHighSchool, "sodium dihydrogen phosphate",
     "sodium monohydrogen phosphate", false, Line{kWrong, kFault},
     Line{" Cation is correct", kNormal},
     Line{"Anion is NOT correct, Should be: dihydrogen phosphate", kFault}},
    {"HydriodicAcid", kCollege, "hydroiodic acid", "hydriodic acid", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
    {"NitricOxide", kCollege, "nitrogen monooxide", "nitric oxide", true,
     Line{"CORRECT ANSWER", kNormal}, kNone, kNone},
};
// These rows mark limits as well as extra forms. "Monohydrogen phosphate" is right for hydrogen
// phosphate in the high-school book but stays wrong for dihydrogen phosphate. With "potassium
// hydrogen phosphate" the cation alone is at fault, which shows that the added form also counts
// when the anion is judged as a part.
INSTANTIATE_TEST_SUITE_P(ChemistsForms, TypedNameTest, ::testing::ValuesIn(kChemistsFormRows),
                         RowLabel);

// A longer anion name that holds the right one's is another ion, the confusions students make
// most: the anion line says so, and the extra letters are not called extra.
Row OtherIon(const char* label, int book, const char* compound, const char* typed,
             const char* written, const char* right) {
  // A Line keeps a pointer only, so the composed text needs an owner that lives beyond this call;
  // a local string would be gone before a test reads the row. Being local to the function, the
  // list is also built on the first call, ahead of the table whose initialisation makes that call.
  static std::vector<std::string> lines;
  // With "perchlorate" written and "chlorate" right, the text is "Anion is NOT correct:
  // perchlorate is another ion, Should be: chlorate".
  lines.push_back(std::string("Anion is NOT correct: ") + written +
                  " is another ion, Should be: " + right);
  return {label,
          book,
          compound,
          typed,
          false,
          Line{kWrong, kFault},
          Line{" Cation is correct", kNormal},
          Line{lines.back().c_str(), kFault}};
}

// The fifth argument is the ion as the remark quotes it, the sixth the name that the program gives
// the right one. They can differ in spelling: "sodium thiosulphate" is quoted back as
// "thiosulphate", while the correction reads "sulfate". A right name may itself have two words, as
// where "dihydrogen phosphate" contains "hydrogen phosphate".
const Row kOtherIonRows[] = {
    OtherIon("PerchlorateForChlorate", kCollege, "sodium chlorate", "sodium perchlorate",
             "perchlorate", "chlorate"),
    OtherIon("BisulfateForSulfate", kCollege, "sodium sulfate", "sodium bisulfate", "bisulfate",
             "sulfate"),
    OtherIon("HydrogenSulfateForSulfate", kHighSchool, "sodium sulfate", "sodium hydrogen sulfate",
             "hydrogen sulfate", "sulfate"),
    OtherIon("ThiosulfateForSulfate", kCollege, "sodium sulfate", "sodium thiosulfate",
             "thiosulfate", "sulfate"),
    OtherIon("HypochloriteForChlorite", kHighSchool, "sodium chlorite", "sodium hypochlorite",
             "hypochlorite", "chlorite"),
    OtherIon("PeroxideForOxide", kHighSchool, "calcium oxide", "calcium peroxide", "peroxide",
             "oxide"),
    OtherIon("BicarbonateForCarbonate", kCollege, "sodium carbonate", "sodium bicarbonate",
             "bicarbonate", "carbonate"),
    OtherIon("DichromateForChromate", kCollege, "sodium chromate", "sodium dichromate",
             "dichromate", "chromate"),
    OtherIon("DihydrogenPhosphateForPhosphate", kCollege, "sodium phosphate",
             "sodium dihydrogen phosphate", "dihydrogen phosphate", "phosphate"),
    OtherIon("DihydrogenPhosphateForHydrogenPhosphate", kHighSchool, "sodium hydrogen phosphate",
             "sodium dihydrogen phosphate", "dihydrogen phosphate", "hydrogen phosphate"),
    OtherIon("InternationalSpelling", kCollege, "sodium sulfate", "sodium thiosulphate",
             "thiosulphate", "sulfate"),
    OtherIon("HydrogenPhosphateForPhosphate", kCollege, "sodium phosphate",
             "sodium hydrogen phosphate", "hydrogen phosphate", "phosphate"),
};
// The rows draw on both books, since the names that contain one another are not the same in each.
INSTANTIATE_TEST_SUITE_P(OtherIons, TypedNameTest, ::testing::ValuesIn(kOtherIonRows), RowLabel);

// A classical -ous/-ic name is told as such on the cation line, with the Stock name this course
// writes, whether or not it names the compound's charge.
const Row kClassicalRows[] = {
    {"FerrousRight", kCollege, "iron (II) chloride", "ferrous chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'ferrous' is the classical name: this course writes iron (II)", kFault},
     Line{"Anion is correct", kNormal}},
    {"FerrousWrong", kCollege, "iron (III) chloride", "ferrous chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'ferrous' is the classical name of iron (II), wrong charge: write iron (III)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"FerricRight", kHighSchool, "iron (III) oxide", "Ferric oxide", false, Line{kWrong, kFault},
     Line{" Cation 'ferric' is the classical name: this course writes iron (III)", kFault},
     Line{"Anion is correct", kNormal}},
    {"FerricWrong", kCollege, "iron (II) sulfate", "ferric sulfate", false, Line{kWrong, kFault},
     Line{" Cation 'ferric' is the classical name of iron (III), wrong charge: write iron (II)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"CuprousRight", kHighSchool, "copper (I) oxide", "cuprous oxide", false, Line{kWrong, kFault},
     Line{" Cation 'cuprous' is the classical name: this course writes copper (I)", kFault},
     Line{"Anion is correct", kNormal}},
    {"CuprousWrong", kHighSchool, "copper (II) oxide", "cuprous oxide", false, Line{kWrong, kFault},
     Line{" Cation 'cuprous' is the classical name of copper (I), wrong charge: write copper (II)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"CupricRight", kCollege, "copper (II) sulfate", "cupric sulfate", false, Line{kWrong, kFault},
     Line{" Cation 'cupric' is the classical name: this course writes copper (II)", kFault},
     Line{"Anion is correct", kNormal}},
    {"CupricWrong", kHighSchool, "copper (I) oxide", "cupric oxide", false, Line{kWrong, kFault},
     Line{" Cation 'cupric' is the classical name of copper (II), wrong charge: write copper (I)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"StannousRight", kHighSchool, "tin (II) fluoride", "stannous fluoride", false,
     Line{kWrong, kFault},
     Line{" Cation 'stannous' is the classical name: this course writes tin (II)", kFault},
     Line{"Anion is correct", kNormal}},
    {"StannousWrong", kHighSchool, "tin (IV) fluoride", "stannous fluoride", false,
     Line{kWrong, kFault},
     Line{" Cation 'stannous' is the classical name of tin (II), wrong charge: write tin (IV)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"StannicRight", kHighSchool, "tin (IV) fluoride", "stannic fluoride", false,
     Line{kWrong, kFault},
     Line{" Cation 'stannic' is the classical name: this course writes tin (IV)", kFault},
     Line{"Anion is correct", kNormal}},
    {"StannicWrong", kHighSchool, "tin (II) fluoride", "stannic fluoride", false,
     Line{kWrong, kFault},
     Line{" Cation 'stannic' is the classical name of tin (IV), wrong charge: write tin (II)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"PlumbousRight", kHighSchool, "lead (II) nitrate", "plumbous nitrate", false,
     Line{kWrong, kFault},
     Line{" Cation 'plumbous' is the classical name: this course writes lead (II)", kFault},
     Line{"Anion is correct", kNormal}},
    {"PlumbousWrong", kHighSchool, "lead (IV) nitrate", "plumbous nitrate", false,
     Line{kWrong, kFault},
     Line{" Cation 'plumbous' is the classical name of lead (II), wrong charge: write lead (IV)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"PlumbicRight", kHighSchool, "lead (IV) nitrate", "plumbic nitrate", false,
     Line{kWrong, kFault},
     Line{" Cation 'plumbic' is the classical name: this course writes lead (IV)", kFault},
     Line{"Anion is correct", kNormal}},
    {"PlumbicWrong", kHighSchool, "lead (II) nitrate", "plumbic nitrate", false,
     Line{kWrong, kFault},
     Line{" Cation 'plumbic' is the classical name of lead (IV), wrong charge: write lead (II)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"MercurousRight", kCollege, "mercury (I) chloride", "mercurous chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'mercurous' is the classical name: this course writes mercury (I)", kFault},
     Line{"Anion is correct", kNormal}},
    {"MercurousWrong", kCollege, "mercury (II) chloride", "mercurous chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'mercurous' is the classical name of mercury (I), wrong charge: write mercury "
          "(II)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"MercuricRight", kHighSchool, "mercury (II) chloride", "mercuric chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'mercuric' is the classical name: this course writes mercury (II)", kFault},
     Line{"Anion is correct", kNormal}},
    {"MercuricWrong", kCollege, "mercury (I) chloride", "mercuric chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'mercuric' is the classical name of mercury (II), wrong charge: write mercury "
          "(I)",
          kFault},
     Line{"Anion is correct", kNormal}},
    // Cobalt is a harder cation of one charge in the college book, a multi-charge one in the
    // high-school book.
    {"CobaltousRightCollege", kCollege, "cobalt nitrate", "cobaltous nitrate", false,
     Line{kWrong, kFault},
     Line{" Cation 'cobaltous' is the classical name: this course writes cobalt (II)", kFault},
     Line{"Anion is correct", kNormal}},
    {"CobalticWrongCollege", kCollege, "cobalt nitrate", "Cobaltic nitrate", false,
     Line{kWrong, kFault},
     Line{" Cation 'cobaltic' is the classical name of cobalt (III), wrong charge: write cobalt "
          "(II)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"CobalticRight", kHighSchool, "cobalt (III) chloride", "cobaltic chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'cobaltic' is the classical name: this course writes cobalt (III)", kFault},
     Line{"Anion is correct", kNormal}},
    {"CobaltousWrong", kHighSchool, "cobalt (III) chloride", "cobaltous chloride", false,
     Line{kWrong, kFault},
     Line{" Cation 'cobaltous' is the classical name of cobalt (II), wrong charge: write cobalt "
          "(III)",
          kFault},
     Line{"Anion is correct", kNormal}},
    {"ClassicalWithAWrongAnion", kCollege, "iron (III) chloride", "ferric chlorid", false,
     Line{kWrong, kFault},
     Line{" Cation 'ferric' is the classical name: this course writes iron (III)", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"AnotherMetalsClassicalName", kCollege, "iron (II) chloride", "cupric chloride", false,
     Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: iron: TYPE II needs Roman Numeral '(II)' for 'Fe' "
          "'+2'",
          kFault},
     Line{"Anion is correct", kNormal}},
};

// No row here is accepted, however well the classical name fits. For six metals the rows pair a
// name of the right charge with one of the wrong charge, and the remark differs: "ferrous" for
// iron (II) is told the course's form, for iron (III) also that the charge is wrong. The remark
// quotes the name in lower case even if "Ferric" was typed. The classical name of another metal,
// "cupric" for iron, gets the ordinary remark on a wrong cation.
INSTANTIATE_TEST_SUITE_P(ClassicalNames, TypedNameTest, ::testing::ValuesIn(kClassicalRows),
                         RowLabel);

// A formula typed where a name is asked is told so, and only so.
constexpr Line kFormulaTypedLine{" A NAME is asked: you typed a formula", kFault};
const Row kWrongKindRows[] = {
    {"TypeICollege", kCollege, "sodium chloride", "NaCl", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"TypeIICollege", kCollege, "iron (III) chloride", "FeCl3", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"TypeIIICollege", kCollege, "carbon dioxide", " CO2 ", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"AcidCollege", kCollege, "sulfuric acid", "H2SO4", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"TypeIHighSchool", kHighSchool, "aluminum sulfate", "Al2(SO4)3", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"TypeIIHighSchool", kHighSchool, "tin (IV) oxide", "SnO2", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"TypeIIIHighSchool", kHighSchool, "dinitrogen trioxide", "N2O3", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"AcidHighSchool", kHighSchool, "nitric acid", "HNO3", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"SubscriptDigits", kCollege, "sodium sulfate", "Na\u2082SO\u2084", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    {"AnotherCompoundsFormula", kCollege, "sodium chloride", "KBr", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
    // Not formulas: lower case only, a name in capitals, a blank inside, other characters.
    {"LowerCaseIsNoFormula", kCollege, "sodium chloride", "nacl", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"CapitalNameIsNoFormula", kCollege, "sodium chloride", "SODIUMCHLORID", false,
     Line{kWrong, kFault}, Line{" Cation is correct, Wrong Case, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"TwoWordsAreNoFormula", kCollege, "sodium chloride", "Na Cl", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"PunctuationIsNoFormula", kCollege, "sodium chloride", "NaCl!", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"DigitsAloneAreNoFormula", kCollege, "sodium chloride", "12", false, Line{kWrong, kFault},
     Line{" Cation is NOT correct, Should be: sodium", kFault},
     Line{"Anion is NOT correct, Should be: chloride", kFault}},
    {"LowerCaseWithADigit", kCollege, "sodium chloride", "nacl2", false, Line{kWrong, kFault},
     kFormulaTypedLine, kNone},
};

// These rows choose single compounds of each kind; TheFormulaTypedForTheNameIsToldAFormula repeats
// the check for all the formulas of both books.
INSTANTIATE_TEST_SUITE_P(WrongKind, TypedNameTest, ::testing::ValuesIn(kWrongKindRows), RowLabel);

// Checks the helpers on plain strings, so a failure here points to the helper itself and not to
// the verdict built on it.
TEST(NameTextOperationsTest, RemoveFirstHasRomanNumeralAndElision) {
  // The first "iron" goes and the second stays, and the blank after the removed word is kept. This
  // is why the extra text in a verdict carries the blanks that stood around the parts.
  EXPECT_EQ(Remove_First("iron (III) iron", "iron"), " (III) iron");
  // A word that does not occur leaves the text as it was.
  EXPECT_EQ(Remove_First("iron", "zinc"), "iron");
  // The marks include their parentheses, which are part of what is searched for.
  const RomanMarks romans = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)"};
  // Case is ignored here, although the verdict on a whole name treats "(iii)" as a case fault.
  EXPECT_TRUE(Has_Roman_Numeral("iron (iii) chloride", romans));
  EXPECT_TRUE(Has_Roman_Numeral("(VI)", romans));
  // A numeral without parentheses is not a mark, so "iron III chloride" counts as having none.
  EXPECT_FALSE(Has_Roman_Numeral("iron III chloride", romans));
  // The "a" that ends the prefix is dropped before "oxide": "tetra" and "oxide" become
  // "tetroxide". The next two lines do the same for "hexa" and "hepta"; "mono" and "penta" are
  // covered by rows of the first table.
  EXPECT_EQ(ElidedOxideName("dinitrogen tetraoxide"), "dinitrogen tetroxide");
  EXPECT_EQ(ElidedOxideName("sulfur hexaoxide"), "sulfur hexoxide");
  EXPECT_EQ(ElidedOxideName("dichlorine heptaoxide"), "dichlorine heptoxide");
  // The "i" of "di" and "tri" is kept, so these names come back unchanged. Dropping it would turn
  // "carbon doxide" into a right answer, which the first table refuses.
  EXPECT_EQ(ElidedOxideName("carbon dioxide"), "carbon dioxide");
  EXPECT_EQ(ElidedOxideName("sulfur trioxide"), "sulfur trioxide");
  // Ending in "oxide" is not enough: "hydroxide" and "peroxide" have no number prefix before it
  // and must come back whole, with the numeral in front untouched.
  EXPECT_EQ(ElidedOxideName("sodium hydroxide"), "sodium hydroxide");
  EXPECT_EQ(ElidedOxideName("tin (II) peroxide"), "tin (II) peroxide");
}

// The kind of name selects how a wrong answer is diagnosed, and a kind that is not defined has no
// diagnosis. The program then records where the error arose and exits, which is what this test
// demands.
TEST(NameCheckFatalTest, UnknownKindOfNameEndsTheProgram) {
  // There is no fixture here, so the platform is declared by hand, ahead of the run and of the
  // call that exits.
  testing::RecordingPlatform platform;
  std::vector<Compound> compounds = BookCompounds(kCollege);
  // A copy is altered, so the compound in the list keeps its real kind.
  Compound c = *Find(compounds, "sodium chloride");
  c.eNameType = NAME_UNDEFINED;
  // The typed text is deliberately not the full name, since the error expected below is raised
  // while an incorrect answer is processed. The platform turns the exit into an ExitCalled
  // exception, which lets the test go on and read the state left behind.
  EXPECT_THROW(CheckTypedName(c, "sodium", State().csRoman, KnownNamesOf(State())),
               testing::ExitCalled);
  EXPECT_EQ(State().csErrorFromLoc, "ERROR CScreen_4_1::Process_Incorrect_Answer_Name-1");
  // Compares the whole list, so it also fails if the program tried to exit a second time.
  EXPECT_EQ(platform.exits, std::vector<int>{1});
}

// ---- Sweeps over every compound of both books ----

class BookSweepTest : public ::testing::TestWithParam<int> {
 protected:
  // Built anew for each test and each book, so an exit recorded in one sweep cannot show up in
  // another. The book itself is the test's parameter.
  testing::RecordingPlatform platform;
};

// Works on its own copy of the text and leaves digits, blanks and parentheses as they are.
std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, and a plain char above 127 may be negative.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Puts a blank after each character that is not one and copies the existing blanks once. "ab c"
// becomes "a b  c ", with two blanks between the words and one at the end. The result therefore
// differs from the name inside the words, between them and after them.
std::string BlanksInserted(const std::string& name) {
  std::string spread;
  for (const char ch : name) {
    spread += ch;
    if (ch != ' ') spread += ' ';
  }
  return spread;
}

// Holds the main name and its variants to the whole-name rules for the full book, where the tables
// try single compounds. CheckTypedName is called without same-formula names, so a name must be
// accepted on the strength of its own compound.
TEST_P(BookSweepTest, TheProgramsOwnNameAndItsBlankAndCaseVariants) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  // Guards against an empty or nearly empty list, with which the loop would pass without testing
  // anything.
  ASSERT_GT(compounds.size(), 100u);
  for (const Compound& c : compounds) {
    const std::string& name = c.csProgramChemicalName;
    // Adds the compound's name to failures inside the loop, whose own messages show just the typed
    // variant.
    SCOPED_TRACE(name);
    struct Variant {
      std::string typed;
      std::string line1;
      TextRole role;
    };
    // Blanks before the name are free, so the second variant gets the plain verdict. Blanks inside
    // earn a remark but no fault, wrong case is a fault, and both together have a text of their
    // own. The correction at the end is the name in its proper form, not the text that was typed.
    std::vector<Variant> variants = {
        {name, "CORRECT ANSWER", kNormal},
        {"  " + name, "CORRECT ANSWER", kNormal},
        {Upper(name), "RIGHT ANSWER: BUT incorrect case, should be: " + name, kFault},
        {BlanksInserted(name), "CORRECT ANSWER, watch extra blanks spaces, should be: " + name,
         kNormal},
        {Upper(BlanksInserted(name)),
         "WRONG ANSWER: incorrect case, extra blanks, should be: " + name, kFault},
    };
    // Not all compounds have an alternative name. The field is empty then, and an empty text is a
    // wrong answer, so it must not be added as a variant.
    if (!c.csProgramChemicalOtherName.empty()) {
      variants.push_back({c.csProgramChemicalOtherName, "CORRECT ANSWER", kNormal});
    }
    for (const Variant& variant : variants) {
      const Verdict v = CheckTypedName(c, variant.typed, State().csRoman, known);
      EXPECT_TRUE(v.accepted) << variant.typed;
      // An accepted name has a single message, with no remarks on its parts. ASSERT is used
      // because the lines below read the first element.
      ASSERT_EQ(v.lines.size(), 1u) << variant.typed;
      EXPECT_EQ(v.lines[0].line, 1);
      EXPECT_EQ(v.lines[0].text, variant.line1);
      EXPECT_EQ(v.lines[0].role, variant.role);
    }
  }
  EXPECT_TRUE(platform.exits.empty());
}

// What a wrong answer's remarks must never be: only "correct" remarks, or an empty extra.
void ExpectAWrongAnswerNamesAFault(const Verdict& v, const std::string& typed) {
  const MessageLine* line1 = v.Line(1);
  ASSERT_NE(line1, nullptr) << typed;
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
  // the text may go on after the stars.
  EXPECT_EQ(line1->text.rfind(kWrong, 0), 0u) << typed;
  EXPECT_EQ(line1->role, kFault);
  // Anything after the bare wrong-answer text, such as extra letters or a Roman numeral where none
  // belongs, already tells the student what is wrong. The remarks on the parts may then both say
  // "correct", as they do for "sodium big chloride".
  bool fault_named = line1->text != kWrong;
  // A formula typed for the name is told so on line 2 alone.
  if (v.Line(2) != nullptr && v.Line(2)->text == kFormulaTyped) {
    EXPECT_EQ(v.Line(2)->role, kFault);
    EXPECT_EQ(v.Line(3), nullptr) << typed;
    return;
  }
  for (const int line : {2, 3}) {
    const MessageLine* m = v.Line(line);
    ASSERT_NE(m, nullptr) << typed;
    fault_named = fault_named || m->role == kFault;
  }
  EXPECT_TRUE(fault_named) << typed << ": " << line1->text;
  // The text searched for has two blanks after "Extra", as the message does, and is 12 characters
  // long with its opening quote.
  const std::size_t extra = line1->text.find("Extra  is: '");
  if (extra != std::string::npos) {
    // Takes what stands between the quotes: 12 characters are skipped in front, and the 13th taken
    // off the length is the closing quote. For the message with ' big ' the search finds position
    // 26 in 44 characters, so 5 characters are read from position 38. This relies on the extra
    // text being the last thing on the line.
    const std::string rest = line1->text.substr(extra + 12, line1->text.size() - extra - 13);
    // An extra made of blanks alone would show the student an empty pair of quotes and name no
    // fault.
    EXPECT_NE(rest.find_first_not_of(' '), std::string::npos) << typed << ": " << line1->text;
  }
}

// Gives 36 texts for a name: 12 fixed ones and four in each of six rounds. The fixed ones cover
// emptiness, line breaks, great length, bytes that are not valid UTF-8, lone marks and a zero
// byte. That last string is built with its length of 7, because without it the text would end at
// the zero and be just "so". The generator is passed by reference, so it moves on and the next
// compound gets other texts.
std::vector<std::string> RandomTexts(const std::string& name, std::mt19937& random) {
  std::vector<std::string> texts = {"",
                                    " ",
                                    "\n",
                                    "\r\n\t",
                                    std::string(5000, 'x'),
                                    name + std::string(3000, ' ') + "!",
                                    "é",
                                    "\xff\xfe\x80",
                                    std::string("so\0dium", 7),
                                    "(III)(II)(I)(iv)",
                                    "((((",
                                    "'"};
  // Both ends are included, so a random text may be empty and has at most 60 characters.
  std::uniform_int_distribution<int> length(0, 60);
  // Draws int and casts later, because the standard does not allow char as the type of this
  // distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> printable(32, 126);
  // Includes the position just past the last character, which both erase and insert accept.
  std::uniform_int_distribution<std::size_t> cut(0, name.size());
  for (int i = 0; i < 6; ++i) {
    std::string any, readable;
    // The length is drawn once, when the loop starts; drawing it in the condition would change the
    // limit at each step.
    for (int n = length(random); n > 0; --n) any += static_cast<char>(byte(random));
    for (int n = length(random); n > 0; --n) readable += static_cast<char>(printable(random));
    texts.push_back(any);
    texts.push_back(readable);
    // The name with a piece cut out or something put in.
    std::string cut_name = name;
    // Takes out up to three characters, fewer near the end. At the position past the end nothing
    // is removed and the name stays right, so a caller must not assume that all these texts are
    // wrong.
    cut_name.erase(cut(random), 3);
    texts.push_back(cut_name);
    std::string stuffed = name;
    // Puts in up to four characters. When the readable text came out empty, the name is again
    // unchanged.
    stuffed.insert(cut(random), readable.substr(0, 4));
    texts.push_back(stuffed);
  }
  return texts;
}

// Feeds arbitrary text to the check for all the compounds of a book. It does not predict the
// verdict, just that there is one, that the program does not exit, and that a refusal names a
// fault.
TEST_P(BookSweepTest, AnyTypedTextGetsAVerdictAndAWrongOneNamesItsFault) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  // The fixed seed makes a failure repeatable, and adding the book's number gives the two books
  // different texts. The standard fixes the generator's numbers but not how the distributions use
  // them, so another standard library may draw other texts.
  std::mt19937 random(20261215u + static_cast<unsigned>(GetParam()));
  int judged = 0;
  for (const Compound& c : compounds) {
    for (const std::string& typed : RandomTexts(c.csProgramChemicalName, random)) {
      // Declared outside the macro, because the assignment inside ASSERT_NO_THROW happens in a
      // scope of its own and the verdict is read afterwards.
      Verdict v;
      // An attempt to exit arrives here as an exception. The message adds the error location from
      // the state, which tells where the program gave up.
      ASSERT_NO_THROW(v = CheckTypedName(c, typed, State().csRoman, known))
          << c.csProgramChemicalName << ": " << State().csErrorFromLoc;
      // Accepted texts are passed over: the random changes can leave the name intact or add just a
      // blank.
      if (!v.accepted) ExpectAWrongAnswerNamesAFault(v, typed);
      ++judged;
    }
    // Every part typed right but in the wrong order.
    const std::string swapped = c.csCompleteAnionName + " " + c.csCompleteCationName;
    ExpectAWrongAnswerNamesAFault(CheckTypedName(c, swapped, State().csRoman, known), swapped);
  }
  // Shows that the sweep really ran over a full book. At 36 texts for a compound, more than 10000
  // verdicts need at least 278 compounds; the swapped names are not counted.
  EXPECT_GT(judged, 10000);
  EXPECT_TRUE(platform.exits.empty());
}

// Formulas the program builds for two compounds of one book, with their names.
std::map<std::string, std::set<std::string>> SharedFormulas(const std::vector<Compound>& all) {
  // Collects names in a set, so a compound listed twice under the same name counts once and does
  // not make its formula a shared one.
  std::map<std::string, std::set<std::string>> names_of;
  for (const Compound& c : all)
    names_of[c.csProgramChemicalFormula].insert(c.csProgramChemicalName);
  // Keeps the formulas with two or more different names.
  std::erase_if(names_of, [](const auto& entry) { return entry.second.size() < 2; });
  return names_of;
}

// Compares two views of the same fact: the shared formulas counted here from the compounds
// themselves, and the list that SameFormulaNames gives. Then it types each of the names for each
// compound of the group.
TEST_P(BookSweepTest, EveryNameOfASharedFormulaIsARightAnswer) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  const auto shared = SharedFormulas(compounds);
  std::set<std::string> formulas;
  for (const auto& [formula, names] : shared) {
    formulas.insert(formula);
    std::string listed;
    for (const std::string& name : names) listed += " / " + name;
    // Each name was added with " / " in front, so cutting two characters drops the first slash and
    // leaves the blank after the colon. The line reads like "HCl: hydrochloric acid / hydrogen
    // monochloride". It is printed for information and checks nothing.
    std::cout << "[ shared   ] " << formula << ":" << listed.substr(2) << "\n";
  }
  // The hydrogen halides are acids and non-metal compounds both; no other formula is two
  // compounds (the (II) peroxides of tin and lead, which would be SnO2 and PbO2, do not exist).
  const std::set<std::string> expected = {"HBr", "HCl", "HF", "HI"};
  // Compares the whole set, so it fails when a pair disappears and also when a change to a book
  // gives two compounds the same formula by accident. Such a change has to be reflected in the
  // expected set.
  EXPECT_EQ(formulas, expected);

  for (const Compound& c : compounds) {
    const std::vector<std::string> same = SameFormulaNames(State(), c);
    const auto found = shared.find(c.csProgramChemicalFormula);
    if (found == shared.end()) {
      // A compound that shares its formula with none must get an empty list; otherwise a foreign
      // name would be accepted for it.
      EXPECT_TRUE(same.empty()) << c.csProgramChemicalName;
      continue;
    }
    for (const std::string& name : found->second) {
      // The compound's own name is not demanded in the list, since it is right without it. The
      // second loop below does type it.
      if (name == c.csProgramChemicalName) continue;
      // Looks for the names that must be there and leaves further entries in the list alone.
      EXPECT_NE(std::find(same.begin(), same.end(), name), same.end())
          << c.csProgramChemicalName << " lacks " << name;
    }
    for (const std::string& name : found->second) {
      // Here the same-formula names are passed on, as Judge does. The exact name of the partner
      // must get the plain verdict, with no remark on case or blanks.
      const Verdict v = CheckTypedName(c, name, State().csRoman, known, same);
      EXPECT_TRUE(v.accepted) << c.csProgramChemicalName << " typed " << name;
      EXPECT_EQ(v.Line(1)->text, "CORRECT ANSWER");
    }
  }
}

// Every form the check accepts for a compound (its names, their Stock, common and alternative
// forms, each in every written form) is accepted for it and for no compound of another formula.
TEST_P(BookSweepTest, EveryAcceptedFormIsRightOnlyForItsFormula) {
  // The index of a compound in this list is used below to pair it with its same-formula names, so
  // the list must not be reordered or changed between the loops.
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  // Taken once, so the same marks serve both to build the forms and to judge them.
  const RomanMarks romans = State().csRoman;
  std::vector<std::vector<std::string>> same(compounds.size());
  for (std::size_t i = 0; i < compounds.size(); ++i) {
    // Worked out ahead of the loops because the innermost one needs the list of the other compound
    // for each form. Computing it there would repeat the same work for each pairing.
    same[i] = SameFormulaNames(State(), compounds[i]);
  }
  long rejected = 0;
  std::set<std::string> forms_tried;
  for (std::size_t a = 0; a < compounds.size(); ++a) {
    for (const std::string& name : NamesOf(compounds[a], romans)) {
      // Names and written forms are taken from the check's own functions, so a form added there is
      // tried here without a change to this test.
      for (const std::string& form : WrittenForms(name)) {
        forms_tried.insert(form);
        // A form that the program itself produces must be right for its own compound.
        EXPECT_TRUE(CheckTypedName(compounds[a], form, romans, known, same[a]).accepted) << form;
        for (std::size_t b = 0; b < compounds.size(); ++b) {
          const Compound& other = compounds[b];
          // Skips the compound itself and its same-formula partners, such as hydrochloric acid and
          // hydrogen monochloride, which accept each other's names by design.
          if (other.csProgramChemicalFormula == compounds[a].csProgramChemicalFormula) continue;
          // Judged with the other compound's own same-formula names, as its question would be.
          // ASSERT ends the sweep at the first form that fits two formulas, as one form too wide
          // could otherwise fail for a great many compounds.
          ASSERT_FALSE(CheckTypedName(other, form, romans, known, same[b]).accepted)
              << form << " accepted for " << other.csProgramChemicalName;
          ++rejected;
        }
      }
    }
  }
  // The set counts distinct forms. It must exceed the number of compounds by more than 250, which
  // shows that the alternative forms were really produced and not just the main names.
  EXPECT_GT(forms_tried.size(), compounds.size() + 250);
  // The count grows as forms times other compounds: 800 forms against 650 others would give
  // 520000. A low figure would mean that the inner loop skipped most of its pairs.
  EXPECT_GT(rejected, 500000);
  EXPECT_TRUE(platform.exits.empty());
}

// The program's formula typed where the name is asked is always told to be a formula.
TEST_P(BookSweepTest, TheFormulaTypedForTheNameIsToldAFormula) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  for (const Compound& c : compounds) {
    // The formula is the one the program builds for the compound itself. It must be refused as a
    // name and get the formula remark, not a remark on each part.
    const Verdict v = CheckTypedName(c, c.csProgramChemicalFormula, State().csRoman, known);
    EXPECT_FALSE(v.accepted) << c.csProgramChemicalName;
    // Ends the sweep if the remark is missing, since the next line reads its text.
    ASSERT_NE(v.Line(2), nullptr) << c.csProgramChemicalName;
    EXPECT_EQ(v.Line(2)->text, kFormulaTyped) << c.csProgramChemicalName;
    EXPECT_EQ(v.Line(3), nullptr) << c.csProgramChemicalName;
  }
}

// Guards the promise that EveryCompound can be called in the middle of a run. The fields checked
// belong to the state shared with the rest of the program, so a value left over from the sweep
// would change the question in hand.
TEST_P(BookSweepTest, TheSweepLeavesTheProgramStateAsItWas) {
  // Called for its effect of starting the book; the compounds it returns are not needed.
  BookCompounds(GetParam());
  ProgramState& s = State();
  // Values set by hand serve as markers: whatever the earlier sweep left there is overwritten, so
  // a later difference can come from the second sweep alone.
  s.csProgramChemicalName = "sodium chloride";
  s.iCationMulti = 0;
  const std::string before = s.csProgramChemicalName;
  // Read before the second sweep, so an entry added to the list or lost from it would show as a
  // changed number.
  const int lists = s.iSSSMaxCation_Loc;
  EveryCompound(s);
  EXPECT_EQ(s.csProgramChemicalName, before);
  EXPECT_EQ(s.iCationMulti, 0);
  EXPECT_EQ(s.iSSSMaxCation_Loc, lists);
}

// Runs each sweep once for each book and names the runs by the book, since the bare number would
// not tell which one failed.
INSTANTIATE_TEST_SUITE_P(Books, BookSweepTest, ::testing::Values(kCollege, kHighSchool),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == kCollege ? "College" : "HighSchool";
                         });

// The charge in the numeral remark is written as printf's "%+d" writes it, for any charge a
// record could hold.
TEST(NameRemarksTest, TheChargeIsWrittenWithItsSign) {
  // Covers a plain charge, zero, which also gets a plus sign, and a negative one. The two extremes
  // check that no sign is flipped on the way: the negative of INT_MIN does not fit in an int.
  const std::pair<int, const char*> charges[] = {{2, "'+2'"},
                                                 {0, "'+0'"},
                                                 {-3, "'-3'"},
                                                 {INT_MAX, "'+2147483647'"},
                                                 {INT_MIN, "'-2147483648'"}};
  for (const auto& [charge, written] : charges) {
    // With false as first argument the remark has the "needs Roman Numeral" wording, which the
    // tables show for a missing numeral. The ion symbol and the charge are each put in quotes, so
    // a charge of 2 ends the text with '+2'.
    const Remark r = name_remarks::Charge(false, "(II)", "Fe", charge);
    EXPECT_EQ(r.text, std::string(": TYPE II needs Roman Numeral '(II)' for 'Fe' ") + written);
    EXPECT_EQ(r.role, TextRole::kFault);
  }
}

}  // namespace
}  // namespace valtoria
