// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_entry.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/base/platform.h"
#include "core/naming/answer_text.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/weight_text.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

// Turns text from the single entry box into changes of the reaction problem. A select box becomes
// a FieldSelection, which says what kind of field the text feeds and for which compound;
// S42_Entry_Text fills the entry box from that field and S42_Apply_Entry stores the text back into
// it. FieldsAsked lists the fields a step wants filled, and NextOnReturn walks that list.
// Coefficients and weights go through CorrectNumber and LeadingNumber before they are stored,
// while formulas only lose their blanks.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number the leading digits form; 0 for none. Counted wide enough for any text the entry
// keeps, so that a number too large for a field is seen, never wrapped.
long long LeadingNumber(const std::string& text) {
  long long n = 0;
  for (const char c : text) {
    // Stopping once n has passed the largest int keeps n far inside a long long, yet still larger
    // than an int, so the caller can see the excess. "12a5" gives 12.
    if (!IsDigit(c) || n > std::numeric_limits<int>::max()) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

void Refuse(const char* range) {
  CurrentPlatform().Beep();
  CurrentPlatform().MessageBox(range);
}

// Cuts an over-long text, then empties one that does not start with a digit; each fault
// beeps and shows the range.
std::optional<std::string> CorrectNumber(std::string& text, std::size_t longest, bool either) {
  std::optional<std::string> corrected;
  if (text.size() > longest) {
    Refuse(either ? kCoefficientRange : kWeightRange);
    text.resize(longest);
    corrected = text;
    // A cut weight is done here, but a cut coefficient goes on to the digit test: "x123" is
    // refused twice and ends empty.
    if (!either) return corrected;
  }
  // Only the first character is tested, so "1a" stays in the box and counts as 1.
  if (!text.empty() && !IsDigit(text[0])) {
    Refuse(either ? kCoefficientRange : kWeightRange);
    text.clear();
    corrected = text;
  }
  return corrected;
}

}  // namespace

const SelectBox* FindSelectBox(int id) {
  for (const SelectBox& box : kSelectBoxes) {
    if (box.id == id) return &box;
  }
  return nullptr;
}

bool IsCoefficientField(int field) {
  return field == FIELD_COEF || field == FIELD_COEF_W;
}

bool IsFormulaField(int field) {
  return field == FIELD_FORMULA || field == FIELD_FORMULA_W;
}

// Only the slot of the box's own kind is set; the others stay -1, so two selections are equal
// exactly when kind and compound agree. Box 1131 gives FIELD_COEF_W with iCoefSlot 2.
FieldSelection SelectionOf(const SelectBox& box) {
  FieldSelection s;
  s.eEditField = box.eEditField;
  if (IsCoefficientField(box.eEditField)) s.iCoefSlot = box.compound;
  if (IsFormulaField(box.eEditField)) s.iFormulaSlot = box.compound;
  if (box.eEditField == FIELD_WEIGHT) s.iWeightSlot = box.compound;
  return s;
}

std::vector<const SelectBox*> FieldsAsked(const ReactionLevel& level, int step,
                                          const ReactionProblem& problem) {
  std::vector<const SelectBox*> fields;
  if (!problem.exists) return fields;
  const bool weight_phase = IsWeightPhase(level.level, step);
  for (const SelectBox& box : kSelectBoxes) {
    const bool asked =
        weight_phase ? box.eEditField == FIELD_WEIGHT && AsksWeight(problem.compounds[box.compound])
                     : std::find(level.select_boxes.begin(), level.select_boxes.end(), box.id) !=
                           level.select_boxes.end();
    if (asked) fields.push_back(&box);
  }
  auto column = [](const SelectBox* b) {
    if (b->eEditField == FIELD_WEIGHT) return 0;
    return IsCoefficientField(b->eEditField) ? 1 : 2;
  };
  // The pair compares the compound first and the column second: the formula of compound 0 (0, 2)
  // comes before the coefficient of compound 1 (1, 1).
  std::stable_sort(fields.begin(), fields.end(), [&](const SelectBox* a, const SelectBox* b) {
    return std::pair(a->compound, column(a)) < std::pair(b->compound, column(b));
  });
  return fields;
}

ReturnInEntry NextOnReturn(const std::vector<const SelectBox*>& fields,
                           const FieldSelection& selected, bool checked_since_entry) {
  if (fields.empty()) return {};
  // The value fields.size() stands for "not in the list". With three fields, index 1 leads to
  // index 2, and index 2 asks for a check, or goes back to index 0 if nothing changed since the
  // last one.
  std::size_t at = fields.size();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (SelectionOf(*fields[i]) == selected) at = i;
  }
  if (at == fields.size()) return {fields.front(), false};
  if (at + 1 < fields.size()) return {fields[at + 1], false};
  if (checked_since_entry) return {fields.front(), false};
  return {nullptr, true};
}

