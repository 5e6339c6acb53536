// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reactions/reactions_screen.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/platform.h"
#include "data/categories.h"
#include "data/fatal_error.h"
#include "data/practice.h"
#include "data/program_state.h"
#include "engine/random.h"
#include "ui/display_area.h"

namespace valtoria {

namespace {

// Control ids in dialog 137; they have to match its template, as the controls are looked up by
// them.
constexpr int kGenerate = 1050;
constexpr int kCheck = 1075;
constexpr int kExitPgm = 1077;
constexpr int kEntryBox = 1478;
constexpr int kRandomReactants = 1099;
constexpr int kTimedData = 1120;
constexpr int kPeriodicTable = 1137;

// 19 points, for every painting of this screen.
constexpr int kReactionFontSize = 190;

bool IsAcidBox(const Category& c) {
  return c.kind == CategoryKind::kAcid;
}

}  // namespace

CScreen_4_2::CScreen_4_2(QWidget* parent)
    : TemplateDialog(137, parent),
      display_(new DisplayArea(this)),
      entry_(MultiLineEdit(kEntryBox)),
      check_(Button(kCheck)) {
  connect(Button(kGenerate), &QPushButton::clicked, this,
          [this] { S42_20_OnBnClicked42_Generate(); });
  connect(check_, &QPushButton::clicked, this, [this] { S42_OnBnClicked42_Check(); });
  connect(Button(kPeriodicTable), &QPushButton::clicked, this,
          [this] { OnBnClickedPeriodicTable(); });
  connect(entry_, &QPlainTextEdit::textChanged, this, [this] { S42_14_OnEnChange42_Edit(); });
  OnReturnIn(entry_, [this] { OnReturnInEntry(); });
  // Kept before ShowSelection first renames the entry box, which goes back to this name whenever
  // no field is selected.
  no_field_name_ = entry_->accessibleName();
  connect(Button(kExitPgm), &QPushButton::clicked, this, [this] { OnBnClickedExitPgm(); });
  for (const Category& c : kCategories) {
    // The handlers in these loops capture a reference to the table entry itself, so the tables
    // must outlive the screen.
    connect(CheckBox(c.reactions_box), &QCheckBox::clicked, this,
            [this, &c] { OnBnClickedCategory(c); });
  }
  for (const DisplayBox& d : kDisplayBoxes) {
    connect(CheckBox(d.id), &QCheckBox::clicked, this, [this, &d] { OnBnClickedDisplay(d); });
  }
  for (const SelectBox& b : kSelectBoxes) {
    connect(CheckBox(b.id), &QCheckBox::clicked, this,
            [this, &b] { S42_39_OnBnClicked42_numA(b); });
  }
  connect(CheckBox(kRandomReactants), &QCheckBox::clicked, this,
          [this] { OnBnClickedRandomReactants(); });
  // Runs last, as it works on the display, entry box and check button set up above.
  OnInitDialog();
}

void CScreen_4_2::OnInitDialog() {
  ProgramState& s = State();
  bGenerated = false;
  s.eReactionStep = STEP_OPENED;
  s.iFontSize = kReactionFontSize;
  selection_ = FieldSelection{};
  Button(kTimedData)->hide();

  level_ = FindReactionLevel(s.eReactionLevel);
  // level_ is dereferenced from here on by nearly every step of the screen, so an unknown level is
  // reported as fatal before its first use.
  if (level_ == nullptr) ReportFatalError("CScreen_4_2::S41_1_Init_ScreenLocations-1");
  for (const NamedRect& r : S41_1_Init_ScreenLocations(*level_)) {
    display_->SetRect(r.id, r.rect, QString::fromStdString(r.label),
                      r.announced ? Telling::kAtOnce : Telling::kOnReview);
  }

  // The flags are emptied before S42_Sync_Check_Boxes copies them to the controls. All select
  // boxes are hidden here, not just the level's own, since S42_ShowHIde_All_SelectBoxes reaches
  // only those listed in level_->select_boxes.
  S42_Clear_Select_Flags();
  S42_Hide_Select_Boxes();
  for (const Category& c : kCategories) {
    if (IsAcidBox(c)) Control(c.reactions_box)->hide();
  }
  ShowDisplayBoxes(false);
  S42_Setup_Level();
  S42_Sync_Check_Boxes();
  check_->hide();
  problem_ = ReactionProblem{};
  Control(BOX_ALL_WEIGHTS)->hide();
  // Nothing to select before a problem exists.
  S42_ShowHIde_All_SelectBoxes(false);
  SetupReactionSearch();
}

// Levels, boxes and the display ----------------------------------------------------------

void CScreen_4_2::S42_Hide_Select_Boxes() {
  for (const SelectBox& b : kSelectBoxes) Control(b.id)->hide();
}

void CScreen_4_2::S42_ShowHIde_All_SelectBoxes(bool show) {
  for (const int id : level_->select_boxes) Control(id)->setVisible(show);
}

void CScreen_4_2::ShowDisplayBoxes(bool show) {
  for (const DisplayBox& d : kDisplayBoxes) Control(d.id)->setVisible(show);
}

// Runs when the screen opens and again at each Generate, so it must not rely on what an earlier
// problem left visible. It may move the step to STEP_EQUATION by itself, when the level asks for
// that.
void CScreen_4_2::S42_Setup_Level() {
  ProgramState& s = State();
  for (const int id : kTitleIds) Control(id)->setVisible(id == level_->title_id);
  if (level_->equation_at_setup) s.eReactionStep = STEP_EQUATION;
  S42_ShowHIde_All_SelectBoxes(level_->select_boxes_at_setup);
  for (const DisplayBox& d : kDisplayBoxes) {
    bool shown = false;
    for (const int id : level_->display_boxes) shown = shown || id == d.id;
    Control(d.id)->setVisible(shown);
  }
  // Only hides the button; S42_Begin_Weights is what brings it back once the weights are asked.
  if (!level_->periodic_table_at_open) Button(kPeriodicTable)->hide();
  S42_Sync_Check_Boxes();
  entry_->setFocus();
}

// The option flags in the program state and iSelectFlag are the truth, and the check boxes only
// mirror them. After changing a flag in code, call this, or the box keeps its old tick.
void CScreen_4_2::S42_Sync_Check_Boxes() {
  const ProgramState& s = State();
  for (const DisplayBox& d : kDisplayBoxes) SetCheck(d.id, s.*d.flag);
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i)
    SetCheck(kSelectBoxes[i].id, iSelectFlag[i]);
}

