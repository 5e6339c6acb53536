// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen's model, as a shell drives it: what Generate puts up in each direction, what
// a wrong and a right answer leave on screen, and what the practice log hears.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/sstextout.h"
#include "core/engine/random.h"
#include "core/naming/naming_model.h"
#include "core/state/categories.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// Turns each practice event into one word, in the order it arrives, so a test can compare a whole
// session with a plain list. A judged answer is reduced to its right flag; the problem and the
// rest of the judgement are dropped.
class LogWords final : public PracticeLog {
 public:
  void Posed(const PracticeProblem&) override { heard.push_back("posed"); }
  void Judged(const JudgedAnswer& a) override { heard.push_back(a.right ? "right" : "wrong"); }
  void AnswerShown() override { heard.push_back("shown"); }
  void Left() override { heard.push_back("left"); }
  std::vector<std::string> heard;
};

// One row of the direction table: direction and display_answers are fed to the model, the three
// fields after them are what the view must then hold. The label becomes the last part of the
// test's name.
struct GenerateCase {
  const char* label;
  int direction;
  bool display_answers;
  bool name_shown;
  bool formula_shown;
  const char* question_starts;
};

// Shared by the table tests and, under an alias, by the flow tests, which therefore run as a suite
// of their own. Those are plain TEST_F tests with no parameter set, so calling GetParam in them
// would abort.
class NamingModelTest : public ::testing::TestWithParam<GenerateCase> {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    InstallPracticeLog(&log);
  }
  // The log is a member of the fixture, so the installed pointer has to be withdrawn here, before
  // the fixture and the log in it are destroyed.
  void TearDown() override { InstallPracticeLog(nullptr); }
  NamingScreenModel Open(int selection) {
    // The selection travels through the shared state, not as an argument, so it must be written
    // before the model is built. Models opened in one test share that state.
    State().eScn3_NameFormulaeSelection = selection;
    return NamingScreenModel(State());
  }
  // Collects the messages put up for the user; the refusal tests read platform.messages to see
  // that a refusal was explained and in which words.
  testing::RecordingPlatform platform;
  LogWords log;
};

TEST_P(NamingModelTest, GenerateShowsTheAskedSideAndTellsIt) {
  const GenerateCase& c = GetParam();
  NamingScreenModel model = Open(c.direction);
  model.SetDisplayAnswers(c.display_answers);
  model.Generate();
  const NamingView& v = model.View();
  // Fatal, because the checks below compare the view with the compound held in the shared state
  // and mean nothing without one.
  ASSERT_TRUE(model.HasCompound());
  EXPECT_EQ(!v.name_cell.empty(), c.name_shown);
  EXPECT_EQ(!v.formula_cell.empty(), c.formula_shown);
  if (c.formula_shown) {
    EXPECT_EQ(v.formula_cell, Mark_Subscripts(State().csProgramChemicalFormula));
  }
  // rfind with start position 0 can match only at index 0, which makes it a prefix test: "Compound
  // name: ..." gives 0, a prefix found further in or not at all gives npos.
  EXPECT_EQ(v.question.rfind(c.question_starts, 0), 0u) << v.question;
  EXPECT_FALSE(v.process_answer);
  EXPECT_FALSE(v.show_why);
  EXPECT_TRUE(v.answer_box);
  EXPECT_FALSE(v.prompt.text.empty());
}

// With answers displayed both cells are filled and the question starts with the name in either
// direction; so the fourth row expects "Compound name: " although its direction is STRUCT_TO_NAME.
// Without answers just the asked side is filled, and the question starts with that side.
INSTANTIATE_TEST_SUITE_P(
    Directions, NamingModelTest,
    ::testing::Values(
        GenerateCase{"NameShown", NAME_TO_STRUCT, false, true, false, "Compound name: "},
        GenerateCase{"FormulaShown", STRUCT_TO_NAME, false, false, true, "Compound formula: "},
        GenerateCase{"NameWithAnswer", NAME_TO_STRUCT, true, true, true, "Compound name: "},
        GenerateCase{"FormulaWithAnswer", STRUCT_TO_NAME, true, true, true, "Compound name: "}),
    [](const auto& info) { return std::string(info.param.label); });

