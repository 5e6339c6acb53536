// Judging a typed name: the verdict line, the cation and anion remarks, their colours, and the
// names that count as right besides the program's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "engine/compound_sweep.h"
#include "naming/name_check.h"
#include "tests/engine_test_support.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

constexpr ColorRef kBlack = COLOR_BLACK;
constexpr ColorRef kRed = COLOR_FAULT_RED;
constexpr int kCollege = BOOK_COLLEGE;
constexpr int kHighSchool = BOOK_HIGH_SCHOOL;
constexpr char kWrong[] = "***** WRONG ANSWER *****";
constexpr char kFormulaTyped[] = " A NAME is asked: you typed a formula";

struct Line {
  const char* text;
  ColorRef color;
};
constexpr std::optional<Line> kNone = std::nullopt;

std::vector<Compound> BookCompounds(int book) {
  testing::StartRun(book, testing::kDefaults);
  return EveryCompound(State());
}

std::optional<Compound> Find(const std::vector<Compound>& compounds, const std::string& name) {
  for (const Compound& c : compounds) {
    if (c.csProgramChemicalName == name) return c;
  }
  return std::nullopt;
}

// The verdict on a typed name for the compound of that name in the book, judged as the screen
// judges it.
Verdict Judge(int book, const std::string& name, const std::string& typed) {
  const std::vector<Compound> compounds = BookCompounds(book);
  const std::optional<Compound> c = Find(compounds, name);
  if (!c) {
    ADD_FAILURE() << "no compound " << name;
    return {};
  }
  return CheckTypedName(*c, typed, State().csRoman, KnownNamesOf(State()),
                        SameFormulaNames(State(), *c));
}

void ExpectLine(const Verdict& v, int line, const std::optional<Line>& expected) {
  const MessageLine* got = v.Line(line);
  if (!expected) {
    EXPECT_EQ(got, nullptr) << "line " << line << ": " << (got ? got->text : "");
    return;
  }
  ASSERT_NE(got, nullptr) << "line " << line;
  EXPECT_EQ(got->text, expected->text) << "line " << line;
  EXPECT_EQ(got->color, expected->color) << "line " << line << ": " << got->text;
}

struct Row {
  const char* label;
  int book;
  const char* compound;
  const char* typed;
  bool accepted;
  std::optional<Line> line1, line2, line3;
};

class TypedNameTest : public ::testing::TestWithParam<Row> {
 protected:
  testing::RecordingPlatform platform;
};

TEST_P(TypedNameTest, VerdictAndRemarks) {
  const Row& r = GetParam();
  const Verdict v = Judge(r.book, r.compound, r.typed);
  EXPECT_EQ(v.accepted, r.accepted);
  ExpectLine(v, 1, r.line1);
  ExpectLine(v, 2, r.line2);
  ExpectLine(v, 3, r.line3);
  EXPECT_TRUE(platform.exits.empty());
}

