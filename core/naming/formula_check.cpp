// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/formula_check.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/base/text.h"
#include "core/naming/formula_remarks.h"
#include "core/state/codes.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

constexpr int kVerdictLine = 1;
constexpr int kCationLine = 2;
constexpr int kAnionLine = 3;

// Searching the answer ------------------------------------------------------------------------

constexpr int kNotFound = -1;

// The element symbols of two letters, blank-separated (a capital and a small letter never meet
// across a blank).
constexpr std::string_view kTwoLetterSymbols =
    "He Li Be Ne Na Mg Al Si Cl Ar Ca Sc Ti Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr Rb Sr Zr Nb "
    "Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf "
    "Ta Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf "
    "Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og";

// Whether the part stands at `at` exactly, its last capital joined by the small letter typed
// after it into a longer symbol: the "S" of "Sn", the "C" of "Ca" or "Cl", the "N" of "Na" or
// of "CNa" are not the symbols S, C, N and CN.
bool InsideALongerSymbol(std::string_view answer, std::size_t at, std::string_view part) {
  const std::size_t after = at + part.size();
  if (part.empty() || after >= answer.size() || answer.substr(at, part.size()) != part) {
    return false;
  }
  const char symbol[] = {part.back(), answer[after]};
  if (symbol[0] < 'A' || symbol[0] > 'Z' || symbol[1] < 'a' || symbol[1] > 'z') return false;
  return kTwoLetterSymbols.find(std::string_view(symbol, 2)) != std::string_view::npos;
}

// The first place where `find_in` holds `find` and the answer's part there is not inside a
// longer symbol.
int FirstStanding(std::string_view answer, std::string_view part, std::string_view find_in,
                  std::string_view find) {
  for (std::size_t at = find_in.find(find); at != std::string_view::npos;
       at = find_in.find(find, at + 1)) {
    if (!InsideALongerSymbol(answer, at, part)) return static_cast<int>(at);
  }
  return kNotFound;
}

// Where the part stands as typed.
int PositionOf(std::string_view answer, std::string_view part) {
  return FirstStanding(answer, part, answer, part);
}

// Where the part stands in any case; the part typed exactly inside a longer symbol is not the
// part in another case either.
int PositionIgnoringCase(std::string_view answer, std::string_view part) {
  return FirstStanding(answer, part, Upper(answer), Upper(part));
}

// The halves of an ionic or molecular formula ----------------------------------------------

Place PlaceOf(std::string_view answer, std::string_view part) {
  const int exact = PositionOf(answer, part);
  if (exact == 0) return Place::kAtStart;
  if (exact > 0) return Place::kLater;
  const int any_case = PositionIgnoringCase(answer, part);
  if (any_case == 0) return Place::kWrongCaseAtStart;
  if (any_case > 0) return Place::kWrongCaseLater;
  return Place::kMissing;
}

// Which remark a half gets: the part it is about and where that stands.
struct HalfFinding {
  FormulaHalf half;
  Place place;
};

// A half typed as it should be, where it belongs: the cation at the front, the anion after it.
// A half diagnosed by its symbol is never plainly correct.
bool PlainlyCorrect(const HalfFinding& f) {
  switch (f.half) {
    case FormulaHalf::kOneCation:
    case FormulaHalf::kCompleteCation:
      return f.place == Place::kAtStart;
    case FormulaHalf::kOneAnion:
    case FormulaHalf::kCompleteAnion:
      return f.place == Place::kLater;
    case FormulaHalf::kCationSubscript:
    case FormulaHalf::kAnionSubscript:
      break;
  }
  return false;
}

