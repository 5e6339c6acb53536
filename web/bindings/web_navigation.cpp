// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The menus before a practice screen as the page drives them: one model a menu while it is
// open, its buttons, the step each click leads to and the ticked book box, as values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/base/platform.h"
#include "core/navigation/navigation_model.h"
#include "core/state/program_state.h"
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
      .function("bookBoxes", &BookBoxes);
  constant("MAIN_WINDOW", kMainWindow);
  constant("BOOK_SELECTION", kBookSelection);
  constant("ACTIVITY_MENU", kActivityMenu);
  constant("NAMING_MODE_MENU", kNamingModeMenu);
  constant("NAMING_SCREEN", kNamingScreen);
  constant("REACTIONS_SCREEN", kReactionsScreen);
  constant("PROGRESS_WINDOW", kProgressWindow);
  constant("HELP_WINDOW", kHelpWindow);
}
