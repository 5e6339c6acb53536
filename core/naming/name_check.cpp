// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/name_check.h"

#include <algorithm>
#include <optional>

#include "core/engine/compound_sweep.h"
#include "core/naming/name_remarks.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// A Type II name's charge mark.
enum class ChargeMark { kRight, kWrong, kMissing };

std::size_t FindIgnoringCase(std::string_view text, std::string_view part) {
  return Upper(text).find(Upper(part));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return Upper(a) == Upper(b);
}

WholeNameMatch MatchWholeName(std::string_view expected, std::string_view typed) {
  if (typed == expected) return WholeNameMatch::kExact;
  if (EqualIgnoringCase(typed, expected)) return WholeNameMatch::kWrongCase;
  const std::string expected_packed = WithoutBlanks(expected);
  const std::string typed_packed = WithoutBlanks(typed);
  if (typed_packed == expected_packed) return WholeNameMatch::kExtraBlanks;
  if (EqualIgnoringCase(typed_packed, expected_packed))
    return WholeNameMatch::kWrongCaseExtraBlanks;
  return WholeNameMatch::kDifferent;
}

// The cation part must open the answer, blanks ignored; any written form of it will do.
CationFound FindCation(std::string_view part, std::string_view no_blanks) {
  CationFound best = CationFound::kMissing;
  for (const std::string& form : WrittenForms(part)) {
    CationFound found = CationFound::kMissing;
    const std::size_t at = FindIgnoringCase(no_blanks, form);
    if (no_blanks.find(form) == 0) {
      found = CationFound::kAtStart;
    } else if (at == 0) {
      found = CationFound::kAtStartWrongCase;
    } else if (at != kNotFound) {
      found = CationFound::kElsewhere;
    }
    best = std::min(best, found);
  }
  return best;
}

// The anion part may stand anywhere in the answer, in any of its forms.
AnionFound FindAnion(const std::vector<std::string>& forms, std::string_view nlb) {
  for (const std::string& form : forms) {
    if (nlb.find(form) != kNotFound) return AnionFound::kExact;
  }
  for (const std::string& form : forms) {
    if (FindIgnoringCase(nlb, form) != kNotFound) return AnionFound::kWrongCase;
  }
  return AnionFound::kMissing;
}

// The text with the first of the forms that occurs in it cut out.
std::string RemovePart(std::string_view text, const std::vector<std::string>& forms) {
  for (const std::string& form : forms) {
    if (text.find(form) != kNotFound) return Remove_First(text, form);
  }
  return std::string(text);
}

// What a match of the whole name forgave.
Faults FaultsOf(WholeNameMatch match) {
  switch (match) {
    case WholeNameMatch::kWrongCase:
      return {Fault::kCase};
    case WholeNameMatch::kExtraBlanks:
      return {Fault::kBlanks};
    case WholeNameMatch::kWrongCaseExtraBlanks:
      return {Fault::kCase, Fault::kBlanks};
    case WholeNameMatch::kExact:
    case WholeNameMatch::kDifferent:
      break;
  }
  return {};
}

Faults FaultsOf(CationFound found) {
  switch (found) {
    case CationFound::kAtStartWrongCase:
      return {Fault::kCase};
    case CationFound::kElsewhere:
      return {Fault::kOrder};
    case CationFound::kMissing:
      return {Fault::kCation};
    case CationFound::kAtStart:
      break;
  }
  return {};
}

Faults FaultsOf(AnionFound found) {
  switch (found) {
    case AnionFound::kWrongCase:
      return {Fault::kCase};
    case AnionFound::kMissing:
      return {Fault::kAnion};
    case AnionFound::kExact:
      break;
  }
  return {};
}

ChargeMark FindChargeMark(std::string_view nlb, std::string_view roman, const RomanMarks& romans) {
  if (!Has_Roman_Numeral(nlb, romans)) return ChargeMark::kMissing;
  return nlb.find(roman) != kNotFound ? ChargeMark::kRight : ChargeMark::kWrong;
}

CationFound CheckCation(std::string_view part, const TypedAnswer& t, Verdict& v) {
  const CationFound found = FindCation(part, t.no_blanks);
  v.Set(2, name_remarks::Cation(found, part));
  v.faults.Add(FaultsOf(found));
  return found;
}