using NamingModelFlowTest = NamingModelTest;

// Walks one question from before it is posed to the next one. The order matters: focus requests
// are used up by reading them, and the log is compared as one list at the end.
TEST_F(NamingModelFlowTest, AWrongAnswerStaysToBeTriedAgainAndARightOneEndsTheQuestion) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  EXPECT_FALSE(model.ProcessAnswer()) << "no question on screen: nothing to judge";
  model.Generate();
  // Reading the request clears it. Left unread here, it would still be pending at the check after
  // the wrong answer, which expects 0.
  EXPECT_EQ(model.TakeFocusRequest(), naming_controls::kAnswerBox);
  model.Type("Q2");
  // The cell shows the typed text with its digit marked as a subscript, so two typed characters
  // become the three of "Q_2".
  EXPECT_EQ(model.View().input_cell, "Q_2");
  EXPECT_TRUE(model.View().process_answer);
  ASSERT_TRUE(model.ProcessAnswer());
  EXPECT_EQ(model.TakeFocusRequest(), 0) << "a wrong answer keeps the keyboard in the answer";
  // A copy, so that the checks below describe the screen right after the verdict whatever the
  // model does next.
  const NamingView wrong = model.View();
  EXPECT_EQ(wrong.lines[0].text, "***** WRONG ANSWER *****");
  EXPECT_EQ(wrong.lines[0].role, TextRole::kFault);
  EXPECT_NE(wrong.prompt.text.find("TRY AGAIN"), std::string::npos);
  // The wrong answer has already uncovered the correct formula, while the answer can still be
  // changed and processed again.
  EXPECT_EQ(wrong.formula_cell, Mark_Subscripts(State().csProgramChemicalFormula));
  EXPECT_TRUE(wrong.process_answer);
  EXPECT_TRUE(wrong.show_why);

  // The plain formula is typed, without subscript marks; the marked form is for display.
  model.Type(State().csProgramChemicalFormula);
  ASSERT_TRUE(model.ProcessAnswer());
  const NamingView right = model.View();
  EXPECT_NE(right.lines[0].role, TextRole::kFault);
  EXPECT_TRUE(right.prompt.text.empty());
  EXPECT_FALSE(right.process_answer);
  EXPECT_EQ(right.generate_caption, "Generate Name");
  EXPECT_EQ(model.TakeFocusRequest(), naming_controls::kGenerate) << "Return asks the next one";

  model.Generate();
  // "left" comes from the second Generate, which closes the old problem before posing the new one.
  // The early ProcessAnswer without a question, the typing and the focus reads add no word.
  EXPECT_EQ(log.heard, (std::vector<std::string>{"posed", "wrong", "right", "left", "posed"}));
}

// What a shell shows after carrying out the drawings in order: each rectangle's text (a blank
// wipes it), and the lines a screen reader is told, as a display area tells them.
struct Screenful {
  std::map<int, std::string> shown;
  std::vector<std::string> told;
  void Take(std::vector<Drawing> drawings) {
    // The told lines cover one batch of drawings, whereas the shown text carries over from batch
    // to batch, as on a real screen. A rectangle that no drawing touches keeps its old text.
    told.clear();
    std::set<int> announced;
    for (const NamedRect& r : NamingRects()) {
      if (r.announced) announced.insert(r.id);
    }
    for (const Drawing& d : drawings) {
      // Three outcomes: a tell is spoken and draws nothing, a blank erases its rectangle silently,
      // and other text replaces what the rectangle held and is spoken only if that rectangle is an
      // announced one.
      if (d.kind == Drawing::Kind::kTell) {
        told.push_back(d.text);
      } else if (d.style.role == TextRole::kBlank) {
        shown.erase(d.rect);
      } else {
        shown[d.rect] = d.text;
        if (announced.contains(d.rect)) told.push_back(d.text);
      }
    }
  }
  // A rectangle never drawn and one wiped since both read as the empty string.
  std::string At(int rect) const { return shown.contains(rect) ? shown.at(rect) : ""; }
};

