// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen driven through the real dialog offscreen, with the college book loaded and
// the random numbers of a fresh run.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "core/engine/random.h"
#include "core/naming/naming_flow.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "desktop/app/debug_picker.h"
#include "desktop/app/navigation.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/progress/progress_window.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/display_area.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

using testing::Categories;
using Screen = CScreen_4_1;

// The eight flags stand for the category boxes 1038, 1039, 1040, 1041, 1043, 1044, 1045 and 1046,
// in that order; 1042 is not among them. So {1, 0, 0, 0, 1, 0, 0, 0} ticks 1038 and 1043, one
// cation group with one anion group.
constexpr Categories kTypeI{1, 0, 0, 0, 1, 0, 0, 0};
constexpr Categories kTypeII{0, 0, 1, 0, 1, 0, 0, 0};
// Box 1041 alone. Non-metals are accepted without an anion box, unlike the cations, which are
// refused without one.
constexpr Categories kTypeIII{0, 0, 0, 1, 0, 0, 0, 0};
// Box 1045 alone; an acid needs neither a cation nor an anion box.
constexpr Categories kAcids{0, 0, 0, 0, 0, 0, 1, 0};

// The prompt of mode 51, where the name is shown and the formula is asked. The texts are compared
// whole, so a changed word or blank on the screen fails several tests.
const char kFormulaPrompt[] = "Click in the Box below, then enter the CHEMICAL FORMULA";
const char kNamePrompt[] = "Click in the Box below, then enter the CHEMICAL NAME";

// Types the text into the widget one key at a time, as a keyboard would.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // The key code comes from the upper-case character because Qt numbers its letter keys that way
    // (Qt::Key_A is 'A'), while the event's text keeps the case as typed. 'a' thus arrives as
    // Key_A with the text "a".
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    // sendEvent delivers at once, without the event loop, so the echo of one character has been
    // handled before the next is sent and can be checked as soon as Type returns.
    QCoreApplication::sendEvent(widget, &press);
  }
}

using testing::PressKey;

// Sets the ground for each test: a fresh global state, the college book and a generator at its
// starting point. The screens opened here share that one State(), so what a test writes before
// Open() is what the dialog reads, and ticks made in one screen are still there in the next.
class NamingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    // With the generator put back, the compounds drawn depend only on the calls the test makes, so
    // a loop that looks for a certain question ends the same way in every run.
    ResetRandomGenerator();
  }

  // Opens the screen in a mode, as the mode menu would; with categories, those are ticked
  // first, without, the state's stay.
  std::unique_ptr<Screen> Open(int mode, std::optional<Categories> categories = std::nullopt) {
    // Ticks and mode must be in the state before the dialog is constructed: the constructor reads
    // the mode, ending the program if it is not a known one, and opening builds the compound lists
    // from the ticks.
    if (categories) testing::SetCategories(*categories);
    State().eScn3_NameFormulaeSelection = mode;
    auto screen = std::make_unique<Screen>();
    // Shown, not run as a modal loop, so the test keeps control. The showing matters too, since
    // isVisible() is false for every child of a window that is not shown.
    screen->show();
    return screen;
  }

  // click() runs the button's handler before it returns, so state and cells can be checked on the
  // next line. Qt also lets it work on a hidden button, which some tests use to force a step the
  // user could not take.
  static void Generate(Screen& screen) { screen.Button(1030)->click(); }
  static QString Cell(const Screen& screen, int rect_id) {
    return screen.Display()->TextAt(rect_id);
  }
  // Reads the state at the moment of the call, so it has to be called after Generate() and again
  // for each new question.
  static QString Name() { return QString::fromStdString(State().csProgramChemicalName); }
  static QString Formula() { return QString::fromStdString(State().csProgramChemicalFormula); }
  static QPlainTextEdit* Answer(const Screen& screen) { return screen.MultiLineEdit(1028); }
  static bool Visible(const Screen& screen, int id) { return screen.Control(id)->isVisible(); }

  // Stands in for the platform and records messages, help topics and exits. Being a member, it
  // exists before SetUp() runs and starts afresh with each test.
  testing::RecordingPlatform platform;
};

TEST_F(NamingScreenTest, OpensWithTheModesCaptionTheBoxesOfTheStateAndNothingPainted) {
  const std::pair<int, const char*> modes[] = {
      {51, "Generate Name"}, {52, "Generate Formula"}, {53, "Generate Another"}};
  // Both options are set in the state, not clicked, to prove that opening a screen carries them
  // into boxes 1036 and 1037.
  State().iDisplayAnswers = 1;
  State().iTotallyRand = 1;
  // Alternating flags show up a box tied to its neighbour's flag: the second, fourth, sixth and
  // eighth must tick 1039, 1041, 1044 and 1046 and leave the four others empty.
  const Categories categories{0, 1, 0, 1, 0, 1, 0, 1};
  for (const auto& [mode, caption] : modes) {
    auto screen = Open(mode, categories);
    EXPECT_EQ(screen->objectName(), "133");
    EXPECT_EQ(screen->windowTitle(), "Name -> Structure -> Name");
    EXPECT_EQ(screen->Caption(1030), caption);
    // Opening copies the mode chosen in the menu into the current direction, which the later
    // handlers go by.
    EXPECT_EQ(State().eScn4_NameFormulaeCurrent, mode);
    for (const int hidden : {1028, 1029, 1032, 1051}) EXPECT_FALSE(Visible(*screen, hidden));
    for (const int id : {1036, 1037, 1039, 1041, 1044, 1046}) EXPECT_EQ(screen->GetCheck(id), 1);
    for (const int id : {1038, 1040, 1043, 1045}) EXPECT_EQ(screen->GetCheck(id), 0);
    for (const int id : screen->Display()->RectIds()) EXPECT_TRUE(Cell(*screen, id).isEmpty());
    EXPECT_FALSE(screen->bLabelsDrawn);
    EXPECT_EQ(screen->csBlankLine, std::string(77, ' '));
  }
  // The lists were rebuilt from the boxes: harder cations, non-metals and harder acids.
  EXPECT_EQ(State().sCations[0].iType, TYPE_CATION_HARDER);
  EXPECT_EQ(State().sAnions[0].iType, TYPE_ANION_HARDER);
}

