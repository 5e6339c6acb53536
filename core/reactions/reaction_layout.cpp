// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_layout.h"

#include <algorithm>

#include "core/reactions/weight_text.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

// Turns a reaction problem and the state of its screen into lists of texts and rectangles.
// RevealedBy settles which answers may be seen, from the options, level, step and marks; PutUpData
// then emits an answer line and an entry line for one compound, and S42_Put_Up_Reaction calls it
// for each compound, adding the names and signs between them. The painted items name their
// rectangles by number, and S41_1_Init_ScreenLocations gives those numbers their coordinates.
// SpokenQuestion and SpokenWrongFields put the same content into words. The problem is only read
// here, never changed.
constexpr int kRowHeight = 42;
constexpr int kReactantTop = 96;
constexpr int kProductTop = 246;

// The three label tables are indexed by compound, by line (0 answer, 1 entry) and by column code.
// Reordering one of them would give fields the wrong names, both in the rectangles and in the
// spoken faults.
const char* const kCompoundLabels[] = {"Reactant 1", "Reactant 2", "Product 1", "Product 2"};
const char* const kLineLabels[] = {"answer", "entry"};
const char* const kColumnLabels[] = {"weight", "unit", "coefficient", "formula"};

// Painted opaque, these blanks cover what a field showed before.
const std::string kBlank28(28, ' ');
const std::string kBlankCoef = "  ";
const std::string kBlank9(9, ' ');

bool Shown(std::span<const int> boxes, int box) {
  for (const int b : boxes) {
    if (b == box) return true;
  }
  return false;
}

// The answers the options reveal in this level.
struct Revealed {
  bool coefficients = false;
  bool reactant_formulas = false;
  bool product_names = false;
  bool product_formulas = false;
};

// The options are weighed first; the step and the marks can then only add to what is revealed,
// never hide anything.
Revealed RevealedBy(const LayoutInput& in) {
  const ReactionLevel& level = *in.level;
  const DisplayOptions& o = in.options;
  // An option whose box the level hides can only reveal what the level gives anyway.
  auto allowed = [&](int box, bool asked) { return !asked || Shown(level.display_boxes, box); };
  Revealed r;
  r.coefficients = o.coefficients == 1 && allowed(BOX_COEFFICIENTS, true);
  r.reactant_formulas =
      o.reactant_formula == 1 && allowed(BOX_REACTANT_FORMULA, !level.gives_reactant_formulas);
  r.product_formulas =
      o.product_formula == 1 && allowed(BOX_PRODUCT_FORMULA, !level.gives_product_formulas);
  // The balance level shows the product names whatever the option says.
  r.product_names = o.product_name == 1 || level.level == REACTION_LEVEL_BALANCE;
  // Once the equation is marked, or weights are being entered, its coefficients and formulas are
  // shown regardless of the options. The product names are added only by the marks.
  if (in.marks != nullptr || in.step == STEP_ENTERING_WEIGHT || in.step == STEP_REENTERING_WEIGHT) {
    r.coefficients = r.reactant_formulas = r.product_formulas = true;
  }
  if (in.marks != nullptr) r.product_names = true;
  return r;
}

std::string WordEquation(const ReactionProblem& p, const LayoutInput& in) {
  const auto& c = p.compounds;
  if (in.level->level != REACTION_LEVEL_WEIGHTS) {
    // The products are left out: they have a rectangle of their own, and SpokenQuestion appends
    // them itself.
    return c[0].csCpdName + " + " + c[1].csCpdName + " ---->";
  }
  auto reactant = [](const ReactionCompound& r) {
    // A given weight of 0 means that none was given, so question marks stand where the number
    // would be.
    return (r.iGivenWt != 0 ? S42_Weight_Text(r.iGivenWt) : std::string("   ??   ")) + " " +
           csUnits[kGramUnit] + " " + r.csCpdName;
  };
  return reactant(c[0]) + " + " + reactant(c[1]) + " ---->";
}

