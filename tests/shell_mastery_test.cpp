// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Mastery shown through the real screens, offscreen: the progress window's items view and its
// chart of items mastered, and the count of items due on the activity menu's Progress button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/progress/mastery.h"
#include "core/state/codes.h"
#include "desktop/app/navigation.h"
#include "desktop/progress/progress_window.h"
#include "desktop/store/progress_recorder.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;
using testing::OnNextModal;
using testing::PressKey;

// The id that Caption and Button take to find the menu's Progress button.
constexpr int kProgressButton = 1150;

// In order: the kind, which shows as the item's category; the key; and the label that opens the
// item's table cell, as in "sulfate (name to formula)".
const PracticeItem kSulfate{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"};
const PracticeItem kIron{ItemKind::kCation, "cation Fe name-to-formula", "iron (III)"};
const PracticeItem kSubscripts{ItemKind::kSubscripts, "subscripts", "subscripts from charges"};

// Local time on a day of March 2026, hours after midnight.
std::int64_t March(int day, int hour) {
  // Zeroed, so minutes and seconds are 0 and the hour is exact.
  std::tm t{};
  // Years count from 1900 and months from 0, so March is 2.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = day;
  t.tm_hour = hour;
  // Lets mktime work out whether daylight saving applies; a fixed 0 could move the time by an hour
  // in some time zones.
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t));
}

// Each test has its own temporary directory and platform clock. A test's recorder is local to its
// body, so it is gone before the directory is removed.
class MasteryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    ASSERT_TRUE(dir_.isValid());
    // "Today" is 14 March for every test here: the review dates expected below and the count of
    // items due are reckoned from this noon.
    platform.calendar_time = March(14, 12);
  }

  QString StorePath() const { return dir_.filePath(QStringLiteral("Valtoria/progress.sqlite")); }

  // A naming problem answered once, judging the items.
  static void Answer(ProgressRecorder& recorder, bool right, std::vector<ItemOutcome> items) {
    // Posed, Judged, Left is one problem from start to end.
    recorder.Posed({Activity::kNameToFormula, TYPE_CATION_MULTI, TYPE_ANION_SIMPLE, false});
    // A wrong answer carries the anion fault whatever the items say; each item has its own
    // outcome, so an item can be right within a wrong answer.
    recorder.Judged({right, right, right ? Faults{} : Faults{Fault::kAnion}, std::move(items)});
    recorder.Left();
  }

  static std::vector<std::string> TableText(const ProgressWindow& window) {
    const QTableWidget* table = window.Table(ProgressWindow::kTable);
    std::vector<std::string> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
      std::string row;
      // Steps by the span, so a cell across all columns gives one text without separators: with 4
      // columns and a span of 4, c goes from 0 to 4 and the row ends.
      for (int c = 0; c < table->columnCount(); c += table->columnSpan(r, c)) {
        if (c > 0) row += " | ";
        // A cell without an item adds nothing, but its separator stays, so the columns still line
        // up in the comparison.
        if (const QTableWidgetItem* item = table->item(r, c)) row += item->text().toStdString();
      }
      rows.push_back(row);
    }
    return rows;
  }

  static QStringList Headings(const ProgressWindow& window) {
    const QTableWidget* table = window.Table(ProgressWindow::kTable);
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c) {
      headings << table->horizontalHeaderItem(c)->text();
    }
    return headings;
  }

  QTemporaryDir dir_;
  testing::RecordingPlatform platform;
};

