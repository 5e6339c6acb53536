// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/assignment_file.h"

#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace valtoria {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Writes and reads the assignment's JSON file, and checks the same choice when it comes from a
// form. One table of words serves both directions, so what PartWord writes PartOfWord reads back.
// Both readers start from a default choice and fill it in only once the checks have passed;
// otherwise they return it untouched with a fault text.
constexpr std::array<std::pair<AssignmentPart, std::string_view>, 3> kPartWords = {{
    {AssignmentPart::kNaming, "naming"},
    {AssignmentPart::kReactions, "reactions"},
    {AssignmentPart::kBoth, "both"},
}};

// Read as the course files are, so that the page's core holds one JSON reader.
std::string ChoiceFault(const json& file, AssignmentChoice& choice) {
  // Only an object has members to find; for any other JSON the end iterator stands for a missing
  // version, so an array or a bare number is refused here too.
  const auto version = file.is_object() ? file.find("valtoria_assignment") : file.end();
  if (version == file.end() || !version->is_number_integer() || *version != 1) {
    return "it is not an assignment of this version";
  }
  if (const auto part = file.find("part"); part != file.end()) {
    // The type is checked first because get throws on a value that is no string.
    const auto read = part->is_string() ? PartOfWord(part->get<std::string>()) : std::nullopt;
    if (!read) return "its part is not \"naming\", \"reactions\" or \"both\"";
    choice.part = *read;
  }
  if (const auto passing = file.find("passing"); passing != file.end() && !passing->is_null()) {
    if (!passing->is_number() || *passing < 0 || *passing > 1) {
      return "its passing share is not a number from 0 to 1";
    }
    choice.passing = passing->get<double>();
  }
  return "";
}

}  // namespace

std::string_view PartWord(AssignmentPart part) {
  for (const auto& [p, word] : kPartWords) {
    if (p == part) return word;
  }
  return "";
}

std::optional<AssignmentPart> PartOfWord(std::string_view word) {
  for (const auto& [p, w] : kPartWords) {
    if (w == word) return p;
  }
  return std::nullopt;
}

std::string AssignmentFileText(const AssignmentChoice& choice) {
  ordered_json file = {{"valtoria_assignment", 1}, {"part", PartWord(choice.part)}};
  if (choice.passing) file["passing"] = *choice.passing;
  return file.dump(2) + "\n";
}

AssignmentRead AssignmentOfForm(std::string_view part, std::optional<double> percent) {
  AssignmentRead read;
  const std::optional<AssignmentPart> chosen = PartOfWord(part);
  if (!chosen) {
    read.fault = "What the assignment practises: choose naming, reactions or both.";
  } else if (percent && std::isnan(*percent)) {
    // NaN has its own branch: it is neither below 0 nor above 100, so the range check would let it
    // through.
    read.fault = "The passing share: it is not a number.";
  } else if (percent && (*percent < 0 || *percent > 100)) {
    read.fault = "The passing share: it is a percentage from 0 to 100, or empty for none.";
  } else {
    read.choice.part = *chosen;
    if (percent) read.choice.passing = *percent / 100;
  }
  return read;
}

AssignmentRead ReadAssignmentFile(std::string_view text) {
  AssignmentRead read;
  // With exceptions turned off, bad text comes back as a discarded value instead of a throw.
  const json file = json::parse(text, nullptr, false);
  AssignmentChoice choice;
  read.fault = file.is_discarded() ? "it is not JSON" : ChoiceFault(file, choice);
  // ChoiceFault can set the part before it refuses the share, so its choice is copied only when
  // there is no fault: part "both" with passing 2 leaves the naming default.
  if (read.fault.empty()) read.choice = choice;
  return read;
}

}  // namespace valtoria