void CScreen_4_2::S42_Clear_Select_Flags() {
  iSelectFlag.fill(0);
  for (const SelectBox& b : kSelectBoxes) SetCheck(b.id, 0);
}

void CScreen_4_2::S42_Clear_Weights() {
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    if (kSelectBoxes[i].weights_level) iSelectFlag[i] = 0;
  }
  // The qualification is needed: inside the class the plain name finds this member and hides the
  // free function.
  valtoria::S42_Clear_Weights(State().sCompoundWeight);
}

// Hiding skips the AsksWeight test and so covers every weight box whatever problem_ holds.
// Generate relies on this, as it hides them while the last problem is still in problem_.
void CScreen_4_2::S42_ShowHide_Weight_Boxes(bool show) {
  for (const SelectBox& b : kSelectBoxes) {
    if (b.eEditField != FIELD_WEIGHT) continue;
    // The given reactant's weight is not asked: its box stays hidden.
    if (show && !AsksWeight(problem_.compounds[b.compound])) continue;
    Control(b.id)->setVisible(show);
  }
}

// The equation is right: the weight boxes replace the equation's, and no field is selected,
// so that nothing typed before a weight box is clicked can change the equation.
void CScreen_4_2::S42_Begin_Weights(const char* check_caption) {
  // Hide first, then show: the other way round would take away again any weight box that is also
  // in the level's own list.
  S42_ShowHIde_All_SelectBoxes(false);
  S42_ShowHide_Weight_Boxes(true);
  Button(kPeriodicTable)->show();
  SetCaption(kCheck, QString::fromLatin1(check_caption));
  selection_ = FieldSelection{};
  S42_Clear_Select_Flags();
  S42_Set_Entry_Text(std::string());
  ShowSelection();
}

void CScreen_4_2::ShowSelection() {
  // Without a problem no outline is passed on, even if a field is still selected.
  display_->SetOutline(problem_.exists ? SelectedFieldRect(selection_) : std::nullopt);
  QString name = no_field_name_;
  for (const SelectBox& box : kSelectBoxes) {
    if (selection_.eEditField == FIELD_NONE || SelectionOf(box) != selection_) continue;
    // The box is named by its field: "Second product formula".
    const QString field = Control(box.id)->accessibleName();
    // Only the first letter is lowered: "Second product formula" becomes "Entry for the second
    // product formula".
    name = QStringLiteral("Entry for the ") + field.left(1).toLower() + field.mid(1);
    break;
  }
  entry_->setAccessibleName(name);
}

// Gathers the current step and display options at the moment of the call, so a painting depends on
// when s.eReactionStep is set. Null marks mean that nothing judged is passed on.
LayoutInput CScreen_4_2::Layout(const EquationMarks* marks, const WeightMarks* weight_marks) const {
  const ProgramState& s = State();
  return {level_, s.eReactionStep, DisplayOptionsOf(s), marks, weight_marks};
}

