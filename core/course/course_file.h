// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A course file: a teacher's own list of the ions and acids a course teaches, in the program's
// categories, read with care (one plain message naming the row and the field, never half a
// course) and loaded into the tables the drill draws from. The two built-in books are course
// files too (courses/ in the repository).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/state/program_state.h"

namespace valtoria {

// The version of the course file this program reads and writes.
inline constexpr int kCourseVersion = 1;
// A course file is small: a few hundred rows at most.
inline constexpr std::size_t kCourseFileLimit = 1 << 20;

// What a teacher writes of a row: the name (and the alternative name a course accepts), the
// formula, the charge, and the weight where the course's table differs from the elements'. An
// acid has a name and a formula only. The rest is derived on loading.
struct CourseRow {
  std::string name;
  std::string other_name;  // empty for none
  std::string formula;
  int charge = 0;             // signed: negative for an anion; 0 for an acid
  std::optional<int> weight;  // thousandths of a gram per mole
  bool operator==(const CourseRow&) const = default;
};

// An ion's charge as it is read out: "1+", "2-"; empty for none (an acid).
std::string ChargeText(int charge);

// The program's categories, in the order of the course file and of the tables.
enum class CourseCategory {
  kCationSingle,
  kCationHarder,
  kCationMulti,
  kCationNonMetal,
  kAnionSimple,
  kAnionHarder,
  kAnionNonMetal,
  kAcidCommon,
  kAcidHarder,
};
inline constexpr std::size_t kCourseCategories = 9;

// How the file names a category: its group ("cations") and its key ("several_charges"), and
// how a message names it ("the cations with several charges").
struct CourseCategoryName {
  const char* group;
  const char* key;
  const char* words;
  int code;  // the category's code in the program (TYPE_CATION_SINGLE, ...), TYPE_NOTDEFINED for
             // none
};
const CourseCategoryName& NameOf(CourseCategory category);

struct Course {
  std::string title;
  std::array<std::vector<CourseRow>, kCourseCategories> rows;
  // Pairs of the course's ions that make no compound, besides those the program knows.
  std::vector<LeftOutPair> leave_out;
  bool operator==(const Course&) const = default;
};

// The course, or the one plain message that says what is wrong and where.
std::variant<Course, std::string> ReadCourse(std::string_view text);

// The course file's text for a course: what ReadCourse reads back as the same course.
std::string CourseFileText(const Course& course);

// What the reader would say of the row put at the end of its category in the course: a fault of
// its fields, an ion the category lists already, a category full; nothing when it reads. The rest
// of the course is not checked, as a course being made need not read yet.
std::optional<std::string> AddedRowFault(const Course& course, CourseCategory category,
                                         const CourseRow& row);

// Fills the ion and acid tables and the book's title from the course, deriving what the file
// does not say: polyatomic or not, several charges, an acid's anion and hydrogen count, and
// each weight the row does not give, from the element table (built first).
void LoadCourse(const Course& course, ProgramState& s);

// The weight a formula's elements give (thousandths of a gram per mole), or none for a formula
// that does not parse into known elements (the element table built first).
std::optional<int> FormulaWeight(const std::string& formula);

// The program state's tables emptied, the element table built and the course loaded.
void LoadCourseTables(const Course& course);

// The tables as loaded now, as a course: each weight written only where it differs from the one
// the elements give. Loading it again gives the same tables.
Course CourseOfTables(const ProgramState& s);

}  // namespace valtoria
