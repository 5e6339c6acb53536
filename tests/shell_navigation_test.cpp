// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens before a practice screen, driven through the real dialogs offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "core/state/books.h"
#include "core/state/program_state.h"
#include "desktop/app/course_files.h"
#include "desktop/app/navigation.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

using testing::OnNextModal;
using testing::PressKey;

// Closes the modal dialog the way Escape does and records which one it was.
std::function<void(QWidget*)> RecordAndEscape(QString* seen) {
  // The callable keeps the bare pointer, so the QString has to outlive the modal. The tests here
  // declare it in the scope that also makes the click, and a second dialog may write to the same
  // string.
  return [seen](QWidget* modal) {
    // ASSERT_NE leaves this callable and not the test body. Without a modal the string stays as it
    // was, and the caller's own comparison fails as well.
    ASSERT_NE(modal, nullptr);
    *seen = modal->objectName();
    // The name is read before the key is sent, because Escape ends the dialog and it may be gone
    // afterwards.
    PressKey(modal, Qt::Key_Escape);
  };
}

// GoogleTest builds a new fixture for each test, so the messages, help topics and exits the
// platform records start empty every time. As a member, the platform also exists before SetUp()
// runs and before the first dialog is built.
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::RecordingPlatform platform;
};

TEST_F(NavigationTest, MainWindowOpensWithItsTextsAndStartValues) {
  // A value that differs from the start value is put in first. The 0 expected further down then
  // shows that opening the window resets it, and not merely that nobody had touched it.
  State().iCationMulti = 1;
  CValtoriaDlg main_window;
  EXPECT_EQ(main_window.objectName(), "102");
  EXPECT_EQ(main_window.windowTitle(), "Valtoria");
  EXPECT_EQ(main_window.LineEdit(1005)->text(), "User Class Selectable:");
  EXPECT_EQ(main_window.LineEdit(1001)->text(), "     1.  Chem 1025 High School Chem");
  EXPECT_EQ(main_window.LineEdit(1006)->text(), "     2.  Chem 1045 College Chem");
  EXPECT_TRUE(main_window.LineEdit(1005)->isReadOnly());
  // A child widget reports itself as not visible until its window is shown, so without this call
  // the check on button 1004 would pass whatever the dialog did with it.
  main_window.show();
  EXPECT_FALSE(main_window.Button(1004)->isVisible());
  EXPECT_EQ(State().iCationMulti, 0);
  EXPECT_EQ(State().iCationSingle, 1);
  EXPECT_EQ(State().iMaxNumCat, 4);
}

TEST_F(NavigationTest, MainWindowButtons) {
  CValtoriaDlg main_window;
  main_window.show();

  QString seen;
  // The handler is set before the click, because the click opens a modal dialog that runs its own
  // event loop. Set afterwards, it would come too late to close it.
  OnNextModal(RecordAndEscape(&seen));
  main_window.Button(1002)->click();
  EXPECT_EQ(seen, "130");

  main_window.Button(1003)->click();
  // Comparing with a one-element vector checks the topic and also that help was asked for exactly
  // once.
  EXPECT_EQ(platform.help_topics, std::vector<int>{HELP_PROGRAM_INFO});

  // The handler served the one modal before, so the About box needs its own. If no box opened,
  // seen would still hold "130" and the comparison below would fail.
  OnNextModal(RecordAndEscape(&seen));
  main_window.OnSysCommand(CValtoriaDlg::IDM_ABOUTBOX);
  EXPECT_EQ(seen, "100");

  main_window.Button(IDCANCEL)->click();
  EXPECT_FALSE(main_window.isVisible());
  EXPECT_EQ(main_window.result(), QDialog::Rejected);
}

