// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student masters, item by item: the progress window's list of items with their stage and
// next review, the items mastered per category day by day, and what the Progress button tells of
// the items due today.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/practice/item_memory.h"
#include "core/progress/progress_record.h"

namespace valtoria {

// The kinds of item as the window groups them: the skills together.
enum class ItemCategory { kCation, kAnion, kAcid, kNonMetal, kSkill };
inline constexpr int kItemCategories = 5;

ItemCategory CategoryOf(ItemKind kind);
// "cation", "anion", "acid", "non-metal", "skill".
std::string_view CategoryWord(ItemCategory category);
// "new", "learning", "mastered".
std::string_view StageWord(ItemStage stage);
// "sulfate (name to formula)", "subscripts from charges".
std::string LabelOf(const PracticeItem& item);
// The day of a time in days since 1970-01-01, as YYYY-MM-DD.
std::string DayName(double days);

// The progress window's Show box: how problems ended, or the items.
inline constexpr std::array<std::string_view, 2> kViewNames = {"Problems", "Items"};
inline constexpr std::string_view kItemsTitle = "Progress - Items";

// One item as the window lists it.
struct ItemRow {
  std::string label;        // "sulfate (name to formula)"
  std::string category;     // "anion"
  std::string stage;        // "learning"
  std::string next_review;  // YYYY-MM-DD, or "today" when it is due by the end of the day
  friend bool operator==(const ItemRow&, const ItemRow&) = default;
};

// Every item of the memory at the time (in days), the first due first, most overdue first;
// items due on one day by category, then by label.
std::vector<ItemRow> ItemRows(const ItemMemory& memory, double now_days);

// The items table's column headings.
inline constexpr std::array<std::string_view, 4> kItemHeadings = {"Item", "Category", "Stage",
                                                                  "Next review"};
inline constexpr std::string_view kNoItems =
    "No item was practised yet: naming practice keeps track of each ion and skill.";
// The items table as PRINT writes it: a title line, a blank line, the headings and one line per
// item in aligned columns.
std::vector<std::string> ItemTableLines(std::string_view title, std::span<const ItemRow> rows);

// Rows of cells in aligned columns, two blanks apart, none after the last.
std::vector<std::string> AlignedLines(std::span<const std::vector<std::string_view>> cells);

// The items of one category mastered at the end of each day.
struct CategorySeries {
  ItemCategory category = ItemCategory::kCation;
  std::vector<int> mastered;  // one per day
  friend bool operator==(const CategorySeries&, const CategorySeries&) = default;
};

struct MasteredHistory {
  std::vector<std::string> days;       // each day that has reviews, YYYY-MM-DD, in order
  std::vector<CategorySeries> series;  // the categories the reviews met, in their order
  friend bool operator==(const MasteredHistory&, const MasteredHistory&) = default;
};

// The items mastered per category at the end of each day of the reviews, in one pass over them
// (times as MemoryOf takes them).
MasteredHistory MasteredOverTime(std::span<const ItemReview> reviews);
// The last day's counts for a screen reader: "Mastered on 2026-03-04: cation 2, anion 0.";
// kNoItems when there are none.
std::string MasteredSummary(const MasteredHistory& history);

// The Progress button with `due` items due for review today.
struct ProgressButtonText {
  std::string caption;      // "Progress (3 due)"; "Progress" when none is due
  std::string description;  // what the button is for, and how many items are due
  friend bool operator==(const ProgressButtonText&, const ProgressButtonText&) = default;
};
ProgressButtonText ProgressButtonFor(int due);

}  // namespace valtoria