// The faults a half's finding names: its part missing, or its count, case or place wrong.
Faults FaultsOf(const HalfFinding& f) {
  const bool cation = f.half == FormulaHalf::kOneCation || f.half == FormulaHalf::kCompleteCation ||
                      f.half == FormulaHalf::kCationSubscript;
  if (f.place == Place::kMissing) return {cation ? Fault::kCation : Fault::kAnion};
  Faults faults;
  if (f.half == FormulaHalf::kCationSubscript || f.half == FormulaHalf::kAnionSubscript) {
    faults.Add(Fault::kSubscript);
  }
  if (f.place == Place::kWrongCaseAtStart || f.place == Place::kWrongCaseLater) {
    faults.Add(Fault::kCase);
  }
  // The cation belongs at the front, the anion after it.
  const bool at_start = f.place == Place::kAtStart || f.place == Place::kWrongCaseAtStart;
  if (at_start != cation) faults.Add(Fault::kOrder);
  return faults;
}

HalfFinding Process_Wrong_Formulae_Cation_Subscript(const Compound& c, std::string_view answer) {
  return {FormulaHalf::kCationSubscript, PlaceOf(answer, c.sCationSelected.Symbol)};
}

HalfFinding PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1(const Compound& c,
                                                                 std::string_view answer) {
  const std::string& cf = c.csCompleteCationFormula;
  if (cf != c.sCationSelected.Symbol) {
    ReportFatalError("ERROR CScreen_4_1::PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1-1");
  }
  return {FormulaHalf::kOneCation, PlaceOf(answer, cf)};
}

HalfFinding Process_Wrong_Formulae_NonAcid_InumCationGt1(const Compound& c,
                                                         std::string_view answer) {
  const Place place = PlaceOf(answer, c.csCompleteCationFormula);
  if (place == Place::kMissing) return Process_Wrong_Formulae_Cation_Subscript(c, answer);
  return {FormulaHalf::kCompleteCation, place};
}

HalfFinding Process_Wrong_Formulae_Anion_Subscript(const Compound& c, std::string_view answer) {
  return {FormulaHalf::kAnionSubscript, PlaceOf(answer, c.sAnionSelected.Symbol)};
}

HalfFinding S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1(const Compound& c,
                                                               std::string_view answer) {
  const std::string& a = c.csCompleteAnionFormula;
  if (a != c.sAnionSelected.Symbol) {
    ReportFatalError("ERROR CScreen_4_1::S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1-1");
  }
  return {FormulaHalf::kOneAnion, PlaceOf(answer, a)};
}

HalfFinding Process_Wrong_Formulae_NonAcid_InumAnionGt1(const Compound& c,
                                                        std::string_view answer) {
  const Place place = PlaceOf(answer, c.csCompleteAnionFormula);
  if (place == Place::kMissing) return Process_Wrong_Formulae_Anion_Subscript(c, answer);
  return {FormulaHalf::kCompleteAnion, place};
}

void CheckIonCount(int count) {
  if (count == 0) ReportFatalError("ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-1");
  if (count < 0) ReportFatalError("ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-2");
}

// Whether the halves are both plainly correct.
bool Process_Wrong_Formulae_NonAcid(const Compound& c, std::string_view answer, Verdict& v) {
  CheckIonCount(c.inum_cat);
  const HalfFinding cation = c.inum_cat == 1
                                 ? PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1(c, answer)
                                 : Process_Wrong_Formulae_NonAcid_InumCationGt1(c, answer);
  v.Set(kCationLine,
        formula_remarks::Half(cation.half, cation.place, c.csCompleteCationFormula, c.inum_cat));
  v.faults.Add(FaultsOf(cation));
  CheckIonCount(c.inum_an);
  const HalfFinding anion = c.inum_an == 1
                                ? S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1(c, answer)
                                : Process_Wrong_Formulae_NonAcid_InumAnionGt1(c, answer);
  v.Set(kAnionLine,
        formula_remarks::Half(anion.half, anion.place, c.csCompleteAnionFormula, c.inum_an));
  v.faults.Add(FaultsOf(anion));
  return PlainlyCorrect(cation) && PlainlyCorrect(anion);
}

// The two parts of an acid ---------------------------------------------------------------

