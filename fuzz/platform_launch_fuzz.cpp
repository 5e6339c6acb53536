// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learning platform hands the package at launch, from any text: lines for the mode, the
// credit, the passing score, suspend_data and the objectives' ids, and the assignment's file.
// Nothing throws; every value set is printable ASCII, suspend_data within the version's limit,
// and no objective id is set twice or where the platform already has one.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/item_progress.h"
#include "core/progress/platform_session.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace valtoria;

std::vector<PracticeItem> FuzzItems() {
  std::vector<PracticeItem> items;
  for (int i = 0; i < 30; ++i) {
    items.push_back({static_cast<ItemKind>(i % 11), "item " + std::to_string(i), "label"});
  }
  return items;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool Printable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

void Check(ScormVersion version, const PlatformLaunch& launch, const AssignmentChoice& choice) {
  static const std::vector<PracticeItem> items = FuzzItems();
  PlatformSession session(version, choice, items, launch);
  std::vector<PlatformValue> values = session.Report(session.Record().reviews, 20000);
  for (PlatformValue& v : session.Closing(session.Record().reviews, 20001, 99)) {
    values.push_back(std::move(v));
  }
  std::set<std::string> ids;
  for (const PlatformValue& v : values) {
    if (v.element.ends_with(".id")) {
      FUZZ_CHECK(ids.insert(v.element).second);
      // "cmi.objectives.N.id": only after the platform's own.
      FUZZ_CHECK(std::stoul(v.element.substr(15)) >= launch.objective_ids.size());
    }
    if (v.element == "cmi.suspend_data") {
      FUZZ_CHECK(v.value.size() <= ElementsOf(version).suspend_limit);
    } else if (!v.element.ends_with(".id")) {
      FUZZ_CHECK(Printable(v.value));
    }
    FUZZ_CHECK(Printable(v.element));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzPlatform platform;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = Lines(text);
  const auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  PlatformLaunch launch{line(0), line(1), line(2), line(3), {}};
  for (std::size_t i = 4; i + 1 < lines.size() && i < 40; ++i)
    launch.objective_ids.push_back(lines[i]);
  const AssignmentRead assignment = ReadAssignmentFile(lines.back());
  FUZZ_CHECK(assignment.fault.empty() || assignment.fault.starts_with("it"));
  Check(ScormVersion::k12, launch, assignment.choice);
  Check(ScormVersion::k2004, launch, assignment.choice);
  return 0;
}