TEST_F(NamingModelFlowTest, TheDrawingsPutUpTheQuestionAndTellItAfterTheInstruction) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  Screenful screen;
  model.Generate();
  screen.Take(model.TakeDrawings());
  const std::string& name = State().csProgramChemicalName;
  EXPECT_EQ(screen.At(kNameLabel), "Compound Name");
  EXPECT_EQ(screen.At(kFormulaLabel), "Compound Formulae");
  EXPECT_EQ(screen.At(kInputLabel), "Students Input");
  EXPECT_EQ(screen.At(kNameCell), name);
  EXPECT_EQ(screen.At(kFormulaCell), "") << "the formula is the answer";
  // The whole list is compared, so this also holds that the three labels and the name cell, though
  // drawn, are not spoken.
  EXPECT_EQ(screen.told,
            (std::vector<std::string>{model.View().prompt.text, "Compound name: " + name}));
  EXPECT_TRUE(model.TakeFocusRequest()) << "the keyboard goes to the answer";
  EXPECT_FALSE(model.TakeFocusRequest()) << "once";

  model.Type("Q2");
  screen.Take(model.TakeDrawings());
  EXPECT_EQ(screen.At(kInputCell), "Q_2");
  EXPECT_TRUE(screen.told.empty()) << "typing is not told";

  model.ProcessAnswer();
  screen.Take(model.TakeDrawings());
  EXPECT_EQ(screen.At(kLine1), "***** WRONG ANSWER *****");
  EXPECT_EQ(screen.At(kFormulaCell), Mark_Subscripts(State().csProgramChemicalFormula));
  // Only the ends are fixed: the verdict comes first and the prompt last, with whatever
  // explanation lies between left open.
  EXPECT_EQ(screen.told.front(), "***** WRONG ANSWER *****");
  EXPECT_EQ(screen.told.back(), model.View().prompt.text) << "TRY AGAIN, told last";

  model.Generate();
  screen.Take(model.TakeDrawings());
  for (const int wiped : {kLine1, kLine2, kLine3, kInputCell}) {
    EXPECT_EQ(screen.At(wiped), "") << "a new question clears rectangle " << wiped;
  }
  // The first TakeDrawings hands the batch over and empties it, so a second call with no change
  // between returns nothing.
  EXPECT_FALSE(model.TakeDrawings().size()) << "taken once";
}

TEST_F(NamingModelFlowTest, ARefusedQuestionLeavesNothingToAnswerOnScreen) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  Screenful screen;
  model.Generate();
  screen.Take(model.TakeDrawings());
  // A question is already up when the boxes are unticked, so the refusal has something to remove.
  // Screenful keeps old text, and an empty name cell below proves that a blank was really drawn.
  for (std::size_t i = 0; i < kCategories.size(); ++i) model.SetCategory(i, false);
  model.Generate();
  screen.Take(model.TakeDrawings());
  EXPECT_EQ(screen.At(kNameCell), "");
  EXPECT_EQ(screen.At(kPromptLine), "");
  // The first question's focus request was never read, so this also requires the refusal to drop
  // it; otherwise the keyboard would go to an answer box with nothing to answer.
  EXPECT_FALSE(model.TakeFocusRequest());
}

TEST_F(NamingModelFlowTest, TheOptionsBoxesShowTheChoiceAndTotallyRandomStaysTicked) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  EXPECT_FALSE(model.View().answer_box) << "nothing to answer before a question";
  EXPECT_FALSE(model.View().random_ticked);
  model.TotallyRandom();
  EXPECT_TRUE(model.View().random_ticked);
  model.SetDisplayAnswers(true);
  EXPECT_TRUE(model.View().display_answers);
  // A second model opened on the same state sees the tick, so the choice is not private to the
  // model that set it.
  EXPECT_TRUE(Open(NAME_TO_STRUCT).View().display_answers) << "kept for the next screen";
}

TEST_F(NamingModelFlowTest, BothDirectionsOffersAnotherQuestion) {
  NamingScreenModel model = Open(NAME_STRUCT_BOTH);
  model.Generate();
  EXPECT_EQ(model.View().generate_caption, "Generate Another");
  // The selection stays NAME_STRUCT_BOTH, while the current direction must be one of the two real
  // ones, since answers are judged by it.
  const int direction = State().eScn4_NameFormulaeCurrent;
  EXPECT_TRUE(direction == NAME_TO_STRUCT || direction == STRUCT_TO_NAME);
}

