// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/naming_model.h"

#include <algorithm>
#include <utility>

#include "core/base/sstextout.h"
#include "core/engine/compound_name.h"
#include "core/engine/compound_sweep.h"
#include "core/engine/formula.h"
#include "core/engine/random.h"
#include "core/engine/smart_search.h"
#include "core/naming/answer_text.h"
#include "core/state/categories.h"
#include "core/state/fatal_error.h"
#include "core/state/practice.h"
#include "core/templates/control_ids.h"

namespace valtoria {

namespace {

// Turns the naming drill's buttons and typed text into changes of the program state, a view of
// plain values and a queue of drawings for a shell to collect. BeginQuestion leaves the last
// question, settles the direction and shows the prompt; DrawQuestion then makes the compound and
// puts it up. That order matters, because DrawQuestion uses the direction and the planned problem
// that BeginQuestion stored. ProcessAnswer judges only while a compound is present and passes the
// result to the practice log, the planner and the screen. The view and the queue are written side
// by side, so a change to what is shown usually has to touch both.
Activity ActivityOf(int direction) {
  return direction == STRUCT_TO_NAME ? Activity::kFormulaToName : Activity::kNameToFormula;
}

// Both directions are expanded here because ActivityOf handles a single one: it would turn the
// both value into name to formula alone.
std::vector<Activity> DirectionsOf(int selection) {
  if (selection == NAME_STRUCT_BOTH) return {Activity::kNameToFormula, Activity::kFormulaToName};
  return {ActivityOf(selection)};
}

constexpr int kLabelFontSize = 175;
constexpr int kCellFontSize = 300;
// The message lines and the prompt are painted at the size the row labels leave.
constexpr int kLineFontSize = kLabelFontSize;
constexpr TextStyle kBlankStyle{TextRole::kBlank, kLineFontSize};
// Wider than any rectangle: a blank painted opaque wipes it whole.
const std::string kBlankLine(77, ' ');

}  // namespace

std::span<const NamedRect> NamingRects() {
  // The array is static because the returned span only points at it and must stay valid after the
  // call.
  static const NamedRect rects[] = {
      {kNameLabel, {10, 5, 250, 55}, "Name row heading"},
      {kNameCell, {250, 10, 1100, 60}, "Compound name"},
      {kFormulaLabel, {10, 65, 250, 115}, "Formula row heading"},
      {kFormulaCell, {250, 70, 1100, 122}, "Compound formula"},
      {kInputLabel, {10, 127, 250, 177}, "Answer row heading"},
      {kInputCell, {250, 132, 1100, 184}, "Your answer as typed"},
      {kLine1, {2, 184, 1200, 224}, "Verdict", true},
      {kLine2, {10, 224, 1200, 264}, "Cation or name part remark", true},
      {kLine3, {10, 264, 1200, 304}, "Anion part remark", true},
      {kPromptLine, {20, 309, 1200, 359}, "Instruction", true},
  };
  return rects;
}

NamingScreenModel::NamingScreenModel(ProgramState& s) : s_(s) {
  // The caption lookup doubles as the check of the selection: a null caption means no practice
  // matches it.
  const char* caption = OpeningCaption(s_.eScn3_NameFormulaeSelection);
  if (caption == nullptr) {
    ReportFatalError("ERROR CScreen_4_1::OnInitDialog eScn3_NameFormulaeSelection");
  }
  view_.generate_caption = caption;
  // Nothing to answer until a question is put up.
  view_.answer_box = false;
  view_.display_answers = s_.iDisplayAnswers != 0;
  view_.random_ticked = s_.iTotallyRand != 0;
  // The flags are reached through the member pointers of kCategories, so a position in
  // category_ticked and the index given to SetCategory both mean the same row of that table.
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    view_.category_ticked[i] = s_.*kCategories[i].flag != 0;
  }
  // In a drill of one direction this value holds for each question; BeginQuestion replaces it only
  // when both directions were chosen.
  s_.eScn4_NameFormulaeCurrent = s_.eScn3_NameFormulaeSelection;
  S41_42_SetupSmartSearchArray();
}