bool InWeightPhase(const LayoutInput& in) {
  return IsWeightPhase(in.level->level, in.step);
}

// The weight and unit columns of one line, green and empty: before the weight phase they show
// nothing, not even what the last problem left.
void BlankWeightFields(int k, int line, std::vector<PaintItem>& out) {
  for (const int col : {kColWeight, kColUnit}) {
    out.push_back({FieldRect(k, line, col), kBlank9, SS_CENTRE, Backdrop::kScreen, SS_OPAQUE,
                   TextRole::kBlank});
  }
}

void PutUpAnswerWeight(const ReactionCompound& c, int k, std::vector<PaintItem>& out) {
  if (AsksWeight(c)) {
    // The expected weights are never shown.
    BlankWeightFields(k, 0, out);
    return;
  }
  // For the given compound the expected weight equals the given one, since its weight is scaled by
  // its own CpdMw over itself. Showing it gives nothing away.
  out.push_back({FieldRect(k, 0, kColWeight), S42_Weight_Text(c.iCalculWt), SS_CENTRE,
                 Backdrop::kScreen, SS_OPAQUE, TextRole::kGiven});
  out.push_back({FieldRect(k, 0, kColUnit), csUnits[kGramUnit], SS_CENTRE, Backdrop::kScreen,
                 SS_OPAQUE, TextRole::kGiven});
}

void PutUpStudentWeight(const ReactionCompound& c, int k, const LayoutInput& in,
                        std::vector<PaintItem>& out) {
  const int weight = FieldRect(k, 1, kColWeight);
  const int unit = FieldRect(k, 1, kColUnit);
  // A given weight is repeated on the entry line, but on the screen backdrop instead of the field
  // backdrop, since there is nothing to type.
  if (!AsksWeight(c)) {
    out.push_back({weight, S42_Weight_Text(c.iGivenWt), SS_CENTRE, Backdrop::kScreen, SS_OPAQUE,
                   TextRole::kGiven});
    out.push_back(
        {unit, csUnits[kGramUnit], SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, TextRole::kGiven});
    return;
  }
  // Outside a weight check (also after a correct one) the typed weight is shown as typed.
  const bool judged = in.step == STEP_CHECKING_WEIGHT && in.weight_marks != nullptr;
  const bool wrong = judged && in.weight_marks->wrong[k];
  std::string text = c.iStuInputWt == 0 ? std::string(5, ' ') : S42_Weight_Text(c.iStuInputWt);
  // Blanks would leave nothing to show in the fault role, so a missing weight judged wrong gets
  // question marks.
  if (wrong && c.iStuInputWt == 0) text = " ?? ";
  out.push_back({weight, text, SS_CENTRE, Backdrop::kField, SS_OPAQUE,
                 wrong ? TextRole::kFault : TextRole::kNormal});
  out.push_back(
      {unit, csUnits[kGramUnit], SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, TextRole::kNormal});
}