TEST_F(MasteryTest, AnItemFailedOnceIsListedAsLearningAndPrinted) {
  ProgressRecorder recorder(StorePath());
  // One wrong answer with one item missed and one right, which must lead to different review
  // dates.
  Answer(recorder, false, {{kSulfate, false}, {kIron, true}});
  ProgressWindow window(recorder);
  window.show();
  QComboBox* views = window.ComboBox(ProgressWindow::kViewBox);
  ASSERT_TRUE(views->isVisible());
  EXPECT_EQ(views->currentText(), QStringLiteral("Problems")) << "the window opens as it did";
  // Kept to compare with the table after the switch to the items and back.
  const std::vector<std::string> problems = TableText(window);

  // Index 1 is the items view, index 0 the problems.
  views->setCurrentIndex(1);
  EXPECT_EQ(Headings(window),
            (QStringList{QStringLiteral("Item"), QStringLiteral("Category"),
                         QStringLiteral("Stage"), QStringLiteral("Next review")}));
  // The lapse comes back tomorrow, the right answer a day later.
  EXPECT_EQ(TableText(window), (std::vector<std::string>{
                                   "sulfate (name to formula) | anion | learning | 2026-03-15",
                                   "iron (III) (name to formula) | cation | learning | 2026-03-16",
                               }));
  // Every day's items, whatever activity and time were chosen.
  for (const int id : {ProgressWindow::kActivityBox, ProgressWindow::kPeriodBox}) {
    EXPECT_FALSE(window.ComboBox(id)->isEnabled()) << id;
  }
  EXPECT_EQ(window.Table(ProgressWindow::kTable)->accessibleName(),
            QStringLiteral("Table of items with their stage and next review"));

  // A line of the items mastered per category, a point a day; the counts told to a screen reader.
  auto* view = qobject_cast<QChartView*>(window.Chart());
  ASSERT_NE(view, nullptr) << "the chart module was not loaded";
  QStringList lines;
  for (QAbstractSeries* series : view->chart()->series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    ASSERT_NE(line, nullptr);
    // All reviews fall on one day, so one point a line; at(0) below needs it.
    ASSERT_EQ(line->count(), 1);
    // Both items are still learning, so neither counts as mastered.
    EXPECT_EQ(line->at(0).y(), 0);
    lines << line->name();
  }
  // Only the categories with reviewed items have a line, and cation comes first here although the
  // table lists the anion first.
  EXPECT_EQ(lines, (QStringList{QStringLiteral("cation"), QStringLiteral("anion")}));
  EXPECT_EQ(view->accessibleName(), QStringLiteral("Chart of items mastered per category"));
  EXPECT_EQ(view->accessibleDescription(),
            QStringLiteral("Mastered on 2026-03-14: cation 0, anion 0."));

  // PRINT writes the table shown.
  const fs::path old_dir = fs::current_path();
  // The printout is read back from the temporary directory, so the click happens with that as the
  // current directory, which is put back straight afterwards for later tests.
  fs::current_path(dir_.path().toStdString());
  window.Button(ProgressWindow::kPrint)->click();
  fs::current_path(old_dir);
  std::ifstream in(dir_.filePath(QStringLiteral("ValtoriaHelp.txt")).toStdString());
  std::stringstream printed;
  printed << in.rdbuf();
  // The newline in the search makes the match reach the end of the printed line, so text added
  // after the last column would fail.
  for (const std::string& line : ItemTableLines(kItemsTitle, window.Items())) {
    EXPECT_NE(printed.str().find(line + "\n"), std::string::npos) << line;
  }

  // Back to the problems, as they were.
  views->setCurrentIndex(0);
  EXPECT_EQ(TableText(window), problems);
  EXPECT_TRUE(window.ComboBox(ProgressWindow::kActivityBox)->isEnabled());
  EXPECT_EQ(window.Table(ProgressWindow::kTable)->accessibleName(),
            QStringLiteral("Table of how problems ended"));
  EXPECT_EQ(view->accessibleDescription(), QStringLiteral("The table below has the same numbers."));
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MasteryTest, WithoutItemReviewsTheItemsViewSaysSo) {
  ProgressRecorder recorder(StorePath());
  // Balancing judges no item.
  recorder.Posed({Activity::kBalance, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE, false});
  // The items are left out, so the list is empty and the answer leaves nothing to review.
  recorder.Judged({true, true, {}});
  recorder.Left();
  ProgressWindow window(recorder);
  window.show();
  window.ComboBox(ProgressWindow::kViewBox)->setCurrentIndex(1);
  // One row with one text: the sentence spans the columns, and TableText steps over the span.
  EXPECT_EQ(TableText(window), (std::vector<std::string>{std::string(kNoItems)}));
  auto* view = qobject_cast<QChartView*>(window.Chart());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->chart()->series().isEmpty());
  EXPECT_EQ(view->chart()->title().toStdString(), kNoItems);
}

