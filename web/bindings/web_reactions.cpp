// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen's model as the page drives it: the model itself, its view, its drawings
// and the display's rectangles as values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/practice/practice_plan.h"
#include "core/reactions/reactions_model.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "web/bindings/web_drawings.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

// The screen opens at the level; weak spots are found from every answer kept, on the student's
// own days.
ReactionsScreenModel* OpenReactionsScreen(int level, const val& stored) {
  State().eReactionLevel = level;
  return WithHistory(new ReactionsScreenModel(State()), stored);
}

void SetWeakSpotsFirst(ReactionsScreenModel& model, bool on) {
  model.SetWeakSpotsFirst(on);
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
  v.set("titleId", r.title_id);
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
  val categories = val::array();
  for (const bool shown : r.category_shown) categories.call<void>("push", shown);
  v.set("categoriesShown", categories);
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

val RectsOf(const ReactionsScreenModel& model) {
  return RectsValue(model.Rects());
}

val ReactionDrawingValue(const ReactionDrawing& d) {
  const PaintItem& p = d.item;
  switch (d.kind) {
    case ReactionDrawing::Kind::kPaint:
      return PaintValue(p.rect, p.text, p.justification, p.background, p.mode, p.role);
    case ReactionDrawing::Kind::kMoveMessage: {
      val v = val::object();
      v.set("kind", std::string("move"));
      v.set("left", MessageRect(d.x).left);
      return v;
    }
    case ReactionDrawing::Kind::kTell:
      return DrawingValue({Drawing::Kind::kTell, 0, d.told});
  }
  return val::null();
}

val TakeDrawings(ReactionsScreenModel& model) {
  val list = val::array();
  for (const ReactionDrawing& d : model.TakeDrawings())
    list.call<void>("push", ReactionDrawingValue(d));
  return list;
}

// A field-select box clicked, ticked or not after the click; false for an id of no such box.
bool ClickSelectBox(ReactionsScreenModel& model, int id, bool ticked) {
  const SelectBox* box = FindSelectBox(id);
  if (box == nullptr) return false;
  model.ClickSelectBox(*box, ticked);
  return true;
}

void SetDisplay(ReactionsScreenModel& model, int index, bool ticked) {
  model.SetDisplay(static_cast<std::size_t>(index), ticked);
}

void SetCategory(ReactionsScreenModel& model, int index, bool ticked) {
  model.SetCategory(static_cast<std::size_t>(index), ticked);
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria_reactions) {
  using namespace emscripten;
  using namespace valtoria;
  class_<ReactionsScreenModel>("ReactionsScreen")
      .constructor(&OpenReactionsScreen)
      .function("generate", &ReactionsScreenModel::Generate)
      .function("check", &ReactionsScreenModel::Check)
      .function("type", &ReactionsScreenModel::Type)
      .function("clickSelectBox", &ClickSelectBox)
      .function("returnInEntry", &ReactionsScreenModel::ReturnInEntry)
      .function("setDisplay", &SetDisplay)
      .function("setCategory", &SetCategory)
      .function("randomReactants", &ReactionsScreenModel::RandomReactants)
      .function("periodicTableTopic", &ReactionsScreenModel::PeriodicTableTopic)
      .function("takeFocusRequest", &ReactionsScreenModel::TakeFocusRequest)
      .function("takeDrawings", &TakeDrawings)
      .function("rects", &RectsOf)
      .function("leave", &ReactionsScreenModel::Leave)
      .function("setWeakSpotsFirst", &SetWeakSpotsFirst)
      .function("view", &ViewOf);
  constant("REACTION_LEVEL_REACTIONS", REACTION_LEVEL_REACTIONS);
  constant("REACTION_LEVEL_PRODUCTS", REACTION_LEVEL_PRODUCTS);
  constant("REACTION_LEVEL_BALANCE", REACTION_LEVEL_BALANCE);
  constant("REACTION_LEVEL_WEIGHTS", REACTION_LEVEL_WEIGHTS);
}