TEST_F(NamingModelFlowTest, NoCategoryTickedRefusesAndAsksForNoAnswer) {
  NamingScreenModel model = Open(NAME_TO_STRUCT);
  for (std::size_t i = 0; i < 8; ++i) model.SetCategory(i, false);
  model.Generate();
  EXPECT_FALSE(model.HasCompound());
  EXPECT_FALSE(model.View().answer_box);
  EXPECT_TRUE(model.View().name_cell.empty());
  EXPECT_FALSE(platform.messages.empty());
  // Typing normally enables processing; after a refusal it must not, and ProcessAnswer must return
  // nothing as it does before the first question.
  model.Type("NaCl");
  EXPECT_FALSE(model.View().process_answer);
  EXPECT_FALSE(model.ProcessAnswer());
}

// Weak spots first ------------------------------------------------------------------------

using testing::Categories;
// Positions are category indexes, 1 for ticked. Indexes 0 and 4 together give questions of
// NAME_TYPE_I, and index 6 alone, below, gives NAME_ACID.
constexpr Categories kTypeI{1, 0, 0, 0,
                            1, 0, 0, 0};  // the college book's sulfate is a simple anion
constexpr Categories kAcids{0, 0, 0, 0, 0, 0, 1, 0};
// A day number with the time of day as its fraction: the floor plus 0.1 is 20000.1, earlier the
// same day, and minus 10 is 19990.5, ten days before.
constexpr double kToday = 20000.5;

using Asked = std::pair<std::string, int>;  // the formula and the direction

// Reads the shared state, so it describes the latest question generated, whichever model asked it.
// The direction is part of the pair: one formula asked both ways counts as two questions.
Asked OnScreen() {
  return {State().csProgramChemicalFormula, State().eScn4_NameFormulaeCurrent};
}

// The answer to the question on screen: right, or one no compound has.
void Answer(NamingScreenModel& model, bool right) {
  const ProgramState& s = State();
  const bool formula_asked = s.eScn4_NameFormulaeCurrent == NAME_TO_STRUCT;
  std::string typed = formula_asked ? s.csProgramChemicalFormula : s.csProgramChemicalName;
  if (!right) typed = formula_asked ? "Q2" : "quux oxide";
  model.Type(typed);
  // A fatal assertion leaves only this helper, not the test that called it, so a failure here is
  // recorded while the caller's loop goes on.
  ASSERT_TRUE(model.ProcessAnswer());
}

bool SulfateAsked() {
  return State().sAnionSelected.Symbol == "SO4";
}

class WeakSpotsTest : public NamingModelFlowTest {
 protected:
  // A fresh run of the college book with the categories ticked, the screen open for the practice.
  NamingScreenModel Restart(int selection, const Categories& ticked) {
    // The fixture has already done this once; repeating it for each model gives two models in one
    // test the same start, which the comparisons of their questions and random state rely on.
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    SetCategoryFlags(State(), ticked);
    return Open(selection);
  }
  // The questions asked, each answered, every third one wrong.
  static std::vector<Asked> Drill(NamingScreenModel& model, int questions) {
    std::vector<Asked> asked;
    for (int i = 0; i < questions; ++i) {
      model.Generate();
      asked.push_back(OnScreen());
      // Indexes 0 and 1 are answered right, 2 wrong, and so on: 30 questions give 10 wrong
      // answers. A wrong one is not retried; the next Generate moves on.
      Answer(model, i % 3 != 2);
    }
    return asked;
  }
};

