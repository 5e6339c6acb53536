// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reactions_model.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/engine/compound_name.h"
#include "core/engine/random.h"
#include "core/practice/practice_plan.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_items.h"
#include "core/state/fatal_error.h"
#include "core/state/practice.h"
#include "core/templates/dialog_templates.h"

namespace valtoria {

namespace {

// The entry box is named by the field it fills: "Entry for the second product formula".
std::string EntryNameFor(const SelectBox& box) {
  const std::string field = ControlName(kReactionsScreen, box.id);
  // An empty result leaves the entry box with the name it opened with, and guards the field[0]
  // below.
  if (field.empty()) return {};
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  return "Entry for the " +
         std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])))) +
         field.substr(1);
}

// Works by address, so the box must be an element of kSelectBoxes itself; a copy would give a
// meaningless index.
std::size_t IndexOf(const SelectBox& box) {
  return static_cast<std::size_t>(&box - kSelectBoxes.data());
}

bool Listed(std::span<const int> ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

ReactionDrawing Painting(PaintItem item) {
  ReactionDrawing d;
  d.item = std::move(item);
  return d;
}

}  // namespace

// The level must be found before SetupLevel and ShowAllSelectBoxes, which dereference level_.
// SetupLevel shows whatever the level lists, so the check button, "All Weights" and the select
// boxes are hidden after it. It may also replace STEP_OPENED with STEP_EQUATION.
ReactionsScreenModel::ReactionsScreenModel(ProgramState& s) : s_(s) {
  s_.eReactionStep = STEP_OPENED;
  s_.iFontSize = kReactionFontSize;
  level_ = FindReactionLevel(s_.eReactionLevel);
  if (level_ == nullptr) ReportFatalError("CScreen_4_2::S41_1_Init_ScreenLocations-1");
  ClearSelectFlags();
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    view_.category_shown[i] = InReactions(kCategories[i]);
  }
  SetupLevel();
  view_.check_shown = false;
  view_.display_shown[kDisplayBoxes.size() - 1] = false;  // "All Weights"
  // Nothing to select before a problem exists.
  ShowAllSelectBoxes(false);
  SetupReactionSearch();
}

// The step and display options are read afresh at each call, so a caller that wants a painting at
// a new step must set eReactionStep first.
LayoutInput ReactionsScreenModel::Layout(const EquationMarks* marks,
                                         const WeightMarks* weight_marks) const {
  return {level_, s_.eReactionStep, DisplayOptionsOf(s_), marks, weight_marks};
}

std::vector<ReactionDrawing> ReactionsScreenModel::TakeDrawings() {
  return std::exchange(drawings_, {});
}

bool ReactionsScreenModel::TakeFocusRequest() {
  return std::exchange(focus_entry_, false);
}

// Levels, boxes and the display ----------------------------------------------------------

void ReactionsScreenModel::ShowAllSelectBoxes(bool show) {
  // Boxes the level does not list keep the state they had, whether showing or hiding.
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    if (Listed(level_->select_boxes, kSelectBoxes[i].id)) view_.select_shown[i] = show;
  }
}

void ReactionsScreenModel::SetupLevel() {
  view_.title_id = level_->title_id;
  // Overrides the step the caller has just set, STEP_OPENED or STEP_GENERATING.
  if (level_->equation_at_setup) s_.eReactionStep = STEP_EQUATION;
  ShowAllSelectBoxes(level_->select_boxes_at_setup);
  for (std::size_t i = 0; i < kDisplayBoxes.size(); ++i) {
    view_.display_shown[i] = Listed(level_->display_boxes, kDisplayBoxes[i].id);
  }
  if (!level_->periodic_table_at_open) view_.periodic_shown = false;
  SyncCheckBoxes();
  focus_entry_ = true;
}

void ReactionsScreenModel::SyncCheckBoxes() {
  for (std::size_t i = 0; i < kDisplayBoxes.size(); ++i) {
    view_.display_ticked[i] = s_.*kDisplayBoxes[i].flag;
  }
}

void ReactionsScreenModel::ClearSelectFlags() {
  view_.select_ticked.fill(0);
}

void ReactionsScreenModel::ClearWeights() {
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    if (kSelectBoxes[i].weights_level) view_.select_ticked[i] = 0;
  }
  S42_Clear_Weights(s_.sCompoundWeight);
}