const Row kRows[] = {
    // The worked example.
    {"Exact", kCollege, "sodium chloride", "sodium chloride", true, Line{"CORRECT ANSWER", kBlack},
     kNone, kNone},
    {"WrongCase", kCollege, "sodium chloride", "Sodium Chloride", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: sodium chloride", kRed}, kNone, kNone},
    {"MissingBlank", kCollege, "sodium chloride", "sodiumchloride", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: sodium chloride", kBlack}, kNone,
     kNone},
    {"RomanNumeralInTypeI", kCollege, "sodium chloride", "sodium(I) chlorine", false,
     Line{"***** WRONG ANSWER *****: TYPE I No Roman Numerals", kRed},
     Line{" Cation is correct", kBlack}, Line{"Anion is NOT correct, Should be: chloride", kRed}},
    {"ExtraWord", kCollege, "sodium chloride", "sodium big chloride", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' big '", kRed}, Line{" Cation is correct", kBlack},
     Line{"Anion is correct", kBlack}},
    {"WrongOrder", kCollege, "sodium chloride", "chloride sodium", false, Line{kWrong, kRed},
     Line{" Cation is correct, Wrong Case Wrong Place", kRed}, Line{"Anion is correct", kBlack}},

    // Blanks, line breaks and case.
    {"LeadingBlanks", kCollege, "sodium chloride", "   sodium chloride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"TrailingBlank", kCollege, "sodium chloride", "sodium chloride ", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: sodium chloride", kBlack}, kNone,
     kNone},
    {"WrongCaseAndMissingBlank", kCollege, "sodium chloride", "SodiumChloride", true,
     Line{"WRONG ANSWER: incorrect case, extra blanks, should be: sodium chloride", kRed}, kNone,
     kNone},
    {"ReturnAtTheEnd", kCollege, "sodium chloride", "sodium chloride\n", true,
     Line{"CORRECT ANSWER, watch extra blanks spaces, should be: sodium chloride", kBlack}, kNone,
     kNone},
    // A line break, whatever its form, is one blank.
    {"ReturnBetweenTheWords", kCollege, "sodium chloride", "sodium\r\nchloride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"TabIsNotABlank", kCollege, "sodium chloride", "sodium\tchloride", false,
     Line{"***** WRONG ANSWER *****, Extra  is: '\t'", kRed}, Line{" Cation is correct", kBlack},
     Line{"Anion is correct", kBlack}},
    {"CationWrongCaseAtStart", kCollege, "sodium chloride", "Sodium chlorine", false,
     Line{kWrong, kRed}, Line{" Cation is correct, Wrong Case, Should be: sodium", kRed},
     Line{"Anion is NOT correct, Should be: chloride", kRed}},
    {"AnionWrongCase", kCollege, "sodium chloride", "sodium CHLORIDE!", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' CHLORIDE!'", kRed},
     Line{" Cation is correct", kBlack},
     Line{"Anion is correct, Wrong Case, Should be: chloride", kRed}},
    {"Empty", kCollege, "sodium chloride", "", false, Line{kWrong, kRed},
     Line{" Cation is NOT correct, Should be: sodium", kRed},
     Line{"Anion is NOT correct, Should be: chloride", kRed}},
    {"BlanksOnly", kCollege, "sodium chloride", "   ", false, Line{kWrong, kRed},
     Line{" Cation is NOT correct, Should be: sodium", kRed},
     Line{"Anion is NOT correct, Should be: chloride", kRed}},

    // Type II: the charge mark.
    {"TypeIIRight", kCollege, "iron (III) chloride", "iron (III) chloride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"TypeIIWithoutMark", kCollege, "iron (III) chloride", "iron chloride", false,
     Line{kWrong, kRed},
     Line{" Cation is correct: TYPE II needs Roman Numeral '(III)' for 'Fe' '+3'", kRed},
     Line{"Anion is correct", kBlack}},
    {"TypeIIWrongMark", kCollege, "iron (III) chloride", "iron (II) chloride", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' (II) '", kRed},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(III)' for 'Fe' '+3'", kRed},
     Line{"Anion is correct", kBlack}},
    {"TypeIILowerCaseMarkIsACaseFault", kCollege, "iron (III) chloride", "iron (iii) chloride",
     true, Line{"RIGHT ANSWER: BUT incorrect case, should be: iron (III) chloride", kRed}, kNone,
     kNone},
    {"TypeIILowerCaseMark", kCollege, "iron (III) chloride", "iron (iii) chlorid", false,
     Line{kWrong, kRed},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(III)' for 'Fe' '+3'", kRed},
     Line{"Anion is NOT correct, Should be: chloride", kRed}},
    {"TypeIIMarkAfterTheAnion", kCollege, "iron (III) chloride", "iron chloride (III)", false,
     Line{"***** WRONG ANSWER *****, Wrong Order, should be: iron (III) chloride", kRed},
     Line{" Cation is correct", kBlack}, Line{"Anion is correct", kBlack}},
    {"DimericMercuryIsI", kCollege, "mercury (I) chloride", "mercury chloride", false,
     Line{kWrong, kRed},
     Line{" Cation is correct: TYPE II needs Roman Numeral '(I)' for 'Hg2' '+2'", kRed},
     Line{"Anion is correct", kBlack}},
    {"DimericMercuryWrongMark", kHighSchool, "mercury (I) oxide", "mercury (II) oxide", false,
     Line{"***** WRONG ANSWER *****, Extra  is: ' (II) '", kRed},
     Line{" Cation is correct: Incorrect Roman Numeral should be '(I)' for 'Hg2' '+2'", kRed},
     Line{"Anion is correct", kBlack}},
    {"TypeIIEmpty", kCollege, "iron (III) chloride", "", false, Line{kWrong, kRed},
     Line{" Cation is NOT correct, Should be: iron: TYPE II needs Roman Numeral '(III)' for 'Fe' "
          "'+3'",
          kRed},
     Line{"Anion is NOT correct, Should be: chloride", kRed}},

    // Type III.
    {"TypeIIIRight", kCollege, "carbon dioxide", "carbon dioxide", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"TypeIIIWithMark", kCollege, "carbon dioxide", "carbon (IV) dioxide", false,
     Line{"***** WRONG ANSWER *****: TYPE III no Roman Numerals, Extra  is: ' (IV) '", kRed},
     Line{" Cation is correct", kBlack}, Line{"Anion is correct", kBlack}},
    {"TypeIIIWrongPrefix", kCollege, "dinitrogen trioxide", "nitrogen trioxide", false,
     Line{kWrong, kRed}, Line{" Cation is NOT correct, Should be: dinitrogen", kRed},
     Line{"Anion is correct", kBlack}},

    // Acids.
    {"AcidRight", kCollege, "sulfuric acid", "sulfuric acid", true, Line{"CORRECT ANSWER", kBlack},
     kNone, kNone},
    {"AcidStemOnly", kCollege, "sulfuric acid", "sulfuric", false, Line{kWrong, kRed},
     Line{" Cation is correct", kBlack},
     Line{"Anion is NOT correct, Should be: acid: Name is correct, forgot \"ACID\"", kRed}},
    {"AcidWrongStem", kCollege, "sulfuric acid", "sulfurous acid", false, Line{kWrong, kRed},
     Line{" Cation is NOT correct, Should be: sulfuric Name is Incorrect, should be: sulfuric acid",
          kRed},
     Line{"Anion is correct", kBlack}},
    {"AcidExtra", kCollege, "sulfuric acid", "sulfuric big acid", false,
     Line{"***** WRONG ANSWER *****,Name & Acid are there, Extra  is: ' big '", kRed},
     Line{" Cation is correct", kBlack}, Line{"Anion is correct", kBlack}},
    {"AcidWrongOrder", kCollege, "sulfuric acid", "acid sulfuric", false, Line{kWrong, kRed},
     Line{" Cation is correct, Wrong Case Wrong Place", kRed}, Line{"Anion is correct", kBlack}},

    // The alternative name: accepted alike; a wrong answer is diagnosed by the main name.
    {"AlternativeName", kCollege, "sodium bicarbonate", "sodium hydrogen carbonate", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"AlternativeNameWrongCase", kCollege, "sodium bicarbonate", "Sodium Hydrogen Carbonate", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: sodium hydrogen carbonate", kRed}, kNone,
     kNone},
    {"AlternativeNameTypeII", kHighSchool, "iron (III) bisulfate", "iron (III) hydrogen sulfate",
     true, Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"AlternativeNameMisspelt", kCollege, "sodium bicarbonate", "sodium hydrogen carbonat", false,
     Line{kWrong, kRed}, Line{" Cation is correct", kBlack},
     Line{"Anion is NOT correct, Should be: bicarbonate", kRed}},

    // A name the program gives the same formula.
    {"TinIIPeroxideForSnO2", kHighSchool, "tin (IV) oxide", "tin (II) peroxide", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"TinIVOxideForSnO2", kHighSchool, "tin (II) peroxide", "Tin (IV) Oxide", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: tin (IV) oxide", kRed}, kNone, kNone},
    {"LeadIIPeroxideForPbO2", kHighSchool, "lead (IV) oxide", "lead (II) peroxide", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"PairNameForHCl", kCollege, "hydrochloric acid", "hydrogen monochloride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"AcidNameForHI", kHighSchool, "hydrogen monoiodide", "hydroiodic acid", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"SameFormulaOnlyInItsBook", kCollege, "hydrofluoric acid", "tin (II) peroxide", false,
     Line{kWrong, kRed},
     Line{" Cation is NOT correct, Should be: hydrofluoric Name is Incorrect, should be: "
          "hydrofluoric acid",
          kRed},
     Line{"Anion is NOT correct, Should be: acid", kRed}},

    // The vowel of a prefix elided before "oxide"; "di" and "tri" keep theirs.
    {"Monoxide", kCollege, "nitrogen monooxide", "nitrogen monoxide", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"MonoxideWrongCase", kHighSchool, "dihydrogen monooxide", "Dihydrogen Monoxide", true,
     Line{"RIGHT ANSWER: BUT incorrect case, should be: dihydrogen monoxide", kRed}, kNone, kNone},
    {"Pentoxide", kCollege, "diphosphorus pentaoxide", "diphosphorus pentoxide", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"OwnFormStillRight", kCollege, "diphosphorus pentaoxide", "diphosphorus pentaoxide", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"DioxideKeepsItsI", kCollege, "carbon dioxide", "carbon doxide", false, Line{kWrong, kRed},
     Line{" Cation is correct", kBlack}, Line{"Anion is NOT correct, Should be: dioxide", kRed}},
    {"ElidedAnionWithWrongCation", kCollege, "diphosphorus pentaoxide", "phosphorus pentoxide",
     false, Line{kWrong, kRed}, Line{" Cation is NOT correct, Should be: diphosphorus", kRed},
     Line{"Anion is correct", kBlack}},

    // Names the books now spell right.
    {"PhosphoricAcid", kHighSchool, "phosphoric acid", "phosphoric acid", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"SulfurousAcid", kHighSchool, "sulfurous acid", "sulfurous acid", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"IodinePentafluoride", kCollege, "iodine pentafluoride", "iodine pentafluoride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"SiliconTetrahydride", kCollege, "silicon tetrahydride", "silicon tetrahydride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"Manganese", kHighSchool, "manganese chloride", "manganese chloride", true,
     Line{"CORRECT ANSWER", kBlack}, kNone, kNone},
    {"OldMisspellingIsWrong", kHighSchool, "phosphoric acid", "phosphoric scid", false,
     Line{kWrong, kRed}, Line{" Cation is correct", kBlack},
     Line{"Anion is NOT correct, Should be: acid: Name is correct, forgot \"ACID\"", kRed}},
};

