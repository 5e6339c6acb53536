// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen driven through the real dialog offscreen, with the college book loaded
// and the random numbers of a fresh run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/engine/random.h"
#include "core/help/help_output.h"
#include "core/reactions/weight_text.h"
#include "core/state/program_state.h"
#include "desktop/app/navigation.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/display_area.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

using Screen = CScreen_4_2;
using testing::PressKey;

// These are control ids, the numbers that Button, CheckBox, Control and Caption take. Later tests
// also use bare numbers for the same controls: 1105, for instance, is kCoefBoxes[1]. Every field
// of a problem is typed through the one entry box, 1478, after its select box has been clicked.
constexpr int kGenerate = 1050;
constexpr int kCheck = 1075;
constexpr int kEntry = 1478;
constexpr int kPeriodicTable = 1137;

// The index is the compound's index in Problem().compounds: 0 and 1 are the reactants, 2 and 3 the
// products. So 1109 and 1110 select the coefficient and the formula of the second product. They
// serve levels 3300 to 3302; level 3303 has boxes of its own, listed where its tests need them.
constexpr int kCoefBoxes[] = {1103, 1105, 1107, 1109};
constexpr int kFormulaBoxes[] = {1104, 1106, 1108, 1110};

// Types the text into the widget one key at a time, as a keyboard would.
void Type(QWidget* widget, const QString& text) {
  // Qt's key codes for letters are those of the capitals, so the code comes from the upper-case
  // character while the event's text keeps the case typed: "a" is sent as Key_A with the text "a".
  // sendEvent returns after the widget has handled the key, so a test can look at the result on
  // its next line.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &press);
  }
}

// Tests reach the screen in two ways: through its controls, as a user would, and through
// Problem(), Selection() and the global State(), which hold the expected values and the step
// reached. State() outlives a screen, so options and flags carry over from one screen to the next
// within a test.
class ReactionsScreenTest : public ::testing::Test {
 protected:
  // A derived fixture that overrides this has to call it first, as ReactionsAnnouncementTest does,
  // or its tests would start without the college book and the reset generator.
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    ResetRandomGenerator();
  }

  static std::unique_ptr<Screen> Open(int level) {
    // The constructor takes no level, so the level has to be in the state before the screen is
    // built.
    State().eReactionLevel = level;
    auto screen = std::make_unique<Screen>();
    // isVisible() is false for every child of a window that is not shown, so without this call the
    // visibility checks that expect a hidden control would pass for the wrong reason.
    screen->show();
    return screen;
  }

  static QString Text(const Screen& screen, int rect) { return screen.Display()->TextAt(rect); }
  static ColorRef Color(const Screen& screen, int rect) { return screen.Display()->ColorAt(rect); }
  static bool Visible(const Screen& screen, int id) { return screen.Control(id)->isVisible(); }
  static QPlainTextEdit* Entry(const Screen& screen) { return screen.MultiLineEdit(kEntry); }

  // Selects the field with its box and replaces the entry box's text.
  static void Enter(Screen& screen, int box, const QString& text) {
    // The box comes first because text goes to the field selected at that moment, and selecting a
    // field loads its stored value into the entry box. A click toggles the tick, but a box that
    // gets unticked leaves its field selected, so this also works on a field that was selected
    // before.
    screen.CheckBox(box)->click();
    // This replaces the text in one change and sends no key events. Tests of what happens at each
    // keystroke, such as the refusal of a digit, use Type instead.
    Entry(screen)->setPlainText(text);
  }

  // Enters every coefficient and formula correctly.
  static void EnterAnswer(Screen& screen) {
    // A reference to the live problem, which also receives the entries made below: iActualNumberOf
    // and csReactionFormula are the expected answer, iStuGuessNumberOf and csStuFormula what was
    // typed.
    const auto& c = screen.Problem().compounds;
    for (int k = 0; k < 4; ++k) {
      Enter(screen, kCoefBoxes[k], QString::number(c[k].iActualNumberOf));
      // A level hides the box of a formula it gives: both reactants at 3301, all four compounds at
      // 3302. Those are skipped, so the same helper answers levels 3300, 3301 and 3302.
      if (screen.Control(kFormulaBoxes[k])->isVisible()) {
        Enter(screen, kFormulaBoxes[k], QString::fromStdString(c[k].csReactionFormula));
      }
    }
  }

  // The expected formula of compound k, not the typed one, which is csStuFormula.
  static QString Formula(const Screen& screen, int k) {
    return QString::fromStdString(screen.Problem().compounds[k].csReactionFormula);
  }

  // Stands in for the platform and records message boxes, beeps, help topics and program ends. As
  // a member it exists before SetUp and outlives the screens a test body creates. Many tests
  // finish by checking that exits is empty, which shows that nothing they did ended the program.
  testing::RecordingPlatform platform;
};

// One row of expectations for a level. The two lists of boxes are complete: a box of kSelectBoxes
// or kDisplayBoxes that is missing from its list has to be hidden once a problem exists.
struct LevelCase {
  const char* label;
  int level;
  // The one id among 1139 to 1142 that may be visible at this level.
  int title;
  std::vector<int> select_boxes;   // shown once a problem exists
  std::vector<int> display_boxes;  // shown
  // Indexed like compounds. True means the entry line already shows the formula right after
  // "Generate"; false means it has to be empty there.
  std::array<bool, 4> formula_given;
};

class ReactionsLevelTest : public ReactionsScreenTest,
                           public ::testing::WithParamInterface<LevelCase> {};

// Looks at the screen twice: as opened, when there is nothing to check and no field to select, and
// after "Generate", when the level's own boxes appear.
TEST_P(ReactionsLevelTest, ShowsWhatIsGivenAndAsksForTheRest) {
  const LevelCase& c = GetParam();
  auto screen = Open(c.level);
  for (const int title : {1139, 1140, 1141, 1142}) {
    // Comparing the two truth values tests both directions at once: the level's title is shown and
    // the other three are hidden.
    EXPECT_EQ(Visible(*screen, title), title == c.title) << title;
  }
  EXPECT_FALSE(Visible(*screen, kCheck));
  EXPECT_TRUE(Visible(*screen, 1099));
  EXPECT_FALSE(Visible(*screen, 1096));
  EXPECT_FALSE(Visible(*screen, 1138));
  EXPECT_EQ(Visible(*screen, kPeriodicTable), c.level != 3303);
  for (const SelectBox& b : kSelectBoxes) EXPECT_FALSE(Visible(*screen, b.id)) << b.id;
  EXPECT_TRUE(Text(*screen, kWordEquation).isEmpty());

  screen->Button(kGenerate)->click();
  ASSERT_TRUE(screen->Problem().exists);
  EXPECT_EQ(State().eReactionStep, 3811);
  EXPECT_TRUE(Visible(*screen, kCheck));
  EXPECT_EQ(screen->Caption(kCheck), "Check Equation");
  EXPECT_FALSE(Visible(*screen, kPeriodicTable));
  for (const SelectBox& b : kSelectBoxes) {
    const bool shown =
        std::find(c.select_boxes.begin(), c.select_boxes.end(), b.id) != c.select_boxes.end();
    // A box fails here both when it is missing and when it is shown without being listed. The loop
    // over the display boxes below works the same way.
    EXPECT_EQ(Visible(*screen, b.id), shown) << b.id;
  }
  for (const DisplayBox& d : kDisplayBoxes) {
    const bool shown =
        std::find(c.display_boxes.begin(), c.display_boxes.end(), d.id) != c.display_boxes.end();
    EXPECT_EQ(Visible(*screen, d.id), shown) << d.id;
  }
  const auto& cpd = screen->Problem().compounds;
  EXPECT_TRUE(Text(*screen, kWordEquation).contains(QString::fromStdString(cpd[1].csCpdName)));
  for (int k = 0; k < 4; ++k) {
    // The second argument of FieldRect picks the line: 1 is the line of the user's entries, 0 the
    // line above it for the answer. Formula texts can carry padding, hence trimmed().
    const QString entry = Text(*screen, FieldRect(k, 1, kColFormula)).trimmed();
    EXPECT_EQ(entry, c.formula_given[k] ? Formula(*screen, k) : QString()) << k;
    EXPECT_TRUE(Text(*screen, FieldRect(k, 0, kColCoef)).isEmpty()) << k;
    EXPECT_TRUE(Text(*screen, FieldRect(k, 1, kColCoef)).isEmpty()) << k;
  }
  if (c.level == 3303) {
    EXPECT_EQ(Text(*screen, kMessage), "Enter Formula & Balance");
    EXPECT_EQ(Color(*screen, kMessage), COLOR_ANSWER_BLUE);
    // This message starts at 800, whereas "Correct Answer" and the prompt for a weight, in later
    // tests, start at 650.
    EXPECT_EQ(screen->Display()->Rect(kMessage).left, 800);
    // One reactant's weight is given, the other's asked.
    const std::string words = Text(*screen, kWordEquation).toStdString();
    // A weight of 0 means "not given". If compound 0 has 0, index 1 is taken as the given one, and
    // the next two checks confirm that exactly one of the two reactants has a weight.
    const int given = cpd[0].iGivenWt != 0 ? 0 : 1;
    ASSERT_NE(cpd[given].iGivenWt, 0);
    EXPECT_EQ(cpd[1 - given].iGivenWt, 0);
    // The text is searched as painted, runs of spaces included, so a change in the spacing of the
    // word equation fails here too.
    EXPECT_NE(words.find(S42_Weight_Text(cpd[given].iGivenWt) + " g   " + cpd[given].csCpdName),
              std::string::npos);
    EXPECT_NE(words.find("   ??    g   " + cpd[1 - given].csCpdName), std::string::npos);
  }
}