TEST_F(WeakSpotsTest, OffTheQuestionsAreTheRandomDrawsOfAModelWithoutIt) {
  for (const int selection : {NAME_TO_STRUCT, STRUCT_TO_NAME, NAME_STRUCT_BOTH}) {
    SCOPED_TRACE(selection);
    NamingScreenModel plain = Restart(selection, testing::kAllTicked);
    const std::vector<Asked> expected = Drill(plain, 30);
    // Read before the second Restart, which starts the random sequence afresh.
    const std::uint32_t random_after = RandomState();

    NamingScreenModel model = Restart(selection, testing::kAllTicked);
    model.SetClock([] { return kToday; });
    model.Reviewed(kToday - 10, {{{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}}});
    // Switching on and off again, with an earlier answer remembered, must not use up a random
    // draw. The final random state would betray an extra draw even where the 30 questions happened
    // to agree.
    model.SetWeakSpotsFirst(true);
    model.SetWeakSpotsFirst(false);
    EXPECT_EQ(Drill(model, 30), expected);
    EXPECT_EQ(RandomState(), random_after);
    EXPECT_TRUE(model.View().reason.empty());
  }
}

// The problem just posed is never posed again at once, even when what it tests is all the
// choice has; in "Both" the direction is the planned problem's, and the question follows it.
TEST_F(WeakSpotsTest, OnEveryQuestionSaysWhyAndNoneComesTwiceInARow) {
  struct Case {
    int selection;
    Categories ticked;
  };
  for (const Case& c : {Case{NAME_TO_STRUCT, kAcids}, Case{NAME_STRUCT_BOTH, kAcids},
                        Case{STRUCT_TO_NAME, kTypeI}}) {
    SCOPED_TRACE(c.selection);
    NamingScreenModel model = Restart(c.selection, c.ticked);
    model.SetClock([] { return kToday; });
    model.SetWeakSpotsFirst(true);
    std::set<int> directions;
    // Starts as an empty formula with direction 0, so the first question differs from it and needs
    // no special case.
    Asked last;
    for (int i = 0; i < 40; ++i) {
      model.Generate();
      ASSERT_TRUE(model.HasCompound());
      const Asked asked = OnScreen();
      EXPECT_NE(asked, last) << "question " << i;
      EXPECT_FALSE(model.View().reason.empty());
      EXPECT_EQ(model.View().question.rfind(
                    asked.second == NAME_TO_STRUCT ? "Compound name: " : "Compound formula: ", 0),
                0u)
          << model.View().question;
      directions.insert(asked.second);
      last = asked;
      // Every second answer is wrong, so there is often a fresh failure that would be asked again
      // at once if nothing held it back.
      Answer(model, i % 2 == 0);
    }
    if (c.selection == NAME_STRUCT_BOTH) {
      EXPECT_EQ(directions, (std::set<int>{NAME_TO_STRUCT, STRUCT_TO_NAME}));
    }
  }
}

TEST_F(WeakSpotsTest, AChoiceTheDrawRefusesIsRefusedAlikeWithItsMessage) {
  struct Case {
    const char* label;
    Categories ticked;
  };
  const Case cases[] = {
      {"nothing ticked", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"a metal and an acid, no anion", {1, 0, 0, 0, 0, 0, 1, 0}},
      {"an anion alone", {0, 0, 0, 0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The counts below span both models: the plain refusal leaves message 0 and the weak-spots
    // refusal message 1, and the two texts must match.
    platform.messages.clear();
    NamingScreenModel plain = Restart(NAME_TO_STRUCT, c.ticked);
    plain.Generate();
    ASSERT_EQ(platform.messages.size(), 1u);

    NamingScreenModel model = Restart(NAME_TO_STRUCT, c.ticked);
    model.SetWeakSpotsFirst(true);
    model.Generate();
    EXPECT_FALSE(model.HasCompound());
    EXPECT_FALSE(model.View().answer_box);
    EXPECT_TRUE(model.View().reason.empty());
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1], platform.messages[0]);
  }
}

TEST_F(WeakSpotsTest, QuestionsComeFromTheCategoriesTickedNow) {
  NamingScreenModel model = Restart(NAME_TO_STRUCT, kTypeI);
  model.SetWeakSpotsFirst(true);
  model.Generate();
  ASSERT_EQ(State().eNameType, NAME_TYPE_I);
  for (std::size_t i = 0; i < kAcids.size(); ++i) model.SetCategory(i, kAcids[i] == 1);
  for (int i = 0; i < 5; ++i) {
    model.Generate();
    EXPECT_EQ(State().eNameType, NAME_ACID) << State().csProgramChemicalName;
    // What the reason names is what is asked ("new: hydrochloric").
    const std::string& reason = model.View().reason;
    const std::size_t from = reason.find(": ") + 2;
    // In "again: sulfate, wrong 5 problems ago" the item starts at 7 and the comma is at 14,
    // giving "sulfate". In "new: hydrochloric" there is no comma; the length taken from npos is
    // huge, and substr stops at the end of the text.
    const std::string item = reason.substr(from, reason.find(',', from) - from);
    EXPECT_NE(State().csProgramChemicalName.find(item), std::string::npos) << reason;
  }
}