TEST_F(NavigationTest, TheAboutBoxShowsTheProjectVersion) {
  CValtoriaDlg main_window;
  main_window.show();
  QStringList labels;
  // The texts have to be collected while the box is open, so the labels are read here and judged
  // after the command has returned.
  OnNextModal([&labels](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    // findChildren() searches the whole tree below the dialog, so a label inside a nested widget
    // is found too.
    for (const QLabel* label : modal->findChildren<QLabel*>()) labels << label->text();
    PressKey(modal, Qt::Key_Escape);
  });
  main_window.OnSysCommand(CValtoriaDlg::IDM_ABOUTBOX);
  // The version of project() in CMakeLists.txt, "Valtoria, Version 1.0" for 1.0.
  EXPECT_TRUE(labels.contains(QStringLiteral("Valtoria, Version " VALTORIA_PROJECT_VERSION)))
      << labels.join(QStringLiteral(" | ")).toStdString();
}

// The window's menu, by the mouse or by Shift+F10: the About box, and the class view for a teacher.
TEST_F(NavigationTest, MainWindowMenuOffersTheAboutBoxAndTheClassView) {
  // The entry is the action's position in the menu, counted from 0, and seen is the object name of
  // the dialog it has to open.
  struct Case {
    const char* name;
    bool by_keyboard;
    int entry;
    const char* seen;
  };
  const Case cases[] = {
      {"About by the mouse", false, 0, "100"},
      {"class view by the mouse", false, 1, "141"},
      {"class view by Shift+F10", true, 1, "141"},
  };
  for (const Case& c : cases) {
    // Each case gets a window of its own, so no menu or dialog state passes from one case to the
    // next.
    CValtoriaDlg main_window;
    main_window.show();
    QStringList entries;
    QString seen;
    // The menu holds up the call that opens it until it is closed, so its handling is queued
    // beforehand. The zero timer fires once the menu's event loop runs. Capturing by reference
    // works because the strings and the case live until the end of this loop pass.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (const QAction* action : menu->actions()) entries << action->text();
      // Return on the entry opens a dialog at once, so the handler that closes that dialog is set
      // before the key is pressed.
      OnNextModal(RecordAndEscape(&seen));
      // Return triggers the highlighted entry, and this chooses it directly. For entry 1 that is
      // the class view.
      menu->setActiveAction(menu->actions().at(c.entry));
      PressKey(menu, Qt::Key_Return);
    });
    if (c.by_keyboard) {
      QTest::keyClick(&main_window, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      // The event carries the same point twice, in the window's coordinates and in the screen's,
      // as a real right click would.
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                              main_window.mapToGlobal(QPoint(10, 10)));
      QCoreApplication::sendEvent(&main_window, &event);
    }
    // The list is compared whole, so an entry added, renamed or moved fails here, even where the
    // case picks another one.
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("&About Valtoria..."), QStringLiteral("&Class view...")}))
        << c.name;
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

TEST_F(NavigationTest, MainWindowClosesOnEnterAndEscape) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    CValtoriaDlg main_window;
    main_window.show();
    // Both keys have to close the window by themselves. No handler for a modal is set, as neither
    // key is expected to open one.
    PressKey(&main_window, key);
    EXPECT_FALSE(main_window.isVisible()) << key;
  }
  // Closing the main window is not the same as ending the program: no exit may have been asked of
  // the platform.
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NavigationTest, BookBoxesAreExclusiveAndReloadOnEveryClick) {
  CBookSelect books;
  books.show();
  EXPECT_FALSE(books.CheckBox(1008)->isChecked());
  EXPECT_FALSE(books.CheckBox(1009)->isChecked());

  // The college book is loaded first so that the switch to the high school book below has earlier
  // data to replace.
  books.CheckBox(1008)->click();
  EXPECT_TRUE(books.CheckBox(1008)->isChecked());
  EXPECT_EQ(State().eBook, BOOK_COLLEGE);
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1045");

  books.CheckBox(1009)->click();
  EXPECT_FALSE(books.CheckBox(1008)->isChecked());
  EXPECT_TRUE(books.CheckBox(1009)->isChecked());
  EXPECT_EQ(State().eBook, BOOK_HIGH_SCHOOL);
  EXPECT_EQ(State().iMaxCationSingle, 4);
  // Entry 5 lies beyond the maximum of 4 and has to equal a default record. A row left from the
  // college book would show up here.
  EXPECT_EQ(State().sCationSingle[5], CationRecord{});

  // A second click on the ticked box keeps it ticked and loads the book again.
  State().sCationSingle[0].Name = "changed";
  // A check box unticks itself when clicked while ticked, so the dialog has to tick it again. The
  // name overwritten above tells a real reload from a click that was ignored: it must read
  // "lithium" again.
  books.CheckBox(1009)->click();
  EXPECT_TRUE(books.CheckBox(1009)->isChecked());
  EXPECT_FALSE(books.CheckBox(1008)->isChecked());
  EXPECT_EQ(State().sCationSingle[0].Name, "lithium");
}