TEST_F(NamingScreenTest, EveryRectangleHasANameForScreenReaders) {
  auto screen = Open(51);
  const std::vector<int> ids = screen->Display()->RectIds();
  // The size is asserted, not just expected, because the loop below asks for children 0 to 9 and
  // would otherwise go on with ones that do not exist.
  ASSERT_EQ(ids.size(), 10u);
  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(screen->Display());
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->childCount(), 10);
  std::set<QString> labels;
  for (int i = 0; i < 10; ++i) {
    labels.insert(pane->child(i)->text(QAccessible::Description));
  }
  // A set drops duplicates, so ten entries from ten rectangles prove that no two share a
  // description; the next line rules out an empty one.
  EXPECT_EQ(labels.size(), 10u) << "distinct";
  EXPECT_EQ(labels.count(QString()), 0u);

  Generate(*screen);
  // The accessible name is the text painted in the rectangle and changes with the question, while
  // the description is its fixed label. Child 1 is the name cell and child 9 the prompt line.
  QAccessibleInterface* name = pane->child(1);
  EXPECT_EQ(name->text(QAccessible::Name), Name());
  EXPECT_EQ(name->text(QAccessible::Description), "Compound name");
  EXPECT_EQ(pane->child(9)->text(QAccessible::Name), kFormulaPrompt);
}

TEST_F(NamingScreenTest, GenerateSetsCaptionAndPromptByDirection) {
  struct Case {
    int mode;
    const char* caption;
    const char* prompt;
  };
  for (const Case& c : {Case{51, "Generate Another Name", kFormulaPrompt},
                        Case{52, "Generate Another Formula", kNamePrompt}}) {
    auto screen = Open(c.mode);
    // The second round starts from the caption the first one set, so it shows that a repeated
    // press keeps the longer caption and the prompt.
    for (int round = 0; round < 2; ++round) {
      Generate(*screen);
      EXPECT_EQ(screen->Caption(1030), c.caption);
      // The caption grows from "Generate Name" to "Generate Another Name", so the button has to
      // grow with it; the check after this one keeps its right edge inside the window.
      EXPECT_GE(screen->Button(1030)->width(), screen->Button(1030)->sizeHint().width())
          << "the caption is not cut";
      EXPECT_LE(screen->Button(1030)->geometry().right(), screen->width());
      EXPECT_EQ(screen->csPrompt, c.prompt);
      EXPECT_EQ(Cell(*screen, Screen::kPromptLine), c.prompt);
      EXPECT_EQ(State().eScn4_NameFormulaeCurrent, c.mode);
      EXPECT_TRUE(Visible(*screen, 1028));
      EXPECT_TRUE(Answer(*screen)->toPlainText().isEmpty());
      EXPECT_FALSE(Visible(*screen, 1029));
      EXPECT_FALSE(Visible(*screen, 1032));
      EXPECT_EQ(Cell(*screen, Screen::kNameLabel), "Compound Name");
      EXPECT_EQ(Cell(*screen, Screen::kFormulaLabel), "Compound Formulae");
      EXPECT_EQ(Cell(*screen, Screen::kInputLabel), "Students Input");
    }
  }
}

TEST_F(NamingScreenTest, BothDirectionsDrawnAtRandomUnderOneCaption) {
  auto screen = Open(53);
  std::set<int> directions;
  // Twelve rounds are enough to meet both directions with the generator at its fixed start. A
  // change in how many random numbers a question uses could call for another count.
  for (int round = 0; round < 12; ++round) {
    Generate(*screen);
    // In mode 53 the current direction is replaced by the one drawn, 51 or 52, so it must be read
    // after each Generate().
    const int direction = State().eScn4_NameFormulaeCurrent;
    directions.insert(direction);
    EXPECT_EQ(screen->Caption(1030), "Generate Another");
    EXPECT_EQ(Cell(*screen, Screen::kPromptLine), direction == 51 ? kFormulaPrompt : kNamePrompt);
    // The question shown follows the direction drawn.
    EXPECT_EQ(Cell(*screen, Screen::kNameCell), direction == 51 ? Name() : QString());
    EXPECT_EQ(Cell(*screen, Screen::kFormulaCell), direction == 52 ? Formula() : QString());
  }
  // Comparing the whole set proves two things at once: both directions came up, and no other
  // value, 53 included, was left as the current direction.
  EXPECT_EQ(directions, (std::set<int>{51, 52}));
}

TEST_F(NamingScreenTest, EachKindShowsItsNameAndFormulaInTheRightCells) {
  struct Kind {
    Categories categories;
    int name_type;
  };
  const Kind kinds[] = {{kTypeI, NAME_TYPE_I},
                        {kTypeII, NAME_TYPE_II},
                        {kTypeIII, NAME_TYPE_III},
                        {kAcids, NAME_ACID}};
  for (const Kind& kind : kinds) {
    for (const int mode : {51, 52}) {
      for (const int display_answers : {0, 1}) {
        // Set before Open(), so the option is already in force at the first question. Kinds, modes
        // and settings make 4 x 2 x 2 = 16 screens.
        State().iDisplayAnswers = display_answers;
        auto screen = Open(mode, kind.categories);
        Generate(*screen);
        SCOPED_TRACE(::testing::Message() << "kind " << kind.name_type << " mode " << mode
                                          << " display " << display_answers);
        EXPECT_EQ(State().eNameType, kind.name_type);
        // No message means the selection was accepted, which for the non-metals and the acids also
        // proves that no anion box is needed.
        EXPECT_TRUE(platform.messages.empty());
        // Asserted because the cell checks compare against the state: if no compound had been set,
        // they could match its initial text and prove nothing.
        ASSERT_NE(State().csProgramChemicalFormula, INIT_CSTRING);
        // A cell is filled if it is the given side or if answers are displayed. Mode 51 without
        // the option shows the name alone; with it, both cells are filled.
        const bool name_shown = mode == 51 || display_answers == 1;
        const bool formula_shown = mode == 52 || display_answers == 1;
        EXPECT_EQ(Cell(*screen, Screen::kNameCell), name_shown ? Name() : QString());
        EXPECT_EQ(Cell(*screen, Screen::kFormulaCell), formula_shown ? Formula() : QString());
        EXPECT_TRUE(Cell(*screen, Screen::kInputCell).isEmpty());
      }
    }
  }
}

TEST_F(NamingScreenTest, DisplayAnswersTakesEffectAtTheNextGenerate) {
  auto screen = Open(51);
  Generate(*screen);
  // The click changes the state at once but must not repaint the question on screen, or ticking
  // the box would give away the answer being worked on.
  screen->CheckBox(1036)->click();
  EXPECT_EQ(State().iDisplayAnswers, 1);
  EXPECT_TRUE(Cell(*screen, Screen::kFormulaCell).isEmpty());
  Generate(*screen);
  EXPECT_EQ(Cell(*screen, Screen::kFormulaCell), Formula());
  EXPECT_EQ(Cell(*screen, Screen::kNameCell), Name());

  screen->CheckBox(1036)->click();
  EXPECT_EQ(State().iDisplayAnswers, 0);
  Generate(*screen);
  EXPECT_TRUE(Cell(*screen, Screen::kFormulaCell).isEmpty());
}

