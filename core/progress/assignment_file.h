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

// The choice a teacher makes on the course maker's form: the part's word, and the passing share
// typed in percent (none for an empty field, NaN for what is no number). A share must be 0 to
// 100; `fault` names the field and says what is wrong (empty when nothing is), and the choice
// is then the default one.
AssignmentRead AssignmentOfForm(std::string_view part, std::optional<double> percent);

// "naming", "reactions", "both"; the part of the word, nothing for another.
std::string_view PartWord(AssignmentPart part);
std::optional<AssignmentPart> PartOfWord(std::string_view word);

}  // namespace valtoria
