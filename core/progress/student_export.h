// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student hands in: Export's CSV file of their days and their items, and its reader for a
// teacher's class view. A file handed in is outside data: anything may come back, so each line is
// checked, and a file that is not as an export is written is named with a plain message.
//
// The layout, version 2 (an export of version 1 is the days' table alone, from its heading on):
//   valtoria_export,2
//   Student,<the name the student gave>
//   Course,<the course's title; empty for the built-in books>
//   Days
//   <ProgressCsv(): its heading and a line per day, activity and category>
//   Items
//   Item key,Item,Category,State,Last review,Failed,Most frequent fault
//   <a line per item the course can test: State is known, learning or not met>
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/mastery.h"
#include "core/progress/progress_record.h"

namespace valtoria {

inline constexpr std::string_view kExportTag = "valtoria_export";
inline constexpr int kExportVersion = 2;
// A class's export is a few hundred lines; one far larger is no export.
inline constexpr std::size_t kMaxExportBytes = 4 * 1024 * 1024;

// Where a student stands with an item.
enum class ItemStanding { kKnown, kLearning, kNotMet };
inline constexpr int kItemStandings = 3;
// "known", "learning", "not met".
std::string_view StandingWord(ItemStanding standing);

// Everything Export writes.
struct ExportSource {
  std::string student;
  std::string course;                   // CourseKey()
  std::span<const DayTally> days;       // every day kept of the course
  std::span<const ItemReview> reviews;  // the course's, oldest first
  std::span<const PracticeItem> items;  // every item the course can test (CourseItems())
};
std::string StudentExportCsv(const ExportSource& source);

// One item of an export read back.
struct ExportedItem {
  std::string key;
  std::string label;
  ItemCategory category = ItemCategory::kCation;
  ItemStanding standing = ItemStanding::kNotMet;
  std::string last_review;  // YYYY-MM-DD; empty when never reviewed
  int failed = 0;
  std::optional<Fault> fault;  // the fault seen most, when one was named
  std::string written;         // the ion written in its place most often ("sulfite"), or empty
  friend bool operator==(const ExportedItem&, const ExportedItem&) = default;
};

// A student's export read back.
struct StudentExport {
  int version = kExportVersion;
  std::string student;            // the file's name when the export names none
  std::string course;             // CourseKey()
  std::vector<std::string> days;  // each day practised, in order
  int problems = 0;
  std::vector<ExportedItem> items;  // none in an export of version 1
  friend bool operator==(const StudentExport&, const StudentExport&) = default;
};

// A file handed in: read, or left out with what is wrong with it.
struct ExportFile {
  std::string file;  // as the teacher knows it: its name
  std::optional<StudentExport> read;
  std::string problem;  // "class.pdf: left out: it is not a Valtoria export."
};

// Reads the text of the file named `file`; never throws.
ExportFile ReadStudentExport(std::string_view file, std::string_view text);

}  // namespace valtoria