void NamingScreenModel::BeginQuestion() {
  Leave();
  // Between the two steps there is no compound, so ProcessAnswer returns nothing and typing does
  // not enable its button. The name cell is left as it was until DrawQuestion replaces or wipes
  // it.
  has_compound_ = false;
  focus_wanted_ = 0;
  ResetProblemState();
  view_.lines = {};
  view_.formula_cell.clear();
  view_.input_cell.clear();
  view_.question.clear();
  view_.process_answer = false;
  view_.show_why = false;
  view_.answer_box = true;
  view_.labels = true;
  view_.reason.clear();

  // Dropped each time, so that a plan made for an earlier question is not built again after weak
  // spots are turned off or Plan finds nothing.
  planned_.reset();
  if (weak_spots_) planned_ = Plan();
  // A planned problem brings its own direction; DrawDirection is asked only when there is none.
  if (s_.eScn3_NameFormulaeSelection == NAME_STRUCT_BOTH) {
    if (planned_) {
      s_.eScn4_NameFormulaeCurrent =
          planned_->direction == Activity::kFormulaToName ? STRUCT_TO_NAME : NAME_TO_STRUCT;
    } else {
      s_.eScn4_NameFormulaeCurrent = DrawDirection();
    }
  }
  const std::optional<QuestionTexts> question = QuestionFor(s_.eScn4_NameFormulaeCurrent);
  if (!question) ReportFatalError("ERROR CScreen_4_1::S41_2_OnBnClicked41GenerateName-3");
  view_.generate_caption =
      s_.eScn3_NameFormulaeSelection == NAME_STRUCT_BOTH ? "Generate Another" : question->caption;
  view_.prompt = {question->prompt, TextRole::kNormal};
  ++view_.answer_revision;

  for (const int line : {kLine1, kLine2, kLine3}) ClearLine(line, SS_CENTRE);
  ClearCell(kFormulaCell);
  ClearCell(kInputCell);
  // The headings are painted once per model. The clearing calls touch only cells and lines, so the
  // headings stay on screen from question to question.
  if (!labels_drawn_) PaintRowLabels();
  PaintPrompt(view_.prompt);
}

// An empty result sends DrawQuestion to the random draw. The planner's choice is rebuilt only when
// marked stale, which it is at the start and after SetCategory. The reason is written only on
// success, since BeginQuestion has already emptied it.
std::optional<PlannedProblem> NamingScreenModel::Plan() {
  // A choice the draw refuses is refused the same way, with its message.
  if (SelectionProblem(s_) != nullptr) return std::nullopt;
  if (choice_stale_) {
    planner_.SetChoice(s_, DirectionsOf(s_.eScn3_NameFormulaeSelection));
    choice_stale_ = false;
  }
  const std::optional<PracticePlanner::Next> next =
      planner_.Choose(PracticeMode::kAdaptive, clock_.Now());
  if (!next) return std::nullopt;
  view_.reason = next->reason.line;
  return *next->problem;
}

bool NamingScreenModel::DrawQuestion() {
  // A planned pairing is built directly. Otherwise a true result from Generate_Chemical_Name means
  // the draw was refused, not that it worked.
  if (planned_) {
    BuildPairing(planned_->pairing);
  } else if (Generate_Chemical_Name()) {
    // The student was told why nothing was generated; with no compound nothing may ask for an
    // answer, and the prompt and the last question's name go too.
    view_.answer_box = false;
    view_.prompt = {};
    view_.name_cell.clear();
    view_.reason.clear();
    ClearPrompt();
    ClearCell(kNameCell);
    return false;
  }
  if (s_.csProgramChemicalName == INIT_CSTRING) {
    ReportFatalError("CScreen_4_1::S41_2_OnBnClicked41GenerateName-4 csProgramChemicalName ERROR");
  }
  // The formula has to be worked out before the steps below, because the planner and PutUpQuestion
  // read it from the program state.
  Calculate_Chemical_Formula();
  has_compound_ = true;
  CurrentPracticeLog().Posed(NamingProblemOf(s_));
  planner_.Posed(s_.csProgramChemicalFormula, ActivityOf(s_.eScn4_NameFormulaeCurrent));
  reviews_.NewProblem();
  // Lets Leave report this question to the log as left, and only once however often Leave is
  // called.
  posed_ = true;
  PutUpQuestion();
  return true;
}

