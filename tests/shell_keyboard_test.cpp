// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A student with the keyboard only: whole paths through the real program, each a table of the
// keys pressed where the keyboard is and the screen on top afterwards, with the keyboard in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/engine/random.h"
#include "core/state/program_state.h"
#include "desktop/app/navigation.h"
#include "desktop/help/help_window.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/ui/display_area.h"
#include "tests/fresh_run.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

// Where the keyboard is: the focused control of the dialog on top, or that dialog.
QWidget* KeyboardTarget() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && focus->window() == modal ? focus : modal;
}

// Keys as a row writes them, separated by ", ": "Return", "Escape", "Space", "Tab", "Alt+G",
// "Ctrl+A", or "type <text>" for the text's characters. Pressed one by one where the keyboard
// is at that moment.
std::vector<std::string> KeyTokens(const std::string& keys) {
  std::vector<std::string> tokens;
  std::size_t from = 0;
  while (from <= keys.size()) {
    const std::size_t comma = keys.find(", ", from);
    tokens.push_back(
        keys.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 2;
  }
  return tokens;
}

// How many keys the row presses: one a key, and one a character typed; or only the characters.
int KeyCount(const std::string& keys, bool typed_only = false) {
  int count = 0;
  for (const std::string& token : KeyTokens(keys)) {
    const bool typed = token.rfind("type ", 0) == 0;
    if (typed) count += static_cast<int>(token.size()) - 5;
    if (!typed && !typed_only) ++count;
  }
  return count;
}

void Press(const std::string& keys) {
  for (std::string token : KeyTokens(keys)) {
    if (token.rfind("type ", 0) == 0) {
      QTest::keyClicks(KeyboardTarget(), QString::fromStdString(token.substr(5)));
      continue;
    }
    Qt::KeyboardModifiers modifiers;
    for (const auto& [prefix, modifier] :
         {std::pair{"Alt+", Qt::AltModifier}, std::pair{"Ctrl+", Qt::ControlModifier},
          std::pair{"Shift+", Qt::ShiftModifier}}) {
      if (token.rfind(prefix, 0) == 0) {
        modifiers |= modifier;
        token.erase(0, std::string(prefix).size());
      }
    }
    Qt::Key key = Qt::Key_unknown;
    if (token == "Return") key = Qt::Key_Return;
    if (token == "Escape") key = Qt::Key_Escape;
    if (token == "Space") key = Qt::Key_Space;
    if (token == "Tab") key = Qt::Key_Tab;
    if (token.size() == 1) key = static_cast<Qt::Key>(QChar(token[0]).toUpper().unicode());
    ASSERT_NE(key, Qt::Key_unknown) << token;
    QTest::keyClick(KeyboardTarget(), key, modifiers);
  }
}

// One row of a path: the keys, the dialog on top afterwards (its template number; 0 when the
// program's windows are all closed), and what else must hold then.
struct Row {
  std::function<std::string()> keys;
  int screen;
  std::function<void()> then = nullptr;
};

Row Keys(std::string keys, int screen, std::function<void()> then = nullptr) {
  return {[keys] { return keys; }, screen, std::move(then)};
}

// Runs the rows from timers while the first dialog runs modally: each row's keys, then, once the
// screen is on top, active and holding the keyboard, its checks, then the next row.
class KeyboardPath {
 public:
  explicit KeyboardPath(std::vector<Row> rows) : rows_(std::move(rows)) {
    QTimer::singleShot(0, [this] { Start(0); });
  }
  // Every row pressed and checked; the last row's check runs once the first dialog has closed.
  bool Finished() {
    for (int i = 0; i < 100 && checked_ < rows_.size() && !abandoned_; ++i) QTest::qWait(10);
    return next_ == rows_.size() && checked_ == rows_.size();
  }
  // The keys pressed by the rows from `first` to `last` (0-based, both included), and of those
  // the characters typed.
  int KeysPressed(std::size_t first, std::size_t last) const { return Sum(pressed_, first, last); }
  int CharactersTyped(std::size_t first, std::size_t last) const {
    return Sum(typed_, first, last);
  }

 private:
  // The first row waits for the first dialog to have the keyboard.
  void Start(int tries) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && OnTop(modal->objectName().toInt())) {
      Next();
    } else if (tries < 300) {
      QTimer::singleShot(10, [this, tries] { Start(tries + 1); });
    } else {
      ADD_FAILURE() << "the first dialog never had the keyboard";
      Abandon();
    }
  }

  void Next() {
    if (abandoned_ || next_ == rows_.size()) return;
    const std::size_t i = next_++;
    const std::string keys = rows_[i].keys();
    pressed_.push_back(KeyCount(keys));
    typed_.push_back(KeyCount(keys, true));
    // A button's Alt+letter presses it a moment later, as a click seen on screen.
    const int settle = keys.find("Alt+") != std::string::npos ? 250 : 0;
    QTimer::singleShot(settle, [this, i, keys] { Check(i, keys, 0); });
    Press(keys);
  }

  void Check(std::size_t i, const std::string& keys, int tries) {
    if (abandoned_) return;
    if (!OnTop(rows_[i].screen)) {
      if (tries < 300) {
        QTimer::singleShot(10, [this, i, keys, tries] { Check(i, keys, tries + 1); });
        return;
      }
      QWidget* modal = QApplication::activeModalWidget();
      QWidget* focus = QApplication::focusWidget();
      ADD_FAILURE() << "row " << i + 1 << " \"" << keys << "\": expected dialog " << rows_[i].screen
                    << " on top with the keyboard; on top: "
                    << (modal != nullptr ? modal->objectName().toStdString() : "none")
                    << ", keyboard at: "
                    << (focus != nullptr ? focus->objectName().toStdString() : "nothing");
      Abandon();
      return;
    }
    if (rows_[i].then) rows_[i].then();
    ++checked_;
    QTimer::singleShot(0, [this] { Next(); });
  }

  static bool OnTop(int screen) {
    QWidget* modal = QApplication::activeModalWidget();
    if (screen == 0) return modal == nullptr;
    QWidget* focus = QApplication::focusWidget();
    return modal != nullptr && modal->objectName() == QString::number(screen) &&
           modal->isActiveWindow() && focus != nullptr && focus->window() == modal;
  }

  // Closes whatever is open, so that a failed path ends instead of waiting.
  void Abandon() {
    abandoned_ = true;
    for (int guard = 0; guard < 20; ++guard) {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) break;
      modal->hide();
    }
  }

  static int Sum(const std::vector<int>& counts, std::size_t first, std::size_t last) {
    int sum = 0;
    for (std::size_t i = first; i <= last && i < counts.size(); ++i) sum += counts[i];
    return sum;
  }

  std::vector<Row> rows_;
  std::vector<int> pressed_;
  std::vector<int> typed_;
  std::size_t next_ = 0;
  std::size_t checked_ = 0;
  bool abandoned_ = false;
};

