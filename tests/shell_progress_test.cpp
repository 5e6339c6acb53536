// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A student's progress through the real screens, offscreen: what the screens tell, the progress
// window's table and chart, PRINT, Export, clearing, a second start, and every way the record
// on disk can fail while the drill goes on.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHorizontalStackedBarSeries>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/engine/random.h"
#include "core/progress/progress_words.h"
#include "core/reactions/reaction_entry.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"
#include "desktop/app/navigation.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/progress/progress_window.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/display_area.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;
using testing::OnNextModal;
using testing::PressKey;

// Control ids, passed to the screens' Button, CheckBox, MultiLineEdit and Caption lookups. The
// tests press the controls by these numbers, so an id changed in a screen has to be changed here
// too.
constexpr int kAnswerBox = 1028;
constexpr int kProcessAnswer = 1029;
constexpr int kGenerateName = 1030;
constexpr int kDisplayAnswers = 1036;
constexpr int kGenerateReaction = 1050;
constexpr int kCheck = 1075;
constexpr int kEntry = 1478;
constexpr int kCoefficientsBox = 1115;
constexpr int kProgressButton = 1150;
// Index k here goes with compounds[k] of the posed problem; DrillBalancing depends on the two
// being in the same order.
constexpr std::array<int, 4> kCoefBoxes = {1103, 1105, 1107, 1109};

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened gives an empty string, the same as an empty file; StoreFaultTest uses that to
// skip its "left as it was" comparison.
std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text holds the parts, in this order.
void ExpectHasInOrder(const std::string& text, std::initializer_list<std::string> parts) {
  // The search goes on from the end of the last match, so parts cannot overlap and a part listed
  // twice must occur twice: "a", "a" is not found in "ba". A failed ASSERT leaves this helper but
  // not the test that called it.
  std::size_t at = 0;
  for (const std::string& part : parts) {
    const std::size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << "no '" << part << "' in order in:\n" << text;
    at = found + part.size();
  }
}

// Export as a student does it: their name asked (the one kept offered), then the file.
void ExportAs(ProgressWindow& window, const QString& name, const QString& path) {
  // Each handler is set before the action that opens its dialog: the outer one before the click on
  // Export, the inner one before the name is accepted. Set later, it would not be there when its
  // dialog came up.
  OnNextModal([name, path](QWidget* modal) {
    auto* asked = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(asked, nullptr);
    asked->setTextValue(name);
    OnNextModal([path](QWidget* next) {
      auto* chooser = qobject_cast<QFileDialog*>(next);
      ASSERT_NE(chooser, nullptr);
      chooser->selectFile(path);
      // QFileDialog::accept is protected, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(chooser, "accept");
    });
    asked->accept();
  });
  window.Button(ProgressWindow::kExport)->click();
}

// The screens' events, as a log that keeps them in order.
class EventLog final : public PracticeLog {
 public:
  // Constructing the log installs it and destroying it leaves no log installed, rather than the
  // one before it. So one log at a time, and it is declared before the screens so that it outlives
  // them.
  EventLog() { InstallPracticeLog(this); }
  ~EventLog() override { InstallPracticeLog(nullptr); }
  void Posed(const PracticeProblem& p) override {
    events.push_back(p.answer_shown ? "posed, answer shown" : "posed");
  }
  void Judged(const JudgedAnswer& a) override {
    // Two facts become one string: a right answer that also solves the problem reads "right,
    // solves", a wrong one that does not reads "wrong".
    events.push_back(std::string(a.right ? "right" : "wrong") + (a.solves ? ", solves" : ""));
  }
  void AnswerShown() override { events.push_back("shown"); }
  void Left() override { events.push_back("left"); }
  std::vector<std::string> events;
};

