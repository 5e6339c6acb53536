// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice session spoken in JSON lines, for simulated learners: naming problems posed by a
// mode (adaptive, random, Leitner), answers judged by the program's own checks, the memory of
// every item, all in simulated time (seconds from the start, never the clock).
#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/practice/practice_plan.h"
#include "core/practice/problem_reviews.h"
#include "core/progress/progress_record.h"
#include "core/state/practice.h"

namespace valtoria {

class ProgressStore;

class PracticeSession {
 public:
  // Answers are recorded in the store when one is given (not owned); it is opened at start.
  explicit PracticeSession(ProgressStore* record = nullptr);
  ~PracticeSession();
  PracticeSession(const PracticeSession&) = delete;
  PracticeSession& operator=(const PracticeSession&) = delete;

  // One request line in, one answer line out (no line break): {"ok":true,...} or
  // {"ok":false,"error":"..."}. A bad line leaves the session as it was.
  std::string Handle(const std::string& line);

 private:
  QJsonObject Start(const QJsonObject& request);
  QJsonObject Next(double t);
  QJsonObject Answer(double t, const QString& text);
  QJsonObject Mastery(double t) const;
  double Days(double t) const { return (epoch_ + t) / 86400.0; }

  ProgressStore* record_;
  bool started_ = false;
  PracticeMode mode_ = PracticeMode::kAdaptive;
  std::vector<Activity> directions_;
  PracticePlanner planner_;
  ProblemReviews reviews_;
  double epoch_ = 0;
  double last_t_ = 0;
  bool posed_ = false;
  bool solved_ = false;
  Activity direction_ = Activity::kNameToFormula;
  ProblemRecord problem_;
  std::optional<std::int64_t> problem_id_;
};

}  // namespace valtoria