void PutUpData(const ReactionProblem& p, int k, const Revealed& shown, const LayoutInput& in,
               std::vector<PaintItem>& out) {
  const ReactionCompound& c = p.compounds[k];
  const bool reactant = k < 2;
  const bool weights_level = in.level->level == REACTION_LEVEL_WEIGHTS;
  const bool weight_phase = InWeightPhase(in);

  // There are three cases: the weight phase paints weights, the weights level before that phase
  // paints blanks, and the other levels emit no weight or unit items at all. The entry line below
  // follows the same split.
  if (weight_phase) {
    PutUpAnswerWeight(c, k, out);
  } else if (weights_level) {
    BlankWeightFields(k, 0, out);
  }

  // Answer line.
  PaintItem coef{FieldRect(k, 0, kColCoef), kBlankCoef, SS_CENTRE,
                 Backdrop::kScreen,         SS_OPAQUE,  TextRole::kBlank};
  if (shown.coefficients) {
    // Every compound of a balanced equation occurs at least once, so a smaller count is an
    // internal error. It is noticed only when the coefficient is to be shown.
    if (c.iActualNumberOf < 1) {
      ReportFatalError("CScreen_4_2::S42_5_Put_Up_Data iActualNumberOf [iMolec] < 1");
    }
    coef.text = std::to_string(c.iActualNumberOf);
    coef.role = TextRole::kGiven;
  }
  out.push_back(coef);
  const int answer_formula = FieldRect(k, 0, kColFormula);
  // The opaque blank must come before the formula; in the other order it would cover it. The entry
  // line does the same.
  out.push_back(
      {answer_formula, kBlank28, SS_LEFT, Backdrop::kScreen, SS_OPAQUE, TextRole::kBlank});
  if (reactant ? shown.reactant_formulas : shown.product_formulas) {
    out.push_back({answer_formula, "   " + Mark_Subscripts(c.csReactionFormula), SS_LEFT,
                   Backdrop::kScreen, SS_CLIPPED, TextRole::kGiven});
  }

  // Entry line.
  if (weight_phase) {
    PutUpStudentWeight(c, k, in, out);
  } else if (weights_level) {
    BlankWeightFields(k, 1, out);
  }
  // Without marks no check is being shown, and nothing counts as wrong.
  const bool coef_wrong = in.marks != nullptr && in.marks->coef_wrong[k];
  PaintItem stu{FieldRect(k, 1, kColCoef),
                c.iStuGuessNumberOf == 0 ? kBlankCoef : std::to_string(c.iStuGuessNumberOf),
                SS_CENTRE,
                Backdrop::kField,
                SS_OPAQUE,
                coef_wrong ? TextRole::kFault : TextRole::kNormal};
  // A coefficient of 0 is normally painted as blanks; marked wrong, it needs visible characters to
  // carry the fault.
  if (coef_wrong && c.iStuGuessNumberOf == 0) stu.text = "??";
  out.push_back(stu);

  const int entry_formula = FieldRect(k, 1, kColFormula);
  out.push_back({entry_formula, kBlank28, SS_LEFT, Backdrop::kField, SS_OPAQUE, TextRole::kBlank});
  const bool formula_wrong = in.marks != nullptr && in.marks->formula_wrong[k];
  // Blanks are removed after the subscripts are marked. The three blanks put in front below match
  // the indent of the answer line, so that the typed formula stands right under the correct one.
  std::string typed;
  for (const char ch : Mark_Subscripts(c.csStuFormula)) {
    if (ch != ' ') typed += ch;
  }
  const std::string text = formula_wrong && typed.empty() ? "  ??  ??  " : "   " + typed;
  out.push_back({entry_formula, text, SS_LEFT, Backdrop::kField, SS_CLIPPED,
                 formula_wrong ? TextRole::kFault : TextRole::kNormal});
}

// The words of a painted text, one blank between each: the columns of blanks that place a text
// on the screen say nothing.
std::string Spoken(const std::string& painted) {
  std::string words;
  // A blank is only remembered, and written when a further word follows, so those at either end
  // vanish and runs shrink to one: "  +   2 " becomes "+ 2".
  bool blank = true;
  for (const char ch : painted) {
    if (ch == ' ') {
      blank = true;
      continue;
    }
    if (blank && !words.empty()) words += ' ';
    words += ch;
    blank = false;
  }
  return words;
}

// What each level asks for, in words; the weights level says it in its message.
const char* Instruction(int level) {
  switch (level) {
    case REACTION_LEVEL_BALANCE:
      return "Balance the equation: enter the four coefficients.";
    case REACTION_LEVEL_PRODUCTS:
      return "Enter the formulas of the products and balance the equation.";
    case REACTION_LEVEL_REACTIONS:
      return "Enter the formulas of the reactants and products and balance the equation.";
    // For the weights level, or an unknown one, there is no instruction, and SpokenQuestion then
    // adds no line.
    default:
      return nullptr;
  }
}

}  // namespace