TEST_F(NamingScreenTest, TypingIsEchoedMarkedAndEmptyingClearsTheCell) {
  auto screen = Open(51);
  Generate(*screen);
  Type(Answer(*screen), QStringLiteral("Fe2O3"));
  // One typed text has three forms: the state keeps "Fe2O3" as typed, the echo string puts "_"
  // before each digit to mark a subscript, giving "Fe_2O_3", and the cell reports its text without
  // the marks.
  EXPECT_EQ(State().scsStudentResponse, "Fe2O3");
  EXPECT_EQ(screen->csStudentEcho, "Fe_2O_3");
  EXPECT_EQ(Cell(*screen, Screen::kInputCell), "Fe2O3");
  EXPECT_TRUE(Visible(*screen, 1029));

  // Emptied: the cell is cleared and "Process Answer" stays as it was.
  Answer(*screen)->clear();
  EXPECT_EQ(State().scsStudentResponse, "");
  EXPECT_EQ(screen->csStudentEcho, "");
  EXPECT_TRUE(Cell(*screen, Screen::kInputCell).isEmpty());
  EXPECT_TRUE(Visible(*screen, 1029));

  Generate(*screen);
  EXPECT_FALSE(Visible(*screen, 1029));
  // One character and a backspace empty the box by the keyboard instead of by clear(). The cell
  // must follow, while the button that the first character brought up stays.
  Type(Answer(*screen), QStringLiteral("x"));
  PressKey(Answer(*screen), Qt::Key_Backspace);
  EXPECT_TRUE(Cell(*screen, Screen::kInputCell).isEmpty());
  EXPECT_TRUE(Visible(*screen, 1029)) << "shown by the first keystroke";
}

TEST_F(NamingScreenTest, EchoPaintsTheDigitsAsSubscripts) {
  auto screen = Open(51);
  Generate(*screen);
  // Held by reference before anything is typed; the scans below rely on it showing what is painted
  // later.
  const QImage& image = screen->Display()->Image();
  const DeviceRect cell = screen->Display()->Rect(Screen::kInputCell);
  // Lowest dark row of the ink: a subscript reaches below the letters' base line.
  auto lowest_ink = [&] {
    // Stays -1 when the cell holds no ink, which the assertion on the letters further down
    // catches.
    int lowest = -1;
    for (int y = cell.top; y < cell.bottom; ++y) {
      // The cell may reach beyond the image, so the scan stops at whichever edge comes first;
      // pixel() must not be asked for a column outside the image.
      for (int x = cell.left; x < std::min(cell.right, image.width()); ++x) {
        const QRgb p = image.pixel(x, y);
        // Counts a pixel as ink when it is nearly opaque and its three channels add up to less
        // than 300 of 765, which leaves out the light edge pixels of smoothed letters. Rows are
        // visited downwards, so the last hit is the lowest.
        if (qAlpha(p) > 200 && qRed(p) + qGreen(p) + qBlue(p) < 300) lowest = y;
      }
    }
    return lowest;
  };
  Type(Answer(*screen), QStringLiteral("FeO"));
  // "FeO" has the same letters as "Fe2O3" and none that hangs below the base line, so any ink
  // further down in the second scan comes from the digits.
  const int letters = lowest_ink();
  Answer(*screen)->clear();
  Type(Answer(*screen), QStringLiteral("Fe2O3"));
  const int with_digits = lowest_ink();
  ASSERT_GT(letters, 0);
  EXPECT_GT(with_digits, letters);
}

TEST_F(NamingScreenTest, ReturnInTheAnswerBoxJudgesItAndNeverGoesIntoIt) {
  auto screen = Open(51, kTypeI);
  Generate(*screen);
  // Without the focus in the answer box, Return would be handled elsewhere in the dialog and the
  // rest of the test would prove nothing about the box.
  ASSERT_EQ(screen->focusWidget(), Answer(*screen)) << "the keys go to the answer";
  // Nothing typed: nothing to judge, and the screen stays.
  PressKey(Answer(*screen), Qt::Key_Return);
  EXPECT_TRUE(screen->isVisible());
  EXPECT_TRUE(Answer(*screen)->toPlainText().isEmpty());
  EXPECT_TRUE(Cell(*screen, Screen::kLine1).isEmpty());

  // Shift+Return is tried as well because a plain text box takes it as a line break of its own;
  // both forms must judge the answer and leave "NaCl" unbroken.
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    // Emptied first, or the second pass would append to the first answer and give "NaClNaCl".
    Answer(*screen)->clear();
    Type(Answer(*screen), QStringLiteral("NaCl"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers);
    QCoreApplication::sendEvent(Answer(*screen), &press);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(Answer(*screen)->toPlainText(), "NaCl");
    EXPECT_EQ(State().scsStudentResponse, "NaCl");
    EXPECT_FALSE(Cell(*screen, Screen::kLine1).isEmpty()) << "judged";
  }
}

TEST_F(NamingScreenTest, ARefusedSelectionClearsTheQuestionAndLeavesNothingToJudge) {
  struct Case {
    int mode;
    std::vector<int> untick;
    const char* message;
  };
  // A fresh run has 1038 and 1043 ticked. Unticking both leaves nothing to build from, while
  // unticking 1043 leaves a cation without a partner, and each has its own message.
  const Case cases[] = {
      {51, {1038, 1043}, " Must Select AT LEAST an Acid or [Cation or Non-Metal] with an Anion"},
      {52, {1043}, " Gotta Select an Anion to go with the Cation/Non-Metal! "},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    auto screen = Open(c.mode);
    Generate(*screen);
    // A full round of answering and judging comes first, so that the cells are filled and the
    // buttons are up; only then do the checks below show that the refusal cleared them.
    Type(Answer(*screen), QStringLiteral("answer"));
    screen->Button(1029)->click();
    // Asserted as the starting point: a button that had not been visible would pass the later
    // check for being hidden without anything having hidden it.
    ASSERT_TRUE(Visible(*screen, 1032));
    ASSERT_FALSE(Cell(*screen, Screen::kNameCell).isEmpty());

    for (const int id : c.untick) screen->CheckBox(id)->click();
    Generate(*screen);
    SCOPED_TRACE(c.mode);
    // The whole list is compared, so a second message would fail too; that is why the list is
    // emptied at the top of each case.
    EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
    // Nothing on screen invites an answer: no prompt, no cell of the last question.
    EXPECT_TRUE(Cell(*screen, Screen::kPromptLine).isEmpty());
    EXPECT_EQ(screen->Caption(1030),
              c.mode == 51 ? "Generate Another Name" : "Generate Another Formula");
    EXPECT_TRUE(Cell(*screen, Screen::kFormulaCell).isEmpty());
    EXPECT_TRUE(Cell(*screen, Screen::kInputCell).isEmpty());
    EXPECT_TRUE(Cell(*screen, Screen::kNameCell).isEmpty());
    // The refusal must drop the compound itself and not just its cells, since judging would
    // otherwise still have something to compare with.
    EXPECT_FALSE(screen->HasCompound());
    EXPECT_FALSE(Visible(*screen, 1028)) << "no question, nothing to type";
    EXPECT_FALSE(Visible(*screen, 1029));
    EXPECT_FALSE(Visible(*screen, 1032));

    // Even forced, judging cannot start: no echo brings up "Process Answer", and its click
    // neither ends the program nor reveals anything.
    Answer(*screen)->setPlainText(QStringLiteral("Fe2O3"));
    EXPECT_FALSE(Visible(*screen, 1029));
    // The button is hidden, but click() still runs its handler, so the handler has to see for
    // itself that there is no compound.
    screen->Button(1029)->click();
    EXPECT_TRUE(platform.exits.empty());
    EXPECT_FALSE(Visible(*screen, 1032));
    EXPECT_TRUE(Cell(*screen, Screen::kFormulaCell).isEmpty());

    // A selection that works brings the answer box back.
    for (const int id : c.untick) screen->CheckBox(id)->click();
    Generate(*screen);
    EXPECT_TRUE(screen->HasCompound());
    EXPECT_TRUE(Visible(*screen, 1028));
  }
}

