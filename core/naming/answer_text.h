// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The typed answer in the forms the checks compare, prepared once for every check.
#pragma once

#include <string>
#include <string_view>

#include "core/base/text.h"

namespace valtoria {

// The answer as the checks read it; a line break counts as a blank, since the answer box keeps
// a Return typed after the answer, and a subscript digit (U+2080 to U+2089, pasted "Fe₂O₃") is
// read as its digit.
struct TypedAnswer {
  std::string nlb;        // without the blanks in front (the form of scsStudentResponseNLB)
  std::string no_blanks;  // without any blank (the form of scsStudentResponseNoBlanks)
  friend bool operator==(const TypedAnswer&, const TypedAnswer&) = default;
};

TypedAnswer PrepareTypedAnswer(std::string_view typed);

// The text with each subscript digit, in UTF-8, turned into the digit.
std::string SubscriptDigitsAsDigits(std::string_view text);

// scsStudentResponseNLB and scsStudentResponseNoBlanks from scsStudentResponse, as the crash
// report shows them: here a line break stays as it was typed.
void PrepareAnswerTexts();

}  // namespace valtoria