class ProgressTest : public ::testing::Test {
 protected:
  // State, book and random generator are set back before each test, so that problems drawn by an
  // earlier test do not change those drawn here. The scratch folder is checked last, since the
  // paths below lie in it.
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    ResetRandomGenerator();
    ASSERT_TRUE(dir_.isValid());
  }

  // The folder "Valtoria" does not exist yet at this point. A recorder given this path makes it; a
  // test that writes the file by hand, or through other processes, makes it first with mkpath.
  QString StorePath() const { return dir_.filePath(QStringLiteral("Valtoria/progress.sqlite")); }

  // A naming question of the direction, answered wrong, then right (or only wrong).
  static void DrillNaming(int direction, bool then_right = true) {
    // The direction is set in the shared state before the screen is made. A full drill leaves one
    // problem with two answers, solved later; with then_right false it leaves one problem with one
    // answer, not solved.
    State().eScn3_NameFormulaeSelection = direction;
    CScreen_4_1 screen;
    screen.show();
    screen.Button(kGenerateName)->click();
    QPlainTextEdit* answer = screen.MultiLineEdit(kAnswerBox);
    // "xy" is wrong in both directions, and in both ions: it is what the expected tables count as
    // "cation 1, anion 1".
    answer->setPlainText(QStringLiteral("xy"));
    screen.Button(kProcessAnswer)->click();
    EXPECT_EQ(screen.Display()->TextAt(CScreen_4_1::kLine1),
              QStringLiteral("***** WRONG ANSWER *****"));
    if (then_right) {
      const ProgramState& s = State();
      // The right answer is read from the state the screen filled when it posed the question: the
      // formula when a name was given, otherwise the name.
      answer->setPlainText(QString::fromStdString(
          direction == NAME_TO_STRUCT ? s.csProgramChemicalFormula : s.csProgramChemicalName));
      screen.Button(kProcessAnswer)->click();
      EXPECT_EQ(screen.Display()->TextAt(CScreen_4_1::kLine1), QStringLiteral("CORRECT ANSWER"));
    }
    // Going back is what ends the problem for the log: "left" follows even when it was solved.
    screen.Button(IDCANCEL)->click();  // Back
  }

  // A balancing problem checked with nothing typed, then with the right coefficients.
  static void DrillBalancing() {
    State().eReactionLevel = REACTION_LEVEL_BALANCE;
    CScreen_4_2 screen;
    screen.show();
    screen.Button(kGenerateReaction)->click();
    // A check with empty entries counts as one wrong answer with one coefficients fault, however
    // many of the four are missing; hence "coefficients 1" in the expected tables.
    screen.Button(kCheck)->click();
    for (int k = 0; k < 4; ++k) {
      // The four coefficients share one entry box, so the compound's box is ticked before its
      // number is typed. The other way round, the number would go to the compound chosen before.
      screen.CheckBox(kCoefBoxes[k])->click();
      screen.MultiLineEdit(kEntry)->setPlainText(
          QString::number(screen.Problem().compounds[k].iActualNumberOf));
    }
    screen.Button(kCheck)->click();
    EXPECT_EQ(screen.Display()->TextAt(kMessage), QStringLiteral("Correct Answer"));
    screen.Button(IDOK)->click();  // Back
  }

  // Reads the table as a user sees it, a string for each row with " | " between cells; a cell
  // without an item reads as empty text.
  static std::vector<std::string> TableText(const ProgressWindow& window) {
    const QTableWidget* table = window.Table(ProgressWindow::kTable);
    std::vector<std::string> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
      std::string row;
      // A cell spanning the row is read once.
      for (int c = 0; c < table->columnCount(); c += table->columnSpan(r, c)) {
        // The step above is the cell's span, so the message "Nothing was practised in this time."
        // comes out as a plain sentence. Stepping by one column would add a separator for each
        // column it covers.
        const QTableWidgetItem* item = table->item(r, c);
        if (c > 0) row += " | ";
        if (item != nullptr) row += item->text().toStdString();
      }
      rows.push_back(row);
    }
    return rows;
  }

  QTemporaryDir dir_;
  // Stands in for the real message boxes: what the program tells the student is gathered in
  // platform.messages, where a test can count and read it.
  testing::RecordingPlatform platform;
};

// What the screens tell ----------------------------------------------------------------------

TEST_F(ProgressTest, TheNamingScreenTellsPosedJudgedAndLeft) {
  EventLog log;
  testing::SetCategories(testing::kDefaults);
  DrillNaming(STRUCT_TO_NAME);
  EXPECT_EQ(log.events, (std::vector<std::string>{"posed", "wrong", "right, solves", "left"}));

  // Another "Generate" leaves the question; "Display Answers" shows the next one's answer.
  log.events.clear();
  State().eScn3_NameFormulaeSelection = NAME_TO_STRUCT;
  CScreen_4_1 screen;
  screen.show();
  screen.Button(kGenerateName)->click();
  // Ticking the box tells nothing about the question already posed, so no "shown" follows the
  // first "posed"; it takes effect at the next "Generate". The reactions screen differs and does
  // tell "shown" at once.
  screen.CheckBox(kDisplayAnswers)->click();
  screen.Button(kGenerateName)->click();
  screen.Button(IDCANCEL)->click();
  EXPECT_EQ(log.events, (std::vector<std::string>{"posed", "left", "posed, answer shown", "left"}));
}

TEST_F(ProgressTest, TheReactionsScreenTellsCheckedAndAnswersShown) {
  EventLog log;
  DrillBalancing();
  EXPECT_EQ(log.events, (std::vector<std::string>{"posed", "wrong", "right, solves", "left"}));

  // "Coefficients" ticked shows the answers the student is asked for.
  log.events.clear();
  State().eReactionLevel = REACTION_LEVEL_REACTIONS;
  CScreen_4_2 screen;
  screen.show();
  screen.Button(kGenerateReaction)->click();
  screen.CheckBox(kCoefficientsBox)->click();
  screen.Button(kGenerateReaction)->click();
  // The screen is still open at this point, so the second problem has no "left" yet.
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"posed", "shown", "left", "posed, answer shown"}));
}