TEST_F(NamingScreenTest, TotallyRandomStaysTickedAndSeedsOnce) {
  auto screen = Open(51);
  // A value wider than 32 bits shows which part becomes the seed: 0x123456789 loses its leading 1
  // and leaves 0x23456789.
  platform.calendar_time = 0x1'2345'6789;
  screen->CheckBox(1037)->click();
  EXPECT_EQ(screen->GetCheck(1037), 1);
  EXPECT_EQ(State().iTotallyRand, 1);
  EXPECT_EQ(RandomState(), 0x2345'6789u) << "the low 32 bits of the time";

  platform.calendar_time = 42;
  // A second click would normally untick the box. The screen keeps it ticked, and the changed time
  // proves that the generator is not seeded again.
  screen->CheckBox(1037)->click();
  EXPECT_EQ(screen->GetCheck(1037), 1);
  EXPECT_EQ(RandomState(), 0x2345'6789u) << "not seeded again";

  // The tick lives in the state and not in the dialog, so a screen opened later in the other mode
  // shows it too.
  auto again = Open(52);
  EXPECT_EQ(again->GetCheck(1037), 1);
}

TEST_F(NamingScreenTest, TheRowLabelsLeaveTheFontSizeAt175) {
  // The starting size is checked first, so that the 175 below can only come from drawing the
  // labels.
  EXPECT_EQ(State().iFontSize, 300);
  auto screen = Open(52);
  Generate(*screen);
  // Opening alone does not draw the labels; the first Generate() does, and sets this flag so that
  // later questions skip the step and its change of the font size.
  EXPECT_TRUE(screen->bLabelsDrawn);
  EXPECT_EQ(State().iFontSize, 175);
  // Drawn once per opening: a size set later is left alone by the next question.
  State().iFontSize = 250;
  Generate(*screen);
  EXPECT_EQ(State().iFontSize, 250);
  // The flag belongs to the dialog, so a new screen draws its labels again and sets the size from
  // 250 to 175.
  auto reopened = Open(52);
  Generate(*reopened);
  EXPECT_EQ(State().iFontSize, 175);
}

TEST_F(NamingScreenTest, ProcessAnswerPreparesTheTextsAndRevealsTheCorrectAnswer) {
  for (const int mode : {51, 52}) {
    auto screen = Open(mode);
    Generate(*screen);
    // The blanks are placed to tell the two prepared texts apart: two in front, a double one
    // inside and one at the end.
    Type(Answer(*screen), QStringLiteral("  so dium  chlo ride "));
    SCOPED_TRACE(mode);
    // The asked side must be blank before judging, otherwise the checks for "revealed" further
    // down would pass without a reveal.
    EXPECT_TRUE(Cell(*screen, mode == 51 ? Screen::kFormulaCell : Screen::kNameCell).isEmpty());
    screen->Button(1029)->click();
    // Only the leading blanks go here; the double one inside and the last one stay. The text on
    // the next line has lost them all.
    EXPECT_EQ(State().scsStudentResponseNLB, "so dium  chlo ride ");
    EXPECT_EQ(State().scsStudentResponseNoBlanks, "sodiumchloride");
    // A wrong answer: the prompt asks again and "Process Answer" stays for another try.
    EXPECT_EQ(screen->csPrompt, TryAgainPrompt(mode));
    EXPECT_TRUE(Visible(*screen, 1029));
    EXPECT_TRUE(Visible(*screen, 1032));
    EXPECT_EQ(Cell(*screen, Screen::kNameCell), Name()) << "shown or revealed";
    EXPECT_EQ(Cell(*screen, Screen::kFormulaCell), Formula()) << "shown or revealed";
    EXPECT_EQ(Cell(*screen, Screen::kInputCell), "  so dium  chlo ride ") << "the echo as typed";
    EXPECT_TRUE(platform.exits.empty());
  }
}

TEST_F(NamingScreenTest, AWrongTypeIINameShowsItsThreeLinesInTheirColours) {
  auto screen = Open(52, kTypeII);
  Generate(*screen);
  // A reference to the live state, so later reads see later questions and answers. The metal is
  // copied below instead, to keep it as it was when the question was posed.
  const ProgramState& s = State();
  ASSERT_EQ(s.eNameType, NAME_TYPE_II);
  const CationRecord metal = s.sCationSelected;
  // The name without its charge mark.
  Type(Answer(*screen), QString::fromStdString(metal.Name + " " + s.csCompleteAnionName));
  screen->Button(1029)->click();
  // The sign and the size are written apart: a charge of 3 gives "+" and "3", so the remark ends
  // in '+3'. std::abs keeps a negative charge from getting two signs.
  const std::string sign = metal.Charge < 0 ? "-" : "+";
  const std::string remark = " Cation is correct: TYPE II needs Roman Numeral '" +
                             s.csRomanNumeral + "' for '" + metal.Symbol + "' '" + sign +
                             std::to_string(std::abs(metal.Charge)) + "'";
  const DisplayArea& display = *screen->Display();
  EXPECT_EQ(Cell(*screen, Screen::kLine1), "***** WRONG ANSWER *****");
  EXPECT_EQ(display.ColorAt(Screen::kLine1), COLOR_FAULT_RED);
  EXPECT_EQ(Cell(*screen, Screen::kLine2), QString::fromStdString(remark));
  EXPECT_EQ(display.ColorAt(Screen::kLine2), COLOR_FAULT_RED);
  // The anion is judged apart from the cation, so its line is black even though the answer as a
  // whole is wrong.
  EXPECT_EQ(Cell(*screen, Screen::kLine3), "Anion is correct");
  EXPECT_EQ(display.ColorAt(Screen::kLine3), COLOR_BLACK);
  EXPECT_EQ(Cell(*screen, Screen::kPromptLine), TryAgainPrompt(52));
  EXPECT_EQ(display.ColorAt(Screen::kPromptLine), COLOR_FAULT_RED);

  // Judged again, right this time: the prompt line is cleared and the question closed.
  Answer(*screen)->clear();
  Type(Answer(*screen), QString::fromStdString(s.csProgramChemicalName));
  screen->Button(1029)->click();
  EXPECT_EQ(Cell(*screen, Screen::kLine1), "CORRECT ANSWER");
  EXPECT_EQ(display.ColorAt(Screen::kLine1), COLOR_BLACK);
  EXPECT_TRUE(Cell(*screen, Screen::kLine2).isEmpty());
  EXPECT_TRUE(Cell(*screen, Screen::kPromptLine).isEmpty());
  EXPECT_FALSE(Visible(*screen, 1029));
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NamingScreenTest, ShowWhyOpensTheTopicOfTheDirectionAndKind) {
  struct Case {
    Categories categories;
    int to_structure;
    int to_name;
  };
  // Each kind has two topics, four apart: 1004 to 1007 when the formula was asked and 1008 to 1011
  // when the name was. An acid in mode 51 opens 1004, in mode 52 it opens 1008.
  const Case cases[] = {
      {kAcids, 1004, 1008}, {kTypeI, 1005, 1009}, {kTypeII, 1006, 1010}, {kTypeIII, 1007, 1011}};
  for (const Case& c : cases) {
    for (const int mode : {51, 52}) {
      auto screen = Open(mode, c.categories);
      Generate(*screen);
      // Show Why appears only after an answer has been judged, so an arbitrary wrong one is given
      // first.
      Type(Answer(*screen), QStringLiteral("x"));
      screen->Button(1029)->click();
      int topic_seen = 0;
      // The topic is read inside the hook, at the moment help is opened. It starts at 0, which no
      // case expects, so a hook that is not called fails the test.
      platform.on_help = [&] { topic_seen = State().eHelp_Data; };
      screen->Button(1032)->click();
      EXPECT_EQ(topic_seen, mode == 51 ? c.to_structure : c.to_name) << State().eNameType;
      EXPECT_TRUE(screen->isVisible());
    }
  }
}

TEST_F(NamingScreenTest, InconsistenciesEndTheProgramWithTheirTexts) {
  struct Case {
    int mode;
    std::function<void(Screen&)> act;
    const char* text;
  };
  // Brings a screen to the point where Show Why is available. The cases then spoil one state
  // value, so that the handler meets a combination the screen itself does not produce.
  auto process = [](Screen& screen) {
    Generate(screen);
    Type(Answer(screen), QStringLiteral("x"));
    screen.Button(1029)->click();
  };
  const Case cases[] = {
      {51,
       [](Screen& screen) {
         // Opening has set the direction to 51. Zero is neither a direction nor the random mode,
         // so Generate cannot choose a side.
         State().eScn4_NameFormulaeCurrent = 0;
         Generate(screen);
       },
       "ERROR CScreen_4_1::S41_2_OnBnClicked41GenerateName-3"},
      {51,
       [](Screen& screen) {
         Generate(screen);
         Type(Answer(screen), QStringLiteral("x"));
         // 53 is valid as a choice in the menu but not as the direction of a question, since
         // drawing one replaces it by 51 or 52. Judging therefore treats it as an error.
         State().eScn4_NameFormulaeCurrent = 53;
         screen.Button(1029)->click();
       },
       "ERROR CScreen_4_1::S41_1_OnBnClicked41ProcessData()-1"},
      {51,
       [](Screen& screen) {
         // Takes away the compound and then calls the painting step directly, because the button
         // would generate a new compound first.
         ResetProblemState();
         screen.S41_53_Putup_Correct_Formulae();
       },
       "CScreen_4_1::S41_53_Putup_Correct_Formulae-1 csProgramChemicalFormula ERROR"},
      {51,
       [&](Screen& screen) {
         process(screen);
         State().eNameType = NAME_UNDEFINED;
         screen.Button(1032)->click();
       },
       "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-1"},
      {52,
       [&](Screen& screen) {
         process(screen);
         State().eNameType = NAME_UNDEFINED;
         screen.Button(1032)->click();
       },
       "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-2"},
      {53,
       [&](Screen& screen) {
         process(screen);
         State().eScn4_NameFormulaeCurrent = 53;
         screen.Button(1032)->click();
       },
       "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-3"},
  };
  for (const Case& c : cases) {
    // The expected record names 1003 as the one help topic, so topics from an earlier case must
    // not be left in the list.
    platform.help_topics.clear();
    auto screen = Open(c.mode);
    EXPECT_PROGRAM_ENDS(c.act(*screen), 1, "help topics [1003]",
                        "error \"" + std::string(c.text) + "\"")
        << c.text;
  }

  State().eScn3_NameFormulaeSelection = 54;
  // The mode is checked during construction, so the declaration itself is the statement that ends
  // the program; 54 lies just past the three modes 51 to 53.
  EXPECT_PROGRAM_ENDS(Screen screen, 1,
                      "error \"ERROR CScreen_4_1::OnInitDialog eScn3_NameFormulaeSelection\"");
}

// What the name and formula checks call to paint their verdict.
TEST_F(NamingScreenTest, MessageLinesPaintInTheirColours) {
  auto screen = Open(52);
  Generate(*screen);
  screen->Show_Message_Line({1, "CORRECT ANSWER", TextRole::kNormal});
  screen->Show_Message_Line({3, "anion wrong", TextRole::kFault});
  EXPECT_EQ(Cell(*screen, Screen::kLine1), "CORRECT ANSWER");
  EXPECT_EQ(screen->Display()->ColorAt(Screen::kLine1), COLOR_BLACK);
  EXPECT_EQ(Cell(*screen, Screen::kLine3), "anion wrong");
  EXPECT_EQ(screen->Display()->ColorAt(Screen::kLine3), COLOR_FAULT_RED);
  EXPECT_TRUE(Cell(*screen, Screen::kLine2).isEmpty());

  // Clears the prompt alone; the verdict lines must survive, as they do when a right answer closes
  // the question.
  screen->Clear_Prompt_Line();
  EXPECT_TRUE(Cell(*screen, Screen::kPromptLine).isEmpty());
  EXPECT_EQ(Cell(*screen, Screen::kLine1), "CORRECT ANSWER");

  // A new question clears the lines.
  Generate(*screen);
  EXPECT_TRUE(Cell(*screen, Screen::kLine1).isEmpty());
  EXPECT_TRUE(Cell(*screen, Screen::kLine3).isEmpty());
}

// Generates until the question asks for this formula of an ionic or molecular compound (the
// pick is random but the same in every run).
bool GenerateUntilFormulaAsked(Screen& screen, const std::string& formula) {
  const ProgramState& s = State();
  // The bound turns a formula the ticked categories cannot give into a false result instead of an
  // endless loop. Callers assert the result, since the rest of their test depends on that question
  // being on screen.
  for (int tries = 0; tries < 1000; ++tries) {
    screen.Button(1030)->click();
    // The formula alone is not enough: acids are left out by their kind, and the direction must be
    // the one that shows the name, or the formula would be given and not asked.
    if (s.csProgramChemicalFormula == formula && s.eNameType != NAME_ACID &&
        s.eScn4_NameFormulaeCurrent == NAME_TO_STRUCT) {
      return true;
    }
  }
  return false;
}

// One expected rectangle. The colour is checked along with the text, because the same kind of line
// can be a remark in black or a fault in red.
struct Painted {
  int rect_id;
  const char* text;
  ColorRef color;
};

void ExpectPainted(const Screen& screen, const std::vector<Painted>& expected) {
  for (const Painted& p : expected) {
    // The expectations do not stop the loop, so one run reports every rectangle that differs. An
    // empty text checks that a line was cleared, and its colour is then expected to be black.
    EXPECT_EQ(screen.Display()->TextAt(p.rect_id).toStdString(), p.text) << p.rect_id;
    EXPECT_EQ(screen.Display()->ColorAt(p.rect_id), p.color) << p.rect_id << ": " << p.text;
  }
}

TEST_F(NamingScreenTest, AWrongFormulaIsDiagnosedAndAskedAgainARightOneClosesTheQuestion) {
  auto screen = Open(51, Categories{0, 0, 1, 0, 1, 0, 0, 0});
  // Iron of charge 3 with sulfate of charge -2 balances at 2 x 3 = 3 x 2, hence Fe2(SO4)3: it has
  // a subscript on both ions and needs brackets, so each part can be judged apart.
  ASSERT_TRUE(GenerateUntilFormulaAsked(*screen, "Fe2(SO4)3"));
  Type(Answer(*screen), QStringLiteral("Fe2SO4"));
  screen->Button(1029)->click();
  ExpectPainted(
      *screen,
      {{Screen::kLine1, "***** WRONG ANSWER *****", COLOR_FAULT_RED},
       {Screen::kLine2, " Complete CATION Correct ", COLOR_BLACK},
       {Screen::kLine3, "ANION Correct, Subscript Wrong, Should be: (SO4)3", COLOR_FAULT_RED},
       {Screen::kPromptLine,
        "Click in the Box below, then enter the COMPOUND FORMULAE - ***** TRY AGAIN *****",
        COLOR_FAULT_RED},
       {Screen::kFormulaCell, "Fe2(SO4)3", COLOR_BLACK}});
  EXPECT_TRUE(Visible(*screen, 1029)) << "another try";
  EXPECT_TRUE(Visible(*screen, 1032));
  // A wrong answer leaves the question open and the caption as it was; the right one below closes
  // it and puts back "Generate Name".
  EXPECT_EQ(screen->Caption(1030), "Generate Another Name");

  Answer(*screen)->clear();
  Type(Answer(*screen), QStringLiteral("Fe2(SO4)3"));
  screen->Button(1029)->click();
  ExpectPainted(*screen, {{Screen::kLine1, "CORRECT ANSWER", COLOR_BLACK},
                          {Screen::kLine2, "", COLOR_BLACK},
                          {Screen::kLine3, "", COLOR_BLACK},
                          {Screen::kPromptLine, "", COLOR_BLACK}});
  EXPECT_FALSE(Visible(*screen, 1029));
  EXPECT_TRUE(Visible(*screen, 1032));
  EXPECT_EQ(screen->Caption(1030), "Generate Name");
  EXPECT_TRUE(platform.exits.empty());
}

// Return judges the answer as typed; a line break that comes in with pasted text still counts as
// a blank.
TEST_F(NamingScreenTest, AnAnswerEndedWithReturnIsJudgedAsTyped) {
  struct Case {
    const char* label;
    int mode;
    bool pasted_line_break;
    const char* line1;  // nullptr: "CORRECT ANSWER"
  };
  const Case cases[] = {
      {"name", 52, false, nullptr},
      {"formula", 51, false, nullptr},
      {"formula pasted with a line break", 51, true, "ALMOST Correct ANSWER, Extra Blanks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto screen = Open(c.mode, kTypeI);
    Generate(*screen);
    // Taken from the state after Generate(), so the answer is right whatever compound was drawn,
    // and the verdict depends only on how it is entered.
    const QString answer = c.mode == 52 ? Name() : Formula();
    if (c.pasted_line_break) {
      // Set as a whole, because a Return sent as a key would judge the answer instead of entering
      // the break. The break counts as an extra blank, which gives the "ALMOST" verdict.
      Answer(*screen)->setPlainText(answer + "\n");
    } else {
      Type(Answer(*screen), answer);
    }
    PressKey(Answer(*screen), Qt::Key_Return);
    EXPECT_EQ(Cell(*screen, Screen::kLine1),
              c.line1 != nullptr ? QString::fromLatin1(c.line1) : QStringLiteral("CORRECT ANSWER"));
    // Even the almost correct answer closes the question: the button for another try is gone in
    // all three cases.
    EXPECT_FALSE(Visible(*screen, 1029));
    EXPECT_TRUE(screen->isVisible());
  }
}

// Generates until the problem on screen is the one wanted; false when none came.
bool GenerateUntil(Screen& screen, const std::function<bool(const ProgramState&)>& wanted) {
  for (int tries = 0; tries < 1000; ++tries) {
    screen.Button(1030)->click();
    // The test is made after each click and stops at the first match, so the matching question
    // stays on screen unanswered for the caller.
    if (wanted(State())) return true;
  }
  return false;
}

TEST_F(NamingScreenTest, ANameTypedForTheFormulaIsToldSoAndOnlySo) {
  auto screen = Open(51, kTypeI);
  Generate(*screen);
  Type(Answer(*screen), Name());
  screen->Button(1029)->click();
  ExpectPainted(
      *screen, {{Screen::kLine1, "***** WRONG ANSWER *****", COLOR_FAULT_RED},
                {Screen::kLine2, " A FORMULA is asked: you typed a name", COLOR_FAULT_RED},
                {Screen::kLine3, "", COLOR_BLACK},
                {Screen::kPromptLine,
                 "Click in the Box below, then enter the COMPOUND FORMULAE - ***** TRY AGAIN *****",
                 COLOR_FAULT_RED}});
  EXPECT_TRUE(Visible(*screen, 1029));
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NamingScreenTest, AFormulaTypedForTheNameIsToldSoAndOnlySo) {
  // Non-metals alone make sure that the formula is recognised for molecular compounds too, not
  // just for ionic ones.
  auto screen = Open(52, kTypeIII);
  Generate(*screen);
  Type(Answer(*screen), Formula());
  screen->Button(1029)->click();
  ExpectPainted(*screen,
                {{Screen::kLine1, "***** WRONG ANSWER *****", COLOR_FAULT_RED},
                 {Screen::kLine2, " A NAME is asked: you typed a formula", COLOR_FAULT_RED},
                 {Screen::kLine3, "", COLOR_BLACK},
                 {Screen::kPromptLine, TryAgainPrompt(52), COLOR_FAULT_RED}});
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NamingScreenTest, AClassicalNameIsToldWithTheStockNameOfTheCourse) {
  auto screen = Open(52, kTypeII);
  // The iron must carry charge 3, because "ferrous" stands for charge 2. The answer then has two
  // faults, an old name and a wrong charge, and one remark has to cover both.
  ASSERT_TRUE(GenerateUntil(*screen, [](const ProgramState& s) {
    return s.sCationSelected.Symbol == "Fe" && s.sCationSelected.Charge == 3;
  }));
  Type(Answer(*screen), QString::fromStdString("ferrous " + State().csCompleteAnionName));
  screen->Button(1029)->click();
  ExpectPainted(
      *screen,
      {{Screen::kLine1, "***** WRONG ANSWER *****", COLOR_FAULT_RED},
       {Screen::kLine2,
        " Cation 'ferrous' is the classical name of iron (II), wrong charge: write iron (III)",
        COLOR_FAULT_RED},
       {Screen::kLine3, "Anion is correct", COLOR_BLACK},
       {Screen::kPromptLine, TryAgainPrompt(52), COLOR_FAULT_RED}});
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NamingScreenTest, AFormulaTypedWithSubscriptDigitsIsRight) {
  auto screen = Open(51, Categories{0, 0, 1, 0, 1, 0, 0, 0});
  ASSERT_TRUE(GenerateUntilFormulaAsked(*screen, "Fe2(SO4)3"));
  // The subscript digits are characters of their own and not marked-up 2, 4 and 3. Each fits in
  // one QChar, so Type() sends it as one key, and the checker must read the whole as Fe2(SO4)3.
  Type(Answer(*screen), QString::fromUtf8("Fe\u2082(SO\u2084)\u2083"));
  screen->Button(1029)->click();
  ExpectPainted(*screen, {{Screen::kLine1, "CORRECT ANSWER", COLOR_BLACK},
                          {Screen::kPromptLine, "", COLOR_BLACK}});
  EXPECT_FALSE(Visible(*screen, 1029));
}

TEST_F(NamingScreenTest, CategoryBoxesSetTheirFlagsAndRebuildTheLists) {
  auto screen = Open(51);
  const int before = State().iSSSMaxCation_Loc;
  screen->CheckBox(1040)->click();
  EXPECT_EQ(State().iCationMulti, 1);
  // The group's maximum is the index of its last entry, so it adds that number plus one to the
  // list.
  EXPECT_EQ(State().iSSSMaxCation_Loc, before + State().iMaxCationMulti + 1);
  screen->CheckBox(1038)->click();
  EXPECT_EQ(State().iCationSingle, 0);
  // With the first group unticked the list is rebuilt from its start, so the next ticked group now
  // begins at index 0.
  EXPECT_EQ(State().sCations[0].iType, TYPE_CATION_MULTI);
  // These start unticked, so one click each turns them on. Every cation group but 1038 is then in
  // the list, which is why its entries are taken off the full 54 below.
  for (const int id : {1039, 1041, 1044, 1045, 1046}) screen->CheckBox(id)->click();
  EXPECT_EQ(State().iSSSMaxCation_Loc, 54 - (State().iMaxCationSingle + 1));
  EXPECT_EQ(State().iiSSSMaxAnion_Loc, 27);
}

TEST_F(NamingScreenTest, ExitPgmEndsTheProgramWithCode1) {
  auto screen = Open(51);
  EXPECT_PROGRAM_ENDS(screen->Button(1034)->click(), 1);
}

TEST_F(NamingScreenTest, BackClosesTheScreen) {
  auto screen = Open(51);
  screen->Button(2)->click();
  EXPECT_FALSE(screen->isVisible());
  // Button 2 rejects the dialog and returns to the caller; unlike the exit button, it must not end
  // the program.
  EXPECT_EQ(screen->result(), QDialog::Rejected);
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(NamingScreenTest, ThePickersCategoriesReachTheBoxes) {
  {
    // The inner block destroys the picker before the screen opens, so the choice can reach the
    // boxes only through the state.
    CSWDebug picker;
    picker.CheckBox(1061)->click();
  }
  auto screen = Open(51);
  // The picker's choice gives the same two ticks as kTypeII, and the question drawn below is of
  // that kind.
  EXPECT_EQ(screen->GetCheck(1040), 1);
  EXPECT_EQ(screen->GetCheck(1043), 1);
  for (const int id : {1038, 1039, 1041, 1044, 1045, 1046}) EXPECT_EQ(screen->GetCheck(id), 0);
  Generate(*screen);
  EXPECT_EQ(State().eNameType, NAME_TYPE_II);
}

// Weak spots first ------------------------------------------------------------------------

constexpr int kWeakSpotsFirst = 1052;
constexpr int kReason = 1053;

bool SulfateAsked() {
  return State().sAnionSelected.Symbol == "SO4";
}

// Answers each question right until one on sulfate is asked; false when none came.
bool AnswerRightUntilSulfate(Screen& screen, int questions) {
  // Returns as soon as sulfate is asked, leaving that question unanswered for the caller. The
  // others are answered with the formula from the state, so this works only in the direction that
  // asks for the formula.
  for (int i = 0; i < questions; ++i) {
    screen.Button(1030)->click();
    if (SulfateAsked()) return true;
    // Setting the text runs the same echo as typing and so brings up the button clicked next.
    screen.MultiLineEdit(1028)->setPlainText(
        QString::fromStdString(State().csProgramChemicalFormula));
    screen.Button(1029)->click();
  }
  return false;
}

TEST_F(NamingScreenTest, WithWeakSpotsFirstASulfateWrittenAsSulfiteComesBackWithinFive) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  // Declared after the folder and so destroyed before it: the database is closed by the time its
  // folder is removed.
  ProgressRecorder recorder(data.filePath(QStringLiteral("progress.sqlite")));
  // Installed before the screen is opened, so that the answers given there reach this record.
  InstallRecorder(&recorder);
  // The college book's sulfate is a simple anion.
  auto screen = Open(51, kTypeI);
  screen->CheckBox(kWeakSpotsFirst)->click();
  // Up to 40 questions may pass before the first sulfate; after the wrong answer just five are
  // allowed, which is what shows that the box brings it back.
  ASSERT_TRUE(AnswerRightUntilSulfate(*screen, 40));
  QString sulfite = Formula();
  // Changes only the oxygen count, as from Na2SO4 to Na2SO3, so the cation and the subscripts stay
  // right and the error counts against the anion.
  sulfite.replace(QStringLiteral("SO4"), QStringLiteral("SO3"));
  Type(Answer(*screen), sulfite);
  screen->Button(1029)->click();
  ASSERT_EQ(Cell(*screen, Screen::kLine1), "***** WRONG ANSWER *****");

  ASSERT_TRUE(AnswerRightUntilSulfate(*screen, 5)) << "sulfate within five questions";
  EXPECT_TRUE(Visible(*screen, kReason));
  EXPECT_TRUE(
      screen->Caption(kReason).startsWith(QStringLiteral("Why this one: again: sulfate, wrong ")))
      << screen->Caption(kReason).toStdString();
  screen->Button(2)->click();
  // The recorder is a local object, so its pointer is taken back before it goes out of scope. The
  // progress window gets it directly and does not need it installed.
  InstallRecorder(nullptr);

  // The progress window's items view lists it as still being learnt.
  ProgressWindow window(recorder);
  window.show();
  window.ComboBox(ProgressWindow::kViewBox)->setCurrentIndex(1);
  const QTableWidget* table = window.Table(ProgressWindow::kTable);
  const auto rows = table->findItems(QStringLiteral("sulfate (name to formula)"), Qt::MatchExactly);
  // Asserted because front() on an empty list is undefined. One row also shows that the repeated
  // sulfate questions were gathered into one item.
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(table->item(rows.front()->row(), 2)->text(), QStringLiteral("learning"));
}

TEST_F(NamingScreenTest, WeakSpotsFirstStartsOffAndIsReachedByTabAndByItsAltLetter) {
  auto screen = Open(51);
  QCheckBox* box = screen->CheckBox(kWeakSpotsFirst);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isChecked());
  Generate(*screen);
  EXPECT_FALSE(Visible(*screen, kReason)) << "off, nothing says why";

  // Tab goes from the options above it to it, and on to the categories.
  std::vector<int> order;
  QWidget* at = screen->CheckBox(1036);
  for (int i = 0; i < 3; ++i) {
    // The focus chain also holds widgets that Tab passes over. The loop moves at least one step,
    // then skips those that are hidden or take no focus from Tab, so it stops where the key would.
    do {
      at = at->nextInFocusChain();
    } while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible());
    order.push_back(at->objectName().toInt());
  }
  EXPECT_EQ(order, (std::vector<int>{1037, kWeakSpotsFirst, 1038}));

  // Its letter is its own: no push button of the screen has it, shown or kept for later.
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("&W"))) << box->text().toStdString();
  // findChildren also returns hidden buttons, so a letter clash that would show only after a
  // question is found here too.
  for (QPushButton* button : screen->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->text().contains(QStringLiteral("&W"), Qt::CaseInsensitive))
        << button->text().toStdString();
  }
  screen->activateWindow();
  // Shortcuts work only in the active window, so the key is sent after the window has become
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  QTest::keyClick(screen.get(), Qt::Key_W, Qt::AltModifier);
  QTest::qWait(250);  // an Alt+letter clicks a moment later, as seen on screen
  EXPECT_TRUE(box->isChecked());
  Generate(*screen);
  // Ticking the box explains nothing about the question already shown; the reason appears with the
  // next one generated.
  EXPECT_TRUE(Visible(*screen, kReason));
  EXPECT_TRUE(screen->Caption(kReason).startsWith(QStringLiteral("Why this one: ")));
}

