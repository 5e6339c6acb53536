// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window on screen: the topic in its list box, PRINT, Return, Exit Pgm, the tab
// stops, and how the main window, the book selection and a fatal error open it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/engine/run_start.h"
#include "core/help/help_output.h"
#include "core/state/books.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"
#include "desktop/app/navigation.h"
#include "desktop/help/help_window.h"
#include "desktop/naming/naming_screen.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;

// Reads the rows of list box 1007 from top to bottom with their text as stored, so tabs and line
// ends stay in the strings and can be compared with what the core wrote.
std::vector<std::string> ListItems(const CAbout& help) {
  std::vector<std::string> items;
  const QListWidget* list = help.ListBox(1007);
  for (int row = 0; row < list->count(); ++row)
    items.push_back(list->item(row)->text().toStdString());
  return items;
}

// The lines the core writes for the current topic.
std::vector<std::string> TopicLines() {
  // Runs the core's topic writer against a recorder instead of a window. The topic is whatever
  // State().eHelp_Data holds at the call, so callers set it first.
  testing::RecordingHelpWindow recorder;
  ShowHelpTopic(recorder);
  // The recorder ends with this function, so the shared pointer is cleared before a later help
  // line could be written through it. An open window would be cut off too, so call this before a
  // window is built or after it has closed.
  State().pHelpListBox = nullptr;
  return recorder.items;
}

// The tag is passed with its leading underscore, and the three line ends belong to the item.
std::string HeadingItem(const std::string& tag) {
  return " *****     *****     *****     " + tag + "     *****     *****     *****     \n\n\n";
}

using testing::OnNextModal;
using testing::PressKey;

// The platform is a member, so it is in place before SetUp starts the run and loads the college
// book. Messages and exits then collect in it for the whole of one test.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
  }
  testing::RecordingPlatform platform;
};

TEST_F(HelpWindowTest, ShowsTheTopicsLinesInOrder) {
  for (int topic : {HELP_PROGRAM_INFO, HELP_BOOK_LISTING, HELP_ERROR_CRASH}) {
    SCOPED_TRACE(topic);
    State().eHelp_Data = topic;
    // Taken before the window exists, because TopicLines clears the list box pointer that an open
    // window relies on.
    const std::vector<std::string> expected = TopicLines();
    CAbout help;
    EXPECT_EQ(ListItems(help), expected);
    EXPECT_EQ(State().iHelpOutput, HELP_OUTPUT_LIST);
  }
  State().eHelp_Data = HELP_BOOK_LISTING;
  CAbout help;
  const std::vector<std::string> items = ListItems(help);
  // An assertion that stops the test, since the rows below are read by fixed index.
  ASSERT_GT(items.size(), 40u);
  EXPECT_EQ(items[1], HeadingItem("_SCREEN_2_1"));
  EXPECT_EQ(items[31], "\tlithium\tLi\tCharge = +1, \tMw =   6.941\n");
  // The spoken text has a space for each tab and no line end. After "+1, " the text's own space
  // and the replaced tab give two spaces, while the three before 6.941 are kept.
  EXPECT_EQ(help.ListBox(1007)->item(31)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral(" lithium Li Charge = +1,  Mw =   6.941"));
  const QFont font = help.ListBox(1007)->font();
  EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(font.pointSize(), 10);
  EXPECT_EQ(help.windowTitle(), QStringLiteral("HELP"));
}