// The window ---------------------------------------------------------------------------------

TEST_F(ProgressTest, PracticeIsShownPrintedExportedAndReadBackAtTheNextStart) {
  // After the name come the problems, those solved first time, solved later and not solved, then
  // the faults. Both drills answer wrong and then right, so each gives 1 | 0 | 1 | 0, and the
  // total adds them to 2 | 0 | 2 | 0.
  const std::vector<std::string> expected = {
      "Naming: formula to name | 1 | 0 | 1 | 0 | cation 1, anion 1",
      "Balancing equations | 1 | 0 | 1 | 0 | coefficients 1",
      "Total | 2 | 0 | 2 | 0 | cation 1, anion 1, coefficients 1",
  };
  {
    ProgressRecorder recorder(StorePath());
    InstallRecorder(&recorder);
    DrillNaming(STRUCT_TO_NAME);
    DrillBalancing();
    // Recording is stopped before the window is looked at, and before the recorder goes out of
    // scope, since the installed pointer does not own it. The window is handed the recorder
    // directly and does not need it installed.
    InstallRecorder(nullptr);

    ProgressWindow window(recorder);
    window.show();
    // The window opens on "This run" when something was practised in it. At the next start,
    // further down, the run is still empty and it opens on "All days".
    EXPECT_EQ(window.ComboBox(ProgressWindow::kPeriodBox)->currentText(),
              QStringLiteral("This run"));
    EXPECT_EQ(TableText(window), expected);
    // A screen reader reads the same rows, cell by cell, under their headings.
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(window.Table(ProgressWindow::kTable))
            ->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 3);
    // Rows and columns count from 0 without the headings: row 1 is balancing and column 5 the
    // faults.
    QAccessibleInterface* faults = cells->cellAt(1, 5);
    ASSERT_NE(faults, nullptr);
    EXPECT_EQ(faults->text(QAccessible::Name), QStringLiteral("coefficients 1"));
    EXPECT_EQ(cells->columnDescription(5), QStringLiteral("Most frequent faults"));

    // One stacked bar per row of the table, of the three ways a problem ends.
    auto* view = qobject_cast<QChartView*>(window.Chart());
    ASSERT_NE(view, nullptr) << "the chart module was not loaded";
    ASSERT_EQ(view->chart()->series().size(), 1);
    auto* series = qobject_cast<QHorizontalStackedBarSeries*>(view->chart()->series().front());
    ASSERT_NE(series, nullptr);
    const auto axes = view->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    // Drawn from the bottom up.
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(axes.front())->categories(),
              (QStringList{QStringLiteral("Balancing equations"),
                           QStringLiteral("Naming: formula to name")}));
    ASSERT_EQ(series->count(), 3);
    const QList<QBarSet*> sets = series->barSets();
    EXPECT_EQ(sets[0]->label(), QStringLiteral("Solved first time"));
    EXPECT_EQ(sets[1]->label(), QStringLiteral("Solved later"));
    EXPECT_EQ(sets[2]->label(), QStringLiteral("Not solved"));
    // Two values in each set, one for each activity: the table's Total row has no bar.
    for (QBarSet* set : sets) EXPECT_EQ(set->count(), 2);
    // Both problems were solved after a wrong answer, so "Solved later" holds 1 for each activity.
    EXPECT_EQ(sets[1]->at(0), 1);
    EXPECT_EQ(sets[1]->at(1), 1);

    // PRINT adds the table to the help file, by the help window's rules.
    const fs::path old_dir = fs::current_path();
    // PRINT writes ValtoriaHelp.txt to the current folder, so the scratch folder is made current
    // for the click and the old one put back directly after it.
    fs::current_path(dir_.path().toStdString());
    window.Button(ProgressWindow::kPrint)->click();
    fs::current_path(old_dir);
    const std::string printed = ReadFile(dir_.filePath(QStringLiteral("ValtoriaHelp.txt")));
    ExpectHasInOrder(printed, {"OPENING ValtoriaHelp.txt", "_PROGRESS"});
    for (const std::string& line :
         ProgressTableLines("Progress - All activities - This run", "Activity", window.Rows())) {
      // The line breaks on both sides make the whole line match, so a row that was cut short or
      // had something added would not pass.
      EXPECT_NE(printed.find("\n" + line + "\n"), std::string::npos) << line;
    }
    ExpectHasInOrder(printed, {"\nNaming: formula to name ", "  cation 1, anion 1\n", "\nTotal "});

    // Export writes every day, activity and category, to the file chosen.
    const QString csv_path = dir_.filePath(QStringLiteral("mine.csv"));
    ExportAs(window, QStringLiteral("Ada Lovelace"), csv_path);
    const std::string csv = ReadFile(csv_path);
    // The naming row begins with the table's 1,0,1,0. The 2 after them matches the two answers
    // given, and the two 1s the cation and the anion fault.
    ExpectHasInOrder(csv, {"valtoria_export,2\nStudent,Ada Lovelace\n",
                           ",Naming: formula to name,Single Charge Cations + Simple Anions,"
                           "1,0,1,0,2,1,1,0",
                           ",Balancing equations,"});
    const QString written = QStringLiteral("Written to ") + QDir::toNativeSeparators(csv_path);
    // The note on screen and the description of the Export button carry the same text, so a
    // student whose focus stays on the button can have the result read out.
    EXPECT_EQ(window.Control(ProgressWindow::kNote)->property("text").toString(), written);
    EXPECT_EQ(window.Button(ProgressWindow::kExport)->accessibleDescription(), written);
  }
  // The next start of the program: every day's record, this one's among them.
  ProgressRecorder next(StorePath());
  ProgressWindow window(next);
  EXPECT_EQ(window.ComboBox(ProgressWindow::kPeriodBox)->currentText(), QStringLiteral("All days"));
  EXPECT_EQ(TableText(window), expected);
  // With one activity chosen the rows become its categories, so the first row now names the ions'
  // category and no longer the activity.
  window.ComboBox(ProgressWindow::kActivityBox)->setCurrentIndex(2);  // formula to name
  EXPECT_EQ(TableText(window)[0],
            "Single Charge Cations + Simple Anions | 1 | 0 | 1 | 0 | cation 1, anion 1");
  window.ComboBox(ProgressWindow::kPeriodBox)->setCurrentIndex(0);  // this run: none yet
  EXPECT_EQ(TableText(window), (std::vector<std::string>{"Nothing was practised in this time."}));
  EXPECT_TRUE(platform.messages.empty());
}

