// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/naming/naming_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "core/base/platform.h"
#include "core/base/sstextout.h"
#include "core/naming/naming_flow.h"
#include "core/practice/practice_plan.h"
#include "core/state/categories.h"
#include "core/state/fatal_error.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"
#include "desktop/ui/display_area.h"

namespace valtoria {

namespace {

constexpr int kSpareBox = 1021;
constexpr int kAnswerBox = 1028;
constexpr int kProcessAnswer = 1029;
constexpr int kGenerate = 1030;
constexpr int kShowWhy = 1032;
constexpr int kExitPgm = 1034;
constexpr int kDisplayAnswers = 1036;
constexpr int kTotallyRandom = 1037;
constexpr int kWeakSpotsFirst = 1052;
constexpr int kReason = 1053;

constexpr int kLabelFontSize = 175;
constexpr int kCellFontSize = 300;
// The message lines and the prompt are painted at the size the row labels leave.
constexpr int kLineFontSize = kLabelFontSize;
constexpr TextStyle kBlankStyle{TextRole::kBlank, kLineFontSize};

struct RectEntry {
  int id;
  DeviceRect rect;
  const char* label;  // what a screen reader calls the rectangle
  Telling telling = Telling::kOnReview;
};

constexpr RectEntry kRects[] = {
    {CScreen_4_1::kNameLabel, {10, 5, 250, 55}, "Name row heading"},
    {CScreen_4_1::kNameCell, {250, 10, 1100, 60}, "Compound name"},
    {CScreen_4_1::kFormulaLabel, {10, 65, 250, 115}, "Formula row heading"},
    {CScreen_4_1::kFormulaCell, {250, 70, 1100, 122}, "Compound formula"},
    {CScreen_4_1::kInputLabel, {10, 127, 250, 177}, "Answer row heading"},
    {CScreen_4_1::kInputCell, {250, 132, 1100, 184}, "Your answer as typed"},
    {CScreen_4_1::kLine1, {2, 184, 1200, 224}, "Verdict", Telling::kAtOnce},
    {CScreen_4_1::kLine2, {10, 224, 1200, 264}, "Cation or name part remark", Telling::kAtOnce},
    {CScreen_4_1::kLine3, {10, 264, 1200, 304}, "Anion part remark", Telling::kAtOnce},
    {CScreen_4_1::kPromptLine, {20, 309, 1200, 359}, "Instruction", Telling::kAtOnce},
};

}  // namespace

CScreen_4_1::CScreen_4_1(QWidget* parent)
    : TemplateDialog(133, parent),
      display_(new DisplayArea(this)),
      answer_(MultiLineEdit(kAnswerBox)),
      process_answer_(Button(kProcessAnswer)),
      generate_(Button(kGenerate)),
      show_why_(Button(kShowWhy)),
      reason_(qobject_cast<QLabel*>(Control(kReason))) {
  connect(generate_, &QPushButton::clicked, this, [this] { S41_2_OnBnClicked41GenerateName(); });
  connect(process_answer_, &QPushButton::clicked, this,
          [this] { S41_1_OnBnClicked41ProcessData(); });
  connect(show_why_, &QPushButton::clicked, this, [this] { S41_4_OnBnClicked41ShowDetails(); });
  connect(answer_, &QPlainTextEdit::textChanged, this, [this] { OnEnChangeAnswer(); });
  // Return submits the answer while it can be judged, and never goes into it as a line break.
  OnReturnIn(answer_, [this] {
    if (process_answer_->isVisible()) process_answer_->click();
  });
  connect(Button(kExitPgm), &QPushButton::clicked, this, [this] { OnBnClickedExitPgm(); });
  connect(CheckBox(kDisplayAnswers), &QCheckBox::clicked, this,
          [this] { OnBnClickedDisplayAnswers(); });
  connect(CheckBox(kTotallyRandom), &QCheckBox::clicked, this,
          [this] { OnBnClickedTotallyRandom(); });
  connect(CheckBox(kWeakSpotsFirst), &QCheckBox::clicked, this,
          [this] { OnBnClickedWeakSpotsFirst(); });
  for (const Category& c : kCategories) {
    connect(CheckBox(c.naming_box), &QCheckBox::clicked, this,
            [this, &c] { OnBnClickedCategory(c); });
  }
  OnInitDialog();
}

void CScreen_4_1::OnInitDialog() {
  ProgramState& s = State();
  for (const RectEntry& r : kRects) {
    display_->SetRect(r.id, r.rect, QString::fromLatin1(r.label), r.telling);
  }
  // The spare box 1021 would cover the end of a long name.
  display_->KeepClear(Control(kSpareBox));
  csBlankLine.assign(77, ' ');
  bLabelsDrawn = false;

  SetCheck(kDisplayAnswers, s.iDisplayAnswers);
  for (const Category& c : kCategories) SetCheck(c.naming_box, s.*c.flag);
  SetCheck(kTotallyRandom, s.iTotallyRand);
  QCheckBox* weak_spots = CheckBox(kWeakSpotsFirst);
  weak_spots->setText(WithMnemonic(kWeakSpotsFirst, weak_spots->text()));
  SetCheck(kWeakSpotsFirst, 0);
  // A failure riding along with the next item makes a reason of two parts: two lines.
  reason_->setWordWrap(true);

  process_answer_->hide();
  show_why_->hide();

  model_.emplace(s);
  SetGenerateCaption(QString::fromStdString(model_->View().generate_caption));
  // The keyboard starts where a question starts.
  generate_->setFocus();
}

void CScreen_4_1::SetGenerateCaption(const QString& caption) {
  SetCaption(kGenerate, caption);
}

void CScreen_4_1::ShowReason(const std::string& reason) {
  const QString text = QString::fromStdString(ReasonCaption(reason));
  // Set on the label itself: it keeps its place and wraps in it, where a fitted caption would
  // grow over the options.
  reason_->setText(text);
  reason_->setVisible(!text.isEmpty());
}

// Painting ---------------------------------------------------------------------------------

void CScreen_4_1::PaintRowLabels() {
  // The labels leave the recorded size at 175: the message lines and prompts are painted at it.
  State().iFontSize = kLabelFontSize;
  const TextStyle label{TextRole::kNormal, kLabelFontSize};
  display_->SSTextOut(kNameLabel, "Compound Name", SS_LEFT, Backdrop::kScreen, SS_OPAQUE, label);
  display_->SSTextOut(kFormulaLabel, "Compound Formulae", SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
                      label);
  display_->SSTextOut(kInputLabel, "Students Input", SS_LEFT, Backdrop::kScreen, SS_OPAQUE, label);
}

void CScreen_4_1::PaintInCell(int rect_id, const std::string& text) {
  display_->SSTextOut(rect_id, text, SS_CENTRE, Backdrop::kField, SS_CLIPPED,
                      {TextRole::kNormal, kCellFontSize});
}

void CScreen_4_1::ClearCell(int rect_id) {
  display_->SSTextOut(rect_id, csBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, kBlankStyle);
}

void CScreen_4_1::ClearMessageLine(int line) {
  display_->SSTextOut(kLine1 + line - 1, csBlankLine, SS_CENTRE, Backdrop::kScreen, SS_OPAQUE,
                      kBlankStyle);
}

void CScreen_4_1::PaintPrompt(TextRole role) {
  display_->SSTextOut(kPromptLine, csPrompt, SS_LEFT, Backdrop::kScreen, SS_OPAQUE,
                      {role, kLineFontSize});
}

void CScreen_4_1::Clear_Prompt_Line() {
  display_->SSTextOut(kPromptLine, csBlankLine, SS_LEFT, Backdrop::kScreen, SS_OPAQUE, kBlankStyle);
}

void CScreen_4_1::Show_Message_Line(const MessageLine& m) {
  if (m.line < 1 || m.line > 3)
    ReportFatalErrorF("ERROR CScreen_4_1::Show_Message_Line %d", m.line);
  display_->SSTextOut(kLine1 + m.line - 1, m.text, SS_CENTRE, Backdrop::kScreen, SS_OPAQUE,
                      {m.role, kLineFontSize});
}

void CScreen_4_1::S41_53_Putup_Correct_Formulae() {
  ClearCell(kFormulaCell);
  const std::string& formula = State().csProgramChemicalFormula;
  if (formula == INIT_CSTRING) {
    ReportFatalError("CScreen_4_1::S41_53_Putup_Correct_Formulae-1 csProgramChemicalFormula ERROR");
  }
  PaintInCell(kFormulaCell, Mark_Subscripts(formula));
}

void CScreen_4_1::Putup_Correct_Name() {
  PaintInCell(kNameCell, State().csProgramChemicalName);
}

// Generate ---------------------------------------------------------------------------------

void CScreen_4_1::S41_2_OnBnClicked41GenerateName() {
  model_->BeginQuestion();
  const NamingView& view = model_->View();

  for (int line = 1; line <= 3; ++line) ClearMessageLine(line);
  {
    // As a multi-line edit control, the box reports no change when the program sets its text.
    const QSignalBlocker quiet(answer_);
    answer_->setPlainText(QString());
  }
  ClearCell(kFormulaCell);
  ClearCell(kInputCell);

  process_answer_->hide();
  show_why_->hide();
  answer_->show();

  if (!bLabelsDrawn) {
    bLabelsDrawn = true;
    PaintRowLabels();
  }

  SetGenerateCaption(QString::fromStdString(view.generate_caption));
  csPrompt = view.prompt.text;
  PaintPrompt();
  ShowReason(std::string());

  if (!model_->DrawQuestion()) {
    // The student was told why nothing was generated. There is no compound to answer, so
    // nothing may ask for one: the answer box goes until a "Generate" succeeds ("Process
    // Answer" is already hidden), and the prompt and the last question's name go too.
    answer_->hide();
    Clear_Prompt_Line();
    ClearCell(kNameCell);
    return;
  }
  // The two cells do not overlap, so one order of painting serves both directions.
  if (!view.formula_cell.empty()) S41_53_Putup_Correct_Formulae();
  ClearCell(kNameCell);
  if (!view.name_cell.empty()) Putup_Correct_Name();
  // The keyboard goes to the answer, which tells a screen reader the question it answers, and
  // the question is told once, after the instruction painted before it.
  const QString question = QString::fromStdString(view.question);
  answer_->setAccessibleDescription(question);
  answer_->setFocus();
  display_->Tell(question);
  ShowReason(view.reason);
  if (!view.reason.empty()) display_->Tell(Caption(kReason));
}

// The answer -------------------------------------------------------------------------------

void CScreen_4_1::OnEnChangeAnswer() {
  ClearCell(kInputCell);
  model_->Type(answer_->toPlainText().toStdString());
  csStudentEcho = model_->View().input_cell;
  if (!csStudentEcho.empty()) {
    if (model_->View().process_answer) process_answer_->show();
    PaintInCell(kInputCell, csStudentEcho);
  }
}

void CScreen_4_1::S41_1_OnBnClicked41ProcessData() {
  // Only a question on screen can be judged; after a refused "Generate" there is none.
  if (!model_->HasCompound()) return;

  for (int line = 1; line <= 3; ++line) ClearMessageLine(line);
  csPrompt.clear();
  show_why_->show();

  const std::optional<ProcessedAnswer> answer = model_->ProcessAnswer();
  if (answer->check == AnswerCheck::kFormula) {
    S41_53_Putup_Correct_Formulae();
  } else {
    Putup_Correct_Name();
  }
  Clear_Prompt_Line();
  for (const MessageLine& m : answer->verdict.lines) Show_Message_Line(m);

  if (!answer->verdict.accepted) {
    csPrompt = answer->prompt.text;
    PaintPrompt(answer->prompt.role);
    return;
  }
  process_answer_->hide();
  SetGenerateCaption(QString::fromLatin1(answer->caption));
}

void CScreen_4_1::done(int result) {
  // "Back", Escape or the close box: the question on screen is left.
  if (model_) model_->Leave();
  TemplateDialog::done(result);
}

void CScreen_4_1::S41_4_OnBnClicked41ShowDetails() {
  model_->ShowWhyTopic();
  CurrentPlatform().OpenHelpWindow();
}

// Options ----------------------------------------------------------------------------------

void CScreen_4_1::OnBnClickedDisplayAnswers() {
  model_->SetDisplayAnswers(GetCheck(kDisplayAnswers) == 1);
}

void CScreen_4_1::OnBnClickedTotallyRandom() {
  // Once ticked the box stays ticked: the numbers cannot be made repeatable again in this run.
  SetCheck(kTotallyRandom, 1);
  model_->TotallyRandom();
}

void CScreen_4_1::OnBnClickedWeakSpotsFirst() {
  model_->SetWeakSpotsFirst(GetCheck(kWeakSpotsFirst) == 1);
}

void CScreen_4_1::OnBnClickedCategory(const Category& category) {
  model_->SetCategory(static_cast<std::size_t>(&category - kCategories.data()),
                      GetCheck(category.naming_box) == 1);
}

void CScreen_4_1::OnBnClickedExitPgm() {
  ExitProgram(1);
}

}  // namespace valtoria
