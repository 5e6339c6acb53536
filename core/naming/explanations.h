// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// "Show WHY": the lines that walk a student from the name of the compound on screen to its
// formula (topics 1004 to 1007), or from the formula to the name (1008 to 1011). The help
// window writes the topic's heading; these are the lines that follow it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine/compound.h"
#include "core/state/program_state.h"

namespace valtoria {

using ExplanationLines = std::vector<std::string>;

// The words the explanations count with.
struct CountWords {
  // Element n names the count n ("One" to "Five").
  const std::array<std::string, 6>& numbers;
  // Element n - 1 is the Greek prefix of the count n.
  const std::array<std::string, 10>& prefixes;
};

inline CountWords CountWordsOf(const ProgramState& s) {
  return CountWords{s.csNumbers, s.csPrefix};
}

// The lines of a name-to-structure topic (1004 to 1007) for the compound; fatal for a count
// the words cannot name and for another topic.
ExplanationLines NameToStructureLines(int topic, const Compound& c, const CountWords& words);

// The lines of a structure-to-name topic (1008 to 1011); fatal as above.
ExplanationLines StructureToNameLines(int topic, const Compound& c, const CountWords& words);

}  // namespace valtoria