INSTANTIATE_TEST_SUITE_P(Names, TypedNameTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.label);
                         });

TEST(NameTextOperationsTest, RemoveFirstHasRomanNumeralAndElision) {
  EXPECT_EQ(Remove_First("iron (III) iron", "iron"), " (III) iron");
  EXPECT_EQ(Remove_First("iron", "zinc"), "iron");
  const RomanMarks romans = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)"};
  EXPECT_TRUE(Has_Roman_Numeral("iron (iii) chloride", romans));
  EXPECT_TRUE(Has_Roman_Numeral("(VI)", romans));
  EXPECT_FALSE(Has_Roman_Numeral("iron III chloride", romans));
  EXPECT_EQ(ElidedOxideName("dinitrogen tetraoxide"), "dinitrogen tetroxide");
  EXPECT_EQ(ElidedOxideName("sulfur hexaoxide"), "sulfur hexoxide");
  EXPECT_EQ(ElidedOxideName("dichlorine heptaoxide"), "dichlorine heptoxide");
  EXPECT_EQ(ElidedOxideName("carbon dioxide"), "carbon dioxide");
  EXPECT_EQ(ElidedOxideName("sulfur trioxide"), "sulfur trioxide");
  EXPECT_EQ(ElidedOxideName("sodium hydroxide"), "sodium hydroxide");
  EXPECT_EQ(ElidedOxideName("tin (II) peroxide"), "tin (II) peroxide");
}