template <class Dialog>
Dialog* OnTop() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

QWidget* Focused() {
  return QApplication::focusWidget();
}

// The words a screen reader was sent as alerts since the last look, in order; checked where
// assistive technologies listen (tests/with_a11y_bus.sh runs these tests so).
void ExpectAlerts(const std::vector<std::string>& expected) {
  if (!testing::AccessibilityRecorder::Listening()) return;
  EXPECT_EQ(testing::AccessibilityRecorder::TakeAlerts(), expected);
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    ResetRandomGenerator();
  }
  testing::QtHelpPlatform platform;
  testing::AccessibilityRecorder recorder;
};

TEST_F(KeyboardTest, ANamingProblemAnsweredWrongThenRightExplainedAndLeft) {
  auto naming = [] { return OnTop<CScreen_4_1>(); };
  auto line = [&](int rect) { return naming()->Display()->TextAt(rect).toStdString(); };
  // What the verdict rows show, in painting order: what a screen reader must have been told.
  auto shown_verdict = [&] {
    std::vector<std::string> texts;
    for (const int rect : {CScreen_4_1::kLine1, CScreen_4_1::kLine2, CScreen_4_1::kLine3,
                           CScreen_4_1::kPromptLine}) {
      const QString text = naming()->Display()->TextAt(rect).trimmed();
      if (!text.isEmpty()) texts.push_back(text.toStdString());
    }
    return texts;
  };
  const std::string formula_prompt = "Click in the Box below, then enter the CHEMICAL FORMULA";

  CValtoriaDlg main_window;
  KeyboardPath path({
      // "Continue" has the keyboard when the program starts.
      Keys("Return", 130),
      Keys("Space", 130, [] { EXPECT_EQ(State().eBook, BOOK_COLLEGE); }),
      Keys("Alt+C", 131,
           [] { EXPECT_EQ(Focused()->objectName(), "1013") << "Naming, not Exit Pgm"; }),
      Keys("Return", 132),
      Keys("Return", 133,
           [] { EXPECT_EQ(Focused()->objectName(), "1030") << "Generate has the keyboard"; }),
      Keys("Return", 133,
           [&] {
             EXPECT_EQ(Focused()->objectName(), "1028") << "the answer box";
             EXPECT_EQ(line(CScreen_4_1::kPromptLine), formula_prompt);
             // What to type, then the compound to convert.
             ExpectAlerts({formula_prompt, "Compound name: " + State().csProgramChemicalName});
           }),
      Keys("type xx, Return", 133,
           [&] {
             EXPECT_EQ(line(CScreen_4_1::kLine1), "***** WRONG ANSWER *****");
             EXPECT_NE(line(CScreen_4_1::kPromptLine).find("TRY AGAIN"), std::string::npos);
             ExpectAlerts(shown_verdict());
             EXPECT_EQ(Focused()->objectName(), "1028");
           }),
      {[] { return "Ctrl+A, type " + State().csProgramChemicalFormula + ", Return"; }, 133,
       [&] {
         EXPECT_EQ(line(CScreen_4_1::kLine1), "CORRECT ANSWER");
         EXPECT_FALSE(naming()->Control(1029)->isVisible());
         ExpectAlerts({"CORRECT ANSWER"});
         EXPECT_EQ(Focused()->objectName(), "1030") << "Return now asks the next question";
       }},
      Keys("Alt+S", 121,
           [] { EXPECT_EQ(State().eHelp_Data, 1005) << "name to structure, Type I"; }),
      // Escape leaves the help window like "Return": back on the naming screen, where the
      // keyboard was (Alt+S pressed "Show WHY" from Generate), the question kept.
      Keys("Escape", 133,
           [&] {
             EXPECT_EQ(Focused()->objectName(), "1030");
             EXPECT_EQ(line(CScreen_4_1::kLine1), "CORRECT ANSWER");
           }),
      Keys("Escape", 132, [] { EXPECT_EQ(Focused()->objectName(), "1017"); }),
      Keys("Escape", 131, [] { EXPECT_EQ(Focused()->objectName(), "1013"); }),
      Keys("Escape", 130, [] { EXPECT_EQ(Focused()->objectName(), "1008"); }),
      Keys("Escape", 102, [] { EXPECT_EQ(Focused()->objectName(), "1002"); }),
      Keys("Escape", 0),
  });
  main_window.DoModal();
  EXPECT_TRUE(path.Finished());
  EXPECT_EQ(platform.help_topics, std::vector<int>{1005});
  EXPECT_TRUE(platform.exits.empty());
}