// Hiding covers every weight box without looking at the compounds, so BeginProblem may call it
// while problem_ still holds the previous reaction. Showing needs the current problem, to leave
// out the given reactant.
void ReactionsScreenModel::ShowWeightBoxes(bool show) {
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    const SelectBox& b = kSelectBoxes[i];
    if (b.eEditField != FIELD_WEIGHT) continue;
    // The given reactant's weight is not asked: its box stays hidden.
    if (show && !AsksWeight(problem_.compounds[b.compound])) continue;
    view_.select_shown[i] = show;
  }
}

// The equation is right: the weight boxes replace the equation's, and no field is selected,
// so that nothing typed before a weight box is clicked can change the equation.
void ReactionsScreenModel::BeginWeights(const char* check_caption) {
  // Hide first, then show: where the level's list includes weight boxes, the reverse order would
  // hide them again.
  ShowAllSelectBoxes(false);
  ShowWeightBoxes(true);
  view_.periodic_shown = true;
  view_.check_caption = check_caption;
  selection_ = FieldSelection{};
  ClearSelectFlags();
  SetEntryText(std::string());
  ShowSelection();
}

void ReactionsScreenModel::ShowSelection() {
  // No field is framed until a problem exists, even if one is selected.
  view_.outline = problem_.exists ? SelectedFieldRect(selection_) : std::nullopt;
  view_.selected = nullptr;
  view_.entry_name.clear();
  if (selection_.eEditField == FIELD_NONE) return;
  for (const SelectBox& box : kSelectBoxes) {
    if (SelectionOf(box) == selection_) {
      view_.selected = &box;
      view_.entry_name = EntryNameFor(box);
      return;
    }
  }
}

// Appends to the drawings already waiting; they stay in order until TakeDrawings empties the list.
void ReactionsScreenModel::PutUpReaction(const EquationMarks* marks,
                                         const WeightMarks* weight_marks) {
  for (PaintItem& item : S42_Put_Up_Reaction(problem_, Layout(marks, weight_marks))) {
    drawings_.push_back(Painting(std::move(item)));
  }
}

// The move is queued before the text, so that the message is painted from its own left edge and
// not from the last one's.
void ReactionsScreenModel::ShowMessage(const Message& message) {
  ReactionDrawing move;
  move.kind = ReactionDrawing::Kind::kMoveMessage;
  move.x = message.x;
  drawings_.push_back(move);
  drawings_.push_back(
      Painting({kMessage, message.text, SS_LEFT, Backdrop::kScreen, SS_OPAQUE, message.role}));
}

void ReactionsScreenModel::Tell(const std::string& line) {
  ReactionDrawing tell;
  tell.kind = ReactionDrawing::Kind::kTell;
  tell.told = line;
  drawings_.push_back(std::move(tell));
}

void ReactionsScreenModel::SetEntryText(const std::string& text) {
  view_.entry_text = text;
  // Counted even when the text is the same as before, because the student may have typed since and
  // the box must still be reset.
  ++view_.entry_revision;
}

// Generate and check -----------------------------------------------------------------------

void ReactionsScreenModel::BeginProblem() {
  // The old problem is reported as left before its state is reset and problem_ is replaced.
  Leave();
  generated_ = true;
  ResetProblemState();
  s_.eReactionStep = STEP_GENERATING;
  ClearWeights();
  SetupLevel();
  view_.check_shown = true;
  view_.periodic_shown = false;
  view_.display_shown[kDisplayBoxes.size() - 1] = false;  // "All Weights"
  // SetupLevel may have hidden these; now a problem is coming they are shown, and the weight boxes
  // are taken out again until the equation is right.
  ShowAllSelectBoxes(true);
  ShowWeightBoxes(false);
  problem_ = ReactionProblem{};
  s_.sAcidSelected.Weight = -1;
  view_.reason.clear();
}

std::optional<PlannedReaction> ReactionsScreenModel::Plan() {
  // A choice the draw refuses is refused the same way, with its message.
  if (SelectionProblem(s_) != nullptr) return std::nullopt;
  // The flag starts true, so the first planned reaction builds the choice; later ones rebuild it
  // only after SetCategory.
  if (choice_stale_) {
    SetupReactionSearch();
    planner_.SetChoice(s_, *level_);
    choice_stale_ = false;
  }
  return planner_.Choose(clock_.Now());
}

