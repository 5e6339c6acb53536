// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen (dialog 133): a name or a formula from the compound engine, the student's
// answer echoed as it is typed, the correct answer revealed, and the explanation on request.
#pragma once

#include <string>

#include "app/template_dialog.h"
#include "naming/verdict.h"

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

  // Paints csLine1, csLine2 or csLine3 (line 1 to 3) in its rectangle, then sets iTextColor
  // back to black: a check that wants a red line sets iTextColor before it calls this.
  void Show_Message_Line(int line);
  void Clear_Prompt_Line();

  // Puts up the compound's formula, marked, in a cleared formula cell.
  void S41_53_Putup_Correct_Formulae();
  // Paints the compound's name over the name cell (without clearing it first).
  void Putup_Correct_Name();

  // A question is on screen: the engine accepted the last "Generate".
  bool HasCompound() const { return has_compound_; }

  std::string csBlankLine;
  std::string csPrompt;
  // Verdict, cation (or name-stem) diagnosis, anion diagnosis.
  std::string csLine1;
  std::string csLine2;
  std::string csLine3;
  // The typed answer in marked form, as last echoed.
  std::string csStudentEcho;
  bool bLabelsDrawn = false;

 private:
  void OnInitDialog();

  void S41_2_OnBnClicked41GenerateName();
  void S41_1_OnBnClicked41ProcessData();
  void S41_4_OnBnClicked41ShowDetails();
  void OnEnChangeAnswer();
  void OnBnClickedDisplayAnswers();
  void OnBnClickedTotallyRandom();
  void OnBnClickedCategory(const Category& category);
  [[noreturn]] void OnBnClickedExitPgm();

  // Judging the answer: the name or formula check decides, the verdict lines are painted,
  // then a TRY AGAIN prompt or the opening caption.
  void JudgeAnswer();
  void PaintVerdict(const Verdict& verdict);
  static constexpr const char* kValidateDirectionError =
      "ERROR CScreen_4_1::S41_17_Validate_Answer ()";
  static constexpr const char* kTryAgainDirectionError =
      "ERROR CScreen_4_1::S41_2_OnBnClicked41GenerateName-2";
  static constexpr const char* kCaptionSelectionError =
      "ERROR CScreen_4_1::S41_1_OnBnClicked41ProcessData()-3";

  void SetGenerateCaption(const QString& caption);

  // The painting table of the screen.
  void PaintRowLabels();
  void PaintInCell(int rect_id, const std::string& text);
  void ClearCell(int rect_id);
  void ClearMessageLine(int line);
  void PaintPrompt();

  DisplayArea* display_ = nullptr;
  QPlainTextEdit* answer_ = nullptr;
  QPushButton* process_answer_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* show_why_ = nullptr;
  bool has_compound_ = false;
};

}  // namespace valtoria
