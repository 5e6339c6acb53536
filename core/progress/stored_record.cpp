// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/stored_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace valtoria {

namespace {

using nlohmann::json;

// Each reader gives nothing for a field that is missing or of another type or range; nothing
// here throws, whatever the text.
const json* Field(const json& object, const char* name) {
  // The pointer leads into `object` itself, so it holds only while the parsed document lives and
  // is not changed.
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

std::optional<std::int64_t> Integer(const json* v, std::int64_t low, std::int64_t high) {
  // A missing field arrives as null and is refused here with the wrong types; 3.0 is a
  // floating-point number to the parser and is refused too.
  if (v == nullptr || !v->is_number_integer()) return std::nullopt;
  // Tested before the conversion, since a large unsigned value would wrap: 18446744073709551615
  // would become -1 and could pass as in range. The comparison needs a `high` that is not
  // negative.
  if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
    return std::nullopt;
  }
  const std::int64_t n = v->get<std::int64_t>();
  if (n < low || n > high) return std::nullopt;
  return n;
}

std::optional<int> Int(const json* v, int low = std::numeric_limits<int>::min(),
                       int high = std::numeric_limits<int>::max()) {
  // The limits are ints themselves, so the narrowing below cannot change the value.
  const std::optional<std::int64_t> n = Integer(v, low, high);
  return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

std::optional<std::string> Text(const json* v) {
  // The type is tested first because get throws on a mismatch, and this reader must not throw.
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<bool> Flag(const json* v) {
  // Only true and false count; 0 and 1 are numbers and are refused.
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

// YYYY-MM-DD, as LocalDay writes it.
bool IsDay(const std::string& day) {
  // The length comes first, so that the indexes used here and below exist.
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
  // Every place but the two dashes. This checks the form only, not whether the month or the day
  // exists.
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (day[i] < '0' || day[i] > '9') return false;
  }
  return true;
}

// The counts of each fault kind; a newer version's kinds, past ours, are not counted.
std::optional<FaultCounts> Faults(const json* v) {
  if (v == nullptr || !v->is_array()) return std::nullopt;
  FaultCounts faults{};
  for (std::size_t f = 0; f < v->size(); ++f) {
    // Each count is checked, even one past our kinds, so a single negative or non-integer entry
    // refuses the whole array. A shorter array leaves the remaining kinds at 0: [2, 0, 1] gives
    // two cation faults and one Roman numeral.
    const std::optional<int> count = Int(&(*v)[f], 0);
    if (!count) return std::nullopt;
    if (f < faults.size()) faults[f] = *count;
  }
  return faults;
}

std::optional<ProblemRecord> Problem(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  // The range starts at 1, as the activities do, so the cast further down yields a value
  // ActivityName has a word for.
  const auto activity = Int(Field(entry, "activity"), 1, kActivities);
  const auto cation = Int(Field(entry, "cation"));
  const auto anion = Int(Field(entry, "anion"));
  const auto shown = Flag(Field(entry, "answerShown"));
  const auto day = Text(Field(entry, "day"));
  const auto outcome = Int(Field(entry, "outcome"), static_cast<int>(Outcome::kOpen),
                           static_cast<int>(Outcome::kUnsolved));
  const auto answers = Int(Field(entry, "answers"), 0);
  const auto wrong = Int(Field(entry, "wrong"), 0);
  const auto faults = Faults(Field(entry, "faults"));
  // An entry kept before courses were is the built-in books'.
  const json* course_field = Field(entry, "course");
  // A missing course becomes an empty text, which counts as read; a course that is there but is
  // not a text, null included, gives nothing and refuses the entry.
  const auto course = course_field == nullptr ? std::string() : Text(course_field);
  // The record is filled only once every field has passed, so no half-read problem gets out. The
  // test for a day stands before IsDay, which needs its value.
  if (!activity || !cation || !anion || !shown || !day || !IsDay(*day) || !outcome || !answers ||
      !wrong || !faults || !course) {
    return std::nullopt;
  }
  ProblemRecord r;
  r.problem.activity = static_cast<Activity>(*activity);
  r.problem.cation_category = *cation;
  r.problem.anion_category = *anion;
  r.problem.answer_shown = *shown;
  r.day = *day;
  r.outcome = static_cast<Outcome>(*outcome);
  r.answers = *answers;
  r.wrong = *wrong;
  r.faults = *faults;
  r.course = *course;
  return r;
}

// One judged answer's items; an item of an unknown kind is skipped.
std::optional<ItemReview> Review(const json& v) {
  if (!v.is_object()) return std::nullopt;
  const auto judged = Integer(Field(v, "judged"), std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max());
  const json* items = Field(v, "items");
  if (!judged || items == nullptr || !items->is_array()) return std::nullopt;
  // The course stays empty here; AddReviews sets it from the entry.
  ItemReview review{*judged, {}};
  // Reviews kept before their faults were have none.
  if (const json* faults = Field(v, "faults"); faults != nullptr) {
    // One bit per fault kind: 12 kinds would allow 0 to 4095. A bit past ours refuses the review,
    // whereas Faults() above passes over extra counts.
    const auto bits = Integer(faults, 0, (1 << kFaultKinds) - 1);
    if (!bits) return std::nullopt;
    // Before :: only types and namespaces are looked up, so this names the type, not the function
    // Faults above.
    review.faults = Faults::FromBits(static_cast<std::uint32_t>(*bits));
  }
  for (const json& item : *items) {
    if (!item.is_object()) return std::nullopt;
    const auto kind = Int(Field(item, "kind"));
    const auto key = Text(Field(item, "key"));
    const auto label = Text(Field(item, "label"));
    const auto passed = Flag(Field(item, "passed"));
    // One malformed item refuses the whole review. The key may not be empty because failures are
    // gathered under it.
    if (!kind || !key || key->empty() || !label || !passed) return std::nullopt;
    // This stands after the checks above, so even an item of an unknown kind must be well formed.
    // A review whose items are all skipped is still returned, with no outcomes.
    if (!KnownItemKind(*kind)) continue;
    // Kept from this version on; a text or nothing.
    const auto written = Field(item, "written");
    const auto written_text = written ? Text(written) : std::optional<std::string>(std::string());
    if (!written_text) return std::nullopt;
    review.outcomes.push_back(
        {{static_cast<ItemKind>(*kind), *key, *label}, *passed, *written_text});
  }
  return review;
}

// The entry's reviews into the record, each of the entry's course; none were kept before items
// were.
void AddReviews(const json& entry, const std::string& course, StoredRecord& record) {
  const json* reviews = Field(entry, "reviews");
  // Null is taken like a missing field. Any other value that is not an array counts once as left
  // out, and the problem itself is kept.
  if (reviews == nullptr || reviews->is_null()) return;
  if (!reviews->is_array()) {
    ++record.left_out;
    return;
  }
  for (const json& v : *reviews) {
    if (std::optional<ItemReview> review = Review(v)) {
      review->course = course;
      record.reviews.push_back(std::move(*review));
    } else {
      ++record.left_out;
    }
  }
}

}  // namespace

// The field names must stay those Problem and Review look up, since a renamed required field would
// make them refuse every entry. They do not read "index".
std::string StoredEntryJson(std::size_t index, const ProblemRecord& r,
                            const std::vector<ItemReview>& reviews) {
  json list = json::array();
  for (const ItemReview& review : reviews) {
    // Made an array at once, so that a review without items is written as [] and not as null,
    // which Review refuses.
    json items = json::array();
    for (const ItemOutcome& o : review.outcomes) {
      json item = {{"key", o.item.key},
                   {"label", o.item.label},
                   {"kind", static_cast<int>(o.item.kind)},
                   {"passed", o.passed}};
      // Left out when empty; Review reads a missing text as an empty one.
      if (!o.written.empty()) item["written"] = o.written;
      items.push_back(std::move(item));
    }
    list.push_back(
        {{"judged", review.judged}, {"items", std::move(items)}, {"faults", review.faults.Bits()}});
  }
  const json entry = {{"index", index},
                      {"activity", static_cast<int>(r.problem.activity)},
                      {"cation", r.problem.cation_category},
                      {"anion", r.problem.anion_category},
                      {"answerShown", r.problem.answer_shown},
                      {"day", r.day},
                      {"outcome", static_cast<int>(r.outcome)},
                      {"answers", r.answers},
                      {"wrong", r.wrong},
                      {"faults", r.faults},
                      {"course", r.course},
                      {"reviews", std::move(list)}};
  // Text that is not UTF-8 (it never is) is replaced rather than thrown over.
  return entry.dump(-1, ' ', false, json::error_handler_t::replace);
}

StoredRecord ReadStoredRecord(std::string_view text) {
  StoredRecord record;
  const json entries = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, text that is not JSON parses to a discarded value, which is no array
  // either, so both cases end here and count as one.
  if (!entries.is_array()) {
    record.left_out = 1;
    return record;
  }
  for (const json& entry : entries) {
    std::optional<ProblemRecord> problem = Problem(entry);
    if (!problem) {
      // An unreadable problem counts once, however many reviews its entry holds.
      ++record.left_out;
      continue;
    }
    // Must come before the move below, which would take the course away from the problem.
    AddReviews(entry, problem->course, record);
    record.problems.push_back(std::move(*problem));
  }
  // Runs are kept in no order of time; the memory needs the answers in the order given.
  std::stable_sort(record.reviews.begin(), record.reviews.end(),
                   [](const ItemReview& a, const ItemReview& b) { return a.judged < b.judged; });
  return record;
}

std::string StoredRecordNotice(int left_out) {
  if (left_out <= 0) return {};
  // The count takes in reviews as well as entries: 1 gives "One entry ... is left out", 3 gives "3
  // entries ... are left out".
  const std::string what = left_out == 1 ? "One entry" : std::to_string(left_out) + " entries";
  return "Part of your progress kept in this browser could not be read.\n" + what +
         " of another version of Valtoria, or damaged, " + (left_out == 1 ? "is" : "are") +
         " left out. Nothing is deleted, and the rest of your progress is used.";
}

}  // namespace valtoria
