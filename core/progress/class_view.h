// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class at a glance, from the exports its students handed in: each item with how many know
// it, are learning it or have not met it, weakest first, and the fault seen most; each student's
// share of items known and days of practice; the counts per category for a chart, in words for a
// screen reader; PRINT's lines and a CSV of the table; the files left out and why.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/progress/student_export.h"

namespace valtoria {

struct ClassItemRow {
  std::string label;                           // "sulfate (name to formula)"
  std::string category;                        // "anion"
  std::array<int, kItemStandings> students{};  // known, learning, not met
  std::string fault;                           // the fault seen most, in words; empty when none was
  friend bool operator==(const ClassItemRow&, const ClassItemRow&) = default;
};

struct ClassStudentRow {
  std::string student;
  std::string known;  // "12 of 40 (30 %)"; "no items in an older export"
  int days = 0;       // days of practice
  friend bool operator==(const ClassStudentRow&, const ClassStudentRow&) = default;
};

struct ClassCategoryCounts {
  ItemCategory category = ItemCategory::kCation;
  std::array<int, kItemStandings> counts{};  // a student's item each, by standing
  friend bool operator==(const ClassCategoryCounts&, const ClassCategoryCounts&) = default;
};

struct ClassView {
  std::string course;                // CourseKey() of the course shown
  std::vector<std::string> courses;  // every course the files read are of, most files first
  std::string title;                 // "Class view - Chemistry 101 - 4 students"
  std::vector<ClassItemRow> items;   // weakest first
  std::vector<ClassStudentRow> students;
  std::vector<ClassCategoryCounts> categories;  // those the items have, in their order
  std::vector<std::string> chart_sentences;     // one per category
  std::vector<std::string> left_out;            // each file left out, with why
};

inline constexpr std::array<std::string_view, 6> kClassItemHeadings = {
    "Item", "Category", "Known", "Learning", "Not met", "Fault seen most"};
inline constexpr std::array<std::string_view, 3> kClassStudentHeadings = {"Student", "Items known",
                                                                          "Days of practice"};
inline constexpr std::string_view kClassExportName = "valtoria-class.csv";

// The class of the files: of `course`, or of the course most files are of when none is chosen
// (or the one chosen no file is of); files of another course are left out and named.
ClassView ClassViewOf(std::span<const ExportFile> files,
                      const std::optional<std::string>& course = std::nullopt);

// PRINT's lines: the title, the items' table, the students' table, the files left out.
std::vector<std::string> ClassTableLines(const ClassView& view);
// The items' table as CSV.
std::string ClassTableCsv(const ClassView& view);

}  // namespace valtoria
