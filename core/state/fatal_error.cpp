// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/state/fatal_error.h"

#include <cstdarg>
#include <cstdio>

#include "core/base/platform.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"

namespace valtoria {

// Ends the program on an internal error: the message and the crash topic go into the shared state
// before the help window opens, then exit status 1 is requested. ReportFatalErrorF formats its
// text and takes the same path.
void ReportFatalError(std::string message) {
  ProgramState& s = State();
  s.csErrorFromLoc = std::move(message);
  s.eHelp_Data = HELP_ERROR_CRASH;
  CurrentPlatform().OpenHelpWindow();
  ExitProgram(1);
}

void FormatInto(char* buffer, std::size_t size, const char* format, ...) {
  if (size == 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, size, format, args);  // always terminated, cut to size
  va_end(args);
}

void ReportFatalErrorF(const char* format, ...) {
  ProgramState& s = State();
  va_list args;
  va_start(args, format);
  // Text longer than szErrorBuffer is cut to fit, terminator included.
  std::vsnprintf(s.szErrorBuffer, sizeof s.szErrorBuffer, format, args);
  va_end(args);
  ReportFatalError(std::string(s.szErrorBuffer));
}

}  // namespace valtoria