// The rows that fill every field the screen asks for, one by one: Return selects the next field,
// its answer is typed; Return on the last field checks.
std::vector<Row> FillEveryField(int fields, std::function<void()> after_check) {
  std::vector<Row> rows;
  rows.push_back(Keys("Return", 137));
  for (int i = 0; i < fields; ++i) {
    rows.push_back({[] {
                      const CScreen_4_2* screen = OnTop<CScreen_4_2>();
                      const FieldSelection& f = screen->Selection();
                      const auto& c = screen->Problem().compounds;
                      std::string answer;
                      if (IsCoefficientField(f.eEditField)) {
                        answer = std::to_string(c[f.iCoefSlot].iActualNumberOf);
                      } else if (IsFormulaField(f.eEditField)) {
                        answer = c[f.iFormulaSlot].csReactionFormula;
                      } else {
                        answer = std::to_string(c[f.iWeightSlot].iCalculWt);
                      }
                      return "type " + answer + ", Return";
                    },
                    137, i + 1 == fields ? after_check : nullptr});
  }
  return rows;
}

std::string Message() {
  return OnTop<CScreen_4_2>()->Display()->TextAt(kMessage).toStdString();
}

TEST_F(KeyboardTest, AReactionFilledFieldByFieldWithReturnAndChecked) {
  testing::LoadBook(BOOK_COLLEGE);
  std::vector<Row> rows = {
      Keys("Tab, Tab, Tab, Return", 137,
           [] {
             EXPECT_EQ(State().eReactionLevel, 3300);
             EXPECT_EQ(Focused()->objectName(), "1478") << "the entry box";
           }),
      Keys("Alt+G", 137,
           [] {
             const ReactionProblem& problem = OnTop<CScreen_4_2>()->Problem();
             EXPECT_TRUE(problem.exists);
             EXPECT_EQ(Focused()->objectName(), "1478");
             // The reaction in words, and what this level asks.
             const auto& c = problem.compounds;
             ExpectAlerts({c[0].csCpdName + " + " + c[1].csCpdName + " ---->",
                           "Enter the formulas of the reactants and products and balance the "
                           "equation."});
           }),
  };
  const std::size_t generate = rows.size() - 1;
  for (Row& row : FillEveryField(8, [] {
         EXPECT_EQ(Message(), "Correct Answer");
         ExpectAlerts({"Correct Answer"});
       })) {
    rows.push_back(std::move(row));
  }
  const std::size_t checked = rows.size() - 1;
  rows.push_back(Keys("Escape", 131, [] { EXPECT_EQ(Focused()->objectName(), "1015"); }));
  rows.push_back(Keys("Escape", 0));

  CScreen_2 menu;
  KeyboardPath path(std::move(rows));
  menu.DoModal();
  EXPECT_TRUE(path.Finished());
  // From "Generate" to the verdict: Alt+G, a Return for each of the eight fields and one for the
  // check, and the answers typed.
  const int keys = path.KeysPressed(generate, checked);
  const int typed = path.CharactersTyped(generate, checked);
  std::cout << "keys for one reaction, Generate to verdict: " << keys << ", of them typed " << typed
            << "\n";
  EXPECT_EQ(keys - typed, 10);
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(KeyboardTest, AWeightsProblemThroughWeightsCorrect) {
  testing::LoadBook(BOOK_COLLEGE);
  std::vector<Row> rows = {
      Keys("Alt+W", 137, [] { EXPECT_EQ(State().eReactionLevel, 3303); }),
      Keys("Alt+G", 137,
           [] {
             // The level's message, then the reaction in words with the weight given.
             ExpectAlerts({"Enter Formula & Balance", OnTop<CScreen_4_2>()
                                                          ->Display()
                                                          ->TextAt(kWordEquation)
                                                          .simplified()
                                                          .toStdString()});
           }),
  };
  for (Row& row : FillEveryField(8, [] {
         EXPECT_EQ(Message(), "Balancing Ok, Enter Weight");
         EXPECT_EQ(OnTop<CScreen_4_2>()->Caption(1075), "Check Weights");
         ExpectAlerts({"Balancing Ok, Enter Weight"});
       })) {
    rows.push_back(std::move(row));
  }
  for (Row& row : FillEveryField(3, [] {
         EXPECT_EQ(Message(), "Weights Correct, GENERATE for another");
         EXPECT_EQ(State().eReactionStep, 3815);
         const std::string weight = "Enter Weight without a decimal";
         ExpectAlerts({weight, weight, weight, "Weights Correct, GENERATE for another"});
       })) {
    rows.push_back(std::move(row));
  }
  rows.push_back(Keys("Escape", 131));
  rows.push_back(Keys("Escape", 0));

  CScreen_2 menu;
  KeyboardPath path(std::move(rows));
  menu.DoModal();
  EXPECT_TRUE(path.Finished());
  EXPECT_TRUE(platform.exits.empty());
}

// Return on a focused push button presses that button, never the dialog's default one: these
// presses ended the program, closed the naming screen and threw a weights problem away. With no
// push button focused, Return is the default as before.
TEST_F(KeyboardTest, ReturnPressesTheFocusedButtonNotTheDefault) {
  testing::LoadBook(BOOK_COLLEGE);
  {
    CScreen_2 menu;
    menu.show();
    QString opened;
    testing::OnNextModal([&](QWidget* modal) {
      opened = modal->objectName();
      modal->close();
    });
    QTest::keyClick(menu.Button(1013), Qt::Key_Return);
    EXPECT_EQ(opened, "132") << "Naming, not the default Exit Pgm";
  }
  {
    State().eScn3_NameFormulaeSelection = 51;
    CScreen_4_1 naming;
    naming.show();
    QTest::keyClick(naming.Button(1030), Qt::Key_Return);
    EXPECT_TRUE(naming.isVisible());
    EXPECT_FALSE(naming.Display()->TextAt(CScreen_4_1::kNameCell).isEmpty()) << "generated";
  }
  {
    State().eReactionLevel = 3303;
    CScreen_4_2 reactions;
    reactions.show();
    reactions.Button(1050)->click();
    const auto& c = reactions.Problem().compounds;
    for (const SelectBox& box : kSelectBoxes) {
      if (!reactions.Control(box.id)->isVisible()) continue;
      reactions.CheckBox(box.id)->click();
      reactions.MultiLineEdit(1478)->setPlainText(QString::fromStdString(
          IsCoefficientField(box.eEditField) ? std::to_string(c[box.compound].iActualNumberOf)
                                             : c[box.compound].csReactionFormula));
    }
    reactions.Button(1075)->click();
    ASSERT_EQ(reactions.Caption(1075), "Check Weights");
    QTest::keyClick(reactions.Button(1075), Qt::Key_Return);
    EXPECT_TRUE(reactions.isVisible()) << "not Back";
    EXPECT_EQ(reactions.Display()->TextAt(kMessage), "Errors in Answer Weights - ReEnter");
    // A check box does nothing with Return: the default button "Back" gets it.
    QTest::keyClick(reactions.CheckBox(1099), Qt::Key_Return);
    EXPECT_FALSE(reactions.isVisible());
    EXPECT_EQ(reactions.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(platform.exits.empty());
}

TEST_F(KeyboardTest, AMessageBoxGivesTheKeyboardBackToTheDialogUnderneath) {
  CBookSelect books;
  books.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&books));
  books.Button(1011)->setFocus();
  QString said;
  testing::OnNextModal([&](QWidget* box) {
    said = qobject_cast<QMessageBox*>(box)->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  QtPlatform().MessageBox("Select A Book First!");
  EXPECT_EQ(said, "Select A Book First!");
  EXPECT_TRUE(QTest::qWaitForWindowActive(&books));
  EXPECT_EQ(QApplication::focusWidget(), books.Button(1011));
}

// "Exit Pgm" by its Alt+letter ends the program with the screen's code.
TEST_F(KeyboardTest, ExitPgmByItsLetterEndsWithTheScreensCode) {
  testing::LoadBook(BOOK_COLLEGE);
  State().eScn3_NameFormulaeSelection = 51;
  State().eReactionLevel = 3300;
  CScreen_2 menu;
  CScreen_4_1 naming;
  CScreen_4_2 reactions;
  const std::pair<TemplateDialog*, int> screens[] = {{&menu, 0}, {&naming, 1}, {&reactions, 1}};
  for (const auto& [screen, code] : screens) {
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_PROGRAM_ENDS(
        {
          QTest::keyClick(screen, Qt::Key_E, Qt::AltModifier);
          QTest::qWait(1000);
        },
        code)
        << screen->objectName().toStdString();
    screen->hide();
  }
}

}  // namespace
}  // namespace valtoria
