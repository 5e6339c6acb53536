// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the web page sees it (embind): every answer is a value, never text to parse.
// The page renders; the rules stay here, in the same core the desktop program runs.
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <functional>
#include <string>

#include "core/base/platform.h"
#include "core/base/sstextout.h"
#include "core/base/text_style.h"
#include "core/engine/run_start.h"
#include "core/help/help_output.h"
#include "core/naming/naming_model.h"
#include "core/practice/practice_plan.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"
#include "core/templates/dialog_templates.h"
#include "web/bindings/web_drawings.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

std::string KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "label";
    case ControlKind::CentredLabel:
      return "centredLabel";
    case ControlKind::GroupBox:
      return "groupBox";
    case ControlKind::PushButton:
      return "pushButton";
    case ControlKind::DefPushButton:
      return "defPushButton";
    case ControlKind::CheckBox:
      return "checkBox";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::ListBox:
      return "listBox";
    case ControlKind::Icon:
      return "icon";
    case ControlKind::DropList:
      return "dropList";
    case ControlKind::Table:
      return "table";
    case ControlKind::Custom:
      break;
  }
  return "custom";
}

val ControlValue(const ControlTemplate& c) {
  val v = val::object();
  v.set("id", c.id);
  v.set("kind", KindName(c.kind));
  v.set("text", std::string(c.text));
  v.set("x", c.x);
  v.set("y", c.y);
  v.set("width", c.width);
  v.set("height", c.height);
  v.set("readOnly", (c.style & kReadOnly) != 0);
  v.set("multiLine", (c.style & kMultiLine) != 0);
  v.set("hidden", (c.style & kHidden) != 0);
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
  v.set("controls", ArrayOf(t->controls, ControlValue));
  return v;
}

val MainWindowTexts() {
  return ArrayOf(kMainWindowTexts, [](const FieldText& f) {
    val v = val::object();
    v.set("id", f.id);
    v.set("text", std::string(f.text));
    return v;
  });
}

val Categories() {
  return ArrayOf(kCategories, [](const Category& c) {
    val v = val::object();
    v.set("name", std::string(c.name));
    v.set("namingBox", c.naming_box);
    v.set("reactionsBox", c.reactions_box);
    return v;
  });
}

val TextSizes() {
  return ArrayOf(kTextSizes);
}

val Start() {
  InstallWebEvents();
  RestoreProcessStartState();
  SetStartValues();
  return TakeEvents();
}

val ReadKeptRecord(const val& stored) {
  ReadRecord(stored);
  return TakeEvents();
}

// PRINT in the help window: its topic added to the report file by the desktop's rules; the
// file's whole text comes back for the page to offer as a download.
val PrintHelp() {
  CapturingHelpWindow window;
  PrintHelpTopic(window);
  val v = val::object();
  v.set("file", std::string(kHelpFileName));
  v.set("text", ReportText());
  v.set("events", TakeEvents());
  return v;
}

// The help window closed by its Return: no topic is open.
void HelpClosed() {
  State().eHelp_Data = HELP_NONE;
}

// The naming screen's model as the page drives it. Weak spots are found from every answer kept,
// on the student's own days.
NamingScreenModel* OpenNamingScreen() {
  return WithHistory(new NamingScreenModel(State()));
}

val NamingRectsValue(const NamingScreenModel&) {
  return RectsValue(NamingRects());
}

// The display area's rows, top down: {heading, name} (the cell's name for a screen reader).
val NamingRowsValue(const NamingScreenModel&) {
  return ArrayOf(kNamingRows, [](const NamingRow& row) {
    val v = val::object();
    v.set("heading", std::string(row.heading));
    for (const NamedRect& r : NamingRects()) {
      if (r.id == row.cell_rect) v.set("name", r.label);
    }
    return v;
  });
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
  v.set("cells", ArrayOf(std::array{&n.name_cell, &n.formula_cell, &n.input_cell},
                         [](const std::string* cell) { return RunsValue(*cell, SS_CLIPPED); }));
  v.set("lines", ArrayOf(n.lines, [](const Remark& r) { return LineValue(r.text, r.role); }));
  v.set("prompt", LineValue(n.prompt.text, n.prompt.role));
  v.set("question", n.question);
  v.set("reason", ReasonCaption(n.reason));
  v.set("displayAnswers", n.display_answers);
  v.set("randomTicked", n.random_ticked);
  v.set("categoriesTicked", ArrayOf(n.category_ticked));
  v.set("answerRevision", n.answer_revision);
  return v;
}

