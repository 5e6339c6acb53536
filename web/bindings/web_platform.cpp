// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside a learning platform: the session's values for platform.js to carry to the
// platform's run-time API, and the record it read back kept as the page's record.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/navigation/navigation_model.h"
#include "core/practice/practice_items.h"
#include "core/progress/item_progress.h"
#include "core/progress/platform_session.h"
#include "core/state/program_state.h"
#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {
namespace {

std::optional<PlatformSession>& Session() {
  static std::optional<PlatformSession> session;
  return session;
}

// How many answers the last report knew; none before the first.
std::optional<std::size_t>& ReviewsReported() {
  static std::optional<std::size_t> count;
  return count;
}

ScormVersion VersionOf(int version) {
  return version == 2004 ? ScormVersion::k2004 : ScormVersion::k12;
}

std::vector<std::string> Strings(const val& array) {
  std::vector<std::string> out;
  if (!array.isArray()) return out;
  const int n = array["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    const val item = array[i];
    out.push_back(item.isString() ? item.as<std::string>() : std::string());
  }
  return out;
}

std::optional<std::string> TextOf(const val& v) {
  return v.isString() ? std::optional(v.as<std::string>()) : std::nullopt;
}

val Pairs(const std::vector<PlatformValue>& values) {
  val out = val::array();
  for (const PlatformValue& v : values) {
    val pair = val::array();
    pair.call<void>("push", v.element);
    pair.call<void>("push", v.value);
    out.call<void>("push", pair);
  }
  return out;
}

double NowDays() {
  return LocalDays(CurrentPlatform().CalendarTime());
}

val LaunchReadsOf(int version) {
  val out = val::array();
  for (const std::string& name : LaunchReads(VersionOf(version))) out.call<void>("push", name);
  return out;
}

// What the assignment's file says, the naming drill when there is none or it does not read.
AssignmentChoice ChoiceOf(const val& text) {
  if (!text.isString()) return {};
  const AssignmentRead read = ReadAssignmentFile(text.as<std::string>());
  if (!read.fault.empty()) {
    CurrentPlatform().MessageBox(
        std::string("The assignment beside this activity (assignment.json) was not read: ") +
        read.fault + ". You practise the naming drill.");
  }
  return read.choice;
}

// The session begun from what was read at launch: {version, values (in LaunchReads' order),
// objectiveIds, course, assignment}; the screen to open, whether it writes, and what is told.
val Begin(const val& launch) {
  const ScormVersion version = VersionOf(launch["version"].as<int>());
  std::vector<std::string> read = Strings(launch["values"]);
  read.resize(4);
  const AssignmentChoice choice = ChoiceOf(launch["assignment"]);
  const AssignedStart start = StartAssignment(State(), choice.part, TextOf(launch["course"]));
  if (start.fault) CurrentPlatform().MessageBox(*start.fault);
  PlatformSession& session = Session().emplace(
      version, choice, AssignmentItems(CourseItems(State()), choice.part),
      PlatformLaunch{read[0], read[1], read[2], read[3], Strings(launch["objectiveIds"])});
  std::vector<ItemReview> reviews = session.Record().reviews;
  for (ItemReview& r : reviews) r.course = CourseKey(State());
  KeepSuspended(session.Record().folded, std::move(reviews));
  if (!session.Record().notice.empty()) CurrentPlatform().MessageBox(session.Record().notice);
  ReviewsReported().reset();
  val v = val::object();
  v.set("screen", start.screen);
  v.set("writes", session.Writes());
  v.set("events", TakeEvents());
  return v;
}

// What changed since the last report, once a new answer came (the first report always): the
// record is written afresh only then, and the score's slow fall waits for the next answer or the
// end.
val Report() {
  if (!Session()) return val::array();
  const std::vector<ItemReview> reviews = KeptReviews();
  if (ReviewsReported() && reviews.size() == *ReviewsReported()) return val::array();
  if (ReviewsReported()) Session()->Worked();
  ReviewsReported() = reviews.size();
  return Pairs(Session()->Report(reviews, NowDays()));
}

bool CommitDue(double now_seconds, bool hidden) {
  return Session() && Session()->CommitDue(now_seconds, hidden);
}

val TimeValues(double session_seconds) {
  return Session() ? Pairs(Session()->TimeValues(session_seconds)) : val::array();
}

void Worked() {
  if (Session()) Session()->Worked();
}

// "retry", "tell" or "quiet".
std::string CommitResult(double now_seconds, int code) {
  if (!Session()) return "quiet";
  switch (Session()->CommitResult(now_seconds, code)) {
    case CommitFault::kRetry:
      return "retry";
    case CommitFault::kTell:
      return "tell";
    case CommitFault::kQuiet:
      break;
  }
  return "quiet";
}

val Closing(double session_seconds) {
  if (!Session()) return val::array();
  return Pairs(Session()->Closing(KeptReviews(), NowDays(), session_seconds));
}

val Texts() {
  val v = val::object();
  v.set("noPlatform", std::string(kNoPlatformText));
  v.set("notCommitted", std::string(kNotCommittedText));
  v.set("refused", std::string(kRefusedText));
  return v;
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria_platform) {
  using namespace emscripten;
  using namespace valtoria;
  function("platformLaunchReads", &LaunchReadsOf);
  function("platformBegin", &Begin);
  function("platformReport", &Report);
  function("platformCommitDue", &CommitDue);
  function("platformTimeValues", &TimeValues);
  function("platformWorked", &Worked);
  function("platformCommitResult", &CommitResult);
  function("platformClosing", &Closing);
  function("platformTexts", &Texts);
}
