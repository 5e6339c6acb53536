// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The course file: the two books as course files give exactly the books' tables; every fault of
// a file is one message naming its row and field; what loading derives from a formula.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/base/text.h"
#include "core/course/course_file.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using nlohmann::json;

// No book or course is loaded here. A test that loads a course calls BuildElementTable first,
// because the ions' weights are worked out from the elements.
class CourseFileTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::RecordingPlatform platform;
};

// A file that cannot be opened gives an empty string and no error, so the caller has to check for
// that. The path starts at VALTORIA_SOURCE_DIR, which the build must define, so the test does not
// depend on the directory it is run from.
std::string ShippedFile(const std::string& name) {
  std::ifstream file(std::string(VALTORIA_SOURCE_DIR) + "/courses/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The ion and acid tables, row by row, as the drill reads them.
void ExpectSameTables(const ProgramState& a, const ProgramState& b) {
  EXPECT_EQ(a.csBook, b.csBook);
  EXPECT_EQ(a.sCationSingle, b.sCationSingle);
  EXPECT_EQ(a.sCationHarder, b.sCationHarder);
  EXPECT_EQ(a.sCationMulti, b.sCationMulti);
  EXPECT_EQ(a.sCationNonMetal, b.sCationNonMetal);
  EXPECT_EQ(a.sAnionSimple, b.sAnionSimple);
  EXPECT_EQ(a.sAnionHarder, b.sAnionHarder);
  EXPECT_EQ(a.sAnionNonMetal, b.sAnionNonMetal);
  EXPECT_EQ(a.sAcidCommon, b.sAcidCommon);
  EXPECT_EQ(a.sAcidHarder, b.sAcidHarder);
  // These are the positions of the last rows, not the numbers of rows: a table of three rows has
  // 2. They are compared through pointers to members, so a new category needs its table added
  // above and its last position here.
  for (const auto last : {&ProgramState::iMaxCationSingle, &ProgramState::iMaxCationHarder,
                          &ProgramState::iMaxCationMulti, &ProgramState::iMaxCationNonMetal,
                          &ProgramState::iMaxAnionSimple, &ProgramState::iMaxAnionHarder,
                          &ProgramState::iMaxAnionNonMetal, &ProgramState::iMaxAcidCommon,
                          &ProgramState::iMaxAcidHarder}) {
    EXPECT_EQ(a.*last, b.*last);
  }
}

struct Shipped {
  int book;
  const char* file;
};

// Runs once for each book, with a fresh start from the inherited SetUp each time.
class ShippedCourseTest : public CourseFileTest, public ::testing::WithParamInterface<Shipped> {};

TEST_P(ShippedCourseTest, TheBookAsACourseFileLoadsExactlyTheBook) {
  testing::LoadBook(GetParam().book);
  // A copy, not a reference: the tables in State() are cleared and filled again below, and the
  // book's own must survive for the comparison.
  const ProgramState book = State();
  const std::string text = ShippedFile(GetParam().file);
  ASSERT_FALSE(text.empty()) << "courses/" << GetParam().file;
  // Compared character by character, so a change to a book's tables or to the layout
  // CourseFileText writes calls for new shipped files as well.
  EXPECT_EQ(text, CourseFileText(CourseOfTables(book))) << "the shipped file is the book's";
  const auto read = ReadCourse(text);
  ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
  // Emptied first, so that what is compared at the end comes from the course file and not from the
  // book loaded above.
  ClearChemicalTables();
  BuildElementTable();
  LoadCourse(std::get<Course>(read), State());
  ExpectSameTables(State(), book);
}

INSTANTIATE_TEST_SUITE_P(Books, ShippedCourseTest,
                         ::testing::Values(Shipped{BOOK_COLLEGE, "chem1045.json"},
                                           Shipped{BOOK_HIGH_SCHOOL, "chem1025.json"}),
                         [](const auto& info) {
                           // Keeps "chem1045" of "chem1045.json", because a test's name may not
                           // contain a dot. A file whose stem is not eight characters long would
                           // need another cut.
                           return std::string(info.param.file).substr(0, 8);
                         });

// A small course of every category, and the same with one change.
json SmallCourse() {
  const auto ion = [](const char* name, const char* formula, int charge) {
    return json{{"name", name}, {"formula", formula}, {"charge", charge}};
  };
  // An acid has no charge of its own in the file; its hydrogen count and its anion are read from
  // the formula.
  const auto acid = [](const char* name, const char* formula) {
    return json{{"name", name}, {"formula", formula}};
  };
  // Each category has exactly two entries, the fewest allowed, so taking one away is already a
  // fault. Iron may stand twice because its charges differ, and bicarbonate covers the optional
  // other name. In nlohmann's braces a list of pairs that each begin with a string becomes an
  // object, and a list of ions becomes an array.
  return json{
      {"valtoria_course", 1},
      {"title", "Chemistry 101"},
      {"cations",
       {{"single_charge", {ion("sodium", "Na", 1), ion("calcium", "Ca", 2)}},
        {"harder", {ion("ammonium", "NH4", 1), ion("aluminum", "Al", 3)}},
        {"several_charges", {ion("iron", "Fe", 2), ion("iron", "Fe", 3)}},
        {"non_metal", {ion("carbon", "C", 4), ion("sulfur", "S", 6)}}}},
      {"anions",
       {{"simple", {ion("chloride", "Cl", -1), ion("bromide", "Br", -1)}},
        {"harder",
         {json{{"name", "bicarbonate"},
               {"other_name", "hydrogen carbonate"},
               {"formula", "HCO3"},
               {"charge", -1}},
          ion("nitrate", "NO3", -1)}},
        {"non_metal", {ion("oxide", "O", -2), ion("fluoride", "F", -1)}}}},
      {"acids",
       {{"common", {acid("sulfuric acid", "H2SO4"), acid("nitric acid", "HNO3")}},
        {"harder", {acid("acetic acid", "HC2H3O2"), acid("oxalic acid", "H2C2O4")}}}},
  };
}

// Text that reads without a fault gives "(read)", so damage that goes unnoticed shows up as a
// plain mismatch with the expected message, not as an exception from std::get.
std::string Fault(const std::string& text) {
  const auto read = ReadCourse(text);
  return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "(read)";
}

TEST_F(CourseFileTest, TheSmallCourseReadsAndWritesBackAsItself) {
  const auto read = ReadCourse(SmallCourse().dump());
  ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
  const Course& course = std::get<Course>(read);
  EXPECT_EQ(course.title, "Chemistry 101");
  // Comparing the courses rather than the texts leaves the layout out of it: dump() writes the
  // JSON on one line, and CourseFileText need not.
  EXPECT_EQ(std::get<Course>(ReadCourse(CourseFileText(course))), course);
}

struct Damage {
  // Used as the test's name, so letters, digits and underscores only.
  const char* name;
  // A function rather than a string, so that the text is made when its test runs and not while the
  // table below is being initialized.
  std::function<std::string()> text;
  // The complete message, compared for equality: a second fault reported along with it would fail
  // the test too.
  const char* message;
};

// Each change is made to a fresh copy, so no damage carries over into the next. Assigning to a key
// that is not there, such as "leave_out" or "weight", adds it.
std::string With(const std::function<void(json&)>& change) {
  json file = SmallCourse();
  change(file);
  return file.dump();
}

class CourseFaultTest : public CourseFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CourseFaultTest, IsOneMessageNamingTheRowAndField) {
  EXPECT_EQ(Fault(GetParam().text()), GetParam().message);
}

// Positions in the JSON count from 0 and rows in the messages from 1, so a change to
// several_charges[1] is reported as row 2. Each entry has one fault in an otherwise good course,
// or is no course at all. The last is 3 << 20, or 3,145,728, blanks: that is not JSON either, but
// the message is about the size, so the size is judged before the content.
const Damage kDamages[] = {
    {"NotJson", [] { return std::string("title: Chemistry 101"); },
     "This is not a course file: it is not JSON."},
    {"NotACourseFile", [] { return std::string(R"({"entries": []})"); },
     "This is not a Valtoria course file: it has no \"valtoria_course\"."},
    {"ANewerVersion", [] { return With([](json& f) { f["valtoria_course"] = 2; }); },
     "This course file is of a newer version of Valtoria (course file version 2); this one reads "
     "version 1."},
    {"AnUnknownElement",
     [] { return With([](json& f) { f["cations"]["several_charges"][1]["formula"] = "Xq"; }); },
     "Row 2 of the cations with several charges (\"iron\"), its formula: \"Xq\" has Xq, which is "
     "no element."},
    {"AFormulaThatDoesNotParse",
     [] { return With([](json& f) { f["anions"]["simple"][0]["formula"] = "cl"; }); },
     "Row 1 of the simple anions (\"chloride\"), its formula: \"cl\" is not a formula: an "
     "element's symbol begins with a capital."},
    {"ACountOfNought",
     [] { return With([](json& f) { f["anions"]["non_metal"][0]["formula"] = "O0"; }); },
     "Row 1 of the non-metal anions (\"oxide\"), its formula: \"O0\" is not a formula: a count "
     "begins with 1 to 9."},
    {"ACationChargeThatCannotBe",
     [] { return With([](json& f) { f["cations"]["single_charge"][0]["charge"] = 9; }); },
     "Row 1 of the cations with a single charge (\"sodium\"), its charge: a cation's charge is a "
     "whole number, 1 to 7."},
    {"AnAnionWithAPositiveCharge",
     [] { return With([](json& f) { f["anions"]["simple"][0]["charge"] = 1; }); },
     "Row 1 of the simple anions (\"chloride\"), its charge: an anion's charge is a whole number, "
     "-1 to -5."},
    {"AChargeInWords",
     [] { return With([](json& f) { f["cations"]["harder"][0]["charge"] = "+1"; }); },
     "Row 1 of the harder cations (\"ammonium\"), its charge: a cation's charge is a whole "
     "number, 1 to 7."},
    {"TheSameIonTwice",
     [] { return With([](json& f) { f["cations"]["several_charges"][1]["charge"] = 2; }); },
     "Row 2 of the cations with several charges (\"iron\"): the same ion as row 1 (Fe, charge 2)."},
    {"ACategoryOverItsTable",
     [] {
       return With([](json& f) {
         // Fifty rows on top of the two already there make 52, over the limit of 50.
         for (int i = 0; i < 50; ++i) {
           // The formulas run from Cl2 to Cl51. They differ from each other and from the Cl
           // already listed, so the rows are not reported as the same ion twice.
           f["anions"]["simple"].push_back(
               {{"name", "chloride"}, {"formula", "Cl" + std::to_string(i + 2)}, {"charge", -1}});
         }
       });
     },
     "The course lists 52 of the simple anions; a category holds 50 at most."},
    {"AMissingField",
     [] { return With([](json& f) { f["cations"]["harder"][0].erase("formula"); }); },
     "Row 1 of the harder cations (\"ammonium\"), its formula: it is missing."},
    {"AMistypedField",
     [] { return With([](json& f) { f["cations"]["harder"][0]["formla"] = "NH4"; }); },
     "Row 1 of the harder cations (\"ammonium\"): \"formla\" is not a field of such a row."},
    {"AMissingCategory", [] { return With([](json& f) { f["acids"].erase("harder"); }); },
     "The course has no list of the harder acids (\"harder\" in \"acids\"), written [...]."},
    {"AnEmptyCategory", [] { return With([](json& f) { f["acids"]["harder"] = json::array(); }); },
     "The course lists none of the harder acids; a category needs two at least, so that one "
     "question differs from the next."},
    {"ACategoryOfOne", [] { return With([](json& f) { f["acids"]["harder"].erase(1); }); },
     "The course lists only one of the harder acids; a category needs two at least, so that one "
     "question differs from the next."},
    {"ANameWithDigits",
     [] { return With([](json& f) { f["cations"]["single_charge"][0]["name"] = "sodium 1"; }); },
     "Row 1 of the cations with a single charge (\"sodium 1\"), its name: a name is up to 40 "
     "letters a to z, with blanks or hyphens."},
    {"AnAcidNamedWithoutAcid",
     [] { return With([](json& f) { f["acids"]["common"][0]["name"] = "sulfuric"; }); },
     "Row 1 of the common acids (\"sulfuric\"), its name: an acid's name ends with \"acid\"."},
    {"AnAcidWithoutItsHydrogen",
     [] { return With([](json& f) { f["acids"]["common"][0]["formula"] = "SO4"; }); },
     "Row 1 of the common acids (\"sulfuric acid\"), its formula: an acid's formula is its "
     "hydrogen, then its anion, as \"H2SO4\"."},
    {"AnAcidOfHydrogenAlone",
     [] { return With([](json& f) { f["acids"]["common"][0]["formula"] = "H2H"; }); },
     "Row 1 of the common acids (\"sulfuric acid\"), its formula: an acid's formula is its "
     "hydrogen, then its anion, as \"H2SO4\"."},
    {"AWeightBelowNothing",
     [] { return With([](json& f) { f["anions"]["simple"][0]["weight"] = -35.453; }); },
     "Row 1 of the simple anions (\"chloride\"), its weight: a weight is grams per mole, above 0, "
     "to three decimals at most."},
    {"AWeightOfFourDecimals",
     [] { return With([](json& f) { f["anions"]["simple"][0]["weight"] = 35.4527; }); },
     "Row 1 of the simple anions (\"chloride\"), its weight: a weight is grams per mole, above 0, "
     "to three decimals at most."},
    {"ALeftOutPairOfNoCationOfTheCourse",
     [] {
       return With([](json& f) {
         // The course does list Fe, with charges 2 and 3. Formula and charge must both match, so
         // Fe of charge 4 is unknown.
         f["leave_out"] = json::array({{{"cation", "Fe"}, {"charge", 4}, {"anion", "Cl"}}});
       });
     },
     "Pair 1 to leave out: the course lists no cation Fe of charge 4."},
    {"ALeftOutPairOfNoAnionOfTheCourse",
     [] {
       return With([](json& f) {
         // The cation is in the course, so the anion alone is at fault: the small course has no
         // hydride.
         f["leave_out"] = json::array({{{"cation", "NH4"}, {"charge", 1}, {"anion", "H"}}});
       });
     },
     "Pair 1 to leave out: the course lists no anion H."},
    {"ALeftOutPairHalfWritten",
     [] {
       return With([](json& f) {
         // NH4 and O are both in the course, which leaves the missing charge as the only fault.
         f["leave_out"] = json::array({{{"cation", "NH4"}, {"anion", "O"}}});
       });
     },
     "Pair 1 to leave out: a pair is written {\"cation\": \"NH4\", \"charge\": 1, \"anion\": "
     "\"H\"}."},
    {"ATitleMissing", [] { return With([](json& f) { f.erase("title"); }); },
     "The course's \"title\" is missing; it is text of up to 80 characters."},
    {"TextThatIsNotUtf8",
     [] {
       // The bytes are changed in the finished text and not through With, because dump() throws on
       // a string that is not UTF-8.
       std::string text = SmallCourse().dump();
       // C3 opens a sequence of two bytes and must be followed by a byte from 80 to BF; 28 is not
       // one.
       text.replace(text.find("Chemistry"), 1, "\xC3\x28");
       return text;
     },
     "This is not a course file: its text is not UTF-8."},
    {"AFileOfManyMegabytes", [] { return std::string(3 << 20, ' '); },
     "This file is too large for a course file (over 1 MB)."},
};

INSTANTIATE_TEST_SUITE_P(Damaged, CourseFaultTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseFileTest, PairsLeftOutAreReadWrittenBackAndLoaded) {
  const auto read = ReadCourse(With([](json& f) {
    // Both ions are in the small course, as a pair to leave out must name a cation, with its
    // charge, and an anion that the course lists.
    f["leave_out"] = json::array({{{"cation", "NH4"}, {"charge", 1}, {"anion", "O"}}});
  }));
  ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
  // Refers into the variant above, so it is valid only as long as that is.
  const Course& course = std::get<Course>(read);
  EXPECT_EQ(course.leave_out, (std::vector<LeftOutPair>{{"NH4", 1, "O"}}));
  EXPECT_EQ(std::get<Course>(ReadCourse(CourseFileText(course))), course);
  BuildElementTable();
  LoadCourse(course, State());
  // Reading the course back out of the tables shows that loading stored the pairs in State() and
  // did not drop them.
  EXPECT_EQ(CourseOfTables(State()).leave_out, course.leave_out);
}

// A row added to a course being made is judged as the reader judges it, the course around it
// unread (it lists one cation alone, which no file may).
TEST_F(CourseFileTest, AnAddedRowIsJudgedAsTheReaderJudgesIt) {
  Course course;
  // The rows are grouped by category in the order of CourseCategory: 0 is the cations with a
  // single charge, 4 the simple anions. A row is its name, other name, formula, charge and
  // optional weight.
  course.rows[0] = {{"sodium", "", "Na", 1, std::nullopt}};
  Course full;
  // Cl2 to Cl51: fifty different ions, which fill the category exactly.
  for (int i = 0; i < 50; ++i)
    full.rows[4].push_back({"chloride", "", "Cl" + std::to_string(i + 2), -1, {}});
  // The course is held by pointer, so the cases share the two built above, and both must outlive
  // the table. A fault of std::nullopt means the row may be added.
  struct Case {
    const Course* course;
    CourseCategory category;
    CourseRow row;
    std::optional<std::string> fault;
  };
  // The row number in a message is the place the new row would take: 2 after sodium, 1 in an empty
  // category. The first chloride is accepted although it would be alone in its category, since the
  // minimum of two is not asked of a course still being made. Bromide is a good row and is refused
  // only because it would be the 51st. An "other_name", allowed for bicarbonate among the harder
  // anions, is refused for a cation with a single charge.
  const Case cases[] = {
      {&course, CourseCategory::kCationSingle, {"Potassium", "", "K", 1, {}}, std::nullopt},
      {&course, CourseCategory::kAnionSimple, {"chloride", "", "Cl", -1, {}}, std::nullopt},
      {&course,
       CourseCategory::kCationSingle,
       {"natrium", "", "Na", 1, {}},
       "Row 2 of the cations with a single charge (\"natrium\"): the same ion as row 1 (Na, "
       "charge 1)."},
      {&course,
       CourseCategory::kCationMulti,
       {"iron", "", "Xq", 2, {}},
       "Row 1 of the cations with several charges (\"iron\"), its formula: \"Xq\" has Xq, which "
       "is no element."},
      {&course,
       CourseCategory::kAnionSimple,
       {"chloride", "", "Cl", 1, {}},
       "Row 1 of the simple anions (\"chloride\"), its charge: an anion's charge is a whole "
       "number, -1 to -5."},
      {&course,
       CourseCategory::kCationSingle,
       {"potassium", "potash", "K", 1, {}},
       "Row 2 of the cations with a single charge (\"potassium\"): \"other_name\" is not a "
       "field of such a row."},
      {&course,
       CourseCategory::kAcidCommon,
       {"sulfuric", "", "H2SO4", 0, {}},
       "Row 1 of the common acids (\"sulfuric\"), its name: an acid's name ends with \"acid\"."},
      {&full,
       CourseCategory::kAnionSimple,
       {"bromide", "", "Br", -1, {}},
       "The course lists 51 of the simple anions; a category holds 50 at most."},
  };
  for (const Case& c : cases) {
    // The name is printed on failure because the cases share one test and several concern the same
    // category.
    EXPECT_EQ(AddedRowFault(*c.course, c.category, c.row), c.fault) << c.row.name;
  }
}

TEST_F(CourseFileTest, ANameIsReadInLowerCase) {
  // The capital is no fault: the name is accepted and stored in lower case, so later comparisons
  // need not think of it.
  const auto read =
      ReadCourse(With([](json& f) { f["cations"]["single_charge"][0]["name"] = "Sodium"; }));
  ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<Course>(read).rows[0][0].name, "sodium");
}

