// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus before a practice screen as the page drives them: one model a menu while it is
// open, its buttons, the step each click leads to and the ticked book box, as values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "core/base/platform.h"
#include "core/navigation/navigation_model.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"
#include "web/bindings/web_drawings.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

NavigationModel* OpenMenu(int dialog) {
  return new NavigationModel(State(), dialog);
}

// The controls the page binds, in the table's order.
val ButtonsOf(const NavigationModel& menu) {
  return ArrayOf(menu.Buttons(), [](const MenuButton& b) { return val(b.control); });
}

std::string KindName(NavigationStep::Kind kind) {
  switch (kind) {
    case NavigationStep::Kind::kOpenScreen:
      return "screen";
    case NavigationStep::Kind::kOpenHelp:
      return "help";
    case NavigationStep::Kind::kTell:
      return "tell";
    case NavigationStep::Kind::kEndProgram:
      return "end";
    case NavigationStep::Kind::kAskForCourse:
      return "course";
    case NavigationStep::Kind::kNothing:
      break;
  }
  return "nothing";
}

// {kind, screen, text, events}: what the page does next; a help topic opens as an event, as
// every help window does.
val Click(NavigationModel& menu, int control) {
  const NavigationStep step = menu.Click(control);
  if (step.kind == NavigationStep::Kind::kOpenHelp) CurrentPlatform().OpenHelpWindow();
  val v = val::object();
  v.set("kind", KindName(step.kind));
  v.set("screen", step.screen);
  v.set("text", std::string(step.text));
  v.set("events", TakeEvents());
  return v;
}

// The message for a file that is no course, or null.
val Fault(const std::optional<std::string>& fault) {
  return fault ? val(*fault) : val::null();
}

// A course file the page knows of (beside the site, or opened before), offered in the course box.
val OfferCourse(NavigationModel& menu, const std::string& source, const std::string& text) {
  return Fault(menu.OfferCourse(source, text));
}

// The course file the student opened: offered, ticked and loaded.
val OpenedCourse(NavigationModel& menu, const std::string& source, const std::string& text) {
  return Fault(menu.OpenedCourse(source, text));
}

// The course box: {title, ticked}, or null while no course is offered.
val CourseBox(const NavigationModel& menu) {
  const std::optional<std::string> title = menu.CourseTitle();
  if (!title) return val::null();
  val v = val::object();
  v.set("title", *title);
  v.set("ticked", menu.Ticked(book_selection_controls::kCourse));
  return v;
}

// The book boxes: [{id, ticked}].
val BookBoxes(const NavigationModel& menu) {
  return ArrayOf(kBookBoxes, [&menu](const BookBox& box) {
    val v = val::object();
    v.set("id", box.control);
    v.set("ticked", menu.Ticked(box.control));
    return v;
  });
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(navigation) {
  using namespace emscripten;
  using namespace valtoria;
  class_<NavigationModel>("Menu")
      .constructor(&OpenMenu)
      .function("buttons", &ButtonsOf)
      .function("click", &Click)
      .function("bookBoxes", &BookBoxes)
      .function("offerCourse", &OfferCourse)
      .function("openedCourse", &OpenedCourse)
      .function("courseBox", &CourseBox);
  constant("BOOKS_COURSE", book_selection_controls::kCourse);
  constant("BOOKS_OPEN_COURSE", book_selection_controls::kOpenCourse);
  constant("MAIN_WINDOW", kMainWindow);
  constant("BOOK_SELECTION", kBookSelection);
  constant("ACTIVITY_MENU", kActivityMenu);
  constant("NAMING_MODE_MENU", kNamingModeMenu);
  constant("NAMING_SCREEN", kNamingScreen);
  constant("REACTIONS_SCREEN", kReactionsScreen);
  constant("PROGRESS_WINDOW", kProgressWindow);
  constant("HELP_WINDOW", kHelpWindow);
}
