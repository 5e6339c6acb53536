// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue a teacher makes a course from: a course of all of it is a sound course file,
// it holds every ion of both books and the ions courses add, and each name follows the rules
// the program teaches. (tests/catalogue_cross_check.py reads every name back with OPSIN.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <variant>

#include "core/course/catalogue.h"
#include "core/course/course_file.h"
#include "core/engine/compound_sweep.h"
#include "core/engine/smart_search.h"
#include "core/naming/answer_text.h"
#include "core/naming/naming_flow.h"
#include "core/state/books.h"
#include "tests/engine_test_support.h"
#include "tests/judge_named.h"

namespace valtoria {
namespace {

using C = CourseCategory;

// Holds the catalogue's rows against each other and against the rest of the program. The naming
// tests take a row, work out from its name or formula what a related ion must be called, look that
// ion up and compare oxygens, charge and name. The other tests turn the catalogue into a course,
// which is written and read back, or loaded into the shared program state to judge typed answers.
// Each test begins with a fresh run because such loads change that state.
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
// Searching backwards from position 0 can match only at the very start.
bool StartsWith(const std::string& s, std::string_view start) {
  return s.rfind(start, 0) == 0;
}
// Relies on the anion categories standing together in the enum, from kAnionSimple to
// kAnionNonMetal.
bool IsAnion(C c) {
  return c >= C::kAnionSimple && c <= C::kAnionNonMetal;
}

// Gives a pointer to the catalogue's own row, or null when no anion has the name. Only the main
// name is compared, not the other name.
const CatalogueRow* AnionNamed(const std::string& name) {
  for (const CatalogueRow& r : Catalogue()) {
    if (IsAnion(r.category) && r.name == name) return &r;
  }
  return nullptr;
}

// The formula alone decides; the charge is left for the caller to compare.
const CatalogueRow* AnionOfFormula(const std::string& formula) {
  for (const CatalogueRow& r : Catalogue()) {
    if (IsAnion(r.category) && r.formula == formula) return &r;
  }
  return nullptr;
}

// Looks at the first O and at most one digit after it: SO4 gives 4, ClO gives 1, Cl gives 0. That
// is enough while a formula writes its oxygen once and with fewer than ten atoms.
int OxygensOf(const std::string& formula) {
  const std::size_t o = formula.find('O');
  if (o == std::string::npos) return 0;
  const std::size_t digits = o + 1 < formula.size() && std::isdigit(formula[o + 1]) ? 1 : 0;
  return digits ? formula[o + 1] - '0' : 1;
}

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::RecordingPlatform platform;
};

TEST_F(CatalogueTest, ACourseOfEveryRowIsASoundCourseFile) {
  const Course all = CatalogueCourse("Every ion and acid");
  const auto read = ReadCourse(CourseFileText(all));
  // Reading gives either a course or a text saying what is wrong. The text is fetched only when
  // the assertion fails, so the get is not reached while a course is held.
  ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<Course>(read), all);
  // Weights are worked out from the element table, which a fresh run leaves empty.
  BuildElementTable();
  for (const CatalogueRow& r : Catalogue()) {
    EXPECT_TRUE(FormulaWeight(r.formula).has_value()) << r.formula;
  }
  EXPECT_GT(EveryCompound(all).size(), 1000u);
}

TEST_F(CatalogueTest, HoldsEveryIonAndAcidOfBothBooks) {
  for (const int book : {BOOK_COLLEGE, BOOK_HIGH_SCHOOL}) {
    testing::LoadBook(book);
    const Course of_book = CourseOfTables(State());
    for (std::size_t c = 0; c < kCourseCategories; ++c) {
      for (const CourseRow& row : of_book.rows[c]) {
        // The category is not compared, because a book may file an ion elsewhere: phosphoric acid
        // is common in one book and harder in the other. The book's name may match either of the
        // row's two names.
        const bool held = std::any_of(Catalogue().begin(), Catalogue().end(), [&](auto& r) {
          return r.formula == row.formula && r.charge == row.charge &&
                 (r.name == row.name || r.other_name == row.name);
        });
        EXPECT_TRUE(held) << "book " << book << ": " << row.name << " " << row.formula;
      }
    }
  }
}

