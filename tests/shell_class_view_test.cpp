// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view as a teacher uses it, by keys alone: the files a class handed in opened (three
// students', one of another course, one broken), the items and students shown as the core's
// model gives them, the course switched, the table exported and printed; a folder opened; the
// command line's --class.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFile>
#include <QFileDialog>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/practice/practice_items.h"
#include "core/progress/class_model.h"
#include "core/progress/student_export.h"
#include "core/state/program_state.h"
#include "desktop/app/command_line.h"
#include "desktop/app/navigation.h"
#include "desktop/progress/class_window.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;

// An export as the page writes it, with a day of practice and the items' lines.
std::string Export(const std::string& student, const std::string& course,
                   const std::vector<std::string>& items) {
  std::string csv = "valtoria_export,2\nStudent," + student + "\nCourse," + course + "\nDays\n" +
                    ProgressCsv({}, "") +
                    (course.empty() ? "Built-in books: Chem 1045 and Chem 1025" : course) +
                    ",2026-03-02,Naming: name to formula,Other,3,1,1,1,5,0,2,0,0,0,0,0,0,0,0,0,0\n"
                    "Items\nItem key,Item,Category,State,Last review,Failed,Most frequent fault,"
                    "Written instead\n";
  for (const std::string& item : items) csv += item + "\n";
  return csv;
}

const std::string kSulfateLearning =
    "anion SO4 name-to-formula,sulfate (name to formula),anion,learning,2026-03-02,3,anion,sulfite";
const std::string kSulfateNotMet =
    "anion SO4 name-to-formula,sulfate (name to formula),anion,not met,,0,,";
const std::string kSodiumKnown =
    "cation Na name-to-formula,sodium (name to formula),cation,known,2026-03-02,0,,";

std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rows of a table as its cells read, " | " between them.
std::vector<std::string> TableText(const QTableWidget* table) {
  std::vector<std::string> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < table->columnCount(); ++c) {
      if (c > 0) row += " | ";
      if (const QTableWidgetItem* item = table->item(r, c)) row += item->text().toStdString();
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ItemRows(const ClassView& view) {
  std::vector<std::string> rows;
  for (const ClassItemRow& i : view.items) {
    rows.push_back(i.label + " | " + i.category + " | " + std::to_string(i.students[0]) + " | " +
                   std::to_string(i.students[1]) + " | " + std::to_string(i.students[2]) + " | " +
                   i.fault);
  }
  return rows;
}

std::vector<std::string> StudentRows(const ClassView& view) {
  std::vector<std::string> rows;
  for (const ClassStudentRow& s : view.students) {
    rows.push_back(s.student + " | " + s.known + " | " + std::to_string(s.days));
  }
  return rows;
}

std::vector<std::string> ListText(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// Acts on the first modal dialog of the kind to show from now on, once it shows.
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
  });
  timer->start();
}

// The file dialog that opens next: in the folder, the files typed in its name field, accepted.
void ChooseInNextFileDialog(const QString& folder, const QString& typed) {
  WhenShown<QFileDialog>([folder, typed](QFileDialog* chooser) {
    chooser->setDirectory(folder);
    auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(typed);
    QMetaObject::invokeMethod(chooser, "accept");
  });
}

// Alt and the letter, as a teacher presses them: the button clicks a moment later.
void PressAlt(QWidget* window, Qt::Key letter) {
  QTest::keyClick(window, letter, Qt::AltModifier);
  QTest::qWait(300);
}

class ClassViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    ASSERT_TRUE(dir_.isValid());
    const std::vector<PracticeItem> items = CourseItems(State());
    // Carl's as the progress window's Export writes it: nothing practised yet.
    files_ = {
        {"ada.csv", Export("Ada", "", {kSodiumKnown, kSulfateLearning}), std::nullopt},
        {"ben.csv", Export("Ben", "", {kSodiumKnown, kSulfateNotMet}), std::nullopt},
        {"carl.csv", StudentExportCsv({"Carl", "", {}, {}, items}), std::nullopt},
        {"dee.csv", Export("Dee", "Physics", {kSodiumKnown}), std::nullopt},
        {"broken.csv", "valtoria_export,2\nStudent,Eve\n", std::nullopt},
    };
    for (const HandedInFile& f : files_) Write(f.name, f.text);
    Write("notes.txt", "not handed in");
    expected_.Open(files_);
  }

  void Write(const std::string& name, const std::string& text) {
    QFile file(dir_.filePath(QString::fromStdString(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  // The window shows what the model gives for the files.
  static void ExpectShows(const ClassWindow& window, const ClassModel& model) {
    const ClassView& view = model.View();
    EXPECT_EQ(window.Caption(ClassWindow::kTitle).toStdString(), view.title);
    EXPECT_EQ(TableText(window.Table(ClassWindow::kItems)), ItemRows(view));
    EXPECT_EQ(TableText(window.Table(ClassWindow::kStudents)), StudentRows(view));
    EXPECT_EQ(ListText(window.ListBox(ClassWindow::kLeftOut)), view.left_out);
    std::string words;
    for (const std::string& s : view.chart_sentences) words += (words.empty() ? "" : "\n") + s;
    EXPECT_EQ(window.Caption(ClassWindow::kChartWords).toStdString(), words);
    ASSERT_NE(window.Chart(), nullptr) << "the chart module was not loaded";
    EXPECT_EQ(window.Chart()->accessibleDescription().toStdString(), words);
  }

  QTemporaryDir dir_;
  std::vector<HandedInFile> files_;
  ClassModel expected_;
  testing::RecordingPlatform platform;
};

TEST_F(ClassViewTest, ATeacherOpensTheClassSwitchesCourseExportsAndPrintsByKeysAlone) {
  ClassWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(window.Caption(ClassWindow::kTitle), QString::fromUtf8(kClassPrompt.data()));
  EXPECT_FALSE(window.Button(ClassWindow::kExport)->isEnabled());

  ChooseInNextFileDialog(
      dir_.path(),
      QStringLiteral("\"ada.csv\" \"ben.csv\" \"carl.csv\" \"dee.csv\" \"broken.csv\""));
  PressAlt(&window, Qt::Key_O);  // Open files...
  EXPECT_EQ(QApplication::focusWidget(), window.Button(ClassWindow::kOpenFiles));
  ASSERT_EQ(window.Model().View().students.size(), 3u);
  ExpectShows(window, expected_);
  EXPECT_EQ(window.Model().View().left_out.size(), 2u) << "Dee's course and Eve's broken file";
  EXPECT_TRUE(window.Button(ClassWindow::kExport)->isEnabled());

  // A screen reader reads a cell with its column's heading.
  QAccessibleTableInterface* cells =
      QAccessible::queryAccessibleInterface(window.Table(ClassWindow::kItems))->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->columnDescription(2), QStringLiteral("Known"));
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name),
            QString::fromStdString(expected_.View().items.front().label));

  // One stacked bar a category, of the three standings, named in the legend as well as drawn.
  auto* chart = qobject_cast<QChartView*>(window.Chart());
  ASSERT_NE(chart, nullptr);
  auto* series = qobject_cast<QHorizontalStackedBarSeries*>(chart->chart()->series().front());
  ASSERT_NE(series, nullptr);
  QStringList standings;
  for (const QBarSet* set : series->barSets()) standings << set->label();
  EXPECT_EQ(standings, (QStringList{QStringLiteral("known"), QStringLiteral("learning"),
                                    QStringLiteral("not met")}));
  EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(chart->chart()->axes(Qt::Vertical).front())
                ->categories()
                .size(),
            static_cast<qsizetype>(expected_.View().categories.size()));

  // The course switched: Alt+U to the box, then the arrow.
  QComboBox* courses = window.ComboBox(ClassWindow::kCourseBox);
  ASSERT_TRUE(courses->isVisible());
  EXPECT_EQ(courses->itemText(0), QStringLiteral("Built-in books: Chem 1045 and Chem 1025"));
  PressAlt(&window, Qt::Key_U);
  ASSERT_EQ(QApplication::focusWidget(), courses);
  QTest::keyClick(courses, Qt::Key_Down);
  expected_.ChooseCourse(1);
  ASSERT_EQ(window.Model().View().course, "Physics");
  ExpectShows(window, expected_);

  // Export the table: the name offered, the file written as the model gives it.
  const QString csv = dir_.filePath(QStringLiteral("class.csv"));
  WhenShown<QFileDialog>([&csv](QFileDialog* chooser) {
    EXPECT_EQ(chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
              QString::fromUtf8(kClassExportName.data()));
    chooser->selectFile(csv);
    QMetaObject::invokeMethod(chooser, "accept");
  });
  PressAlt(&window, Qt::Key_E);
  EXPECT_EQ(ReadFile(csv), expected_.TableCsv());
  EXPECT_TRUE(window.Button(ClassWindow::kExport)->accessibleDescription().contains(csv));

  // PRINT adds the lines to the help file.
  const fs::path old_dir = fs::current_path();
  fs::current_path(dir_.path().toStdString());
  PressAlt(&window, Qt::Key_P);
  fs::current_path(old_dir);
  const std::string printed = ReadFile(dir_.filePath(QStringLiteral("ValtoriaHelp.txt")));
  EXPECT_NE(printed.find("_CLASS"), std::string::npos) << printed;
  for (const std::string& line : expected_.PrintLines()) {
    EXPECT_NE(printed.find(line + "\n"), std::string::npos) << line;
  }

  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ClassViewTest, AFolderOpensItsExportsAndAFileThatCannotBeWrittenIsTold) {
  ClassWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  WhenShown<QFileDialog>([this](QFileDialog* chooser) {
    chooser->selectFile(dir_.path());
    QMetaObject::invokeMethod(chooser, "accept");
  });
  PressAlt(&window, Qt::Key_A);  // Open a folder...
  // notes.txt is no export of the folder's; the files read in their names' order.
  ClassModel by_name;
  by_name.Open({files_[0], files_[1], files_[4], files_[2], files_[3]});
  ExpectShows(window, by_name);

  EXPECT_FALSE(window.ExportTo(dir_.filePath(QStringLiteral("no/such/folder/class.csv"))));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("The table could not be written to "), std::string::npos);
}