std::string S42_Entry_Text(const SelectBox& box, const ReactionProblem& problem) {
  const ReactionCompound& c = problem.compounds[box.compound];
  if (IsCoefficientField(box.eEditField)) {
    // A coefficient of 1 is written as nothing.
    return c.iStuGuessNumberOf <= 1 ? std::string("  ") : std::to_string(c.iStuGuessNumberOf);
  }
  if (IsFormulaField(box.eEditField)) return c.csStuFormula;
  if (c.iStuInputWt == 0) return std::string();
  std::string digits;
  // Blanks and the point are dropped because the entry takes no decimals: its digits are read
  // directly as thousandths.
  for (const char ch : S42_Weight_Text(c.iStuInputWt)) {
    if (ch != ' ' && ch != '.') digits += ch;
  }
  return digits;
}

EntryResult S42_Apply_Entry(const FieldSelection& selection, std::string_view typed,
                            ReactionProblem& problem) {
  EntryResult result;
  // The entry box keeps Return: a line break counts as a blank, so it goes with them.
  std::string text = PrepareTypedAnswer(typed).no_blanks;
  const int field = selection.eEditField;
  if (IsFormulaField(field)) {
    if (selection.iFormulaSlot < 0 || selection.iFormulaSlot >= _MAX_LOCATIONS) {
      ReportFatalError("ERROR CScreen_4_2::S42_14_OnEnChange42_Edit()-1");
    }
    problem.compounds[selection.iFormulaSlot].csStuFormula = text;
  } else if (IsCoefficientField(field)) {
    if (selection.iCoefSlot < 0 || selection.iCoefSlot >= _MAX_LOCATIONS) {
      ReportFatalError("ERROR CScreen_4_2::S42_14_OnEnChange42_Edit()-2");
    }
    // CorrectNumber changes the text in place, so the number stored is that of the corrected text:
    // "123" becomes "12" and stores 12. An empty text stores 0.
    result.corrected = CorrectNumber(text, 2, true);
    problem.compounds[selection.iCoefSlot].iStuGuessNumberOf =
        static_cast<int>(LeadingNumber(text));
  } else if (field == FIELD_WEIGHT) {
    if (selection.iWeightSlot < 0 || selection.iWeightSlot >= _MAX_LOCATIONS) {
      ReportFatalError("ERROR CScreen_4_2::S42_14_OnEnChange42_Edit()-iWeightSlot");
    }
    result.corrected = CorrectNumber(text, S42_Weight_Digits(problem), false);
    // A weight no field can hold is refused like a digit too many.
    while (LeadingNumber(text) > std::numeric_limits<int>::max()) {
      // Where ten digits are allowed, 9999999999 exceeds an int; dropping one leaves 999999999,
      // which fits, and the loop ends.
      Refuse(kWeightRange);
      text.pop_back();
      result.corrected = text;
    }
    problem.compounds[selection.iWeightSlot].iStuInputWt = static_cast<int>(LeadingNumber(text));
  } else {
    result.no_field = true;
  }
  return result;
}

}  // namespace valtoria