struct HydrogenFinding {
  HydrogenFault fault = HydrogenFault::kMissing;
  int typed_before = kNotFound;  // where the part starts when what precedes it is named
};

std::string HydrogenPart(const Compound& c) {
  const AcidRecord& acid = c.sAcidSelected;
  return acid.NumH > 1 ? acid.CationSymbol + c.szAcidNumH : acid.CationSymbol;
}

HydrogenFinding FindHydrogen(std::string_view answer, std::string_view x, std::string_view h) {
  if (PositionOf(answer, x) == 0) return {HydrogenFault::kNone, kNotFound};
  const int x_any_case = PositionIgnoringCase(answer, x);
  if (x_any_case == 0) return {HydrogenFault::kWrongCase, kNotFound};
  if (x_any_case > 0) return {HydrogenFault::kWrongLocation, PositionOf(answer, x)};
  const int h_any_case = PositionIgnoringCase(answer, h);
  if (h_any_case == 0) return {HydrogenFault::kWrongSubscript, kNotFound};
  if (h_any_case == kNotFound) return {HydrogenFault::kMissing, kNotFound};
  const bool case_right = answer.substr(static_cast<std::size_t>(h_any_case), h.size()) == h;
  return {
      case_right ? HydrogenFault::kWrongSubscriptAndLocation : HydrogenFault::kWrongCaseAndLocation,
      h_any_case};
}

Faults FaultsOf(HydrogenFault fault) {
  switch (fault) {
    case HydrogenFault::kWrongCase:
      return {Fault::kCase};
    case HydrogenFault::kWrongLocation:
      return {Fault::kOrder};
    case HydrogenFault::kWrongSubscript:
      return {Fault::kSubscript};
    case HydrogenFault::kWrongSubscriptAndLocation:
      return {Fault::kSubscript, Fault::kOrder};
    case HydrogenFault::kWrongCaseAndLocation:
      return {Fault::kCase, Fault::kOrder};
    case HydrogenFault::kMissing:
      return {Fault::kCation};
    case HydrogenFault::kNone:
      break;
  }
  return {};
}

// What was typed in front of the part, when that is more than blanks.
std::string_view TypedInFront(std::string_view answer, int part_at) {
  if (part_at <= 0) return {};
  const std::string_view front = answer.substr(0, static_cast<std::size_t>(part_at));
  return IsBlankOnly(front) ? std::string_view() : front;
}

struct AcidAnionFinding {
  AcidAnionFault fault = AcidAnionFault::kMissing;
  std::string_view after;  // what follows the anion
};

AcidAnionFinding FindAcidAnion(std::string_view answer, std::string_view y) {
  const int exact = PositionOf(answer, y);
  if (exact == 0) return {AcidAnionFault::kWrongLocation, {}};
  const int at = exact != kNotFound ? exact : PositionIgnoringCase(answer, y);
  if (at == kNotFound) return {AcidAnionFault::kMissing, {}};
  const std::string_view after = answer.substr(static_cast<std::size_t>(at) + y.size());
  // Blanks after the anion are no extra text.
  const bool typed_after = !IsBlankOnly(after);
  if (exact > 0) return {typed_after ? AcidAnionFault::kTypedAfter : AcidAnionFault::kNone, after};
  if (at > 0) return {AcidAnionFault::kWrongCase, {}};
  return {typed_after ? AcidAnionFault::kWrongCaseAndLocationTypedAfter
                      : AcidAnionFault::kWrongCaseAndLocation,
          after};
}

Faults FaultsOf(AcidAnionFault fault) {
  switch (fault) {
    case AcidAnionFault::kTypedAfter:
      return {Fault::kExtra};
    case AcidAnionFault::kWrongLocation:
      return {Fault::kOrder};
    case AcidAnionFault::kWrongCaseAndLocation:
      return {Fault::kCase, Fault::kOrder};
    case AcidAnionFault::kWrongCaseAndLocationTypedAfter:
      return {Fault::kCase, Fault::kOrder, Fault::kExtra};
    case AcidAnionFault::kWrongCase:
      return {Fault::kCase};
    case AcidAnionFault::kMissing:
      return {Fault::kAnion};
    case AcidAnionFault::kNone:
      break;
  }
  return {};
}