bool ReactionsScreenModel::DrawProblem() {
  // Without a plan, because weak spots are off, the selection is refused or the planner has none,
  // BuildReaction draws at random. A refused selection thus reaches the engine, which tells the
  // student.
  const std::optional<PlannedReaction> planned =
      weak_spots_ ? Plan() : std::optional<PlannedReaction>();
  if (planned) {
    // The planned reactants are pairings of the reactions' search array, so it is set up before
    // they are built, even when the choice was not stale.
    SetupReactionSearch();
    BuildReactionOf(problem_, *level_, planned->first, planned->second);
    view_.reason = planned->reason.line;
  } else if (!BuildReaction(problem_, *level_)) {
    // The student was told why; until a problem exists there is nothing to select or check.
    view_.check_shown = false;
    ShowAllSelectBoxes(false);
    ShowSelection();
    return false;
  }
  // Random reactions are reported to the planner too, not just planned ones.
  planner_.Posed(problem_.compounds[0].csReactionFormula, problem_.compounds[1].csReactionFormula);
  SyncCheckBoxes();
  if (const std::optional<Message> message = MessageAtGenerate(level_->level)) {
    ShowMessage(*message);
  }
  PutUpReaction();
  for (const std::string& line : SpokenQuestion(problem_, Layout())) Tell(line);
  if (!view_.reason.empty()) Tell(ReasonCaption(view_.reason));
  view_.check_caption = "Check Equation";
  SetEntryText(std::string());
  // Set after the painting above, which is laid out at the step BeginProblem left.
  s_.eReactionStep = STEP_EQUATION;
  CurrentPracticeLog().Posed(ReactionProblemOf(problem_, *level_, DisplayOptionsOf(s_)));
  // From here Leave reports this problem to the practice log, once.
  posed_ = true;
  checked_since_entry_ = false;
  ShowSelection();
  return true;
}

void ReactionsScreenModel::Check() {
  if (!problem_.exists) return;
  const EquationMarks marks = S42_Judge_Equation(problem_);
  const WeightMarks weight_marks = S42_Judge_Weights(problem_);
  // Taken from the step before it moves; everything below follows this one transition, so the
  // painting, the log and the planner agree.
  const CheckTransition t =
      S42_Check_Transition(level_->level, s_.eReactionStep, marks.correct, weight_marks.correct);
  // Built at the first check and kept for the life of the screen.
  if (!known_) known_ = KnownNamesOf(s_);
  JudgedAnswer judged = JudgedCheck(t, marks, weight_marks);
  judged.items = ReactionOutcomes(problem_, *level_, t, marks, weight_marks, *known_);
  planner_.Judged(clock_.Now(), judged.items);
  CurrentPracticeLog().Judged(judged);
  // Must come before the painting, since Layout reads the step from the program state.
  s_.eReactionStep = t.judging_step;
  if (t.periodic_caption != nullptr) view_.periodic_caption = t.periodic_caption;
  PutUpReaction(&marks, t.judges_weights ? &weight_marks : nullptr);
  if (t.begins_weight_phase) BeginWeights(t.check_caption);
  s_.eReactionStep = t.step;
  ShowMessage(t.message);
  Tell(SpokenWrongFields(&marks, t.judges_weights ? &weight_marks : nullptr));
  // Painted a second time because the step has moved on to STEP_ENTERING_WEIGHT; only the
  // equation's marks are passed, as no weight has been judged yet.
  if (t.begins_weight_phase) PutUpReaction(&marks);
  checked_since_entry_ = true;
}

// Entry ------------------------------------------------------------------------------------

void ReactionsScreenModel::Type(const std::string& typed) {
  s_.scsStudentResponse = typed;
  const EntryResult result = S42_Apply_Entry(selection_, s_.scsStudentResponse, problem_);
  // With no field selected the text goes nowhere: nothing is repainted, and an earlier check still
  // counts as the latest act.
  if (result.no_field) {
    ShowMessage({650, kSelectFieldFirst, TextRole::kNormal});
    return;
  }
  checked_since_entry_ = false;
  if (result.corrected) {
    s_.scsStudentResponse = *result.corrected;
    SetEntryText(*result.corrected);
  }
  PublishWeights(problem_, s_);
  // Repainted without marks, so the judgement of the last check disappears once the student types.
  PutUpReaction();
}

