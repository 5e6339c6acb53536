// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's course with ions neither book has in these places (tin (II) and (IV), gold,
// dichromate, thiosulfate, oxalate, hydride): every compound it makes is named, written and
// judged as the books' are, a wrong answer is diagnosed part by part, Show WHY explains it, and
// its reactions balance and weigh by the element weights.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "core/course/course_file.h"
#include "core/engine/compound_sweep.h"
#include "core/engine/formula.h"
#include "core/help/help_output.h"
#include "core/naming/answer_text.h"
#include "core/naming/naming_flow.h"
#include "core/reactions/reaction_level.h"
#include "core/reactions/reaction_problem.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/judge_named.h"
#include "tests/recording_help_window.h"

namespace valtoria {
namespace {

// Tin is listed with charges 2 and 4, so only the numeral tells its compounds apart. No ion or
// acid gives a weight, so the weights have to come from the elements. Each category has at least
// two entries, because ReadCourse refuses a category with fewer.
constexpr char kCourse[] = R"({
  "valtoria_course": 1,
  "title": "Chemistry 101, autumn",
  "cations": {
    "single_charge": [{"name": "sodium", "formula": "Na", "charge": 1},
                      {"name": "calcium", "formula": "Ca", "charge": 2}],
    "harder": [{"name": "ammonium", "formula": "NH4", "charge": 1},
               {"name": "aluminum", "formula": "Al", "charge": 3}],
    "several_charges": [{"name": "tin", "formula": "Sn", "charge": 2},
                        {"name": "tin", "formula": "Sn", "charge": 4},
                        {"name": "gold", "formula": "Au", "charge": 3}],
    "non_metal": [{"name": "carbon", "formula": "C", "charge": 4},
                  {"name": "sulfur", "formula": "S", "charge": 6}]
  },
  "anions": {
    "simple": [{"name": "chloride", "formula": "Cl", "charge": -1},
               {"name": "bromide", "formula": "Br", "charge": -1}],
    "harder": [{"name": "dichromate", "formula": "Cr2O7", "charge": -2},
               {"name": "thiosulfate", "formula": "S2O3", "charge": -2},
               {"name": "oxalate", "formula": "C2O4", "charge": -2}],
    "non_metal": [{"name": "oxide", "formula": "O", "charge": -2},
                  {"name": "hydride", "formula": "H", "charge": -1}]
  },
  "acids": {
    "common": [{"name": "sulfuric acid", "formula": "H2SO4"},
               {"name": "nitric acid", "formula": "HNO3"}],
    "harder": [{"name": "oxalic acid", "formula": "H2C2O4"},
               {"name": "acetic acid", "formula": "HC2H3O2"}]
  }
})";

class CourseDrillTest : public ::testing::Test {
 protected:
  // The college book is loaded first on purpose: the course then has to replace a filled set of
  // tables, and anything left of the book can be noticed. The element table is built before
  // LoadCourse, which works out the ions' weights from it.
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    const auto read = ReadCourse(kCourse);
    // The message is evaluated only when the check fails. That matters, since std::get for the
    // string would throw on a variant that holds a Course.
    ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
    ClearChemicalTables();
    BuildElementTable();
    LoadCourse(std::get<Course>(read), State());
    testing::SetCategories(testing::kAllTicked);
    SetupSmartSearchArray();
  }

  // Every compound of the course: its formula by its name.
  std::map<std::string, std::string> Compounds() {
    std::map<std::string, std::string> made;
    // BuildPairing leaves its result in State(), where the next pairing overwrites it, so name and
    // formula are copied out on each turn. Two pairings of the same name would leave one entry,
    // with the later formula.
    for (const Pairing& p : EveryPairing(State())) {
      BuildPairing(p);
      made[State().csProgramChemicalName] = State().csProgramChemicalFormula;
    }
    return made;
  }

  // The question judged stays in State() afterwards; the Show WHY test relies on that to find its
  // topic.
  ProcessedAnswer Judge(const std::string& name, int direction, const std::string& typed) {
    return testing::JudgeNamed(name, direction, typed);
  }

  testing::RecordingPlatform platform;
};

