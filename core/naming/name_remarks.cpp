// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/name_remarks.h"

#include <string>

#include "core/state/codes.h"

namespace valtoria::name_remarks {

namespace {

// Builds the wording of each remark and marks it as plain text or as a fault, leaving the choice
// of remark to the caller. The public functions put their text together with Join, or by appending
// to a string, and wrap it in Black (kNormal) or Red (kFault). Nothing is kept between calls, so
// they can be called in any order.
Remark Black(std::string text) {
  return Remark{std::move(text), TextRole::kNormal};
}

Remark Red(std::string text) {
  return Remark{std::move(text), TextRole::kFault};
}

// Copies the first view into a string and appends the second, so the result owns its text and the
// views need to live only for the call.
std::string Join(std::string_view a, std::string_view b) {
  std::string joined(a);
  joined += b;
  return joined;
}

// The charge as printf's "%+d" writes it; the magnitude is taken unsigned, so that the most
// negative int has one too.
std::string SignedNumber(int n) {
  // Subtracting from 0u wraps around to the magnitude without signed overflow: -3 gives 3 and
  // prints "-3". Zero takes the plus sign and prints "+0".
  const unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  std::string text(1, n < 0 ? '-' : '+');
  text += std::to_string(magnitude);
  return text;
}

constexpr char kWrongAnswer[] = "***** WRONG ANSWER *****";

}  // namespace

Remark WrongAnswer() {
  return Red(kWrongAnswer);
}

// Every value except NAME_TYPE_I gets the Type III wording, so the caller must pass only those two
// types.
Remark NoRomanNumeral(int name_type) {
  return Red(name_type == NAME_TYPE_I ? ": TYPE I No Roman Numerals"
                                      : ": TYPE III no Roman Numerals");
}

// Extra blanks alone stay in the normal role, while a difference in case makes the remark a fault.
// `form` is quoted for every inexact match.
Remark Accepted(WholeNameMatch match, std::string_view form) {
  switch (match) {
    case WholeNameMatch::kExact:
      return Black("CORRECT ANSWER");
    case WholeNameMatch::kWrongCase:
      return Red(Join("RIGHT ANSWER: BUT incorrect case, should be: ", form));
    case WholeNameMatch::kExtraBlanks:
      return Black(Join("CORRECT ANSWER, watch extra blanks spaces, should be: ", form));
    case WholeNameMatch::kWrongCaseExtraBlanks:
      return Red(Join("WRONG ANSWER: incorrect case, extra blanks, should be: ", form));
    // Leaves the switch for the shared return below. Without a default label, compilers can warn
    // when a new enumerator is not handled.
    case WholeNameMatch::kDifferent:
      break;
  }
  return Red(kWrongAnswer);
}

Remark Extra(std::string_view rest) {
  return Red(Join(Join(", Extra  is: '", rest), "'"));
}

Remark AcidExtra(std::string_view rest) {
  return Red(Join(Join(",Name & Acid are there, Extra  is: '", rest), "'"));
}

Remark WrongOrder(std::string_view name) {
  return Red(Join(", Wrong Order, should be: ", name));
}

Remark Cation(CationFound found, std::string_view part) {
  switch (found) {
    case CationFound::kAtStart:
      return Black(" Cation is correct");
    case CationFound::kAtStartWrongCase:
      return Red(Join(" Cation is correct, Wrong Case, Should be: ", part));
    case CationFound::kElsewhere:
      return Red(" Cation is correct, Wrong Case Wrong Place");
    case CationFound::kMissing:
      break;
  }
  return Red(Join(" Cation is NOT correct, Should be: ", part));
}

Remark AcidNameIncorrect(std::string_view stem, std::string_view acid) {
  return Red(Join(Join(Join(" Name is Incorrect, should be: ", stem), " "), acid));
}

Remark Charge(bool mark_typed, std::string_view roman, std::string_view symbol, int charge) {
  // `mark_typed` picks only the opening, which ends in a quote that the next pieces close. With
  // false, "II", "Fe" and 2 the text is ": TYPE II needs Roman Numeral 'II' for 'Fe' '+2'".
  std::string text =
      mark_typed ? ": Incorrect Roman Numeral should be '" : ": TYPE II needs Roman Numeral '";
  text += roman;
  text += "' for '";
  text += symbol;
  text += "' '";
  text += SignedNumber(charge);
  text += "'";
  return Red(std::move(text));
}

Remark FormulaTyped() {
  return Red(" A NAME is asked: you typed a formula");
}

Remark Classical(std::string_view classical, bool right_charge, std::string_view names_stock,
                 std::string_view stock) {
  std::string text = Join(Join(" Cation '", classical), "' is the classical name");
  // `names_stock` is used only when the charge is wrong: "ferrous" for iron(III) ends "is the
  // classical name of iron(II), wrong charge: write iron(III)".
  if (right_charge) return Red(Join(Join(text, ": this course writes "), stock));
  text = Join(Join(text, " of "), names_stock);
  return Red(Join(Join(text, ", wrong charge: write "), stock));
}

Remark Anion(AnionFound found, std::string_view part) {
  switch (found) {
    case AnionFound::kExact:
      return Black("Anion is correct");
    case AnionFound::kWrongCase:
      return Red(Join("Anion is correct, Wrong Case, Should be: ", part));
    case AnionFound::kMissing:
      break;
  }
  return Red(Join("Anion is NOT correct, Should be: ", part));
}

Remark OtherAnion(std::string_view written, std::string_view part) {
  return Red(
      Join(Join(Join("Anion is NOT correct: ", written), " is another ion, Should be: "), part));
}

Remark ForgotAcid() {
  return Red(": Name is correct, forgot \"ACID\"");
}

}  // namespace valtoria::name_remarks
