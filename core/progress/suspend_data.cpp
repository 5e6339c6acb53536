// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/suspend_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "core/base/text.h"
#include "core/progress/item_progress.h"

namespace valtoria {

namespace {

// The record is "V1;<hash>;<base hour>" and then one entry per ';': a state is 22 digits, a
// review '+', its time and ",<item>[=<written>]" per outcome. The digits are base 64 of
// characters no platform escapes; times count from the base hour, seconds for a review.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The sum of ReadState's nine field widths: 2+2+2+3+3+3+3+2+2. StateText writes the same fields in
// the same order, so a change to one of the three needs the other two.
constexpr std::size_t kStateWidth = 22;
constexpr int kTimeWidth = 5;                      // seconds: 34 years from the base hour
constexpr std::int64_t kMaxHours = (1 << 18) - 1;  // three digits: 29 years
// Also the top step of the stability and difficulty scales; review and lapse counts beyond 4095
// stay at 4095.
constexpr std::int64_t kMaxCount = (1 << 12) - 1;  // two digits
// An outcome is the item's index and whether it passed in two digits.
constexpr std::size_t kMaxItems = 2048;
// Stability on a log scale from an hour to three centuries, difficulty on FSRS's 1..10: two
// digits each keep the recall far within a point of the score.
constexpr double kLowStability = 0.001;
constexpr double kHighStability = 1e5;
// Times count from 1970: a memory reads a negative time as none.
constexpr std::int64_t kMaxBase = std::int64_t{1} << 40;

// Most significant digit first, padded with 'A' for zero: 200 in two digits is 3 and 8, so "DI".
// The value must not be negative, as the remainder indexes kDigits, and must fit the width, as
// higher digits are dropped silently.
std::string Digits(std::int64_t value, int width) {
  std::string text(static_cast<std::size_t>(width), kDigits[0]);
  for (int i = width - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[static_cast<std::size_t>(value % 64)];
    value /= 64;
  }
  return text;
}

// Empty text reads as 0 rather than failing, so callers check lengths themselves. They pass at
// most five digits, which cannot overflow.
std::optional<std::int64_t> ReadDigits(std::string_view text) {
  std::int64_t value = 0;
  for (const char c : text) {
    const std::size_t d = kDigits.find(c);
    if (d == std::string_view::npos) return std::nullopt;
    value = value * 64 + static_cast<std::int64_t>(d);
  }
  return value;
}

// C++ division truncates toward zero, which would put a time before 1970 in the hour after it: -1
// / 3600 is 0, while the floor is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Hours since 1970 of a time of the memory (days); the floor keeps a review on its own day.
std::int64_t HourOf(double days) {
  // ReadState turns whole hours into days by dividing by 24. Multiplying back can land a hair
  // under the hour, and without the small addition the floor would lose an hour on a round trip.
  return static_cast<std::int64_t>(std::floor(days * 24 + 1e-7));
}

// The keys' order counts, because the record names items by index. The newline keeps "ab","c"
// apart from "a","bc". The result is eight hex digits, the length ReadSuspendData insists on.
std::string ListHash(std::span<const PracticeItem> items) {
  std::string keys;
  for (const PracticeItem& item : items) keys += item.key + '\n';
  char text[16];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(Fnv1a(keys) & 0xffffffffu));
  return text;
}

// Semicolon, comma and equals sign separate parts of the record and '%' starts an escape, so none
// may appear raw. Each escaped byte takes three characters: the UTF-8 bytes C3 A9 become "%C3%A9".
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A plain char may be signed; a byte such as C3 would then widen to a negative number and
    // print as eight hex digits.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f && c != ';' && c != ',' && c != '=' && c != '%') {
      out += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", u);
      out += hex;
    }
  }
  return out;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (u < 0x20 || u >= 0x7f) return std::nullopt;
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    if (i + 2 >= text.size()) return std::nullopt;
    // from_chars stops at the first character that is no hex digit, so the end is compared as
    // well: "%4G" reads a 4 but is refused.
    const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

