// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory of every practice item, derived from the record's judged answers: the record stays
// the one truth, and the memory is read off it whenever it is needed.
#pragma once

#include <cstdint>
#include <span>

#include "core/practice/item_memory.h"
#include "core/progress/progress_record.h"

namespace valtoria {

// Days since 1970-01-01 in local time, so that a day of the memory is the student's own day.
double LocalDays(std::int64_t seconds);

// The memory after the reviews, in the order given.
ItemMemory MemoryOf(std::span<const ItemReview> reviews);

}  // namespace valtoria
