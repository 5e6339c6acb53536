// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window as the page asks for it: the records the browser keeps come in as they
// were stored, and the core counts them, words them and writes the report and the CSV.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/progress/item_progress.h"
#include "core/progress/mastery.h"
#include "core/progress/progress_print.h"
#include "core/progress/progress_record.h"
#include "core/progress/progress_words.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

namespace words = progress_words;

// Every day the browser keeps; nothing when it keeps no record (null).
std::optional<std::vector<DayTally>> StoredDays(const val& stored) {
  if (!stored.isString()) return std::nullopt;
  return TallyByDay(Stored(stored.as<std::string>()).problems);
}

std::optional<Activity> ActivityChosen(int activity) {
  if (activity < 1 || activity > kActivities) return std::nullopt;
  return static_cast<Activity>(activity);
}

std::string TitleOf(int activity, Period period) {
  const std::optional<Activity> chosen = ActivityChosen(activity);
  return words::Title(chosen ? words::ActivityName(*chosen) : words::kAllActivities, period);
}

std::vector<ProgressRow> Rows(const val& stored, int activity, int period) {
  return RowsShown(RunRecords(), StoredDays(stored), ActivityChosen(activity),
                   static_cast<Period>(period), CurrentPlatform().CalendarTime());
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

template <typename Texts>
val TextArray(const Texts& texts) {
  val a = val::array();
  for (const auto& t : texts) a.call<void>("push", std::string(t));
  return a;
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

// This run's problems when there are any, otherwise every day's.
int OpeningPeriod() {
  return static_cast<int>(RunRecords().empty() ? Period::kAllDays : Period::kThisRun);
}

val ProgressTable(const val& stored, int activity, int period) {
  const std::vector<ProgressRow> rows = Rows(stored, activity, period);
  val v = val::object();
  v.set("title", TitleOf(activity, static_cast<Period>(period)));
  val headings = val::array();
  headings.call<void>("push", std::string(words::RowHeading(ActivityChosen(activity).has_value())));
  for (const std::string_view h : words::kCountHeadings)
    headings.call<void>("push", std::string(h));
  v.set("headings", headings);
  val list = val::array();
  for (const ProgressRow& r : rows) list.call<void>("push", RowValue(r.label, r.tally));
  v.set("rows", list);
  v.set("total", RowValue(std::string(words::kTotal), Total(rows)));
  return v;
}

// PRINT: the table added to the report file, whose whole text comes back.
std::string PrintProgress(const val& stored, int activity, int period) {
  const std::vector<ProgressRow> rows = Rows(stored, activity, period);
  PrintProgressTable(TitleOf(activity, static_cast<Period>(period)),
                     words::RowHeading(ActivityChosen(activity).has_value()), rows);
  return ReportText();
}

// Export: the whole history, the browser's record or, without one, this run.
std::string ExportCsv(const val& stored) {
  const std::optional<std::vector<DayTally>> days = StoredDays(stored);
  return ProgressCsv(days ? *days : TallyByDay(RunRecords()));
}

// The items as the record has them now, the first due first.
std::vector<ItemRow> StoredItemRows(const std::vector<ItemReview>& reviews) {
  return ItemRows(MemoryOf(reviews), LocalDays(CurrentPlatform().CalendarTime()));
}

// The items view: each item with its category, stage and next review, the items mastered per
// category at the end of each day, and that told in words for a screen reader.
val ItemsView(const val& stored) {
  const std::vector<ItemReview> reviews = StoredReviews(stored);
  val rows = val::array();
  for (const ItemRow& r : StoredItemRows(reviews)) {
    rows.call<void>(
        "push", TextArray(std::array<std::string, 4>{r.label, r.category, r.stage, r.next_review}));
  }
  const MasteredHistory history = MasteredOverTime(reviews);
  val series = val::array();
  for (const CategorySeries& s : history.series) {
    val v = val::object();
    v.set("name", std::string(CategoryWord(s.category)));
    v.set("category", static_cast<int>(s.category));
    val counts = val::array();
    for (const int n : s.mastered) counts.call<void>("push", n);
    v.set("mastered", counts);
    series.call<void>("push", v);
  }
  val v = val::object();
  v.set("title", std::string(kItemsTitle));
  v.set("headings", TextArray(kItemHeadings));
  v.set("rows", rows);
  v.set("nothing", std::string(kNoItems));
  v.set("days", TextArray(history.days));
  v.set("series", series);
  v.set("summary", MasteredSummary(history));
  return v;
}

// PRINT of the items table, whose whole report file comes back.
std::string PrintItems(const val& stored) {
  PrintItemTable(kItemsTitle, StoredItemRows(StoredReviews(stored)));
  return ReportText();
}

// The Progress button with the items due today.
val ProgressButton(const val& stored) {
  const int due =
      MemoryOf(StoredReviews(stored)).DueToday(LocalDays(CurrentPlatform().CalendarTime()));
  const ProgressButtonText text = ProgressButtonFor(due);
  val v = val::object();
  v.set("caption", text.caption);
  v.set("description", text.description);
  return v;
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria_progress) {
  using namespace emscripten;
  using namespace valtoria;
  function("progressChoices", &ProgressChoices);
  function("openingPeriod", &OpeningPeriod);
  function("progressTable", &ProgressTable);
  function("printProgress", &PrintProgress);
  function("exportCsv", &ExportCsv);
  function("clearRun", &ClearRun);
  function("itemsView", &ItemsView);
  function("printItems", &PrintItems);
  function("progressButton", &ProgressButton);
}