void CScreen_4_2::S42_Put_Up_Reaction(const EquationMarks* marks, const WeightMarks* weight_marks) {
  for (const PaintItem& item :
       valtoria::S42_Put_Up_Reaction(problem_, Layout(marks, weight_marks))) {
    display_->SSTextOut(item.rect, item.text, item.justification, item.background, item.mode,
                        {item.role, kReactionFontSize});
  }
}

void CScreen_4_2::S42_Show_Message(const Message& message) {
  // Messages start at different x positions, so the rectangle is moved before the text is painted
  // into it.
  display_->MoveRect(kMessage, MessageRect(message.x));
  display_->SSTextOut(kMessage, message.text, SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
                      {message.role, kReactionFontSize});
}

void CScreen_4_2::S42_Set_Entry_Text(const std::string& text) {
  // As a multi-line edit control, the box reports no change when the program sets its text.
  const QSignalBlocker quiet(entry_);
  entry_->setPlainText(QString::fromStdString(text));
  // setPlainText puts the cursor at the start; without this, typing after a correction would go in
  // front of the text.
  entry_->moveCursor(QTextCursor::End);
}

// Generate and check -----------------------------------------------------------------------

void CScreen_4_2::S42_20_OnBnClicked42_Generate() {
  ProgramState& s = State();
  // Comes first, so that the problem on screen is logged as left before its state is reset. It
  // also clears posed_, which then stays false if no new problem can be built.
  LeaveProblem();
  bGenerated = true;
  ResetProblemState();
  s.eReactionStep = STEP_GENERATING;
  S42_Clear_Weights();
  S42_Setup_Level();
  check_->show();
  Button(kPeriodicTable)->hide();
  Control(BOX_ALL_WEIGHTS)->hide();
  // Shows the level's boxes and then takes the weight boxes out again; the order matters where a
  // level lists both.
  S42_ShowHIde_All_SelectBoxes(true);
  S42_ShowHide_Weight_Boxes(false);
  problem_ = ReactionProblem{};
  s.sAcidSelected.Weight = -1;

  if (!BuildReaction(problem_, *level_)) {
    // The student was told why; until a problem exists there is nothing to select or check.
    check_->hide();
    S42_ShowHIde_All_SelectBoxes(false);
    ShowSelection();
    return;
  }
  S42_Sync_Check_Boxes();
  if (const std::optional<Message> message = MessageAtGenerate(level_->level)) {
    S42_Show_Message(*message);
  }
  S42_Put_Up_Reaction();
  for (const std::string& line : SpokenQuestion(problem_, Layout())) {
    display_->Tell(QString::fromStdString(line));
  }
  SetCaption(kCheck, QStringLiteral("Check Equation"));
  S42_Set_Entry_Text(std::string());
  // From here on Check and the option boxes work in the equation step, whatever step the building
  // ran under.
  s.eReactionStep = STEP_EQUATION;
  CurrentPracticeLog().Posed(ReactionProblemOf(problem_, *level_, DisplayOptionsOf(s)));
  // Pairs with Posed: LeaveProblem logs Left only while this is set.
  posed_ = true;
  checked_since_entry_ = false;
  ShowSelection();
}

void CScreen_4_2::S42_OnBnClicked42_Check() {
  if (!problem_.exists) return;
  ProgramState& s = State();
  // Equation and weights are both judged each time; the transition then decides from the level,
  // the step and the two results which of them count, what is said and which step follows.
  const EquationMarks marks = S42_Judge_Equation(problem_);
  const WeightMarks weight_marks = S42_Judge_Weights(problem_);
  const CheckTransition t =
      S42_Check_Transition(level_->level, s.eReactionStep, marks.correct, weight_marks.correct);
  CurrentPracticeLog().Judged(JudgedCheck(t, marks, weight_marks));
  // The step is set twice. Painting the marks needs the step in which the answer was judged, while
  // t.step, set further down, is the one the student goes on in.
  s.eReactionStep = t.judging_step;
  if (t.periodic_caption != nullptr) {
    SetCaption(kPeriodicTable, QString::fromLatin1(t.periodic_caption));
  }
  S42_Put_Up_Reaction(&marks, t.judges_weights ? &weight_marks : nullptr);
  if (t.begins_weight_phase) S42_Begin_Weights(t.check_caption);
  s.eReactionStep = t.step;
  S42_Show_Message(t.message);
  display_->Tell(QString::fromStdString(
      SpokenWrongFields(&marks, t.judges_weights ? &weight_marks : nullptr)));
  // The first painting was laid out for the judging step; now that the step has moved on, the
  // reaction is painted again for the weights, without weight marks as none has been judged.
  if (t.begins_weight_phase) S42_Put_Up_Reaction(&marks);
  // Return in the entry box reads this flag to choose its next move; an accepted edit or a newly
  // selected field clears it.
  checked_since_entry_ = true;
}

// Entry ------------------------------------------------------------------------------------