// The line is 1 in each case: a selection points at the student's entry, not at the answer line
// above it. With no field selected there is no rectangle.
std::optional<int> SelectedFieldRect(const FieldSelection& selection) {
  if (IsCoefficientField(selection.eEditField)) return FieldRect(selection.iCoefSlot, 1, kColCoef);
  if (IsFormulaField(selection.eEditField))
    return FieldRect(selection.iFormulaSlot, 1, kColFormula);
  if (selection.eEditField == FIELD_WEIGHT) return FieldRect(selection.iWeightSlot, 1, kColWeight);
  return std::nullopt;
}

GridPlace OneColumnPlace(int rect) {
  // The fixed rows leave gaps of two for the compounds: 3 and 4, 6 and 7, 10 and 11, 13 and 14.
  switch (rect) {
    case kMessage:
      return {1, 1};
    case kWordEquation:
      return {2, 1};
    case kReactantPlus:
      return {5, 1};
    case kArrow:
      return {8, 1};
    case kProductNames:
      return {9, 1};
    case kProductPlus:
      return {12, 1};
    default:
      break;
  }
  // A compound's two lines under its names: the reactants before the arrow, the products after.
  constexpr std::array<int, 4> kFirstRow = {3, 6, 10, 13};
  // Field rectangles count eight to a compound and four to a line. Offset 14 is compound 1 (14 /
  // 8), second line (6 / 4 = 1), column 2, which gives {7, 3}. The max and min keep an unexpected
  // number inside the table.
  const int field = std::max(0, rect - kFieldRects);
  const auto compound = static_cast<std::size_t>(std::min(field / 8, 3));
  return {kFirstRow[compound] + (field % 8) / 4, field % 4 + 1};
}

// Only the left edge moves. The bottom, 67, is where the word equation begins, so the two
// rectangles do not overlap.
DeviceRect MessageRect(int x) {
  return {x, 30, 1100, 67};
}

std::vector<NamedRect> S41_1_Init_ScreenLocations(const ReactionLevel& level) {
  std::vector<NamedRect> rects;
  // The names run far past 419: the rectangle spans the line, so that a repaint clears what a
  // longer equation left, and starts below the message line, so that it never cuts a message.
  rects.push_back({kWordEquation, {5, 67, 1650, 96}, "Word equation"});
  rects.push_back({kMessage, MessageRect(650), "Message", true});
  rects.push_back({kProductNames, {150, 204, 1650, 246}, "Product names"});
  // Each compound's entry formula rectangle is kept because the next compound and the signs are
  // placed from its right edge.
  std::array<DeviceRect, _MAX_LOCATIONS> entry_formula{};
  std::array<int, _MAX_LOCATIONS> first_column{};  // left edge of the first column painted
  int x0 = 0;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    // The second compound of each pair starts 40 after the first one's formula, so the loop must
    // run in order. With x0 at 0 and a coef_offset of 10, the first formula ends at 355 and
    // reactant 2 starts at 395.
    if (k == 1 || k == 3) x0 = entry_formula[k - 1].right + 40;
    if (k == 2) x0 = level.product1_x0;
    const int y0 = k < 2 ? kReactantTop : kProductTop;
    for (int line = 0; line < 2; ++line) {
      // Lines are 41 apart but 42 high, so neighbouring lines overlap by one: the reactants run
      // from 96 to 138 and from 137 to 179.
      const int t = y0 + line * 41;
      const int w = x0 + level.weight_offset;
      // The order here must match the column codes, since the same index picks the rectangle
      // number and the label.
      const DeviceRect cols[] = {
          {w, t, w + level.weight_width, t + kRowHeight},
          {w + level.weight_width + 5, t, w + level.weight_width + 58, t + kRowHeight},
          {x0 + level.coef_offset, t, x0 + level.coef_offset + 40, t + kRowHeight},
          {x0 + level.coef_offset + 45, t, x0 + level.coef_offset + 345, t + kRowHeight},
      };
      for (int col = 0; col < 4; ++col) {
        rects.push_back(
            {FieldRect(k, line, col), cols[col],
             std::string(kCompoundLabels[k]) + " " + kColumnLabels[col] + " " + kLineLabels[line]});
      }
      if (line == 1) entry_formula[k] = cols[kColFormula];
    }
    // A weight width of 0 means the level has no weight column, and the coefficient is then the
    // leftmost field.
    first_column[k] = level.weight_width > 0 ? x0 + level.weight_offset : x0 + level.coef_offset;
  }
  const int plus_x = entry_formula[0].right;
  // The values 137 and 179 are the top and bottom of the reactants' entry line (96 + 41, and 42
  // more), so they must follow any change of kReactantTop or kRowHeight.
  rects.push_back({kReactantPlus, {plus_x, 137, plus_x + 40, 179}, "Plus"});
  // The arrow and the plus between the products are as wide as their text needs at the size of
  // their line: the arrow runs on into the free space after the reactants, the plus fills the
  // gap between the products.
  const int arrow_x = entry_formula[1].right;
  rects.push_back({kArrow, {arrow_x + 10, 137, arrow_x + 90, 179}, "Arrow"});
  const DeviceRect& p1 = entry_formula[2];
  // The width depends on the level: without a weight column it is 40 plus coef_offset.
  rects.push_back({kProductPlus, {p1.right, p1.top, first_column[3], p1.bottom}, "Plus"});
  return rects;
}

