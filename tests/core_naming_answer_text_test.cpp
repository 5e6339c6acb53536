// The forms of the typed answer: without leading blanks, and without any blank; for the
// checks, with line breaks as blanks.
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
