// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_events.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/platform.h"
#include "data/practice.h"
#include "data/program_state.h"
#include "progress/progress_record.h"

using emscripten::val;

namespace valtoria {
namespace {

// Gathers what the core wants shown or stored while it runs, and hands it to the page as plain
// JavaScript values. InstallWebEvents puts the platform and the practice log in place; from then
// on their callbacks fill one shared queue, which TakeEvents empties. The log owns the run's
// records and the queue holds just their positions, so a record is read in its latest state when
// taken. StoredReviews goes the other way and turns kept records back into reviews.
struct HelpShown {
  int topic;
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
  // The window lives on this function's stack, so a list box pointer still aimed at it would
  // dangle after the return.
  if (State().pHelpListBox == &window) State().pHelpListBox = nullptr;
  return {State().eHelp_Data, std::move(window.lines), std::move(window.tab_stops)};
}

class WebPlatform final : public Platform {
 public:
  void MessageBox(const std::string& text) override { Pending().messages.push_back(text); }
  void Beep() override { ++Pending().beeps; }
  // A page cannot end its process: the page is told, shows what it was given (the crash report
  // of a fatal error), and starts again at the main window.
  [[noreturn]] void Exit(int code) override {
    // Stored before the throw, which leaves the C++ code for good; the next TakeEvents then finds
    // the code in the queue.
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
    // Closes the problem before it: if problem 1 is still open, it is given up and queued, and
    // then the new problem 2 is queued as well.
    Left();
    run_.push_back(Pose(problem, LocalDay(CurrentPlatform().CalendarTime())));
    // Keeps reviews_ as long as run_, since both are read with the same index; a problem without
    // judged items has an empty list.
    reviews_.emplace_back();
    current_ = run_.size() - 1;
    Changed();
  }
  void Judged(const JudgedAnswer& answer) override {
    if (!current_) return;
    Judge(run_[*current_], answer);
    // An answer without items still counts in the record through Judge, but leaves no review.
    if (!answer.items.empty()) {
      reviews_[*current_].push_back({CurrentPlatform().CalendarTime(), answer.items});
    }
    Changed();
  }
  void AnswerShown() override {
    // A problem that is already settled keeps its outcome, so showing the answer after solving it
    // does not turn it into one given up.
    if (!current_ || run_[*current_].outcome != Outcome::kOpen) return;
    GiveUp(run_[*current_]);
    Changed();
  }
  void Left() override {
    if (!current_) return;
    // Must come before the reset, because AnswerShown works on the current problem.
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
  // Needs a current problem. One position may be queued several times between two takes.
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
  v.set("topic", h.topic);
  v.set("lines", Array(h.lines));
  v.set("tabStops", Array(h.tab_stops));
  return v;
}

val ReviewsValue(const std::vector<ItemReview>& reviews) {
  val list = val::array();
  for (const ItemReview& r : reviews) {
    val items = val::array();
    for (const ItemOutcome& o : r.outcomes) {
      val item = val::object();
      item.set("key", o.item.key);
      item.set("label", o.item.label);
      item.set("kind", static_cast<int>(o.item.kind));
      item.set("passed", o.passed);
      items.call<void>("push", item);
    }
    val v = val::object();
    // A double carries whole seconds exactly up to 2^53; StoredReviews reads the field back the
    // same way, and the key names here must match those it looks up.
    v.set("judged", static_cast<double>(r.judged));
    v.set("items", items);
    list.call<void>("push", v);
  }
  return list;
}

val RecordValue(std::size_t index, const ProblemRecord& r, const std::vector<ItemReview>& reviews) {
  val v = val::object();
  v.set("index", static_cast<int>(index));
  v.set("activity", static_cast<int>(r.problem.activity));
  v.set("cation", r.problem.cation_category);
  v.set("anion", r.problem.anion_category);
  v.set("answerShown", r.problem.answer_shown);
  v.set("day", r.day);
  v.set("outcome", static_cast<int>(r.outcome));
  v.set("answers", r.answers);
  v.set("wrong", r.wrong);
  v.set("faults", Array(std::vector<int>(r.faults.begin(), r.faults.end())));
  v.set("reviews", ReviewsValue(reviews));
  return v;
}

}  // namespace

void InstallWebEvents() {
  InstallPlatform(&ThePlatform());
  InstallPracticeLog(&TheLog());
  Pending() = Queue{};
}

// A reference to the live run, not a copy: the next problem posed or ClearRun changes what it
// shows.
const std::vector<ProblemRecord>& RunRecords() {
  return TheLog().Run();
}

std::vector<ItemReview> StoredReviews(const val& stored) {
  std::vector<ItemReview> reviews;
  if (stored.isNull() || stored.isUndefined()) {
    for (const std::vector<ItemReview>& problem : TheLog().Reviews()) {
      reviews.insert(reviews.end(), problem.begin(), problem.end());
    }
    // No sorting is needed here: only the newest problem can be judged, so the run's order is
    // already the order of time.
    return reviews;
  }
  const int records = stored["length"].as<int>();
  for (int i = 0; i < records; ++i) {
    const val list = stored[i]["reviews"];
    if (list.isUndefined() || list.isNull()) continue;  // kept before items were
    for (int j = 0, n = list["length"].as<int>(); j < n; ++j) {
      ItemReview r{static_cast<std::int64_t>(list[j]["judged"].as<double>()), {}};
      const val items = list[j]["items"];
      for (int k = 0, m = items["length"].as<int>(); k < m; ++k) {
        const val o = items[k];
        const int kind = o["kind"].as<int>();
        // Checked before the cast, so a number that is no known kind drops that item and keeps the
        // rest of the review.
        if (!KnownItemKind(kind)) continue;
        r.outcomes.push_back({{static_cast<ItemKind>(kind), o["key"].as<std::string>(),
                               o["label"].as<std::string>()},
                              o["passed"].as<bool>()});
      }
      reviews.push_back(std::move(r));
    }
  }
  // Runs are kept in no order of time; the memory needs the answers in the order given.
  std::stable_sort(reviews.begin(), reviews.end(),
                   [](const ItemReview& a, const ItemReview& b) { return a.judged < b.judged; });
  return reviews;
}

void ClearRun() {
  TheLog().Clear();
}

// A report file that cannot be opened gives an empty string.
std::string ReportText() {
  std::ifstream file(kHelpFileName, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

val HelpLines() {
  return HelpValue(Capture());
}

val TakeEvents() {
  Queue taken = std::move(Pending());
  // Moving does not reset a count or an optional, so without this line the old beeps and exit code
  // would be reported again at the next take.
  Pending() = Queue{};
  val v = val::object();
  v.set("messages", Array(taken.messages));
  v.set("beeps", taken.beeps);
  val help = val::array();
  for (const HelpShown& h : taken.help) help.call<void>("push", HelpValue(h));
  v.set("help", help);
  val records = val::array();
  // A problem posed at position 2 and judged before the take is queued as 2, 2 and goes out twice,
  // both times with the judged state.
  for (const std::size_t i : taken.changed) {
    records.call<void>("push", RecordValue(i, TheLog().Run()[i], TheLog().Reviews()[i]));
  }
  v.set("records", records);
  // Tests whether a code is present, not its value, so exit code 0 stays distinct from no exit
  // (null).
  v.set("exitCode", taken.exit_code ? val(*taken.exit_code) : val::null());
  return v;
}

}  // namespace valtoria