// The books' naming, then a course's balancing: each one's window shows its own, and its export
// says whose record it is.
TEST_F(ProgressTest, ACourseFileHasARecordOfItsOwnApartFromTheBooks) {
  ProgressRecorder recorder(StorePath());
  InstallRecorder(&recorder);
  DrillNaming(STRUCT_TO_NAME);
  // The course is set between the two drills, so the naming is recorded under the book and the
  // balancing under the course, in one file and by one recorder.
  State().eBook = BOOK_COURSE;
  State().csBook = "Chemistry 101";
  DrillBalancing();
  InstallRecorder(nullptr);

  const std::vector<std::string> course = {
      "Balancing equations | 1 | 0 | 1 | 0 | coefficients 1",
      "Total | 1 | 0 | 1 | 0 | coefficients 1",
  };
  ProgressWindow in_course(recorder);
  // The run holds both drills, yet the course's window shows the balancing alone: the split holds
  // for "This run" as well as for "All days".
  EXPECT_EQ(TableText(in_course), course) << "this run";
  in_course.ComboBox(ProgressWindow::kPeriodBox)->setCurrentIndex(4);  // all days
  EXPECT_EQ(TableText(in_course), course);
  const QString csv_path = dir_.filePath(QStringLiteral("course.csv"));
  ExportAs(in_course, QStringLiteral("Ada"), csv_path);
  const std::string csv = ReadFile(csv_path);
  ExpectHasInOrder(csv, {"Course,Date,", "\nChemistry 101,", ",Balancing equations,"});
  EXPECT_EQ(csv.find("Naming"), std::string::npos) << csv;

  // SetUp loaded the college book and the naming was drilled under it. Finding it from the high
  // school book shows that the two books share a record.
  testing::LoadBook(BOOK_HIGH_SCHOOL);  // the other book: the same record as the first
  ProgressWindow in_books(recorder);
  in_books.ComboBox(ProgressWindow::kPeriodBox)->setCurrentIndex(4);
  EXPECT_EQ(TableText(in_books),
            (std::vector<std::string>{"Naming: formula to name | 1 | 0 | 1 | 0 | cation 1, anion 1",
                                      "Total | 1 | 0 | 1 | 0 | cation 1, anion 1"}));
}

TEST_F(ProgressTest, ClearMyRecordAsksFirstAndTellsWhatBecameOfIt) {
  testing::AccessibilityRecorder listener;
  ProgressRecorder recorder(StorePath());
  InstallRecorder(&recorder);
  testing::SetCategories(testing::kDefaults);
  DrillNaming(NAME_TO_STRUCT);
  InstallRecorder(nullptr);
  ProgressWindow window(recorder);
  // "No" comes first: the row and the total must still be there, 2 rows. After "Yes" one row is
  // left, the sentence that nothing was practised.
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    OnNextModal([answer](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      box->button(answer)->click();
    });
    // Emptied in both rounds, so that what is left after the loop belongs to the "Yes" round and
    // "told once" can be checked exactly.
    testing::AccessibilityRecorder::Events().clear();
    window.Button(ProgressWindow::kClear)->click();
    EXPECT_EQ(TableText(window).size(), answer == QMessageBox::No ? 2u : 1u);
  }
  // The note says so, and a screen reader is told it once.
  const QString note = window.Control(ProgressWindow::kNote)->property("text").toString();
  EXPECT_EQ(note, QStringLiteral("Your record is cleared. Kept only on this computer, in ") +
                      StorePath());
  if (testing::AccessibilityRecorder::Listening()) {
    // Gives the event loop a moment, so that a notice sent from a queued call or a timer is in the
    // list before it is counted.
    QTest::qWait(20);
    std::vector<QString> told;
    for (const testing::SentEvent& e : testing::AccessibilityRecorder::Events()) {
      if (e.type == QAccessible::Alert && e.role == QAccessible::Notification)
        told.push_back(e.name);
    }
    EXPECT_EQ(told, std::vector<QString>{note});
  }
  // Clearing must empty both the count kept in memory for this run and the store on disk; either
  // one left over would bring rows back in one of the periods.
  EXPECT_TRUE(recorder.Run().empty());
  EXPECT_EQ(recorder.Store().AnswerCount(), 0);
}

