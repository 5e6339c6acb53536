// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's model: the note under the table wherever the record is kept, the view
// each choice shows, Export, and clearing the record, as either shell is told them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/help/help_output.h"
#include "core/progress/progress_model.h"
#include "core/progress/progress_record.h"
#include "core/progress/student_export.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;
using Kind = ProgressEvent::Kind;

// The first two strings are joined in the note, as in "Kept only on this computer, in
// /home/ada/.local/share/valtoria/p.sqlite". With the third value true, that note is expected to
// end bare after the file name.
const RecordPlace kComputer = {"on this computer", "in /home/ada/.local/share/valtoria/p.sqlite",
                               true};
// The counterpart with the third value false: here the same note closes with a full stop, "Kept
// only in this browser, on this device."
const RecordPlace kBrowser = {"in this browser", "on this device", false};

// A problem of this run, solved at the first answer on the day.
ProblemRecord Solved(Activity activity, const char* day = "2023-11-14") {
  // The answer is not shown when the problem is posed; had it been, a right answer would still
  // count the problem as not solved.
  ProblemRecord record = Pose({activity, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE, false}, day, "");
  // Right, solving and without faults: a single such answer ends the problem as solved the first
  // time.
  Judge(record, {true, true, {}});
  return record;
}

// One answer that judged sodium, right.
ItemReview SodiumReviewed(std::int64_t when) {
  // The items view turns this into "sodium (formula to name)", so the direction at the end of the
  // key shows up in the label.
  const PracticeItem sodium{ItemKind::kCation, "cation Na formula-to-name", "sodium"};
  return {when, {{sodium, true}}};
}

