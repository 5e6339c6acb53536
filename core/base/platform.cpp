// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base/platform.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace valtoria {

namespace {

// Used before the shell has installed its platform: reports on the console.
class ConsolePlatform final : public Platform {
 public:
  void MessageBox(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void Beep() override {}
  [[noreturn]] void Exit(int code) override { std::exit(code); }
  std::int64_t CalendarTime() override { return static_cast<std::int64_t>(std::time(nullptr)); }
  void OpenHelpWindow() override {}
};

ConsolePlatform& Console() {
  static ConsolePlatform console;
  return console;
}

Platform* g_platform = nullptr;

}  // namespace

Platform& CurrentPlatform() {
  return g_platform != nullptr ? *g_platform : Console();
}

void InstallPlatform(Platform* platform) {
  g_platform = platform;
}

void ExitProgram(int code) {
  CurrentPlatform().Exit(code);
  std::abort();  // a platform's Exit never comes back
}

}  // namespace valtoria
