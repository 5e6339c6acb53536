// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// How the core says what it paints: what a text is and what it sits on, never a colour. The
// shell's palette turns each into a colour.
#pragma once

#include <array>

namespace valtoria {

// The sizes of every text a student can choose, in percent of the normal size, normal first.
inline constexpr std::array<int, 4> kTextSizes = {100, 125, 150, 200};
inline constexpr int kNormalTextSize = kTextSizes.front();

// What a painted text is.
enum class TextRole {
  kNormal,  // labels, the student's own entries, a judgement that finds nothing wrong
  kFault,   // a wrong answer, a remark on a mistake, a wrong entry
  kGiven,   // what the program gives: given values, revealed answers, its guidance
  kBlank,   // blanks that only wipe, in the colour of what they are painted on
};

// What a painted rectangle's background is.
enum class Backdrop {
  kScreen,  // the screen's own background
  kField,   // an entry field
};

// The style a line of text is painted in: its role and its main font's size in tenths of a
// point.
struct TextStyle {
  TextRole role = TextRole::kNormal;
  int tenths = 300;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace valtoria
