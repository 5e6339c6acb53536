// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window as the page asks for it: the record the browser keeps, as the core read
// it, and this run; the core's model of the window counts them, words them, says what the window
// shows and what each button does.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/help/help_output.h"
#include "core/practice/practice_items.h"
#include "core/progress/item_progress.h"
#include "core/progress/mastery.h"
#include "core/progress/progress_model.h"
#include "core/progress/progress_record.h"
#include "core/progress/progress_words.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"
#include "web/bindings/web_drawings.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

namespace words = progress_words;

// Every day kept of the course in force, this run's included; nothing when the browser keeps no
// record.
std::optional<std::vector<DayTally>> KeptDays() {
  const std::optional<std::vector<ProblemRecord>> problems = KeptProblems();
  if (!problems) return std::nullopt;
  return TallyByDay(*problems);
}

template <typename Texts>
val TextArray(const Texts& texts) {
  return ArrayOf(texts, [](const auto& t) { return val(std::string(t)); });
}

// The choices of the two lists, in the window's order: {value, name}.
val ProgressChoices() {
  val activities = val::array();
  auto add = [](val& list, int value, std::string_view name) {
    val v = val::object();
    v.set("value", value);
    v.set("name", std::string(name));
    list.call<void>("push", v);
  };
  add(activities, 0, words::kAllActivities);
  for (int a = 1; a <= kActivities; ++a) {
    add(activities, a, words::ActivityName(static_cast<Activity>(a)));
  }
  val periods = val::array();
  for (const Period p : kPeriods) add(periods, static_cast<int>(p), words::PeriodName(p));
  val v = val::object();
  v.set("activities", activities);
  v.set("periods", periods);
  v.set("outcomes", TextArray(words::kOutcomes));
  v.set("nothing", std::string(words::kNothingPractised));
  v.set("views", TextArray(kViewNames));
  return v;
}

// The record as read and this run; `run_kept` whether every problem of the run reached the
// browser's storage.
KeptRecord KeptOf(bool run_kept) {
  return {CourseKey(State()), RunRecords(), KeptDays(), KeptReviews(),
          run_kept,           CourseItems(State()), KeptFolded()};
}

ProgressModel* OpenProgressWindow(bool run_kept) {
  return new ProgressModel({"in this browser", "on this device", false}, KeptOf(run_kept));
}

val RowValue(const std::string& label, const Tally& t) {
  val v = val::object();
  v.set("label", label);
  val counts = val::array();
  for (const int n : {t.problems, t.first_time, t.later, t.unsolved}) counts.call<void>("push", n);
  v.set("counts", counts);
  v.set("faults", MostFrequentFaults(t));
  return v;
}

// The problems view: {title, headings, rows, total}.
val TableValue(const ProgressView& view) {
  val v = val::object();
  v.set("title", view.title);
  val headings = val::array();
  headings.call<void>("push", view.row_heading);
  for (const std::string_view h : words::kCountHeadings)
    headings.call<void>("push", std::string(h));
  v.set("headings", headings);
  val list = val::array();
  for (const ProgressRow& r : view.rows) list.call<void>("push", RowValue(r.label, r.tally));
  v.set("rows", list);
  v.set("total", RowValue(std::string(words::kTotal), view.total));
  return v;
}

// The items view: each item with its category, stage and next review, the items mastered per
// category at the end of each day, and that told in words for a screen reader.
val ItemsValue(const ProgressView& view) {
  val rows = val::array();
  for (const ItemRow& r : view.items) {
    rows.call<void>(
        "push", TextArray(std::array<std::string, 4>{r.label, r.category, r.stage, r.next_review}));
  }
  val series = val::array();
  for (const CategorySeries& s : view.mastered.series) {
    val v = val::object();
    v.set("name", std::string(CategoryWord(s.category)));
    v.set("category", static_cast<int>(s.category));
    val counts = val::array();
    for (const int n : s.mastered) counts.call<void>("push", n);
    v.set("mastered", counts);
    series.call<void>("push", v);
  }
  val v = val::object();
  v.set("title", view.title);
  v.set("headings", TextArray(kItemHeadings));
  v.set("rows", rows);
  v.set("nothing", std::string(kNoItems));
  v.set("days", TextArray(view.mastered.days));
  v.set("series", series);
  return v;
}

// {activity, period, shown, listsEnabled, note} and the view shown: {table} or {items}.
val ViewValue(const ProgressView& view) {
  val v = val::object();
  v.set("activity", view.choice.activity ? static_cast<int>(*view.choice.activity) : 0);
  v.set("period", static_cast<int>(view.choice.period));
  v.set("shown", static_cast<int>(view.choice.shown));
  v.set("listsEnabled", view.lists_enabled);
  v.set("note", view.note);
  v.set("chartName", view.chart_name);
  v.set("chartDescription", view.chart_description);
  if (view.choice.shown == ProgressShown::kItems) {
    v.set("items", ItemsValue(view));
  } else {
    v.set("table", TableValue(view));
  }
  return v;
}