TEST(NameCheckFatalTest, UnknownKindOfNameEndsTheProgram) {
  testing::RecordingPlatform platform;
  std::vector<Compound> compounds = BookCompounds(kCollege);
  Compound c = *Find(compounds, "sodium chloride");
  c.eNameType = NAME_UNDEFINED;
  EXPECT_THROW(CheckTypedName(c, "sodium", State().csRoman, KnownNamesOf(State())),
               testing::ExitCalled);
  EXPECT_EQ(State().csErrorFromLoc, "ERROR CScreen_4_1::Process_Incorrect_Answer_Name-1");
  EXPECT_EQ(platform.exits, std::vector<int>{1});
}

// ---- Sweeps over every compound of both books ----

class BookSweepTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

std::string BlanksInserted(const std::string& name) {
  std::string spread;
  for (const char ch : name) {
    spread += ch;
    if (ch != ' ') spread += ' ';
  }
  return spread;
}

TEST_P(BookSweepTest, TheProgramsOwnNameAndItsBlankAndCaseVariants) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  ASSERT_GT(compounds.size(), 100u);
  for (const Compound& c : compounds) {
    const std::string& name = c.csProgramChemicalName;
    SCOPED_TRACE(name);
    struct Variant {
      std::string typed;
      std::string line1;
      ColorRef color;
    };
    std::vector<Variant> variants = {
        {name, "CORRECT ANSWER", kBlack},
        {"  " + name, "CORRECT ANSWER", kBlack},
        {Upper(name), "RIGHT ANSWER: BUT incorrect case, should be: " + name, kRed},
        {BlanksInserted(name), "CORRECT ANSWER, watch extra blanks spaces, should be: " + name,
         kBlack},
        {Upper(BlanksInserted(name)),
         "WRONG ANSWER: incorrect case, extra blanks, should be: " + name, kRed},
    };
    if (!c.csProgramChemicalOtherName.empty()) {
      variants.push_back({c.csProgramChemicalOtherName, "CORRECT ANSWER", kBlack});
    }
    for (const Variant& variant : variants) {
      const Verdict v = CheckTypedName(c, variant.typed, State().csRoman, known);
      EXPECT_TRUE(v.accepted) << variant.typed;
      ASSERT_EQ(v.lines.size(), 1u) << variant.typed;
      EXPECT_EQ(v.lines[0].line, 1);
      EXPECT_EQ(v.lines[0].text, variant.line1);
      EXPECT_EQ(v.lines[0].color, variant.color);
    }
  }
  EXPECT_TRUE(platform.exits.empty());
}