// The list box is not one of the screen's coloured controls, and nothing in it is picked out
// before the student picks it.
TEST_F(HelpWindowTest, OpensWithNoRowSelectedInTheToolkitsColours) {
  State().eHelp_Data = HELP_PROGRAM_INFO;
  CAbout help;
  help.show();
  // The window is activated and its events are run first, so that a selection made when the list
  // is shown or gains the focus would be caught.
  help.activateWindow();
  QApplication::processEvents();
  QListWidget* list = help.ListBox(1007);
  EXPECT_TRUE(list->selectedItems().isEmpty());

  const QPalette toolkit = QApplication::palette();
  // Viewport and scroll bar are widgets of their own and can carry a palette different from the
  // list's, so each is checked.
  for (QWidget* part : {static_cast<QWidget*>(list), list->viewport(),
                        static_cast<QWidget*>(list->verticalScrollBar())}) {
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
      EXPECT_EQ(part->palette().color(role), toolkit.color(role))
          << part->metaObject()->className() << " role " << role;
    }
  }
  // The first row looks like every other row: same background at its empty right end.
  const QImage shown = list->viewport()->grab().toImage();
  const int x = shown.width() - 5;
  const int row_height = list->visualItemRect(list->item(0)).height();
  // Compares the middle of the first row with the middle of the sixth, taking all rows to be as
  // tall as the first: with 20-pixel rows, y 10 and y 110.
  EXPECT_EQ(shown.pixel(x, row_height / 2), shown.pixel(x, row_height * 5 + row_height / 2));
}

// No topic is chosen here, so the window is built with the value a fresh run leaves, for which
// there is no help text.
TEST_F(HelpWindowTest, UnknownTopicShowsItsHeadingAndTheMessage) {
  CAbout help;
  EXPECT_EQ(ListItems(help).size(), 2u);
  EXPECT_EQ(ListItems(help)[1], HeadingItem("_No Help Available"));
  EXPECT_EQ(platform.messages, std::vector<std::string>{"No Help Available"});
}

// The inner block destroys the window, so the pointer is checked once while the list box lives and
// once after it has gone.
TEST_F(HelpWindowTest, ClosingTheWindowReleasesItsListBox) {
  {
    State().eHelp_Data = HELP_PROGRAM_INFO;
    CAbout help;
    EXPECT_NE(State().pHelpListBox, nullptr);
  }
  EXPECT_EQ(State().pHelpListBox, nullptr);
  WriteHelpLine("no window open");  // goes nowhere
}

TEST_F(HelpWindowTest, PrintWritesTheTopicToTheReportFile) {
  // The report is opened by its bare name, so the test works from a temporary directory. The
  // current directory belongs to the whole process and has to be put back at the end.
  const fs::path old_dir = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "valtoria_help_XXXXXX").string();
  // mkdtemp replaces the six X's in place, so from here on the string holds the name of the
  // directory it made.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::current_path(pattern);

  State().eHelp_Data = HELP_BOOK_LISTING;
  CAbout help;
  const std::vector<std::string> shown = ListItems(help);
  help.Button(1120)->click();
  // The second press covers the other banner: the first press opens the file, the next one adds to
  // it and keeps what is there.
  help.Button(1120)->click();

  std::ifstream in("ValtoriaHelp.txt", std::ios::binary);
  std::ostringstream file;
  file << in.rdbuf();
  std::string listed;
  for (const std::string& item : shown) listed += item;
  const std::string asterisks = shown[0].substr(0, 106);
  // Each press writes the asterisks, its banner and then the items. They are joined without
  // separators because each item brings its own line ends.
  const std::string expected =
      asterisks +
      "\n *****     *****     *****     OPENING ValtoriaHelp.txt     *****     *****     "
      "*****\n" +
      listed + asterisks +
      "\n *****     *****     *****     APPENDING TO ValtoriaHelp.txt     *****     *****     "
      "*****\n" +
      listed;
  EXPECT_EQ(file.str(), expected);
  EXPECT_EQ(ListItems(help), shown);
  // Printing sends the output elsewhere for a while; afterwards the list must be unchanged and be
  // the target again.
  EXPECT_EQ(State().iHelpOutput, HELP_OUTPUT_LIST);
  EXPECT_TRUE(platform.messages.empty()) << "no message box on success";

  // The button says where the file goes, to the eye and to a screen reader.
  const QString path = QString::fromStdString((fs::canonical(pattern) / kHelpFileName).string());
  EXPECT_TRUE(help.Button(1120)->toolTip().contains(path))
      << help.Button(1120)->toolTip().toStdString();
  QAccessibleInterface* print = QAccessible::queryAccessibleInterface(help.Button(1120));
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->text(QAccessible::Description).contains(path));

  // The directory is left before it is removed.
  fs::current_path(old_dir);
  fs::remove_all(pattern);
}

