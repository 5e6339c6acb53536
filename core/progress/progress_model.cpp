// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/progress_model.h"

#include <utility>

#include "core/base/platform.h"
#include "core/progress/item_progress.h"
#include "core/progress/progress_print.h"
#include "core/progress/progress_words.h"
#include "core/progress/student_export.h"
#include "core/progress/suspend_data.h"
#include "core/templates/control_ids.h"
#include "core/templates/dialog_templates.h"

namespace valtoria {

namespace words = progress_words;

namespace {

// Clear() offers this label as an answer and Answer() compares with it, so both use the one
// constant: a different spelling in either would make the clearing impossible to confirm.
constexpr std::string_view kYes = "Yes";

using Kind = ProgressEvent::Kind;

// Fields not passed keep their defaults; only Clear() fills in the caption and the answers
// afterwards.
ProgressEvent Event(Kind kind, std::string text = {}, std::string file = {}) {
  ProgressEvent event;
  event.kind = kind;
  event.text = std::move(text);
  event.file = std::move(file);
  return event;
}

// The items view has one fixed title, because the activity and the period choose nothing there.
std::string TitleOf(const ProgressChoice& choice) {
  if (choice.shown == ProgressShown::kItems) return std::string(kItemsTitle);
  return words::Title(
      choice.activity ? words::ActivityName(*choice.activity) : words::kAllActivities,
      choice.period);
}

// The course's whole history for Export: the record kept or, without one, this run.
std::string HistoryCsv(const KeptRecord& record, std::string_view student) {
  // Load() has already narrowed the run to the course in force, so the tally made here mixes in no
  // other course's problems. With days kept, the run is not added to them.
  const std::vector<DayTally> days = record.days ? *record.days : TallyByDay(record.run);
  return StudentExportCsv(
      {std::string(student), record.course, days, record.reviews, record.items});
}

}  // namespace

// Turns raw list positions into a valid choice, whatever numbers come in. An activity of 0, or one
// outside 1 to kActivities, leaves the optional empty, which means all activities. For example,
// ChoiceOf(0, -1, 7) gives all activities, the first entry of kPeriods and the problems view.
ProgressChoice ChoiceOf(int activity, int period, int shown) {
  ProgressChoice choice;
  if (activity >= 1 && activity <= kActivities) choice.activity = static_cast<Activity>(activity);
  // The range is checked before the cast, so no Period is made from a number kPeriods has no entry
  // for.
  const bool known = period >= 0 && period < static_cast<int>(kPeriods.size());
  choice.period = known ? static_cast<Period>(period) : kPeriods.front();
  choice.shown = shown == static_cast<int>(ProgressShown::kItems) ? ProgressShown::kItems
                                                                  : ProgressShown::kProblems;
  return choice;
}

// Load() comes first because the opening period depends on the run after its filtering: a run with
// problems of another course only opens on all days. Show() comes last, since it builds the rows
// from that period.
ProgressModel::ProgressModel(RecordPlace place, KeptRecord record) : place_(std::move(place)) {
  Load(std::move(record));
  view_.choice.period = record_.run.empty() ? Period::kAllDays : Period::kThisRun;
  Show();
}

// Replaces the record and works out what depends on it alone: the items, the mastered history and
// the note. The title, rows and total still belong to the old record until Show() runs, so a
// caller must follow with it.
void ProgressModel::Load(KeptRecord record) {
  // A run may have gone from one course to another: only the course in force is shown.
  record.run = OfCourse<ProblemRecord>(record.run, record.course);
  // The parameter is moved from here, so everything below reads record_.
  record_ = std::move(record);
  // Stages and next reviews are reckoned for the local day of this load; they are not worked out
  // again when a list changes.
  view_.items = ItemRows(MemoryOfSuspended({record_.folded, record_.reviews, ""}),
                         LocalDays(CurrentPlatform().CalendarTime()));
  view_.mastered = MasteredOverTime(record_.reviews);
  view_.note = RecordNote();
}

// Rebuilds what depends on the choice, from the record already loaded. It leaves the note alone,
// so a message such as the one after an export stays when a list changes.
void ProgressModel::Show() {
  const ProgressChoice& choice = view_.choice;
  const bool items = choice.shown == ProgressShown::kItems;
  view_.lists_enabled = !items;
  view_.title = TitleOf(choice);
  view_.row_heading = words::RowHeading(choice.activity.has_value());
  view_.rows = items ? std::vector<ProgressRow>()
                     : RowsShown(record_.run, record_.days, choice.activity, choice.period,
                                 CurrentPlatform().CalendarTime());
  // Summed from the rows shown, so the total follows the same activity and period, and is zero in
  // the items view.
  view_.total = Total(view_.rows);
  NameParts();
}

// What a screen reader calls the chart and the table in each view. The items table has no
// counts: the chart's last ones are told instead.
void ProgressModel::NameParts() {
  if (view_.choice.shown == ProgressShown::kItems) {
    view_.chart_name = "Chart of items mastered per category";
    view_.chart_description = MasteredSummary(view_.mastered);
    view_.table_name = "Table of items with their stage and next review";
    return;
  }
  view_.chart_name = ControlName(kProgressWindow, progress_controls::kChart);
  view_.chart_description = "The table below has the same numbers.";
  view_.table_name = ControlName(kProgressWindow, progress_controls::kTable);
}

std::string ProgressModel::RecordNote() const {
  // Tested before run_kept: when no days can be kept at all, that is the message, whatever became
  // of this run.
  if (!record_.days) {
    return "Only this run is shown: your record cannot be kept " + place_.where + ".";
  }
  if (!record_.run_kept) return "Part of this run could not be kept " + place_.where + ".";
  // With "in this browser" and "on this device" this reads "Kept only in this browser, on this
  // device."
  return "Kept only " + place_.where + ", " + place_.within + (place_.names_file ? "" : ".");
}

// The view is copied into the step as it stands, so callers change view_ before they call this.
ProgressStep ProgressModel::Step(std::vector<ProgressEvent> events, bool table_changed) const {
  return {view_, table_changed, std::move(events)};
}

ProgressStep ProgressModel::Choose(const ProgressChoice& choice) {
  view_.choice = choice;
  Show();
  return Step({}, true);
}

ProgressStep ProgressModel::Print() {
  // Prints the title and rows the view already holds, so the report matches the window even if the
  // day has changed since. The file is dealt with here, before the shell gets kReport.
  if (view_.choice.shown == ProgressShown::kItems) {
    PrintItemTable(view_.title, view_.items);
  } else {
    PrintProgressTable(view_.title, view_.row_heading, view_.rows);
  }
  return Step({Event(Kind::kReport)});
}

ProgressStep ProgressModel::ExportTo(std::string file, std::string_view student) {
  // Remembered because Written() is told only of an error, not of the file it concerns.
  export_file_ = std::move(file);
  return Step({Event(Kind::kWriteFile, HistoryCsv(record_, student), export_file_)});
}

ProgressStep ProgressModel::ExportOffered(std::string_view student) {
  // The browser saves a download: nothing comes back to tell how that went.
  view_.note = "Written to " + std::string(kExportName) + ", offered as a download.";
  return Step({Event(Kind::kOfferFile, HistoryCsv(record_, student), std::string(kExportName)),
               Event(Kind::kTell, view_.note)});
}

ProgressStep ProgressModel::Written(const std::optional<std::string>& error) {
  if (error) {
    // A failure leaves the note as it was; only the message box tells of it.
    return Step({Event(Kind::kMessage,
                       "Your progress could not be written to " + export_file_ + ": " + *error)});
  }
  view_.note = "Written to " + export_file_;
  return Step({Event(Kind::kTell, view_.note)});
}

// Changes nothing yet. The record goes through three steps: this question, Answer() asking the
// shell to empty its storage, and Cleared() bringing back what is left.
ProgressStep ProgressModel::Clear() {
  ProgressEvent question = Event(Kind::kAsk,
                                 "Clear your whole progress record, this run and earlier days? "
                                 "This cannot be undone.");
  question.caption = "Clear my record";
  question.answers = {"No", std::string(kYes)};
  return Step({std::move(question)});
}

ProgressStep ProgressModel::Answer(std::string_view answer) {
  // Whatever is not exactly the confirming label, an empty answer included, gives a step without
  // events, and the record stays.
  if (answer != kYes) return Step();
  return Step({Event(Kind::kClearRecord)});
}

ProgressStep ProgressModel::Cleared(bool cleared, const std::optional<std::string>& why,
                                    KeptRecord record) {
  // The record is loaded anew whether or not the clearing worked, so the window shows what the
  // storage holds now. The student's choice of lists is kept.
  Load(std::move(record));
  Show();
  std::vector<ProgressEvent> events;
  if (!cleared) {
    events.push_back(Event(
        Kind::kMessage, "Your progress record could not be cleared" + (why ? ": " + *why : ".")));
  } else {
    // Load() has just written a fresh note on where the record is kept; this goes in front of it
    // and must therefore come after the load.
    view_.note = "Your record is cleared. " + view_.note;
  }
  // The note says what became of the record, and a screen reader is told so.
  events.push_back(Event(Kind::kTell, view_.note));
  return Step(std::move(events), true);
}

}  // namespace valtoria
