// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window as values: the choices of its three lists, what it then shows, and for
// each button what follows (a question, a message, a file, a line told to a screen reader), for
// any shell to carry out. Where the record is kept, and the keeping itself, are the shell's: the
// desktop's SQLite file, the page's browser storage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/mastery.h"
#include "core/progress/progress_record.h"

namespace valtoria {

// The Show box's views, in its order (kViewNames).
enum class ProgressShown { kProblems, kItems };

// What the three lists choose.
struct ProgressChoice {
  std::optional<Activity> activity;  // nothing: all activities
  Period period = Period::kAllDays;
  ProgressShown shown = ProgressShown::kProblems;
  friend bool operator==(const ProgressChoice&, const ProgressChoice&) = default;
};
// The choice of the lists' values (0 for all activities, the period's and the view's place in
// kPeriods and kViewNames); a value no list has chooses its first entry.
ProgressChoice ChoiceOf(int activity, int period, int shown);

// Where a shell keeps the record, in the words of the window's note.
struct RecordPlace {
  std::string where;   // "on this computer", "in this browser"
  std::string within;  // "in /home/ada/.local/share/valtoria/progress.sqlite", "on this device"
  // `within` ends in a file's name, which takes no full stop: it would read as part of the name.
  bool names_file = false;
};

// The record of the course in force as the shell's storage holds it now.
struct KeptRecord {
  std::string course;                         // the course's CourseKey()
  std::vector<ProblemRecord> run;             // this run's problems, of any course
  std::optional<std::vector<DayTally>> days;  // every day kept of the course; nothing when none
                                              // can be kept
  std::vector<ItemReview> reviews;            // the course's judged answers' items, oldest first
  bool run_kept = true;                       // every problem of this run reached the record
  std::vector<PracticeItem> items;            // every item the course can test (CourseItems())
  std::vector<ItemState> folded = {};         // states older reviews were folded into, if any
};

// What the window shows.
struct ProgressView {
  ProgressChoice choice;
  // The activity and the period choose nothing in the items view: the items are every day's.
  bool lists_enabled = true;
  std::string title;  // the table's title, PRINT's first line
  // The problems view: the first column's heading, a row per activity or category, the total.
  std::string row_heading;
  std::vector<ProgressRow> rows;
  Tally total;
  // The items, and the items mastered per category over the days (in either view: they do not
  // depend on the choice).
  std::vector<ItemRow> items;
  MasteredHistory mastered;
  std::string note;  // under the table: where the record is kept, or what became of it
  // What a screen reader calls the chart and the table, and what it is told of the chart.
  std::string chart_name;
  std::string chart_description;
  std::string table_name;
};

// What a shell does after painting the view, in order.
struct ProgressEvent {
  enum class Kind {
    kAsk,          // ask `text` under `caption`; the answer goes to Answer()
    kMessage,      // a message box of `text`
    kWriteFile,    // write `text` to `file`; how it went goes to Written()
    kOfferFile,    // offer `text` as a download named `file`
    kClearRecord,  // empty the record kept; how it went goes to Cleared()
    kReport,       // PRINT added to the report file
    kTell,         // tell a screen reader `text`
  };
  Kind kind = Kind::kTell;
  std::string text;
  std::string caption;
  std::vector<std::string> answers;  // the question's, the safe one first
  std::string file;
  friend bool operator==(const ProgressEvent&, const ProgressEvent&) = default;
};

struct ProgressStep {
  ProgressView view;
  // The table and the chart differ from the last step's: painted again (otherwise only the note
  // and the lists, so that a table scrolled stays as it was).
  bool table_changed = false;
  std::vector<ProgressEvent> events;
};

// What Export asks first, in both shells: the name the export is handed in under, the one given
// last offered again.
inline constexpr std::string_view kStudentNameCaption = "Your name";
inline constexpr std::string_view kStudentNameQuestion = "Your name, as your teacher knows it:";

// The name Export offers the file under, or suggests for it.
inline constexpr std::string_view kExportName = "valtoria-progress.csv";

class ProgressModel {
 public:
  // Opens on this run's problems when there are any, otherwise on every day's, counted up to the
  // platform's calendar time.
  ProgressModel(RecordPlace place, KeptRecord record);

  const ProgressView& View() const { return view_; }

  // A list changed.
  ProgressStep Choose(const ProgressChoice& choice);
  // PRINT: the table shown, added to the report file.
  ProgressStep Print();
  // Export: the whole history and the items as the student hands them in (StudentExportCsv()),
  // under the student's name, to the file the student chose (to be written), or offered as a
  // download under kExportName (nothing to wait for).
  ProgressStep ExportTo(std::string file, std::string_view student);
  ProgressStep ExportOffered(std::string_view student);
  // The file of ExportTo() was written, or not, and why.
  ProgressStep Written(const std::optional<std::string>& error);
  // "Clear my record": the question first.
  ProgressStep Clear();
  ProgressStep Answer(std::string_view answer);
  // The record was emptied, or not (and why, when the shell can say), and as it is now.
  ProgressStep Cleared(bool cleared, const std::optional<std::string>& why, KeptRecord record);

 private:
  void Load(KeptRecord record);
  void Show();
  void NameParts();
  std::string RecordNote() const;
  ProgressStep Step(std::vector<ProgressEvent> events = {}, bool table_changed = false) const;

  RecordPlace place_;
  KeptRecord record_;
  std::string export_file_;
  ProgressView view_;
};

}  // namespace valtoria
