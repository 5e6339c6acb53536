// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus before a practice screen, as a shell drives them: where each button leads, what it
// sets first, the refusal without a book and the ticks of the book boxes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/navigation/navigation_model.h"
#include "core/state/categories.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "core/templates/dialog_templates.h"
#include "tests/fresh_run.h"

namespace valtoria {
namespace {

using Kind = NavigationStep::Kind;

// A button clicked with a book loaded: the step, and a field of the state with what it then
// holds.
struct ButtonCase {
  // Becomes the test's name suffix through the lambda at the end of the list, so it must be unique
  // among the rows and hold only letters, digits or underscores, as GoogleTest requires.
  const char* label;
  int dialog;
  int control;
  NavigationStep step;
  // A pointer to a member, so that one table can check a different field in each row. It is read
  // only after the click, and where the value beside it is -1 the click must have left the field
  // as the fresh run set it.
  int ProgramState::*field;
  int value;
};

class NavigationButtonTest : public ::testing::TestWithParam<ButtonCase> {
 protected:
  // The state is shared by every test, so the reset comes first. A fresh run has no book, so the
  // book must be loaded after it, or Show Details and Continue in dialog 130 would be refused.
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
  }
};

// The model works on the state it was given, not on a copy, which is why the field can be read
// back through State() after the click.
TEST_P(NavigationButtonTest, LeadsToItsStepWithTheStateSet) {
  const ButtonCase& c = GetParam();
  NavigationModel menu(State(), c.dialog);
  EXPECT_EQ(menu.Click(c.control), c.step);
  EXPECT_EQ(State().*c.field, c.value);
}

constexpr int ProgramState::*kBook = &ProgramState::eBook;
constexpr int ProgramState::*kHelp = &ProgramState::eHelp_Data;
constexpr int ProgramState::*kLevel = &ProgramState::eReactionLevel;
constexpr int ProgramState::*kMode = &ProgramState::eScn3_NameFormulaeSelection;

// The same control number means something only within its dialog: 1017 opens 133 from dialog 132,
// but from 131 it gives the empty step and leaves the mode at -1.
INSTANTIATE_TEST_SUITE_P(
    Menus, NavigationButtonTest,
    ::testing::Values(
        ButtonCase{"MainContinue", 102, 1002, NavigationStep::Open(130), kBook, BOOK_COLLEGE},
        ButtonCase{"About", 102, 1003, NavigationStep::Help(HELP_PROGRAM_INFO), kHelp,
                   HELP_PROGRAM_INFO},
        ButtonCase{"ShowDetails", 130, 1010, NavigationStep::Help(HELP_BOOK_LISTING), kHelp,
                   HELP_BOOK_LISTING},
        ButtonCase{"BooksContinue", 130, 1011, NavigationStep::Open(131), kHelp, HELP_NONE},
        ButtonCase{"BooksExitPgm", 130, 1048, NavigationStep::End(), kBook, BOOK_COLLEGE},
        ButtonCase{"Naming", 131, 1013, NavigationStep::Open(132), kMode, -1},
        ButtonCase{"BalanceEq", 131, 1014, NavigationStep::Open(137), kLevel,
                   REACTION_LEVEL_BALANCE},
        ButtonCase{"Products", 131, 1113, NavigationStep::Open(137), kLevel,
                   REACTION_LEVEL_PRODUCTS},
        ButtonCase{"Reactions", 131, 1015, NavigationStep::Open(137), kLevel,
                   REACTION_LEVEL_REACTIONS},
        ButtonCase{"Weights", 131, 1020, NavigationStep::Open(137), kLevel, REACTION_LEVEL_WEIGHTS},
        ButtonCase{"Progress", 131, 1150, NavigationStep::Open(140), kLevel, -1},
        ButtonCase{"ActivitiesExitPgm", 131, 1047, NavigationStep::End(), kLevel, -1},
        ButtonCase{"NameToStruct", 132, 1017, NavigationStep::Open(133), kMode, NAME_TO_STRUCT},
        ButtonCase{"StructToName", 132, 1018, NavigationStep::Open(133), kMode, STRUCT_TO_NAME},
        ButtonCase{"Both", 132, 1019, NavigationStep::Open(133), kMode, NAME_STRUCT_BOTH},
        ButtonCase{"ModesExitPgm", 132, 1049, NavigationStep::End(), kMode, -1},
        // Back is the dialog's own; a control of another dialog or none at all does nothing.
        ButtonCase{"Back", 131, IDCANCEL, NavigationStep{}, kLevel, -1},
        ButtonCase{"AnotherMenusButton", 131, 1017, NavigationStep{}, kMode, -1},
        ButtonCase{"NoSuchControl", 132, 4242, NavigationStep{}, kMode, -1},
        ButtonCase{"NotAMenu", 133, 1029, NavigationStep{}, kMode, -1}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.label; });

// Unlike the fixture above, this one loads no book, so that the refusals can be seen and each test
// picks its own.
class BookSelectionTest : public ::testing::Test {
 protected:
  // GoogleTest builds the fixture's members before it calls SetUp, so the model already holds the
  // state when the reset comes. The tests rely on the reset renewing that same state in place.
  void SetUp() override { testing::StartFreshRun(); }
  bool Ticked(int box) const { return books.Ticked(box); }
  NavigationModel books{State(), 130};
};

TEST_F(BookSelectionTest, ShowDetailsAndContinueAreRefusedWithoutABook) {
  // These two need a book. The refusal is a step of its own kind carrying the text to show, so the
  // shell stays where it is, and the help topic below must not have been set on the way.
  for (const int control : {1010, 1011}) {
    const NavigationStep step = books.Click(control);
    EXPECT_EQ(step.kind, Kind::kTell) << control;
    EXPECT_EQ(step.text, "Select A Book First!") << control;
  }
  EXPECT_EQ(State().eHelp_Data, HELP_NONE) << "no help topic is chosen";
}

TEST_F(BookSelectionTest, ExitPgmIsNotRefusedWithoutABook) {
  EXPECT_EQ(books.Click(1048), NavigationStep::End());
}

// Both boxes are checked after each click, since a tick that is set without clearing the other
// would pass a check of the clicked box alone.
TEST_F(BookSelectionTest, ExactlyTheClickedBoxIsTickedAndItsBookLoaded) {
  EXPECT_FALSE(Ticked(1008));
  EXPECT_FALSE(Ticked(1009));

  // A tick changes the state but leads nowhere, so the step is the empty one.
  EXPECT_EQ(books.Click(1008), NavigationStep{});
  EXPECT_TRUE(Ticked(1008));
  EXPECT_FALSE(Ticked(1009));
  EXPECT_EQ(State().eBook, BOOK_COLLEGE);
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1045");

  books.Click(1009);
  EXPECT_FALSE(Ticked(1008));
  EXPECT_TRUE(Ticked(1009));
  EXPECT_EQ(State().eBook, BOOK_HIGH_SCHOOL);
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1025");
  EXPECT_EQ(books.Click(1011), NavigationStep::Open(131));
}

// A second click does not toggle the box. The changed name marks the loaded data: it can turn back
// into "lithium" only if the book was really loaded again.
TEST_F(BookSelectionTest, ASecondClickKeepsTheBoxTickedAndLoadsTheBookAgain) {
  books.Click(1009);
  State().sCationSingle[0].Name = "changed";
  books.Click(1009);
  EXPECT_TRUE(Ticked(1009));
  EXPECT_FALSE(Ticked(1008));
  EXPECT_EQ(State().sCationSingle[0].Name, "lithium");
}

// The ticks belong to the model and the book to the state. A second model over the same state
// starts with no ticks, yet Continue is allowed, because the refusal looks at the loaded book and
// not at the boxes.
TEST_F(BookSelectionTest, OpenedAgainNoBoxIsTickedAndTheEarlierBookGoesOn) {
  books.Click(1009);
  NavigationModel again(State(), 130);
  EXPECT_FALSE(again.Ticked(1008));
  EXPECT_FALSE(again.Ticked(1009));
  EXPECT_EQ(again.Click(1011), NavigationStep::Open(131));
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1025");
}

constexpr int kCourseBox = 1164;
// A course of the tests' own, two rows in every category.
std::string Chem101() {
  // The source directory comes from the build as a macro, so the test does not depend on the
  // folder it is run from. A file that cannot be opened gives an empty text here, and the failure
  // shows only where the course is read.
  std::ifstream file(std::string(VALTORIA_SOURCE_DIR) + "/tests/courses/chem101.json");
  return {std::istreambuf_iterator<char>(file), {}};
}
// Read once during static initialization, before any test runs, and shared by the tests below.
const std::string kCourse = Chem101();

TEST_F(BookSelectionTest, ACourseOfferedIsShownAndLoadedOnlyWhenTicked) {
  EXPECT_EQ(books.CourseTitle(), std::nullopt) << "no course box without a course";
  EXPECT_EQ(books.Click(kCourseBox), NavigationStep{});
  EXPECT_EQ(State().eBook, BOOK_NONE);

  // An empty result means the course was accepted; otherwise it holds the message to show.
  // Offering gives the box its title and leaves the state's book alone until the box is clicked.
  EXPECT_EQ(books.OfferCourse("chem101.json", kCourse), std::nullopt);
  EXPECT_EQ(books.CourseTitle(), "Chemistry 101");
  EXPECT_EQ(State().eBook, BOOK_NONE) << "offered, not loaded";
  books.Click(kCourseBox);
  EXPECT_TRUE(Ticked(kCourseBox));
  EXPECT_EQ(State().eBook, BOOK_COURSE);
  EXPECT_EQ(State().csBook, "Chemistry 101");
  EXPECT_EQ(State().sCationMulti[0].Name, "tin");
  EXPECT_EQ(books.Click(1010), NavigationStep::Help(HELP_BOOK_LISTING)) << "Show Details lists it";

  // The course box takes part in the same exclusive choice as the two books, so ticking a book
  // clears it.
  books.Click(1008);
  EXPECT_FALSE(Ticked(kCourseBox));
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1045");
}

TEST_F(BookSelectionTest, ACourseFileOpenedIsTickedAndABadOneKeepsTheChoiceBefore) {
  // The model only asks for a file. The shell gets it and hands its name and text back through
  // OpenedCourse, which offers the course and ticks it in one go.
  EXPECT_EQ(books.Click(1165), NavigationStep::AskForCourse());
  books.Click(1009);
  const std::optional<std::string> refused = books.OpenedCourse("notes.txt", "Bring pencils.");
  EXPECT_EQ(refused,
            "The course file \"notes.txt\" was not opened. This is not a course file: "
            "it is not JSON.");
  EXPECT_TRUE(Ticked(1009));
  EXPECT_EQ(State().csBook, "General Chemistry, Chem 1025") << "the book before is kept";
  EXPECT_EQ(books.CourseTitle(), std::nullopt);

  EXPECT_EQ(books.OpenedCourse("chem101.json", kCourse), std::nullopt);
  EXPECT_TRUE(Ticked(kCourseBox));
  EXPECT_EQ(State().csBook, "Chemistry 101");
  // Valid JSON is not enough to be a course. A failed offer must leave the earlier title in place,
  // not clear it.
  EXPECT_NE(books.OfferCourse("broken.json", "{}"), std::nullopt);
  EXPECT_EQ(books.CourseTitle(), "Chemistry 101") << "the course offered stays";
}

// A package opened by a learning platform starts at the part assigned, its course loaded and
// every category ticked; a course that does not read leaves the college book, told why.
TEST(AssignedStartTest, ThePartAssignedOpensWithEveryCategoryTicked) {
  // A missing course and a broken one both end with the college book, but only the broken one sets
  // a fault.
  const struct {
    const char* label;
    AssignmentPart part;
    std::optional<std::string> course;
    int screen;
    const char* book;
    bool fault;
  } rows[] = {
      {"naming, the course beside it", AssignmentPart::kNaming, kCourse, kNamingScreen,
       "Chemistry 101", false},
      {"reactions, no course: the college book", AssignmentPart::kReactions, std::nullopt,
       kReactionsScreen, "General Chemistry, Chem 1045", false},
      {"both, a broken course: the college book, told", AssignmentPart::kBoth, "{\"title\": 1}",
       kActivityMenu, "General Chemistry, Chem 1045", true},
  };
  for (const auto& r : rows) {
    // Each row needs its own reset, or the book and flags set by the row before could hide a
    // failure.
    testing::StartFreshRun();
    const AssignedStart start = StartAssignment(State(), r.part, r.course);
    EXPECT_EQ(start.screen, r.screen) << r.label;
    EXPECT_EQ(start.fault.has_value(), r.fault) << r.label;
    EXPECT_EQ(State().csBook, r.book) << r.label;
    // The mode and the level are set whatever part is assigned, so the naming row expects the
    // weights level as well.
    EXPECT_EQ(State().eScn3_NameFormulaeSelection, NAME_STRUCT_BOTH) << r.label;
    EXPECT_EQ(State().eReactionLevel, REACTION_LEVEL_WEIGHTS) << r.label;
    for (const Category& c : kCategories) EXPECT_EQ(State().*c.flag, 1) << r.label << c.name;
  }
}

// A shell binds the menu's buttons from the model: each is a control of the dialog, and every
// push button a student sees there but Back is bound.
TEST(NavigationMenusTest, EveryShownButtonOfAMenuIsBoundAndNothingElse) {
  // The sets are compared in two steps: shown buttons must be within the bound ones, and bound
  // ones within the pressable ones. A hidden button or a check box is only pressable, so it may be
  // bound but need not be.
  for (const int dialog : {102, 130, 131, 132}) {
    const NavigationModel menu(State(), dialog);
    std::set<int> bound;
    for (const MenuButton& b : menu.Buttons()) bound.insert(b.control);
    std::set<int> shown_buttons;
    std::set<int> pressable;
    for (const ControlTemplate& c : FindDialogTemplate(dialog)->controls) {
      const bool button = c.kind == ControlKind::PushButton || c.kind == ControlKind::DefPushButton;
      if (button || c.kind == ControlKind::CheckBox) pressable.insert(c.id);
      if (button && c.id != IDCANCEL && (c.style & kHidden) == 0) shown_buttons.insert(c.id);
    }
    for (const int id : shown_buttons) EXPECT_TRUE(bound.contains(id)) << dialog << " " << id;
    for (const int id : bound) EXPECT_TRUE(pressable.contains(id)) << dialog << " " << id;
  }
}

}  // namespace
}  // namespace valtoria