// The ways out of the window: Return, Enter, Escape and the close box leave it and the caller
// goes on (Escape and the close box would end the program on Windows, and lose the student's
// work); "Exit Pgm" ends the program.
const std::pair<const char*, std::function<void(CAbout&)>> kWaysOut[] = {
    {"Return", [](CAbout& help) { help.Button(IDOK)->click(); }},
    {"Enter", [](CAbout& help) { PressKey(&help, Qt::Key_Return); }},
    {"Escape", [](CAbout& help) { PressKey(&help, Qt::Key_Escape); }},
    {"close box", [](CAbout& help) { help.close(); }},
    {"Exit Pgm", [](CAbout& help) { help.Button(IDCANCEL)->click(); }},
};

TEST_F(HelpWindowTest, EveryWayOutButExitPgmLeavesTheWindowForTheCaller) {
  for (const auto& [way, leave] : kWaysOut) {
    SCOPED_TRACE(way);
    State().eHelp_Data = HELP_PROGRAM_INFO;
    CAbout help;
    help.show();
    if (std::string(way) == "Exit Pgm") {
      // Leaving this way ends the program with status 0, and the help topic is already back to
      // none by then. The checks below are for a window that returns to its caller, so this pass
      // skips them.
      EXPECT_PROGRAM_ENDS(leave(help), 0, "help data " + std::to_string(HELP_NONE) + ";");
      help.hide();
      continue;
    }
    leave(help);
    // Accepted is required even for Escape and the close box, where a plain QDialog would give
    // Rejected.
    EXPECT_EQ(help.result(), QDialog::Accepted);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(State().eHelp_Data, HELP_NONE);
    // The platform is shared by all passes. Exit Pgm stands last in kWaysOut, so no wanted exit
    // comes before this check.
    EXPECT_TRUE(platform.exits.empty());
  }
}

// A screen whose button fails an internal check.
class FailingScreen : public TemplateDialog {
 public:
  FailingScreen() : TemplateDialog(131) {
    connect(Button(1013), &QPushButton::clicked, this,
            [] { ReportFatalErrorF("ERROR CScreen_4_2::OnInitDialog()-%d", 1); });
  }
};

// A program that failed ends with 1 whichever way its crash report is left.
TEST_F(HelpWindowTest, FatalErrorFromAScreenEndsWithOneWhicheverWayTheReportIsLeft) {
  for (const auto& [way, leave] : kWaysOut) {
    SCOPED_TRACE(way);
    // SetUp runs once per test, not once per way out, so each pass resets the state itself.
    SetStartValues();
    FailingScreen screen;
    screen.show();
    // Runs inside the button's click, when the fatal error asks for help. It refers to this pass's
    // screen and is therefore set anew each time. The way out is copied by name because C++17 does
    // not let a lambda capture a structured binding directly.
    platform.on_help = [&, leave = leave] {
      CAbout help(&screen);
      help.show();
      const std::vector<std::string> shown = ListItems(help);
      // Only the first three rows are noted, which is enough to hold the heading and the error
      // line expected below.
      for (std::size_t i = 0; i < shown.size() && i < 3; ++i) {
        platform.notes.push_back("shown " + std::to_string(i) + ": " + shown[i]);
      }
      leave(help);
    };
    // The status is 1 even for Exit Pgm, which ends a healthy run with 0.
    EXPECT_PROGRAM_ENDS(screen.Button(1013)->click(), 1, "help topics [1003]",
                        "shown 1: " + HeadingItem("_ERROR_CRASH"),
                        "shown 2: ERROR CScreen_4_2::OnInitDialog()-1\n");
    screen.hide();
  }
}