// A cation of several charges is one item; the reason names the charge the question asks
// ("new: tin (IV)" for tin (IV) dichromate), not the one met first.
TEST_F(WeakSpotsTest, TheReasonNamesTheChargeTheQuestionAsks) {
  NamingScreenModel model = Restart(NAME_TO_STRUCT, Categories{0, 0, 1, 0, 1, 0, 0, 0});
  model.SetWeakSpotsFirst(true);
  for (int i = 0; i < 30; ++i) {
    model.Generate();
    const std::string& reason = model.View().reason;
    const std::size_t from = reason.find(": ") + 2;
    // The item's label is written "tin(IV)", the compound's name "tin (IV) dichromate".
    const auto unspaced = [](std::string text) {
      // Without spaces "tin (IV) dichromate" becomes "tin(IV)dichromate", in which the label
      // "tin(IV)" can be found.
      std::erase(text, ' ');
      return text;
    };
    const std::string item = unspaced(reason.substr(from, reason.find(',', from) - from));
    EXPECT_NE(unspaced(State().csProgramChemicalName).find(item), std::string::npos)
        << reason << " / " << State().csProgramChemicalName;
    Answer(model, i % 2 == 0);
  }
}

// The memory starts from the record: the sulfate got wrong earlier today, four answers before
// the screen opened, comes back before anything else.
TEST_F(WeakSpotsTest, AnswersFromTheRecordBringTodaysFailureBackFirst) {
  NamingScreenModel model = Restart(NAME_TO_STRUCT, kTypeI);
  model.SetClock([] { return kToday; });
  const double morning = std::floor(kToday) + 0.1;
  model.Reviewed(morning, {{{ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}, false}});
  // Four right answers follow the failed sulfate, so the question about to be posed is the fifth
  // problem after it, hence "wrong 5 problems ago". Reporting them before the sulfate would change
  // that distance.
  for (const char* cation : {"Li", "Na", "K", "Mg"}) {
    model.Reviewed(
        morning,
        {{{ItemKind::kCation, std::string("cation ") + cation + " name-to-formula", cation},
          true}});
  }
  model.SetWeakSpotsFirst(true);
  model.Generate();
  EXPECT_TRUE(SulfateAsked()) << State().csProgramChemicalName;
  EXPECT_EQ(model.View().reason, "again: sulfate, wrong 5 problems ago");
}

// Answers given with it off are remembered: turned on, the ion just got wrong comes back.
TEST_F(WeakSpotsTest, AnswersGivenWhileOffCountOnceItIsOn) {
  NamingScreenModel model = Restart(NAME_TO_STRUCT, kTypeI);
  model.SetClock([] { return kToday; });
  // Draws without answering until a sulfate turns up; the bound ends the search, and the assertion
  // after it reports the case where none did.
  for (int tries = 0; tries < 500 && !SulfateAsked(); ++tries) model.Generate();
  ASSERT_TRUE(SulfateAsked());
  std::string sulfite = State().csProgramChemicalFormula;
  // Only the anion is spoiled: Li2SO4 becomes Li2SO3, so the mistake lies with the sulfate and not
  // the cation. SulfateAsked guards the replace, which would throw if "SO4" were not found.
  sulfite.replace(sulfite.find("SO4"), 3, "SO3");
  model.Type(sulfite);
  ASSERT_TRUE(model.ProcessAnswer());
  for (int answered = 0; answered < 3;) {
    model.Generate();
    // Answering another sulfate right would undo the failure under test, so such questions are
    // skipped and not counted; the loop ends after three other answers.
    if (SulfateAsked()) continue;
    Answer(model, true);
    ++answered;
  }
  model.SetWeakSpotsFirst(true);
  model.Generate();
  EXPECT_TRUE(SulfateAsked()) << State().csProgramChemicalName;
  EXPECT_EQ(model.View().reason.rfind("again: sulfate, wrong ", 0), 0u) << model.View().reason;
}

