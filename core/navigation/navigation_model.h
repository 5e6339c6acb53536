// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus before a practice screen as values: what each button of the main window, the book
// selection, the activity menu and the naming-mode menu does, for any shell to follow. The
// model sets what the program state needs; a shell opens what the step names.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/course/course_file.h"
#include "core/progress/assignment.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "core/templates/dialog_templates.h"

namespace valtoria {

// What a shell does after a click: open the screen with the template id, open help at the topic
// (already set as eHelp_Data), tell the student a text, end the program, ask the student for a
// course file (and hand it to OpenedCourse), or nothing more.
struct NavigationStep {
  enum class Kind { kNothing, kOpenScreen, kOpenHelp, kTell, kEndProgram, kAskForCourse };
  Kind kind = Kind::kNothing;
  int screen = 0;
  int topic = 0;
  std::string_view text;
  bool operator==(const NavigationStep&) const = default;

  static constexpr NavigationStep Open(int screen) { return {Kind::kOpenScreen, screen, 0, {}}; }
  static constexpr NavigationStep Help(int topic) { return {Kind::kOpenHelp, 0, topic, {}}; }
  static constexpr NavigationStep Tell(std::string_view text) { return {Kind::kTell, 0, 0, text}; }
  static constexpr NavigationStep End() { return {Kind::kEndProgram, 0, 0, {}}; }
  static constexpr NavigationStep AskForCourse() { return {Kind::kAskForCourse, 0, 0, {}}; }
};

// A value a button writes into the program state before its step.
struct StateSetting {
  int ProgramState::*field = nullptr;
  int value = 0;
};

// One button (or box) of a menu and what it does.
struct MenuButton {
  int dialog;
  int control;
  NavigationStep step;
  StateSetting sets = {};
  // Refused with "Select A Book First!" while no book is loaded.
  bool needs_book = false;
};

// The book boxes, in the order the selection lists them.
struct BookBox {
  int control;
  int book;
};
inline constexpr std::array<BookBox, 2> kBookBoxes = {{
    {1008, BOOK_COLLEGE},
    {1009, BOOK_HIGH_SCHOOL},
}};

// The refusal of Show Details and Continue while no book is loaded.
inline constexpr std::string_view kSelectABookFirst = "Select A Book First!";

// One menu while it is open, over the program state.
class NavigationModel {
 public:
  // A dialog other than the four menus has no buttons here.
  NavigationModel(ProgramState& s, int dialog);

  // The menu's buttons, for a shell to bind each to Click. Back (IDCANCEL) is not among them:
  // it is each dialog's own way out.
  std::span<const MenuButton> Buttons() const { return buttons_; }
  // A click on the control: the program state gets what the step needs first. A control not in
  // the table does nothing.
  NavigationStep Click(int control);
  // Whether the book box (or the course box) is ticked. Exactly the box last clicked is, even on
  // a second click; none when the selection opens, whichever book a run loaded before.
  bool Ticked(int box) const { return box == ticked_; }

  // A course file the shell knows of (the one opened last, one beside the page, one named on
  // the command line), offered in the course box; nothing is loaded until it is ticked. The
  // message when the file is no course, and the course offered stays as it was. `source` is
  // how the student knows the file (its name).
  std::optional<std::string> OfferCourse(const std::string& source, std::string_view text);
  // The course file the student chose after kAskForCourse: offered and ticked, its tables
  // loaded. When it is no course, the message, and the choice before stays.
  std::optional<std::string> OpenedCourse(const std::string& source, std::string_view text);
  // The course box's caption, the course's title; nothing while no course is offered (the box
  // is not shown).
  std::optional<std::string> CourseTitle() const;

 private:
  void LoadCourseTables();

  ProgramState& s_;
  std::span<const MenuButton> buttons_;
  int ticked_ = 0;
  std::optional<Course> course_;
};

// What the student is told of a file that is no course.
std::string CourseNotOpened(const std::string& source, const std::string& why);

// Where a package opened by a learning platform starts: the screen of the part assigned (the
// naming screen, the reactions screen, or the activity menu for both), and what is wrong with
// the course beside it, when it is not one (the college book is used then).
struct AssignedStart {
  int screen = 0;
  std::optional<std::string> fault;
};
// The course loaded (the file's text, or the college book when there is none) and every
// category of it ticked, the naming drill in both directions, the reactions up to the weights.
AssignedStart StartAssignment(ProgramState& s, AssignmentPart part,
                              const std::optional<std::string>& course_text);

}  // namespace valtoria
