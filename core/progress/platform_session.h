// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A session of the package inside a learning platform, as values for a shell to carry to the
// platform's run-time API: what to read at launch, whether the session writes at all, what to
// write after each change (only what changed, the objectives' ids before anything of theirs),
// when to commit, what a failed commit leads to, and what to write at the end.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/course/scorm_manifest.h"
#include "core/practice/item_memory.h"
#include "core/progress/assignment_file.h"
#include "core/progress/progress_record.h"
#include "core/progress/suspend_data.h"

namespace valtoria {

// The data model's names in the version.
struct PlatformElements {
  std::string_view mode, credit, passing, suspend, entry, exit, session_time;
  std::string_view score;       // "cmi.core.score" / "cmi.score"
  std::string_view objectives;  // "cmi.objectives"
  std::size_t suspend_limit;    // characters
};
const PlatformElements& ElementsOf(ScormVersion version);

// What the shell reads at launch, in this order, before the objectives' ids.
std::vector<std::string> LaunchReads(ScormVersion version);

// The values read at launch; an element that could not be read is empty.
struct PlatformLaunch {
  std::string mode = {}, credit = {}, passing = {}, suspend_data = {};
  std::vector<std::string> objective_ids = {};  // cmi.objectives.n.id, by n
};

struct PlatformValue {
  std::string element;
  std::string value;
  bool operator==(const PlatformValue&) const = default;
};

// What a shell does after a commit failed with the platform's error code.
enum class CommitFault { kRetry, kTell, kQuiet };

// What the student is told.
inline constexpr std::string_view kNoPlatformText =
    "No learning platform answered this page, so your practice here is not reported to your "
    "school.\nYou can go on practising.";
inline constexpr std::string_view kRefusedText =
    "Your learning platform did not start a session for this page, so your practice here is "
    "not reported or kept.\nOpen the activity again from your course on the platform.";
inline constexpr std::string_view kNotCommittedText =
    "Your learning platform did not keep your last answers.\nYou can go on practising: they "
    "are sent again with the next ones.";

// The platform's passing share (1.2: mastery score 0..100; 2004: scaled passing score -1..1),
// none when it sets none or it does not read.
std::optional<double> PlatformPassing(ScormVersion version, std::string_view text);

class PlatformSession {
 public:
  PlatformSession(ScormVersion version, const AssignmentChoice& choice,
                  std::vector<PracticeItem> items, const PlatformLaunch& launch);

  // In review or browse mode, or without credit, the session shows the record and writes
  // nothing.
  bool Writes() const { return writes_; }
  // The record read back: its folded states and reviews, and a notice when part of it did not
  // read.
  const SuspendRead& Record() const { return record_; }

  // What changed since the last values, from every review of the assignment's course (those
  // read back and this session's), at the time (days of the memory).
  std::vector<PlatformValue> Report(const std::vector<ItemReview>& reviews, double now_days);

  // Whether to commit now (seconds of any clock): values are waiting and the last commit was
  // a few seconds ago or more, or the page is hidden; or the student worked and a minute has
  // passed. The session time goes with every commit (TimeValues).
  bool CommitDue(double now_seconds, bool hidden) const;
  std::vector<PlatformValue> TimeValues(double session_seconds) const;
  // The student answered, or typed: what keeps the session time going to the platform.
  void Worked() { worked_ = true; }
  // A commit's outcome at the time: 0 when it was kept, else the platform's error code. A
  // general failure is retried once; a failure is told once a session; what failed is sent
  // again with the next commit.
  CommitFault CommitResult(double now_seconds, int code);

  // The last values: the report as it stands, the session time and the exit.
  std::vector<PlatformValue> Closing(const std::vector<ItemReview>& reviews, double now_days,
                                     double session_seconds);

 private:
  std::vector<PlatformValue> Wanted(const std::vector<ItemReview>& reviews, double now_days);
  std::string Objective(std::size_t n, std::string_view field) const;

  ScormVersion version_;
  const PlatformElements& names_;
  std::optional<double> passing_;
  std::vector<PracticeItem> items_;
  bool writes_ = true;
  SuspendRead record_;
  std::vector<std::string> objective_ids_;  // by n, the platform's and those this session set
  std::map<std::string, std::string> written_;
  bool waiting_ = false;
  bool worked_ = false;
  std::optional<double> last_commit_;
  bool retried_ = false;
  bool told_ = false;
};

}  // namespace valtoria
