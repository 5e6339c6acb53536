// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus before a practice screen as the page drives them: one model a menu while it is
// open, its buttons, the step each click leads to and the ticked book box, as values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/navigation/navigation_model.h"
#include "core/state/program_state.h"

using emscripten::val;

namespace valtoria {
namespace {

NavigationModel* OpenMenu(int dialog) {
  return new NavigationModel(State(), dialog);
}

// The controls the page binds, in the table's order.
val ButtonsOf(const NavigationModel& menu) {
  val ids = val::array();
  for (const MenuButton& b : menu.Buttons()) ids.call<void>("push", b.control);
  return ids;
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
    case NavigationStep::Kind::kNothing:
      break;
  }
  return "nothing";
}

// {kind, screen, topic, text}: what the page does next.
val Click(NavigationModel& menu, int control) {
  const NavigationStep step = menu.Click(control);
  val v = val::object();
  v.set("kind", KindName(step.kind));
  v.set("screen", step.screen);
  v.set("topic", step.topic);
  v.set("text", std::string(step.text));
  return v;
}

// The book boxes: [{id, ticked}].
val BookBoxes(const NavigationModel& menu) {
  val boxes = val::array();
  for (const BookBox& box : kBookBoxes) {
    val v = val::object();
    v.set("id", box.control);
    v.set("ticked", menu.Ticked(box.control));
    boxes.call<void>("push", v);
  }
  return boxes;
}

// The level the activity menu chose, for the reactions screen it opens.
int ReactionLevel() {
  return State().eReactionLevel;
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
      .function("bookBoxes", &BookBoxes);
  function("reactionLevel", &ReactionLevel);
  constant("MAIN_WINDOW", kMainWindow);
  constant("BOOK_SELECTION", kBookSelection);
  constant("ACTIVITY_MENU", kActivityMenu);
  constant("NAMING_MODE_MENU", kNamingModeMenu);
  constant("NAMING_SCREEN", kNamingScreen);
  constant("REACTIONS_SCREEN", kReactionsScreen);
  constant("PROGRESS_WINDOW", kProgressWindow);
  constant("HELP_WINDOW", kHelpWindow);
}