// What loading derives, for ions neither book has in these categories.
TEST_F(CourseFileTest, LoadingDerivesWhatTheFileDoesNotSay) {
  const auto read = ReadCourse(With([](json& f) {
    // Tin comes with two charges. Hg2 is an ion of two atoms that goes by the element's name, set
    // against peroxide, O2, in the list below.
    f["cations"]["several_charges"] =
        json::array({{{"name", "tin"}, {"formula", "Sn"}, {"charge", 2}},
                     {{"name", "tin"}, {"formula", "Sn"}, {"charge", 4}},
                     {{"name", "mercury"}, {"formula", "Hg2"}, {"charge", 2}}});
    // Oxalate is the one ion here with a weight of its own; the other weights have to be added up
    // from the elements.
    f["anions"]["harder"] =
        json::array({{{"name", "dichromate"}, {"formula", "Cr2O7"}, {"charge", -2}},
                     {{"name", "thiosulfate"}, {"formula", "S2O3"}, {"charge", -2}},
                     {{"name", "oxalate"}, {"formula", "C2O4"}, {"charge", -2}, {"weight", 88.02}},
                     {{"name", "peroxide"}, {"formula", "O2"}, {"charge", -2}}});
    f["anions"]["non_metal"] = json::array({{{"name", "hydride"}, {"formula", "H"}, {"charge", -1}},
                                            {{"name", "oxide"}, {"formula", "O"}, {"charge", -2}}});
  }));
  ASSERT_TRUE(std::holds_alternative<Course>(read)) << std::get<std::string>(read);
  BuildElementTable();
  LoadCourse(std::get<Course>(read), State());
  const ProgramState& s = State();
  // Expected weights are looked up in the element table rather than written as numbers, so they
  // follow it if it changes. A symbol that is not there gives -1, which no sum of real weights can
  // equal.
  const auto element = [&s](const char* symbol) {
    for (const ElementRecord& e : s.sElements) {
      if (e.Symbol == symbol) return e.Weight;
    }
    return -1;
  };
  // Three rows, so the last position is 2.
  EXPECT_EQ(s.iMaxCationMulti, 2);
  EXPECT_EQ(s.sCationMulti[1], (CationRecord{"tin", "Sn", 4, MARK_YES, MARK_NO, element("Sn")}));
  // Hg2 and O2 both have two atoms of one element, yet only peroxide counts as polyatomic. The
  // formula alone does not settle it; the name does too.
  EXPECT_EQ(s.sCationMulti[2].PolyAtomic, MARK_NO) << "mercury (I) is named as the element";
  // The count in the formula still goes into the weight: two atoms of mercury.
  EXPECT_EQ(s.sCationMulti[2].Weight, 2 * element("Hg"));
  EXPECT_EQ(s.sCationHarder[0].PolyAtomic, MARK_YES) << "ammonium";
  EXPECT_EQ(s.sCationSingle[0].Multi_Charge, MARK_NO);
  EXPECT_EQ(s.sAnionHarder[0].PolyAtomic, MARK_YES);
  // Cr2O7 is two chromium and seven oxygen, added up in the table's whole-number weights.
  EXPECT_EQ(s.sAnionHarder[0].Weight, 2 * element("Cr") + 7 * element("O"));
  // Weights are kept in thousandths of a gram per mole, so 88.02 becomes 88020. This is also why a
  // file may give three decimals at most. The given weight is used in place of the sum of the
  // elements.
  EXPECT_EQ(s.sAnionHarder[2].Weight, 88020) << "the course's own weight";
  EXPECT_EQ(s.sAnionHarder[3].PolyAtomic, MARK_YES) << "peroxide has a name of its own";
  EXPECT_EQ(s.sAnionNonMetal[0],
            (AnionRecord{"hydride", INIT_CSTRING, 0, "H", -1, MARK_NO, element("H")}));
  // The name is split into "sulfuric" and "acid", and the formula into the leading hydrogen, its
  // count 2 and the anion SO4. The weight is that of the whole acid, hydrogen included.
  EXPECT_EQ(s.sAcidCommon[0], (AcidRecord{"sulfuric", "acid", "H2SO4", "SO4", "H", 2,
                                          2 * element("H") + element("S") + 4 * element("O")}));
  // Only the leading hydrogen of HC2H3O2 is split off. The H3 further in belongs to the anion, so
  // the count below is 1 and not 4.
  EXPECT_EQ(s.sAcidHarder[0].AnionSymbol, "C2H3O2");
  EXPECT_EQ(s.sAcidHarder[0].NumH, 1);
  // The row gave no "other_name", so the flag is off.
  EXPECT_EQ(s.sAnionHarder[0].OtherNameFlg, 0);
}

TEST(Utf8Test, WellFormedOrNot) {
  // The bad rows each break one rule of UTF-8. 80 continues nothing; E2 82 lacks its third byte;
  // C0 AF spends two bytes on "/", which fits in one; ED A0 80 would be U+D800, half of a
  // surrogate pair; F4 90 80 80 would be U+110000, just past the last code point.
  const struct {
    const char* name;
    std::string text;
    bool utf8;
  } rows[] = {
      {"plain", "sulfate", true},
      {"two bytes", "\xC3\xA9", true},
      {"four bytes", "\xF0\x9F\x99\x82", true},
      {"a stray continuation", "\x80", false},
      {"cut short", "\xE2\x82", false},
      {"overlong", "\xC0\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
  };
  for (const auto& row : rows) EXPECT_EQ(IsUtf8(row.text), row.utf8) << row.name;
}

}  // namespace
}  // namespace valtoria
