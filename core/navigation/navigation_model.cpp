// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/navigation/navigation_model.h"

#include <algorithm>

#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/templates/control_ids.h"

namespace valtoria {

namespace {

using Step = NavigationStep;

// The step stays empty because Click does the loading itself: it knows a book box by its eBook
// setting.
constexpr MenuButton Book(const BookBox& box) {
  return {kBookSelection, box.control, Step{}, {&ProgramState::eBook, box.book}};
}
// The empty braces mean no state is written; the closing true is needs_book, which Click checks
// before anything else the button does.
constexpr MenuButton NeedingBook(int control, Step step) {
  return {kBookSelection, control, step, {}, true};
}
// These buttons all open the same screen, so the level written to the state is what tells them
// apart.
constexpr MenuButton Reactions(int control, int level) {
  return {
      kActivityMenu, control, Step::Open(kReactionsScreen), {&ProgramState::eReactionLevel, level}};
}
constexpr MenuButton Naming(int control, int selection) {
  return {kNamingModeMenu,
          control,
          Step::Open(kNamingScreen),
          {&ProgramState::eScn3_NameFormulaeSelection, selection}};
}

// Every button of the four menus, each menu's together.
constexpr MenuButton kMenuButtons[] = {
    {kMainWindow, 1002, Step::Open(kBookSelection)},
    {kMainWindow, 1003, Step::Help(HELP_PROGRAM_INFO)},

    Book(kBookBoxes[0]),
    Book(kBookBoxes[1]),
    {kBookSelection, book_selection_controls::kCourse, Step{}, {&ProgramState::eBook, BOOK_COURSE}},
    NeedingBook(1010, Step::Help(HELP_BOOK_LISTING)),
    NeedingBook(1011, Step::Open(kActivityMenu)),
    {kBookSelection, book_selection_controls::kOpenCourse, Step::AskForCourse()},
    {kBookSelection, 1048, Step::End()},

    {kActivityMenu, 1013, Step::Open(kNamingModeMenu)},
    Reactions(1014, REACTION_LEVEL_BALANCE),
    Reactions(1113, REACTION_LEVEL_PRODUCTS),
    Reactions(1015, REACTION_LEVEL_REACTIONS),
    Reactions(1020, REACTION_LEVEL_WEIGHTS),
    {kActivityMenu, 1150, Step::Open(kProgressWindow)},
    {kActivityMenu, 1047, Step::End()},

    Naming(1017, NAME_TO_STRUCT),
    Naming(1018, STRUCT_TO_NAME),
    Naming(1019, NAME_STRUCT_BOTH),
    {kNamingModeMenu, 1049, Step::End()},
};

// Takes the first unbroken run of the dialog's buttons, so a button added to kMenuButtons away
// from its menu's group would not be found. For a dialog without buttons both ends meet at the end
// of the table and the span is empty.
std::span<const MenuButton> ButtonsOf(int dialog) {
  const std::span<const MenuButton> all = kMenuButtons;
  const auto of = [dialog](const MenuButton& b) { return b.dialog == dialog; };
  const auto first = std::find_if(all.begin(), all.end(), of);
  const auto last = std::find_if_not(first, all.end(), of);
  return {first, last};
}
}  // namespace

NavigationModel::NavigationModel(ProgramState& s, int dialog)
    : s_(s), buttons_(ButtonsOf(dialog)) {}

// The refusals all come before the first write, so a click that is turned down leaves the program
// state and the tick as they were.
NavigationStep NavigationModel::Click(int control) {
  const auto button = std::find_if(buttons_.begin(), buttons_.end(),
                                   [control](const MenuButton& b) { return b.control == control; });
  if (button == buttons_.end()) return {};
  if (button->needs_book && s_.eBook == BOOK_NONE) return NavigationStep::Tell(kSelectABookFirst);
  // The course box does nothing while it offers no course.
  if (control == book_selection_controls::kCourse && !course_) return {};
  if (const StateSetting& set = button->sets; set.field != nullptr) s_.*set.field = set.value;
  // A book box loads its book on every click, the ticked one's too.
  if (button->sets.field == &ProgramState::eBook) {
    // Set only for controls that write eBook, so other buttons of the dialog do not move the tick.
    ticked_ = control;
    if (s_.eBook == BOOK_COURSE) {
      LoadCourseTables();
    } else {
      InitializeChemicalData();
    }
  }
  if (button->step.kind == NavigationStep::Kind::kOpenHelp) s_.eHelp_Data = button->step.topic;
  return button->step;
}

std::optional<std::string> NavigationModel::OfferCourse(const std::string& source,
                                                        std::string_view text) {
  auto read = ReadCourse(text);
  // Returning here, before course_ is assigned, is what keeps the course offered earlier when the
  // new text cannot be read.
  if (auto* why = std::get_if<std::string>(&read)) return CourseNotOpened(source, *why);
  course_ = std::move(std::get<Course>(read));
  return std::nullopt;
}

std::optional<std::string> NavigationModel::OpenedCourse(const std::string& source,
                                                         std::string_view text) {
  if (auto fault = OfferCourse(source, text)) return fault;
  // The step can be dropped because the course box's step is empty. The click finds its button
  // only in a model opened for the book selection.
  Click(book_selection_controls::kCourse);
  return std::nullopt;
}

std::optional<std::string> NavigationModel::CourseTitle() const {
  if (!course_) return std::nullopt;
  return course_->title;
}

void NavigationModel::LoadCourseTables() {
  // Needs a course to be held. Click, its only caller here, gets this far with the course box only
  // when there is one. The qualifier picks the free function over this method.
  valtoria::LoadCourseTables(*course_);
}

std::string CourseNotOpened(const std::string& source, const std::string& why) {
  return "The course file \"" + source + "\" was not opened. " + why;
}

AssignedStart StartAssignment(ProgramState& s, AssignmentPart part,
                              const std::optional<std::string>& course_text) {
  AssignedStart start;
  // A temporary menu, so that the book is loaded by the same click a student would make.
  NavigationModel books(s, kBookSelection);
  if (course_text) start.fault = books.OfferCourse("course.json", *course_text);
  // Without a text, or with one that is no course, this clicks the first book box, control 1008,
  // the college book.
  books.Click(course_text && !start.fault ? book_selection_controls::kCourse
                                          : kBookBoxes[0].control);
  // Has to follow the click, which loads the tables the row limits belong to. The limit is the
  // last row's index, so 0 still means one row and ticks the category, while -1 leaves it off.
  for (const Category& c : kCategories) s.*c.flag = s.*c.max_row >= 0 ? 1 : 0;
  // Both settings are written whichever part is assigned, as the activity menu can lead to either
  // drill.
  s.eScn3_NameFormulaeSelection = NAME_STRUCT_BOTH;
  s.eReactionLevel = REACTION_LEVEL_WEIGHTS;
  switch (part) {
    case AssignmentPart::kNaming:
      start.screen = kNamingScreen;
      break;
    case AssignmentPart::kReactions:
      start.screen = kReactionsScreen;
      break;
    case AssignmentPart::kBoth:
      start.screen = kActivityMenu;
      break;
  }
  return start;
}

}  // namespace valtoria