// This run's naming problem, kept on disk with an earlier day's balancing problem.
KeptRecord Kept() {
  KeptRecord record;
  record.run = {Solved(Activity::kFormulaToName)};
  const ProblemRecord earlier = Solved(Activity::kBalance, "2023-11-01");
  // The days take in the run's own problem as well as the earlier one. "This run" therefore gives
  // one row, naming, while "All days" gives two, naming and balancing, and the tests tell the two
  // periods apart by that.
  record.days = TallyByDay(std::vector<ProblemRecord>{earlier, record.run.front()});
  record.reviews = {SodiumReviewed(1'699'000'000)};
  return record;
}

// Keeps the order of the events, so one comparison checks both how many there are and which comes
// first. Tests make it with ASSERT_EQ before indexing into the events, because a shorter list
// would otherwise be read past its end.
std::vector<Kind> Kinds(const ProgressStep& step) {
  std::vector<Kind> kinds;
  for (const ProgressEvent& e : step.events) kinds.push_back(e.kind);
  return kinds;
}

// Labels stay in table order, so comparing them checks the sorting of the rows too.
std::vector<std::string> Labels(const ProgressView& view) {
  std::vector<std::string> labels;
  for (const ProgressRow& row : view.rows) labels.push_back(row.label);
  return labels;
}

// The note under the table ---------------------------------------------------------------------

struct NoteRow {
  const char* label;
  // Points at one of the constants above, which outlive the rows googletest holds on to until the
  // tests run.
  const RecordPlace* place;
  bool record_kept;  // a record could be read
  bool run_kept;     // every problem of this run reached it
  const char* note;
};

// googletest finds this by argument-dependent lookup and prints the label in listings and failures
// instead of the raw bytes of the row.
void PrintTo(const NoteRow& row, std::ostream* os) {
  *os << row.label;
}

class ProgressNoteTest : public ::testing::TestWithParam<NoteRow> {
 protected:
  // googletest builds a new fixture for each row, so nothing recorded for one note carries over to
  // the next.
  testing::RecordingPlatform platform;
};

TEST_P(ProgressNoteTest, SaysWhereTheRecordIsKeptOrWhyNot) {
  const NoteRow& row = GetParam();
  KeptRecord record = Kept();
  // An empty optional stands for a record that could not be read. That differs from a record with
  // no days in it, which the clearing tests make with emplace().
  if (!row.record_kept) record.days.reset();
  record.run_kept = row.run_kept;
  const ProgressModel model(*row.place, record);
  EXPECT_EQ(model.View().note, row.note);
}

// The label becomes the last part of the test's name, so labels have to be unique within the suite
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Places, ProgressNoteTest,
    ::testing::Values(
        // A file's name ends the note bare, so that no full stop is taken for part of it.
        NoteRow{"KeptOnTheComputer", &kComputer, true, true,
                "Kept only on this computer, in /home/ada/.local/share/valtoria/p.sqlite"},
        NoteRow{"PartlyKeptOnTheComputer", &kComputer, true, false,
                "Part of this run could not be kept on this computer."},
        NoteRow{"NotKeptOnTheComputer", &kComputer, false, true,
                "Only this run is shown: your record cannot be kept on this computer."},
        NoteRow{"KeptInTheBrowser", &kBrowser, true, true,
                "Kept only in this browser, on this device."},
        NoteRow{"PartlyKeptInTheBrowser", &kBrowser, true, false,
                "Part of this run could not be kept in this browser."},
        // No record at all says so, whatever became of this run.
        NoteRow{"NotKeptInTheBrowser", &kBrowser, false, false,
                "Only this run is shown: your record cannot be kept in this browser."}),
    [](const auto& info) { return std::string(info.param.label); });

// The view of each choice -------------------------------------------------------------------

class ProgressModelTest : public ::testing::Test {
 protected:
  testing::RecordingPlatform platform;
};

TEST_F(ProgressModelTest, OpensOnThisRunWhenItHasProblemsOtherwiseOnEveryDay) {
  const ProgressModel with_run(kComputer, Kept());
  EXPECT_EQ(with_run.View().choice.period, Period::kThisRun);
  EXPECT_EQ(Labels(with_run.View()), std::vector<std::string>{"Naming: formula to name"});
  EXPECT_EQ(with_run.View().title, "Progress - All activities - This run");

  // As at the next start of the program: the record still holds both days but nothing has been
  // practised yet.
  KeptRecord next_start = Kept();
  next_start.run.clear();
  // Naming comes first although its day, 14 November, is later than the balancing day, 1 November:
  // the rows do not follow the dates.
  const ProgressModel without(kComputer, next_start);
  EXPECT_EQ(without.View().choice.period, Period::kAllDays);
  EXPECT_EQ(Labels(without.View()),
            (std::vector<std::string>{"Naming: formula to name", "Balancing equations"}));
}

// A run that went from the books to a course: the window of each shows its own problems only,
// and opens on every day when the run has none of its course.
TEST_F(ProgressModelTest, ThisRunIsTheCourseInForceAlone) {
  // The run ends up with two problems, the naming one from the books and a balancing one of the
  // course. Only the second may show.
  KeptRecord in_course = Kept();
  in_course.course = "Chemistry 101, autumn";
  ProblemRecord balanced = Solved(Activity::kBalance);
  balanced.course = in_course.course;
  in_course.run.push_back(balanced);
  // Replaces the days from Kept(), so that the record holds the course's problem alone.
  in_course.days = TallyByDay(std::vector<ProblemRecord>{balanced});
  ProgressModel course(kComputer, in_course);
  EXPECT_EQ(course.View().choice.period, Period::kThisRun);
  EXPECT_EQ(Labels(course.View()), std::vector<std::string>{"Balancing equations"});
  // at() throws if no event came back, which googletest reports as a failure. The search text
  // below starts with a line break to pin the course to the start of a line, and the course is
  // quoted because its name has a comma.
  const std::string csv = course.ExportTo("/home/ada/mine.csv", "Ada").events.at(0).text;
  EXPECT_NE(csv.find("\n\"Chemistry 101, autumn\",2023-11-14,Balancing equations,"),
            std::string::npos)
      << csv;

  // The reverse case: the run is not empty, but its one problem belongs to the course, so for the
  // books it counts as a run without problems.
  KeptRecord in_books = Kept();
  in_books.run = {balanced};
  const ProgressModel books(kComputer, in_books);
  EXPECT_EQ(books.View().choice.period, Period::kAllDays);
  EXPECT_EQ(Labels(books.View()),
            (std::vector<std::string>{"Naming: formula to name", "Balancing equations"}));
}

TEST_F(ProgressModelTest, TheItemsViewDisablesTheListsItIgnoresAndBackRestoresThem) {
  ProgressModel model(kBrowser, Kept());
  // A copy taken before any choice, so that the later views can be compared with the state the
  // window opened in.
  const ProgressView problems = model.View();
  EXPECT_TRUE(problems.lists_enabled);

  // The step has to report a changed table and carry no events: switching the view asks nothing
  // more of the shell.
  const ProgressStep items = model.Choose({std::nullopt, Period::kAllDays, ProgressShown::kItems});
  EXPECT_TRUE(items.table_changed);
  EXPECT_TRUE(items.events.empty());
  EXPECT_FALSE(items.view.lists_enabled) << "the items are every day's, of every activity";
  EXPECT_EQ(items.view.title, "Progress - Items");
  ASSERT_EQ(items.view.items.size(), 1u);
  EXPECT_EQ(items.view.items[0].label, "sodium (formula to name)");
  EXPECT_EQ(items.view.note, problems.note) << "a choice leaves the note as it was";

  // The saved choice is "This run" of all activities, so the single naming row has to come back,
  // not the two rows of all days.
  const ProgressStep back = model.Choose(problems.choice);
  EXPECT_TRUE(back.view.lists_enabled);
  EXPECT_EQ(back.view.rows, problems.rows);
  EXPECT_EQ(back.view.title, problems.title);
}

// A screen reader hears the chart and the table named for the view shown, on both shells alike.
TEST_F(ProgressModelTest, TheChartAndTableAreNamedForTheViewShown) {
  ProgressModel model(kBrowser, Kept());
  EXPECT_EQ(model.View().chart_name, "Chart of how problems ended");
  EXPECT_EQ(model.View().chart_description, "The table below has the same numbers.");
  EXPECT_EQ(model.View().table_name, "Table of how problems ended");
  const ProgressView items =
      model.Choose({std::nullopt, Period::kAllDays, ProgressShown::kItems}).view;
  EXPECT_EQ(items.chart_name, "Chart of items mastered per category");
  EXPECT_EQ(items.chart_description.rfind("Mastered on ", 0), 0u) << items.chart_description;
  EXPECT_EQ(items.table_name, "Table of items with their stage and next review");
}

TEST_F(ProgressModelTest, OneActivityIsCountedPerCategoryUnderItsHeading) {
  ProgressModel model(kComputer, Kept());
  // All days is needed here: the balancing problem is of 1 November and the run holds none.
  const ProgressView view =
      model.Choose({Activity::kBalance, Period::kAllDays, ProgressShown::kProblems}).view;
  EXPECT_EQ(view.title, "Progress - Balancing equations - All days");
  EXPECT_EQ(view.row_heading, "Category");
  EXPECT_EQ(view.total.problems, 1);
}

TEST_F(ProgressModelTest, ListValuesNoListHasChooseTheFirstEntry) {
  // The activity list starts with "All activities", so entry 2 is the second activity. Entry 4 of
  // the periods is all days and entry 1 of the last list is the items.
  EXPECT_EQ(ChoiceOf(2, 4, 1),
            (ProgressChoice{Activity::kFormulaToName, Period::kAllDays, ProgressShown::kItems}));
  const ProgressChoice first{std::nullopt, Period::kThisRun, ProgressShown::kProblems};
  EXPECT_EQ(ChoiceOf(-1, 99, 7), first);
  // Entry 0 is "All activities" and entries 1 to kActivities are the activities, so kActivities +
  // 1 is the first value past the end. Each of the three values falls back by itself.
  EXPECT_EQ(ChoiceOf(kActivities + 1, -1, -1), first);
}

// Export ------------------------------------------------------------------------------------

TEST_F(ProgressModelTest, ExportWritesTheWholeHistoryToTheFileChosenAndSaysWhere) {
  ProgressModel model(kComputer, Kept());
  // The model does not write the file. It hands path and text to the shell as an event, and the
  // shell reports the result through Written().
  const ProgressStep write = model.ExportTo("/home/ada/mine.csv", "Ada");
  ASSERT_EQ(Kinds(write), std::vector<Kind>{Kind::kWriteFile});
  EXPECT_EQ(write.events[0].file, "/home/ada/mine.csv");
  // Reads the text back the way a handed-in file is read, which proves that the student's name
  // survives the trip.
  const std::optional<StudentExport> handed_in =
      ReadStudentExport("mine.csv", write.events[0].text).read;
  ASSERT_TRUE(handed_in);
  EXPECT_EQ(handed_in->student, "Ada");
  // A search, not an equality, because the text carries the student's name besides the table.
  EXPECT_NE(write.events[0].text.find(ProgressCsv(*Kept().days, "")), std::string::npos)
      << "every day, not the run alone";
  EXPECT_FALSE(write.table_changed);

  // No reason given means the file was written. The note takes its path from the earlier
  // ExportTo(), so the two calls belong in this order.
  const ProgressStep written = model.Written(std::nullopt);
  EXPECT_EQ(written.view.note, "Written to /home/ada/mine.csv");
  ASSERT_EQ(Kinds(written), std::vector<Kind>{Kind::kTell});
  EXPECT_EQ(written.events[0].text, written.view.note);
}

TEST_F(ProgressModelTest, ExportThatCannotBeWrittenSaysWhyAndKeepsTheNote) {
  ProgressModel model(kComputer, Kept());
  // The returned step is of no interest here, but the call is needed: the failure message names
  // the file chosen in it.
  model.ExportTo("/full/mine.csv", "Ada");
  const ProgressStep failed = model.Written("No space left on device");
  ASSERT_EQ(Kinds(failed), std::vector<Kind>{Kind::kMessage});
  EXPECT_EQ(failed.events[0].text,
            "Your progress could not be written to /full/mine.csv: No space left on device");
  EXPECT_EQ(failed.view.note, ProgressModel(kComputer, Kept()).View().note);
}

TEST_F(ProgressModelTest, ExportOfferedAsADownloadSaysSoAtOnce) {
  KeptRecord no_record = Kept();
  // With no record to export, the text has to fall back to the tally of the run.
  no_record.days.reset();
  ProgressModel model(kBrowser, no_record);
  // Unlike ExportTo(), this needs no Written() afterwards: the offer and the spoken note come in
  // the same step, the file first.
  const ProgressStep offered = model.ExportOffered("");
  ASSERT_EQ(Kinds(offered), (std::vector<Kind>{Kind::kOfferFile, Kind::kTell}));
  EXPECT_EQ(offered.events[0].file, "valtoria-progress.csv");
  EXPECT_NE(offered.events[0].text.find(ProgressCsv(TallyByDay(no_record.run), "")),
            std::string::npos)
      << "without a record, this run";
  EXPECT_EQ(offered.view.note, "Written to valtoria-progress.csv, offered as a download.");
  EXPECT_EQ(offered.events[1].text, offered.view.note);
}

// Clearing the record -------------------------------------------------------------------------

TEST_F(ProgressModelTest, ClearAsksFirstAndAnythingButYesKeepsTheRecord) {
  ProgressModel model(kBrowser, Kept());
  // Asking changes nothing yet. The shell passes the chosen text to Answer(), and the record goes
  // only when the exact text "Yes" comes back; lower-case "yes" keeps it.
  const ProgressStep asked = model.Clear();
  ASSERT_EQ(Kinds(asked), std::vector<Kind>{Kind::kAsk});
  EXPECT_EQ(asked.events[0].caption, "Clear my record");
  EXPECT_EQ(asked.events[0].text,
            "Clear your whole progress record, this run and earlier days? This cannot be undone.");
  EXPECT_EQ(asked.events[0].answers, (std::vector<std::string>{"No", "Yes"}))
      << "the safe answer first";
  for (const char* answer : {"No", "", "yes"}) {
    const ProgressStep kept = model.Answer(answer);
    EXPECT_TRUE(kept.events.empty()) << answer;
    EXPECT_EQ(kept.view.rows, asked.view.rows) << answer;
  }
  // Still accepted after the refusals above without asking again. The result is a request to the
  // shell, which does the clearing and reports it through Cleared().
  EXPECT_EQ(Kinds(model.Answer("Yes")), std::vector<Kind>{Kind::kClearRecord});
}

TEST_F(ProgressModelTest, ClearedTheNoteSaysSoAndIsTold) {
  ProgressModel model(kComputer, Kept());
  KeptRecord emptied;
  // A record that can be read but has no days. Leaving the optional empty would mean that no
  // record can be kept, and the note would say that instead.
  emptied.days.emplace();
  // Takes whether the clearing worked, the reason if it did not, and the record as it now stands,
  // from which the view is built again.
  const ProgressStep cleared = model.Cleared(true, "", emptied);
  EXPECT_TRUE(cleared.table_changed);
  EXPECT_TRUE(cleared.view.rows.empty());
  EXPECT_TRUE(cleared.view.items.empty());
  EXPECT_EQ(cleared.view.note,
            "Your record is cleared. Kept only on this computer, in "
            "/home/ada/.local/share/valtoria/p.sqlite");
  ASSERT_EQ(Kinds(cleared), std::vector<Kind>{Kind::kTell});
  EXPECT_EQ(cleared.events[0].text, cleared.view.note);
}

TEST_F(ProgressModelTest, AClearThatFailedSaysSoAndShowsTheRecordStillKept) {
  struct Row {
    const RecordPlace* place;
    // With a reason the message ends in a colon and the reason; without one it ends in a full
    // stop.
    std::optional<std::string> why;
    const char* message;
  };
  for (const Row& row : {
           Row{&kComputer, "database is locked",
               "Your progress record could not be cleared: database is locked"},
           Row{&kBrowser, std::nullopt, "Your progress record could not be cleared."},
       }) {
    ProgressModel model(*row.place, Kept());
    const ProgressView before = model.View();
    // The record passed in is the full one, as a failed clearing leaves it, so the rows must match
    // those from before.
    const ProgressStep failed = model.Cleared(false, row.why, Kept());
    ASSERT_EQ(Kinds(failed), (std::vector<Kind>{Kind::kMessage, Kind::kTell})) << row.message;
    EXPECT_EQ(failed.events[0].text, row.message);
    EXPECT_EQ(failed.view.note, before.note) << "no word of a clearing";
    EXPECT_EQ(failed.events[1].text, before.note);
    EXPECT_EQ(failed.view.rows, before.rows);
  }
}

// PRINT ---------------------------------------------------------------------------------------

TEST_F(ProgressModelTest, PrintAddsTheTableShownToTheReportFile) {
  // The report is opened by a relative name, so the test works in a directory of its own and needs
  // the old one to return to.
  const fs::path old_dir = fs::current_path();
  // mkdtemp() replaces the six X's in place, so the pattern has to be a writable string;
  // afterwards it holds the real path.
  std::string pattern = (fs::temp_directory_path() / "valtoria_progress_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::current_path(pattern);
  ProgressModel model(kComputer, Kept());
  // From here until the old directory is restored the checks are EXPECTs: an ASSERT would return
  // early and leave later tests in the temporary directory.
  EXPECT_EQ(Kinds(model.Print()), std::vector<Kind>{Kind::kReport});
  model.Choose({std::nullopt, Period::kAllDays, ProgressShown::kItems});
  model.Print();
  // Read before the directory changes back, since the file's name is relative.
  std::ifstream file(kHelpFileName);
  std::stringstream printed;
  printed << file.rdbuf();
  // Leave the directory first, then delete it; otherwise the process would stand in a directory
  // that no longer exists.
  fs::current_path(old_dir);
  fs::remove_all(pattern);
  const std::string text = printed.str();
  // Finding both titles, the first print ahead of the second, shows that printing adds to the file
  // and does not replace it.
  const std::size_t problems = text.find("Progress - All activities - This run");
  const std::size_t items = text.find("Progress - Items");
  ASSERT_NE(problems, std::string::npos) << text;
  ASSERT_NE(items, std::string::npos) << text;
  EXPECT_LT(problems, items);
  EXPECT_NE(text.find("sodium (formula to name)", items), std::string::npos);
}

}  // namespace
}  // namespace valtoria