bool RevealsAskedAnswer(const ReactionLevel& level, int step, const DisplayOptions& options) {
  if (step != STEP_EQUATION) return false;
  // With this step and no marks, only the options and the level can reveal anything, which is
  // exactly what is asked here.
  const Revealed r = RevealedBy({&level, step, options, nullptr, nullptr});
  // A formula that the level gives is no answer, so showing it does not count; coefficients count
  // at every level.
  return r.coefficients || (r.reactant_formulas && !level.gives_reactant_formulas) ||
         (r.product_formulas && !level.gives_product_formulas);
}

PracticeProblem ReactionProblemOf(const ReactionProblem& problem, const ReactionLevel& level,
                                  const DisplayOptions& options) {
  Activity activity = Activity::kReactions;
  switch (level.level) {
    case REACTION_LEVEL_BALANCE:
      activity = Activity::kBalance;
      break;
    case REACTION_LEVEL_PRODUCTS:
      activity = Activity::kProducts;
      break;
    case REACTION_LEVEL_WEIGHTS:
      activity = Activity::kWeights;
      break;
    default:
      break;
  }
  // The reactants alone set the difficulty, and the higher category wins for each kind of ion:
  // cation categories 1 and 3 give 3.
  const ReactionCompound& aa = problem.compounds[0];
  const ReactionCompound& bb = problem.compounds[1];
  // The codes of each kind of ion follow the boxes, from the plainest to the hardest.
  return {activity, std::max(aa.cation_category, bb.cation_category),
          std::max(aa.anion_category, bb.anion_category),
          RevealsAskedAnswer(level, STEP_EQUATION, options)};
}

EquationMarks S42_Judge_Equation(const ReactionProblem& problem) {
  EquationMarks m;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& c = problem.compounds[k];
    // Both comparisons are exact. Formulas are compared as plain strings, so a different letter
    // case or order of ions is wrong. The two marks are kept apart so that the screen can show
    // which field failed.
    m.coef_wrong[k] = c.iStuGuessNumberOf != c.iActualNumberOf;
    m.formula_wrong[k] = c.csStuFormula != c.csReactionFormula;
    if (m.coef_wrong[k] || m.formula_wrong[k]) m.correct = false;
  }
  return m;
}

