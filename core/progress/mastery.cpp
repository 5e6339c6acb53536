// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/mastery.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "core/progress/item_progress.h"

namespace valtoria {

namespace {

// Indexed by the value of ItemCategory, so the order must follow the enum. A word left out would
// compile and give an empty view, and the chart sentences of the class view read the first letter.
constexpr std::array<std::string_view, kItemCategories> kCategoryWords = {"cation", "anion", "acid",
                                                                          "non-metal", "skill"};

}  // namespace

// An ion's item is one direction of it; a skill has none.
std::string LabelOf(const PracticeItem& item) {
  struct Direction {
    std::string_view key_end, words;
  };
  // The blank at the start of each ending makes it match as a whole last word of the key. A key
  // with neither ending keeps its bare label.
  for (const Direction d : {Direction{" name-to-formula", " (name to formula)"},
                            Direction{" formula-to-name", " (formula to name)"}}) {
    if (item.key.ends_with(d.key_end)) return item.label + std::string(d.words);
  }
  return item.label;
}

ItemCategory CategoryOf(ItemKind kind) {
  // There is no default, so a compiler that warns of unhandled enumerators points here when a kind
  // is added. The skills break out to the one return below.
  switch (kind) {
    case ItemKind::kCation:
      return ItemCategory::kCation;
    case ItemKind::kAnion:
      return ItemCategory::kAnion;
    case ItemKind::kAcid:
      return ItemCategory::kAcid;
    case ItemKind::kNonMetal:
      return ItemCategory::kNonMetal;
    case ItemKind::kNumeral:
    case ItemKind::kSubscripts:
    case ItemKind::kParentheses:
    case ItemKind::kPrefixes:
    case ItemKind::kAcidNames:
    case ItemKind::kCoefficients:
    case ItemKind::kWeights:
      break;
  }
  return ItemCategory::kSkill;
}

std::string_view CategoryWord(ItemCategory category) {
  return kCategoryWords[static_cast<std::size_t>(category)];
}

std::string_view StageWord(ItemStage stage) {
  switch (stage) {
    case ItemStage::kNew:
      return "new";
    case ItemStage::kLearning:
      return "learning";
    case ItemStage::kMastered:
      break;
  }
  return "mastered";
}

std::string DayName(double days) {
  using namespace std::chrono;
  // floor and not a plain cast, which would round towards zero: 1.75 is day 1, 1970-01-02, and
  // -0.5 is day -1, 1969-12-31.
  const year_month_day date{sys_days{std::chrono::days{static_cast<int>(std::floor(days))}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::vector<ItemRow> ItemRows(const ItemMemory& memory, double now_days) {
  struct Sorted {
    double due_day;
    ItemCategory category;
    ItemRow row;
  };
  const double today = std::floor(now_days);
  std::vector<Sorted> sorted;
  sorted.reserve(memory.Items().size());
  for (const auto& [key, state] : memory.Items()) {
    const double due = memory.DueDay(key, now_days);
    const ItemCategory category = CategoryOf(state.item.kind);
    // Whole days are compared, so an item due later today and one long overdue both read "today":
    // at 100.3, due days 97 and 100.9 do, while 101 gets its date.
    sorted.push_back({due, category,
                      ItemRow{LabelOf(state.item), std::string(CategoryWord(category)),
                              std::string(StageWord(memory.Stage(key))),
                              std::floor(due) <= today ? "today" : DayName(due)}});
  }
  // Sorts by the due day itself and not by its text, so of the items that read "today" the most
  // overdue comes first. Category and label settle equal due days.
  std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
    return std::tie(a.due_day, a.category, a.row.label) <
           std::tie(b.due_day, b.category, b.row.label);
  });
  std::vector<ItemRow> rows;
  rows.reserve(sorted.size());
  for (Sorted& s : sorted) rows.push_back(std::move(s.row));
  return rows;
}

std::vector<std::string> ItemTableLines(std::string_view title, std::span<const ItemRow> rows) {
  std::vector<std::string> lines = {std::string(title), " "};
  // With no items the headings are left out too: a sentence stands in place of the table.
  if (rows.empty()) {
    lines.emplace_back(kNoItems);
    return lines;
  }
  // These views look into the rows, which must live until AlignedLines has built its own strings.
  std::vector<std::vector<std::string_view>> cells = {{kItemHeadings.begin(), kItemHeadings.end()}};
  for (const ItemRow& r : rows) cells.push_back({r.label, r.category, r.stage, r.next_review});
  for (std::string& line : AlignedLines(cells)) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> AlignedLines(std::span<const std::vector<std::string_view>> cells) {
  // The widths need a pass of their own, as the first line can be padded only once the last is
  // measured. With "Item" above "sulfate" the column is 7 wide and "Item" gets 3 blanks, then the
  // 2 between columns. Lines may differ in length; a column counts just the lines that have it.
  std::vector<std::size_t> width;
  for (const auto& line : cells) {
    width.resize(std::max(width.size(), line.size()));
    for (std::size_t c = 0; c < line.size(); ++c) width[c] = std::max(width[c], line[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& line : cells) {
    std::string text;
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (c > 0) text += "  ";
      text += line[c];
      // No blanks after the last column.
      if (c + 1 < line.size()) text.append(width[c] - line[c].size(), ' ');
    }
    // Nor after an empty last cell.
    text.erase(text.find_last_not_of(' ') + 1);
    // A line of blanks only ends up empty: find_last_not_of gives npos, and npos + 1 is 0, so the
    // whole text is erased.
    lines.push_back(std::move(text));
  }
  return lines;
}

MasteredHistory MasteredOverTime(std::span<const ItemReview> reviews) {
  MasteredHistory history;
  ItemMemory memory;
  std::array<int, kItemCategories> mastered{};
  std::array<bool, kItemCategories> met{};
  std::vector<std::array<int, kItemCategories>> per_day;
  double last = 0;
  // Far before any real day, so that the first review opens one.
  double day = -1e18;
  // An item's state before the review is added. The pointer looks into the review's outcomes, so
  // the list is cleared for each review.
  struct Before {
    const PracticeItem* item;
    bool mastered;
  };
  std::vector<Before> before;
  for (const ItemReview& r : reviews) {
    // As MemoryOf: a clock set back between two answers does not make time run backwards.
    last = std::max(last, LocalDays(r.judged));
    // A new day starts from the running counts. days and per_day grow together, and a day without
    // reviews gets no entry.
    if (std::floor(last) != day) {
      day = std::floor(last);
      history.days.push_back(DayName(day));
      per_day.push_back(mastered);
    }
    before.clear();
    for (const ItemOutcome& o : r.outcomes) {
      // An item judged twice in one review is taken once; otherwise newly mastering it would add 2
      // instead of 1.
      const bool seen = std::any_of(before.begin(), before.end(),
                                    [&](const Before& b) { return b.item->key == o.item.key; });
      if (!seen) {
        before.push_back({&o.item, memory.Stage(o.item.key) == ItemStage::kMastered});
      }
    }
    // The stages before had to be read above this call, those after it are read below; the order
    // must stay.
    memory.Add(last, r.outcomes);
    for (const Before& b : before) {
      const auto c = static_cast<std::size_t>(CategoryOf(b.item->kind));
      met[c] = true;
      // Adds the change: 1 - 0 when the item became mastered, 0 - 1 when it fell back, 0 when
      // nothing changed. So the counts keep up by looking at this review's items alone.
      mastered[c] += (memory.Stage(b.item->key) == ItemStage::kMastered) - b.mastered;
    }
    // Overwritten after each review, so the day's last one stands.
    per_day.back() = mastered;
  }
  // Turns the counts per day into one series per category. A category met but never mastered
  // stays, as a row of zeros.
  for (std::size_t c = 0; c < met.size(); ++c) {
    if (!met[c]) continue;
    CategorySeries series{static_cast<ItemCategory>(c), {}};
    series.mastered.reserve(per_day.size());
    for (const auto& counts : per_day) series.mastered.push_back(counts[c]);
    history.series.push_back(std::move(series));
  }
  return history;
}

std::string MasteredSummary(const MasteredHistory& history) {
  if (history.days.empty()) return std::string(kNoItems);
  std::string text = "Mastered on " + history.days.back() + ":";
  for (std::size_t s = 0; s < history.series.size(); ++s) {
    text += s == 0 ? " " : ", ";
    text += CategoryWord(history.series[s].category);
    text += ' ';
    // back() needs a count in each series; MasteredOverTime gives each as many as there are days,
    // and there is at least one here.
    text += std::to_string(history.series[s].mastered.back());
  }
  return text + ".";
}

ProgressButtonText ProgressButtonFor(int due) {
  ProgressButtonText text{"Progress", "What you practised, and how it went"};
  // Zero or a negative number leaves the plain texts. With 1 the description ends in ": 1 item due
  // for review today".
  if (due <= 0) return text;
  const std::string count = std::to_string(due);
  // Appended piece by piece: GCC 12's optimiser misreads a literal joined to a string as an
  // overlapping copy.
  text.caption += " (";
  text.caption += count;
  text.caption += " due)";
  text.description += ": ";
  text.description += count;
  text.description += due == 1 ? " item" : " items";
  text.description += " due for review today";
  return text;
}

}  // namespace valtoria