void NamingScreenModel::PutUpQuestion() {
  const std::optional<CellsShown> cells =
      CellsAtGenerate(s_.eScn4_NameFormulaeCurrent, s_.iDisplayAnswers == 1);
  if (!cells) ReportFatalError("ERROR CCScreen_4_1::S41_2_OnBnClicked41GenerateName-5");
  view_.formula_cell = cells->formula ? Mark_Subscripts(s_.csProgramChemicalFormula) : "";
  view_.name_cell = cells->name ? s_.csProgramChemicalName : "";
  // The spoken text takes the formula without subscript marks, while the cell takes it with them.
  // With both cells shown it might read "Compound name: sodium sulfate, Compound formula: Na2SO4".
  std::string told;
  if (!view_.name_cell.empty()) told = "Compound name: " + s_.csProgramChemicalName;
  if (!view_.formula_cell.empty()) {
    if (!told.empty()) told += ", ";
    told += "Compound formula: " + s_.csProgramChemicalFormula;
  }
  view_.question = told;

  // The two cells do not overlap, so one order of painting serves both directions.
  if (!view_.formula_cell.empty()) {
    ClearCell(kFormulaCell);
    PaintInCell(kFormulaCell, view_.formula_cell);
  }
  // Wiped even when no name is shown, because BeginQuestion does not clear this cell and the last
  // compound's name would remain.
  ClearCell(kNameCell);
  if (!view_.name_cell.empty()) PaintInCell(kNameCell, view_.name_cell);
  // The keyboard goes to the answer, and the question is told once, after the instruction
  // painted before it.
  focus_wanted_ = naming_controls::kAnswerBox;
  Tell(view_.question);
  if (!view_.reason.empty()) Tell(ReasonCaption(view_.reason));
}

void NamingScreenModel::PutUpFormula() {
  if (s_.csProgramChemicalFormula == INIT_CSTRING) {
    ReportFatalError("CScreen_4_1::S41_53_Putup_Correct_Formulae-1 csProgramChemicalFormula ERROR");
  }
  view_.formula_cell = Mark_Subscripts(s_.csProgramChemicalFormula);
  // The cell may already hold text, so it is wiped before the formula is painted.
  ClearCell(kFormulaCell);
  PaintInCell(kFormulaCell, view_.formula_cell);
}

void NamingScreenModel::PaintMessageLine(const MessageLine& m) {
  if (m.line < 1 || m.line > 3)
    ReportFatalErrorF("ERROR CScreen_4_1::Show_Message_Line %d", m.line);
  view_.lines[static_cast<std::size_t>(m.line - 1)] = {m.text, m.role};
  Paint(kLine1 + m.line - 1, m.text, SS_CENTRE, Backdrop::kScreen, SS_OPAQUE,
        {m.role, kLineFontSize});
}

void NamingScreenModel::ClearPrompt() {
  view_.prompt = {};
  ClearLine(kPromptLine, SS_LEFT);
}

std::vector<Drawing> NamingScreenModel::TakeDrawings() {
  // The exchange leaves the queue empty, so each drawing is handed out once and the caller holds
  // the only copy.
  return std::exchange(drawings_, {});
}

int NamingScreenModel::TakeFocusRequest() {
  return std::exchange(focus_wanted_, 0);
}

void NamingScreenModel::PaintRowLabels() {
  labels_drawn_ = true;
  // The labels leave the recorded size at 175: the message lines and prompts are painted at it.
  s_.iFontSize = kLabelFontSize;
  for (const NamingRow& row : kNamingRows) {
    Paint(row.heading_rect, row.heading, SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
          {TextRole::kNormal, kLabelFontSize});
  }
}

void NamingScreenModel::Paint(int rect, const std::string& text, int justification,
                              Backdrop background, int mode, TextStyle style) {
  // Nothing is painted here, only queued. Drawings are kept in call order, which is why a
  // rectangle's blank has to be queued before its new text.
  drawings_.push_back({Drawing::Kind::kPaint, rect, text, justification, background, mode, style});
}

void NamingScreenModel::PaintInCell(int rect, const std::string& text) {
  Paint(rect, text, SS_CENTRE, Backdrop::kField, SS_CLIPPED, {TextRole::kNormal, kCellFontSize});
}

void NamingScreenModel::ClearCell(int rect) {
  Paint(rect, kBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, kBlankStyle);
}

void NamingScreenModel::ClearLine(int rect, int justification) {
  Paint(rect, kBlankLine, justification, Backdrop::kScreen, SS_OPAQUE, kBlankStyle);
}

void NamingScreenModel::PaintPrompt(const Remark& prompt) {
  Paint(kPromptLine, prompt.text, SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
        {prompt.role, kLineFontSize});
}