void CScreen_4_2::S42_14_OnEnChange42_Edit() {
  ProgramState& s = State();
  s.scsStudentResponse = entry_->toPlainText().toStdString();
  // Stores into the problem as well as checking the text. With coefficient "123" the entry is cut
  // to "12", and below both the program state and the box take over the corrected text.
  const EntryResult result = S42_Apply_Entry(selection_, s.scsStudentResponse, problem_);
  if (result.no_field) {
    S42_Show_Message({650, kSelectFieldFirst, TextRole::kNormal});
    return;
  }
  checked_since_entry_ = false;
  if (result.corrected) {
    s.scsStudentResponse = *result.corrected;
    // The signals are blocked inside, so the correction does not start this handler a second time.
    S42_Set_Entry_Text(*result.corrected);
  }
  PublishWeights(problem_, s);
  S42_Put_Up_Reaction();
}

void CScreen_4_2::S42_39_OnBnClicked42_numA(const SelectBox& box) {
  // The click has already toggled the box, so GetCheck gives its new state. Clicking a ticked box
  // therefore unticks it, unless stays_ticked holds.
  SelectField(box, GetCheck(box.id) == 1 || box.stays_ticked);
}

void CScreen_4_2::OnReturnInEntry() {
  // NextOnReturn answers with a field to select or with a check. The check goes through the
  // button's own click, so it takes the same path as the mouse, and only while the button is
  // visible.
  const ReturnInEntry next = NextOnReturn(FieldsAsked(*level_, State().eReactionStep, problem_),
                                          selection_, checked_since_entry_);
  if (next.select != nullptr) {
    // As its box does when a click ticks it.
    SelectField(*next.select, true);
  } else if (next.check && check_->isVisible()) {
    check_->click();
  }
}

void CScreen_4_2::SelectField(const SelectBox& box, bool ticked) {
  if (box.eEditField == FIELD_WEIGHT) {
    S42_Show_Message({650, "Enter Weight without a decimal", TextRole::kGiven});
  }
  // The text is set while the old field is still in selection_; as this reports no change, the new
  // field's text is not stored into the old one.
  S42_Set_Entry_Text(S42_Entry_Text(box, problem_));
  S42_Clear_Select_Flags();
  if (ticked) {
    SetCheck(box.id, 1);
    // The index comes from the box's address, so `box` must be an element of kSelectBoxes and not
    // a copy. Box 1105, the third entry, gives index 2.
    iSelectFlag[&box - kSelectBoxes.data()] = 1;
  }
  // Done even when the click unticked the box: the field stays the one that typing feeds.
  selection_ = SelectionOf(box);
  if (box.eEditField != FIELD_WEIGHT) S42_Sync_Check_Boxes();
  entry_->setFocus();
  checked_since_entry_ = false;
  ShowSelection();
}

// Options ----------------------------------------------------------------------------------

void CScreen_4_2::OnBnClickedDisplay(const DisplayBox& box) {
  ProgramState& s = State();
  s.*box.flag = GetCheck(box.id);
  // Tested after the flag has its new value, so that ticking an option which reveals an asked
  // answer is logged while the problem is open.
  if (posed_ && RevealsAskedAnswer(*level_, s.eReactionStep, DisplayOptionsOf(s))) {
    CurrentPracticeLog().AnswerShown();
  }
  // Before the first Generate there is nothing to repaint.
  if (bGenerated) S42_Put_Up_Reaction();
}

void CScreen_4_2::done(int result) {
  // "Back", Escape or the close box: the problem on screen is left.
  LeaveProblem();
  TemplateDialog::done(result);
}

// May be called at any time: clearing posed_ makes a second call do nothing, so a problem is
// logged as left at most once.
void CScreen_4_2::LeaveProblem() {
  if (posed_) CurrentPracticeLog().Left();
  posed_ = false;
}

void CScreen_4_2::OnBnClickedCategory(const Category& category) {
  // The flag goes into the program state first, so that the search is set up with the new choice;
  // the problem on screen is not touched.
  State().*category.flag = GetCheck(category.reactions_box);
  SetupReactionSearch();
}

void CScreen_4_2::OnBnClickedRandomReactants() {
  // Once ticked the box stays ticked: the numbers cannot be made repeatable again in this run.
  SetCheck(kRandomReactants, 1);
  SeedRandomOnce();
}

void CScreen_4_2::OnBnClickedPeriodicTable() {
  ProgramState& s = State();
  // The weights and help copies are put into the program state before the help window opens;
  // without a problem there is nothing to copy.
  if (problem_.exists) {
    PublishWeights(problem_, s);
    PublishHelpCopies(problem_, s);
  }
  s.eHelp_Data = HELP_REACTIONS;
  CurrentPlatform().OpenHelpWindow();
}

void CScreen_4_2::OnBnClickedExitPgm() {
  ExitProgram(1);
}

}  // namespace valtoria
