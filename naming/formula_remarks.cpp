// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "naming/formula_remarks.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/codes.h"

namespace valtoria::formula_remarks {

namespace {

// The colour carries the judgement: among these remarks black marks only what is right in both
// form and place, and everything else is red. PlainlyCorrect in formula_check.cpp reads the colour
// of a line in the same way.
constexpr ColorRef kBlack = COLOR_BLACK;
constexpr ColorRef kRed = COLOR_FAULT_RED;

Remark Black(std::string text) {
  return Remark{std::move(text), kBlack};
}

Remark Red(std::string text) {
  return Remark{std::move(text), kRed};
}

// A default-made Wording is empty red text. The complete tables hold one in their last row, so a
// missing complete half gives an empty remark; the caller is to ask for the matching subscript
// half instead.
struct Wording {
  std::string_view text;  // "%d" stands for the number of ions
  ColorRef color = kRed;
  bool names_half = false;  // followed by the half as it should be typed
};

// One remark for each place, in the order of `Place`.
using Remarks = std::array<Wording, 5>;

// Rows are picked by position alone, so reordering them or the values of `Place` would change the
// remarks without a compile error.
constexpr Remarks kOneCation = {{
    {" CATION Correct", kBlack, false},
    {" CATION Correct, Wrong Location ", kRed, false},
    {" CATION Correct, Wrong Case, should be: ", kRed, true},
    {" CATION Correct, Wrong Case & Location, should be: ", kRed, true},
    {" CATION is Not Correct, It Should Be:  ", kRed, true},
}};

// A missing complete cation is diagnosed by its symbol (kCationSubscript).
constexpr Remarks kCompleteCation = {{
    {" Complete CATION Correct ", kBlack, false},
    {" Complete CATION Correct, Wrong Location ", kRed, false},
    {" Complete CATION Correct, Wrong Case, should be: ", kRed, true},
    {" Complete CATION Correct, Wrong Case & Location, should be: ", kRed, true},
    {},
}};

// Here the place is that of the bare symbol, so even the first row is red: the symbol is right but
// its count is not. With count 3 and half Ca3, that row reads " CATION Correct, No '3' Subscript,
// should be: Ca3".
constexpr Remarks kCationSubscript = {{
    {" CATION Correct, No '%d' Subscript, should be: ", kRed, true},
    {" CATION Correct, Wrong Location, No %d Subscript should be: ", kRed, true},
    {" CATION Correct, Wrong Case, No '%d' Subscript: ", kRed, true},
    {" CATION Correct, Wrong Case & Location, No '%d' Subscript: ", kRed, true},
    {" CATION is Incorrect, Should be: ", kRed, true},
}};

// The anion belongs after the cation: at the front it is misplaced.
constexpr Remarks kOneAnion = {{
    {" ANION Correct, Wrong Location ", kRed, false},
    {" ANION Correct ", kBlack, false},
    {" ANION Correct, Wrong Location and Case, should be: ", kRed, true},
    {" ANION Correct, Wrong Case, should be: ", kRed, true},
    {" ANION is Not Correct, should be: ", kRed, true},
}};

// A missing complete anion is diagnosed by its symbol (kAnionSubscript).
constexpr Remarks kCompleteAnion = {{
    {" Complete Anion Correct, Wrong Location ", kRed, false},
    {" Complete Anion Correct ", kBlack, false},
    {" Complete Anion Correct, Wrong Location and Case, should be: ", kRed, true},
    {" Complete Anion Correct, Wrong Case, should be: ", kRed, true},
    {},
}};

// As in the other anion tables, the first row is the misplaced one and the second the proper
// place. The second row has no %d, so the count goes unused there.
constexpr Remarks kAnionSubscript = {{
    {" ANION Correct, Wrong Location, No '%d' Subscript: ", kRed, true},
    {"ANION Correct, Subscript Wrong, Should be: ", kRed, true},
    {" ANION Correct, Wrong Case & Location, No '%d' subscript, should be ", kRed, true},
    {" ANION Correct, Wrong Case, No '%d' Subscript: ", kRed, true},
    {" ANION is Incorrect, Should Be: ", kRed, true},
}};

// In the order of `FormulaHalf`.
constexpr std::array<const Remarks*, 6> kHalves = {&kOneCation, &kCompleteCation, &kCationSubscript,
                                                   &kOneAnion,  &kCompleteAnion,  &kAnionSubscript};

}  // namespace

// Extra blanks are red although Validate_Answer_Formulae accepts such an answer, so red alone does
// not mean refused.
Remark Whole(FormulaMatch match) {
  switch (match) {
    case FormulaMatch::kExact:
      return Black("CORRECT ANSWER");
    case FormulaMatch::kExtraBlanks:
      return Red("ALMOST Correct ANSWER, Extra Blanks");
    case FormulaMatch::kDifferent:
      break;
  }
  // Standing after the switch rather than in a default, this lets a compiler warn about an
  // unhandled enumerator, while an unlisted value still reads as wrong.
  return Red("***** WRONG ANSWER *****");
}

Remark NameTyped() {
  return Red(" A FORMULA is asked: you typed a name");
}

// `half` picks the table and `place` the row. Neither index is checked, so a new FormulaHalf needs
// its entry in kHalves and a new Place a row in each table.
Remark Half(FormulaHalf half, Place place, std::string_view formula_half, int count) {
  const Wording& w = (*kHalves[static_cast<std::size_t>(half)])[static_cast<std::size_t>(place)];
  std::string text(w.text);
  // Only the first %d is filled in; a wording without one stays as it is.
  if (const std::size_t at = text.find("%d"); at != std::string::npos) {
    text.replace(at, 2, std::to_string(count));
  }
  // Added after the count, so the search above sees only the table's own wording.
  if (w.names_half) text += formula_half;
  return Remark{std::move(text), w.color};
}

// For H2SO4 typed as SO4H2, x is H2 and the text in front is SO4, which gives " Acid Cation is
// 'H2', Wrong Location , Extra is: 'SO4'".
Remark Hydrogen(HydrogenFault fault, std::string_view x, std::string_view h,
                std::string_view typed_in_front) {
  const std::string quoted = "'" + std::string(x) + "'";
  // Empty text in front drops the whole suffix, so no empty quotes are shown. Only the location
  // faults use it, since a part at the front has nothing before it.
  const std::string extra =
      typed_in_front.empty() ? std::string() : ", Extra is: '" + std::string(typed_in_front) + "'";
  switch (fault) {
    case HydrogenFault::kNone:
      return Black(" Acid Cation " + quoted + " Correct");
    case HydrogenFault::kWrongCase:
      return Red(" " + quoted + " is Correct, Wrong Case ");
    case HydrogenFault::kWrongLocation:
      return Red(" Acid Cation is " + quoted + ", Wrong Location " + extra);
    case HydrogenFault::kWrongSubscript:
      return Red(" Acid Cation is " + quoted + ", Wrong Subscript");
    case HydrogenFault::kWrongSubscriptAndLocation:
      return Red(" Acid Cation is " + quoted + ", Wrong Subscript, Wrong Location" + extra);
    case HydrogenFault::kWrongCaseAndLocation:
      return Red(" Acid Cation is " + quoted + ", Wrong Case, Wrong Location" + extra);
    case HydrogenFault::kMissing:
      break;
  }
  return Red(" Acid Cation is Not Correct, should be: " + std::string(h));
}

// Unlike the text in front of the hydrogen, `after` is not tested for being empty: the fault alone
// decides whether it is shown. For H2SO4x it is x, giving "Acid Anion 'SO4' Correct, But Extra =
// x".
Remark AcidAnion(AcidAnionFault fault, std::string_view y, std::string_view after) {
  const std::string quoted = "'" + std::string(y) + "'";
  switch (fault) {
    case AcidAnionFault::kNone:
      return Black("Acid Anion " + quoted + " Correct");
    case AcidAnionFault::kTypedAfter:
      return Red("Acid Anion " + quoted + " Correct, But Extra = " + std::string(after));
    case AcidAnionFault::kWrongLocation:
      return Red(" Acid Anion " + quoted + " Correct, Wrong Location ");
    case AcidAnionFault::kWrongCaseAndLocation:
      return Red("Acid Anion " + quoted + " Correct, Wrong Location and Case");
    case AcidAnionFault::kWrongCaseAndLocationTypedAfter:
      return Red("Acid Anion " + quoted +
                 " Correct, Wrong Location and Case, Extra is: " + std::string(after));
    case AcidAnionFault::kWrongCase:
      // Text after the anion is not named in this case, even if passed.
      return Red(" Acid Anion " + quoted + " Correct, Wrong Case");
    case AcidAnionFault::kMissing:
      break;
  }
  return Red(" Acid Anion " + quoted + " is Not Correct, should be: " + std::string(y));
}

// Opens with a comma because it continues a remark already on the line. Empty text would show as
// empty quotes; NameWhatWasAdded names the whole formula in that case.
Remark TypedBesides(std::string_view added) {
  return Red(", Extra is: '" + std::string(added) + "'");
}

Remark ShouldBe(std::string_view formula) {
  return Red(", should be: " + std::string(formula));
}

}  // namespace valtoria::formula_remarks
