// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A learning platform's suspend_data read from any text: nothing throws, whatever is read writes
// back within the limit as printable ASCII and reads again whole, with no notice.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/suspend_data.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace valtoria;

std::vector<PracticeItem> FuzzItems() {
  std::vector<PracticeItem> items;
  for (int i = 0; i < 40; ++i) {
    items.push_back({static_cast<ItemKind>(i % 11), "item " + std::to_string(i), "label"});
  }
  return items;
}

bool SameState(const ItemState& a, const ItemState& b) {
  return a.item == b.item && a.memory.stability == b.memory.stability &&
         a.memory.difficulty == b.memory.difficulty && a.first_review == b.first_review &&
         a.last_review == b.last_review && a.last_failed == b.last_failed &&
         a.failed_answer == b.failed_answer && a.reviews == b.reviews && a.lapses == b.lapses;
}

std::vector<ItemState> ByKey(std::vector<ItemState> states) {
  std::sort(states.begin(), states.end(),
            [](const ItemState& a, const ItemState& b) { return a.item.key < b.item.key; });
  return states;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzPlatform platform;
  static const std::vector<PracticeItem> items = FuzzItems();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SuspendRead read = ReadSuspendData(text, items);
  FUZZ_CHECK(read.notice.empty() || read.notice.back() == '.');
  const std::string again = SuspendDataOf(items, read.folded, read.reviews, 64000);
  FUZZ_CHECK(again.size() <= 64000);
  FUZZ_CHECK(std::all_of(again.begin(), again.end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
  const SuspendRead reread = ReadSuspendData(again, items);
  FUZZ_CHECK(reread.notice.empty());
  FUZZ_CHECK(reread.reviews == read.reviews);
  const std::vector<ItemState> before = ByKey(read.folded), after = ByKey(reread.folded);
  FUZZ_CHECK(before.size() == after.size());
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    FUZZ_CHECK(SameState(before[i], after[i]));
  }
  // A small limit folds and drops, but what it writes still reads with no notice.
  const std::string small = SuspendDataOf(items, read.folded, read.reviews, 300);
  FUZZ_CHECK(small.size() <= 300 && ReadSuspendData(small, items).notice.empty());
  MemoryOfSuspended(reread);
  return 0;
}