TEST_F(NavigationTest, BookSelectionRefusesWithoutABook) {
  CBookSelect books;
  books.show();
  // Neither button has a modal handler set, because both have to stop at the message before any
  // dialog opens.
  books.Button(1010)->click();
  books.Button(1011)->click();
  // Two equal messages, one for each button, show that the second press is refused by itself and
  // not let through after the first.
  EXPECT_EQ(platform.messages,
            (std::vector<std::string>{"Select A Book First!", "Select A Book First!"}));
  EXPECT_TRUE(platform.help_topics.empty());
  EXPECT_TRUE(books.isVisible());
}

TEST_F(NavigationTest, BookSelectionGoesOnWithABook) {
  CBookSelect books;
  books.show();
  books.CheckBox(1008)->click();
  // This is the button that was refused without a book; now it has to reach the help topic and
  // leave the message list empty.
  books.Button(1010)->click();
  EXPECT_EQ(platform.help_topics, std::vector<int>{HELP_BOOK_LISTING});

  QString seen;
  OnNextModal(RecordAndEscape(&seen));
  books.Button(1011)->click();
  EXPECT_EQ(seen, "131");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NavigationTest, BookSelectionKeepsTheEarlierBookWhenReopened) {
  // The book is loaded before the dialog exists, as if it had been chosen on an earlier visit.
  testing::LoadBook(BOOK_HIGH_SCHOOL);
  CBookSelect books;
  books.show();
  // The boxes do not show the earlier choice. Going on is still allowed, so the check for a book
  // has to look at the program's state and not at the ticks.
  EXPECT_FALSE(books.CheckBox(1008)->isChecked());
  EXPECT_FALSE(books.CheckBox(1009)->isChecked());
  QString seen;
  OnNextModal(RecordAndEscape(&seen));
  books.Button(1011)->click();
  EXPECT_EQ(seen, "131");
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1025");
}

// A course file in a folder of the test's own.
class CourseChoiceTest : public NavigationTest {
 protected:
  void SetUp() override {
    // The base part runs first, since a derived SetUp() replaces it and the fresh start would
    // otherwise be left out.
    NavigationTest::SetUp();
    // QSettings outlives a single test and even the process, so a course remembered by an earlier
    // test would be offered in this one unless both entries are removed.
    QSettings().remove(QStringLiteral("Course/File"));
    QSettings().remove(QStringLiteral("Course/OpenedBefore"));
    SetCommandLineCourseFile(QString());
  }
  // The picker is set through a free function and not held by the fixture, so it is taken back
  // here; otherwise the next test would still get this test's path.
  void TearDown() override { SetCourseFilePicker(nullptr); }
  // The QFile closes when it goes out of scope, so the text is on disk by the time the path is
  // returned. EXPECT is used because ASSERT cannot leave a function that returns a value.
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  // The picker answers with the path, as a student choosing it in the file dialog.
  void Picks(const QString& path) {
    // The path is captured by value, as the parameter is gone long before the button asks the
    // picker.
    SetCourseFilePicker([path](QWidget*) { return path; });
  }
  // Every file a test writes goes here, and the folder is deleted with the fixture.
  QTemporaryDir folder;
};