// The lambda at the end makes the label the last part of the test name, so a failure names
// "Weights" instead of an index. GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, ReactionsLevelTest,
    ::testing::Values(
        LevelCase{"Balance", 3302, 1139, {1103, 1105, 1107, 1109}, {}, {true, true, true, true}},
        LevelCase{"Products",
                  3301,
                  1140,
                  {1103, 1105, 1107, 1109, 1108, 1110},
                  {1115, 1111, 1101},
                  {true, true, false, false}},
        LevelCase{"Reactions",
                  3300,
                  1141,
                  {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110},
                  {1115, 1116, 1111, 1101},
                  {false, false, false, false}},
        LevelCase{"Weights",
                  3303,
                  1142,
                  {1124, 1126, 1128, 1129, 1131, 1132, 1135, 1136},
                  {1115, 1116, 1111, 1101},
                  {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReactionsScreenTest, TheBalancingLevelNeverShowsTheCoefficientsTickedElsewhere) {
  {
    // The inner block destroys this screen before the next one opens, so the tick can reach the
    // balancing level only through State().
    auto reactions = Open(3300);
    reactions->CheckBox(BOX_COEFFICIENTS)->click();
    EXPECT_EQ(State().iShowCoefficients, 1);
  }
  auto screen = Open(3302);
  EXPECT_FALSE(Visible(*screen, BOX_COEFFICIENTS));
  screen->Button(kGenerate)->click();
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Text(*screen, FieldRect(k, 0, kColCoef)).isEmpty()) << k;
  }
  // The option is kept for the other levels.
  EXPECT_EQ(State().iShowCoefficients, 1);
  // A new screen has to take its tick from the state, not start unticked.
  auto again = Open(3300);
  EXPECT_TRUE(again->CheckBox(BOX_COEFFICIENTS)->isChecked());
}

// Covers the three levels that end with the equation. At 3303 the same check leads on to the
// weights, so that level has its own test. The formulas a level gives have to be black as well,
// not just the typed ones.
TEST_F(ReactionsScreenTest, ACorrectEquationIsAnsweredInBlack) {
  for (const int level : {3300, 3301, 3302}) {
    auto screen = Open(level);
    screen->Button(kGenerate)->click();
    EnterAnswer(*screen);
    screen->Button(kCheck)->click();
    EXPECT_EQ(Text(*screen, kMessage), "Correct Answer") << level;
    EXPECT_EQ(Color(*screen, kMessage), COLOR_BLACK) << level;
    EXPECT_EQ(screen->Display()->Rect(kMessage).left, 650);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Color(*screen, FieldRect(k, 1, kColCoef)), COLOR_BLACK) << level << " " << k;
      EXPECT_EQ(Color(*screen, FieldRect(k, 1, kColFormula)), COLOR_BLACK) << level << " " << k;
    }
  }
  EXPECT_TRUE(platform.exits.empty());
}

// The passing check moves the step from 3811 to 3813 on the same screen: the coefficient boxes go
// away and the periodic table button, hidden since "Generate", comes back.
TEST_F(ReactionsScreenTest, ARightEquationInTheWeightsLevelEndsItsEquationPhase) {
  auto screen = Open(3303);
  screen->Button(kGenerate)->click();
  const auto& c = screen->Problem().compounds;
  // The weights level's own boxes in compound order: 1124 and 1126 belong to compound 0, 1135 and
  // 1136 to compound 3.
  const int coef_boxes[] = {1124, 1128, 1131, 1135};
  const int formula_boxes[] = {1126, 1129, 1132, 1136};
  for (int k = 0; k < 4; ++k) {
    Enter(*screen, coef_boxes[k], QString::number(c[k].iActualNumberOf));
    Enter(*screen, formula_boxes[k], Formula(*screen, k));
  }
  screen->Button(kCheck)->click();
  EXPECT_EQ(Text(*screen, kMessage), "Balancing Ok, Enter Weight");
  EXPECT_EQ(Color(*screen, kMessage), COLOR_ANSWER_BLUE);
  EXPECT_EQ(State().eReactionStep, 3813);
  EXPECT_TRUE(Visible(*screen, kPeriodicTable));
  for (const int id : coef_boxes) EXPECT_FALSE(Visible(*screen, id)) << id;
  EXPECT_TRUE(platform.exits.empty());
}

