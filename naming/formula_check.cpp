// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "naming/formula_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "base/fatal_error.h"
#include "data/codes.h"
#include "naming/answer_text.h"

namespace valtoria {

namespace {

constexpr ColorRef kBlack = COLOR_BLACK;  // the half is plainly correct
constexpr ColorRef kRed = COLOR_FAULT_RED;

constexpr int kVerdictLine = 1;
constexpr int kCationLine = 2;
constexpr int kAnionLine = 3;

// Searching the answer ------------------------------------------------------------------------

constexpr int kNotFound = -1;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int PositionOf(std::string_view answer, std::string_view part) {
  const std::size_t at = answer.find(part);
  return at == std::string_view::npos ? kNotFound : static_cast<int>(at);
}

int PositionIgnoringCase(std::string_view answer, std::string_view part) {
  return PositionOf(Upper(answer), Upper(part));
}

bool IsBlankOnly(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The halves of an ionic or molecular formula ----------------------------------------------

// Where a half (or its symbol) stands in the answer: the one fact each remark table turns on.
enum class Place {
  kAtStart,           // typed exactly, at the front
  kLater,             // typed exactly, after the front
  kWrongCaseAtStart,  // found only ignoring case, at the front
  kWrongCaseLater,    // found only ignoring case, after the front
  kMissing,           // not there in any case
};

Place PlaceOf(std::string_view answer, std::string_view part) {
  const int exact = PositionOf(answer, part);
  if (exact == 0) return Place::kAtStart;
  if (exact > 0) return Place::kLater;
  const int any_case = PositionIgnoringCase(answer, part);
  if (any_case == 0) return Place::kWrongCaseAtStart;
  if (any_case > 0) return Place::kWrongCaseLater;
  return Place::kMissing;
}

struct Wording {
  std::string_view text;  // "%d" stands for the number of ions
  ColorRef color = kRed;
  bool names_half = false;  // followed by the half as it should be typed
};

// One remark for each place, in the order of `Place`.
using Remarks = std::array<Wording, 5>;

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

constexpr Remarks kAnionSubscript = {{
    {" ANION Correct, Wrong Location, No '%d' Subscript: ", kRed, true},
    {"ANION Correct, Subscript Wrong, Should be: ", kRed, true},
    {" ANION Correct, Wrong Case & Location, No '%d' subscript, should be ", kRed, true},
    {" ANION Correct, Wrong Case, No '%d' Subscript: ", kRed, true},
    {" ANION is Incorrect, Should Be: ", kRed, true},
}};

MessageLine Say(int line, const Remarks& remarks, Place place, std::string_view half, int count) {
  const Wording& w = remarks[static_cast<std::size_t>(place)];
  std::string text(w.text);
  if (const std::size_t at = text.find("%d"); at != std::string::npos) {
    text.replace(at, 2, std::to_string(count));
  }
  if (w.names_half) text += half;
  return MessageLine{line, text, w.color};
}

void Put(Verdict& v, const MessageLine& m) {
  v.Set(m.line, m.text, m.color);
}

MessageLine Process_Wrong_Formulae_Cation_Subscript(const Compound& c, std::string_view answer) {
  return Say(kCationLine, kCationSubscript, PlaceOf(answer, c.sCationSelected.Symbol),
             c.csCompleteCationFormula, c.inum_cat);
}

MessageLine PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1(const Compound& c,
                                                                 std::string_view answer) {
  const std::string& cf = c.csCompleteCationFormula;
  if (cf != c.sCationSelected.Symbol) {
    ReportFatalError("ERROR CScreen_4_1::PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1-1");
  }
  return Say(kCationLine, kOneCation, PlaceOf(answer, cf), cf, c.inum_cat);
}

MessageLine Process_Wrong_Formulae_NonAcid_InumCationGt1(const Compound& c,
                                                         std::string_view answer) {
  const std::string& cf = c.csCompleteCationFormula;
  const Place place = PlaceOf(answer, cf);
  if (place == Place::kMissing) return Process_Wrong_Formulae_Cation_Subscript(c, answer);
  return Say(kCationLine, kCompleteCation, place, cf, c.inum_cat);
}

MessageLine Process_Wrong_Formulae_Anion_Subscript(const Compound& c, std::string_view answer) {
  return Say(kAnionLine, kAnionSubscript, PlaceOf(answer, c.sAnionSelected.Symbol),
             c.csCompleteAnionFormula, c.inum_an);
}

MessageLine S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1(const Compound& c,
                                                               std::string_view answer) {
  const std::string& a = c.csCompleteAnionFormula;
  if (a != c.sAnionSelected.Symbol) {
    ReportFatalError("ERROR CScreen_4_1::S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1-1");
  }
  return Say(kAnionLine, kOneAnion, PlaceOf(answer, a), a, c.inum_an);
}

MessageLine Process_Wrong_Formulae_NonAcid_InumAnionGt1(const Compound& c,
                                                        std::string_view answer) {
  const std::string& a = c.csCompleteAnionFormula;
  const Place place = PlaceOf(answer, a);
  if (place == Place::kMissing) return Process_Wrong_Formulae_Anion_Subscript(c, answer);
  return Say(kAnionLine, kCompleteAnion, place, a, c.inum_an);
}

void CheckIonCount(int count) {
  if (count == 0) ReportFatalError("ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-1");
  if (count < 0) ReportFatalError("ERROR CScreen_4_1::Process_Wrong_Formulae_NonAcid-2");
}

void Process_Wrong_Formulae_NonAcid(const Compound& c, std::string_view answer, Verdict& v) {
  CheckIonCount(c.inum_cat);
  Put(v, c.inum_cat == 1 ? PS41_35_Process_Wrong_Formulae_NonAcid_InumCationEq1(c, answer)
                         : Process_Wrong_Formulae_NonAcid_InumCationGt1(c, answer));
  CheckIonCount(c.inum_an);
  Put(v, c.inum_an == 1 ? S41_32_Process_Wrong_Formulae_NonAcid_InumAnionEq1(c, answer)
                        : Process_Wrong_Formulae_NonAcid_InumAnionGt1(c, answer));
}

// The two parts of an acid ---------------------------------------------------------------

// What is wrong with the hydrogen part (H2 of H2SO4, H of HNO3).
enum class HydrogenFault {
  kNone,                       // typed exactly, at the front
  kWrongCase,                  // at the front, only ignoring case
  kWrongLocation,              // typed in full, but not at the front
  kWrongSubscript,             // H at the front with another count
  kWrongSubscriptAndLocation,  // H typed rightly, with another count, not at the front
  kWrongCaseAndLocation,       // h, with another count, not at the front
  kMissing,
};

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

// ", Extra is: '...'" naming what was typed in front of the part; nothing when that is blank.
std::string TypedInFront(std::string_view answer, int part_at) {
  if (part_at <= 0) return {};
  const std::string_view front = answer.substr(0, static_cast<std::size_t>(part_at));
  if (IsBlankOnly(front)) return {};
  return ", Extra is: '" + std::string(front) + "'";
}

MessageLine SayHydrogen(const HydrogenFinding& f, std::string_view answer, const std::string& x,
                        const std::string& h) {
  const std::string quoted = "'" + x + "'";
  const std::string extra = TypedInFront(answer, f.typed_before);
  switch (f.fault) {
    case HydrogenFault::kNone:
      return {kCationLine, " Acid Cation " + quoted + " Correct", kBlack};
    case HydrogenFault::kWrongCase:
      return {kCationLine, " " + quoted + " is Correct, Wrong Case ", kRed};
    case HydrogenFault::kWrongLocation:
      return {kCationLine, " Acid Cation is " + quoted + ", Wrong Location " + extra, kRed};
    case HydrogenFault::kWrongSubscript:
      return {kCationLine, " Acid Cation is " + quoted + ", Wrong Subscript", kRed};
    case HydrogenFault::kWrongSubscriptAndLocation:
      return {kCationLine,
              " Acid Cation is " + quoted + ", Wrong Subscript, Wrong Location" + extra, kRed};
    case HydrogenFault::kWrongCaseAndLocation:
      return {kCationLine, " Acid Cation is " + quoted + ", Wrong Case, Wrong Location" + extra,
              kRed};
    case HydrogenFault::kMissing:
      break;
  }
  return {kCationLine, " Acid Cation is Not Correct, should be: " + h, kRed};
}

// What is wrong with the acid's anion (SO4 of H2SO4); it belongs at the end.
enum class AcidAnionFault {
  kNone,                            // exactly, after the front, nothing after it
  kTypedAfter,                      // exactly, after the front, more after it
  kWrongLocation,                   // exactly, at the front
  kWrongCaseAndLocation,            // only ignoring case, at the front, nothing after it
  kWrongCaseAndLocationTypedAfter,  // the same with more after it
  kWrongCase,                       // only ignoring case, after the front
  kMissing,
};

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

MessageLine SayAcidAnion(const AcidAnionFinding& f, const std::string& y) {
  const std::string quoted = "'" + y + "'";
  const std::string after(f.after);
  switch (f.fault) {
    case AcidAnionFault::kNone:
      return {kAnionLine, "Acid Anion " + quoted + " Correct", kBlack};
    case AcidAnionFault::kTypedAfter:
      return {kAnionLine, "Acid Anion " + quoted + " Correct, But Extra = " + after, kRed};
    case AcidAnionFault::kWrongLocation:
      return {kAnionLine, " Acid Anion " + quoted + " Correct, Wrong Location ", kRed};
    case AcidAnionFault::kWrongCaseAndLocation:
      return {kAnionLine, "Acid Anion " + quoted + " Correct, Wrong Location and Case", kRed};
    case AcidAnionFault::kWrongCaseAndLocationTypedAfter:
      return {kAnionLine,
              "Acid Anion " + quoted + " Correct, Wrong Location and Case, Extra is: " + after,
              kRed};
    case AcidAnionFault::kWrongCase:
      return {kAnionLine, " Acid Anion " + quoted + " Correct, Wrong Case", kRed};
    case AcidAnionFault::kMissing:
      break;
  }
  return {kAnionLine, " Acid Anion " + quoted + " is Not Correct, should be: " + y, kRed};
}

void Process_Wrong_Formulae_Acid(const Compound& c, std::string_view answer, Verdict& v) {
  const std::string x = HydrogenPart(c);
  const std::string& h = c.sAcidSelected.CationSymbol;
  Put(v, SayHydrogen(FindHydrogen(answer, x, h), answer, x, h));
  const std::string& y = c.sAcidSelected.AnionSymbol;
  Put(v, SayAcidAnion(FindAcidAnion(answer, y), y));
}

// A wrong answer whose halves are both judged right ----------------------------------------

bool PlainlyCorrect(const MessageLine* m) {
  return m != nullptr && m->color == kBlack;
}

// What was typed besides the cation half at the front and the first anion half after it.
std::string TypedBesides(std::string_view answer, const Compound& c) {
  std::string rest(answer.substr(std::min(answer.size(), c.csCompleteCationFormula.size())));
  const std::size_t anion = rest.find(c.csCompleteAnionFormula);
  if (anion != std::string::npos) rest.erase(anion, c.csCompleteAnionFormula.size());
  return std::string(TrimBlanks(rest));
}

// Both halves are right and in place, so the answer holds something more: name it, so that a
// wrong answer never reads as right.
void NameWhatWasAdded(const Compound& c, std::string_view answer, Verdict& v) {
  if (!PlainlyCorrect(v.Line(kCationLine)) || !PlainlyCorrect(v.Line(kAnionLine))) return;
  const std::string added = TypedBesides(answer, c);
  if (added.empty()) {
    v.Append(kAnionLine, ", should be: " + c.csProgramChemicalFormula, kRed);
  } else {
    v.Append(kAnionLine, ", Extra is: '" + added + "'", kRed);
  }
}

}  // namespace

TypedFormula PrepareTypedFormula(std::string_view typed) {
  const std::string judged = LineBreaksAsBlanks(typed);
  return TypedFormula{WithoutLeadingBlanks(judged), WithoutBlanks(judged)};
}

Verdict Validate_Answer_Formulae(const Compound& c, const TypedFormula& answer) {
  Verdict v;
  if (answer.scsStudentResponseNLB == c.csProgramChemicalFormula) {
    v.accepted = true;
    v.Set(kVerdictLine, "CORRECT ANSWER", kBlack);
    return v;
  }
  if (answer.scsStudentResponseNoBlanks == c.csProgramChemicalFormula) {
    v.accepted = true;
    v.Set(kVerdictLine, "ALMOST Correct ANSWER, Extra Blanks", kRed);
    return v;
  }
  v.Set(kVerdictLine, "***** WRONG ANSWER *****", kRed);
  const std::string_view typed = answer.scsStudentResponseNLB;
  if (c.eNameType == NAME_ACID) {
    Process_Wrong_Formulae_Acid(c, typed, v);
  } else {
    Process_Wrong_Formulae_NonAcid(c, typed, v);
  }
  NameWhatWasAdded(c, typed, v);
  return v;
}

Verdict CheckTypedFormula(const Compound& c, std::string_view typed) {
  return Validate_Answer_Formulae(c, PrepareTypedFormula(typed));
}

}  // namespace valtoria