// Each item's index in the list; a key twice keeps its first.
std::map<std::string, std::size_t> IndexOf(std::span<const PracticeItem> items) {
  std::map<std::string, std::size_t> index;
  // Items past kMaxItems get no index, and OfTheList then drops their outcomes. The last one
  // allowed, 2047, gives the outcome code 2047 * 2 + 1 = 4095, the most two digits hold.
  for (std::size_t i = 0; i < items.size() && i < kMaxItems; ++i)
    index.try_emplace(items[i].key, i);
  return index;
}

// The memory's clock never runs backwards, as the record's own memory (MemoryOf).
void AddInOrder(ItemMemory& memory, std::span<const ItemReview> reviews, double& last) {
  for (const ItemReview& r : reviews) {
    // A review judged on day 9 after one on day 10 counts as day 10. The caller's `last` is
    // updated, so the clock carries on from any restored states.
    last = std::max(last, LocalDays(r.judged));
    memory.Add(last, r.outcomes);
  }
}

std::string StateText(std::size_t index, const ItemState& s, std::int64_t base, int answers) {
  const auto hour = [&](double days) {
    // The top value is kMaxHours - 1 because the failure time is stored one higher and must still
    // fit three digits.
    return std::clamp(HourOf(days) - base, std::int64_t{0}, kMaxHours - 1);
  };
  const double stability = std::clamp(s.memory.stability, kLowStability, kHighStability);
  // Equal steps on the scale are equal ratios of stability, about 0.45 percent each. A stability
  // of 1 lies three of the eight powers of ten up: 3/8 * 4095 rounds to 1536, which ReadState
  // turns back into about 1.002.
  const double level =
      std::log(stability / kLowStability) / std::log(kHighStability / kLowStability) * kMaxCount;
  const double difficulty = (std::clamp(s.memory.difficulty, 1.0, 10.0) - 1) / 9 * kMaxCount;
  const bool failed = s.last_failed >= 0;
  // Answers since it last failed, as the memory after a restore counts its answers from 0.
  const std::int64_t since = std::clamp<std::int64_t>(answers - s.failed_answer, 0, kMaxHours - 1);
  // The last failure and the answers since are stored one higher, so that 0 can mean "never
  // failed" while a failure in the base hour itself is 1.
  return Digits(static_cast<std::int64_t>(index), 2) + Digits(std::llround(level), 2) +
         Digits(std::llround(difficulty), 2) + Digits(hour(s.first_review), 3) +
         Digits(hour(s.last_review), 3) + Digits(failed ? hour(s.last_failed) + 1 : 0, 3) +
         Digits(failed ? since + 1 : 0, 3) +
         Digits(std::min<std::int64_t>(s.reviews, kMaxCount), 2) +
         Digits(std::min<std::int64_t>(s.lapses, kMaxCount), 2);
}

std::optional<std::pair<std::size_t, ItemState>> ReadState(std::string_view text,
                                                           std::span<const PracticeItem> items,
                                                           std::int64_t base) {
  if (text.size() != kStateWidth) return std::nullopt;
  std::int64_t f[9];
  const int widths[9] = {2, 2, 2, 3, 3, 3, 3, 2, 2};
  std::size_t at = 0;
  for (int i = 0; i < 9; ++i) {
    const auto v = ReadDigits(text.substr(at, static_cast<std::size_t>(widths[i])));
    if (!v) return std::nullopt;
    f[i] = *v;
    at += static_cast<std::size_t>(widths[i]);
  }
  // The index comes from outside text and is checked before it is used on the list.
  if (static_cast<std::size_t>(f[0]) >= std::min(items.size(), kMaxItems)) return std::nullopt;
  const auto day = [&](std::int64_t hours) { return static_cast<double>(base + hours) / 24.0; };
  ItemState s;
  s.item = items[static_cast<std::size_t>(f[0])];
  s.memory.stability = kLowStability * std::pow(kHighStability / kLowStability,
                                                static_cast<double>(f[1]) / kMaxCount);
  s.memory.difficulty = 1 + static_cast<double>(f[2]) / kMaxCount * 9;
  s.first_review = day(f[3]);
  s.last_review = day(f[4]);
  s.last_failed = f[5] == 0 ? -1 : day(f[5] - 1);
  // Negative, because the restored memory counts its answers from 0. Three answers since the
  // failure are stored as 4 and read as -3; after five more answers StateText gets 5 - (-3) = 8.
  s.failed_answer = f[5] == 0 || f[6] == 0 ? -1 : -static_cast<int>(f[6] - 1);
  s.reviews = static_cast<int>(f[7]);
  s.lapses = static_cast<int>(f[8]);
  return std::pair{static_cast<std::size_t>(f[0]), s};
}