// Sets up three kinds of entry side by side: compound 0 is wrong in both fields, compounds 1 and 3
// are left empty, and compound 2 is right. One check then has to colour each field by its own
// result.
TEST_F(ReactionsScreenTest, WrongAndEmptyEntriesAreRedAfterACheck) {
  auto screen = Open(3300);
  screen->Button(kGenerate)->click();
  const auto& c = screen->Problem().compounds;
  // One more than the right number is wrong whatever problem was drawn.
  Enter(*screen, kCoefBoxes[0], QString::number(c[0].iActualNumberOf + 1));
  // A formula starts with the capital letter of an element, so its lower-case form differs in case
  // alone and still has to count as wrong.
  Enter(*screen, kFormulaBoxes[0], Formula(*screen, 0).toLower());
  Enter(*screen, kCoefBoxes[2], QString::number(c[2].iActualNumberOf));
  Enter(*screen, kFormulaBoxes[2], Formula(*screen, 2));
  screen->Button(kCheck)->click();

  EXPECT_EQ(Text(*screen, kMessage), "Errors in Answer Coef/Form - ReEnter");
  EXPECT_EQ(Color(*screen, kMessage), COLOR_FAULT_RED);
  EXPECT_EQ(Color(*screen, FieldRect(0, 1, kColCoef)), COLOR_FAULT_RED);
  EXPECT_EQ(Color(*screen, FieldRect(0, 1, kColFormula)), COLOR_FAULT_RED);
  // The check fills an empty field with question marks, so that there is something to show in red.
  // A formula field gets a longer text than a coefficient field.
  EXPECT_EQ(Text(*screen, FieldRect(1, 1, kColCoef)), "??");
  EXPECT_EQ(Color(*screen, FieldRect(1, 1, kColCoef)), COLOR_FAULT_RED);
  EXPECT_EQ(Text(*screen, FieldRect(1, 1, kColFormula)), "  ??  ??  ");
  EXPECT_EQ(Color(*screen, FieldRect(1, 1, kColFormula)), COLOR_FAULT_RED);
  EXPECT_EQ(Color(*screen, FieldRect(2, 1, kColCoef)), COLOR_BLACK);
  EXPECT_EQ(Color(*screen, FieldRect(2, 1, kColFormula)), COLOR_BLACK);
  // The check shows the whole answer, in blue.
  for (int k = 0; k < 4; ++k) {
    // No display option is ticked at this point, so it is the check itself that paints the answer
    // line.
    EXPECT_EQ(Text(*screen, FieldRect(k, 0, kColCoef)), QString::number(c[k].iActualNumberOf));
    EXPECT_EQ(Text(*screen, FieldRect(k, 0, kColFormula)).trimmed(), Formula(*screen, k));
    EXPECT_EQ(Color(*screen, FieldRect(k, 0, kColFormula)), COLOR_ANSWER_BLUE);
  }
  // The next keystroke paints the answer lines again by the options, all off here.
  Type(Entry(*screen), "x");
  EXPECT_TRUE(Text(*screen, FieldRect(3, 0, kColFormula)).isEmpty());
}

// Ticks the options one at a time and looks at the line each one should fill, and once at a line
// it should leave alone.
TEST_F(ReactionsScreenTest, DisplayOptionsRepaintOnlyOnceAProblemExists) {
  auto screen = Open(3300);
  screen->CheckBox(BOX_COEFFICIENTS)->click();
  EXPECT_TRUE(Text(*screen, FieldRect(0, 0, kColCoef)).isEmpty());
  // Takes the early tick back, so that "Generate" starts with the option off and the next click
  // turns it on.
  screen->CheckBox(BOX_COEFFICIENTS)->click();
  screen->Button(kGenerate)->click();
  const auto& c = screen->Problem().compounds;
  EXPECT_TRUE(Text(*screen, FieldRect(0, 0, kColCoef)).isEmpty());
  screen->CheckBox(BOX_COEFFICIENTS)->click();
  EXPECT_EQ(Text(*screen, FieldRect(0, 0, kColCoef)), QString::number(c[0].iActualNumberOf));
  screen->CheckBox(BOX_PRODUCT_FORMULA)->click();
  EXPECT_EQ(Text(*screen, FieldRect(3, 0, kColFormula)).trimmed(), Formula(*screen, 3));
  // The option for product formulas must not give away those of the reactants.
  EXPECT_TRUE(Text(*screen, FieldRect(0, 0, kColFormula)).isEmpty());
  screen->CheckBox(BOX_REACTANT_FORMULA)->click();
  EXPECT_EQ(Text(*screen, FieldRect(0, 0, kColFormula)).trimmed(), Formula(*screen, 0));
  screen->CheckBox(BOX_PRODUCT_NAME)->click();
  EXPECT_EQ(Text(*screen, kProductNames).toStdString(), c[2].csCpdName + " + " + c[3].csCpdName);
}

TEST_F(ReactionsScreenTest, ARefusedSelectionLeavesNothingToCheckOrRepaint) {
  auto screen = Open(3300);
  screen->Button(kGenerate)->click();
  // Selects a field while there is still a problem, so that the key typed after the refusal finds
  // a selected field but no problem to store into.
  screen->CheckBox(kCoefBoxes[1])->click();
  const QString before = Text(*screen, kWordEquation);

  testing::SetCategories({0, 0, 0, 0, 0, 0, 1, 0});  // an acid ticked on the naming screen
  screen->Button(kGenerate)->click();
  // The refusal is one message box. ASSERT is used because the rest makes sense only if the
  // problem was refused.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_FALSE(screen->Problem().exists);
  // 3810 is the step without a problem; a successful "Generate" gives 3811.
  EXPECT_EQ(State().eReactionStep, 3810);
  EXPECT_FALSE(Visible(*screen, kCheck));
  for (const SelectBox& b : kSelectBoxes) EXPECT_FALSE(Visible(*screen, b.id)) << b.id;

  for (const DisplayBox& d : kDisplayBoxes) {
    // Uses whatever still offers to repaint. With no problem to paint from, the clicks must
    // neither end the program nor change the word equation.
    if (Visible(*screen, d.id)) screen->CheckBox(d.id)->click();
  }
  Type(Entry(*screen), "7");
  EXPECT_TRUE(platform.exits.empty());
  EXPECT_EQ(Text(*screen, kWordEquation), before) << "the last problem stays painted";

  // With the categories allowed again the same screen has to recover, without being reopened.
  testing::SetCategories(testing::kDefaults);
  screen->Button(kGenerate)->click();
  EXPECT_TRUE(screen->Problem().exists);
  EXPECT_TRUE(Visible(*screen, kCheck));
}

// The hint is painted on the screen; there is no message box and no beep, and the digit is not
// stored in any compound.
TEST_F(ReactionsScreenTest, TypingBeforeSelectingAFieldPointsToTheSelectBoxes) {
  auto screen = Open(3300);
  screen->Button(kGenerate)->click();
  Type(Entry(*screen), "2");
  EXPECT_EQ(Text(*screen, kMessage), "Click CHECK box above to select field");
  EXPECT_EQ(platform.beeps, 0);
  EXPECT_TRUE(platform.messages.empty());
  for (const auto& c : screen->Problem().compounds) EXPECT_EQ(c.iStuGuessNumberOf, 0);
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(ReactionsScreenTest, TheEntryBoxEnforcesTheCoefficientRange) {
  auto screen = Open(3300);
  screen->Button(kGenerate)->click();
  screen->CheckBox(1105)->click();
  // The keys are judged one by one: "1" gives 1 and "12" gives 12, both stored, but "123" is above
  // 99, so the 3 is refused with one beep and one message and the box stays at "12".
  Type(Entry(*screen), "123");
  EXPECT_EQ(Entry(*screen)->toPlainText(), "12");
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"0 (or blank) to 99"});
  EXPECT_EQ(screen->Problem().compounds[1].iStuGuessNumberOf, 12);
  EXPECT_EQ(Text(*screen, FieldRect(1, 1, kColCoef)), "12");

  // Selecting another field and coming back puts the value into the box.
  screen->CheckBox(1106)->click();
  Type(Entry(*screen), "Na2SO4");
  EXPECT_EQ(Text(*screen, FieldRect(1, 1, kColFormula)).trimmed(), "Na2SO4");
  screen->CheckBox(1105)->click();
  EXPECT_EQ(Entry(*screen)->toPlainText(), "12");
  EXPECT_TRUE(screen->CheckBox(1105)->isChecked());
  // At most one box is ticked: selecting the coefficient again has unticked the formula's box.
  EXPECT_FALSE(screen->CheckBox(1106)->isChecked());
  // Unticking keeps the field selected.
  screen->CheckBox(1105)->click();
  EXPECT_FALSE(screen->CheckBox(1105)->isChecked());
  // No box is ticked now, yet the 3 has to reach compound 1, because the selection is kept apart
  // from the tick.
  Entry(*screen)->setPlainText("3");
  EXPECT_EQ(screen->Problem().compounds[1].iStuGuessNumberOf, 3);
}

