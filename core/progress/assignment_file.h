// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher chose for a package, kept beside its course as assignment.json: the part of
// the drill assigned and the share of the items a student must know to pass, if any.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/progress/assignment.h"

namespace valtoria {

inline constexpr std::string_view kAssignmentFileName = "assignment.json";

struct AssignmentChoice {
  AssignmentPart part = AssignmentPart::kNaming;
  std::optional<double> passing;  // 0..1
  bool operator==(const AssignmentChoice&) const = default;
};

// {"valtoria_assignment": 1, "part": "naming", "passing": 0.8}
std::string AssignmentFileText(const AssignmentChoice& choice);

// The choice read; a file that does not read leaves the naming drill without a passing share,
// and `fault` says what is wrong with it (empty when nothing is).
struct AssignmentRead {
  AssignmentChoice choice;
  std::string fault;
};
AssignmentRead ReadAssignmentFile(std::string_view text);

// "naming", "reactions", "both"; the part of the word, nothing for another.
std::string_view PartWord(AssignmentPart part);
std::optional<AssignmentPart> PartOfWord(std::string_view word);

}  // namespace valtoria