TEST_F(CatalogueTest, HoldsTheIonsCoursesAdd) {
  struct Added {
    const char* formula;
    int charge;
    C category;
  };
  // Acids are listed with charge 0, having no charge of their own.
  const Added added[] = {
      {"NH4", 1, C::kCationHarder},  {"Hg2", 2, C::kCationMulti},     {"Sn", 2, C::kCationMulti},
      {"Sn", 4, C::kCationMulti},    {"Pb", 2, C::kCationMulti},      {"Pb", 4, C::kCationMulti},
      {"Au", 1, C::kCationMulti},    {"Au", 3, C::kCationMulti},      {"Cr", 3, C::kCationMulti},
      {"Mn", 2, C::kCationMulti},    {"Co", 2, C::kCationMulti},      {"Co", 3, C::kCationMulti},
      {"Ni", 2, C::kCationMulti},    {"Cr2O7", -2, C::kAnionHarder},  {"MnO4", -1, C::kAnionHarder},
      {"S2O3", -2, C::kAnionHarder}, {"C2O4", -2, C::kAnionHarder},   {"O2", -2, C::kAnionHarder},
      {"H", -1, C::kAnionNonMetal},  {"C2H3O2", -1, C::kAnionHarder}, {"OCN", -1, C::kAnionHarder},
      {"SCN", -1, C::kAnionHarder},  {"H2PO4", -1, C::kAnionHarder},  {"IO4", -1, C::kAnionHarder},
      {"BrO", -1, C::kAnionHarder},  {"SiO3", -2, C::kAnionHarder},   {"H2CrO4", 0, C::kAcidHarder},
      {"HSCN", 0, C::kAcidHarder},
  };
  for (const Added& a : added) {
    const bool held = std::any_of(Catalogue().begin(), Catalogue().end(), [&](auto& r) {
      // Here the category counts too. One side is made a std::string so that the texts are
      // compared and not two pointers.
      return r.formula == std::string(a.formula) && r.charge == a.charge &&
             r.category == a.category;
    });
    EXPECT_TRUE(held) << a.formula << " " << a.charge;
  }
}

// -ide, -ate and -ite; per- with -ate, hypo- with -ite; -ite one oxygen short of -ate, per- one
// over, hypo- one under -ite; hydrogen (or bi-) adds H and one to the charge.
TEST_F(CatalogueTest, EveryAnionIsNamedByTheRulesTaught) {
  for (const CatalogueRow& r : Catalogue()) {
    if (!IsAnion(r.category)) continue;
    const std::string name = r.name;
    SCOPED_TRACE(name);
    EXPECT_TRUE(EndsWith(name, "ide") || EndsWith(name, "ate") || EndsWith(name, "ite"));
    // Peroxide is the one per- name allowed to end in -ide.
    EXPECT_TRUE(!StartsWith(name, "per") || name == "peroxide" || EndsWith(name, "ate"));
    EXPECT_TRUE(!StartsWith(name, "hypo") || EndsWith(name, "ite"));
    // The hypo- names have their own check below, and the bi- names are checked against their base
    // ion.
    if (EndsWith(name, "ite") && !StartsWith(name, "hypo") && !StartsWith(name, "bi")) {
      // Applies only where the partner is in the catalogue. Chlorite, ClO2, would be held against
      // chlorate, ClO3: 2 = 3 - 1, with the same charge.
      if (const CatalogueRow* ate = AnionNamed(name.substr(0, name.size() - 3) + "ate")) {
        EXPECT_EQ(OxygensOf(r.formula), OxygensOf(ate->formula) - 1);
        EXPECT_EQ(r.charge, ate->charge);
      }
    }
    // Permanganate has no manganate of the same charge beside it.
    if (StartsWith(name, "per")) {
      // Peroxide passes here as well: without "per" it is oxide, and O2 has one oxygen more than
      // O.
      if (const CatalogueRow* ate = AnionNamed(name.substr(3))) {
        EXPECT_EQ(OxygensOf(r.formula), OxygensOf(ate->formula) + 1);
      }
    }
    if (StartsWith(name, "hypo")) {
      const CatalogueRow* ite = AnionNamed(name.substr(4));
      // Unlike the two checks above, this one demands the partner: a hypo- ion without its -ite
      // ion fails the test.
      ASSERT_NE(ite, nullptr);
      EXPECT_EQ(OxygensOf(r.formula), OxygensOf(ite->formula) - 1);
    }
    // Bicarbonate must be H + CO3 with charge -2 + 1 = -1, and dihydrogen phosphate H2 + PO4 with
    // -3 + 2 = -1. "hydrogen " doesn't match the dihydrogen names, as only the start of a name is
    // looked at.
    for (const auto& [prefix, hydrogens] :
         {std::pair{"bi", "H"}, std::pair{"hydrogen ", "H"}, std::pair{"dihydrogen ", "H2"}}) {
      if (!StartsWith(name, prefix)) continue;
      const CatalogueRow* base = AnionNamed(name.substr(std::string_view(prefix).size()));
      ASSERT_NE(base, nullptr);
      EXPECT_EQ(r.formula, hydrogens + std::string(base->formula));
      EXPECT_EQ(r.charge, base->charge + (std::string_view(hydrogens) == "H" ? 1 : 2));
    }
  }
}

