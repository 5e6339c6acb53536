// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/formula_remarks.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/base/text.h"

namespace valtoria::formula_remarks {

namespace {

// The remark reports the half as plainly correct, or a fault.
constexpr TextRole kRight = TextRole::kNormal;
constexpr TextRole kWrong = TextRole::kFault;

// Takes the text by value and moves it on, so a string just built by `Joined` is not copied again.
Remark Black(std::string text) {
  return Remark{std::move(text), TextRole::kNormal};
}

// The fault role marks the remark, not the verdict: an answer accepted with extra blanks also gets
// it.
Remark Red(std::string text) {
  return Remark{std::move(text), TextRole::kFault};
}

// The views point at string literals, which outlive every use. An entry left as `{}` has no text,
// the fault role and no half after it.
struct Wording {
  std::string_view text;  // "%d" stands for the number of ions
  TextRole role = kWrong;
  bool names_half = false;  // followed by the half as it should be typed
};

// One remark for each place, in the order of `Place`.
using Remarks = std::array<Wording, 5>;

// The place is the index. For NaCl, "naCl" holds Na at the front only ignoring case, which is
// entry 2: " CATION Correct, Wrong Case, should be: Na".
constexpr Remarks kOneCation = {{
    {" CATION Correct", kRight, false},
    {" CATION Correct, Wrong Location ", kWrong, false},
    {" CATION Correct, Wrong Case, should be: ", kWrong, true},
    {" CATION Correct, Wrong Case & Location, should be: ", kWrong, true},
    {" CATION is Not Correct, It Should Be:  ", kWrong, true},
}};

// A missing complete cation is diagnosed by its symbol (kCationSubscript).
constexpr Remarks kCompleteCation = {{
    {" Complete CATION Correct ", kRight, false},
    {" Complete CATION Correct, Wrong Location ", kWrong, false},
    {" Complete CATION Correct, Wrong Case, should be: ", kWrong, true},
    {" Complete CATION Correct, Wrong Case & Location, should be: ", kWrong, true},
    {},
}};

// These places are those of the bare symbol, so even the front is a fault here. For Fe2O3, "FeO3"
// has no Fe2 but has Fe at the front: " CATION Correct, No '2' Subscript, should be: Fe2".
constexpr Remarks kCationSubscript = {{
    {" CATION Correct, No '%d' Subscript, should be: ", kWrong, true},
    {" CATION Correct, Wrong Location, No %d Subscript should be: ", kWrong, true},
    {" CATION Correct, Wrong Case, No '%d' Subscript: ", kWrong, true},
    {" CATION Correct, Wrong Case & Location, No '%d' Subscript: ", kWrong, true},
    {" CATION is Incorrect, Should be: ", kWrong, true},
}};

// The anion belongs after the cation: at the front it is misplaced.
constexpr Remarks kOneAnion = {{
    {" ANION Correct, Wrong Location ", kWrong, false},
    {" ANION Correct ", kRight, false},
    {" ANION Correct, Wrong Location and Case, should be: ", kWrong, true},
    {" ANION Correct, Wrong Case, should be: ", kWrong, true},
    {" ANION is Not Correct, should be: ", kWrong, true},
}};

// A missing complete anion is diagnosed by its symbol (kAnionSubscript).
constexpr Remarks kCompleteAnion = {{
    {" Complete Anion Correct, Wrong Location ", kWrong, false},
    {" Complete Anion Correct ", kRight, false},
    {" Complete Anion Correct, Wrong Location and Case, should be: ", kWrong, true},
    {" Complete Anion Correct, Wrong Case, should be: ", kWrong, true},
    {},
}};

// Entry 1 is the anion in its right place with another count, and it names no number. For Fe2O3,
// "Fe2O" lacks O3 but has O after the front, so the remark ends with "Should be: O3".
constexpr Remarks kAnionSubscript = {{
    {" ANION Correct, Wrong Location, No '%d' Subscript: ", kWrong, true},
    {"ANION Correct, Subscript Wrong, Should be: ", kWrong, true},
    {" ANION Correct, Wrong Case & Location, No '%d' subscript, should be ", kWrong, true},
    {" ANION Correct, Wrong Case, No '%d' Subscript: ", kWrong, true},
    {" ANION is Incorrect, Should Be: ", kWrong, true},
}};

// In the order of `FormulaHalf`.
constexpr std::array<const Remarks*, 6> kHalves = {&kOneCation, &kCompleteCation, &kCationSubscript,
                                                   &kOneAnion,  &kCompleteAnion,  &kAnionSubscript};

}  // namespace

// `kDifferent` leaves the switch for the last return, so a value outside the enum would also read
// as wrong.
Remark Whole(FormulaMatch match) {
  switch (match) {
    case FormulaMatch::kExact:
      return Black("CORRECT ANSWER");
    case FormulaMatch::kExtraBlanks:
      return Red("ALMOST Correct ANSWER, Extra Blanks");
    case FormulaMatch::kDifferent:
      break;
  }
  return Red("***** WRONG ANSWER *****");
}

Remark NameTyped() {
  return Red(" A FORMULA is asked: you typed a name");
}

Remark Half(FormulaHalf half, Place place, std::string_view formula_half, int count) {
  // Both enums serve as unchecked indexes. A value added or moved in `FormulaHalf` or `Place`
  // needs the same change in the tables, or the wrong remark is picked or the read runs past the
  // end.
  const Wording& w = (*kHalves[static_cast<std::size_t>(half)])[static_cast<std::size_t>(place)];
  std::string text(w.text);
  // Plain text replacement, not printf: the 2 is the length of "%d", and only the first one is
  // filled in. It comes before the half is appended, so only the table's own words are searched.
  if (const std::size_t at = text.find("%d"); at != std::string::npos) {
    text.replace(at, 2, std::to_string(count));
  }
  if (w.names_half) text += formula_half;
  // The role comes from the table because a place alone does not decide it: the front is right for
  // a complete cation and wrong for an anion.
  return Remark{std::move(text), w.role};
}

// `x` is quoted as it should have been typed, not as it was. For H2SO4, "HSO4" has H at the front
// without its 2 and gives " Acid Cation is 'H2', Wrong Subscript".
Remark Hydrogen(HydrogenFault fault, std::string_view x, std::string_view h,
                std::string_view typed_in_front) {
  const std::string quoted = Joined({"'", x, "'"});
  // Only the three wrong-location remarks use this. For H2SO4 typed as "SO4H2" it is ", Extra is:
  // 'SO4'"; with nothing in front it stays empty, so no empty pair of quotes is shown.
  const std::string extra =
      typed_in_front.empty() ? std::string() : Joined({", Extra is: '", typed_in_front, "'"});
  switch (fault) {
    case HydrogenFault::kNone:
      return Black(Joined({" Acid Cation ", quoted, " Correct"}));
    case HydrogenFault::kWrongCase:
      return Red(Joined({" ", quoted, " is Correct, Wrong Case "}));
    case HydrogenFault::kWrongLocation:
      return Red(Joined({" Acid Cation is ", quoted, ", Wrong Location ", extra}));
    case HydrogenFault::kWrongSubscript:
      return Red(Joined({" Acid Cation is ", quoted, ", Wrong Subscript"}));
    case HydrogenFault::kWrongSubscriptAndLocation:
      return Red(Joined({" Acid Cation is ", quoted, ", Wrong Subscript, Wrong Location", extra}));
    case HydrogenFault::kWrongCaseAndLocation:
      return Red(Joined({" Acid Cation is ", quoted, ", Wrong Case, Wrong Location", extra}));
    case HydrogenFault::kMissing:
      break;
  }
  return Red(Joined({" Acid Cation is Not Correct, should be: ", h}));
}

// `after` is shown only by the two faults for text typed after the anion; blanks alone do not lead
// to them. For H2SO4, "H2SO4x" gives "Acid Anion 'SO4' Correct, But Extra = x".
Remark AcidAnion(AcidAnionFault fault, std::string_view y, std::string_view after) {
  const std::string quoted = Joined({"'", y, "'"});
  switch (fault) {
    case AcidAnionFault::kNone:
      return Black(Joined({"Acid Anion ", quoted, " Correct"}));
    case AcidAnionFault::kTypedAfter:
      return Red(Joined({"Acid Anion ", quoted, " Correct, But Extra = ", after}));
    case AcidAnionFault::kWrongLocation:
      return Red(Joined({" Acid Anion ", quoted, " Correct, Wrong Location "}));
    case AcidAnionFault::kWrongCaseAndLocation:
      return Red(Joined({"Acid Anion ", quoted, " Correct, Wrong Location and Case"}));
    case AcidAnionFault::kWrongCaseAndLocationTypedAfter:
      return Red(
          Joined({"Acid Anion ", quoted, " Correct, Wrong Location and Case, Extra is: ", after}));
    case AcidAnionFault::kWrongCase:
      return Red(Joined({" Acid Anion ", quoted, " Correct, Wrong Case"}));
    case AcidAnionFault::kMissing:
      break;
  }
  return Red(Joined({" Acid Anion ", quoted, " is Not Correct, should be: ", y}));
}

Remark TypedBesides(std::string_view added) {
  return Red(Joined({", Extra is: '", added, "'"}));
}

// Takes the place of `TypedBesides` when nothing but blanks is left over, and so gives the whole
// formula instead of one half.
Remark ShouldBe(std::string_view formula) {
  return Red(Joined({", should be: ", formula}));
}

}  // namespace valtoria::formula_remarks
