// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the explanation topics share: the formatted parts of their lines.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/naming/explanations.h"
#include "core/state/fatal_error.h"

namespace valtoria::explain {

// The line that holds one blank.
inline const std::string kBlank = " ";

inline constexpr std::size_t kLargestPart = 80;

// printf-style text of one part of a line, made in a fixed buffer of `size` characters (at
// most kLargestPart) and cut to it. Only numbers and table words go through a format.
inline std::string FormatPart(std::size_t size, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

inline std::string FormatPart(std::size_t size, const char* format, ...) {
  char buffer[kLargestPart];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, size < sizeof buffer ? size : sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// A topic explains one kind of name; any other compound is an inconsistency.
inline void CheckKind(const Compound& c, int kind, const char* place) {
  if (c.eNameType != kind) ReportFatalErrorF("ERROR %s-2 eNameType = %d", place, c.eNameType);
}

}  // namespace valtoria::explain
