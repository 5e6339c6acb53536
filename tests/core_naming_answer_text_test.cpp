// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms of the typed answer: without leading blanks, and without any blank.
#include <gtest/gtest.h>

#include "data/program_state.h"
#include "naming/answer_text.h"

namespace valtoria {
namespace {

struct Case {
  const char* typed;
  const char* no_leading_blanks;
  const char* no_blanks;
};

TEST(AnswerTextTest, OnlyBlanksCountAsBlanks) {
  const Case cases[] = {
      {"iron (III) chloride", "iron (III) chloride", "iron(III)chloride"},
      {"   Fe2O3  ", "Fe2O3  ", "Fe2O3"},
      {"", "", ""},
      {"    ", "", ""},
      {" \tNaCl", "\tNaCl", "\tNaCl"},
      {"\n NaCl\n", "\n NaCl\n", "\nNaCl\n"},
  };
  for (const Case& c : cases) {
    RestoreProcessStartState();
    State().scsStudentResponse = c.typed;
    PrepareAnswerTexts();
    EXPECT_EQ(State().scsStudentResponseNLB, c.no_leading_blanks) << '"' << c.typed << '"';
    EXPECT_EQ(State().scsStudentResponseNoBlanks, c.no_blanks) << '"' << c.typed << '"';
    EXPECT_EQ(State().scsStudentResponse, c.typed);
  }
}

TEST(AnswerTextTest, ForJudgingEachLineBreakIsOneBlank) {
  const std::pair<const char*, const char*> cases[] = {
      {"NaCl\n", "NaCl "}, {"\nNa\rCl\r\n", " Na Cl "}, {"Na\n\nCl", "Na  Cl"},
      {"\r\n\r\n", "  "},  {"Na\tCl", "Na\tCl"},        {"", ""},
  };
  for (const auto& [typed, judged] : cases) EXPECT_EQ(LineBreaksAsBlanks(typed), judged);
}

}  // namespace
}  // namespace valtoria