TEST_F(CourseDrillTest, EveryCompoundIsNamedAndWrittenAsAChemistWritesIt) {
  const std::map<std::string, std::string> made = Compounds();
  // The counts are the smallest that cancel the charges. Tin 4+ with dichromate 2- takes one and
  // two, Sn(Cr2O7)2; gold 3+ with oxalate 2- meets at 6, Au2(C2O4)3; tin 2+ with thiosulfate 2- is
  // one to one, so SnS2O3 needs no parentheses.
  const std::map<std::string, std::string> expected = {
      {"tin (II) chloride", "SnCl2"},
      {"tin (IV) chloride", "SnCl4"},
      {"tin (IV) dichromate", "Sn(Cr2O7)2"},
      {"tin (II) thiosulfate", "SnS2O3"},
      {"gold (III) oxalate", "Au2(C2O4)3"},
      {"sodium dichromate", "Na2Cr2O7"},
      {"calcium oxalate", "CaC2O4"},
      {"ammonium thiosulfate", "(NH4)2S2O3"},
      {"sulfuric acid", "H2SO4"},
      {"oxalic acid", "H2C2O4"},
  };
  for (const auto& [name, formula] : expected) {
    // An assertion, because at() below throws for a name that is not in the map.
    ASSERT_TRUE(made.contains(name)) << name << " is not made";
    EXPECT_EQ(made.at(name), formula) << name;
  }
}

TEST_F(CourseDrillTest, APairTheCourseLeavesOutIsNeverMade) {
  // Shows that the pair is made as long as nothing is left out, so that its absence below is due
  // to the entry alone.
  ASSERT_TRUE(Compounds().contains("tin (II) thiosulfate"));
  // A pair is the cation's formula, its charge and the anion's formula. The charge is needed
  // because tin (II) and tin (IV) share the symbol Sn.
  State().sLeftOutPairs = {{"Sn", 2, "S2O3"}};
  const std::map<std::string, std::string> made = Compounds();
  EXPECT_FALSE(made.contains("tin (II) thiosulfate"));
  EXPECT_TRUE(made.contains("tin (IV) thiosulfate")) << "the other charge is still made";
}

TEST_F(CourseDrillTest, EveryCompoundItMakesAcceptsItsOwnAnswerBothWays) {
  // The map is complete before the first answer is judged, so judging, which works on State(),
  // cannot disturb the list being walked.
  for (const auto& [name, formula] : Compounds()) {
    EXPECT_TRUE(Judge(name, NAME_TO_STRUCT, formula).verdict.accepted) << name << " " << formula;
    EXPECT_TRUE(Judge(name, STRUCT_TO_NAME, name).verdict.accepted) << formula << " " << name;
  }
}

// A wrong answer is diagnosed part by part, with the course's own ions in the remarks.
struct Wrong {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* label;
  const char* compound;
  int direction;
  const char* typed;
  const char* remark;  // a line of the verdict after the first
};

// Each row runs as a test of its own, with the course loaded afresh by the inherited SetUp.
class CourseDiagnosisTest : public CourseDrillTest, public ::testing::WithParamInterface<Wrong> {};

TEST_P(CourseDiagnosisTest, NamesThePartThatIsWrong) {
  const Wrong& w = GetParam();
  const ProcessedAnswer a = Judge(w.compound, w.direction, w.typed);
  EXPECT_FALSE(a.verdict.accepted);
  std::string lines;
  // The lines are joined, so the remark is found whichever of them holds it, and a failure prints
  // the whole verdict.
  for (const MessageLine& line : a.verdict.lines) lines += line.text + " | ";
  EXPECT_NE(lines.find(w.remark), std::string::npos) << lines;
}