// What the screen shows after an action: {view, drawings, focus, events}.
val Acted(NamingScreenModel& model) {
  const int focus = model.TakeFocusRequest();
  return ActedValue(ViewOf(model), ArrayOf(model.TakeDrawings(), DrawingValue), focus);
}

template <auto Action, typename... Args>
val Act(NamingScreenModel& model, Args... args) {
  std::invoke(Action, model, args...);
  return Acted(model);
}

void SetCategory(NamingScreenModel& model, int index, bool ticked) {
  model.SetCategory(static_cast<std::size_t>(index), ticked);
}

// Show WHY: the explanation's help window, as an event.
void ShowWhy(NamingScreenModel& model) {
  model.ShowWhyTopic();
  CurrentPlatform().OpenHelpWindow();
}

void Nothing(NamingScreenModel&) {}

int Mnemonic(const std::string& caption, const std::string& taken) {
  return MnemonicIndex(caption, taken);
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria) {
  using namespace emscripten;
  using namespace valtoria;
  function("start", &Start);
  function("readRecord", &ReadKeptRecord);
  function("dialog", &Dialog);
  function("mainWindowTexts", &MainWindowTexts);
  function("categories", &Categories);
  function("textSizes", &TextSizes);
  function("printHelp", &PrintHelp);
  function("helpClosed", &HelpClosed);
  function("takeEvents", &TakeEvents);
  function("mnemonicIndex", &Mnemonic);
  class_<NamingScreenModel>("NamingScreen")
      .constructor(&OpenNamingScreen)
      .function("shown", &Act<&Nothing>)
      .function("generate", &Act<&NamingScreenModel::Generate>)
      .function("type", &Act<&NamingScreenModel::Type, std::string>)
      .function("processAnswer", &Act<&NamingScreenModel::ProcessAnswer>)
      .function("showWhy", &Act<&ShowWhy>)
      .function("setDisplayAnswers", &Act<&NamingScreenModel::SetDisplayAnswers, bool>)
      .function("setCategory", &Act<&SetCategory, int, bool>)
      .function("totallyRandom", &Act<&NamingScreenModel::TotallyRandom>)
      .function("setWeakSpotsFirst", &Act<&NamingScreenModel::SetWeakSpotsFirst, bool>)
      .function("leave", &Act<&NamingScreenModel::Leave>)
      .function("rects", &NamingRectsValue)
      .function("rows", &NamingRowsValue);
  constant("IDOK", IDOK);
  constant("IDCANCEL", IDCANCEL);
  constant("MAIN_CONTINUE", main_window_controls::kContinue);
  constant("MAIN_HIGH_CONTRAST", main_window_controls::kHighContrast);
  constant("MAIN_TEXT_SIZE", main_window_controls::kTextSize);
  constant("HELP_TEXT", help_window_controls::kText);
  constant("HELP_PRINT", help_window_controls::kPrint);
  constant("ACTIVITY_PROGRESS", activity_menu_controls::kProgress);
  constant("NAMING_SPARE_BOX", naming_controls::kSpareBox);
  constant("NAMING_ANSWER_BOX", naming_controls::kAnswerBox);
  constant("NAMING_PROCESS_ANSWER", naming_controls::kProcessAnswer);
  constant("NAMING_GENERATE", naming_controls::kGenerate);
  constant("NAMING_SHOW_WHY", naming_controls::kShowWhy);
  constant("NAMING_EXIT_PGM", naming_controls::kExitPgm);
  constant("NAMING_DISPLAY_ANSWERS", naming_controls::kDisplayAnswers);
  constant("NAMING_TOTALLY_RANDOM", naming_controls::kTotallyRandom);
  constant("NAMING_WEAK_SPOTS_FIRST", naming_controls::kWeakSpotsFirst);
  constant("NAMING_REASON", naming_controls::kReason);
}
