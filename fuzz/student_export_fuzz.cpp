// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A student's export read back from any file a teacher could be handed: nothing throws or ends
// the program, and a file is either read or left out with a message that names it.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/progress/student_export.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ExportFile file = ReadStudentExport("handed-in.csv", text);
  FUZZ_CHECK(file.read.has_value() == file.problem.empty());
  FUZZ_CHECK(file.read || file.problem.starts_with("handed-in.csv: left out: "));
  if (file.read) {
    FUZZ_CHECK(!file.read->student.empty());
    FUZZ_CHECK(file.read->version == 1 || file.read->version == kExportVersion);
    for (const ExportedItem& item : file.read->items) {
      FUZZ_CHECK(!item.key.empty() && item.failed >= 0);
    }
  }
  return 0;
}