TEST_F(ReactionsScreenTest, SubscriptDigitsTypedIntoTheEntryAreStoredAsDigits) {
  auto screen = Open(3300);
  screen->Button(kGenerate)->click();
  screen->CheckBox(1106)->click();
  // The subscripts U+2082 and U+2084 have to arrive as plain 2 and 4, or the typed formula could
  // not equal the expected one, which is written with plain digits.
  Type(Entry(*screen), QString::fromUtf8("Na\u2082SO\u2084"));
  EXPECT_EQ(screen->Problem().compounds[1].csStuFormula, "Na2SO4");
  EXPECT_EQ(Text(*screen, FieldRect(1, 1, kColFormula)).trimmed(), "Na2SO4");
  screen->CheckBox(1105)->click();
  // The coefficient field accepts a subscript digit too: U+2083 counts as 3 and is not refused as
  // a character that is no digit.
  Type(Entry(*screen), QString::fromUtf8("\u2083"));
  EXPECT_EQ(screen->Problem().compounds[1].iStuGuessNumberOf, 3);
  EXPECT_EQ(platform.beeps, 0);
}

// The new problem empties both the stored guess and the entry box, but field 1107 stays selected,
// so the 5 set afterwards goes to the new problem's compound 2 without another click.
TEST_F(ReactionsScreenTest, GenerateClearsEntriesButKeepsTheSelection) {
  auto screen = Open(3300);
  screen->Button(kGenerate)->click();
  Enter(*screen, 1107, "4");
  screen->Button(kGenerate)->click();
  EXPECT_EQ(screen->Problem().compounds[2].iStuGuessNumberOf, 0);
  EXPECT_TRUE(Entry(*screen)->toPlainText().isEmpty());
  EXPECT_TRUE(screen->CheckBox(1107)->isChecked());
  Entry(*screen)->setPlainText("5");
  EXPECT_EQ(screen->Problem().compounds[2].iStuGuessNumberOf, 5);
}

TEST_F(ReactionsScreenTest, PeriodicTableOpensTheReactionsTopic) {
  {
    auto balance = Open(3302);
    // Clicked before any "Generate", since the button is hidden while an equation is being
    // entered.
    balance->Button(kPeriodicTable)->click();
    EXPECT_EQ(State().eReactionStep, 3811);  // the book listing
  }
  auto screen = Open(3300);
  screen->Button(kPeriodicTable)->click();
  EXPECT_EQ(State().eReactionStep, 3899);  // the heading only
  // Both levels open the same topic, 1013. What differs is the step they leave behind: 3811 at
  // 3302 and 3899 at 3300.
  EXPECT_EQ(platform.help_topics, (std::vector<int>{1013, 1013}));
}

TEST_F(ReactionsScreenTest, RandomReactantsStaysTickedAndSeedsOnce) {
  auto screen = Open(3300);
  EXPECT_FALSE(screen->CheckBox(1099)->isChecked());
  screen->CheckBox(1099)->click();
  // A second click would untick an ordinary check box. This one has to stay ticked, with
  // iTotallyRand still at 1.
  screen->CheckBox(1099)->click();
  EXPECT_TRUE(screen->CheckBox(1099)->isChecked());
  EXPECT_EQ(State().iTotallyRand, 1);
}

TEST_F(ReactionsScreenTest, CategoryBoxesOpenUntickedAndSetTheFlags) {
  auto screen = Open(3300);
  // The box is unticked although its flag is already 1, so the ticks of a newly opened screen do
  // not mirror the flags. Read State() to learn which categories are active.
  EXPECT_FALSE(screen->CheckBox(1090)->isChecked());
  EXPECT_EQ(State().iCationSingle, 1);
  screen->CheckBox(1092)->click();
  EXPECT_EQ(State().iCationMulti, 1);
}

TEST_F(ReactionsScreenTest, ExitPgmEndsWithCodeOne) {
  auto screen = Open(3300);
  // The click is passed into the macro so that the program end it causes, with code 1, is caught
  // and compared there.
  EXPECT_PROGRAM_ENDS(screen->Button(1077)->click(), 1);
}

TEST_F(ReactionsScreenTest, AMessageBlanksOnlyItsOwnRectangle) {
  auto screen = Open(3300);
  // Set in the state and not through the check box, so "Generate" has to read the option from the
  // state when it paints the names.
  State().iShowProductName = 1;
  screen->Button(kGenerate)->click();
  const QString names = Text(*screen, kProductNames);
  ASSERT_FALSE(names.isEmpty());
  Type(Entry(*screen), "2");  // no field selected: a message
  EXPECT_EQ(Text(*screen, kProductNames), names);
}

// The keyboard ----------------------------------------------------------------------------

// Return in the entry box walks the fields the level asks for, in reading order, each selected
// as its box selects it: ticked, framed, and named on the entry box; on the last field it checks,
// and once more, with nothing changed since, it goes round to the first.
TEST_F(ReactionsScreenTest, ReturnInTheEntryWalksTheFieldsAskedAndChecksOnTheLast) {
  // Level 3301 gives the reactant formulas, so the walk has six stops and skips 1104 and 1106.
  auto screen = Open(3301);
  screen->Button(kGenerate)->click();
  struct Field {
    int box;
    const char* name;
    int rect;
  };
  const Field fields[] = {
      {1103, "Entry for the first reactant coefficient", FieldRect(0, 1, kColCoef)},
      {1105, "Entry for the second reactant coefficient", FieldRect(1, 1, kColCoef)},
      {1107, "Entry for the first product coefficient", FieldRect(2, 1, kColCoef)},
      {1108, "Entry for the first product formula", FieldRect(2, 1, kColFormula)},
      {1109, "Entry for the second product coefficient", FieldRect(3, 1, kColCoef)},
      {1110, "Entry for the second product formula", FieldRect(3, 1, kColFormula)},
  };
  EXPECT_EQ(Entry(*screen)->accessibleName(), "Entry, no field selected");
  EXPECT_EQ(screen->Display()->Outline(), std::nullopt);
  for (const Field& f : fields) {
    // The first Return goes from no selection to 1103; five more reach 1110. The entry box has to
    // keep the focus throughout, or the next Return would go elsewhere.
    PressKey(Entry(*screen), Qt::Key_Return);
    EXPECT_TRUE(screen->CheckBox(f.box)->isChecked()) << f.box;
    EXPECT_EQ(Entry(*screen)->accessibleName(), f.name);
    EXPECT_EQ(screen->Display()->Outline(), f.rect) << f.box;
    EXPECT_EQ(screen->focusWidget(), Entry(*screen));
  }
  // Still blank after six Returns, so moving between fields has not checked anything. The seventh,
  // pressed on the last field, does, and with nothing entered it reports errors.
  EXPECT_TRUE(Text(*screen, kMessage).trimmed().isEmpty());
  PressKey(Entry(*screen), Qt::Key_Return);
  EXPECT_EQ(Text(*screen, kMessage), "Errors in Answer Coef/Form - ReEnter");
  // Typed into since the check: the last field checks again, and stays.
  Type(Entry(*screen), "X");
  // The X lands in the second product's formula: the check left the last field selected. This
  // change is what makes the next Return check again instead of going round.
  EXPECT_EQ(screen->Problem().compounds[3].csStuFormula, "X");
  PressKey(Entry(*screen), Qt::Key_Return);
  EXPECT_EQ(Entry(*screen)->accessibleName(), fields[5].name);
  EXPECT_EQ(Color(*screen, FieldRect(3, 1, kColFormula)), COLOR_FAULT_RED) << "checked";
  // Checked with nothing changed since: round to the first.
  PressKey(Entry(*screen), Qt::Key_Return);
  EXPECT_EQ(Entry(*screen)->accessibleName(), fields[0].name);
  EXPECT_TRUE(Entry(*screen)->toPlainText().trimmed().isEmpty()) << "no line break stored";
  EXPECT_TRUE(platform.exits.empty());
}

