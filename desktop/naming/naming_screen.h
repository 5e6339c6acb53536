// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen (dialog 133): a name or a formula from the compound engine, the student's
// answer echoed as it is typed, the correct answer revealed, and the explanation on request.
#pragma once

#include <optional>
#include <string>

#include "core/naming/naming_model.h"
#include "core/naming/verdict.h"
#include "desktop/ui/template_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace valtoria {

class DisplayArea;
struct Category;

class CScreen_4_1 : public TemplateDialog {
  Q_OBJECT

 public:
  // The rectangles of the display area.
  enum DisplayRect : int {
    kNameLabel = 1,
    kNameCell,
    kFormulaLabel,
    kFormulaCell,
    kInputLabel,
    kInputCell,
    kLine1,
    kLine2,
    kLine3,
    kPromptLine,
  };

  explicit CScreen_4_1(QWidget* parent = nullptr);

  DisplayArea* Display() const { return display_; }

  // Paints a verdict line (1 to 3) in its rectangle.
  void Show_Message_Line(const MessageLine& line);
  void Clear_Prompt_Line();

  // Puts up the compound's formula, marked, in a cleared formula cell.
  void S41_53_Putup_Correct_Formulae();
  // Paints the compound's name over the name cell (without clearing it first).
  void Putup_Correct_Name();

  // A question is on screen: the engine accepted the last "Generate".
  bool HasCompound() const { return model_ && model_->HasCompound(); }
  // The screen's handlers, for the program to hand them what only it can reach (the record of
  // past answers, the student's clock) before the screen shows.
  NamingScreenModel& Model() { return *model_; }

  std::string csBlankLine;
  std::string csPrompt;
  // The typed answer in marked form, as last echoed.
  std::string csStudentEcho;
  bool bLabelsDrawn = false;

 protected:
  void done(int result) override;

 private:
  void OnInitDialog();

  void S41_2_OnBnClicked41GenerateName();
  void S41_1_OnBnClicked41ProcessData();
  void S41_4_OnBnClicked41ShowDetails();
  void OnEnChangeAnswer();
  void OnBnClickedDisplayAnswers();
  void OnBnClickedTotallyRandom();
  void OnBnClickedWeakSpotsFirst();
  void OnBnClickedCategory(const Category& category);
  [[noreturn]] void OnBnClickedExitPgm();

  void SetGenerateCaption(const QString& caption);
  // Shows the reason line under the options, or hides it when there is none.
  void ShowReason(const std::string& reason);

  // The painting table of the screen.
  void PaintRowLabels();
  void PaintInCell(int rect_id, const std::string& text);
  void ClearCell(int rect_id);
  void ClearMessageLine(int line);
  void PaintPrompt(TextRole role = TextRole::kNormal);

  DisplayArea* display_ = nullptr;
  QPlainTextEdit* answer_ = nullptr;
  QPushButton* process_answer_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* show_why_ = nullptr;
  QLabel* reason_ = nullptr;
  // What each button does; made when the dialog opens, for the practice chosen.
  std::optional<NamingScreenModel> model_;
};

}  // namespace valtoria
