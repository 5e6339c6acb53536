// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A course file read from any text a teacher's editor, a download or a damaged disk could give:
// nothing throws or ends the program, a course is read whole or refused with one message, and
// what is read writes back as itself and loads into tables the drill can draw from.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/course/course_file.h"
#include "core/state/books.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadCourse(text);
  if (const auto* what = std::get_if<std::string>(&read)) {
    FUZZ_CHECK(!what->empty() && what->back() == '.');
    return 0;
  }
  const Course& course = std::get<Course>(read);
  const auto again = ReadCourse(CourseFileText(course));
  FUZZ_CHECK(std::holds_alternative<Course>(again) && std::get<Course>(again) == course);
  ClearChemicalTables();
  BuildElementTable();
  LoadCourse(course, State());
  const ProgramState& s = State();
  FUZZ_CHECK(s.iMaxCationSingle >= 0 && s.iMaxCationSingle < kTableRows);
  for (int i = 0; i <= s.iMaxCationMulti; ++i) {
    FUZZ_CHECK(s.sCationMulti[static_cast<std::size_t>(i)].Charge >= 1);
    FUZZ_CHECK(s.sCationMulti[static_cast<std::size_t>(i)].Weight > 0);
  }
  for (int i = 0; i <= s.iMaxAcidHarder; ++i) {
    const AcidRecord& acid = s.sAcidHarder[static_cast<std::size_t>(i)];
    FUZZ_CHECK(acid.NumH >= 1 && !acid.AnionSymbol.empty());
  }
  return 0;
}
