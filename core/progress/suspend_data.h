// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The assignment's record as a learning platform keeps it for the package: a short text of
// printable ASCII within the platform's limit, however long the student practises. Items are
// named by their place in the assignment's list, with a hash of the list's keys so that a
// changed course is told; when the reviews outgrow the limit the oldest are folded into each
// item's state at that point, which the memory goes on from as from the reviews themselves.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/practice/item_memory.h"
#include "core/progress/progress_record.h"

namespace valtoria {

// What a record read back holds: the states its older reviews were folded into, the reviews
// after them (judged time and outcomes only), and a notice for the student when part of it
// could not be read (empty otherwise).
struct SuspendRead {
  std::vector<ItemState> folded;
  std::vector<ItemReview> reviews;
  std::string notice;
};

// The reviews of the items, within `limit` characters (the platform's: 4,096 or 64,000).
// Outcomes of items not in the list are left out.
std::string SuspendDataOf(std::span<const PracticeItem> items, std::span<const ItemReview> reviews,
                          std::size_t limit);
// The same going on from states already folded (a record read back).
std::string SuspendDataOf(std::span<const PracticeItem> items, std::span<const ItemState> folded,
                          std::span<const ItemReview> reviews, std::size_t limit);

// Whatever the text: what can be read is kept, each entry on its own; nothing throws.
SuspendRead ReadSuspendData(std::string_view text, std::span<const PracticeItem> items);

// The memory from the folded states, then the reviews in their order.
ItemMemory MemoryOfSuspended(const SuspendRead& read);

}  // namespace valtoria