std::vector<PaintItem> S42_Put_Up_Reaction(const ReactionProblem& problem, const LayoutInput& in) {
  std::vector<PaintItem> out;
  if (!problem.exists || in.level == nullptr) return out;
  out.reserve(32);
  // Worked out once for the whole equation, so that all four compounds follow the same decision.
  const Revealed shown = RevealedBy(in);
  out.push_back({kWordEquation, WordEquation(problem, in), SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
                 TextRole::kGiven});
  PutUpData(problem, 0, shown, in, out);
  out.push_back({kReactantPlus, "+", SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, TextRole::kNormal});
  PutUpData(problem, 1, shown, in, out);
  out.push_back({kArrow, "---->", SS_LEFT, Backdrop::kScreen, SS_OPAQUE, TextRole::kNormal});
  const auto& c = problem.compounds;
  if (shown.product_names) {
    out.push_back({kProductNames, c[2].csCpdName + " + " + c[3].csCpdName, SS_LEFT,
                   Backdrop::kScreen, SS_OPAQUE, TextRole::kGiven});
  } else {
    // Hidden names are replaced by opaque blanks instead of being left out, so that names painted
    // earlier do not stay on the screen.
    out.push_back({kProductNames, std::string(77, ' '), SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
                   TextRole::kBlank});
  }
  PutUpData(problem, 2, shown, in, out);
  out.push_back({kProductPlus, " + ", SS_LEFT, Backdrop::kScreen, SS_OPAQUE, TextRole::kNormal});
  PutUpData(problem, 3, shown, in, out);
  return out;
}

std::vector<std::string> SpokenQuestion(const ReactionProblem& problem, const LayoutInput& in) {
  std::vector<std::string> lines;
  if (!problem.exists || in.level == nullptr) return lines;
  const Revealed shown = RevealedBy(in);
  const auto& c = problem.compounds;
  std::string equation = WordEquation(problem, in);
  if (shown.product_names) equation += " " + c[2].csCpdName + " + " + c[3].csCpdName;
  lines.push_back(Spoken(equation));
  // Formulas that the level gives are spoken even when their display option is off.
  const bool reactants = shown.reactant_formulas || in.level->gives_reactant_formulas;
  const bool products = shown.product_formulas || in.level->gives_product_formulas;
  if (reactants || products) {
    std::string formulas = "Formulas: ";
    if (reactants) formulas += c[0].csReactionFormula + " + " + c[1].csReactionFormula + " ---->";
    if (products) {
      // If only the products are known, the arrow opens the line, as in "Formulas: ----> C + D";
      // otherwise the reactants' part has already ended with it.
      formulas +=
          (reactants ? " " : "----> ") + c[2].csReactionFormula + " + " + c[3].csReactionFormula;
    }
    lines.push_back(formulas);
  }
  if (const char* instruction = Instruction(in.level->level)) lines.push_back(instruction);
  return lines;
}

// Either pointer may be null, and that kind of fault is then left out. The result is empty when
// nothing is wrong; otherwise it reads like "Wrong: Reactant 1 coefficient, Product 2 formula".
std::string SpokenWrongFields(const EquationMarks* marks, const WeightMarks* weight_marks) {
  std::string named;
  auto add = [&named](int k, int column) {
    named += std::string(named.empty() ? "Wrong: " : ", ") + kCompoundLabels[k] + " " +
             kColumnLabels[column];
  };
  // Going compound by compound, with weight before coefficient before formula, names the faults in
  // the reading order of the fields.
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    if (weight_marks != nullptr && weight_marks->wrong[k]) add(k, kColWeight);
    if (marks != nullptr && marks->coef_wrong[k]) add(k, kColCoef);
    if (marks != nullptr && marks->formula_wrong[k]) add(k, kColFormula);
  }
  return named;
}

}  // namespace valtoria
