// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The Alt+letter a caption gets, which both shells show: a word's first letter first, never a
// letter another button of the screen has.
#include <gtest/gtest.h>

#include <string>

#include "core/templates/dialog_templates.h"

namespace valtoria {
namespace {

struct MnemonicCase {
  const char* label;
  const char* caption;
  const char* taken;
  int index;
};

class MnemonicTest : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicTest, PicksTheFreeLetter) {
  const MnemonicCase& c = GetParam();
  EXPECT_EQ(MnemonicIndex(c.caption, c.taken), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, MnemonicTest,
    ::testing::Values(MnemonicCase{"FirstLetter", "Generate", "", 0},
                      MnemonicCase{"NextWordWhenTaken", "Check Equation", "c", 6},
                      MnemonicCase{"TakenIgnoresCase", "Exit Pgm", "e", 5},
                      MnemonicCase{"InsideAWordWhenNoWordStartIsFree", "Back", "b", 1},
                      MnemonicCase{"AfterPunctuationStartsAWord", "Math-Answer", "m", 5},
                      MnemonicCase{"NoneWhenEveryLetterIsTaken", "OK", "ok", -1}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace valtoria
