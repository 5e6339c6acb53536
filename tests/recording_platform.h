// A platform for tests: records what the core asks of the outside world.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/platform.h"
#include "data/program_state.h"

namespace valtoria::testing {

// Thrown by Exit so that a test can assert the code without ending its process.
struct ExitCalled {
  int code;
};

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
    throw ExitCalled{code};
  }
  std::int64_t CalendarTime() override { return calendar_time; }
  void OpenHelpWindow() override {
    help_topics.push_back(State().eHelp_Data);
    if (on_help) on_help();
  }

  std::vector<std::string> messages;
  int beeps = 0;
  std::vector<int> exits;
  std::vector<int> help_topics;
  std::int64_t calendar_time = 1'700'000'000;
  // Runs while the "help window" is open, e.g. to look at the topic.
  std::function<void()> on_help;
};

}  // namespace valtoria::testing
