// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the web page sees it (embind): every answer is a value, never text to parse.
// The page renders; the rules stay here, in the same core the desktop program runs.
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/base/sstextout.h"
#include "core/engine/run_start.h"
#include "core/help/help_output.h"
#include "core/naming/naming_model.h"
#include "core/practice/practice_plan.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "core/templates/dialog_templates.h"
#include "web/bindings/web_drawings.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

val ControlValue(const ControlTemplate& c) {
  val v = val::object();
  v.set("id", c.id);
  v.set("kind", static_cast<int>(c.kind));
  v.set("text", std::string(c.text));
  v.set("x", c.x);
  v.set("y", c.y);
  v.set("width", c.width);
  v.set("height", c.height);
  v.set("style", c.style);
  v.set("name", std::string(c.name));
  return v;
}

// A dialog's template: the page builds its screens from the same tables as the desktop.
val Dialog(int id) {
  const DialogTemplate* t = FindDialogTemplate(id);
  if (t == nullptr) return val::null();
  val v = val::object();
  v.set("id", t->id);
  v.set("caption", std::string(t->caption));
  v.set("width", t->width);
  v.set("height", t->height);
  val controls = val::array();
  for (const ControlTemplate& c : t->controls) controls.call<void>("push", ControlValue(c));
  v.set("controls", controls);
  return v;
}

val MainWindowTexts() {
  val texts = val::array();
  for (const FieldText& f : kMainWindowTexts) {
    val v = val::object();
    v.set("id", f.id);
    v.set("text", std::string(f.text));
    texts.call<void>("push", v);
  }
  return texts;
}

val Categories() {
  val list = val::array();
  for (const Category& c : kCategories) {
    val v = val::object();
    v.set("name", std::string(c.name));
    v.set("namingBox", c.naming_box);
    v.set("reactionsBox", c.reactions_box);
    list.call<void>("push", v);
  }
  return list;
}

val Runs(const std::string& marked, int mode) {
  val runs = val::array();
  for (const ScriptRun& r : ScriptRuns(marked, mode)) {
    val v = val::object();
    v.set("text", r.text);
    v.set("script", static_cast<int>(r.script));
    runs.call<void>("push", v);
  }
  return runs;
}

val RemarkValue(const Remark& r) {
  val v = val::object();
  v.set("text", r.text);
  v.set("role", static_cast<int>(r.role));
  return v;
}

void Start() {
  InstallWebEvents();
  RestoreProcessStartState();
  SetStartValues();
}

val HelpTopic(int topic) {
  State().eHelp_Data = topic;
  return HelpLines();
}

// PRINT: the topic added to the report file by the desktop's rules; the file's whole text
// comes back for the page to offer as a download.
val PrintTopic(int topic) {
  State().eHelp_Data = topic;
  CapturingHelpWindow window;
  PrintHelpTopic(window);
  val v = val::object();
  v.set("name", std::string(kHelpFileName));
  v.set("text", ReportText());
  return v;
}

// The naming screen's model as the page drives it: the model itself, with these beside it.
// Weak spots are found from every answer kept, on the student's own days.
NamingScreenModel* OpenNamingScreen(const val& stored) {
  return WithHistory(new NamingScreenModel(State()), stored);
}

void SetWeakSpotsFirst(NamingScreenModel& model, bool on) {
  model.SetWeakSpotsFirst(on);
}

bool ProcessTypedAnswer(NamingScreenModel& model) {
  return model.ProcessAnswer().has_value();
}

void SetCategory(NamingScreenModel& model, int index, bool ticked) {
  model.SetCategory(static_cast<std::size_t>(index), ticked);
}

val NamingRectsValue(const NamingScreenModel&) {
  return RectsValue(NamingRects());
}