// What a wrong answer's remarks must never be: only "correct" remarks, or an empty extra.
void ExpectAWrongAnswerNamesAFault(const Verdict& v, const std::string& typed) {
  const MessageLine* line1 = v.Line(1);
  ASSERT_NE(line1, nullptr) << typed;
  EXPECT_EQ(line1->text.rfind(kWrong, 0), 0u) << typed;
  EXPECT_EQ(line1->color, kRed);
  bool fault_named = line1->text != kWrong;
  // A formula typed for the name is told so on line 2 alone.
  if (v.Line(2) != nullptr && v.Line(2)->text == kFormulaTyped) {
    EXPECT_EQ(v.Line(2)->color, kRed);
    EXPECT_EQ(v.Line(3), nullptr) << typed;
    return;
  }
  for (const int line : {2, 3}) {
    const MessageLine* m = v.Line(line);
    ASSERT_NE(m, nullptr) << typed;
    fault_named = fault_named || m->color == kRed;
  }
  EXPECT_TRUE(fault_named) << typed << ": " << line1->text;
  const std::size_t extra = line1->text.find("Extra  is: '");
  if (extra != std::string::npos) {
    const std::string rest = line1->text.substr(extra + 12, line1->text.size() - extra - 13);
    EXPECT_NE(rest.find_first_not_of(' '), std::string::npos) << typed << ": " << line1->text;
  }
}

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
  std::uniform_int_distribution<int> length(0, 60);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> printable(32, 126);
  std::uniform_int_distribution<std::size_t> cut(0, name.size());
  for (int i = 0; i < 6; ++i) {
    std::string any, readable;
    for (int n = length(random); n > 0; --n) any += static_cast<char>(byte(random));
    for (int n = length(random); n > 0; --n) readable += static_cast<char>(printable(random));
    texts.push_back(any);
    texts.push_back(readable);
    // The name with a piece cut out or something put in.
    std::string cut_name = name;
    cut_name.erase(cut(random), 3);
    texts.push_back(cut_name);
    std::string stuffed = name;
    stuffed.insert(cut(random), readable.substr(0, 4));
    texts.push_back(stuffed);
  }
  return texts;
}