TEST_F(ProgressTest, AnswersAfterAnotherCopyClearedTheRecordCountForNoOtherProblem) {
  // Two recorders on one file stand for two running copies of the program, each with its own open
  // problem.
  ProgressRecorder first(StorePath());
  ProgressRecorder second(StorePath());
  first.Posed({Activity::kBalance, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE, false});
  ASSERT_TRUE(second.Clear());
  second.Posed({Activity::kWeights, TYPE_CATION_MULTI, TYPE_ANION_HARDER, false});
  // The problem this answer belongs to went with the clearing. It must be dropped, and not be
  // counted for the weights problem, which may have taken its place in the file.
  first.Judged({true, true, {}});
  second.Left();
  const std::optional<std::vector<DayTally>> days = second.Store().Days("");
  ASSERT_TRUE(days.has_value());
  ASSERT_EQ(days->size(), 1u);
  // One row remains: the weights problem, left unsolved with no answers. A stray count from the
  // first copy would show as a second row or as answers of 1.
  EXPECT_EQ(days->front().key.activity, Activity::kWeights);
  EXPECT_EQ(days->front().tally.unsolved, 1);
  EXPECT_EQ(days->front().tally.answers, 0);
}

TEST_F(ProgressTest, TheActivityMenuOpensItFromAButtonOfItsOwn) {
  ProgressRecorder recorder(StorePath());
  // The menu is given no recorder here, so one is installed before its button opens the progress
  // window.
  InstallRecorder(&recorder);
  CScreen_2 menu;
  menu.show();
  QPushButton* progress = menu.Button(kProgressButton);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(menu.Caption(kProgressButton), QStringLiteral("Progress"));
  EXPECT_FALSE(progress->accessibleDescription().isEmpty());
  EXPECT_TRUE(progress->focusPolicy() & Qt::TabFocus);
  // Clear of every other control.
  for (QWidget* other : menu.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == progress || !other->isVisible() || other->objectName() == "focus_ring") continue;
    EXPECT_FALSE(progress->geometry().intersects(other->geometry()))
        << other->objectName().toStdString();
  }
  QString opened;
  OnNextModal([&](QWidget* modal) {
    opened = modal->objectName();
    PressKey(modal, Qt::Key_Escape);
  });
  // The click comes back after Escape has closed the window, so "opened" is already filled in when
  // it is checked.
  progress->click();
  EXPECT_EQ(opened, QStringLiteral("140"));
  EXPECT_TRUE(menu.isVisible());
  InstallRecorder(nullptr);
}

TEST_F(ProgressTest, TheKeyboardReachesEveryPartNamedAndEscapeCloses) {
  ProgressRecorder recorder(StorePath());
  ProgressWindow window(recorder);
  window.show();
  window.activateWindow();
  // On a real display the window becomes active a moment later, the later after another window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The chart comes from a module that may fail to load. It has to be there before it goes into
  // the list, as the loop below asks each part for its accessible name.
  ASSERT_NE(window.Chart(), nullptr);
  const std::vector<QWidget*> parts = {
      window.ComboBox(ProgressWindow::kActivityBox),
      window.ComboBox(ProgressWindow::kPeriodBox),
      window.ComboBox(ProgressWindow::kViewBox),
      window.Chart(),
      window.Table(ProgressWindow::kTable),
      window.Button(ProgressWindow::kPrint),
      window.Button(ProgressWindow::kExport),
      window.Button(ProgressWindow::kClear),
      window.Button(IDOK),
  };
  // Tab goes round every part in order, each named for a screen reader.
  EXPECT_EQ(QApplication::focusWidget(), parts.front());
  // One step more than there are parts: with 9 parts, i = 9 compares with part 0 again, which
  // shows that Tab goes from the last button back to the first box.
  for (std::size_t i = 0; i <= parts.size(); ++i) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, parts[i % parts.size()]) << "Tab press " << i;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(focused);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << "Tab press " << i;
    PressKey(focused, Qt::Key_Tab);
  }
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(window.Chart())
                   ->text(QAccessible::Description)
                   .isEmpty());
  // Alt+A, Alt+T and Alt+S go to the choices their labels name.
  for (const auto& [label, box, letter] :
       {std::tuple{ProgressWindow::kActivityLabel, ProgressWindow::kActivityBox, "&Activity"},
        std::tuple{ProgressWindow::kPeriodLabel, ProgressWindow::kPeriodBox, "&Time"},
        std::tuple{ProgressWindow::kViewLabel, ProgressWindow::kViewBox, "&Show"}}) {
    // The ampersand marks the letter pressed with Alt, and Qt passes the focus to the label's
    // buddy. Both are checked, since a right letter with a wrong buddy would go to another box.
    const auto* named = qobject_cast<QLabel*>(window.Control(label));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->text(), QString::fromLatin1(letter));
    EXPECT_EQ(named->buddy(), window.ComboBox(box));
  }
  // The loop's last Tab moved the focus from the first box to the second, so this also shows that
  // a choice box does not keep Escape to itself.
  PressKey(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// A record that fails -----------------------------------------------------------------------

// Root may write any file: a check of a file others may only read runs without that power.
bool WritesAnyFile() {
  // Being root is not enough: the capability must also be in the bounding set, for which prctl
  // returns 1. In the child started below it has been dropped, so this gives false there and the
  // child runs the test itself instead of starting another.
  return geteuid() == 0 && prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE, 0, 0, 0) == 1;
}