TEST_F(HelpWindowTest, TabbedFieldsStartAtTheStops) {
  State().eHelp_Data = HELP_BOOK_LISTING;
  CAbout help;
  const TabStopDelegate* delegate = help.ListDelegate();
  const int unit = help.BaseUnitX();
  const QFontMetrics metrics(help.ListBox(1007)->font());
  // Turns horizontal dialog units into pixels, four units to one base unit: with a base unit of 8,
  // stop 96 lies at pixel 192.
  auto px = [unit](int dialog_units) { return dialog_units * unit / 4; };

  const QString row = QStringLiteral("\tlithium\tLi\tCharge = +1, \tMw =   6.941\n");
  const std::vector<int> x = delegate->FieldPositions(row, metrics);
  // The row starts with a tab, so its first field is empty and sits at 0. The line end makes no
  // field.
  ASSERT_EQ(x.size(), 5u);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(x[1], px(8));
  EXPECT_EQ(x[2], px(96));
  EXPECT_EQ(x[3], px(128));
  // Past the last stop the default stops, every 32 units, take over.
  const int charge_end = px(128) + metrics.horizontalAdvance(QStringLiteral("Charge = +1, "));
  EXPECT_GT(x[4], charge_end);
  // With a base unit of 8 the default stops are 64 pixels apart: a field ending at 336 is followed
  // by one at 384, the next multiple of 64.
  EXPECT_EQ(x[4] % px(32), 0);
  EXPECT_LE(x[4] - charge_end, px(32));

  // A field that runs past a stop moves on to the next one.
  const QString wide = QStringLiteral("\tmonohydrogen phosphate and more and more\tHPO4");
  const std::vector<int> moved = delegate->FieldPositions(wide, metrics);
  // Makes sure the text really passes stop 96 in this font; otherwise the next field would rightly
  // start there and not at 128.
  ASSERT_GT(
      px(8) + metrics.horizontalAdvance(QStringLiteral("monohydrogen phosphate and more and more")),
      px(96));
  EXPECT_EQ(moved[2], px(128));

  // Every row of a section shares its columns.
  const QListWidget* list = help.ListBox(1007);
  for (int r = 31; r <= 37; ++r) {
    const std::vector<int> fields = delegate->FieldPositions(list->item(r)->text(), metrics);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields, x);
  }
  // Without a tab the row is a single field: its inner and outer spaces stay, only the line ends
  // go.
  EXPECT_EQ(TabStopDelegate::Fields(QStringLiteral(" uiNum [1] [1] = 1  1 \n\n")),
            QStringList{QStringLiteral(" uiNum [1] [1] = 1  1 ")});
}

TEST(TabStopDelegateTest, OneStopRepeatsAndNoStopsGiveTheDefault) {
  TabStopDelegate delegate(8, nullptr);  // 2 pixels a dialog unit
  const QFontMetrics metrics(DialogFont(10));
  const QString line = QStringLiteral("\ta\tb");
  delegate.SetTabStops({42});
  // A single stop serves as the spacing: 42 units are 84 pixels, so the fields start at 84 and
  // 168.
  EXPECT_EQ(delegate.FieldPositions(line, metrics), (std::vector<int>{0, 84, 168}));
  delegate.SetTabStops({});
  // With no stops set, the default of 32 units applies, giving 64 and 128 pixels.
  EXPECT_EQ(delegate.FieldPositions(line, metrics), (std::vector<int>{0, 64, 128}));
}

class HelpWindowOpenedTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::QtHelpPlatform platform;
};

TEST_F(HelpWindowOpenedTest, AboutAndShowDetailsOpenTheModalHelpWindow) {
  CValtoriaDlg main_window;
  main_window.show();
  QWidget* parent = nullptr;
  std::string heading;
  // Runs while the click that opened the window is still waiting in it. It copies what the test
  // needs and then presses Return, without which that click would not come back.
  auto take = [&](QWidget* modal) {
    auto* help = qobject_cast<CAbout*>(modal);
    if (help == nullptr) return;
    parent = help->parentWidget();
    heading = ListItems(*help).at(1);
    help->Button(IDOK)->click();
  };
  // Has to be arranged before the click, which does not return until the window is closed.
  OnNextModal(take);
  main_window.Button(1003)->click();
  EXPECT_EQ(parent, &main_window);
  EXPECT_EQ(heading, HeadingItem("_VALTORIA"));
  EXPECT_EQ(State().eHelp_Data, HELP_NONE);

  CBookSelect books(&main_window);
  books.show();
  books.CheckBox(1008)->click();
  OnNextModal(take);
  books.Button(1010)->click();
  EXPECT_EQ(parent, &books);
  EXPECT_EQ(heading, HeadingItem("_SCREEN_2_1"));
  EXPECT_EQ(platform.help_topics, (std::vector<int>{1000, 1001}));
  books.hide();
  main_window.hide();
}

