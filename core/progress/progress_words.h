// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The words the progress window, PRINT and Export use, kept apart from the counting.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/progress/progress_record.h"
#include "core/state/practice.h"

namespace valtoria::progress_words {

// "Naming: name to formula", "Balance Eq", ...
std::string_view ActivityName(Activity activity);
// "anion", "letter case", ...
std::string_view FaultName(Fault fault);
// The categories a problem's ions came from, by the names of their boxes: "Multi-Charge
// Cations + Level Harder Anions", "Common Acids".
std::string CategoryLabel(int cation_category, int anion_category);
// A record's course (its CourseKey()) as a teacher reads it: the course file's title, or the
// built-in books, which share one record.
std::string_view CourseName(std::string_view course);
// "This run", "Today", ...
std::string_view PeriodName(Period period);

// The first column's heading: the activities, or one activity's categories.
std::string_view RowHeading(bool per_category);
// How problems ended: the chart's three bar sets, and three of the table's columns.
inline constexpr std::array<std::string_view, 3> kOutcomes = {"Solved first time", "Solved later",
                                                              "Not solved"};
// The other columns' headings, in order.
inline constexpr std::array<std::string_view, 5> kCountHeadings = {
    "Problems", kOutcomes[0], kOutcomes[1], kOutcomes[2], "Most frequent faults"};
// The same headings on two lines, for the window's narrower table.
inline constexpr std::array<std::string_view, 5> kTableHeadings = {
    "Problems", "Solved\nfirst time", "Solved\nlater", "Not\nsolved", "Most frequent faults"};
inline constexpr std::string_view kTotal = "Total";
inline constexpr std::string_view kAllActivities = "All activities";
inline constexpr std::string_view kNothingPractised = "Nothing was practised in this time.";

// The window's title line of a choice, also the first line PRINT writes.
std::string Title(std::string_view activity_choice, Period period);

}  // namespace valtoria::progress_words