// Each outcome's item must be in the index, or at() throws, and the time must lie within five
// digits of the base. SuspendDataOf filters the reviews for both first.
std::string ReviewText(const ItemReview& r, const std::map<std::string, std::size_t>& index,
                       std::int64_t base) {
  // Appended piece by piece: GCC 12 warns falsely of overlapping copies in "+" + std::string.
  std::string text(1, '+');
  text += Digits(r.judged - base * 3600, kTimeWidth);
  for (const ItemOutcome& o : r.outcomes) {
    text += ',';
    // The low bit tells whether it passed: item 5 passed is 5 * 2 + 1 = 11, written "AL".
    text += Digits(static_cast<std::int64_t>(index.at(o.item.key) * 2 + (o.passed ? 1 : 0)), 2);
    if (o.written.empty()) continue;
    text += '=';
    text += Escaped(o.written);
  }
  return text;
}

std::optional<ItemReview> ReadReview(std::string_view text, std::span<const PracticeItem> items,
                                     std::int64_t base) {
  // '+' is not one of kDigits, so a review and a state cannot be taken for each other.
  if (text.size() < 1 + kTimeWidth || text[0] != '+') return std::nullopt;
  const auto offset = ReadDigits(text.substr(1, kTimeWidth));
  if (!offset) return std::nullopt;
  ItemReview review{base * 3600 + *offset, {}};
  std::string_view rest = text.substr(1 + kTimeWidth);
  while (!rest.empty()) {
    if (rest[0] != ',') return std::nullopt;
    rest.remove_prefix(1);
    // Splitting at commas works because Escaped leaves none in the written text.
    const std::string_view outcome = rest.substr(0, rest.find(','));
    rest.remove_prefix(outcome.size());
    const auto code = ReadDigits(outcome.substr(0, 2));
    // ReadDigits accepts a single digit or none at all, so the length is tested too.
    if (outcome.size() < 2 || !code) return std::nullopt;
    const auto i = static_cast<std::size_t>(*code / 2);
    if (i >= std::min(items.size(), kMaxItems)) return std::nullopt;
    std::optional<std::string> written = std::string();
    if (outcome.size() > 2) {
      // ReviewText leaves out the '=' when nothing was written, so an '=' with nothing after it is
      // damage.
      if (outcome[2] != '=' || outcome.size() == 3) return std::nullopt;
      written = Unescaped(outcome.substr(3));
      if (!written) return std::nullopt;
    }
    review.outcomes.push_back({items[i], *code % 2 == 1, *written});
  }
  if (review.outcomes.empty()) return std::nullopt;
  return review;
}

// The reviews' outcomes of the listed items, and only reviews left with some that the record's
// times can hold.
std::vector<ItemReview> OfTheList(std::span<const ItemReview> reviews,
                                  const std::map<std::string, std::size_t>& index) {
  std::vector<ItemReview> kept;
  for (const ItemReview& r : reviews) {
    // Just the time and the outcomes are carried over, as the record keeps nothing else of a
    // review.
    ItemReview of{r.judged, {}};
    for (const ItemOutcome& o : r.outcomes) {
      if (index.contains(o.item.key)) of.outcomes.push_back(o);
    }
    // A review left without outcomes is dropped; ReadReview would count it as damaged.
    if (!of.outcomes.empty()) kept.push_back(std::move(of));
  }
  return kept;
}

