// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress record a browser keeps for the web page: one entry per problem, written by this
// code as JSON and read back by it. What comes back is outside data: another version of the
// page, a write cut short or an extension may have left anything there, so every field is
// checked, and an entry or a review that is not as this version writes it is left out (and
// counted), never deleted: a later version may read it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/progress_record.h"

namespace valtoria {

// One problem of a run as the page stores it: the record and its judged answers' items.
std::string StoredEntryJson(std::size_t index, const ProblemRecord& record,
                            const std::vector<ItemReview>& reviews);

struct StoredRecord {
  std::vector<ProblemRecord> problems;  // of every course
  std::vector<ItemReview> reviews;      // every judged answer's items, oldest first
  int left_out = 0;                     // entries and reviews this version cannot read
};

// The entries as the page hands them over: a JSON array of the stored objects. An entry whose
// problem cannot be read is left out whole; a review that cannot be read, alone. An item of a
// kind this version does not know (a newer version's) is skipped without counting as damage. An
// entry without a course (kept before courses were) is the built-in books'; its reviews are of
// its course.
StoredRecord ReadStoredRecord(std::string_view json);

// What the student is told, once, when part of the record was left out; empty when none was.
std::string StoredRecordNotice(int left_out);

}  // namespace valtoria
