// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/state/practice.h"

namespace valtoria {

namespace {

// Every event is dropped, so a screen can report its events without first testing whether a log is
// installed.
class NoLog final : public PracticeLog {
 public:
  void Posed(const PracticeProblem&) override {}
  void Judged(const JudgedAnswer&) override {}
  void AnswerShown() override {}
  void Left() override {}
};

PracticeLog* g_log = nullptr;

}  // namespace

PracticeLog& CurrentPracticeLog() {
  static NoLog none;
  return g_log != nullptr ? *g_log : none;
}

// The log must stay alive while installed; pass nullptr before destroying it.
void InstallPracticeLog(PracticeLog* log) {
  g_log = log;
}

}  // namespace valtoria
