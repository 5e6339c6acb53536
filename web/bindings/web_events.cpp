// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/bindings/web_events.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/progress/progress_record.h"
#include "core/progress/stored_record.h"
#include "core/progress/suspend_data.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

using emscripten::val;

namespace valtoria {
namespace {

struct HelpShown {
  std::vector<std::string> lines;
  std::vector<int> tab_stops;
};

struct Queue {
  std::vector<std::string> messages;
  int beeps = 0;
  std::vector<HelpShown> help;
  std::vector<std::size_t> changed;  // records of the run written since the last take
  std::optional<int> exit_code;
};

Queue& Pending() {
  static Queue queue;
  return queue;
}

HelpShown Capture() {
  CapturingHelpWindow window;
  State().iHelpOutput = HELP_OUTPUT_LIST;
  ShowHelpTopic(window);
  if (State().pHelpListBox == &window) State().pHelpListBox = nullptr;
  return {std::move(window.lines), std::move(window.tab_stops)};
}

class WebPlatform final : public Platform {
 public:
  void MessageBox(const std::string& text) override { Pending().messages.push_back(text); }
  void Beep() override { ++Pending().beeps; }
  // A page cannot end its process: the page is told, shows what it was given (the crash report
  // of a fatal error), and starts again at the main window.
  [[noreturn]] void Exit(int code) override {
    Pending().exit_code = code;
    EM_ASM({ throw new Error('valtoria-exit ' + $0); }, code);
    __builtin_unreachable();
  }
  std::int64_t CalendarTime() override { return static_cast<std::int64_t>(std::time(nullptr)); }
  void OpenHelpWindow() override { Pending().help.push_back(Capture()); }
};

// The run's problems as the progress record keeps them; the page stores each one that changed.
class WebPracticeLog final : public PracticeLog {
 public:
  void Posed(const PracticeProblem& problem) override {
    Left();
    run_.push_back(Pose(problem, LocalDay(CurrentPlatform().CalendarTime()), CourseKey(State())));
    reviews_.emplace_back();
    current_ = run_.size() - 1;
    Changed();
  }
  void Judged(const JudgedAnswer& answer) override {
    if (!current_) return;
    Judge(run_[*current_], answer);
    if (!answer.items.empty()) {
      reviews_[*current_].push_back(
          {CurrentPlatform().CalendarTime(), answer.items, run_[*current_].course, answer.faults});
    }
    Changed();
  }
  void AnswerShown() override {
    if (!current_ || run_[*current_].outcome != Outcome::kOpen) return;
    GiveUp(run_[*current_]);
    Changed();
  }
  void Left() override {
    if (!current_) return;
    AnswerShown();
    current_.reset();
  }
  const std::vector<ProblemRecord>& Run() const { return run_; }
  // Each problem's judged items, in the order of the run.
  const std::vector<std::vector<ItemReview>>& Reviews() const { return reviews_; }
  void Clear() {
    run_.clear();
    reviews_.clear();
    current_.reset();
  }

 private:
  void Changed() { Pending().changed.push_back(*current_); }
  std::vector<ProblemRecord> run_;
  std::vector<std::vector<ItemReview>> reviews_;
  std::optional<std::size_t> current_;
};

WebPlatform& ThePlatform() {
  static WebPlatform platform;
  return platform;
}

WebPracticeLog& TheLog() {
  static WebPracticeLog log;
  return log;
}

template <typename T>
val Array(const std::vector<T>& items) {
  val a = val::array();
  for (const T& item : items) a.call<void>("push", item);
  return a;
}

val HelpValue(const HelpShown& h) {
  val v = val::object();
  v.set("lines", Array(h.lines));
  v.set("tabStops", Array(h.tab_stops));
  return v;
}

}  // namespace

void InstallWebEvents() {
  InstallPlatform(&ThePlatform());
  InstallPracticeLog(&TheLog());
  Pending() = Queue{};
}

const std::vector<ProblemRecord>& RunRecords() {
  return TheLog().Run();
}

namespace {

// The record as read; nothing before it is read or when the browser keeps none.
std::optional<StoredRecord>& Kept() {
  static std::optional<StoredRecord> kept;
  return kept;
}

// The student is told once a visit when part of the record could not be read, the first time a
// screen uses it.
const std::optional<StoredRecord>& UsedKept() {
  static bool told = false;
  if (Kept() && Kept()->left_out > 0 && !told) {
    told = true;
    Pending().messages.push_back(StoredRecordNotice(Kept()->left_out));
  }
  return Kept();
}

std::vector<ItemState>& Folded() {
  static std::vector<ItemState> folded;
  return folded;
}

}  // namespace

void ReadRecord(const val& stored) {
  Kept().reset();
  Folded().clear();
  if (stored.isString()) Kept() = ReadStoredRecord(stored.as<std::string>());
}

void KeepSuspended(std::vector<ItemState> folded, std::vector<ItemReview> reviews) {
  Kept() = StoredRecord{{}, std::move(reviews), 0};
  Folded() = std::move(folded);
}

const std::vector<ItemState>& KeptFolded() {
  return Folded();
}

ItemMemory KeptMemory() {
  return MemoryOfSuspended({Folded(), KeptReviews(), ""});
}

std::optional<std::vector<ProblemRecord>> KeptProblems() {
  if (!UsedKept()) return std::nullopt;
  std::vector<ProblemRecord> problems = Kept()->problems;
  problems.insert(problems.end(), TheLog().Run().begin(), TheLog().Run().end());
  return OfCourse<ProblemRecord>(problems, CourseKey(State()));
}

std::vector<ItemReview> KeptReviews() {
  std::vector<ItemReview> reviews = UsedKept() ? Kept()->reviews : std::vector<ItemReview>{};
  for (const std::vector<ItemReview>& problem : TheLog().Reviews()) {
    reviews.insert(reviews.end(), problem.begin(), problem.end());
  }
  return OfCourse<ItemReview>(reviews, CourseKey(State()));
}

void ClearRun() {
  TheLog().Clear();
}

// Read by C's stdio, as the core writes it: iostreams would bring their locales into the page.
std::string ReportText() {
  std::string text;
  if (std::FILE* file = std::fopen(kHelpFileName, "rb")) {
    char block[4096];
    while (const std::size_t n = std::fread(block, 1, sizeof block, file)) text.append(block, n);
    std::fclose(file);
  }
  return text;
}

val TakeEvents() {
  Queue taken = std::move(Pending());
  Pending() = Queue{};
  val v = val::object();
  v.set("messages", Array(taken.messages));
  v.set("beeps", taken.beeps);
  val help = val::array();
  for (const HelpShown& h : taken.help) help.call<void>("push", HelpValue(h));
  v.set("help", help);
  val records = val::array();
  for (const std::size_t i : taken.changed) {
    records.call<void>("push", StoredEntryJson(i, TheLog().Run()[i], TheLog().Reviews()[i]));
  }
  v.set("records", records);
  v.set("exitCode", taken.exit_code ? val(*taken.exit_code) : val::null());
  return v;
}

}  // namespace valtoria