// Opened from the mode menu, the screen knows the record: sulfate, got wrong earlier today with
// four answers after it, comes back before anything else.
TEST_F(NamingScreenTest, OpenedByTheProgramItStartsFromTheAnswersOfTheRecord) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  ProgressRecorder recorder(data.filePath(QStringLiteral("progress.sqlite")));
  InstallRecorder(&recorder);
  const std::int64_t now = platform.calendar_time;
  // The answers are stamped a minute back, so they are in the past when the screen asks its
  // question; the clock is put back to now before it opens.
  platform.calendar_time = now - 60;
  // Enters one answered question as the screen would: posed, judged with its one item right or
  // wrong, then left, in that order.
  const auto answered = [&](const PracticeItem& item, bool right) {
    recorder.Posed({Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE, false});
    recorder.Judged({right, right, {}, {{item, right}}});
    recorder.Left();
  };
  answered({ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}, false);
  for (const char* cation : {"Li", "Na", "K", "Mg"}) {
    answered({ItemKind::kCation, std::string("cation ") + cation + " name-to-formula", cation},
             true);
  }
  platform.calendar_time = now;

  testing::SetCategories(kTypeI);
  CScreen_3_1 modes;
  QString reason;
  // Set up before the click, because the menu opens the screen as a modal dialog and the click
  // returns only when that is closed. The function runs inside it and must close it with button 2.
  testing::OnNextModal([&](QWidget* naming) {
    auto* screen = qobject_cast<Screen*>(naming);
    ASSERT_NE(screen, nullptr);
    screen->CheckBox(kWeakSpotsFirst)->click();
    Generate(*screen);
    // Copied out while the dialog is open; the check is made after the modal call has returned.
    reason = screen->Caption(kReason);
    screen->Button(2)->click();
  });
  modes.Button(1017)->click();
  InstallRecorder(nullptr);
  // Sulfate was the first of five recorded answers and this question is the sixth, and 6 - 1 = 5.
  EXPECT_EQ(reason, QStringLiteral("Why this one: again: sulfate, wrong 5 problems ago"));
}