// Before a problem there is no field to go to; Tab still leaves the entry box, for the field
// boxes, which come next in reading order.
TEST_F(ReactionsScreenTest, TabGoesFromTheEntryToTheFieldBoxesInReadingOrder) {
  auto screen = Open(3300);
  PressKey(Entry(*screen), Qt::Key_Return);
  EXPECT_EQ(screen->Selection().eEditField, FIELD_NONE);
  // Return that reaches a dialog can press its default button. The screen must still be open after
  // a Return that had no field to go to.
  EXPECT_TRUE(screen->isVisible());
  screen->Button(kGenerate)->click();
  std::vector<int> order;
  QWidget* at = Entry(*screen);
  for (int i = 0; i < 8; ++i) {
    // The focus chain holds every widget of the window, also those Tab passes over, so hidden ones
    // and ones without tab focus are skipped. The policy is tested with & because Qt::StrongFocus
    // contains the TabFocus bit along with others.
    do {
      at = at->nextInFocusChain();
    } while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible());
    order.push_back(at->objectName().toInt());
  }
  EXPECT_EQ(order, (std::vector<int>{1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110}));
}

// Weak spots first ------------------------------------------------------------------------

constexpr int kWeakSpotsFirst = 1143;
// The line that explains why a problem was chosen. It starts with "Why this one: " and is shown
// only while the option is on.
constexpr int kReason = 1144;

// Goes by the anion's symbol, so it finds sulfate in reactants and products alike, however the
// formula is written.
bool TestsSulfate(const Screen& screen) {
  const auto& c = screen.Problem().compounds;
  return std::any_of(c.begin(), c.end(),
                     [](const ReactionCompound& rc) { return rc.anion.Symbol == "SO4"; });
}

// Enters the equation, each sulfate written as sulfite when asked to, and checks it.
void AnswerAndCheck(Screen& screen, bool sulfite) {
  const auto& c = screen.Problem().compounds;
  for (int k = 0; k < 4; ++k) {
    screen.CheckBox(kCoefBoxes[k])->click();
    screen.MultiLineEdit(kEntry)->setPlainText(QString::number(c[k].iActualNumberOf));
    QString formula = QString::fromStdString(c[k].csReactionFormula);
    // Na2SO4 becomes Na2SO3, while a formula without sulfate stays right. The mistakes are
    // therefore confined to sulfate, and with no sulfate in the problem the whole answer would be
    // correct.
    if (sulfite) formula.replace(QStringLiteral("SO4"), QStringLiteral("SO3"));
    screen.CheckBox(kFormulaBoxes[k])->click();
    screen.MultiLineEdit(kEntry)->setPlainText(formula);
  }
  screen.Button(kCheck)->click();
}

// Runs in three stages: the option is found by Tab and ticked by its shortcut, a sulfate is
// answered wrongly, and then sulfate has to turn up again within the next five problems.
TEST_F(ReactionsScreenTest, WeakSpotsFirstIsTickedByKeyboardAndBringsASulfiteBackWithinFive) {
  // Single-charge cations and simple anions, sulfate among them in the college book.
  testing::SetCategories({1, 0, 0, 0, 1, 0, 0, 0});
  auto screen = Open(REACTION_LEVEL_REACTIONS);
  QCheckBox* box = screen->CheckBox(kWeakSpotsFirst);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isChecked());
  screen->Button(kGenerate)->click();
  EXPECT_FALSE(Visible(*screen, kReason)) << "off, nothing says why";

  // Tab reaches it after the categories, before the display options.
  QWidget* at = screen->CheckBox(1095);
  std::vector<int> order;
  for (int i = 0; i < 2; ++i) {
    do {
      at = at->nextInFocusChain();
    } while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible());
    order.push_back(at->objectName().toInt());
  }
  EXPECT_EQ(order, (std::vector<int>{kWeakSpotsFirst, 1099}));
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("&W"))) << box->text().toStdString();
  // Shortcuts work only in the active window, and activation takes effect some time after the
  // request, so the test waits for it before sending Alt+W.
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  QTest::keyClick(screen.get(), Qt::Key_W, Qt::AltModifier);
  QTest::qWait(250);  // an Alt+letter clicks a moment later, as seen on screen
  ASSERT_TRUE(box->isChecked());

  int tries = 0;
  // The loop's first part draws a problem, and each one without sulfate is answered correctly
  // before the next is drawn, so no other weak spot arises on the way. The limit of 60 keeps the
  // test from running on if sulfate does not come up; the ASSERT below then reports it.
  for (screen->Button(kGenerate)->click(); !TestsSulfate(*screen) && tries < 60; ++tries) {
    AnswerAndCheck(*screen, false);
    screen->Button(kGenerate)->click();
  }
  ASSERT_TRUE(TestsSulfate(*screen));
  EXPECT_TRUE(Visible(*screen, kReason));
  AnswerAndCheck(*screen, true);
  ASSERT_EQ(Text(*screen, kMessage), QStringLiteral("Errors in Answer Coef/Form - ReEnter"));

  int back = 0;
  // back counts the problems without sulfate since the mistake. If the third one has it, the loop
  // stops with back at 2; it reaches 5 only if none of the five had it.
  for (; back < 5; ++back) {
    screen->Button(kGenerate)->click();
    if (TestsSulfate(*screen)) break;
    AnswerAndCheck(*screen, false);
  }
  ASSERT_LT(back, 5) << "sulfate within five problems";
  EXPECT_TRUE(Visible(*screen, kReason));
  // Compares the start only, so the words after "wrong " may vary.
  EXPECT_TRUE(
      screen->Caption(kReason).startsWith(QStringLiteral("Why this one: again: sulfate, wrong ")))
      << screen->Caption(kReason).toStdString();
}

// Opened from the activity menu, the screen knows the record: the weights, last typed a month
// ago, are due before anything new.
TEST_F(ReactionsScreenTest, OpenedByTheProgramItStartsFromTheAnswersOfTheRecord) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  // Declared after the temporary directory and so destroyed before it: the recorder is gone by the
  // time its file is deleted.
  ProgressRecorder recorder(data.filePath(QStringLiteral("progress.sqlite")));
  InstallRecorder(&recorder);
  const std::int64_t now = platform.calendar_time;
  // Turns the clock back by 30 * 86400 = 2592000 seconds while the record is written, so that the
  // answer counts as thirty days old once the time is restored below.
  platform.calendar_time = now - 30 * 86400;
  // A whole visit in the order a screen would report it: a problem is posed, judged with the
  // formula weights right, and then left.
  recorder.Posed({Activity::kWeights, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE, false});
  recorder.Judged({true, true, {}, {{{ItemKind::kWeights, "weights", "formula weights"}, true}}});
  recorder.Left();
  platform.calendar_time = now;

  testing::SetCategories({1, 0, 0, 0, 1, 0, 0, 0});
  CScreen_2 menu;
  QString reason;
  // Has to be set before the click on the menu, because that click returns only when the reactions
  // screen closes. The callback does the work in the meantime, copies the reason out while the
  // screen still exists, and closes it with IDOK.
  testing::OnNextModal([&](QWidget* reactions) {
    auto* screen = qobject_cast<Screen*>(reactions);
    ASSERT_NE(screen, nullptr);
    screen->CheckBox(kWeakSpotsFirst)->click();
    screen->Button(kGenerate)->click();
    reason = screen->Caption(kReason);
    screen->Button(IDOK)->click();
  });
  menu.Button(1020)->click();
  // The recorder is a local object, so the installed pointer has to be cleared before the test
  // returns, or later tests would use a dangling one.
  InstallRecorder(nullptr);
  EXPECT_EQ(reason, QStringLiteral("Why this one: due again: formula weights, right 30 days ago"));
}

