// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen's model as the page drives it: each action's outcome as one value, and the
// display's rectangles.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <functional>
#include <string>

#include "core/base/platform.h"
#include "core/practice/practice_plan.h"
#include "core/reactions/reactions_model.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"
#include "web/bindings/web_drawings.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

// The screen opens at the level the activity menu chose; weak spots are found from every answer
// kept, on the student's own days.
ReactionsScreenModel* OpenReactionsScreen() {
  return WithHistory(new ReactionsScreenModel(State()));
}

val Box(int id, bool shown, int ticked) {
  val v = val::object();
  v.set("id", id);
  v.set("shown", shown);
  v.set("ticked", ticked != 0);
  return v;
}

val ViewOf(const ReactionsScreenModel& model) {
  const ReactionsView& r = model.View();
  val v = val::object();
  v.set("titles", ArrayOf(kTitleIds, [&r](int id) { return Box(id, id == r.title_id, 0); }));
  val select = val::array();
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    select.call<void>("push", Box(kSelectBoxes[i].id, r.select_shown[i], r.select_ticked[i]));
  }
  v.set("selectBoxes", select);
  val display = val::array();
  for (std::size_t i = 0; i < kDisplayBoxes.size(); ++i) {
    display.call<void>("push", Box(kDisplayBoxes[i].id, r.display_shown[i], r.display_ticked[i]));
  }
  v.set("displayBoxes", display);
  v.set("categoriesShown", ArrayOf(r.category_shown));
  v.set("checkShown", r.check_shown);
  v.set("checkCaption", r.check_caption);
  v.set("periodicShown", r.periodic_shown);
  v.set("periodicCaption", r.periodic_caption);
  v.set("randomTicked", r.random_ticked);
  v.set("entryText", r.entry_text);
  v.set("entryRevision", r.entry_revision);
  v.set("outline", r.outline ? val(*r.outline) : val::null());
  v.set("selected", r.selected != nullptr ? r.selected->id : 0);
  v.set("entryName", r.entry_name);
  v.set("reason", ReasonCaption(r.reason));
  return v;
}

// The level's rectangles, each with its place when the display is one column and whether it is
// a compound's field (named for a screen reader).
val RectsOf(const ReactionsScreenModel& model) {
  val rects = RectsValue(model.Rects());
  const int count = rects["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val r = rects[i];
    const int id = r["id"].as<int>();
    const GridPlace place = OneColumnPlace(id);
    r.set("row", place.row);
    r.set("column", place.column);
    r.set("field", id >= kFieldRects);
  }
  return rects;
}

val ReactionDrawingValue(const ReactionDrawing& d) {
  const PaintItem& p = d.item;
  switch (d.kind) {
    case ReactionDrawing::Kind::kPaint:
      return PaintValue(p.rect, p.text, p.justification, p.background, p.mode, p.role);
    case ReactionDrawing::Kind::kMoveMessage: {
      val v = val::object();
      v.set("kind", std::string("move"));
      v.set("rect", static_cast<int>(kMessage));
      v.set("left", MessageRect(d.x).left);
      return v;
    }
    case ReactionDrawing::Kind::kTell:
      return DrawingValue({Drawing::Kind::kTell, 0, d.told});
  }
  return val::null();
}

// What the screen shows after an action: {view, drawings, focus, events}.
val Acted(ReactionsScreenModel& model) {
  const int focus = model.TakeFocusRequest() ? reactions_controls::kEntryBox : 0;
  return ActedValue(ViewOf(model), ArrayOf(model.TakeDrawings(), ReactionDrawingValue), focus);
}

template <auto Action, typename... Args>
val Act(ReactionsScreenModel& model, Args... args) {
  std::invoke(Action, model, args...);
  return Acted(model);
}

// A field-select box clicked, ticked or not after the click; nothing for an id of no such box.
void ClickSelectBox(ReactionsScreenModel& model, int id, bool ticked) {
  const SelectBox* box = FindSelectBox(id);
  if (box != nullptr) model.ClickSelectBox(*box, ticked);
}

void SetDisplay(ReactionsScreenModel& model, int index, bool ticked) {
  model.SetDisplay(static_cast<std::size_t>(index), ticked);
}

void SetCategory(ReactionsScreenModel& model, int index, bool ticked) {
  model.SetCategory(static_cast<std::size_t>(index), ticked);
}

// The periodic table's help window, as an event.
void PeriodicTable(ReactionsScreenModel& model) {
  model.PeriodicTableTopic();
  CurrentPlatform().OpenHelpWindow();
}

void Nothing(ReactionsScreenModel&) {}

// A compound's field rectangle (compound 0 to 3, line 0 the answer line and 1 the entry line,
// column 0 to 3 weight, unit, coefficient, formula).
int FieldRectOf(int compound, int line, int column) {
  return FieldRect(compound, line, column);
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria_reactions) {
  using namespace emscripten;
  using namespace valtoria;
  class_<ReactionsScreenModel>("ReactionsScreen")
      .constructor(&OpenReactionsScreen)
      .function("shown", &Act<&Nothing>)
      .function("generate", &Act<&ReactionsScreenModel::Generate>)
      .function("check", &Act<&ReactionsScreenModel::Check>)
      .function("type", &Act<&ReactionsScreenModel::Type, std::string>)
      .function("clickSelectBox", &Act<&ClickSelectBox, int, bool>)
      .function("returnInEntry", &Act<&ReactionsScreenModel::ReturnInEntry>)
      .function("setDisplay", &Act<&SetDisplay, int, bool>)
      .function("setCategory", &Act<&SetCategory, int, bool>)
      .function("randomReactants", &Act<&ReactionsScreenModel::RandomReactants>)
      .function("periodicTable", &Act<&PeriodicTable>)
      .function("setWeakSpotsFirst", &Act<&ReactionsScreenModel::SetWeakSpotsFirst, bool>)
      .function("leave", &Act<&ReactionsScreenModel::Leave>)
      .function("rects", &RectsOf);
  function("fieldRect", &FieldRectOf);
  constant("REACTIONS_MESSAGE", static_cast<int>(kMessage));
  constant("REACTIONS_GENERATE", reactions_controls::kGenerate);
  constant("REACTIONS_CHECK", reactions_controls::kCheck);
  constant("REACTIONS_EXIT_PGM", reactions_controls::kExitPgm);
  constant("REACTIONS_RANDOM_REACTANTS", reactions_controls::kRandomReactants);
  constant("REACTIONS_PERIODIC_TABLE", reactions_controls::kPeriodicTable);
  constant("REACTIONS_WEAK_SPOTS_FIRST", reactions_controls::kWeakSpotsFirst);
  constant("REACTIONS_REASON", reactions_controls::kReason);
  constant("REACTIONS_ENTRY_BOX", reactions_controls::kEntryBox);
}
