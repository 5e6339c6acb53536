// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/item_progress.h"

#include <algorithm>
#include <ctime>

namespace valtoria {

double LocalDays(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<double>(seconds + local.tm_gmtoff) / 86400.0;
}

ItemMemory MemoryOf(std::span<const ItemReview> reviews) {
  ItemMemory memory;
  double last = 0;
  for (const ItemReview& r : reviews) {
    // A clock set back between two answers must not make time run backwards.
    last = std::max(last, LocalDays(r.judged));
    memory.Add(last, r.outcomes);
  }
  return memory;
}

}  // namespace valtoria
