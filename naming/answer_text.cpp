// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "naming/answer_text.h"

#include "data/program_state.h"

namespace valtoria {

std::string WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

std::string LineBreaksAsBlanks(std::string_view text) {
  std::string judged;
  judged.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    judged += c == '\r' || c == '\n' ? ' ' : c;
  }
  return judged;
}

void PrepareAnswerTexts() {
  ProgramState& s = State();
  s.scsStudentResponseNLB = WithoutLeadingBlanks(s.scsStudentResponse);
  s.scsStudentResponseNoBlanks = WithoutBlanks(s.scsStudentResponse);
}

}  // namespace valtoria