// What assistive technologies are sent, recorded where they listen (tests/with_a11y_bus.sh).
class ReactionsAnnouncementTest : public ReactionsScreenTest {
 protected:
  void SetUp() override {
    ReactionsScreenTest::SetUp();
    // A skip in SetUp keeps the test body from running. With the variable set, a recorder that is
    // not listening is a failure and not a skip, so a broken setup does not go unnoticed.
    if (qEnvironmentVariableIsEmpty("VALTORIA_A11Y_BUS")) GTEST_SKIP() << "no screen reader";
    ASSERT_TRUE(testing::AccessibilityRecorder::Listening());
  }
  testing::AccessibilityRecorder recorder;
};

// A wrong coefficient keeps its digits when the check marks it: the fact that it is wrong comes
// as a description change; and the verdicts come as alerts.
TEST_F(ReactionsAnnouncementTest, ACheckTellsWhatIsWrongAndTheVerdict) {
  auto screen = Open(3302);
  screen->Button(kGenerate)->click();
  const auto& c = screen->Problem().compounds;
  Enter(*screen, kCoefBoxes[0], QString::number(c[0].iActualNumberOf + 1));
  // Discards the alerts of opening, generating and typing, so that the later comparison sees only
  // those of the check.
  testing::AccessibilityRecorder::TakeAlerts();
  const QString typed = Text(*screen, FieldRect(0, 1, kColCoef));
  screen->Button(kCheck)->click();
  ASSERT_EQ(Text(*screen, FieldRect(0, 1, kColCoef)), typed) << "only the colour changed";
  std::vector<QString> wrong;
  for (const testing::SentEvent& e : testing::AccessibilityRecorder::Events()) {
    // Keeps the changes that mark something as wrong, each joined with the name it was sent under.
    // The name is the text shown, so a typed 2 has to appear as "2|Reactant 1 coefficient entry,
    // wrong".
    if (e.type == QAccessible::DescriptionChanged && e.description.endsWith(", wrong")) {
      wrong.push_back(e.name + "|" + e.description);
    }
  }
  EXPECT_NE(std::find(wrong.begin(), wrong.end(), typed + "|Reactant 1 coefficient entry, wrong"),
            wrong.end());
  // The verdict, then the fields it marks, by name: one wrong, three empty.
  EXPECT_EQ(testing::AccessibilityRecorder::TakeAlerts(),
            (std::vector<std::string>{"Errors in Answer Coef/Form - ReEnter",
                                      "Wrong: Reactant 1 coefficient, Reactant 2 coefficient, "
                                      "Product 1 coefficient, Product 2 coefficient"}));

  // Corrected: the verdict is no longer described as wrong.
  EnterAnswer(*screen);
  screen->Button(kCheck)->click();
  EXPECT_EQ(testing::AccessibilityRecorder::TakeAlerts(),
            std::vector<std::string>{"Correct Answer"});
  // Looks for the message among the accessible children of the display area by its name, which is
  // the text shown. Its description then has to be exactly "Message", with no ", wrong" left over
  // from the first check.
  QAccessibleInterface* message = nullptr;
  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(screen->Display());
  for (int i = 0; i < pane->childCount(); ++i) {
    if (pane->child(i)->text(QAccessible::Name) == "Correct Answer") message = pane->child(i);
  }
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(QAccessible::Description), "Message");
}

// What "Generate" tells at each level: the reaction in words, the formulas the level gives, and
// what it asks for; the weights level's own message says that.
struct GenerateTold {
  const char* label;
  int level;
  bool formulas_told;
  const char* asked;  // nullptr: the level's message asks
};

// GoogleTest uses this to print the parameter; without it a failure would show the raw bytes of
// the struct. It is found by argument-dependent lookup and therefore has to stay in the namespace
// of GenerateTold.
void PrintTo(const GenerateTold& row, std::ostream* os) {
  *os << row.label;
}

class GenerateAnnouncementTest : public ReactionsAnnouncementTest,
                                 public ::testing::WithParamInterface<GenerateTold> {};

TEST_P(GenerateAnnouncementTest, TellsTheQuestionOnceAfterTheScreenIsPainted) {
  const GenerateTold& row = GetParam();
  auto screen = Open(row.level);
  // Opening the screen may send alerts of its own. They are dropped here so that told holds just
  // those of "Generate".
  testing::AccessibilityRecorder::TakeAlerts();
  screen->Button(kGenerate)->click();
  const std::vector<std::string> told = testing::AccessibilityRecorder::TakeAlerts();
  ASSERT_FALSE(told.empty());
  // The equation as painted, in words (the balancing level's products named after it).
  const std::string painted = Text(*screen, kWordEquation).simplified().toStdString();
  EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const std::string& line) {
    // rfind with position 0 tests whether the line begins with the text. A plain comparison would
    // fail at the balancing level, where the names of the products follow the equation in the same
    // line.
    return line.rfind(painted, 0) == 0;
  })) << painted;
  const auto& c = screen->Problem().compounds;
  bool formulas = false;
  for (const std::string& line : told) {
    if (line.rfind("Formulas: ", 0) == 0) {
      formulas = true;
      EXPECT_NE(line.find(c[0].csReactionFormula), std::string::npos) << line;
    }
  }
  EXPECT_EQ(formulas, row.formulas_told);
  if (row.asked != nullptr) {
    EXPECT_EQ(told.back(), row.asked);
  }
  // A set drops duplicates, so the sizes differ as soon as a line was sent twice: four lines with
  // one repeated make a set of three.
  EXPECT_EQ(std::set<std::string>(told.begin(), told.end()).size(), told.size()) << "each once";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GenerateAnnouncementTest,
    ::testing::Values(
        GenerateTold{"BalanceEq", 3302, true, "Balance the equation: enter the four coefficients."},
        GenerateTold{"Products", 3301, true,
                     "Enter the formulas of the products and balance the equation."},
        GenerateTold{"Reactions", 3300, false,
                     "Enter the formulas of the reactants and products and balance the equation."},
        GenerateTold{"Weights", 3303, false, nullptr}),
    [](const ::testing::TestParamInfo<GenerateTold>& info) {
      return std::string(info.param.label);
    });

// Fixes the order of the last two alerts: the question, then the reason, in the same words as the
// caption on the screen.
TEST_F(ReactionsAnnouncementTest, WithWeakSpotsFirstTheReasonIsToldOnceAfterTheQuestion) {
  auto screen = Open(REACTION_LEVEL_REACTIONS);
  screen->CheckBox(kWeakSpotsFirst)->click();
  testing::AccessibilityRecorder::TakeAlerts();
  screen->Button(kGenerate)->click();
  const std::vector<std::string> told = testing::AccessibilityRecorder::TakeAlerts();
  // Guards the index below: size() is unsigned, so size() - 2 would wrap round to a huge number if
  // just one line had been sent.
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[told.size() - 2],
            "Enter the formulas of the reactants and products and balance the equation.");
  EXPECT_EQ(told.back(), screen->Caption(kReason).toStdString());
  EXPECT_EQ(told.back().rfind("Why this one: ", 0), 0u) << told.back();
  EXPECT_EQ(std::count(told.begin(), told.end(), told.back()), 1) << "told once";
}