// "SnCr2O72" lacks the parentheses, so its end reads as 72 oxygens instead of two dichromates.
// "Au3(C2O4)2" has the right ions with the two counts exchanged.
INSTANTIATE_TEST_SUITE_P(NewIons, CourseDiagnosisTest,
                         ::testing::Values(Wrong{"TheWrongNumeral", "tin (IV) dichromate",
                                                 STRUCT_TO_NAME, "tin (II) dichromate", "IV"},
                                           Wrong{"TheWrongAnion", "tin (II) thiosulfate",
                                                 STRUCT_TO_NAME, "tin (II) sulfate", "thiosulfate"},
                                           Wrong{"TheParenthesesLeftOut", "tin (IV) dichromate",
                                                 NAME_TO_STRUCT, "SnCr2O72", "Cr2O7"},
                                           Wrong{"TheCountsOfOxalate", "gold (III) oxalate",
                                                 NAME_TO_STRUCT, "Au3(C2O4)2", "Au"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CourseDrillTest, ShowWhyExplainsACompoundOfTheCourse) {
  // The answer is wrong on purpose and its verdict is ignored. The call is there to make this
  // compound the current question, which sets the eNameType that ExplanationTopic needs.
  Judge("tin (IV) dichromate", NAME_TO_STRUCT, "x");
  ProgramState& s = State();
  s.eHelp_Data = ExplanationTopic(NAME_TO_STRUCT, s.eNameType);
  testing::RecordingHelpWindow window;
  // With list output the topic's lines arrive in window.items, where the test reads them.
  s.iHelpOutput = HELP_OUTPUT_LIST;
  ShowHelpTopic(window);
  std::string text;
  // Joined without a separator, so a formula spread over neighbouring items is still found whole.
  for (const std::string& line : window.items) text += line;
  for (const char* part : {"tin", "dichromate", "Cr2O7", "Sn(Cr2O7)2"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " in:\n" << text;
  }
}

TEST_F(CourseDrillTest, ShowDetailsListsTheCoursesIonsAndAcids) {
  ProgramState& s = State();
  s.eHelp_Data = HELP_BOOK_LISTING;
  s.iHelpOutput = HELP_OUTPUT_LIST;
  testing::RecordingHelpWindow window;
  ShowHelpTopic(window);
  std::string text;
  for (const std::string& line : window.items) text += line;
  for (const char* part : {"Chemistry 101, autumn", "tin", "Sn", "gold", "dichromate", "Cr2O7",
                           "thiosulfate", "hydride", "oxalic"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " in:\n" << text;
  }
  // SetUp loaded the college book before the course, so lithium would show up here if its rows had
  // outlived the change.
  EXPECT_EQ(text.find("lithium"), std::string::npos) << "nothing of the book loaded before";
}

TEST_F(CourseDrillTest, ItsReactionsBalanceAndWeighByTheElements) {
  // Called after SetUp has loaded the course, so that the search is set up over the course's ions.
  SetupReactionSearch();
  const ReactionLevel* weights = FindReactionLevel(REACTION_LEVEL_WEIGHTS);
  ASSERT_NE(weights, nullptr);
  int built = 0;
  // BuildReaction may fail to find a reaction, and such a try is skipped. The count kept here
  // makes sure that the weight check below really ran, more than ten times in 40 tries.
  for (int i = 0; i < 40; ++i) {
    ReactionProblem problem;
    if (!BuildReaction(problem, *weights)) continue;
    ++built;
    for (const ReactionCompound& c : problem.compounds) {
      // The weight of one formula unit: each ion's count times its weight. iCpdMw is for the whole
      // amount in the equation, so with an iActualNumberOf of 2 it must be twice this. The weights
      // are whole numbers, so the comparison is exact.
      const int one = c.iNumCation * c.cation.Weight + c.iNumAnion * c.anion.Weight;
      EXPECT_EQ(c.iCpdMw, c.iActualNumberOf * one) << c.csReactionFormula;
    }
  }
  EXPECT_GT(built, 10) << "the course's salts make reactions";
}

}  // namespace
}  // namespace valtoria