AnionFound CheckAnion(std::string_view part, const std::vector<std::string>& forms,
                      const TypedAnswer& t, Verdict& v) {
  const AnionFound found = FindAnion(forms, t.nlb);
  v.Append(3, name_remarks::Anion(found, part));
  v.faults.Add(FaultsOf(found));
  return found;
}

// Another anion of the book whose name holds the right one's ("perchlorate" for "chlorate",
// "hydrogen sulfate" for "sulfate"), found in the answer: the longest such name as it was
// written, or nothing. The right anion's own written forms ("hydrogen carbonate" for
// "bicarbonate") are no other ion.
std::optional<std::string> LongerAnionTyped(const std::vector<std::string>& right_forms,
                                            std::string_view nlb, const KnownNames& known) {
  std::vector<std::string> right_upper;
  for (const std::string& r : right_forms) right_upper.push_back(Upper(r));
  const std::string typed = Upper(nlb);
  // A longer name holds the right one: without it in the answer there is none.
  if (std::none_of(right_upper.begin(), right_upper.end(),
                   [&](const std::string& r) { return typed.find(r) != kNotFound; })) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  for (std::size_t i = 0; i < known.anion_forms.size(); ++i) {
    const std::string& form = known.anion_forms[i];
    const std::string& upper = known.anion_forms_upper[i];
    // Most forms are not in the answer: that is looked at first.
    if ((found && form.size() <= found->size()) || typed.find(upper) == kNotFound) continue;
    if (std::find(right_forms.begin(), right_forms.end(), form) != right_forms.end()) continue;
    const bool holds_right =
        std::any_of(right_upper.begin(), right_upper.end(), [&](const std::string& r) {
          return upper.size() > r.size() && upper.find(r) != kNotFound;
        });
    if (holds_right) found = form;
  }
  return found;
}

// The anion part: another ion written in its place is told as that, else the part is looked
// for as it is.
AnionFound CheckIonicAnion(const Compound& c, const std::vector<std::string>& forms,
                           const TypedAnswer& t, const KnownNames& known, Verdict& v) {
  if (const std::optional<std::string> other = LongerAnionTyped(forms, t.nlb, known)) {
    v.Append(3, name_remarks::OtherAnion(*other, c.csCompleteAnionName));
    v.faults.Add(Fault::kAnion);
    return AnionFound::kMissing;
  }
  return CheckAnion(c.csCompleteAnionName, forms, t, v);
}

bool PartsRight(CationFound cation, AnionFound anion) {
  return cation == CationFound::kAtStart && anion == AnionFound::kExact;
}

bool PartsPresent(CationFound cation, AnionFound anion) {
  return cation != CationFound::kMissing && anion != AnionFound::kMissing;
}

// Adds the extra-text remark when something but blanks is left; returns whether it did.
template <typename MakeRemark>
bool NoteExtra(std::string_view rest, Verdict& v, MakeRemark make_remark) {
  if (IsBlankOnly(rest)) return false;
  v.Append(1, make_remark(rest));
  v.faults.Add(Fault::kExtra);
  return true;
}

// Each diagnosis returns whether it named a fault.

bool Process_Wrong_Name_Acid(const Compound& c, const TypedAnswer& t, Verdict& v) {
  const AcidRecord& acid = c.sAcidSelected;
  const std::vector<std::string> word_forms = AnionPartForms(c, acid.Acid);
  const CationFound stem = CheckCation(acid.Name, t, v);
  const AnionFound word = CheckAnion(acid.Acid, word_forms, t, v);
  bool fault = !PartsRight(stem, word);
  if (PartsPresent(stem, word)) {
    const std::string rest =
        RemovePart(RemovePart(t.nlb, WrittenForms(c.csCompleteCationName)), word_forms);
    fault |= NoteExtra(rest, v, name_remarks::AcidExtra);
  } else if (stem == CationFound::kMissing) {
    v.Append(2, name_remarks::AcidNameIncorrect(acid.Name, acid.Acid));
  } else {
    v.Append(3, name_remarks::ForgotAcid());
  }
  return fault;
}