TEST_F(ClassViewTest, TheCommandLineOpensTheClassViewWithItsFiles) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  const QString ada = dir_.filePath(QStringLiteral("ada.csv"));
  const QString gone = dir_.filePath(QStringLiteral("gone.csv"));
  ASSERT_TRUE(parser.parse({QStringLiteral("valtoria"), QStringLiteral("--class"), ada, gone}));
  UseClassOption(parser);

  CValtoriaDlg main_window;
  std::vector<std::string> students, left_out;
  bool seen = false;
  main_window.show();
  WhenShown<ClassWindow>([&](ClassWindow* window) {
    seen = true;
    students = StudentRows(window->Model().View());
    left_out = window->Model().View().left_out;
    window->Button(IDOK)->click();
  });
  for (int i = 0; i < 100 && !seen; ++i) QTest::qWait(10);
  ASSERT_TRUE(seen);
  EXPECT_EQ(students, (std::vector<std::string>{"Ada | 1 of 2 (50 %) | 1"}));
  ASSERT_EQ(left_out.size(), 1u);
  EXPECT_EQ(left_out[0].rfind("gone.csv: left out: it cannot be read: ", 0), 0u) << left_out[0];
  main_window.Button(IDCANCEL)->click();
}

}  // namespace
}  // namespace valtoria
