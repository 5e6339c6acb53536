// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms of the typed answer: without leading blanks, and without any blank; for the
// checks, with line breaks as blanks.
#include <gtest/gtest.h>

#include "core/engine/run_start.h"
#include "core/naming/answer_text.h"
#include "core/state/program_state.h"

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

// What every check and the reaction entry read: one preparation, line breaks as blanks.
TEST(AnswerTextTest, TheTypedAnswerIsPreparedOnceForEveryCheck) {
  const Case cases[] = {
      {"  iron (III) chloride\r\n", "iron (III) chloride ", "iron(III)chloride"},
      {"\nNa2SO4", "Na2SO4", "Na2SO4"},
      {"Na\tCl ", "Na\tCl ", "Na\tCl"},
      {"\r\n", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrepareTypedAnswer(c.typed), (TypedAnswer{c.no_leading_blanks, c.no_blanks}))
        << '"' << c.typed << '"';
  }
}

// Subscript digits (U+2080 to U+2089), typed or pasted, are read as the digits 0 to 9.
TEST(AnswerTextTest, SubscriptDigitsAreReadAsDigits) {
  const Case cases[] = {
      {"Fe\u2082(SO\u2084)\u2083", "Fe2(SO4)3", "Fe2(SO4)3"},
      {" H\u2082O ", "H2O ", "H2O"},
      {"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", "0123456789", "0123456789"},
      // Superscripts and cut-off sequences are not subscript digits.
      {"x\u00b2 \xE2\x82", "x\u00b2 \xE2\x82", "x\u00b2\xE2\x82"},
      {"\xE2\x82\x8A", "\xE2\x82\x8A", "\xE2\x82\x8A"},
      // Bytes that only make a subscript digit once the blanks are out read as one there, so
      // that the stored form prepared again is the same.
      {"\xE2\x82 \x81", "\xE2\x82 \x81", "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrepareTypedAnswer(c.typed), (TypedAnswer{c.no_leading_blanks, c.no_blanks}))
        << '"' << c.typed << '"';
  }
}

TEST(AnswerTextTest, CaseAndBlanksAreAsciiOnly) {
  EXPECT_EQ(Upper("Fe2(so4)3 \xC3\xA9"), "FE2(SO4)3 \xC3\xA9");
  EXPECT_EQ(Lower("(III) \xC3\x89"), "(iii) \xC3\x89");
  EXPECT_TRUE(IsBlankOnly(""));
  EXPECT_TRUE(IsBlankOnly("   "));
  EXPECT_FALSE(IsBlankOnly(" \t "));
  EXPECT_EQ(TrimBlanks("  Na Cl  "), "Na Cl");
  EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace valtoria