// The display area's rows, top down: {heading, name} (the cell's name for a screen reader).
val NamingRowsValue(const NamingScreenModel&) {
  val rows = val::array();
  for (const NamingRow& row : kNamingRows) {
    val v = val::object();
    v.set("heading", std::string(row.heading));
    for (const NamedRect& r : NamingRects()) {
      if (r.id == row.cell_rect) v.set("name", r.label);
    }
    rows.call<void>("push", v);
  }
  return rows;
}

val TakeNamingDrawings(NamingScreenModel& model) {
  val list = val::array();
  for (const Drawing& d : model.TakeDrawings()) list.call<void>("push", DrawingValue(d));
  return list;
}

val ViewOf(const NamingScreenModel& model) {
  const NamingView& n = model.View();
  val v = val::object();
  v.set("generateCaption", n.generate_caption);
  v.set("labels", n.labels);
  v.set("answerBox", n.answer_box);
  v.set("processAnswer", n.process_answer);
  v.set("showWhy", n.show_why);
  // In the order of the rows.
  val cells = val::array();
  for (const std::string* cell : {&n.name_cell, &n.formula_cell, &n.input_cell}) {
    cells.call<void>("push", *cell);
  }
  v.set("cells", cells);
  val lines = val::array();
  for (const Remark& r : n.lines) lines.call<void>("push", RemarkValue(r));
  v.set("lines", lines);
  v.set("prompt", RemarkValue(n.prompt));
  v.set("question", n.question);
  v.set("reason", ReasonCaption(n.reason));
  v.set("displayAnswers", n.display_answers);
  v.set("randomTicked", n.random_ticked);
  val ticked = val::array();
  for (const bool t : n.category_ticked) ticked.call<void>("push", t);
  v.set("categoriesTicked", ticked);
  v.set("answerRevision", n.answer_revision);
  return v;
}

int Mnemonic(const std::string& caption, const std::string& taken) {
  return MnemonicIndex(caption, taken);
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria) {
  using namespace emscripten;
  using namespace valtoria;
  function("start", &Start);
  function("dialog", &Dialog);
  function("mainWindowTexts", &MainWindowTexts);
  function("categories", &Categories);
  function("scriptRuns", &Runs);
  function("helpTopic", &HelpTopic);
  function("printTopic", &PrintTopic);
  function("takeEvents", &TakeEvents);
  function("mnemonicIndex", &Mnemonic);
  class_<NamingScreenModel>("NamingScreen")
      .constructor(&OpenNamingScreen)
      .function("generate", &NamingScreenModel::Generate)
      .function("type", &NamingScreenModel::Type)
      .function("processAnswer", &ProcessTypedAnswer)
      .function("showWhyTopic", &NamingScreenModel::ShowWhyTopic)
      .function("setDisplayAnswers", &NamingScreenModel::SetDisplayAnswers)
      .function("setCategory", &SetCategory)
      .function("totallyRandom", &NamingScreenModel::TotallyRandom)
      .function("rects", &NamingRectsValue)
      .function("rows", &NamingRowsValue)
      .function("takeDrawings", &TakeNamingDrawings)
      .function("takeFocusRequest", &NamingScreenModel::TakeFocusRequest)
      .function("leave", &NamingScreenModel::Leave)
      .function("setWeakSpotsFirst", &SetWeakSpotsFirst)
      .function("view", &ViewOf);
  constant("BOOK_COLLEGE", BOOK_COLLEGE);
  constant("BOOK_HIGH_SCHOOL", BOOK_HIGH_SCHOOL);
  constant("BOOK_NONE", BOOK_NONE);
  constant("HELP_PROGRAM_INFO", HELP_PROGRAM_INFO);
  constant("HELP_BOOK_LISTING", HELP_BOOK_LISTING);
  constant("HELP_REACTIONS", HELP_REACTIONS);
  constant("NAME_TO_STRUCT", NAME_TO_STRUCT);
  constant("STRUCT_TO_NAME", STRUCT_TO_NAME);
  constant("NAME_STRUCT_BOTH", NAME_STRUCT_BOTH);
}