TEST_P(BookSweepTest, AnyTypedTextGetsAVerdictAndAWrongOneNamesItsFault) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  std::mt19937 random(20261215u + static_cast<unsigned>(GetParam()));
  int judged = 0;
  for (const Compound& c : compounds) {
    for (const std::string& typed : RandomTexts(c.csProgramChemicalName, random)) {
      Verdict v;
      ASSERT_NO_THROW(v = CheckTypedName(c, typed, State().csRoman, known))
          << c.csProgramChemicalName << ": " << State().csErrorFromLoc;
      if (!v.accepted) ExpectAWrongAnswerNamesAFault(v, typed);
      ++judged;
    }
    // Every part typed right but in the wrong order.
    const std::string swapped = c.csCompleteAnionName + " " + c.csCompleteCationName;
    ExpectAWrongAnswerNamesAFault(CheckTypedName(c, swapped, State().csRoman, known), swapped);
  }
  EXPECT_GT(judged, 10000);
  EXPECT_TRUE(platform.exits.empty());
}

// Formulas the program builds for two compounds of one book, with their names.
std::map<std::string, std::set<std::string>> SharedFormulas(const std::vector<Compound>& all) {
  std::map<std::string, std::set<std::string>> names_of;
  for (const Compound& c : all)
    names_of[c.csProgramChemicalFormula].insert(c.csProgramChemicalName);
  std::erase_if(names_of, [](const auto& entry) { return entry.second.size() < 2; });
  return names_of;
}

TEST_P(BookSweepTest, EveryNameOfASharedFormulaIsARightAnswer) {
  const std::vector<Compound> compounds = BookCompounds(GetParam());
  const KnownNames known = KnownNamesOf(State());
  const auto shared = SharedFormulas(compounds);
  std::set<std::string> formulas;
  for (const auto& [formula, names] : shared) {
    formulas.insert(formula);
    std::string listed;
    for (const std::string& name : names) listed += " / " + name;
    std::cout << "[ shared   ] " << formula << ":" << listed.substr(2) << "\n";
  }
  const std::set<std::string> expected =
      GetParam() == kHighSchool ? std::set<std::string>{"HBr", "HCl", "HF", "HI", "PbO2", "SnO2"}
                                : std::set<std::string>{"HBr", "HCl", "HF", "HI"};
  EXPECT_EQ(formulas, expected);

  for (const Compound& c : compounds) {
    const std::vector<std::string> same = SameFormulaNames(State(), c);
    const auto found = shared.find(c.csProgramChemicalFormula);
    if (found == shared.end()) {
      EXPECT_TRUE(same.empty()) << c.csProgramChemicalName;
      continue;
    }
    for (const std::string& name : found->second) {
      if (name == c.csProgramChemicalName) continue;
      EXPECT_NE(std::find(same.begin(), same.end(), name), same.end())
          << c.csProgramChemicalName << " lacks " << name;
    }
    for (const std::string& name : found->second) {
      const Verdict v = CheckTypedName(c, name, State().csRoman, known, same);
      EXPECT_TRUE(v.accepted) << c.csProgramChemicalName << " typed " << name;
      EXPECT_EQ(v.Line(1)->text, "CORRECT ANSWER");
    }
  }
}

TEST_P(BookSweepTest, TheSweepLeavesTheProgramStateAsItWas) {
  BookCompounds(GetParam());
  ProgramState& s = State();
  s.csProgramChemicalName = "sodium chloride";
  s.iCationMulti = 0;
  const std::string before = s.csProgramChemicalName;
  const int lists = s.iSSSMaxCation_Loc;
  EveryCompound(s);
  EXPECT_EQ(s.csProgramChemicalName, before);
  EXPECT_EQ(s.iCationMulti, 0);
  EXPECT_EQ(s.iSSSMaxCation_Loc, lists);
}

INSTANTIATE_TEST_SUITE_P(Books, BookSweepTest, ::testing::Values(kCollege, kHighSchool),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == kCollege ? "College" : "HighSchool";
                         });

}  // namespace
}  // namespace valtoria