// Unticking a box still selects its field; only the tick differs, and a box with stays_ticked
// keeps even that.
void ReactionsScreenModel::ClickSelectBox(const SelectBox& box, bool ticked) {
  SelectField(box, ticked || box.stays_ticked);
}

void ReactionsScreenModel::ReturnInEntry() {
  // The qualified name is needed because inside this method the plain name means the method
  // itself.
  const valtoria::ReturnInEntry next = NextOnReturn(
      FieldsAsked(*level_, s_.eReactionStep, problem_), selection_, checked_since_entry_);
  if (next.select != nullptr) {
    // As its box does when a click ticks it.
    SelectField(*next.select, true);
  } else if (next.check && view_.check_shown) {
    // Reached only while the check button is shown, so Return cannot check when the button could
    // not be pressed.
    Check();
  }
}

void ReactionsScreenModel::SelectField(const SelectBox& box, bool ticked) {
  if (box.eEditField == FIELD_WEIGHT) {
    ShowMessage({650, "Enter Weight without a decimal", TextRole::kGiven});
  }
  SetEntryText(S42_Entry_Text(box, problem_));
  // All ticks are cleared before one is set, so at most one select box is ticked.
  ClearSelectFlags();
  if (ticked) view_.select_ticked[IndexOf(box)] = 1;
  selection_ = SelectionOf(box);
  if (box.eEditField != FIELD_WEIGHT) SyncCheckBoxes();
  focus_entry_ = true;
  checked_since_entry_ = false;
  ShowSelection();
}

// Options ----------------------------------------------------------------------------------

void ReactionsScreenModel::SetDisplay(std::size_t index, bool ticked) {
  // The checked at() throws on an index out of range before the unchecked access on the next line.
  s_.*kDisplayBoxes.at(index).flag = ticked ? 1 : 0;
  view_.display_ticked[index] = ticked ? 1 : 0;
  // The log is told when the display options now give away something the level asks for, so the
  // answer is not taken as found unaided.
  if (posed_ && RevealsAskedAnswer(*level_, s_.eReactionStep, DisplayOptionsOf(s_))) {
    CurrentPracticeLog().AnswerShown();
  }
  if (generated_) PutUpReaction();
}

// Safe to repeat: once posed_ is false, a second call, such as closing the screen after a refused
// draw, reports nothing.
void ReactionsScreenModel::Leave() {
  if (posed_) CurrentPracticeLog().Left();
  posed_ = false;
}

// The reaction on screen stays as it is; the new categories count from the next problem.
void ReactionsScreenModel::SetCategory(std::size_t index, bool ticked) {
  s_.*kCategories.at(index).flag = ticked ? 1 : 0;
  SetupReactionSearch();
  choice_stale_ = true;
}

// Takes effect at the next DrawProblem; the current reaction and its reason stay.
void ReactionsScreenModel::SetWeakSpotsFirst(bool on) {
  weak_spots_ = on;
}

void ReactionsScreenModel::SetClock(std::function<double()> now_days) {
  clock_.Set(std::move(now_days));
}

void ReactionsScreenModel::Reviewed(double days, const std::vector<ItemOutcome>& outcomes) {
  // Only the planner is told, not the practice log, because these answers come from the record
  // already.
  planner_.Judged(clock_.Saw(days), outcomes);
}

void ReactionsScreenModel::Restored(const ItemState& state) {
  // The clock hears of the stored time before the planner takes the state.
  clock_.Saw(state.last_review);
  planner_.Restored(state);
}

void ReactionsScreenModel::RandomReactants() {
  // Once ticked the box stays ticked: the numbers cannot be made repeatable again in this run.
  view_.random_ticked = true;
  SeedRandomOnce();
}

// The weights and help copies are published before the topic is returned, so the help opens on the
// current reaction. With no problem the topic is the same and nothing is published.
int ReactionsScreenModel::PeriodicTableTopic() {
  if (problem_.exists) {
    PublishWeights(problem_, s_);
    PublishHelpCopies(problem_, s_);
  }
  s_.eHelp_Data = HELP_REACTIONS;
  return HELP_REACTIONS;
}

}  // namespace valtoria
