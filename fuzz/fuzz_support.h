// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What every fuzz target shares: a check that stops the run as a finding, a platform on which
// any way out of the program is a finding, and reference forms of the texts the targets
// compare against.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/platform.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"

namespace valtoria::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::valtoria::fuzz::Fail(#condition, __FILE__, __LINE__))

// Student input must never reach the fatal path nor end the program.
class FuzzPlatform final : public Platform {
 public:
  FuzzPlatform() { InstallPlatform(this); }
  void MessageBox(const std::string&) override { ++messages; }
  void Beep() override {}
  [[noreturn]] void Exit(int) override { Fail("the program ended", __FILE__, __LINE__); }
  std::int64_t CalendarTime() override { return 0; }
  void OpenHelpWindow() override {
    if (State().eHelp_Data == HELP_ERROR_CRASH) {
      std::fprintf(stderr, "fatal path: %s\n", State().csErrorFromLoc.c_str());
      Fail("fatal path reached", __FILE__, __LINE__);
    }
  }
  int messages = 0;
};

inline bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Valid UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF).
inline bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    unsigned int min = 0;
    unsigned int code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, min = 0x80, code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, min = 0x800, code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, min = 0x10000, code = lead & 0x07u;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      if (!IsContinuationByte(text[i + k])) return false;
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    if (length > 1 && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
      return false;
    }
    i += length;
  }
  return true;
}

// Printable ASCII, tabs and line feeds.
inline bool IsPrintableLine(std::string_view text) {
  for (const char c : text) {
    if (c != '\t' && c != '\n' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

}  // namespace valtoria::fuzz