TEST_F(MasteryTest, InTheItemsViewTabPassesOverTheChoicesThatDoNotApply) {
  ProgressRecorder recorder(StorePath());
  ProgressWindow window(recorder);
  window.show();
  window.activateWindow();
  // The focus widget is only set in an active window, so the Tab presses wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_NE(window.Chart(), nullptr);
  QComboBox* views = window.ComboBox(ProgressWindow::kViewBox);
  views->setFocus();
  views->setCurrentIndex(1);
  // The order Tab must follow. The activity and period boxes are not in it, because disabled
  // controls take no focus.
  const std::vector<QWidget*> parts = {
      views,
      window.Chart(),
      window.Table(ProgressWindow::kTable),
      window.Button(ProgressWindow::kPrint),
      window.Button(ProgressWindow::kExport),
      window.Button(ProgressWindow::kClear),
      window.Button(IDOK),
  };
  // One step more than there are parts: with 7 parts, i = 7 gives 7 % 7 = 0, so Tab must have come
  // round to the view box again.
  for (std::size_t i = 0; i <= parts.size(); ++i) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, parts[i % parts.size()]) << "Tab press " << i;
    PressKey(focused, Qt::Key_Tab);
  }
}

TEST_F(MasteryTest, TheProgressButtonCountsTheItemsDueToday) {
  {
    // Three items right ten days ago are due; one right today is not.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(StorePath()).absolutePath()));
    // The block closes this store before a recorder opens the same path.
    ProgressStore store(StorePath());
    store.Open();
    const PracticeProblem problem{Activity::kNameToFormula, TYPE_CATION_MULTI, TYPE_ANION_SIMPLE,
                                  false};
    // Two problems: the first is ten days old and judges three items, the second is from this
    // morning and judges one, so 3 of 4 are due.
    for (const auto& [when, items] :
         {std::pair{March(4, 12),
                    std::vector<ItemOutcome>{{kSulfate, true}, {kIron, true}, {kSubscripts, true}}},
          std::pair{March(14, 9),
                    std::vector<ItemOutcome>{
                        {{ItemKind::kAnion, "anion Cl name-to-formula", "chloride"}, true}}}}) {
      const auto id =
          store.AddProblem(Pose(problem, LocalDay(when), ""), QStringLiteral("run"), when);
      // The id is dereferenced on the next line, so a failed insert must end the test here.
      ASSERT_TRUE(id.has_value());
      ASSERT_TRUE(store.AddAnswer(*id, {true, true, {}, items}, when, Outcome::kFirstTime));
    }
  }
  {
    // The store already has items due, but no recorder is installed yet, so the menu shows no
    // count.
    CScreen_2 menu;
    EXPECT_EQ(menu.Caption(kProgressButton), QStringLiteral("Progress")) << "no record";
  }
  ProgressRecorder recorder(StorePath());
  // Installed before the menu is built, so that its caption has the count. The pointer is to a
  // local, so it must be taken out again before the test returns; an ASSERT in between would skip
  // that.
  InstallRecorder(&recorder);
  CScreen_2 menu;
  menu.show();
  QPushButton* progress = menu.Button(kProgressButton);
  // The caption's own Alt+letter, not one of the count's word.
  EXPECT_EQ(progress->text(), QStringLiteral("Pr&ogress (3 due)"));
  EXPECT_EQ(progress->accessibleDescription(),
            QStringLiteral("What you practised, and how it went: 3 items due for review today"));
  // The longer caption stays clear of every other control.
  for (QWidget* other : menu.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Hidden controls may share the space, and the focus ring is drawn around a control, so
    // neither counts as an overlap.
    if (other == progress || !other->isVisible() || other->objectName() == "focus_ring") continue;
    EXPECT_FALSE(progress->geometry().intersects(other->geometry()))
        << other->objectName().toStdString();
  }
  EXPECT_TRUE(menu.rect().contains(progress->geometry()));

  // Back from the progress window with the record cleared, nothing is due.
  OnNextModal([](QWidget* window) {
    // Set before the Clear click, which does not return until the question is answered.
    OnNextModal([](QWidget* question) {
      qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
    });
    qobject_cast<ProgressWindow*>(window)->Button(ProgressWindow::kClear)->click();
    // Closes the progress window, so that the click on the menu's button returns.
    PressKey(window, Qt::Key_Escape);
  });
  // Runs the progress window modally, with the handlers above acting inside it; the caption is
  // checked once it has closed.
  progress->click();
  EXPECT_EQ(progress->text(), QStringLiteral("Pr&ogress"));
  EXPECT_EQ(progress->accessibleDescription(),
            QStringLiteral("What you practised, and how it went"));
  InstallRecorder(nullptr);
}

}  // namespace
}  // namespace valtoria
