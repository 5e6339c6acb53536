// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Mark_Subscripts: exactly one underscore goes in front of every decimal digit and nothing
// else changes; a formula without marks of its own reads back unchanged once painted.
#include <cstdint>
#include <string>

#include "core/base/sstextout.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string marked = Mark_Subscripts(text);

  std::size_t at = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      FUZZ_CHECK(at + 1 < marked.size() && marked[at] == '_');
      ++at;
    }
    FUZZ_CHECK(at < marked.size() && marked[at] == c);
    ++at;
  }
  FUZZ_CHECK(at == marked.size());

  if (text.find_first_of("_^") == std::string::npos &&
      text.find_first_not_of(' ') != std::string::npos) {
    FUZZ_CHECK(SSVisibleText(marked, SS_CLIPPED) == text);
  }
  return 0;
}
