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
  // The rectangles of the display area, as the core numbers them.
  static constexpr int kNameLabel = valtoria::kNameLabel;
  static constexpr int kNameCell = valtoria::kNameCell;
  static constexpr int kFormulaLabel = valtoria::kFormulaLabel;
  static constexpr int kFormulaCell = valtoria::kFormulaCell;
  static constexpr int kInputLabel = valtoria::kInputLabel;
  static constexpr int kInputCell = valtoria::kInputCell;
  static constexpr int kLine1 = valtoria::kLine1;
  static constexpr int kLine2 = valtoria::kLine2;
  static constexpr int kLine3 = valtoria::kLine3;
  static constexpr int kPromptLine = valtoria::kPromptLine;

  explicit CScreen_4_1(QWidget* parent = nullptr);

  DisplayArea* Display() const { return display_; }

  // Paints a verdict line (1 to 3) in its rectangle.
  void Show_Message_Line(const MessageLine& line);
  void Clear_Prompt_Line();
  // Puts up the compound's formula, marked, in a cleared formula cell.
  void S41_53_Putup_Correct_Formulae();

  // A question is on screen: the engine accepted the last "Generate".
  bool HasCompound() const { return model_ && model_->HasCompound(); }
  // The screen's handlers, for the program to hand them what only it can reach (the record of
  // past answers, the student's clock) before the screen shows.
  NamingScreenModel& Model() { return *model_; }

  // What the screen last painted, as the model had it.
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

  // Carries out the model's drawings and shows its view.
  void Render();

  DisplayArea* display_ = nullptr;
  QPlainTextEdit* answer_ = nullptr;
  QPushButton* process_answer_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* show_why_ = nullptr;
  QLabel* reason_ = nullptr;
  // What each button does; made when the dialog opens, for the practice chosen.
  std::optional<NamingScreenModel> model_;
  int answer_revision_ = 0;
  std::string generate_caption_;
};

}  // namespace valtoria