// The weights level ------------------------------------------------------------------------

constexpr int kWeightBoxes[] = {1122, 1127, 1130, 1133};

// The level has two phases on one screen. The equation is entered and checked first; a correct
// check opens the weight phase, in which the three weights that were not given are typed and
// checked.
class ReactionsWeightsTest : public ReactionsScreenTest {
 protected:
  // "Generate" and the right equation checked: the weight phase.
  std::unique_ptr<Screen> OpenWeightPhase() {
    // The helper does not test that the check passed. A test that depends on the weight phase
    // asserts it itself, by the step 3813 or by a value only that phase shows.
    auto screen = Open(3303);
    screen->Button(kGenerate)->click();
    EnterEquation(*screen);
    screen->Button(kCheck)->click();
    return screen;
  }

  // Uses the boxes of this level, all eight of which are shown, so unlike EnterAnswer it has none
  // to skip.
  static void EnterEquation(Screen& screen) {
    const int coef_boxes[] = {1124, 1128, 1131, 1135};
    const int formula_boxes[] = {1126, 1129, 1132, 1136};
    const auto& c = screen.Problem().compounds;
    for (int k = 0; k < 4; ++k) {
      Enter(screen, coef_boxes[k], QString::number(c[k].iActualNumberOf));
      Enter(screen, formula_boxes[k], Formula(screen, k));
    }
  }

  // Index of the reactant whose weight is given, 0 or 1, so 1 - Given() is the other reactant. It
  // needs a problem to exist: with both weights at 0 it would return 1.
  static int Given(const Screen& screen) {
    return screen.Problem().compounds[0].iGivenWt != 0 ? 0 : 1;
  }

  static QString WeightAt(const Screen& screen, int k, int line) {
    return Text(screen, FieldRect(k, line, kColWeight));
  }

  // The weight is in thousandths of a gram, as the entry box expects it: 4321 stands for 4.321 g.
  static void EnterWeight(Screen& screen, int k, int weight) {
    Enter(screen, kWeightBoxes[k], QString::number(weight));
  }
};

TEST_F(ReactionsWeightsTest, TheWeightPhaseAsksForTheThreeOtherWeights) {
  auto screen = OpenWeightPhase();
  ASSERT_EQ(State().eReactionStep, 3813);
  EXPECT_EQ(Text(*screen, kMessage), "Balancing Ok, Enter Weight");
  EXPECT_TRUE(Visible(*screen, kCheck));
  EXPECT_EQ(screen->Caption(kCheck), "Check Weights");
  EXPECT_EQ(screen->Caption(kPeriodicTable), "Periodic Table");
  const int g = Given(*screen);
  const auto& c = screen->Problem().compounds;
  // The given weight has no box, so three of the four are shown.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Visible(*screen, kWeightBoxes[k]), k != g) << k;
  // The given weight in blue on both of its lines and in the word equation.
  const QString given = QString::fromStdString(S42_Weight_Text(c[g].iGivenWt));
  for (int line = 0; line < 2; ++line) {
    EXPECT_EQ(WeightAt(*screen, g, line), given) << line;
    EXPECT_EQ(Color(*screen, FieldRect(g, line, kColWeight)), COLOR_ANSWER_BLUE) << line;
    EXPECT_EQ(Text(*screen, FieldRect(g, line, kColUnit)), "g  ") << line;
  }
  EXPECT_TRUE(Text(*screen, kWordEquation).contains(given + " g   "));
  // The others: empty white fields, never the expected weight.
  for (int k = 0; k < 4; ++k) {
    if (k == g) continue;
    EXPECT_TRUE(WeightAt(*screen, k, 0).trimmed().isEmpty()) << k;
    EXPECT_TRUE(WeightAt(*screen, k, 1).trimmed().isEmpty()) << k;
  }
  // Selecting a weight box asks for thousandths.
  const int asked = 1 - g;
  screen->CheckBox(kWeightBoxes[asked])->click();
  EXPECT_EQ(Text(*screen, kMessage), "Enter Weight without a decimal");
  EXPECT_EQ(Color(*screen, kMessage), COLOR_ANSWER_BLUE);
  EXPECT_EQ(screen->Display()->Rect(kMessage).left, 650);
  Type(Entry(*screen), "12345");
  EXPECT_EQ(screen->Problem().compounds[asked].iStuInputWt, 12345);
  // The digits are stored as the whole number 12345 and painted with three decimals, padded on the
  // left to seven characters; 4321 is painted as "  4.321".
  EXPECT_EQ(WeightAt(*screen, asked, 1), " 12.345");
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(ReactionsWeightsTest, AKeystrokeRightAfterBalancingOkChangesNothing) {
  auto screen = Open(3303);
  screen->Button(kGenerate)->click();
  EnterEquation(*screen);
  // A copy, not a reference, because the live problem may change with the key typed below and the
  // entries are compared with what they were before.
  const ReactionProblem before = screen->Problem();
  screen->Button(kCheck)->click();
  ASSERT_EQ(State().eReactionStep, 3813);
  EXPECT_TRUE(Entry(*screen)->toPlainText().isEmpty());
  // The selection from the equation has to be dropped together with the text. If the last formula
  // stayed selected, the 7 would overwrite or extend it and turn a correct equation into a wrong
  // one.
  EXPECT_EQ(screen->Selection().eEditField, FIELD_NONE);
  for (const SelectBox& b : kSelectBoxes) EXPECT_FALSE(screen->CheckBox(b.id)->isChecked()) << b.id;

  Type(Entry(*screen), "7");
  const auto& c = screen->Problem().compounds;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c[k].iStuGuessNumberOf, before.compounds[k].iStuGuessNumberOf) << k;
    EXPECT_EQ(c[k].csStuFormula, before.compounds[k].csStuFormula) << k;
    EXPECT_EQ(c[k].iStuInputWt, 0) << k;
  }
  // The equation is still right: typed weights are all that is judged.
  const int g = Given(*screen);
  for (int k = 0; k < 4; ++k) {
    // c refers to the live problem, so the expected weight is read at the moment it is entered.
    if (k != g) EnterWeight(*screen, k, c[k].iCalculWt);
  }
  screen->Button(kCheck)->click();
  EXPECT_EQ(Text(*screen, kMessage), "Weights Correct, GENERATE for another");
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(ReactionsWeightsTest, ASecondProblemShowsNoWeightOfTheFirst) {
  auto screen = OpenWeightPhase();
  const int asked = 1 - Given(*screen);
  EnterWeight(*screen, asked, 4321);
  ASSERT_EQ(WeightAt(*screen, asked, 1), "  4.321");

  screen->Button(kGenerate)->click();
  ASSERT_EQ(State().eReactionStep, 3811);
  for (int k = 0; k < 4; ++k) {
    for (int line = 0; line < 2; ++line) {
      EXPECT_TRUE(WeightAt(*screen, k, line).trimmed().isEmpty()) << k << " " << line;
      EXPECT_TRUE(Text(*screen, FieldRect(k, line, kColUnit)).trimmed().isEmpty()) << k;
    }
    EXPECT_FALSE(Visible(*screen, kWeightBoxes[k])) << k;
    EXPECT_EQ(screen->Problem().compounds[k].iStuInputWt, 0);
  }
  EXPECT_EQ(screen->Caption(kCheck), "Check Equation");
  // The typed weight is also kept in the program state, apart from the problem, and has to be
  // cleared there as well.
  EXPECT_EQ(State().sCompoundWeight[asked].StuInputWt, 0);
}