// Runs the current test again as root without the power to pass over a file's permissions, so
// that a read-only file is read-only to it; the caller stops when this returns true. It stays
// the owner of the build and scratch folders, so it finds them wherever the checkout lies, even
// in a folder no other user may enter.
bool RanWithoutOverridingPermissions() {
  if (!WritesAnyFile()) return false;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name());
  // Dropped from both the inheritable and the bounding set, because a program started by root gets
  // its capabilities from the two together; left in one of them, the power would come back.
  const QString dropped = QStringLiteral("-dac_override,-dac_read_search");
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The filter is the full name, parameter included, so that the child runs this one row, in the
  // same test program.
  child.start(QStringLiteral("setpriv"),
              {QStringLiteral("--inh-caps=") + dropped, QStringLiteral("--bounding-set=") + dropped,
               QStringLiteral("--"), QCoreApplication::applicationFilePath(),
               QStringLiteral("--gtest_filter=") + name});
  EXPECT_TRUE(child.waitForFinished(120000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  // A filter that matches no test can also end with exit code 0, so the output must say that one
  // test passed.
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  return true;
}

// A record with one problem of this program in it.
void MakeRecord(const QString& path) {
  ProgressRecorder recorder(path);
  recorder.Posed({Activity::kBalance, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE, false});
  recorder.Judged({true, true, {}});
  recorder.Left();
}

struct StoreFault {
  const char* label;
  // Spoils the record at the path (its folder exists); returns the path the program is given.
  std::function<QString(const QString& path)> spoil;
  const char* message;       // the one message expected, in part; nullptr: none
  bool set_aside;            // the file is moved aside and a new one kept
  bool kept;                 // the drill's answers reach a record
  bool without_root_powers;  // root writes any file: the check runs without that power
};

// GoogleTest finds this by the argument's type and prints the label when a row fails; without it
// the struct would be shown as raw bytes.
void PrintTo(const StoreFault& row, std::ostream* os) {
  *os << row.label;
}

class StoreFaultTest : public ProgressTest, public ::testing::WithParamInterface<StoreFault> {};

TEST_P(StoreFaultTest, TheDrillGoesOnAndTheStudentIsToldOnce) {
  const StoreFault& row = GetParam();
  // Before anything is written: when the child has run the row, its results have been checked
  // already and this process has nothing left to do.
  if (row.without_root_powers && RanWithoutOverridingPermissions()) return;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(StorePath()).absolutePath()));
  const QString path = row.spoil(StorePath());
  // Taken after the spoiling, so it holds the bytes the program meets. It is empty for the empty
  // file and for the path that cannot exist.
  const std::string before = ReadFile(path);
  {
    ProgressRecorder recorder(path);
    InstallRecorder(&recorder);
    testing::SetCategories(testing::kDefaults);
    DrillNaming(STRUCT_TO_NAME);
    // Answered wrong only, so the two drills make 2 problems and 3 answers; the counts below rest
    // on that.
    DrillNaming(NAME_TO_STRUCT, false);
    InstallRecorder(nullptr);
    EXPECT_EQ(recorder.Run().size(), 2u);  // this run is still counted
    EXPECT_EQ(recorder.RunKept(), row.kept);
    ProgressWindow window(recorder);
    EXPECT_EQ(TableText(window).size(), 3u) << "this run's two rows and the total";
  }
  if (row.message == nullptr) {
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
  } else {
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find(row.message), std::string::npos) << platform.messages[0];
  }
  const QStringList aside = QFileInfo(path).dir().entryList({QStringLiteral("*.damaged-*")});
  EXPECT_EQ(aside.size(), row.set_aside ? 1 : 0);
  if (row.set_aside) {
    // What was there is kept, under the name the message gives.
    const QString moved = QFileInfo(path).dir().filePath(aside.front());
    // Byte for byte, so the damaged file was moved and not rewritten or repaired on the way.
    EXPECT_EQ(ReadFile(moved), before);
    EXPECT_NE(platform.messages[0].find(moved.toStdString()), std::string::npos);
  }
  if (row.kept) {
    ProgressStore again(path);
    again.Open();
    // The truncated file held one answer before it was spoiled. A total of 3 and not 4 shows that
    // the new record starts empty.
    EXPECT_EQ(again.AnswerCount(), 3);  // two answers and one, this run's only
  } else if (!before.empty()) {
    EXPECT_EQ(ReadFile(path), before) << "a record that cannot be used is left as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultTest,
    ::testing::Values(StoreFault{"JunkFile",
                                 [](const QString& path) {
                                   QFile file(path);
                                   file.open(QIODevice::WriteOnly);
                                   // 3013 bytes of plain text without the header an SQLite file
                                   // begins with, so it is not taken for a database.
                                   file.write(QByteArray(3000, 'j').prepend("not a record "));
                                   return path;
                                 },
                                 "could not be read, so it was moved to", true, true, false},
                      StoreFault{"TruncatedFile",
                                 [](const QString& path) {
                                   MakeRecord(path);
                                   QFile file(path);
                                   // The beginning stays, so the file still looks like a database,
                                   // but the end falls inside a page: 40960 bytes would become
                                   // 20530, and SQLite's page sizes are multiples of 512.
                                   file.resize(file.size() / 2 + 50);
                                   return path;
                                 },
                                 "could not be read, so it was moved to", true, true, false},
                      StoreFault{"EmptyFile",
                                 [](const QString& path) {
                                   // SQLite takes a file of no bytes as a new, empty database, so
                                   // this row expects no message, nothing moved aside and the
                                   // answers kept.
                                   QFile(path).open(QIODevice::WriteOnly);
                                   return path;
                                 },
                                 nullptr, false, true, false},
                      StoreFault{"FromTheFuture",
                                 [](const QString& path) {
                                   MakeRecord(path);
                                   {
                                     // The inner block ends the handle's life before
                                     // removeDatabase, which must not be called while a handle to
                                     // the connection still exists. The connection has a name of
                                     // its own, so it does not replace the default one.
                                     QSqlDatabase db = QSqlDatabase::addDatabase(
                                         QStringLiteral("QSQLITE"), QStringLiteral("future"));
                                     db.setDatabaseName(path);
                                     db.open();
                                     QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
                                     db.close();
                                   }
                                   QSqlDatabase::removeDatabase(QStringLiteral("future"));
                                   return path;
                                 },
                                 "made by a newer version of Valtoria", false, false, false},
                      StoreFault{"FolderCannotBeMade",
                                 [](const QString& path) {
                                   // A file stands where the folder should be made.
                                   const QString blocker =
                                       QFileInfo(path).dir().filePath(QStringLiteral("x"));
                                   // With a plain file as a parent, the folder cannot be made by
                                   // root either, so this row needs no run without root's powers.
                                   QFile(blocker).open(QIODevice::WriteOnly);
                                   return blocker + QStringLiteral("/Valtoria/progress.sqlite");
                                 },
                                 "could not be made", false, false, false},
                      StoreFault{"ReadOnlyFile",
                                 [](const QString& path) {
                                   MakeRecord(path);
                                   QFile(path).setPermissions(QFileDevice::ReadOwner |
                                                              QFileDevice::ReadGroup |
                                                              QFileDevice::ReadOther);
                                   return path;
                                 },
                                 "may only be read, not written", false, false, true}),
    [](const ::testing::TestParamInfo<StoreFault>& info) { return std::string(info.param.label); });

