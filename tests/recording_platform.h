// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A platform for tests: records what the core asks of the outside world.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/state/program_state.h"

namespace valtoria::testing {

// Thrown by Exit in core tests, so that a test can assert the code without ending its process.
struct ExitCalled {
  int code;
};

// How the recording platform's Exit leaves the code under test.
enum class ExitBy {
  // Throws ExitCalled: core tests, where no Qt frame is on the stack.
  kThrowing,
  // Writes the end report to stderr and ends the process with the code: shell tests, where the
  // exit is reached through Qt's event and signal delivery, which must not be thrown through.
  // Such a test runs the exit in a child process (EXPECT_PROGRAM_ENDS); an end anywhere else
  // aborts, so that it fails the run whatever its code.
  kEndingTheProcess,
};

// The way every recording platform of this process exits; the shell tests' main sets it.
inline ExitBy& ProcessExitBy() {
  static ExitBy exit_by = ExitBy::kThrowing;
  return exit_by;
}

// Set inside EXPECT_PROGRAM_ENDS: the end that follows is the one the test expects.
inline bool& ProgramEndExpected() {
  static bool expected = false;
  return expected;
}

inline std::string Joined(const std::vector<int>& values) {
  std::string text = "[";
  for (const int value : values) {
    if (text.size() > 1) text += ' ';
    text += std::to_string(value);
  }
  text += ']';
  return text;
}

class RecordingPlatform : public Platform {
 public:
  RecordingPlatform() { InstallPlatform(this); }
  ~RecordingPlatform() override { InstallPlatform(nullptr); }
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  void MessageBox(const std::string& text) override { messages.push_back(text); }
  void Beep() override { ++beeps; }
  [[noreturn]] void Exit(int code) override {
    exits.push_back(code);
    if (ProcessExitBy() == ExitBy::kThrowing) throw ExitCalled{code};
    if (on_end) on_end();
    std::fprintf(stderr, "%s\n", EndReport(code).c_str());
    std::fflush(stderr);
    if (!ProgramEndExpected()) std::abort();
    std::_Exit(code);
  }
  std::int64_t CalendarTime() override { return calendar_time; }
  void OpenHelpWindow() override {
    help_topics.push_back(State().eHelp_Data);
    if (on_help) on_help();
  }

  // What a test in a child process can check once the program has ended.
  std::string EndReport(int code) const {
    std::string report = ProgramEndExpected() ? "program ended" : "program ended unexpectedly";
    report += " with code " + std::to_string(code) + "; help topics " + Joined(help_topics) +
              "; help data " + std::to_string(State().eHelp_Data) + "; error \"" +
              State().csErrorFromLoc + "\"";
    for (const std::string& note : notes) report += "; " + note;
    return report;
  }

  std::vector<std::string> messages;
  int beeps = 0;
  std::vector<int> exits;
  std::vector<int> help_topics;
  std::int64_t calendar_time = 1'700'000'000;
  // Runs while the "help window" is open, e.g. to look at the topic.
  std::function<void()> on_help;
  // Runs as the program ends (shell tests), e.g. to note what is on screen then.
  std::function<void()> on_end;
  // Written into the end report.
  std::vector<std::string> notes;
};

}  // namespace valtoria::testing