// What assistive technologies are sent, recorded where they listen (tests/with_a11y_bus.sh).
class NamingAnnouncementTest : public NamingScreenTest {
 protected:
  void SetUp() override {
    NamingScreenTest::SetUp();
    // Skipping in SetUp() keeps the test body from running, so a plain run without the bus counts
    // as skipped and not as failed. With the variable set, a bus that does not listen is a
    // failure.
    if (qEnvironmentVariableIsEmpty("VALTORIA_A11Y_BUS")) GTEST_SKIP() << "no screen reader";
    ASSERT_TRUE(testing::AccessibilityRecorder::Listening());
  }
  testing::AccessibilityRecorder recorder;
};

TEST_F(NamingAnnouncementTest, WithWeakSpotsFirstTheReasonIsToldOnceAfterTheQuestion) {
  auto screen = Open(51, kTypeI);
  screen->CheckBox(kWeakSpotsFirst)->click();
  // Throws away what opening and ticking announced, so the list below holds only what Generate()
  // sent.
  testing::AccessibilityRecorder::TakeAlerts();
  Generate(*screen);
  // The whole list is compared, which fixes the order (prompt, question, reason) and shows that
  // nothing is told twice.
  EXPECT_EQ(
      testing::AccessibilityRecorder::TakeAlerts(),
      (std::vector<std::string>{kFormulaPrompt, "Compound name: " + State().csProgramChemicalName,
                                screen->Caption(kReason).toStdString()}));
}

}  // namespace
}  // namespace valtoria
