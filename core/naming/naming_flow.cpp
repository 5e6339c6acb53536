// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/naming_flow.h"

#include <string>
#include <vector>

#include "core/engine/compound.h"
#include "core/engine/random.h"
#include "core/naming/answer_kind.h"
#include "core/naming/formula_check.h"
#include "core/naming/name_check.h"
#include "core/naming/written_ion.h"
#include "core/practice/practice_items.h"
#include "core/state/codes.h"
#include "core/state/fatal_error.h"

namespace valtoria {

// Decides what a naming question shows, how a typed answer is judged and which explanation belongs
// to it. The chosen practice may be "both", but a single question has one of two directions, and
// most functions here switch on that direction. ProcessAnswer ties the parts together: it reads
// the program state, runs the matching check, then adds either a retry prompt or the caption for
// the next question. For an unknown code the text and cell functions return null or an empty
// optional, while the draw, the judging and the topic lookup report a fatal error.
const char* OpeningCaption(int selection) {
  switch (selection) {
    case NAME_TO_STRUCT:
      return "Generate Name";
    case STRUCT_TO_NAME:
      return "Generate Formula";
    case NAME_STRUCT_BOTH:
      return "Generate Another";
    default:
      return nullptr;
  }
}

// The caption names what will be shown next and the prompt what must be typed, so the two mention
// opposite things. NAME_STRUCT_BOTH is no direction and gives an empty optional.
std::optional<QuestionTexts> QuestionFor(int direction) {
  switch (direction) {
    case STRUCT_TO_NAME:
      return QuestionTexts{"Generate Another Formula",
                           "Click in the Box below, then enter the CHEMICAL NAME"};
    case NAME_TO_STRUCT:
      return QuestionTexts{"Generate Another Name",
                           "Click in the Box below, then enter the CHEMICAL FORMULA"};
    default:
      return std::nullopt;
  }
}

const char* TryAgainPrompt(int direction) {
  switch (direction) {
    case NAME_TO_STRUCT:
      return "Click in the Box below, then enter the COMPOUND FORMULAE - ***** TRY AGAIN *****";
    case STRUCT_TO_NAME:
      return "Click in the Box below, then enter the COMPOUND NAME - ***** TRY AGAIN *****";
    default:
      return nullptr;
  }
}

int DrawDirection() {
  switch (RangedRandDemo(0, 1)) {
    case 0:
      return NAME_TO_STRUCT;
    case 1:
      return STRUCT_TO_NAME;
    default:
      // No return follows, so this function relies on ReportFatalError not coming back.
      ReportFatalError("ERROR CScreen_4_1::S41_2_OnBnClicked41GenerateName-2");
  }
}

// The cell asked from is always filled, and `display_answers` decides the other one. The values go
// in the order name, formula: STRUCT_TO_NAME with false gives {false, true}.
std::optional<CellsShown> CellsAtGenerate(int direction, bool display_answers) {
  switch (direction) {
    case NAME_TO_STRUCT:
      return CellsShown{true, display_answers};
    case STRUCT_TO_NAME:
      return CellsShown{display_answers, true};
    default:
      return std::nullopt;
  }
}

ProcessedAnswer ProcessAnswer(const ProgramState& s) {
  ProcessedAnswer answer;
  const int direction = s.eScn4_NameFormulaeCurrent;
  switch (direction) {
    case NAME_TO_STRUCT:
      answer.check = AnswerCheck::kFormula;
      break;
    case STRUCT_TO_NAME:
      answer.check = AnswerCheck::kName;
      break;
    default:
      ReportFatalError("ERROR CScreen_4_1::S41_1_OnBnClicked41ProcessData()-1");
  }
  const Compound compound = CurrentCompound(s);
  const KnownNames known = KnownNamesOf(s);
  if (answer.check == AnswerCheck::kFormula) {
    answer.verdict = CheckTypedFormula(compound, s.scsStudentResponse, known);
  } else {
    // Found before the answer is read: the search borrows the program state and puts it back
    // whole, which would leave a view of the typed text pointing at freed memory.
    const std::vector<std::string> same_formula = SameFormulaNames(s, compound);
    answer.verdict = CheckTypedName(compound, s.scsStudentResponse, s.csRoman, known, same_formula);
  }
  const Activity activity =
      answer.check == AnswerCheck::kFormula ? Activity::kNameToFormula : Activity::kFormulaToName;
  // WrittenAnion is called only for a rejected answer; an accepted one passes an empty string on
  // to NamingOutcomes.
  const std::string written = answer.verdict.accepted
                                  ? std::string()
                                  : WrittenAnion(s, compound, s.scsStudentResponse, activity);
  // The values are matched to JudgedAnswer's fields by position. The first two are the same flag,
  // so a change in the order of those fields would not show up as a compile error.
  answer.judged = {
      answer.verdict.accepted, answer.verdict.accepted, answer.verdict.faults,
      NamingOutcomes(compound, activity, answer.verdict.accepted, answer.verdict.faults, written)};
  if (!answer.verdict.accepted) {
    // The prompt cannot be null here, because the switch at the top has already stopped any other
    // direction.
    answer.prompt = Remark{TryAgainPrompt(direction), TextRole::kFault};
    return answer;
  }
  // Chosen by the practice, not by the direction of this question, so "both" gives "Generate
  // Another" whichever way the question ran.
  answer.caption = OpeningCaption(s.eScn3_NameFormulaeSelection);
  if (answer.caption == nullptr) {
    ReportFatalError("ERROR CScreen_4_1::S41_1_OnBnClicked41ProcessData()-3");
  }
  return answer;
}

PracticeProblem NamingProblemOf(const ProgramState& s) {
  const Compound c = CurrentCompound(s);
  // Any direction other than STRUCT_TO_NAME counts as name to formula, with no fatal error here.
  // The answer counts as displayed only when the setting is exactly 1.
  return {s.eScn4_NameFormulaeCurrent == STRUCT_TO_NAME ? Activity::kFormulaToName
                                                        : Activity::kNameToFormula,
          c.cation_category, c.anion_category, s.iDisplayAnswers == 1};
}

namespace {

// Topics by kind of name: acid, Type I, Type II, Type III.
struct TopicRow {
  int name_type;
  int name_to_struct;
  int struct_to_name;
};

// Rows are found by `name_type`, so their order does not matter, but a kind of name without a row
// ends in the fatal error of ExplanationTopic.
constexpr TopicRow kTopics[] = {
    {NAME_ACID, HELP_NAME_TO_STRUCT_ACID, HELP_STRUCT_TO_NAME_ACID},
    {NAME_TYPE_I, HELP_NAME_TO_STRUCT_TYPE_I, HELP_STRUCT_TO_NAME_TYPE_I},
    {NAME_TYPE_II, HELP_NAME_TO_STRUCT_TYPE_II, HELP_STRUCT_TO_NAME_TYPE_II},
    {NAME_TYPE_III, HELP_NAME_TO_STRUCT_TYPE_III, HELP_STRUCT_TO_NAME_TYPE_III},
};

}  // namespace

// The direction is checked first, so that the later tests can take anything other than
// NAME_TO_STRUCT to be STRUCT_TO_NAME.
int ExplanationTopic(int direction, int name_type) {
  if (direction != NAME_TO_STRUCT && direction != STRUCT_TO_NAME) {
    ReportFatalError("ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-3");
  }
  for (const TopicRow& row : kTopics) {
    if (row.name_type == name_type) {
      return direction == NAME_TO_STRUCT ? row.name_to_struct : row.struct_to_name;
    }
  }
  ReportFatalError(direction == NAME_TO_STRUCT
                       ? "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-1"
                       : "ERROR CScreen_4_1::CScreen_4_1::S41_4_OnBnClicked41ShowDetails-2");
}

}  // namespace valtoria