// The earliest hour among all the times, so that offsets from it start near 0. Reviews at 3700 and
// 7300 seconds lie in hours 1 and 2; the base is 1 and their offsets are 100 and 3700. Times
// before 1970 are held at a base of 0.
std::int64_t BaseHour(std::span<const ItemState> folded, std::span<const ItemReview> reviews) {
  std::int64_t base = kMaxBase;
  for (const ItemState& s : folded) {
    base = std::min({base, HourOf(s.first_review), HourOf(s.last_review)});
    if (s.last_failed >= 0) base = std::min(base, HourOf(s.last_failed));
  }
  for (const ItemReview& r : reviews) base = std::min(base, FloorDiv(r.judged, 3600));
  return std::clamp(base, std::int64_t{0}, kMaxBase);
}

}  // namespace

std::string SuspendDataOf(std::span<const PracticeItem> items, std::span<const ItemReview> reviews,
                          std::size_t limit) {
  return SuspendDataOf(items, {}, reviews, limit);
}

std::string SuspendDataOf(std::span<const PracticeItem> items, std::span<const ItemState> folded,
                          std::span<const ItemReview> all_reviews, std::size_t limit) {
  const std::map<std::string, std::size_t> index = IndexOf(items);
  std::vector<ItemState> states;
  for (const ItemState& s : folded) {
    if (index.contains(s.item.key)) states.push_back(s);
  }
  // Settled before any text is made, since the range check, the review texts and the states all
  // count from it.
  const std::int64_t base = BaseHour(states, OfTheList(all_reviews, index));
  // A review past the times the record can hold (34 years on) is left out.
  std::vector<ItemReview> reviews;
  for (ItemReview& r : OfTheList(all_reviews, index)) {
    const std::int64_t offset = r.judged - base * 3600;
    // Each digit holds six bits, so five hold offsets below 2^30. Digits would cut a larger one
    // short without a sign.
    if (offset >= 0 && offset < (std::int64_t{1} << (6 * kTimeWidth)))
      reviews.push_back(std::move(r));
  }
  const std::string header = "V1;" + ListHash(items) + ";" + std::to_string(base);
  // Not even the header fits. The empty text reads back as an empty record without a notice.
  if (header.size() > limit) return {};
  std::vector<std::string> review_texts;
  std::size_t size = header.size();
  for (const ItemReview& r : reviews) {
    review_texts.push_back(ReviewText(r, index, base));
    // The 1 is the ';' before the entry.
    size += 1 + review_texts.back().size();
  }
  // Fold the oldest reviews until the rest and the states fit.
  std::set<std::string> kept;
  // The items that will need a state. A set, as an item costs one state however many folded
  // reviews name it.
  for (const ItemState& s : states) kept.insert(s.item.key);
  std::size_t fold = 0;
  // Folding can make the text longer at first. A review with one plain outcome frees 10
  // characters, but an item not yet kept adds 23; later reviews of that item then free 10 each. On
  // leaving the loop size is at most limit, since folding everything leaves the header alone.
  for (; fold < reviews.size() && size + kept.size() * (1 + kStateWidth) > limit; ++fold) {
    size -= 1 + review_texts[fold].size();
    for (const ItemOutcome& o : reviews[fold].outcomes) kept.insert(o.item.key);
  }
  ItemMemory memory;
  double last = 0;
  for (const ItemState& s : states) {
    memory.Restore(s);
    last = std::max(last, s.last_review);
  }
  // Adds just the folded reviews. The rest are written out below and reach the memory through
  // MemoryOfSuspended, so none is counted twice.
  AddInOrder(memory, std::span(reviews).first(fold), last);
  std::vector<std::pair<std::size_t, const ItemState*>> folded_states;
  for (const auto& [key, s] : memory.Items()) folded_states.emplace_back(index.at(key), &s);
  // When even the states cannot all fit, an item must go whole: those practised last stay, as
  // the ones most of the score and the next practice rest on.
  std::stable_sort(folded_states.begin(), folded_states.end(), [](const auto& a, const auto& b) {
    return a.second->last_review > b.second->last_review;
  });
  // With an 18-character header, no reviews left and a limit of 4096, this is 4078 / 23 = 177
  // states.
  const std::size_t room = (limit - size) / (1 + kStateWidth);
  if (folded_states.size() > room) folded_states.resize(room);
  // Back to list order, so the text does not depend on how the states were ranked. Indexes are
  // unique, so the pointers are never compared.
  std::sort(folded_states.begin(), folded_states.end());
  std::string text = header;
  for (const auto& [i, s] : folded_states) {
    text += ';';
    text += StateText(i, *s, base, memory.Answers());
  }
  for (std::size_t r = fold; r < reviews.size(); ++r) {
    text += ';';
    text += review_texts[r];
  }
  return text;
}

