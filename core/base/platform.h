// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's only window to the outside world. The shell installs the Qt implementation at
// start; tests install a recording one.
#pragma once

#include <cstdint>
#include <string>

namespace valtoria {

class Platform {
 public:
  virtual ~Platform() = default;
  // A modal message box with an OK button.
  virtual void MessageBox(const std::string& text) = 0;
  virtual void Beep() = 0;
  // Ends the process with the code; the run time's normal clean-up runs.
  [[noreturn]] virtual void Exit(int code) = 0;
  // Calendar time in seconds since the epoch.
  virtual std::int64_t CalendarTime() = 0;
  // Opens the help window modally on the topic in eHelp_Data; returns when it is left by
  // "Return" (the other ways out end the program).
  virtual void OpenHelpWindow() = 0;
};

// The installed platform; a process without one has a console stand-in.
Platform& CurrentPlatform();
// Installs a platform (not owned); nullptr restores the stand-in.
void InstallPlatform(Platform* platform);

// Ends the process through the installed platform.
[[noreturn]] void ExitProgram(int code);

}  // namespace valtoria
