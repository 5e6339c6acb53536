// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering an equation: the small select boxes name the field the one entry box feeds, and
// each change of the entry box is stored into that field by the rules of its kind.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reactions/reaction_level.h"
#include "core/reactions/reaction_problem.h"

namespace valtoria {

// eEditField: which kind of field the entry box feeds. The two coefficient codes, and the two
// formula codes, are handled alike.
constexpr int FIELD_COEF = 2550;
constexpr int FIELD_COEF_W = 2551;
constexpr int FIELD_FORMULA = 2552;
constexpr int FIELD_FORMULA_W = 2553;
constexpr int FIELD_WEIGHT = 2554;
constexpr int FIELD_NONE = 2555;

struct FieldSelection {
  int eEditField = FIELD_NONE;
  int iCoefSlot = -1;
  int iFormulaSlot = -1;
  int iWeightSlot = -1;
  friend bool operator==(const FieldSelection&, const FieldSelection&) = default;
};

// One field-select box: its control, the field it selects and the compound of the field;
// whether it belongs to the weights level, whose ticks a new problem clears; and whether a click
// always leaves it ticked, where a click on another ticked box unticks it.
struct SelectBox {
  int id;
  int eEditField;
  int compound;
  bool weights_level = false;
  bool stays_ticked = false;
};

// In the order of iSelectFlag: the eight boxes of the first three levels, then the twelve of
// the weights level.
inline constexpr std::array<SelectBox, 20> kSelectBoxes = {{
    {.id = 1103, .eEditField = FIELD_COEF, .compound = 0},
    {.id = 1104, .eEditField = FIELD_FORMULA, .compound = 0},
    {.id = 1105, .eEditField = FIELD_COEF, .compound = 1},
    {.id = 1106, .eEditField = FIELD_FORMULA, .compound = 1},
    {.id = 1107, .eEditField = FIELD_COEF_W, .compound = 2},
    {.id = 1108, .eEditField = FIELD_FORMULA, .compound = 2},
    {.id = 1109, .eEditField = FIELD_COEF, .compound = 3},
    {.id = 1110, .eEditField = FIELD_FORMULA, .compound = 3},
    {.id = 1122, .eEditField = FIELD_WEIGHT, .compound = 0, .weights_level = true},
    {.id = 1124,
     .eEditField = FIELD_COEF_W,
     .compound = 0,
     .weights_level = true,
     .stays_ticked = true},
    {.id = 1126, .eEditField = FIELD_FORMULA_W, .compound = 0, .weights_level = true},
    {.id = 1127, .eEditField = FIELD_WEIGHT, .compound = 1, .weights_level = true},
    {.id = 1128, .eEditField = FIELD_COEF_W, .compound = 1, .weights_level = true},
    {.id = 1129, .eEditField = FIELD_FORMULA_W, .compound = 1, .weights_level = true},
    {.id = 1130, .eEditField = FIELD_WEIGHT, .compound = 2, .weights_level = true},
    {.id = 1131, .eEditField = FIELD_COEF_W, .compound = 2, .weights_level = true},
    {.id = 1132, .eEditField = FIELD_FORMULA_W, .compound = 2, .weights_level = true},
    {.id = 1133, .eEditField = FIELD_WEIGHT, .compound = 3, .weights_level = true},
    {.id = 1135, .eEditField = FIELD_COEF_W, .compound = 3, .weights_level = true},
    {.id = 1136, .eEditField = FIELD_FORMULA_W, .compound = 3, .weights_level = true},
}};

// The box with the control id, or nullptr.
const SelectBox* FindSelectBox(int id);

bool IsCoefficientField(int field);
bool IsFormulaField(int field);

// The field a click on the box selects.
FieldSelection SelectionOf(const SelectBox& box);

// The select boxes of the fields the student fills at the step, in reading order (compound by
// compound, weight before coefficient before formula): the equation's fields of the level, or in
// the weight phase the weights asked for. None before a problem exists.
std::vector<const SelectBox*> FieldsAsked(const ReactionLevel& level, int step,
                                          const ReactionProblem& problem);

// What Return in the entry box does: select the next field asked for (the first when none of
// them is selected, and again the first once the last field was checked with nothing changed
// since), or, on the last field, check the answer. Nothing when no field is asked for.
struct ReturnInEntry {
  const SelectBox* select = nullptr;
  bool check = false;
};
ReturnInEntry NextOnReturn(const std::vector<const SelectBox*>& fields,
                           const FieldSelection& selected, bool checked_since_entry);

// What selecting the box puts into the entry box: the coefficient ("  " for 0 and 1), the
// formula as typed, or the weight's digits (empty for none).
std::string S42_Entry_Text(const SelectBox& box, const ReactionProblem& problem);

// The range messages of a malformed entry.
inline constexpr char kCoefficientRange[] = "0 (or blank) to 99";
inline constexpr char kWeightRange[] = "0 to 123456 (No Decimal)";
// What typing before any field was selected shows on the message line.
inline constexpr char kSelectFieldFirst[] = "Click CHECK box above to select field";

struct EntryResult {
  // No field is selected: nothing was stored.
  bool no_field = false;
  // The entry box's text after a correction (the box is to be set to it).
  std::optional<std::string> corrected;
};

// Stores the entry box's text into the selected field. A malformed coefficient or weight beeps
// and shows its range through the platform, and is corrected: cut to its allowed length (two
// digits; a weight as many as S42_Weight_Digits, and never more than a weight can hold), or
// emptied when it does not start with a digit. Formulas are taken as typed, without blanks.
EntryResult S42_Apply_Entry(const FieldSelection& selection, std::string_view typed,
                            ReactionProblem& problem);

}  // namespace valtoria
