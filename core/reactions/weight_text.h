// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The one text form of a weight held in thousandths (22990 -> " 22.990").
#pragma once

#include <string>

namespace valtoria {

// Seven characters for 0 to 999999, with the point before the last three digits. A larger
// weight keeps every digit and widens ("1203.600"); a negative one keeps its sign ("-0.001").
std::string S42_Weight_Text(int weight);

}  // namespace valtoria