SuspendRead ReadSuspendData(std::string_view text, std::span<const PracticeItem> items) {
  SuspendRead read;
  if (text.empty()) return read;
  // Returns whatever has been gathered so far: nothing when the header is refused, the readable
  // entries when some are damaged.
  const auto notice = [&](std::string why) {
    read.notice = "Part of your record in the learning platform could not be read: " + why;
    return read;
  };
  std::vector<std::string_view> parts;
  // Yields at least one part even without a ';', so parts[0] exists. Empty parts are kept and
  // count as damaged entries.
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(';', at);
    parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  if (parts[0] != "V1") {
    const bool version = parts[0].size() > 1 && parts[0][0] == 'V' &&
                         std::all_of(parts[0].begin() + 1, parts[0].end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    return notice(version ? "it was written by another version of the program."
                          : "it was not written by this program.");
  }
  std::int64_t base = 0;
  // Three parts are enough, as a record may have no entries. The number must fill its whole part,
  // and an empty part is tested separately because from_chars would stop right at its end.
  if (parts.size() < 3 || parts[1].size() != 8 ||
      std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), base).ptr !=
          parts[2].data() + parts[2].size() ||
      parts[2].empty() || base < 0 || base > kMaxBase) {
    return notice("its beginning is damaged.");
  }
  // Nothing is kept here: with another list the indexes would name other items.
  if (parts[1] != ListHash(items)) {
    return notice("it was kept for another list of problems, and the course has changed since.");
  }
  std::map<std::size_t, std::size_t> state_of;  // a later state of an item replaces the earlier
  int damaged = 0;
  for (std::size_t p = 3; p < parts.size(); ++p) {
    if (auto review = ReadReview(parts[p], items, base)) {
      read.reviews.push_back(std::move(*review));
    } else if (auto state = ReadState(parts[p], items, base)) {
      // Maps the item's index to its place in read.folded, so a repeated state overwrites that
      // place rather than adding a second.
      const auto [it, added] = state_of.try_emplace(state->first, read.folded.size());
      if (added)
        read.folded.push_back(state->second);
      else
        read.folded[it->second] = state->second;
    } else {
      ++damaged;
    }
  }
  if (damaged > 0) {
    return notice(std::to_string(damaged) + (damaged == 1 ? " entry is" : " entries are") +
                  " damaged and left out; the rest is kept.");
  }
  return read;
}

// Takes the same steps as the folding in SuspendDataOf. The clock starts at the latest review of
// any state: if that is day 100, a review judged on day 99 counts as day 100.
ItemMemory MemoryOfSuspended(const SuspendRead& read) {
  ItemMemory memory;
  double last = 0;
  for (const ItemState& s : read.folded) {
    memory.Restore(s);
    last = std::max(last, s.last_review);
  }
  AddInOrder(memory, read.reviews, last);
  return memory;
}

}  // namespace valtoria
