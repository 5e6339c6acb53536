// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's record read back from any text a browser's storage could hand over: nothing
// throws or ends the program, every entry is read or counted as left out, and what is read is
// what this version writes (written again, it reads back the same, with nothing left out).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/stored_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const StoredRecord read = ReadStoredRecord(text);
  FUZZ_CHECK(read.left_out >= 0);
  FUZZ_CHECK((read.left_out > 0) == !StoredRecordNotice(read.left_out).empty());
  for (std::size_t i = 1; i < read.reviews.size(); ++i) {
    FUZZ_CHECK(read.reviews[i - 1].judged <= read.reviews[i].judged);
  }
  std::string again = "[";
  for (std::size_t i = 0; i < read.problems.size(); ++i) {
    if (i > 0) again += ",";
    again +=
        StoredEntryJson(i, read.problems[i], i == 0 ? read.reviews : std::vector<ItemReview>{});
  }
  again += "]";
  const StoredRecord reread = ReadStoredRecord(again);
  FUZZ_CHECK(reread.left_out == 0);
  FUZZ_CHECK(reread.problems == read.problems);
  FUZZ_CHECK(read.problems.empty() || reread.reviews == read.reviews);
  return 0;
}