// The right answer is shown after a wrong one, and the screen asks to try again: the answer
// copied from it passes nothing that failed. The sulfate written as sulfite stays failed today
// and comes back within five problems; the copy still counts as an answer of the problem.
TEST_F(WeakSpotsTest, AFailureCopiedAfterTheVerdictIsStillFailedAndComesBack) {
  NamingScreenModel model = Restart(NAME_TO_STRUCT, kTypeI);
  model.SetClock([] { return kToday; });
  model.SetWeakSpotsFirst(true);
  for (int tries = 0; tries < 200; ++tries) {
    model.Generate();
    // Leaves the loop with the sulfate still unanswered, so that the first answer it gets is the
    // wrong one below.
    if (SulfateAsked()) break;
    Answer(model, true);
  }
  ASSERT_TRUE(SulfateAsked());
  const std::string right = State().csProgramChemicalFormula;
  std::string sulfite = right;
  sulfite.replace(sulfite.find("SO4"), 3, "SO3");
  model.Type(sulfite);
  const std::optional<ProcessedAnswer> wrong = model.ProcessAnswer();
  ASSERT_TRUE(wrong && !wrong->verdict.accepted);
  model.Type(right);
  const std::optional<ProcessedAnswer> copied = model.ProcessAnswer();
  ASSERT_TRUE(copied && copied->verdict.accepted);
  EXPECT_TRUE(copied->judged.right) << "the copy is an answer of the problem";
  // The problem is judged right, yet its list of item outcomes must not contain the sulfate; an
  // outcome for it here would let the copy cancel the failure.
  for (const ItemOutcome& o : copied->judged.items) {
    EXPECT_NE(o.item.key, "anion SO4 name-to-formula") << "the copy is no review of the sulfate";
  }
  // Stays -1 until a sulfate is asked; then it holds the problem's number, 1 to 5, which also ends
  // the loop.
  int came_back = -1;
  for (int problem = 1; problem <= 5 && came_back < 0; ++problem) {
    model.Generate();
    if (SulfateAsked()) {
      came_back = problem;
      EXPECT_EQ(model.View().reason.rfind("again: sulfate, wrong ", 0), 0u) << model.View().reason;
    }
    Answer(model, true);
  }
  EXPECT_GT(came_back, 0) << "the sulfate came back within five problems";
}

struct RunsCase {
  const char* label;
  const char* marked;
  int mode;
  std::vector<ScriptRun> runs;
};

// Needs neither book nor platform, since the result is compared for a given text and mode alone.
class ScriptRunsTest : public ::testing::TestWithParam<RunsCase> {};

TEST_P(ScriptRunsTest, MarksBecomeLoweredAndRaisedPieces) {
  EXPECT_EQ(ScriptRuns(GetParam().marked, GetParam().mode), GetParam().runs);
}

// In "Li_2CO_3" the marks lower the 2 and the 3, and the text returns to the main line for "CO". A
// doubled mark stays as one underscore in the text. Opaque mode drops the runs before the last, so
// "H_2O ok" leaves just "O ok"; empty text gives no runs at all.
INSTANTIATE_TEST_SUITE_P(
    Marks, ScriptRunsTest,
    ::testing::Values(
        RunsCase{"Formula",
                 "Li_2CO_3",
                 SS_CLIPPED,
                 {{"Li", Script::kMain},
                  {"2", Script::kSub},
                  {"CO", Script::kMain},
                  {"3", Script::kSub}}},
        RunsCase{"Charge", "Fe^3", SS_CLIPPED, {{"Fe", Script::kMain}, {"3", Script::kSuper}}},
        RunsCase{"DoubledMarkIsLiteral", "a__b", SS_CLIPPED, {{"a_b", Script::kMain}}},
        RunsCase{"OpaqueKeepsTheLastRun", "H_2O ok", SS_OPAQUE, {{"O ok", Script::kMain}}},
        RunsCase{"Empty", "", SS_CLIPPED, {}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