// Where the record lies -----------------------------------------------------------------------

// The program run by a student whose home is a scratch folder, with no data folder of their own
// chosen: the desktop's default one under the home.
class ScratchHome : public ProgressTest {
 protected:
  // The base class goes first for the fresh run and the book. The old values are saved before the
  // change, as the environment belongs to the whole process and later tests would otherwise
  // inherit the scratch home.
  void SetUp() override {
    ProgressTest::SetUp();
    ASSERT_TRUE(home_.isValid());
    saved_home_ = qgetenv("HOME");
    saved_data_ = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(home_.path()));
    // XDG_DATA_HOME takes precedence over the home folder, so a value from the machine running the
    // test would lead the record away from the scratch home.
    qunsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    qputenv("HOME", saved_home_);
    qputenv("XDG_DATA_HOME", saved_data_);
  }
  // A path under the home, as the README writes it after "~/".
  QString InHome(const char* path) const { return home_.filePath(QString::fromLatin1(path)); }

  QTemporaryDir home_;
  QByteArray saved_home_;
  QByteArray saved_data_;
};

constexpr const char* kReadmePlace = ".local/share/Valtoria/progress.sqlite";
// The earlier place has the folder "Valtoria" twice. The tests below need both paths to differ in
// that alone.
constexpr const char* kEarlierPlace = ".local/share/Valtoria/Valtoria/progress.sqlite";

