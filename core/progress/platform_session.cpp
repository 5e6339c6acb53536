// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/platform_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace valtoria {

namespace {

// SCORM 1.2's names, in the order of the struct's fields, as they are set by position. The number
// at the end is the limit handed to SuspendDataOf.
constexpr PlatformElements kOlder = {"cmi.core.lesson_mode",
                                     "cmi.core.credit",
                                     "cmi.student_data.mastery_score",
                                     "cmi.suspend_data",
                                     "cmi.core.entry",
                                     "cmi.core.exit",
                                     "cmi.core.session_time",
                                     "cmi.core.score",
                                     "cmi.objectives",
                                     4096};
// SCORM 2004's names for the same fields. Both score names must end in "score", which Wanted cuts
// off to get the prefix of the overall standing.
constexpr PlatformElements kNewer = {
    "cmi.mode",       "cmi.credit", "cmi.scaled_passing_score", "cmi.suspend_data",
    "cmi.entry",      "cmi.exit",   "cmi.session_time",         "cmi.score",
    "cmi.objectives", 64000};

// A commit blocks on some platforms: no more often than this, in seconds, unless the page hides.
constexpr double kCommitGap = 5;
// While the student works, the session time reaches the platform at least this often.
constexpr double kTimeGap = 60;
// The platforms' general failures: 101 in 1.2, 391 (commit failed) in 2004.
constexpr int kGeneralFailures[] = {101, 391};

// Four decimals without the zeros at the end: 0.75 goes from "0.7500" to "0.75", and 100 from
// "100.0000" to "100", as the point stops the stripping. A tiny negative value prints as "-0.0000"
// and comes out as "0".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::optional<double> NumberOf(std::string_view text) {
  // strtod needs a terminated string, which a view need not be.
  const std::string s(text);
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  // The whole text has to be a finite number: "80%" stops before its end, and "inf" parses but is
  // refused.
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

const PlatformElements& ElementsOf(ScormVersion version) {
  return version == ScormVersion::k12 ? kOlder : kNewer;
}

std::vector<std::string> LaunchReads(ScormVersion version) {
  const PlatformElements& e = ElementsOf(version);
  return {std::string(e.mode),    std::string(e.credit), std::string(e.passing),
          std::string(e.suspend), std::string(e.entry),  std::string(e.objectives) + "._count"};
}

std::optional<double> PlatformPassing(ScormVersion version, std::string_view text) {
  const std::optional<double> n = NumberOf(text);
  if (!n) return std::nullopt;
  if (version == ScormVersion::k12) {
    // SCORM 1.2 gives a score from 0 to 100, made a share here: "80" becomes 0.8, "120" counts as
    // none. The 2004 value below is scaled already, from -1 to 1.
    return *n >= 0 && *n <= 100 ? std::optional(*n / 100) : std::nullopt;
  }
  return *n >= -1 && *n <= 1 ? n : std::nullopt;
}

// Takes over where the last launch stopped. In review or browse mode, or without credit, writes_
// is false: then Report, TimeValues and Closing give nothing and no commit falls due.
PlatformSession::PlatformSession(ScormVersion version, const AssignmentChoice& choice,
                                 std::vector<PracticeItem> items, const PlatformLaunch& launch)
    : version_(version),
      names_(ElementsOf(version)),
      passing_(PassingShareOf(choice.passing, PlatformPassing(version, launch.passing))),
      items_(std::move(items)),
      writes_(launch.mode != "review" && launch.mode != "browse" && launch.credit != "no-credit"),
      objective_ids_(launch.objective_ids) {
  // Reads with the member items_, since the parameter was moved from above.
  if (!launch.suspend_data.empty()) record_ = ReadSuspendData(launch.suspend_data, items_);
  // The platform's objectives are found again by id, never written twice.
  for (std::size_t n = 0; n < objective_ids_.size(); ++n) {
    // Noted as written already, so Report finds these ids unchanged and does not send them.
    written_[Objective(n, "id")] = objective_ids_[n];
  }
}

// An empty field gives the bare prefix, such as "cmi.objectives.2.", which Wanted puts before each
// field name.
std::string PlatformSession::Objective(std::size_t n, std::string_view field) const {
  return std::string(names_.objectives) + "." + std::to_string(n) + "." + std::string(field);
}

std::vector<PlatformValue> PlatformSession::Wanted(const std::vector<ItemReview>& reviews,
                                                   double now_days) {
  // The part folded at launch and the reviews passed in together make the memory; the suspend data
  // below is built from the same two.
  const ItemMemory memory = MemoryOfSuspended({record_.folded, reviews, ""});
  const AssignmentReport report = AssignmentReportOf(memory, items_, now_days, passing_);
  const bool older = version_ == ScormVersion::k12;
  const std::string score(names_.score);
  std::vector<PlatformValue> values;
  std::vector<std::size_t> places;
  for (const ObjectiveReport& o : report.objectives) {
    // An objective's number is its place in objective_ids_. New ids go at the end, so known
    // numbers never shift and no gap arises: with a and b there, a report on b and c uses 1 and 2.
    auto at = std::find(objective_ids_.begin(), objective_ids_.end(), o.id);
    if (at == objective_ids_.end()) at = objective_ids_.insert(objective_ids_.end(), o.id);
    places.push_back(static_cast<std::size_t>(at - objective_ids_.begin()));
    // All the ids come before the standings, as SCORM 2004 wants an objective's id set before its
    // other fields.
    values.push_back({Objective(places.back(), "id"), o.id});
  }
  const auto standing = [&](const std::string& prefix, const ItemsReport& r) {
    values.push_back({prefix + "score.raw", std::to_string(r.raw)});
    values.push_back({prefix + "score.min", "0"});
    values.push_back({prefix + "score.max", "100"});
    if (older) {
      // SCORM 1.2 has a single status, named differently for the lesson and for an objective; 2004
      // splits it into completion and success.
      values.push_back(
          {prefix + (prefix == "cmi.core." ? "lesson_status" : "status"), StatusWord(r.status)});
      return;
    }
    values.push_back({prefix + "score.scaled", Number(r.scaled)});
    values.push_back({prefix + "completion_status", r.completion_status});
    values.push_back({prefix + "success_status", r.success_status});
    values.push_back({prefix + "progress_measure", Number(r.progress_measure)});
  };
  // Cuts the five letters of "score": "cmi.core.score" leaves "cmi.core.", and "cmi.score" leaves
  // "cmi.".
  standing(score.substr(0, score.size() - 5), report.overall);
  for (std::size_t i = 0; i < report.objectives.size(); ++i) {
    const std::string prefix = Objective(places[i], "");
    if (!older) values.push_back({prefix + "description", report.objectives[i].description});
    standing(prefix, report.objectives[i].report);
  }
  // Tells the platform that the attempt goes on, so that it keeps the suspend data for the next
  // launch.
  values.push_back({std::string(names_.exit), "suspend"});
  values.push_back({std::string(names_.suspend),
                    SuspendDataOf(items_, record_.folded, reviews, names_.suspend_limit)});
  return values;
}

std::vector<PlatformValue> PlatformSession::Report(const std::vector<ItemReview>& reviews,
                                                   double now_days) {
  if (!writes_) return {};
  std::vector<PlatformValue> changed;
  for (PlatformValue& v : Wanted(reviews, now_days)) {
    // An element not sent before reads as empty here. The value is noted as written at once, so
    // the caller must pass on all that is returned: it does not come again until it changes.
    std::string& was = written_[v.element];
    if (was == v.value) continue;
    was = v.value;
    changed.push_back(std::move(v));
  }
  // Only ever set here: a later report without changes must not cancel a commit still owed.
  if (!changed.empty()) waiting_ = true;
  return changed;
}

bool PlatformSession::CommitDue(double now_seconds, bool hidden) const {
  if (!writes_) return false;
  // Before the first commit the long gap counts as over. After one at 100 seconds, changed values
  // are due from 105 and mere work from 160; a hidden page skips both gaps, but still needs
  // something to commit.
  const double since = last_commit_ ? now_seconds - *last_commit_ : kTimeGap;
  if (waiting_ && (hidden || since >= kCommitGap)) return true;
  return worked_ && (hidden || since >= kTimeGap);
}

std::vector<PlatformValue> PlatformSession::TimeValues(double session_seconds) const {
  if (!writes_) return {};
  const std::string time = version_ == ScormVersion::k12 ? ClockTimespan(session_seconds)
                                                         : DurationTimespan(session_seconds);
  // Not compared with written_, so the time is given on each call.
  return {{std::string(names_.session_time), time}};
}

CommitFault PlatformSession::CommitResult(double now_seconds, int code) {
  if (code == 0) {
    last_commit_ = now_seconds;
    waiting_ = worked_ = retried_ = false;
    return CommitFault::kQuiet;
  }
  // The first general failure asks for one retry and leaves last_commit_ alone. A second in a row,
  // or another code, goes on below: the gap starts anew, while waiting_ and worked_ stay set so
  // that the commit falls due again.
  if (std::count(std::begin(kGeneralFailures), std::end(kGeneralFailures), code) > 0 && !retried_) {
    retried_ = true;
    return CommitFault::kRetry;
  }
  last_commit_ = now_seconds;
  retried_ = false;
  // told_ is not reset, so just one failure is told: 391 twice gives kRetry and kTell, and twice
  // more gives kRetry and kQuiet.
  if (told_) return CommitFault::kQuiet;
  told_ = true;
  return CommitFault::kTell;
}

std::vector<PlatformValue> PlatformSession::Closing(const std::vector<ItemReview>& reviews,
                                                    double now_days, double session_seconds) {
  if (!writes_) return {};
  std::vector<PlatformValue> values = Report(reviews, now_days);
  for (PlatformValue& v : TimeValues(session_seconds)) values.push_back(std::move(v));
  // Added regardless, because Report gives the exit value only when it differs from the one last
  // written.
  values.push_back({std::string(names_.exit), "suspend"});
  return values;
}

}  // namespace valtoria
