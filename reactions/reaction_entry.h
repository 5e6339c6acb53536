// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering an equation: the small select boxes name the field the one entry box feeds, and
// each change of the entry box is stored into that field by the rules of its kind.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "reactions/reaction_problem.h"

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

// One field-select box: its control, the field it selects and the compound of the field.
struct SelectBox {
  int id;
  int eEditField;
  int compound;
};

// In the order of iSelectFlag: the eight boxes of the first three levels, then the twelve of
// the weights level.
inline constexpr std::array<SelectBox, 20> kSelectBoxes = {{
    {1103, FIELD_COEF, 0},    {1104, FIELD_FORMULA, 0},   {1105, FIELD_COEF, 1},
    {1106, FIELD_FORMULA, 1}, {1107, FIELD_COEF_W, 2},    {1108, FIELD_FORMULA, 2},
    {1109, FIELD_COEF, 3},    {1110, FIELD_FORMULA, 3},   {1122, FIELD_WEIGHT, 0},
    {1124, FIELD_COEF_W, 0},  {1126, FIELD_FORMULA_W, 0}, {1127, FIELD_WEIGHT, 1},
    {1128, FIELD_COEF_W, 1},  {1129, FIELD_FORMULA_W, 1}, {1130, FIELD_WEIGHT, 2},
    {1131, FIELD_COEF_W, 2},  {1132, FIELD_FORMULA_W, 2}, {1133, FIELD_WEIGHT, 3},
    {1135, FIELD_COEF_W, 3},  {1136, FIELD_FORMULA_W, 3},
}};

// The box with the control id, or nullptr.
const SelectBox* FindSelectBox(int id);

bool IsCoefficientField(int field);
bool IsFormulaField(int field);

// The field a click on the box selects.
FieldSelection SelectionOf(const SelectBox& box);

// What selecting the box puts into the entry box: the coefficient ("  " for 0 and 1), the
// formula as typed, or the weight's digits (empty for none).
std::string S42_Entry_Text(const SelectBox& box, const ReactionProblem& problem);

// The range messages of a malformed entry.
inline constexpr char kCoefficientRange[] = "0 (or blank) to 99";
inline constexpr char kWeightRange[] = "0 to 123456 (No Decmil)";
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
