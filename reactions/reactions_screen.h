// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen (dialog 137): a double replacement to complete and balance at one of
// four levels. The core decides what each rectangle shows; this class turns clicks and
// keystrokes into those decisions and paints them.
#pragma once

#include <array>
#include <string>

#include "reactions/compound_weights.h"
#include "reactions/reaction_entry.h"
#include "reactions/reaction_layout.h"
#include "reactions/reaction_problem.h"
#include "reactions/reaction_steps.h"
#include "ui/template_dialog.h"

class QPlainTextEdit;
class QPushButton;

namespace valtoria {

class DisplayArea;
struct Category;

class CScreen_4_2 : public TemplateDialog {
  Q_OBJECT

 public:
  explicit CScreen_4_2(QWidget* parent = nullptr);

  DisplayArea* Display() const { return display_; }
  const ReactionProblem& Problem() const { return problem_; }
  const FieldSelection& Selection() const { return selection_; }

  // Repaints the whole display area (nothing while no problem exists); while a check paints,
  // marks holds the judgement, and weight_marks that of the typed weights.
  // What the layout is computed from now, with the judgements of a check being painted.
  LayoutInput Layout(const EquationMarks* marks = nullptr,
                     const WeightMarks* weight_marks = nullptr) const;
  void S42_Put_Up_Reaction(const EquationMarks* marks = nullptr,
                           const WeightMarks* weight_marks = nullptr);

 protected:
  void done(int result) override;

 private:
  void OnInitDialog();
  void S42_Setup_Level();
  void S42_ShowHIde_All_SelectBoxes(bool show);
  void S42_Hide_Select_Boxes();
  void S42_Sync_Check_Boxes();
  void S42_Clear_Select_Flags();
  void S42_Clear_Weights();
  void S42_ShowHide_Weight_Boxes(bool show);
  void S42_Begin_Weights(const char* check_caption);
  void ShowDisplayBoxes(bool show);

  void S42_20_OnBnClicked42_Generate();
  void S42_OnBnClicked42_Check();
  void S42_14_OnEnChange42_Edit();
  void S42_39_OnBnClicked42_numA(const SelectBox& box);
  // Makes the box's field the one the entry box fills, the box ticked or not.
  void SelectField(const SelectBox& box, bool ticked);
  void OnReturnInEntry();
  // Frames the field being filled and names the entry box after it.
  void ShowSelection();
  void OnBnClickedDisplay(const DisplayBox& box);
  void OnBnClickedCategory(const Category& category);
  void OnBnClickedRandomReactants();
  void OnBnClickedPeriodicTable();
  [[noreturn]] void OnBnClickedExitPgm();

  void S42_Show_Message(const Message& message);
  // Tells the practice log that the problem on screen, if any, is left.
  void LeaveProblem();
  void S42_Set_Entry_Text(const std::string& text);

  const ReactionLevel* level_ = nullptr;
  DisplayArea* display_ = nullptr;
  QPlainTextEdit* entry_ = nullptr;
  QPushButton* check_ = nullptr;
  ReactionProblem problem_;
  FieldSelection selection_;
  std::array<int, kSelectBoxes.size()> iSelectFlag{};
  bool bGenerated = false;
  // A problem was posed to the practice log and not yet left.
  bool posed_ = false;
  // A check was made and nothing typed or selected since: Return on the last field goes round.
  bool checked_since_entry_ = false;
  QString no_field_name_;
};

}  // namespace valtoria