std::string KindName(ProgressEvent::Kind kind) {
  using Kind = ProgressEvent::Kind;
  switch (kind) {
    case Kind::kAsk:
      return "ask";
    case Kind::kMessage:
      return "message";
    case Kind::kWriteFile:
      return "write";
    case Kind::kOfferFile:
      return "offer";
    case Kind::kClearRecord:
      return "clear";
    case Kind::kReport:
      return "report";
    case Kind::kTell:
      return "tell";
  }
  return "tell";
}

// {kind, text, caption, answers, file}; a report's text is the whole report file as it stands,
// its file the report file's name.
val EventValue(const ProgressEvent& event) {
  val v = val::object();
  v.set("kind", KindName(event.kind));
  v.set("text", event.kind == ProgressEvent::Kind::kReport ? ReportText() : event.text);
  v.set("caption", event.caption);
  v.set("answers", TextArray(event.answers));
  v.set("file",
        event.kind == ProgressEvent::Kind::kReport ? std::string(kHelpFileName) : event.file);
  return v;
}

// {view, tableChanged, follows, events}: what the window shows, what follows in order, and what
// the core queued meanwhile.
val StepValue(const ProgressStep& step) {
  val v = val::object();
  v.set("view", ViewValue(step.view));
  v.set("tableChanged", step.table_changed);
  v.set("follows", ArrayOf(step.events, EventValue));
  v.set("events", TakeEvents());
  return v;
}

val ViewOf(const ProgressModel& model) {
  return ViewValue(model.View());
}

val Choose(ProgressModel& model, int activity, int period, int shown) {
  return StepValue(model.Choose(ChoiceOf(activity, period, shown)));
}

val Print(ProgressModel& model) {
  return StepValue(model.Print());
}

// Handed in under the name the student gave (kStudentNameQuestion).
val Export(ProgressModel& model, const std::string& student) {
  return StepValue(model.ExportOffered(student));
}

val Clear(ProgressModel& model) {
  return StepValue(model.Clear());
}

// The answer the page's question came back with; anything but an answer keeps the record.
val Answer(ProgressModel& model, const val& answer) {
  return StepValue(model.Answer(answer.isString() ? answer.as<std::string>() : std::string()));
}

// The browser's record emptied or not, and read back (its JSON text, or null); this run ends
// with it. A record not cleared stays as it was read (a learning platform's is never cleared).
val Cleared(ProgressModel& model, bool cleared, const val& stored, bool run_kept) {
  if (cleared) {
    ClearRun();
    ReadRecord(stored);
  }
  return StepValue(model.Cleared(cleared, std::nullopt, KeptOf(run_kept)));
}

// The Progress button with the items due today.
val ProgressButton() {
  const int due = KeptMemory().DueToday(LocalDays(CurrentPlatform().CalendarTime()));
  const ProgressButtonText text = ProgressButtonFor(due);
  val v = val::object();
  v.set("caption", text.caption);
  v.set("description", text.description);
  v.set("events", TakeEvents());
  return v;
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria_progress) {
  using namespace emscripten;
  using namespace valtoria;
  function("progressChoices", &ProgressChoices);
  function("progressButton", &ProgressButton);
  class_<ProgressModel>("ProgressWindow")
      .constructor(&OpenProgressWindow)
      .function("view", &ViewOf)
      .function("choose", &Choose)
      .function("print", &Print)
      .function("exportFile", &Export)
      .function("clear", &Clear)
      .function("answer", &Answer)
      .function("cleared", &Cleared);
  constant("PROGRESS_ACTIVITY", progress_controls::kActivity);
  constant("PROGRESS_PERIOD", progress_controls::kPeriod);
  constant("PROGRESS_CHART", progress_controls::kChart);
  constant("PROGRESS_TABLE", progress_controls::kTable);
  constant("PROGRESS_NOTE", progress_controls::kNote);
  constant("PROGRESS_PRINT", progress_controls::kPrint);
  constant("PROGRESS_EXPORT", progress_controls::kExport);
  constant("STUDENT_NAME_CAPTION", std::string(kStudentNameCaption));
  constant("STUDENT_NAME_QUESTION", std::string(kStudentNameQuestion));
  constant("PROGRESS_CLEAR", progress_controls::kClear);
  constant("PROGRESS_VIEW", progress_controls::kView);
}
