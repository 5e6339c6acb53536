// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/answer_text.h"

#include "core/state/program_state.h"

namespace valtoria {

std::string SubscriptDigitsAsDigits(std::string_view text) {
  // U+2080 to U+2089 are the bytes E2 82 80 to E2 82 89.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::string read;
  read.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 2 < text.size() && byte(i) == 0xE2 && byte(i + 1) == 0x82 && byte(i + 2) >= 0x80 &&
        byte(i + 2) <= 0x89) {
      read += static_cast<char>('0' + (byte(i + 2) - 0x80));
      i += 2;
    } else {
      read += text[i];
    }
  }
  return read;
}

TypedAnswer PrepareTypedAnswer(std::string_view typed) {
  const std::string judged = SubscriptDigitsAsDigits(LineBreaksAsBlanks(typed));
  // Taking the blanks out can join the bytes of a broken sequence into a subscript digit: read
  // that too, so that a prepared answer prepared again stays as it is.
  return TypedAnswer{WithoutLeadingBlanks(judged), SubscriptDigitsAsDigits(WithoutBlanks(judged))};
}

void PrepareAnswerTexts() {
  ProgramState& s = State();
  s.scsStudentResponseNLB = WithoutLeadingBlanks(s.scsStudentResponse);
  s.scsStudentResponseNoBlanks = WithoutBlanks(s.scsStudentResponse);
}

}  // namespace valtoria