TEST_F(ScratchHome, ANewRecordIsWhereTheReadmeSays) {
  ProgressRecorder recorder(ProgressStore::UserPath());
  InstallRecorder(&recorder);
  DrillNaming(NAME_TO_STRUCT);
  InstallRecorder(nullptr);
  ProgressWindow window(recorder);
  EXPECT_EQ(window.Control(ProgressWindow::kNote)->property("text").toString(),
            QStringLiteral("Kept only on this computer, in ") + InHome(kReadmePlace));
  ProgressStore kept(InHome(kReadmePlace));
  kept.Open();
  // A wrong and a right answer. They are read back through the path written out above, not through
  // UserPath, so the place itself is checked.
  EXPECT_EQ(kept.AnswerCount(), 2);
  EXPECT_FALSE(QFileInfo::exists(InHome(kEarlierPlace)));
}

TEST_F(ScratchHome, ARecordAtTheEarlierPlaceIsMovedOnceAndKept) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(InHome(kEarlierPlace)).absolutePath()));
  MakeRecord(InHome(kEarlierPlace));
  // Asking for the path is what moves the file: no recorder exists yet, and the earlier place is
  // already empty on the next line.
  EXPECT_EQ(ProgressStore::UserPath(), InHome(kReadmePlace));
  EXPECT_FALSE(QFileInfo::exists(InHome(kEarlierPlace)));
  {
    ProgressRecorder recorder(ProgressStore::UserPath());
    InstallRecorder(&recorder);
    DrillNaming(NAME_TO_STRUCT);
    InstallRecorder(nullptr);
  }
  ProgressStore kept(InHome(kReadmePlace));
  kept.Open();
  EXPECT_EQ(kept.AnswerCount(), 3) << "the earlier answer and this run's two";
}

// With a record at both places nothing is moved or merged: UserPath names the usual place, and the
// earlier file keeps its bytes, so no answers are overwritten.
TEST_F(ScratchHome, ARecordAtEachPlaceLeavesBothAsTheyAre) {
  for (const char* place : {kReadmePlace, kEarlierPlace}) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(InHome(place)).absolutePath()));
    MakeRecord(InHome(place));
  }
  const std::string earlier = ReadFile(InHome(kEarlierPlace));
  EXPECT_EQ(ProgressStore::UserPath(), InHome(kReadmePlace));
  EXPECT_EQ(ReadFile(InHome(kEarlierPlace)), earlier);
}

TEST_F(ProgressTest, TwoCopiesOfTheProgramRecordingAtOnceLoseNothing) {
  // Made before the writers start, so that neither of them depends on the other for the folder.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(StorePath()).absolutePath()));
  constexpr int kAnswersEach = 1000;
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int i = 0; i < 2; ++i) {
    // Held by pointer because a QProcess can be neither copied nor moved into the vector.
    writers.push_back(std::make_unique<QProcess>());
    writers.back()->setProcessChannelMode(QProcess::MergedChannels);
    writers.back()->start(QStringLiteral(VALTORIA_PROGRESS_WRITER),
                          {StorePath(), QString::number(kAnswersEach)});
  }
  // Both are started before either is waited for; waiting inside the first loop would run them one
  // after the other, with no writing at the same time.
  for (auto& writer : writers) {
    ASSERT_TRUE(writer->waitForFinished(300000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAll().toStdString();
  }
  ProgressStore store(StorePath());
  store.Open();
  EXPECT_EQ(store.AnswerCount(), 2 * kAnswersEach);
  const std::optional<std::vector<ItemReview>> reviews = store.ItemReviews("");
  ASSERT_TRUE(reviews.has_value());
  EXPECT_EQ(reviews->size(), 2u * kAnswersEach) << "each answer with its item";
  const std::optional<std::vector<DayTally>> days = store.Days("");
  ASSERT_TRUE(days.has_value());
  Tally all;
  // Added up over the days, since a run that passes midnight is spread over two of them.
  for (const DayTally& d : *days) all += d.tally;
  // The expected sums take four answers to a problem, three with a coefficients fault before it is
  // solved: 2000 answers make 500 problems, 500 solved later and 1500 faults. A lost or doubled
  // write would change at least one of these.
  EXPECT_EQ(all.problems, 2 * kAnswersEach / 4);
  EXPECT_EQ(all.later, 2 * kAnswersEach / 4);
  EXPECT_EQ(all.faults[static_cast<std::size_t>(Fault::kCoefficients)], 2 * kAnswersEach * 3 / 4);
}

}  // namespace
}  // namespace valtoria
