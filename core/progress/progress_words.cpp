// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/progress_words.h"

#include "core/state/categories.h"

namespace valtoria::progress_words {

namespace {

// Turns the progress record's enums and category codes into the words people read. The name tables
// are indexed by enum value, so their order has to follow the enums', and a category's name comes
// from CategoryOfCode. Some of these words are also matched when an export is read back, so a
// changed fault or course name makes older exports unreadable.
constexpr std::array<std::string_view, kActivities> kActivityNames = {
    "Naming: name to formula", "Naming: formula to name", "Balancing equations",
    "Determining products",    "Complete reactions",      "Reactions with weights",
};

constexpr std::array<std::string_view, kFaultKinds> kFaultNames = {
    "cation", "anion",      "Roman numeral",        "letter case",  "blanks",   "subscripts",
    "order",  "extra text", "wrong kind of answer", "coefficients", "formulas", "weights",
};

constexpr std::array<std::string_view, kPeriods.size()> kPeriodNames = {
    "This run", "Today", "Last 7 days", "Last 30 days", "All days"};

const char* CategoryName(int code) {
  const Category* category = CategoryOfCode(code);
  return category != nullptr ? category->name : nullptr;
}

}  // namespace

std::string_view ActivityName(Activity activity) {
  // Activities count from 1, so 1 takes entry 0; a value of 0 gives -1 and, like one past the
  // table, reads "Other".
  const int index = static_cast<int>(activity) - 1;
  return index >= 0 && index < kActivities ? kActivityNames[static_cast<std::size_t>(index)]
                                           : std::string_view("Other");
}

std::string_view FaultName(Fault fault) {
  // There is no range check: the fault must be below kFaultKinds.
  return kFaultNames[static_cast<std::size_t>(fault)];
}

std::string CategoryLabel(int cation_category, int anion_category) {
  const char* cation = CategoryName(cation_category);
  std::string label = cation != nullptr ? cation : "Other";
  // An anion category without a name adds nothing, so the label is the cation's name alone; two
  // unknown codes give just "Other".
  if (const char* anion = CategoryName(anion_category)) {
    label += " + ";
    label += anion;
  }
  return label;
}

std::string_view CourseName(std::string_view course) {
  return course.empty() ? std::string_view("Built-in books: Chem 1045 and Chem 1025") : course;
}

std::string_view PeriodName(Period period) {
  return kPeriodNames[static_cast<std::size_t>(period)];
}

std::string_view RowHeading(bool per_category) {
  return per_category ? "Category" : "Activity";
}

std::string Title(std::string_view activity_choice, Period period) {
  std::string title = "Progress - ";
  title += activity_choice;
  title += " - ";
  title += PeriodName(period);
  return title;
}

}  // namespace valtoria::progress_words