// An acid is its anion with as many hydrogens as the anion's charge, named from the anion:
// -ide gives hydro-...-ic acid, -ate gives -ic acid, -ite gives -ous acid.
TEST_F(CatalogueTest, EveryAcidIsNamedFromItsAnion) {
  for (const CatalogueRow& r : Catalogue()) {
    // Relies on the acid categories coming last in the enum.
    if (r.category < C::kAcidCommon) continue;
    const std::string formula = r.formula;
    SCOPED_TRACE(formula);
    // A digit in second place counts the hydrogens: H2SO4 gives 2 and leaves SO4. HC2H3O2 has a
    // letter there, so it gives 1 and leaves C2H3O2 with its own hydrogens.
    const bool counted = formula.size() > 1 && std::isdigit(formula[1]);
    const int hydrogens = counted ? formula[1] - '0' : 1;
    const CatalogueRow* anion = AnionOfFormula(formula.substr(counted ? 2 : 1));
    ASSERT_NE(anion, nullptr);
    EXPECT_EQ(anion->charge, -hydrogens);
    std::string stem = anion->name;
    // Taken before the stem is cut. Three letters are enough because -ide, -ate and -ite are the
    // only endings the anion test allows.
    const std::string ending = stem.substr(stem.size() - 3);
    stem.resize(stem.size() - 3);
    // These stems grow in the acid's name: sulfate gives sulfuric acid, not "sulfic", and
    // phosphate gives phosphoric acid.
    if (stem == "sulf" || stem == "thiosulf") stem += "ur";
    if (stem == "phosph") stem += "or";
    const std::string expected = ending == "ide"   ? "hydro" + stem + "ic acid"
                                 : ending == "ate" ? stem + "ic acid"
                                                   : stem + "ous acid";
    EXPECT_EQ(r.name, expected);
  }
}

TEST_F(CatalogueTest, SilicateSaysWhichIonItMeansAndTakesThePreciseName) {
  const CatalogueRow* silicate = AnionNamed("silicate");
  ASSERT_NE(silicate, nullptr);
  EXPECT_STREQ(silicate->formula, "SiO3");
  EXPECT_STREQ(silicate->other_name, "metasilicate");
  // The note has to mention SiO4, the other ion that silicate could be taken to mean.
  EXPECT_NE(std::string(silicate->note).find("SiO4"), std::string::npos);
}

// A course of the whole catalogue, drilled: the silicate named either way, the chemists' forms of
// the ions general-chemistry courses add.
TEST_F(CatalogueTest, ACourseOfTheWholeCatalogueJudgesTheAddedIons) {
  // The order matters: the tables are filled first, then the categories ticked, and the search
  // array is set up from both.
  LoadCourseTables(CatalogueCourse("Every ion and acid"));
  testing::SetCategories(testing::kAllTicked);
  SetupSmartSearchArray();
  struct Case {
    const char* compound;
    int direction;
    const char* typed;
    bool accepted;
  };
  // The formulas refused show the rules at work. Mercury (I) is the ion Hg2 with charge 2, so it
  // takes two chlorides and Hg2Cl2 is not shortened to HgCl. Na4SiO4 belongs to the other silicate
  // ion. Lead (IV) oxalate balances 4 against 2 and needs two oxalates. A cobalt name without its
  // numeral is refused.
  const Case cases[] = {
      {"sodium silicate", STRUCT_TO_NAME, "sodium silicate", true},
      {"sodium silicate", STRUCT_TO_NAME, "sodium metasilicate", true},
      {"sodium silicate", NAME_TO_STRUCT, "Na2SiO3", true},
      {"sodium silicate", NAME_TO_STRUCT, "Na4SiO4", false},
      {"mercury (I) chloride", NAME_TO_STRUCT, "Hg2Cl2", true},
      {"mercury (I) chloride", NAME_TO_STRUCT, "HgCl", false},
      {"gold (III) thiocyanate", NAME_TO_STRUCT, "Au(SCN)3", true},
      {"lead (IV) oxalate", NAME_TO_STRUCT, "Pb(C2O4)2", true},
      {"potassium periodate", STRUCT_TO_NAME, "potassium periodate", true},
      {"potassium periodate", STRUCT_TO_NAME, "potassium iodate", false},
      {"cobalt (III) cyanate", STRUCT_TO_NAME, "cobalt (III) cyanate", true},
      {"cobalt (III) cyanate", STRUCT_TO_NAME, "cobalt cyanate", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.compound) + " <- " + c.typed);
    EXPECT_EQ(testing::JudgeNamed(c.compound, c.direction, c.typed).verdict.accepted, c.accepted);
  }
}

}  // namespace
}  // namespace valtoria
