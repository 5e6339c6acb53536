// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student hands in: Export's file of days and items, read back as a teacher's class view
// reads it, an older export among them, and every kind of file that is no export named plainly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/practice/practice_items.h"
#include "core/progress/student_export.h"
#include "core/state/books.h"
#include "tests/fresh_run.h"

namespace valtoria {
namespace {

// The key names the ion and the direction asked, and items are matched by it. The label is the
// plain name, to which the export adds the direction in words.
const PracticeItem kSulfate{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"};
const PracticeItem kSodium{ItemKind::kCation, "cation Na name-to-formula", "sodium"};
// This item is asked in the other direction and appears in no review, so it is the one expected
// back as not met, with an empty date.
const PracticeItem kIron{ItemKind::kCation, "cation Fe formula-to-name", "iron (III)"};
// 2026-03-01 12:00 UTC
constexpr std::int64_t kMarch1 = 1772366400;

// Builds one student's export with a single day, three reviews and three items. Both the good
// files and the damaged ones in these tests start from it, so a change here shifts the expected
// counts and line numbers below.
std::string Exported(std::string student, std::string course) {
  ProblemRecord problem =
      Pose({Activity::kNameToFormula, TYPE_NOTDEFINED, TYPE_NOTDEFINED}, "2026-03-01", course);
  problem.answers = 2;
  const std::vector<DayTally> days = TallyByDay(std::vector<ProblemRecord>{problem});
  // Sulfate wrong twice with its anion (once with the cation as well), then right.
  const std::vector<ItemReview> reviews = {
      {kMarch1,
       {{kSulfate, false, "sulfite"}, {kSodium, true}},
       course,
       {Fault::kCation, Fault::kAnion}},
      {kMarch1 + 60, {{kSulfate, false}, {kSodium, true}}, course, {Fault::kAnion}},
      {kMarch1 + 120, {{kSulfate, true}}, course, {}},
  };
  // Sodium comes before sulfate although the reviews name sulfate first. The items are expected
  // back in the order of this list, not in the order they were practised.
  const std::vector<PracticeItem> items = {kSodium, kSulfate, kIron};
  // The course is moved from here, so this must stay after the problem and the reviews have used
  // it.
  return StudentExportCsv({std::move(student), std::move(course), days, reviews, items});
}

TEST(StudentExportTest, ReadsBackTheStudentTheCourseTheDaysAndEachItem) {
  // The comma in the course checks the quoting: written bare, it would split the course into two
  // fields.
  const ExportFile file = ReadStudentExport("/home/t/ada.csv", Exported("Ada", "Chem 101, fall"));
  ASSERT_TRUE(file.read) << file.problem;
  const StudentExport& e = *file.read;
  EXPECT_EQ(e.version, 2);
  EXPECT_EQ(e.student, "Ada");
  EXPECT_EQ(e.course, "Chem 101, fall");
  EXPECT_EQ(e.days, std::vector<std::string>{"2026-03-01"});
  EXPECT_EQ(e.problems, 1);
  // Sulfate failed in two reviews, so it has 2 wrong. The anion fault is in both and the cation
  // fault in one, and the anion is the one expected. The written "sulfite" came with the first
  // failure and stays although the second gave none.
  const std::vector<ExportedItem> items = {
      {kSodium.key, "sodium (name to formula)", ItemCategory::kCation, ItemStanding::kLearning,
       "2026-03-01", 0, std::nullopt, ""},
      {kSulfate.key, "sulfate (name to formula)", ItemCategory::kAnion, ItemStanding::kLearning,
       "2026-03-01", 2, Fault::kAnion, "sulfite"},
      {kIron.key, "iron (III) (formula to name)", ItemCategory::kCation, ItemStanding::kNotMet, "",
       0, std::nullopt, ""},
  };
  EXPECT_EQ(e.items, items);
}

TEST(StudentExportTest, AnExportWithoutANameIsTheFilesAndEveryItemOfTheBookIsListed) {
  testing::StartFreshRun();
  testing::LoadBook(BOOK_COLLEGE);
  // The items come from the loaded book, so the fresh run and the load must come first.
  const std::vector<PracticeItem> every = CourseItems(State());
  const ExportFile file =
      ReadStudentExport("C:\\class\\Ben Ng.csv", StudentExportCsv({"", "", {}, {}, every}));
  ASSERT_TRUE(file.read) << file.problem;
  // With no name in the export, the student is the file's name without folders and extension. The
  // path has backslashes here and slashes in the test above, so both kinds must be cut.
  EXPECT_EQ(file.read->student, "Ben Ng");
  EXPECT_EQ(file.read->course, "");
  EXPECT_EQ(file.read->items.size(), every.size());
  EXPECT_GT(every.size(), 100u) << "each ion in both directions, and the skills";
}

TEST(StudentExportTest, AnOlderExportOfTheDaysAloneStillReads) {
  // ProgressCsv writes the days with no version line and no student. Such a text reads as version
  // 1, with the name taken from "cy.csv" and an empty list of items.
  const std::string old = ProgressCsv(
      TallyByDay(std::vector<ProblemRecord>{
          Pose({Activity::kBalance, TYPE_NOTDEFINED, TYPE_NOTDEFINED}, "2026-02-27", ""),
          Pose({Activity::kBalance, TYPE_NOTDEFINED, TYPE_NOTDEFINED}, "2026-03-02", "")}),
      "");
  const ExportFile file = ReadStudentExport("cy.csv", old);
  ASSERT_TRUE(file.read) << file.problem;
  EXPECT_EQ(file.read->version, 1);
  EXPECT_EQ(file.read->student, "cy");
  EXPECT_EQ(file.read->course, "");
  EXPECT_EQ(file.read->days, (std::vector<std::string>{"2026-02-27", "2026-03-02"}));
  EXPECT_TRUE(file.read->items.empty());
}

struct Damaged {
  const char* label;
  std::string text;
  // This is the part between "left out: " and the closing full stop; the test adds the file's name
  // and both of those.
  const char* problem;
};

TEST(StudentExportTest, AFileThatIsNoExportIsNamedAndLeftOut) {
  const std::string good = Exported("Ada", "");
  const std::size_t items = good.find("\nItems\n");
  const std::vector<Damaged> cases = {
      {"Empty", "", "it is empty"},
      {"OtherFile", "%PDF-1.4\n", "it is not a Valtoria export"},
      {"Huge", std::string(kMaxExportBytes + 1, 'x'),
       "it is too large to be a student's export (over 4 MB)"},
      {"Newer", "valtoria_export,3\nStudent,Ada\n",
       "it was written by a newer Valtoria (export version 3)"},
      {"BadVersion", "valtoria_export,two\n", "its version line is damaged"},
      {"NoStudent", "valtoria_export,2\nCourse,\n",
       "it is damaged at line 2: the line \"Student,...\" is missing"},
      {"CutShort", good.substr(0, items), "it is damaged at line 7: the line \"Items\" is missing"},
      {"OpenQuote", good + "\"unclosed,1\n", "it is damaged at line 12: a quote is never closed"},
      {"ItemOfUnknownState", good + "k,label,anion,forgotten,,0,,\n",
       "it is damaged at line 12: an item's line is not as Export writes it"},
      {"ItemCountNegative", good + "k,label,anion,known,,-1,,\n",
       "it is damaged at line 12: an item's line is not as Export writes it"},
      {"ItemShort", good + "k,label\n",
       "it is damaged at line 12: an item's line has too few or too many fields"},
      {"DayOfAnotherCourse",
       std::string(good).insert(good.find("\n", good.find("Course,Date")) + 1,
                                "Physics,2026-03-01,Balancing equations,Other,1,1,0,0,1,0,0,0,0,"
                                "0,0,0,0,0,0,0,0\n"),
       "it is damaged at line 6: a day of another course"},
      {"DayNotADate",
       std::string(good).insert(good.find("\n", good.find("Course,Date")) + 1,
                                "Built-in books: Chem 1045 and Chem 1025,March,Balancing equations,"
                                "Other,1,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0\n"),
       "it is damaged at line 6: a day's date or count is not one"},
  };
  for (const Damaged& c : cases) {
    const ExportFile file = ReadStudentExport("class/x.csv", c.text);
    EXPECT_FALSE(file.read) << c.label;
    // The message keeps the path as it was given, folder included, unlike the student's name,
    // which drops it.
    EXPECT_EQ(file.problem, std::string("class/x.csv: left out: ") + c.problem + ".") << c.label;
  }
}

TEST(StudentExportTest, ASpreadsheetsLineEndsAndByteOrderMarkAreRead) {
  // These three bytes are the UTF-8 byte order mark. Unless they are skipped, the first line would
  // not match the version line and the file would be refused.
  std::string saved = "\xEF\xBB\xBF";
  for (const char c : Exported("Ada", "")) {
    // Each line end becomes a carriage return and a line feed. A reader that kept the carriage
    // return would find it stuck to the last field of the line.
    if (c == '\n') saved += '\r';
    saved += c;
  }
  const ExportFile file = ReadStudentExport("ada.csv", saved);
  ASSERT_TRUE(file.read) << file.problem;
  EXPECT_EQ(file.read->items.size(), 3u);
}

}  // namespace
}  // namespace valtoria