// A course of the tests' own, two rows in every category.
QByteArray Chem101() {
  // The path is joined from the source folder at compile time, so the test does not depend on the
  // directory it is started in.
  QFile file(QStringLiteral(VALTORIA_SOURCE_DIR "/tests/courses/chem101.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST_F(CourseChoiceTest, ACourseFileOpenedIsTickedLoadedAndOfferedAgainNextTime) {
  const QString path = Write(QStringLiteral("chem101.json"), Chem101());
  {
    // The inner block destroys this dialog before the second one is built, so whatever the second
    // offers has to come from what was remembered.
    CBookSelect books;
    books.show();
    EXPECT_FALSE(books.Control(1164)->isVisible()) << "no course offered yet";
    Picks(path);
    // Button 1165 asks the picker for a file, while 1164 is the course's own tick box, hidden
    // until there is a course to offer.
    books.Button(1165)->click();
    EXPECT_TRUE(books.Control(1164)->isVisible());
    EXPECT_TRUE(books.CheckBox(1164)->isChecked());
    EXPECT_TRUE(books.CheckBox(1164)->text().contains(QStringLiteral("Chemistry 101")));
    EXPECT_EQ(books.CheckBox(1164)->accessibleName(), QStringLiteral("Chemistry 101"));
    EXPECT_EQ(State().csBook, "Chemistry 101");
    EXPECT_EQ(State().sCationMulti[0].Name, "tin");
    books.Button(1010)->click();
    EXPECT_EQ(platform.help_topics, std::vector<int>{HELP_BOOK_LISTING}) << "Show Details";
  }
  EXPECT_EQ(RememberedCourseFile(), path);
  CBookSelect again;
  again.show();
  EXPECT_TRUE(again.Control(1164)->isVisible()) << "the course opened last is offered";
  // A remembered course is offered but not chosen: it takes the click below to load it.
  EXPECT_FALSE(again.CheckBox(1164)->isChecked());
  again.CheckBox(1164)->click();
  EXPECT_EQ(State().eBook, BOOK_COURSE);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CourseChoiceTest, AFileThatIsNoCourseIsRefusedWithItsMessageAndTheBookKept) {
  CBookSelect books;
  books.show();
  // A book is chosen first, so there is something the refused file could wrongly replace.
  books.CheckBox(1009)->click();
  // The text is well-formed JSON with a title and cations, so it is refused for what a course
  // lacks and not as unreadable JSON.
  Picks(Write(QStringLiteral("week1.json"),
              R"({"valtoria_course": 1, "title": "Week 1", "cations": {}})"));
  books.Button(1165)->click();
  // This is an ASSERT because the next check reads element 0.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0],
            "The course file \"week1.json\" was not opened. The course has no \"anions\", "
            "written {...}.");
  EXPECT_TRUE(books.CheckBox(1009)->isChecked());
  EXPECT_FALSE(books.Control(1164)->isVisible());
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1025");
  EXPECT_TRUE(RememberedCourseFile().isEmpty()) << "a refused file is not remembered";

  Picks(QString());  // the file dialog cancelled
  books.Button(1165)->click();
  // An empty path counts as a cancel: the count stays at 1, so no second message was shown.
  EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(CourseChoiceTest, TheCoursesOpenedBeforeAreListedLastFirstByTitle) {
  // An empty object is no course, yet it can be remembered. It serves to show how the list names
  // such a file.
  const QString week1 = Write(QStringLiteral("week1.json"), "{}");
  const QString chem101 = Write(QStringLiteral("chem101.json"), Chem101());
  RememberCourseFile(chem101);
  RememberCourseFile(week1);
  RememberCourseFile(chem101);  // opened again: first, and once
  // Three calls give two entries: opening chem101 again moves it to the front and adds no second
  // line.
  EXPECT_EQ(CoursesOpenedBefore(), (QStringList{chem101, week1}));
  EXPECT_EQ(RememberedCourseFile(), chem101);

  CoursesOpenedBeforeDialog dialog(CoursesOpenedBefore(), nullptr);
  ASSERT_EQ(dialog.List()->count(), 2);
  EXPECT_EQ(dialog.List()->item(0)->text(), QStringLiteral("Chemistry 101 (chem101.json)"));
  // The title is read from the file when the list is made. Where that fails, the file name stands
  // in for it, so the student can still tell the entry.
  EXPECT_EQ(dialog.List()->item(1)->text(), QStringLiteral("week1.json (no course now)"));
  EXPECT_EQ(dialog.Chosen(), chem101) << "the last is chosen first";
  dialog.List()->setCurrentRow(1);
  EXPECT_EQ(dialog.Chosen(), week1);
  EXPECT_FALSE(dialog.AnotherFile());
}

TEST_F(CourseChoiceTest, TheCommandLinesCourseIsOfferedTickedAndAMissingOneTold) {
  SetCommandLineCourseFile(Write(QStringLiteral("school.json"), Chem101()));
  {
    CBookSelect books;
    // The dialog is not shown here: the constructor alone has to load the course and tick its box.
    EXPECT_TRUE(books.CheckBox(1164)->isChecked());
    EXPECT_EQ(State().csBook, "Chemistry 101");
  }
  SetCommandLineCourseFile(folder.filePath(QStringLiteral("gone.json")));
  CBookSelect books;
  // The message is already there once the constructor has returned, without a click.
  ASSERT_EQ(platform.messages.size(), 1u);
  // Only the beginning is compared, because the reason after the colon depends on the system.
  EXPECT_TRUE(QString::fromStdString(platform.messages[0])
                  .startsWith(QStringLiteral("The course file \"gone.json\" was not opened. It "
                                             "cannot be read:")))
      << platform.messages[0];
}

TEST_F(NavigationTest, ActivityMenu) {
  testing::LoadBook(BOOK_COLLEGE);
  CScreen_2 menu;
  menu.show();
  QString seen;
  OnNextModal(RecordAndEscape(&seen));
  menu.Button(1013)->click();
  EXPECT_EQ(seen, "132");

  // Each pair is a button and the level it has to set. The codes do not follow the order of the
  // buttons: 1014 gives 3302, while 1015 gives 3300.
  const std::pair<int, int> levels[] = {{1014, 3302}, {1113, 3301}, {1015, 3300}, {1020, 3303}};
  for (const auto& [button, level] : levels) {
    QString reactions;
    int level_seen = 0;
    OnNextModal([&](QWidget* modal) {
      // The level is read while the dialog is open, as that is the value the reaction screen works
      // with; after it closes the state might differ.
      level_seen = State().eReactionLevel;
      RecordAndEscape (&reactions)(modal);
    });
    menu.Button(button)->click();
    EXPECT_EQ(reactions, "137") << button;
    EXPECT_EQ(level_seen, level) << button;
  }
  // Enter presses the default button, so this is what makes Enter end the program from this menu,
  // as a later test checks.
  EXPECT_TRUE(menu.Button(1047)->isDefault());
}

TEST_F(NavigationTest, NamingModeMenuOpensTheNamingScreenInItsMode) {
  testing::LoadBook(BOOK_COLLEGE);
  CScreen_3_1 menu;
  menu.show();
  const std::pair<int, int> modes[] = {{1017, 51}, {1018, 52}, {1019, 53}};
  for (const auto& [button, mode] : modes) {
    QString seen;
    int mode_seen = 0;
    OnNextModal([&](QWidget* modal) {
      // The current mode is taken while the naming screen is open, but the menu's selection is
      // checked after it has closed and has to be kept.
      mode_seen = State().eScn4_NameFormulaeCurrent;
      RecordAndEscape (&seen)(modal);
    });
    menu.Button(button)->click();
    EXPECT_EQ(seen, "133") << button;
    EXPECT_EQ(mode_seen, mode) << button;
    EXPECT_EQ(State().eScn3_NameFormulaeSelection, mode) << button;
    EXPECT_TRUE(menu.isVisible()) << "Back uncovers the menu";
  }
}

// Back and Escape close every menu; Enter closes those without a default button.
TEST_F(NavigationTest, BackEscapeAndEnterCloseTheMenus) {
  struct Case {
    int template_id;
    const char* how;
  };
  // Template 131 has no "enter" case, because its default button would end the program instead of
  // closing the menu.
  for (const Case& c :
       {Case{130, "escape"}, Case{130, "enter"}, Case{131, "back"}, Case{131, "escape"},
        Case{132, "back"}, Case{132, "escape"}, Case{132, "enter"}}) {
    std::unique_ptr<TemplateDialog> dialog;
    if (c.template_id == 130) dialog = std::make_unique<CBookSelect>();
    if (c.template_id == 131) dialog = std::make_unique<CScreen_2>();
    if (c.template_id == 132) dialog = std::make_unique<CScreen_3_1>();
    dialog->show();
    // Made a std::string so that == compares the text; on two char pointers it would compare
    // addresses.
    const std::string how = c.how;
    if (how == "back") dialog->Button(IDCANCEL)->click();
    if (how == "escape") PressKey(dialog.get(), Qt::Key_Escape);
    if (how == "enter") PressKey(dialog.get(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible()) << c.template_id << " " << c.how;
  }
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NavigationTest, EnterInTheActivityMenuIsExitPgm) {
  CScreen_2 menu;
  menu.show();
  // The window is given the key and not the button, so this covers the way from Enter to the
  // default button as well. The 0 is the exit code expected.
  EXPECT_PROGRAM_ENDS(PressKey(&menu, Qt::Key_Return), 0);
}

TEST_F(NavigationTest, EveryExitPgmEndsWithCodeZero) {
  CBookSelect books;
  CScreen_2 activities;
  CScreen_3_1 modes;
  const std::pair<TemplateDialog*, int> buttons[] = {
      {&books, 1048}, {&activities, 1047}, {&modes, 1049}};
  for (const auto& [dialog, id] : buttons) {
    dialog->show();
    // The note is taken at the moment the program ends, since visibility checked later would not
    // tell what was open then. The binding is copied under its own name because C++17 does not let
    // a lambda capture a structured binding directly.
    platform.on_end = [this, dialog = dialog] {
      platform.notes.push_back(dialog->isVisible() ? "dialog open" : "dialog closed");
    };
    // Dialogs stay open until the process ends.
    EXPECT_PROGRAM_ENDS(dialog->Button(id)->click(), 0, "dialog open") << id;
  }
}

TEST_F(NavigationTest, ControlsSitAtTheirDialogUnitPositions) {
  CScreen_2 menu;
  // Dialog units depend on the dialog's font, so the expected rectangle is worked out by the
  // dialog itself and not written in pixels.
  const QRect expected = menu.MapDialogRect(179, 133, 50, 14);
  EXPECT_EQ(menu.Button(1047)->geometry(), expected);
  EXPECT_EQ(menu.Button(1047)->objectName(), "1047");
  EXPECT_EQ(menu.size(), menu.MapDialogRect(0, 0, 236, 154).size());
  EXPECT_EQ(menu.windowTitle(), "Screen 2");
  // The colouring rule: green dialog, black text, white edits.
  EXPECT_EQ(menu.palette().color(QPalette::Window), QColor(0, 176, 0));
  EXPECT_EQ(menu.palette().color(QPalette::WindowText), QColor(Qt::black));
  CValtoriaDlg main_window;
  EXPECT_EQ(main_window.LineEdit(1005)->palette().color(QPalette::Base), QColor(Qt::white));
}

}  // namespace
}  // namespace valtoria