// Types I and III: no charge mark, unless a Type I metal of more than one charge carries its
// Stock numeral; the two parts, then anything else.
bool WrongNameWithoutMark(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                          const KnownNames& known, int name_type, Verdict& v) {
  bool fault = false;
  const std::string numeral = OptionalStockNumeral(c, romans);
  ChargeMark mark = ChargeMark::kMissing;
  if (!numeral.empty()) {
    mark = FindChargeMark(t.nlb, numeral, romans);
  } else if (Has_Roman_Numeral(t.nlb, romans)) {
    v.Append(1, name_remarks::NoRomanNumeral(name_type));
    v.faults.Add(Fault::kNumeral);
    fault = true;
  }
  const CationFound cation = CheckCation(c.csCompleteCationName, t, v);
  if (mark == ChargeMark::kWrong) {
    const CationRecord& metal = c.sCationSelected;
    v.Append(2, name_remarks::Charge(true, numeral, metal.Symbol, metal.Charge));
    v.faults.Add(Fault::kNumeral);
    fault = true;
  }
  const std::vector<std::string> anion_forms = AnionPartForms(c, c.csCompleteAnionName);
  const AnionFound anion = name_type == NAME_TYPE_I
                               ? CheckIonicAnion(c, anion_forms, t, known, v)
                               : CheckAnion(c.csCompleteAnionName, anion_forms, t, v);
  fault |= !PartsRight(cation, anion);
  if (PartsPresent(cation, anion)) {
    const std::string typed = mark == ChargeMark::kRight ? Remove_First(t.nlb, numeral) : t.nlb;
    const std::string rest =
        RemovePart(RemovePart(typed, WrittenForms(c.csCompleteCationName)), anion_forms);
    fault |= NoteExtra(rest, v, name_remarks::Extra);
  }
  return fault;
}

bool Process_Wrong_Name_TypeI(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                              const KnownNames& known, Verdict& v) {
  return WrongNameWithoutMark(c, t, romans, known, NAME_TYPE_I, v);
}

bool Process_Wrong_Name_TypeIII(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                                const KnownNames& known, Verdict& v) {
  return WrongNameWithoutMark(c, t, romans, known, NAME_TYPE_III, v);
}

bool Process_Wrong_Name_TypeII(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                               const KnownNames& known, Verdict& v) {
  const CationRecord& metal = c.sCationSelected;
  const CationFound cation = CheckCation(metal.Name, t, v);
  const ChargeMark mark = FindChargeMark(t.nlb, c.csRomanNumeral, romans);
  bool fault = mark != ChargeMark::kRight;
  if (fault) {
    v.Append(2, name_remarks::Charge(mark == ChargeMark::kWrong, c.csRomanNumeral, metal.Symbol,
                                     metal.Charge));
    v.faults.Add(Fault::kNumeral);
  }
  const std::vector<std::string> anion_forms = AnionPartForms(c, c.csCompleteAnionName);
  const AnionFound anion = CheckIonicAnion(c, anion_forms, t, known, v);
  fault |= !PartsRight(cation, anion);
  if (PartsPresent(cation, anion)) {
    const std::string rest = RemovePart(
        RemovePart(Remove_First(t.nlb, c.csRomanNumeral), WrittenForms(metal.Name)), anion_forms);
    fault |= NoteExtra(rest, v, name_remarks::Extra);
  }
  return fault;
}

// A classical -ous/-ic name typed for the cation: line 2 gives the Stock name this course
// writes instead.
void NoteClassicalName(const Compound& c, const ClassicalName& classical, const RomanMarks& romans,
                       Verdict& v) {
  const auto stock = [&](int charge) {
    const std::size_t mark = static_cast<std::size_t>(std::clamp(charge, 1, 6) - 1);
    return c.sCationSelected.Name + " " + romans[mark];
  };
  const int own = ChargePerAtom(c.sCationSelected);
  v.Set(2, name_remarks::Classical(classical.name, classical.charge == own, stock(classical.charge),
                                   stock(own)));
  // The cation was named, in a form that tells its charge otherwise than the Stock numeral
  // this course writes.
  v.faults.Remove(Fault::kCation);
  v.faults.Add(Fault::kNumeral);
}

}  // namespace

std::string Remove_First(std::string_view text, std::string_view part) {
  std::string rest(text);
  const std::size_t at = rest.find(part);
  if (at != std::string::npos) rest.erase(at, part.size());
  return rest;
}

bool Has_Roman_Numeral(std::string_view text, const RomanMarks& romans) {
  const std::string lower = Lower(text);
  return std::any_of(romans.begin(), romans.end(), [&](const std::string& roman) {
    return lower.find(Lower(roman)) != std::string::npos;
  });
}

