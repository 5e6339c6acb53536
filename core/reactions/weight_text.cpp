// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/weight_text.h"

#include <cstdio>
#include <cstdlib>

#include "core/state/fatal_error.h"

namespace valtoria {

std::string S42_Weight_Text(int weight) {
  if (weight == 0) return "  0.000";
  if (weight > 0 && weight <= 999999) {
    // "%6i", then a point before the last three characters; blanks among those become 0.
    char digits[8];
    FormatInto(digits, sizeof digits, "%6i", weight);
    std::string text(digits, 3);
    text += '.';
    for (int i = 3; i < 6; ++i) text += digits[i] == ' ' ? '0' : digits[i];
    return text;
  }
  // Outside the six-digit range nothing is dropped: every digit is shown, the text widens.
  char buffer[32];
  const long long magnitude = std::llabs(static_cast<long long>(weight));
  char number[32];
  FormatInto(number, sizeof number, "%s%lld.%03lld", weight < 0 ? "-" : "", magnitude / 1000,
             magnitude % 1000);
  FormatInto(buffer, sizeof buffer, "%7s", number);
  return buffer;
}

}  // namespace valtoria
