// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every failed internal check ends here: the crash report is shown, then the program ends.
#pragma once

#include <string>

namespace valtoria {

// Records the message, shows the crash report (topic 1003) and ends the program with code 1
// when the help window is left by "Return". Never returns.
[[noreturn]] void ReportFatalError(std::string message);

// Formats into the shared 100-character szErrorBuffer and reports it. A message that does not
// fit is cut at the buffer's end, never written past it.
[[noreturn]] void ReportFatalErrorF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into a caller's buffer of the given size, cutting what does not fit.
void FormatInto(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace valtoria