bool Compare_Answer_Name(const std::vector<std::string>& forms, std::string_view typed,
                         Verdict& v) {
  WholeNameMatch best = WholeNameMatch::kDifferent;
  const std::string* matched = nullptr;
  for (const std::string& form : forms) {
    const WholeNameMatch match = MatchWholeName(form, typed);
    if (match < best) {
      best = match;
      matched = &form;
    }
  }
  if (matched == nullptr) return false;
  v.Set(1, name_remarks::Accepted(best, *matched));
  v.faults.Add(FaultsOf(best));
  return true;
}

bool Validate_Answer_Name(const Compound& c, const TypedAnswer& t, const RomanMarks& romans,
                          const KnownNames& known,
                          const std::vector<std::string>& same_formula_names, Verdict& v) {
  v.accepted = Compare_Answer_Name(AcceptedForms(c, romans, same_formula_names), t.nlb, v);
  if (v.accepted) return true;
  if (LooksLikeAFormula(t, known)) {
    // Its letters are no name's parts: diagnosing them as such would tell something false.
    v.Set(1, name_remarks::WrongAnswer());
    v.Set(2, name_remarks::FormulaTyped());
    v.faults.Add(Fault::kKindOfAnswer);
    return false;
  }
  Process_Incorrect_Answer_Name(c, t, romans, known, v);
  return false;
}

void Process_Incorrect_Answer_Name(const Compound& c, const TypedAnswer& typed,
                                   const RomanMarks& romans, const KnownNames& known, Verdict& v) {
  v.Set(1, name_remarks::WrongAnswer());
  // A classical name is the cation typed otherwise: the rest of the answer is diagnosed
  // without it ("cobaltous" is no "cobalt" with "ous" typed besides).
  const std::optional<ClassicalName> classical = ClassicalNameIn(c, typed.nlb);
  const TypedAnswer t =
      classical ? PrepareTypedAnswer(Remove_First(typed.nlb, classical->typed)) : typed;
  bool fault = false;
  switch (c.eNameType) {
    case NAME_ACID:
      fault = Process_Wrong_Name_Acid(c, t, v);
      break;
    case NAME_TYPE_I:
      fault = Process_Wrong_Name_TypeI(c, t, romans, known, v);
      break;
    case NAME_TYPE_II:
      fault = Process_Wrong_Name_TypeII(c, t, romans, known, v);
      break;
    case NAME_TYPE_III:
      fault = Process_Wrong_Name_TypeIII(c, t, romans, known, v);
      break;
    default:
      ReportFatalError("ERROR CScreen_4_1::Process_Incorrect_Answer_Name-1");
  }
  if (classical) {
    NoteClassicalName(c, *classical, romans, v);
    fault = true;
  }
  // Every part right and nothing else typed, yet not the name: the parts are out of order.
  if (!fault) {
    v.Append(1, name_remarks::WrongOrder(c.csProgramChemicalName));
    v.faults.Add(Fault::kOrder);
  }
}

bool Check_Name_Cation(std::string_view part, const TypedAnswer& t, Verdict& v) {
  return CheckCation(part, t, v) != CationFound::kMissing;
}

bool Check_Name_Anion(std::string_view part, const TypedAnswer& t, Verdict& v) {
  return CheckAnion(part, WrittenForms(part), t, v) != AnionFound::kMissing;
}

Verdict CheckTypedName(const Compound& c, std::string_view typed, const RomanMarks& romans,
                       const KnownNames& known,
                       const std::vector<std::string>& same_formula_names) {
  Verdict v;
  Validate_Answer_Name(c, PrepareTypedAnswer(SpacedStockNumerals(typed, romans)), romans, known,
                       same_formula_names, v);
  return v;
}

std::vector<std::string> SameFormulaNames(const ProgramState& s, const Compound& c) {
  const std::vector<std::string> own = NamesOf(c, s.csRoman);
  std::vector<std::string> names;
  for (const Compound& other : EveryCompound(s)) {
    if (other.csProgramChemicalFormula != c.csProgramChemicalFormula) continue;
    for (std::string& name : NamesOf(other, s.csRoman)) {
      if (std::find(own.begin(), own.end(), name) != own.end()) continue;
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(std::move(name));
      }
    }
  }
  return names;
}

}  // namespace valtoria
