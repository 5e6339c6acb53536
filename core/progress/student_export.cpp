// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/student_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

#include "core/practice/practice_items.h"
#include "core/progress/item_progress.h"
#include "core/progress/progress_words.h"

namespace valtoria {

namespace words = progress_words;

namespace {

// Writes one student's progress in a course as CSV and reads such a file back. The writer puts the
// tag, student and course first, then the days from ProgressCsv, then a line per item, worked out
// from the reviews. The reader splits the text into records, tells the version by the first one
// and lets ExportReader walk forward until something does not match. Both ways share the headings
// and word functions, so changing one makes files already written unreadable. Whatever is wrong
// comes back as a sentence for the user.
constexpr std::array<std::string_view, kItemStandings> kStandingWords = {"known", "learning",
                                                                         "not met"};
// The order is shared by the lines StudentExportCsv writes and the field numbers Items() reads; a
// new column has to be added in all three places.
constexpr std::array<std::string_view, 8> kItemColumns = {
    "Item key",       "Item", "Category", "State", "Last review", "Failed", "Most frequent fault",
    "Written instead"};
constexpr std::string_view kDaysSection = "Days";
constexpr std::string_view kItemsSection = "Items";

ItemStanding StandingOf(ItemStage stage) {
  switch (stage) {
    case ItemStage::kMastered:
      return ItemStanding::kKnown;
    case ItemStage::kLearning:
      return ItemStanding::kLearning;
    // A new item leaves the switch for the return below. Without a default label a compiler can
    // warn when a stage is added and not handled here.
    case ItemStage::kNew:
      break;
  }
  return ItemStanding::kNotMet;
}

// How often each item failed, and by which faults of its kind (all the answer's, when none of
// them is of its kind).
struct Failures {
  int count = 0;
  FaultCounts faults{};
  std::map<std::string, int> written;  // the ions written in its place, and how often
};

// The ion written in its place most often, the first by name of a tie; empty for none.
std::string MostWritten(const std::map<std::string, int>& written) {
  // max_element keeps the first of equals and a map runs in key order, which settles a tie by
  // name; for an empty map it returns end().
  const auto most =
      std::max_element(written.begin(), written.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == written.end() ? std::string() : most->first;
}

// One pass over all reviews. Only a failed item gets an entry, so a key that is not in the result
// has no failures.
std::map<std::string, Failures> FailuresOf(std::span<const ItemReview> reviews) {
  std::map<std::string, Failures> failures;
  for (const ItemReview& r : reviews) {
    for (const ItemOutcome& o : r.outcomes) {
      if (o.passed) continue;
      Failures& f = failures[o.item.key];
      ++f.count;
      if (!o.written.empty()) ++f.written[o.written];
      // Narrows the answer's faults to those this kind of item can fail by. Of bits 1001, a kind's
      // mask 0001 leaves 0001, so only fault 0 is counted; a mask of 0010 leaves nothing, and the
      // next line counts both 0 and 3.
      std::uint32_t bits = r.faults.Bits() & FailedBy(o.item.kind).Bits();
      // An answer that named no fault stays at 0 here: the failure is counted without a fault.
      if (bits == 0) bits = r.faults.Bits();
      for (int k = 0; k < kFaultKinds; ++k) {
        if ((bits >> k) & 1u) ++f.faults[static_cast<std::size_t>(k)];
      }
    }
  }
  return failures;
}

// The fault counted most, the first kind of a tie; none when none was counted.
std::optional<Fault> MostCounted(const FaultCounts& counts) {
  // The first of equal counts wins, and its place in the array is the fault's value. If even the
  // largest is 0, nothing was counted.
  const auto most = std::max_element(counts.begin(), counts.end());
  if (*most == 0) return std::nullopt;
  return static_cast<Fault>(most - counts.begin());
}

// The fields are views, often of temporary strings in the caller's list; those live until the call
// ends, so the views must not be kept.
void AddLine(std::string& csv, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view f : fields) {
    if (!first) csv += ',';
    first = false;
    csv += CsvField(f);
  }
  csv += '\n';
}

}  // namespace

std::string_view StandingWord(ItemStanding standing) {
  return kStandingWords[static_cast<std::size_t>(standing)];
}

std::string StudentExportCsv(const ExportSource& source) {
  std::string csv;
  AddLine(csv, {kExportTag, std::to_string(kExportVersion)});
  AddLine(csv, {"Student", source.student});
  AddLine(csv, {"Course", source.course});
  AddLine(csv, {kDaysSection});
  csv += ProgressCsv(source.days, source.course);
  AddLine(csv, {kItemsSection});
  // Spelled out one by one because AddLine takes an initializer list, not an array. ItemsHeading
  // compares this line field by field.
  AddLine(csv, {kItemColumns[0], kItemColumns[1], kItemColumns[2], kItemColumns[3], kItemColumns[4],
                kItemColumns[5], kItemColumns[6], kItemColumns[7]});
  const ItemMemory memory = MemoryOf(source.reviews);
  const std::map<std::string, Failures> failures = FailuresOf(source.reviews);
  // The course's items, and any met that it no longer tests.
  std::vector<PracticeItem> items(source.items.begin(), source.items.end());
  std::set<std::string> listed;
  // Holds the course's own keys only, so the loop below adds just the items known from reviews
  // alone, after the course's and in the memory's order.
  for (const PracticeItem& item : items) listed.insert(item.key);
  for (const auto& [key, state] : memory.Items()) {
    if (!listed.contains(key)) items.push_back(state.item);
  }
  for (const PracticeItem& item : items) {
    // Null for an item the memory does not hold; its last review is then written empty, which
    // Items() accepts.
    const ItemState* state = memory.Find(item.key);
    const auto f = failures.find(item.key);
    const Failures counted = f == failures.end() ? Failures{} : f->second;
    const std::optional<Fault> fault = MostCounted(counted.faults);
    AddLine(csv, {item.key, LabelOf(item), CategoryWord(CategoryOf(item.kind)),
                  StandingWord(StandingOf(memory.Stage(item.key))),
                  state != nullptr ? DayName(state->last_review) : std::string(),
                  std::to_string(counted.count), fault ? words::FaultName(*fault) : "",
                  MostWritten(counted.written)});
  }
  return csv;
}

// Reading back ------------------------------------------------------------------------------

namespace {

struct Record {
  // A quoted field may run over several lines, so a record's number in the list does not give its
  // line.
  int line = 0;  // where it starts, from 1
  std::vector<std::string> fields;
};

// The CSV's records, or the line of a quote left open.
struct Parsed {
  std::vector<Record> records;
  int open_quote_line = 0;
};

// Goes through the text once, a character at a time, with `quoted` telling whether commas and line
// breaks are part of a field. LF, CRLF and a lone CR each end a record.
Parsed ParseCsv(std::string_view text) {
  Parsed parsed;
  // A record starts with one empty field, so fields.back() below exists from the first character
  // on.
  Record record{1, {""}};
  int line = 1;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Taken anew for each character, since adding a field may move the strings and starting a
    // record replaces them.
    std::string& field = record.fields.back();
    if (quoted) {
      // Must be tested before the closing quote: inside quotes, "" stands for one quote, and both
      // characters are used up.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else if (c == ',') {
      record.fields.emplace_back();
    } else if (c == '\n' || c == '\r') {
      // Takes CRLF as one break, so that it does not count as two lines.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      parsed.records.push_back(std::move(record));
      record = Record{++line, {""}};
    } else {
      field += c;
    }
  }
  // Gives the line where the unfinished record starts, which may be before the line of the quote
  // itself.
  if (quoted) parsed.open_quote_line = record.line;
  // The last record may lack a line break. After a final break this adds an empty one, which is
  // removed below.
  parsed.records.push_back(std::move(record));
  // Blank lines say nothing: a spreadsheet may add them at the end.
  std::erase_if(parsed.records,
                [](const Record& r) { return r.fields.size() == 1 && r.fields[0].empty(); });
  return parsed;
}

std::optional<int> Count(std::string_view text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must take up the whole text, so "", "12x" and " 5" are refused, and so is one too
  // large for an int. "-3" parses and is refused as negative.
  if (error != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
  return n;
}

bool IsDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Finds a value by trying its word function on 0 to count - 1, so the enum must run over those
// values without gaps and its words must differ.
template <typename T, typename Word>
std::optional<T> ByWord(std::string_view text, int count, Word word) {
  for (int i = 0; i < count; ++i) {
    if (word(static_cast<T>(i)) == text) return static_cast<T>(i);
  }
  return std::nullopt;
}

// The course a days' line names, as its key.
std::string CourseKeyOf(std::string_view name) {
  // The reverse of CourseName: the built-in books' name becomes the empty key again, and other
  // names are keys already.
  return name == words::CourseName("") ? std::string() : std::string(name);
}

std::string NameOfFile(std::string_view file) {
  // Takes either separator, whatever the platform: both "class/Ann.csv" and "class\Ann.csv" give
  // "Ann".
  const std::size_t slash = file.find_last_of("/\\");
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  if (file.ends_with(".csv")) file.remove_suffix(4);
  return std::string(file);
}

// Reads an export's records from `at`, or says what is wrong with the first that is not as
// Export writes it.
class ExportReader {
 public:
  // Only references are kept, so both must outlive the reader. The records must not be empty,
  // because Line() and Named() look at the last one.
  ExportReader(const std::vector<Record>& records, StudentExport& out)
      : records_(records), out_(out) {}

  // Each step returns false at the first mismatch, having set problem_, so returning problem_ is
  // right in every case: it is empty when all went well.
  std::string Version2() {
    if (!Named(1, "Student") || !Named(2, "Course")) return problem_;
    out_.student = records_[1].fields[1];
    out_.course = records_[2].fields[1];
    // Past the tag, student and course lines. Blank lines are gone already, so these places are
    // fixed.
    at_ = 3;
    if (!Section(kDaysSection)) return problem_;
    if (!DaysHeading() || !Days(/*course_known=*/true)) return problem_;
    if (!Section(kItemsSection) || !ItemsHeading()) return problem_;
    Items();
    return problem_;
  }

  // An older file holds no student's name and starts at the days' heading; its course is taken
  // from the first day's line.
  std::string Version1() {
    out_.version = 1;
    if (!DaysHeading()) return problem_;
    Days(/*course_known=*/false);
    return problem_;
  }

 private:
  // Returns false so that a check can report and stop in one statement.
  bool Fail(int line, std::string what) {
    problem_ = "it is damaged at line " + std::to_string(line) + ": " + std::move(what);
    return false;
  }
  bool AtEnd() const { return at_ >= records_.size(); }
  // Past the end, the line after the start of the last record is named.
  int Line() const { return AtEnd() ? records_.back().line + 1 : records_[at_].line; }

  bool Named(std::size_t i, std::string_view name) {
    if (i < records_.size() && records_[i].fields.size() == 2 && records_[i].fields[0] == name) {
      return true;
    }
    return Fail(i < records_.size() ? records_[i].line : records_.back().line + 1,
                "the line \"" + std::string(name) + ",...\" is missing");
  }
  bool Section(std::string_view name) {
    if (!AtEnd() && records_[at_].fields == std::vector<std::string>{std::string(name)}) {
      ++at_;
      return true;
    }
    return Fail(Line(), "the line \"" + std::string(name) + "\" is missing");
  }
  bool DaysHeading() {
    // Taken from what ProgressCsv writes for no days, so the heading expected here follows the
    // writer by itself. It is built once, at the first call.
    static const std::vector<std::string> heading = [] {
      const std::string csv = ProgressCsv({}, "");
      return ParseCsv(csv).records.front().fields;
    }();
    if (!AtEnd() && records_[at_].fields == heading) {
      ++at_;
      return true;
    }
    return Fail(Line(), "the heading of the days is not as Export writes it");
  }
  bool ItemsHeading() {
    const std::vector<std::string> heading(kItemColumns.begin(), kItemColumns.end());
    if (!AtEnd() && records_[at_].fields == heading) {
      ++at_;
      return true;
    }
    return Fail(Line(), "the heading of the items is not as Export writes it");
  }

  // The days' lines up to the items' section or the end.
  bool Days(bool course_known) {
    // A date stands on one line per activity and category; the set keeps it once, and YYYY-MM-DD
    // in text order is also the order of time.
    std::set<std::string> days;
    // A column added to ProgressCsv needs this number changed as well, or every day's line is
    // refused.
    constexpr std::size_t kFields = 9 + kFaultKinds;
    for (; !AtEnd() && records_[at_].fields != std::vector<std::string>{std::string(kItemsSection)};
         ++at_) {
      const Record& r = records_[at_];
      if (r.fields.size() != kFields)
        return Fail(r.line, "a day's line has too few or too many fields");
      // Without a course line the first day names the course, and the days after it are held to
      // that.
      if (!course_known) {
        out_.course = CourseKeyOf(r.fields[0]);
        course_known = true;
      } else if (r.fields[0] != words::CourseName(out_.course)) {
        return Fail(r.line, "a day of another course");
      }
      const std::optional<int> problems = Count(r.fields[4]);
      if (!IsDay(r.fields[1]) || !problems) return Fail(r.line, "a day's date or count is not one");
      days.insert(r.fields[1]);
      // Limits what one line can add: two counts of 2,000,000,000 add 2,000,000, where their plain
      // sum would not fit a 32-bit int.
      out_.problems += std::min(*problems, 1'000'000);
    }
    out_.days.assign(days.begin(), days.end());
    return true;
  }

  void Items() {
    for (; !AtEnd(); ++at_) {
      const Record& r = records_[at_];
      if (r.fields.size() != kItemColumns.size()) {
        Fail(r.line, "an item's line has too few or too many fields");
        return;
      }
      ExportedItem item;
      item.key = r.fields[0];
      item.label = r.fields[1];
      const auto category = ByWord<ItemCategory>(r.fields[2], kItemCategories, CategoryWord);
      const auto standing = ByWord<ItemStanding>(r.fields[3], kItemStandings, StandingWord);
      const std::optional<int> failed = Count(r.fields[5]);
      const auto fault = ByWord<Fault>(r.fields[6], kFaultKinds, words::FaultName);
      const bool day = r.fields[4].empty() || IsDay(r.fields[4]);
      // An empty fault means none was counted and is accepted; a word that is no fault's name is
      // refused. The label and the written ion are taken as they are.
      if (item.key.empty() || !category || !standing || !day || !failed ||
          (!fault && !r.fields[6].empty())) {
        Fail(r.line, "an item's line is not as Export writes it");
        return;
      }
      item.category = *category;
      item.standing = *standing;
      item.last_review = r.fields[4];
      item.failed = *failed;
      item.fault = fault;
      item.written = r.fields[7];
      out_.items.push_back(std::move(item));
    }
  }

  const std::vector<Record>& records_;
  StudentExport& out_;
  std::size_t at_ = 0;
  std::string problem_;
};

// What is wrong with the text as an export; empty when it reads.
std::string Read(std::string_view text, StudentExport& out) {
  // Checked before anything is parsed, so an oversized file costs no further work.
  if (text.size() > kMaxExportBytes) {
    return "it is too large to be a student's export (over " +
           std::to_string(kMaxExportBytes / (1024 * 1024)) + " MB)";
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's byte order mark
  const Parsed parsed = ParseCsv(text);
  if (parsed.records.empty()) return "it is empty";
  const std::vector<std::string>& first = parsed.records.front().fields;
  if (first.size() == 2 && first[0] == kExportTag) {
    const std::optional<int> version = Count(first[1]);
    // Comes before the check for an open quote, so a newer file is named as such whatever the rest
    // of it looks like.
    if (version && *version > kExportVersion) {
      return "it was written by a newer Valtoria (export version " + first[1] + ")";
    }
    // A version that is no number compares unequal too. A tagged file saying 1 is refused here as
    // well, since version 1 is known by having no tag.
    if (version != kExportVersion) return "its version line is damaged";
    if (parsed.open_quote_line > 0) {
      return "it is damaged at line " + std::to_string(parsed.open_quote_line) +
             ": a quote is never closed";
    }
    return ExportReader(parsed.records, out).Version2();
  }
  // Without a tag, only the first column's heading points to version 1; DaysHeading then compares
  // the whole line.
  if (!first.empty() && first[0] == "Course" && parsed.open_quote_line == 0) {
    return ExportReader(parsed.records, out).Version1();
  }
  return "it is not a Valtoria export";
}

}  // namespace

ExportFile ReadStudentExport(std::string_view file, std::string_view text) {
  ExportFile read{std::string(file), std::nullopt, {}};
  StudentExport out;
  const std::string problem = Read(text, out);
  // `out` may be partly filled by now; it is dropped, so a file gives either a whole export or a
  // problem.
  if (!problem.empty()) {
    read.problem = read.file + ": left out: " + problem + ".";
    return read;
  }
  // Covers version 1, which has no name, and a student line left empty.
  if (out.student.empty()) out.student = NameOfFile(file);
  read.read = std::move(out);
  return read;
}

}  // namespace valtoria