// Whether both parts are plainly correct.
bool Process_Wrong_Formulae_Acid(const Compound& c, std::string_view answer, Verdict& v) {
  const std::string x = HydrogenPart(c);
  const std::string& h = c.sAcidSelected.CationSymbol;
  const HydrogenFinding hydrogen = FindHydrogen(answer, x, h);
  v.Set(kCationLine, formula_remarks::Hydrogen(hydrogen.fault, x, h,
                                               TypedInFront(answer, hydrogen.typed_before)));
  v.faults.Add(FaultsOf(hydrogen.fault));
  const std::string& y = c.sAcidSelected.AnionSymbol;
  const AcidAnionFinding anion = FindAcidAnion(answer, y);
  v.Set(kAnionLine, formula_remarks::AcidAnion(anion.fault, y, anion.after));
  v.faults.Add(FaultsOf(anion.fault));
  return hydrogen.fault == HydrogenFault::kNone && anion.fault == AcidAnionFault::kNone;
}

// A wrong answer whose halves are both judged right ----------------------------------------

// What was typed besides the cation half at the front and the first anion half after it.
std::string TypedBesides(std::string_view answer, const Compound& c) {
  std::string rest(answer.substr(std::min(answer.size(), c.csCompleteCationFormula.size())));
  const int anion = PositionOf(rest, c.csCompleteAnionFormula);
  if (anion != kNotFound) {
    rest.erase(static_cast<std::size_t>(anion), c.csCompleteAnionFormula.size());
  }
  return std::string(TrimBlanks(rest));
}

// Both halves are right and in place, so the answer holds something more: name it, so that a
// wrong answer never reads as right.
void NameWhatWasAdded(const Compound& c, std::string_view answer, Verdict& v) {
  const std::string added = TypedBesides(answer, c);
  v.Append(kAnionLine, added.empty() ? formula_remarks::ShouldBe(c.csProgramChemicalFormula)
                                     : formula_remarks::TypedBesides(added));
  v.faults.Add(Fault::kExtra);
}

FormulaMatch MatchWholeFormula(const Compound& c, const TypedAnswer& answer) {
  if (answer.nlb == c.csProgramChemicalFormula) return FormulaMatch::kExact;
  if (answer.no_blanks == c.csProgramChemicalFormula) return FormulaMatch::kExtraBlanks;
  return FormulaMatch::kDifferent;
}

}  // namespace

Verdict Validate_Answer_Formulae(const Compound& c, const TypedAnswer& answer,
                                 const KnownNames& known) {
  Verdict v;
  const FormulaMatch match = MatchWholeFormula(c, answer);
  v.accepted = match != FormulaMatch::kDifferent;
  v.Set(kVerdictLine, formula_remarks::Whole(match));
  if (match == FormulaMatch::kExtraBlanks) v.faults.Add(Fault::kBlanks);
  if (v.accepted) return v;
  if (HoldsAName(answer, known)) {
    // The letters of a name are no symbols: diagnosing them as such would tell something false.
    v.Set(kCationLine, formula_remarks::NameTyped());
    v.faults.Add(Fault::kKindOfAnswer);
    return v;
  }
  const std::string_view typed = answer.nlb;
  const bool halves_right = c.eNameType == NAME_ACID ? Process_Wrong_Formulae_Acid(c, typed, v)
                                                     : Process_Wrong_Formulae_NonAcid(c, typed, v);
  if (halves_right) NameWhatWasAdded(c, typed, v);
  return v;
}

Verdict CheckTypedFormula(const Compound& c, std::string_view typed, const KnownNames& known) {
  return Validate_Answer_Formulae(c, PrepareTypedAnswer(typed), known);
}

}  // namespace valtoria