// A reaction whose expected weight passes 999.999 g (as 3 BaI2 + Al2O3 with 99.996 g of Al2O3
// given expects 1150.699 g of BaI2): the whole weight can be typed and is accepted.
TEST_F(ReactionsWeightsTest, AWeightAboveAThousandGramsIsTypedAndAccepted) {
  // Replaces the college book loaded by SetUp, and does so before the screen opens, together with
  // the categories to draw from.
  testing::LoadBook(BOOK_HIGH_SCHOOL);
  testing::SetCategories({1, 1, 1, 0, 1, 1, 0, 0});
  auto screen = Open(3303);
  int heavy = -1;
  int draw = 0;
  // Draws until a problem expects more than 999999 thousandths for a weight that is not given. The
  // condition is tested before the next draw, so the loop leaves that problem on the screen. heavy
  // stays at -1 if 3000 draws bring none, and the ASSERT reports it.
  for (; draw < 3000 && heavy < 0; ++draw) {
    screen->Button(kGenerate)->click();
    const auto& c = screen->Problem().compounds;
    for (int k = 0; k < 4; ++k) {
      if (c[k].iGivenWt == 0 && c[k].iCalculWt > 999999) heavy = k;
    }
  }
  ASSERT_GE(heavy, 0) << "no draw expects more than 999.999 g";
  EnterEquation(*screen);
  screen->Button(kCheck)->click();
  const auto& c = screen->Problem().compounds;
  for (int k = 0; k < 4; ++k) {
    if (k == Given(*screen)) continue;
    screen->CheckBox(kWeightBoxes[k])->click();
    // Typed key by key, so that each digit passes the range check, up to seven of them for a
    // weight such as 1150.699 g.
    Type(Entry(*screen), QString::number(c[k].iCalculWt));
    EXPECT_EQ(c[k].iStuInputWt, c[k].iCalculWt) << k;
  }
  EXPECT_EQ(platform.beeps, 0);
  EXPECT_EQ(WeightAt(*screen, heavy, 1).toStdString(), S42_Weight_Text(c[heavy].iCalculWt));
  screen->Button(kCheck)->click();
  EXPECT_EQ(Text(*screen, kMessage), "Weights Correct, GENERATE for another");
  // One digit more than the largest accepted weight has is refused with the range message.
  screen->CheckBox(kWeightBoxes[heavy])->click();
  Entry(*screen)->clear();
  // If the largest accepted weight were 1151000, this would type 11510009: the first seven digits
  // are taken and the 9 is refused, which leaves "1151000" in the box.
  const QString typed = QString::number(c[heavy].iCalWtMax) + "9";
  Type(Entry(*screen), typed);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"0 to 123456 (No Decimal)"});
  EXPECT_EQ(Entry(*screen)->toPlainText(), typed.left(typed.size() - 1));
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(ReactionsWeightsTest, AWholeWeightsProblem) {
  std::vector<std::string> listing;
  // Takes the place of the help window. Each opening fills listing afresh, so the sizes checked
  // below belong to the latest click on the button alone.
  platform.on_help = [&] {
    testing::RecordingHelpWindow window;
    ShowHelpTopic(window);
    listing = window.items;
  };
  auto screen = OpenWeightPhase();
  const auto& c = screen->Problem().compounds;
  const int g = Given(*screen);
  // Collects the three indices in rising order. The given one is 0 or 1, so asked is {1, 2, 3} or
  // {0, 2, 3}, and asked[0] is the other reactant.
  std::vector<int> asked;
  for (int k = 0; k < 4; ++k) {
    if (k != g) asked.push_back(k);
  }
  // One weight one thousandth above its range, one nothing, one right.
  EnterWeight(*screen, asked[0], c[asked[0]].iCalWtMax + 1);
  EnterWeight(*screen, asked[2], c[asked[2]].iCalculWt);
  screen->Button(kCheck)->click();
  EXPECT_EQ(Text(*screen, kMessage), "Errors in Answer Weights - ReEnter");
  EXPECT_EQ(Color(*screen, kMessage), COLOR_FAULT_RED);
  EXPECT_EQ(State().eReactionStep, 3814);
  EXPECT_EQ(screen->Caption(kPeriodicTable), "Math Answer");
  EXPECT_EQ(Color(*screen, FieldRect(asked[0], 1, kColWeight)), COLOR_FAULT_RED);
  EXPECT_EQ(WeightAt(*screen, asked[1], 1), " ?? ");
  EXPECT_EQ(Color(*screen, FieldRect(asked[1], 1, kColWeight)), COLOR_FAULT_RED);
  EXPECT_EQ(Color(*screen, FieldRect(asked[2], 1, kColWeight)), COLOR_BLACK);

  // "Math Answer": the periodic table, then the reaction's weights as typed.
  screen->Button(kPeriodicTable)->click();
  // Three lines of heading, 45 of the periodic table and 29 of the weights make 77. The table
  // therefore starts at index 3 and the weights at 3 + 45 = 48.
  ASSERT_EQ(listing.size(), 3u + 45u + 29u);
  EXPECT_EQ(listing[2].find(" *****     *****     *****     _STEP_REENTERING_WEIGHT"), 0u);
  EXPECT_EQ(listing[3], "Periodic Table of Some of the Elements\n");
  EXPECT_EQ(listing[48], " Reactions With Weight\n");
  // 48 + 2 + 16 + 1 = 67 is the row of compound 0, and each compound takes two lines, so compound
  // 1 is at 69.
  const std::size_t row = 48 + 2 + 16 + 1 + 2 * static_cast<std::size_t>(asked[0]);
  const CompoundWeight& w = State().sCompoundWeight[asked[0]];
  // The row ends with the weight as typed, CalWtMax + 1, right after the largest and the smallest
  // accepted one, so the listing shows why the entry was refused.
  EXPECT_EQ(listing[row], c[asked[0]].csReactionFormula + "\t" + S42_Weight_Text(w.CpdMw) +
                              "\t  0.000\t" + S42_Weight_Text(w.CalculWt) + "\t" +
                              S42_Weight_Text(w.CalWtMax) + "\t" + S42_Weight_Text(w.CalWtMin) +
                              "\t" + S42_Weight_Text(w.CalWtMax + 1) + " \n");

  // Corrected: at the lower end of one range, the upper end of the other.
  EnterWeight(*screen, asked[0], c[asked[0]].iCalWtMin);
  EnterWeight(*screen, asked[1], c[asked[1]].iCalWtMax);
  // Black before the next check: typing a new weight takes the red mark away at once.
  EXPECT_EQ(Color(*screen, FieldRect(asked[0], 1, kColWeight)), COLOR_BLACK);
  screen->Button(kCheck)->click();
  EXPECT_EQ(Text(*screen, kMessage), "Weights Correct, GENERATE for another");
  EXPECT_EQ(Color(*screen, kMessage), COLOR_ANSWER_BLUE);
  EXPECT_EQ(State().eReactionStep, 3815);

  // A repaint after the correct check shows the typed weights, as typed.
  screen->CheckBox(BOX_COEFFICIENTS)->click();
  EXPECT_EQ(WeightAt(*screen, asked[1], 1).toStdString(), S42_Weight_Text(c[asked[1]].iCalWtMax));
  EXPECT_EQ(Color(*screen, FieldRect(asked[1], 1, kColWeight)), COLOR_BLACK);
  // "Math Answer" after a correct check: the heading only.
  screen->Button(kPeriodicTable)->click();
  // Two lines in place of the 77 before: after a correct check neither the table nor the weights
  // are listed.
  EXPECT_EQ(listing.size(), 2u);
  EXPECT_TRUE(platform.exits.empty());
}

}  // namespace
}  // namespace valtoria
