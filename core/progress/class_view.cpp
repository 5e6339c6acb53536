// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/class_view.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/progress/progress_words.h"

namespace valtoria {

namespace words = progress_words;

namespace {

// The course most files are of, the first met of a tie.
std::vector<std::string> CoursesByFiles(std::span<const ExportFile> files) {
  // Counted in a vector in the order met, which the stable sort keeps for equal counts: files of
  // A, B, B, C count A 1, B 2, C 1 and come out as B, A, C.
  std::vector<std::pair<std::string, int>> counted;
  for (const ExportFile& f : files) {
    if (!f.read) continue;
    auto at = std::find_if(counted.begin(), counted.end(),
                           [&](const auto& c) { return c.first == f.read->course; });
    if (at == counted.end()) {
      counted.emplace_back(f.read->course, 1);
    } else {
      ++at->second;
    }
  }
  std::stable_sort(counted.begin(), counted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> courses;
  for (auto& c : counted) courses.push_back(std::move(c.first));
  return courses;
}

// One item while the class is added up. row.fault stays empty until ClassViewOf words it from
// faults and written; category is kept beside row because row holds just its word, and the enum
// value is needed as an index.
struct ItemTally {
  ClassItemRow row;
  ItemCategory category = ItemCategory::kCation;
  FaultCounts faults{};                // failures, by the fault each student saw most
  std::map<std::string, int> written;  // students, by the ion each wrote in its place most
};

std::string Share(int known, int of) {
  // Whole percent, rounded down: 2 of 3 gives 200 / 3 = 66. With no items the share is 0 %, as the
  // division would fail.
  return std::to_string(known) + " of " + std::to_string(of) + " (" +
         std::to_string(of == 0 ? 0 : known * 100 / of) + " %)";
}

ClassStudentRow StudentRow(const StudentExport& e) {
  // An older export gets words in place of a share, so that it does not read as a student who
  // knows 0 of 0. Its days of practice still show.
  if (e.version < kExportVersion) {
    return {e.student, "no items in an older export", static_cast<int>(e.days.size())};
  }
  const int known =
      static_cast<int>(std::count_if(e.items.begin(), e.items.end(), [](const auto& i) {
        return i.standing == ItemStanding::kKnown;
      }));
  return {e.student, Share(known, static_cast<int>(e.items.size())),
          static_cast<int>(e.days.size())};
}

// Adds one student to the tallies. place maps an item's key to its index in items, which stays
// right when the vector grows, as a pointer would not. Items thus stand in the order first met,
// and must not be sorted before the last student is added.
void AddStudent(const StudentExport& e, std::vector<ItemTally>& items,
                std::map<std::string, std::size_t>& place) {
  for (const ExportedItem& item : e.items) {
    // items.size() is the index the new tally is about to get, so the push_back has to follow
    // directly. For a key already there try_emplace changes nothing, and the label and category of
    // the first export stay.
    auto [at, added] = place.try_emplace(item.key, items.size());
    if (added) {
      items.push_back(
          {{item.label, std::string(CategoryWord(item.category)), {}, {}}, item.category, {}, {}});
    }
    ItemTally& t = items[at->second];
    // The standing's value is the column, so the enum's order has to match the headings Known,
    // Learning and Not met.
    ++t.row.students[static_cast<std::size_t>(item.standing)];
    // Weighted by failures: a student who failed five times adds 5, and a fault with a failed
    // count of 0 still adds 1. The ions written below count students instead, one each.
    if (item.fault) t.faults[static_cast<std::size_t>(*item.fault)] += std::max(item.failed, 1);
    if (!item.written.empty()) ++t.written[item.written];
  }
}

// "; written as sulfite: 2 students", of the ion most students wrote in the item's place.
std::string WrittenWords(const std::map<std::string, int>& written, std::string_view lead) {
  // max_element gives the first of equals and the map is sorted by ion, so a tie goes to the ion
  // first in order: nitrite 2 and sulfite 2 tell of nitrite.
  const auto most =
      std::max_element(written.begin(), written.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  if (most == written.end()) return {};
  return std::string(lead) + "written as " + most->first + ": " + std::to_string(most->second) +
         (most->second == 1 ? " student" : " students");
}

std::string Sentence(const ClassCategoryCounts& c) {
  std::string s(CategoryWord(c.category));
  // Plain ASCII arithmetic, 'c' to 'C': it needs a word that starts with a letter from a to z, as
  // all of kCategoryWords do.
  s[0] = static_cast<char>(s[0] - 'a' + 'A');
  s += ": ";
  for (int i = 0; i < kItemStandings; ++i) {
    if (i > 0) s += i + 1 == kItemStandings ? " and " : ", ";
    s += std::to_string(c.counts[static_cast<std::size_t>(i)]) + " " +
         std::string(StandingWord(static_cast<ItemStanding>(i)));
  }
  return s + ".";
}

}  // namespace

ClassView ClassViewOf(std::span<const ExportFile> files, const std::optional<std::string>& course) {
  ClassView view;
  view.courses = CoursesByFiles(files);
  // A chosen course that no file is of counts as no choice. When no file could be read, courses is
  // empty and so is the course, since front() must not be called then.
  const bool chosen =
      course && std::find(view.courses.begin(), view.courses.end(), *course) != view.courses.end();
  view.course = chosen ? *course : view.courses.empty() ? std::string() : view.courses.front();
  std::vector<ItemTally> items;
  std::map<std::string, std::size_t> place;
  for (const ExportFile& f : files) {
    if (!f.read) {
      view.left_out.push_back(f.problem);
    } else if (f.read->course != view.course) {
      view.left_out.push_back(f.file + ": left out: it is of another course, " +
                              std::string(words::CourseName(f.read->course)) + ".");
    } else {
      view.students.push_back(StudentRow(*f.read));
      AddStudent(*f.read, items, place);
    }
  }
  // Weakest first: fewest know it, then most are learning it, then the book's order.
  std::stable_sort(items.begin(), items.end(), [](const ItemTally& a, const ItemTally& b) {
    // The learning count is negated so that the larger one sorts first: with 2 known each, 5
    // learning comes before 1, as -5 < -1. Full ties keep the order AddStudent met them in. After
    // this sort the indexes in place no longer fit.
    return std::make_tuple(a.row.students[0], -a.row.students[1]) <
           std::make_tuple(b.row.students[0], -b.row.students[1]);
  });
  // Indexed by category, so the chart follows the enum's order and not that of the sorted items. A
  // category without items stays unset and gets no sentence.
  std::array<std::optional<ClassCategoryCounts>, kItemCategories> categories;
  for (ItemTally& t : items) {
    // The first of equal faults wins. A greatest count of 0 means no failure was tallied, and the
    // fault stays empty.
    const auto most = std::max_element(t.faults.begin(), t.faults.end());
    if (*most > 0) t.row.fault = words::FaultName(static_cast<Fault>(most - t.faults.begin()));
    t.row.fault += WrittenWords(t.written, t.row.fault.empty() ? "" : "; ");
    auto& c = categories[static_cast<std::size_t>(t.category)];
    if (!c) c = ClassCategoryCounts{t.category, {}};
    // Sums over items, so a student counts once per item: 3 students with 2 anions each add up to
    // 6. This must come before the row is moved away below.
    for (std::size_t i = 0; i < c->counts.size(); ++i) c->counts[i] += t.row.students[i];
    view.items.push_back(std::move(t.row));
  }
  for (const auto& c : categories) {
    if (!c) continue;
    view.categories.push_back(*c);
    view.chart_sentences.push_back(Sentence(*c));
  }
  const std::size_t n = view.students.size();
  view.title = "Class view - " + std::string(words::CourseName(view.course)) + " - " +
               std::to_string(n) + (n == 1 ? " student" : " students");
  return view;
}

std::vector<std::string> ClassTableLines(const ClassView& view) {
  std::vector<std::string> lines = {view.title, " "};
  // The cells are views, so the numbers need strings that outlive them. counts is filled
  // completely before a view is taken, because growing it later would move the strings. Item i has
  // three in a row: item 2 uses 6, 7 and 8.
  std::vector<std::string> counts;
  for (const ClassItemRow& r : view.items) {
    for (const int n : r.students) counts.push_back(std::to_string(n));
  }
  std::vector<std::vector<std::string_view>> cells = {
      {kClassItemHeadings.begin(), kClassItemHeadings.end()}};
  for (std::size_t i = 0; i < view.items.size(); ++i) {
    const ClassItemRow& r = view.items[i];
    cells.push_back(
        {r.label, r.category, counts[3 * i], counts[3 * i + 1], counts[3 * i + 2], r.fault});
  }
  for (std::string& line : AlignedLines(cells)) lines.push_back(std::move(line));
  lines.emplace_back(" ");
  // As with counts: all the strings are made first, then the cells take views of them.
  std::vector<std::string> days;
  for (const ClassStudentRow& s : view.students) days.push_back(std::to_string(s.days));
  cells = {{kClassStudentHeadings.begin(), kClassStudentHeadings.end()}};
  for (std::size_t i = 0; i < view.students.size(); ++i) {
    cells.push_back({view.students[i].student, view.students[i].known, days[i]});
  }
  for (std::string& line : AlignedLines(cells)) lines.push_back(std::move(line));
  if (!view.left_out.empty()) lines.emplace_back(" ");
  for (const std::string& why : view.left_out) lines.push_back(why);
  return lines;
}

std::string ClassTableCsv(const ClassView& view) {
  std::string csv;
  // Writes one record. The span may look into a temporary vector, which lives until the call is
  // over; nothing of it is kept.
  auto line = [&csv](std::span<const std::string> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      csv += CsvField(fields[i]);
    }
    csv += '\n';
  };
  line(std::vector<std::string>(kClassItemHeadings.begin(), kClassItemHeadings.end()));
  for (const ClassItemRow& r : view.items) {
    line(std::vector<std::string>{r.label, r.category, std::to_string(r.students[0]),
                                  std::to_string(r.students[1]), std::to_string(r.students[2]),
                                  r.fault});
  }
  return csv;
}

}  // namespace valtoria
