// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/assignment.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace valtoria {

namespace {

// Turns a student's item memory into the figures an assignment reports. AssignmentItems narrows
// the course's items to the part assigned; ReportOn scores such a list, and AssignmentReportOf
// runs it on the whole list and again on each category present, with the same time and passing
// share, so the overall report and the objectives follow one rule. The two timespan functions
// stand apart and share only the rounding to hundredths. Nothing is kept between calls.
bool ReactionsTest(const PracticeItem& item) {
  switch (item.kind) {
    case ItemKind::kCation:
    case ItemKind::kAnion:
      // A reaction asks for formulas, never names.
      return item.key.ends_with(" name-to-formula");
    case ItemKind::kNumeral:
    case ItemKind::kSubscripts:
    case ItemKind::kParentheses:
    case ItemKind::kCoefficients:
    case ItemKind::kWeights:
      return true;
    case ItemKind::kAcid:
    case ItemKind::kNonMetal:
    case ItemKind::kPrefixes:
    case ItemKind::kAcidNames:
      break;
  }
  return false;
}

// Skills such as subscripts and parentheses pass both this test and the one for reactions, so an
// item can belong to either part.
bool NamingTests(const PracticeItem& item) {
  return item.kind != ItemKind::kCoefficients && item.kind != ItemKind::kWeights;
}

bool PartTests(AssignmentPart part, const PracticeItem& item) {
  switch (part) {
    case AssignmentPart::kNaming:
      return NamingTests(item);
    case AssignmentPart::kReactions:
      return ReactionsTest(item);
    case AssignmentPart::kBoth:
      break;
  }
  return true;
}

// "non-metal" -> "Non-metals".
std::string Described(std::string_view word) {
  std::string text(word);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + "s";
}

// Hundredths of a second, none below zero or for a time that is no number.
std::int64_t Centiseconds(double seconds, double most) {
  // Written as a negation so that NaN, which compares false with everything, gives 0 too. The cap
  // comes before the multiplication, which keeps infinity and huge values within what llround can
  // return.
  if (!(seconds > 0)) return 0;
  return static_cast<std::int64_t>(std::llround(std::min(seconds, most) * 100));
}

}  // namespace

std::vector<PracticeItem> AssignmentItems(std::span<const PracticeItem> course_items,
                                          AssignmentPart part) {
  std::vector<PracticeItem> items;
  for (const PracticeItem& item : course_items) {
    if (PartTests(part, item)) items.push_back(item);
  }
  return items;
}

std::optional<double> PassingShareOf(std::optional<double> course, std::optional<double> platform) {
  return platform ? platform : course;
}

ItemsReport ReportOn(const ItemMemory& memory, std::span<const PracticeItem> items, double now_days,
                     std::optional<double> passing) {
  ItemsReport r;
  double recall = 0;
  for (const PracticeItem& item : items) {
    const ItemState* s = memory.Find(item.key);
    // An item never met adds no recall but stays in the divisor below, so it lowers the mean just
    // as a forgotten one does.
    if (s == nullptr) continue;
    ++r.practised;
    // Just after a review the memory's recall is whole, passed or failed: an item whose last
    // answer failed it is not known now, whatever the curve says.
    if (s->last_failed < s->last_review) recall += memory.Recall(item.key, now_days);
  }
  r.items = static_cast<int>(items.size());
  // With 4 items, 3 of them met and recalled at 0.9, 0.8 and 0.7, the sum is 2.4 and raw is 60.
  r.raw = items.empty() ? 0 : static_cast<int>(std::lround(100 * recall / r.items));
  // Taken from the rounded raw, so the two figures agree and the pass is judged on whole percents:
  // a mean of 0.796 gives raw 80 and scaled 0.8, which meets a share of 0.8.
  r.scaled = r.raw / 100.0;
  r.progress_measure = items.empty() ? 1 : static_cast<double>(r.practised) / r.items;
  const bool complete = r.practised == r.items;
  r.completion_status = complete ? "completed" : "incomplete";
  r.success_status = "unknown";
  // Completion comes first: one unmet item keeps the status incomplete and the success unknown,
  // however high the mean already is.
  if (!complete) {
    r.status = LessonStatus::kIncomplete;
  } else if (!passing) {
    r.status = LessonStatus::kCompleted;
  } else {
    const bool passed = r.scaled >= *passing;
    r.status = passed ? LessonStatus::kPassed : LessonStatus::kFailed;
    r.success_status = passed ? "passed" : "failed";
  }
  return r;
}

AssignmentReport AssignmentReportOf(const ItemMemory& memory, std::span<const PracticeItem> items,
                                    double now_days, std::optional<double> passing) {
  AssignmentReport report{ReportOn(memory, items, now_days, passing), {}};
  for (int c = 0; c < kItemCategories; ++c) {
    const auto category = static_cast<ItemCategory>(c);
    std::vector<PracticeItem> of;
    for (const PracticeItem& item : items) {
      if (CategoryOf(item.kind) == category) of.push_back(item);
    }
    if (of.empty()) continue;
    const std::string_view word = CategoryWord(category);
    report.objectives.push_back(
        {std::string(word), Described(word), ReportOn(memory, of, now_days, passing)});
  }
  return report;
}

std::string StatusWord(LessonStatus status) {
  switch (status) {
    case LessonStatus::kIncomplete:
      return "incomplete";
    case LessonStatus::kCompleted:
      return "completed";
    case LessonStatus::kPassed:
      return "passed";
    case LessonStatus::kFailed:
      break;
  }
  return "failed";
}

std::string ClockTimespan(double seconds) {
  const std::int64_t cs = Centiseconds(seconds, 9999 * 3600.0 + 59 * 60 + 59.99);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld",
                static_cast<long long>(cs / 360000), static_cast<long long>(cs / 6000 % 60),
                static_cast<long long>(cs / 100 % 60), static_cast<long long>(cs % 100));
  return text;
}

std::string DurationTimespan(double seconds) {
  // Far beyond any session; keeps the hundredths within the integer.
  const std::int64_t cs = Centiseconds(seconds, 1e12);
  // Answered first because the parts below leave out zeros, and no time at all would end as a bare
  // PT.
  if (cs == 0) return "PT0S";
  const auto part = [](std::int64_t n, char unit) {
    return n == 0 ? std::string() : std::to_string(n) + unit;
  };
  std::string text = "PT" + part(cs / 360000, 'H') + part(cs / 6000 % 60, 'M');
  const std::int64_t s = cs % 6000;
  // Whole minutes end here: 7200 seconds give PT2H. Since cs is not 0, an hour or minute part is
  // already in the text.
  if (s == 0) return text;
  text += std::to_string(s / 100);
  if (s % 100 != 0) {
    char hundredths[4];
    std::snprintf(hundredths, sizeof hundredths, "%02d", static_cast<int>(s % 100));
    std::string h = hundredths;
    // Only one zero can need dropping, as 00 was ruled out above: 3.50 becomes 3.5, while the 0 of
    // 05 stays, so that 3.05 is not read as 3.5.
    if (h.back() == '0') h.pop_back();
    text += "." + h;
  }
  return text + "S";
}

}  // namespace valtoria