void NamingScreenModel::Tell(const std::string& line) {
  // Rectangle 0 is none of the screen's, as the enum starts at 1. The text shares the queue with
  // the paintings, so it keeps its place among them.
  drawings_.push_back({Drawing::Kind::kTell, 0, line});
}

void NamingScreenModel::Type(const std::string& typed) {
  // The state keeps the answer exactly as typed; only the echo in the cell gets subscript marks.
  s_.scsStudentResponse = typed;
  view_.input_cell = Mark_Subscripts(typed);
  if (!view_.input_cell.empty() && has_compound_) view_.process_answer = true;
  ClearCell(kInputCell);
  if (!view_.input_cell.empty()) PaintInCell(kInputCell, view_.input_cell);
}

// Takes no text, because the answer is what Type left in the program state. A refused answer keeps
// the compound and the button, so the student can try the same question again.
std::optional<ProcessedAnswer> NamingScreenModel::ProcessAnswer() {
  if (!has_compound_) return std::nullopt;
  view_.lines = {};
  for (const int line : {kLine1, kLine2, kLine3}) ClearLine(line, SS_CENTRE);
  PrepareAnswerTexts();
  view_.show_why = true;
  // The qualifier is needed: without it the name would find this method, which takes no argument.
  ProcessedAnswer answer = valtoria::ProcessAnswer(s_);
  // The items are replaced before the log and the planner see them, so both record the same
  // outcomes.
  answer.judged.items = reviews_.Counted(answer.judged.items, answer.verdict.accepted);
  CurrentPracticeLog().Judged(answer.judged);
  planner_.Judged(clock_.Now(), answer.judged.items);
  if (answer.check == AnswerCheck::kFormula) {
    PutUpFormula();
  } else {
    view_.name_cell = s_.csProgramChemicalName;
    PaintInCell(kNameCell, view_.name_cell);
  }
  ClearPrompt();
  for (const MessageLine& m : answer.verdict.lines) PaintMessageLine(m);
  view_.question.clear();
  if (!answer.verdict.accepted) {
    view_.prompt = answer.prompt;
    PaintPrompt(view_.prompt);
    return answer;
  }
  view_.prompt = {};
  view_.process_answer = false;
  view_.generate_caption = answer.caption;
  // Return then asks the next question.
  focus_wanted_ = naming_controls::kGenerate;
  return answer;
}

int NamingScreenModel::ShowWhyTopic() {
  // Goes by the direction of the current question, not the selection, which may stand for both.
  s_.eHelp_Data = ExplanationTopic(s_.eScn4_NameFormulaeCurrent, s_.eNameType);
  return s_.eHelp_Data;
}

void NamingScreenModel::SetDisplayAnswers(bool shown) {
  s_.iDisplayAnswers = shown ? 1 : 0;
  view_.display_answers = shown;
}

void NamingScreenModel::SetCategory(std::size_t index, bool ticked) {
  // An index past the table is ignored, since it would read beyond the member pointers.
  if (index >= kCategories.size()) return;
  s_.*kCategories[index].flag = ticked ? 1 : 0;
  view_.category_ticked[index] = ticked;
  S41_42_SetupSmartSearchArray();
  // The search array is rebuilt at once, but the planner's choice is only marked, and Plan
  // rebuilds it if weak spots call for it.
  choice_stale_ = true;
}

void NamingScreenModel::TotallyRandom() {
  // Once chosen it stays (SeedRandomOnce keeps the mark): the numbers cannot be made
  // repeatable again in this run.
  SeedRandomOnce();
  view_.random_ticked = true;
}

void NamingScreenModel::SetWeakSpotsFirst(bool on) {
  weak_spots_ = on;
}

void NamingScreenModel::SetClock(std::function<double()> now_days) {
  clock_.Set(std::move(now_days));
}

void NamingScreenModel::Reviewed(double days, const std::vector<ItemOutcome>& outcomes) {
  // Old answers go through the same planner call as those judged on this screen, but not to the
  // practice log.
  planner_.Judged(clock_.Saw(days), outcomes);
}

void NamingScreenModel::Restored(const ItemState& state) {
  clock_.Saw(state.last_review);
  planner_.Restored(state);
}

void NamingScreenModel::Leave() {
  if (posed_) CurrentPracticeLog().Left();
  posed_ = false;
}

}  // namespace valtoria
