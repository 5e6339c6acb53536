// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class at a glance as a teacher reads it from the files handed in: five students' files,
// one of another course, one broken, one an older export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress/class_model.h"
#include "core/progress/class_view.h"

namespace valtoria {
namespace {

// The writer given no days leaves just the heading row, line end included, since the exports below
// add a day's row straight after it. Taking it from ProgressCsv keeps these files in step with the
// columns the program writes.
const std::string kDaysHeading = ProgressCsv({}, "");

// An export as Export writes it, of a course, a day of practice and the items' lines.
std::string Export(const std::string& student, const std::string& course,
                   const std::vector<std::string>& items) {
  // An empty course leaves the Course line blank after its comma, while the day's row then names
  // the built-in books in words. The reader must therefore take a blank Course line as the
  // built-in books, which the views below show as course "".
  std::string csv =
      "valtoria_export,2\nStudent," + student + "\nCourse," + course + "\nDays\n" + kDaysHeading +
      (course.empty() ? "Built-in books: Chem 1045 and Chem 1025" : course) +
      ",2026-03-02,Naming: name to formula,Other,3,1,1,1,5,0,2,0,0,0,0,0,0,0,0,0,0\n"
      "Items\nItem key,Item,Category,State,Last review,Failed,Most frequent fault,Written "
      "instead\n";
  // The line end is added here, so the item constants below carry none.
  for (const std::string& item : items) csv += item + "\n";
  return csv;
}

// The eight fields follow the Items heading: failed 3 times, most often at the anion, with
// "sulfite" written instead.
const std::string kSulfateLearning =
    "anion SO4 name-to-formula,sulfate (name to formula),anion,learning,2026-03-02,3,anion,"
    "sulfite";
// An item not met has no date, fault or wrong answer, but keeps its commas so that the row still
// has eight fields.
const std::string kSulfateNotMet =
    "anion SO4 name-to-formula,sulfate (name to formula),anion,not met,,0,,";
// Known in spite of one failure: the state is a field of its own, not worked out from the
// failures.
const std::string kSulfateKnown =
    "anion SO4 name-to-formula,sulfate (name to formula),anion,known,2026-03-02,1,letter case,";
const std::string kSodiumKnown =
    "cation Na name-to-formula,sodium (name to formula),cation,known,2026-03-02,0,,";
// A fault with nothing written instead, so the view shows "cation" alone, without the "written as"
// part.
const std::string kSodiumLearning =
    "cation Na name-to-formula,sodium (name to formula),cation,learning,2026-03-02,1,cation,";

// Ada and Ben are of the built-in books; cy.csv is an older export, starting at the days' heading
// with neither a student nor items; Dee is of Physics; eve.csv stops after its second line. That
// makes three readable files of the built-in books against one of Physics.
std::vector<ExportFile> AClassOfFive() {
  return {
      ReadStudentExport("ada.csv", Export("Ada", "", {kSodiumKnown, kSulfateLearning})),
      ReadStudentExport("ben.csv", Export("Ben", "", {kSodiumKnown, kSulfateNotMet})),
      ReadStudentExport(
          "cy.csv", kDaysHeading + "Built-in books: Chem 1045 and Chem 1025,2026-03-01,"
                                   "Balancing equations,Other,1,0,0,1,1,0,0,0,0,0,0,0,0,0,1,0,0\n"),
      ReadStudentExport("dee.csv", Export("Dee", "Physics", {kSodiumLearning, kSulfateKnown})),
      ReadStudentExport("eve.csv", "valtoria_export,2\nStudent,Eve\n"),
  };
}

TEST(ClassViewTest, AClassOfFiveIsTalliedAsATeacherExpects) {
  const ClassView view = ClassViewOf(AClassOfFive());
  EXPECT_EQ(view.course, "") << "most files are of the built-in books";
  // The list comes from the files that could be read, so damaged eve.csv adds no entry.
  EXPECT_EQ(view.courses, (std::vector<std::string>{"", "Physics"}));
  EXPECT_EQ(view.title, "Class view - Built-in books: Chem 1045 and Chem 1025 - 3 students");
  // The three numbers are known, learning and not met. Sulfate is learning for Ada and not met for
  // Ben, which gives {0, 1, 1}; sodium is known to both, which gives {2, 0, 0}. The older export
  // has no items and adds to neither row.
  const std::vector<ClassItemRow> items = {
      // The weakest first, with the ion written in its place.
      {"sulfate (name to formula)", "anion", {0, 1, 1}, "anion; written as sulfite: 1 student"},
      {"sodium (name to formula)", "cation", {2, 0, 0}, ""},
  };
  EXPECT_EQ(view.items, items);
  // The older export names no student, so the file's name without its ending stands in. It still
  // counts as a student and for its one day of practice.
  const std::vector<ClassStudentRow> students = {
      {"Ada", "1 of 2 (50 %)", 1},
      {"Ben", "1 of 2 (50 %)", 1},
      {"cy", "no items in an older export", 1},
  };
  EXPECT_EQ(view.students, students);
  // The sentences go by category, cations first, whereas the items above go by weakness.
  EXPECT_EQ(view.chart_sentences, (std::vector<std::string>{
                                      "Cation: 2 known, 0 learning and 0 not met.",
                                      "Anion: 0 known, 1 learning and 1 not met.",
                                  }));
  EXPECT_EQ(view.left_out,
            (std::vector<std::string>{
                "dee.csv: left out: it is of another course, Physics.",
                "eve.csv: left out: it is damaged at line 3: the line \"Course,...\" is missing.",
            }));
}

TEST(ClassViewTest, TheCourseChosenIsShownAndTheOthersLeftOut) {
  const ClassView physics = ClassViewOf(AClassOfFive(), "Physics");
  EXPECT_EQ(physics.course, "Physics");
  ASSERT_EQ(physics.students.size(), 1u);
  EXPECT_EQ(physics.students[0].student, "Dee");
  // Dee is still learning sodium and knows sulfate, so the order is the reverse of the one in the
  // built-in view.
  EXPECT_EQ(physics.items.front().label, "sodium (name to formula)") << "learning before known";
  EXPECT_EQ(physics.items.front().fault, "cation");
  // Ada, Ben and cy are of the other course, and eve.csv is damaged.
  EXPECT_EQ(physics.left_out.size(), 4u);
  EXPECT_EQ(ClassViewOf(AClassOfFive(), "Biology").course, "") << "no file of it: the most files'";
}

TEST(ClassViewTest, PrintAndTheTableExported) {
  const ClassView view = ClassViewOf(AClassOfFive());
  const std::vector<std::string> lines = ClassTableLines(view);
  // Each column is as wide as its longest cell plus two blanks: "sulfate (name to formula)" has 25
  // characters, so Category begins after 27. An empty last cell leaves no blanks at the line's
  // end, and a line between the tables is one blank, not an empty string.
  const std::vector<std::string> head = {
      view.title,
      " ",
      "Item                       Category  Known  Learning  Not met  Fault seen most",
      "sulfate (name to formula)  anion     0      1         1        anion; written as sulfite: 1 "
      "student",
      "sodium (name to formula)   cation    2      0         0",
      " ",
      "Student  Items known                  Days of practice",
      "Ada      1 of 2 (50 %)                1",
  };
  // Checked first, because the range taken below would run past the end of a shorter list.
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  EXPECT_EQ(lines.back(), view.left_out.back());
  // The exported table holds the items alone, without title, students or files left out. An empty
  // fault keeps its comma.
  EXPECT_EQ(ClassTableCsv(view),
            "Item,Category,Known,Learning,Not met,Fault seen most\n"
            "sulfate (name to formula),anion,0,1,1,anion; written as sulfite: 1 student\n"
            "sodium (name to formula),cation,2,0,0,\n");
  EXPECT_EQ(ClassViewOf({}).title,
            "Class view - Built-in books: Chem 1045 and Chem 1025 - 0 students");
}

// The window's flow: files added to those open, one opened again read afresh, one that cannot
// be read named, the course chosen from the list.
TEST(ClassModelTest, FilesOpenedAddUpAndAFileOpenedAgainIsReadAfresh) {
  ClassModel model;
  EXPECT_EQ(model.Prompt(), kClassPrompt);
  model.Open(
      {{"ada.csv", Export("Ada", "", {kSodiumKnown, kSulfateLearning}), std::nullopt},
       {"dee.csv", Export("Dee", "Physics", {kSodiumLearning, kSulfateKnown}), std::nullopt}});
  // The third field is the error from reading the file. Such a file is listed among those left out
  // and does not stop the others from being added.
  model.Open({{"ben.csv", Export("Ben", "", {kSodiumKnown, kSulfateNotMet}), std::nullopt},
              {"gone.csv", "", "No such file or directory"}});
  EXPECT_EQ(model.Prompt(), "");
  EXPECT_EQ(model.View().students.size(), 2u);
  EXPECT_EQ(model.View().left_out,
            (std::vector<std::string>{
                "dee.csv: left out: it is of another course, Physics.",
                "gone.csv: left out: it cannot be read: No such file or directory",
            }));
  // The same file name marks it as the same file. Both of Ada's items are now known, hence 2 of 2.
  model.Open({{"ada.csv", Export("Ada", "", {kSodiumKnown, kSulfateKnown}), std::nullopt}});
  ASSERT_EQ(model.View().students.size(), 2u) << "Ada's new file replaces her old one";
  EXPECT_EQ(model.View().students[0].known, "2 of 2 (100 %)");

  // ChooseCourse takes a position in this list, so the list must be as expected before entry 1 can
  // mean Physics.
  ASSERT_EQ(model.View().courses, (std::vector<std::string>{"", "Physics"}));
  model.ChooseCourse(1);
  EXPECT_EQ(model.View().course, "Physics");
  EXPECT_EQ(model.View().students.size(), 1u);
  // A position outside the list leaves the earlier choice standing.
  model.ChooseCourse(7);  // no such entry
  EXPECT_EQ(model.View().course, "Physics");
  EXPECT_EQ(model.PrintLines(), ClassTableLines(model.View()));
  model.Clear();
  EXPECT_EQ(model.Prompt(), kClassPrompt);
  EXPECT_TRUE(model.View().students.empty());
}

TEST(ClassModelTest, AFolderOpensItsExportsByName) {
  // The ending counts in capitals too, but it must come last and have a name before it, so ".csv",
  // "csv" and "cy.csv.bak" are passed over. The result is sorted, not in the order given.
  EXPECT_EQ(ClassFilesOfFolder({"ben.csv", "notes.txt", "ADA.CSV", ".csv", "cy.csv.bak", "csv"}),
            (std::vector<std::string>{"ADA.CSV", "ben.csv"}));
  EXPECT_TRUE(ClassFilesOfFolder({}).empty());
}

TEST(ClassModelTest, TheExportIsToldWrittenOrWhyNot) {
  // No error means the table was written; otherwise the system's reason is put after the path.
  EXPECT_EQ(ClassExportNote("/tmp/class.csv", std::nullopt),
            "The table was written to /tmp/class.csv.");
  EXPECT_EQ(ClassExportNote("/ro/class.csv", "Permission denied"),
            "The table could not be written to /ro/class.csv: Permission denied");
}

}  // namespace
}  // namespace valtoria
