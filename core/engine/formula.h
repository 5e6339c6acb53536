// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The formula of the compound just named: cation part, anion part, the whole.
#pragma once

#include <string>

namespace valtoria {

// Atoms of the metal that one symbol carries: the number its symbol ends with ("Hg2" -> 2),
// 1 when it ends in a letter.
int AtomsInSymbol(const std::string& symbol);

// A part is enclosed in parentheses when more than one unit is written and the symbol is a
// group: a polyatomic ion (any marker but MARK_NO) or a symbol that ends in a digit, so that
// the count cannot run into the symbol's own digits ("(Hg2)3", never "Hg23").
bool NeedsParentheses(const std::string& symbol, int poly_atomic, int count);

void Calculate_Chemical_Formula();

}  // namespace valtoria