// "Show WHY" after a judged answer opens the window over the naming screen with the
// explanation of the compound on screen, for each direction and kind of name.
TEST_F(HelpWindowOpenedTest, ShowWhyListsTheExplanationOverTheNamingScreen) {
  // Mode 51 asks for the formula of a name and 52 for the name of a formula; each is paired with
  // four kinds of compound, and each pair has its own topic and heading.
  struct Case {
    testing::Categories categories;
    int mode;
    int topic;
    const char* tag;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 1, 0}, 51, 1004, "_SCREEN_4_1_Help_NametoStruct_Acid"},
      {{1, 0, 0, 0, 1, 0, 0, 0}, 51, 1005, "_SCREEN_4_1_Help_NametoStruct_TYPE_I"},
      {{0, 0, 1, 0, 1, 0, 0, 0}, 51, 1006, "_SCREEN_4_1_Help_NametoStruct_TYPE_II"},
      {{0, 0, 0, 1, 0, 0, 0, 0}, 51, 1007, "_SCREEN_4_1_Help_NametoStruct_TYPE_III"},
      {{0, 0, 0, 0, 0, 0, 1, 0}, 52, 1008, "_SCREEN_4_1_Help_StructToName_Acid"},
      {{1, 0, 0, 0, 1, 0, 0, 0}, 52, 1009, "_SCREEN_4_1_Help_StructToName_TYPE_I"},
      {{0, 0, 1, 0, 1, 0, 0, 0}, 52, 1010, "_SCREEN_4_1_Help_StructToName_TYPE_II"},
      {{0, 0, 0, 1, 0, 0, 0, 0}, 52, 1011, "_SCREEN_4_1_Help_StructToName_TYPE_III"},
  };
  testing::LoadBook(BOOK_COLLEGE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    testing::SetCategories(c.categories);
    State().eScn3_NameFormulaeSelection = c.mode;
    CScreen_4_1 screen;
    screen.show();
    screen.Button(1030)->click();
    // Any answer will do, since only the explanation that follows the judging is looked at.
    screen.MultiLineEdit(1028)->setPlainText(QStringLiteral("x"));
    screen.Button(1029)->click();
    QWidget* parent = nullptr;
    std::vector<std::string> shown;
    OnNextModal([&](QWidget* modal) {
      auto* help = qobject_cast<CAbout*>(modal);
      if (help == nullptr) return;
      parent = help->parentWidget();
      shown = ListItems(*help);
      help->Button(IDOK)->click();
    });
    screen.Button(1032)->click();
    EXPECT_EQ(parent, &screen);
    EXPECT_EQ(platform.help_topics.back(), c.topic);
    // Closing the window set the topic back to none, so it is chosen again before the expected
    // lines are written. The compound in the state is still the one on screen, so both lists
    // explain the same one.
    State().eHelp_Data = c.topic;
    const std::vector<std::string> expected = TopicLines();
    ASSERT_GT(shown.size(), 10u);
    EXPECT_EQ(shown[1], HeadingItem(c.tag));
    EXPECT_EQ(shown, expected);
    const std::string name = State().csProgramChemicalName;
    const std::string formula = State().csProgramChemicalFormula;
    // The summary line follows the direction of the question: " sodium chloride = NaCl" in mode
    // 51, " NaCl = sodium chloride" in mode 52.
    const std::string summary =
        c.mode == 51 ? " " + name + " = " + formula + "\n" : " " + formula + " = " + name + "\n";
    EXPECT_NE(std::find(shown.begin(), shown.end(), summary), shown.end());
    EXPECT_TRUE(screen.isVisible());
    screen.hide();
  }
  EXPECT_TRUE(platform.exits.empty());
}

}  // namespace
}  // namespace valtoria
