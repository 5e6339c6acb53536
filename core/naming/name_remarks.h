// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the name checker tells the student: every remark's words and whether it reports a
// fault, kept apart from the decisions in name_check.cpp, which only say which remark applies.
#pragma once

#include <string>
#include <string_view>

#include "core/naming/verdict.h"

namespace valtoria {

// How a typed name compares with one accepted form of the whole name.
enum class WholeNameMatch { kExact, kWrongCase, kExtraBlanks, kWrongCaseExtraBlanks, kDifferent };

// Where the cation part (an acid's name stem) stands in the answer, blanks ignored.
enum class CationFound { kAtStart, kAtStartWrongCase, kElsewhere, kMissing };

// Whether the anion part (an acid's word "acid") is in the answer.
enum class AnionFound { kExact, kWrongCase, kMissing };

namespace name_remarks {

// Line 1.
Remark WrongAnswer();
// The accepted verdict, naming the form the student matched.
Remark Accepted(WholeNameMatch match, std::string_view form);
// A charge mark typed in a name of Type I or III (name_type 301 or 303).
Remark NoRomanNumeral(int name_type);

// Text typed besides the parts, on line 1.
Remark Extra(std::string_view rest);
Remark AcidExtra(std::string_view rest);
// Every part is right but not in the right order.
Remark WrongOrder(std::string_view name);

// Line 2.
Remark Cation(CationFound found, std::string_view part);
Remark AcidNameIncorrect(std::string_view stem, std::string_view acid);
// A charge mark typed wrong (`mark_typed`) or not typed; `roman` the compound's own mark,
// `charge` the cation's charge.
Remark Charge(bool mark_typed, std::string_view roman, std::string_view symbol, int charge);

// A formula typed where a name is asked.
Remark FormulaTyped();
// A classical -ous/-ic name typed for the cation: `classical` the name, `names_stock` the Stock
// name it stands for, `right_charge` whether that is the compound's cation, `stock` the Stock
// name of the compound's cation.
Remark Classical(std::string_view classical, bool right_charge, std::string_view names_stock,
                 std::string_view stock);

// Line 3.
Remark Anion(AnionFound found, std::string_view part);
// Another ion of the book written in the anion's place ("perchlorate" for "chlorate").
Remark OtherAnion(std::string_view written, std::string_view part);
Remark ForgotAcid();

}  // namespace name_remarks

}  // namespace valtoria
