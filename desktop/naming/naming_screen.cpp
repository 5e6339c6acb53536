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
#include "core/templates/control_ids.h"
#include "desktop/ui/display_area.h"

namespace valtoria {

using namespace naming_controls;

CScreen_4_1::CScreen_4_1(QWidget* parent)
    : TemplateDialog(kNamingScreen, parent),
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
  for (const NamedRect& r : NamingRects()) {
    display_->SetRect(r.id, r.rect, QString::fromStdString(r.label),
                      r.announced ? Telling::kAtOnce : Telling::kOnReview);
  }
  // The spare box 1021 would cover the end of a long name.
  display_->KeepClear(Control(kSpareBox));
  csBlankLine.assign(77, ' ');
  bLabelsDrawn = false;

  model_.emplace(s);
  const NamingView& view = model_->View();
  SetCheck(kDisplayAnswers, view.display_answers ? 1 : 0);
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    SetCheck(kCategories[i].naming_box, view.category_ticked[i] ? 1 : 0);
  }
  QCheckBox* weak_spots = CheckBox(kWeakSpotsFirst);
  weak_spots->setText(WithMnemonic(kWeakSpotsFirst, weak_spots->text()));
  SetCheck(kWeakSpotsFirst, 0);
  // A failure riding along with the next item makes a reason of two parts: two lines.
  reason_->setWordWrap(true);

  Render();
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

void CScreen_4_1::Render() {
  const NamingView& view = model_->View();
  const int focus = model_->TakeFocusRequest();
  if (focus == kAnswerBox) {
    // The keyboard goes to the answer, which tells a screen reader the question it answers,
    // before the question is told.
    answer_->setAccessibleDescription(QString::fromStdString(view.question));
  }
  if (focus != 0) Control(focus)->setFocus();
  for (const Drawing& d : model_->TakeDrawings()) {
    if (d.kind == Drawing::Kind::kTell) {
      display_->Tell(QString::fromStdString(d.text));
    } else {
      display_->SSTextOut(d.rect, d.text, d.justification, d.background, d.mode, d.style);
    }
  }
  if (view.answer_revision != answer_revision_) {
    answer_revision_ = view.answer_revision;
    // As a multi-line edit control, the box reports no change when the program sets its text.
    const QSignalBlocker quiet(answer_);
    answer_->setPlainText(QString());
  }
  process_answer_->setVisible(view.process_answer);
  show_why_->setVisible(view.show_why);
  answer_->setVisible(view.answer_box);
  if (view.generate_caption != generate_caption_) {
    generate_caption_ = view.generate_caption;
    SetGenerateCaption(QString::fromStdString(generate_caption_));
  }
  SetCheck(kTotallyRandom, view.random_ticked ? 1 : 0);
  bLabelsDrawn = view.labels;
  csPrompt = view.prompt.text;
  csStudentEcho = view.input_cell;
  ShowReason(view.reason);
}

void CScreen_4_1::Show_Message_Line(const MessageLine& line) {
  model_->PaintMessageLine(line);
  Render();
}

void CScreen_4_1::Clear_Prompt_Line() {
  model_->ClearPrompt();
  Render();
}

void CScreen_4_1::S41_53_Putup_Correct_Formulae() {
  model_->PutUpFormula();
  Render();
}

// Generate ---------------------------------------------------------------------------------

void CScreen_4_1::S41_2_OnBnClicked41GenerateName() {
  model_->BeginQuestion();
  // The cleared screen and the prompt show before the compound is drawn: a refusal's message
  // box comes up over them.
  Render();
  model_->DrawQuestion();
  Render();
}

// The answer -------------------------------------------------------------------------------

void CScreen_4_1::OnEnChangeAnswer() {
  model_->Type(answer_->toPlainText().toStdString());
  Render();
}

void CScreen_4_1::S41_1_OnBnClicked41ProcessData() {
  // Only a question on screen can be judged; after a refused "Generate" there is none.
  if (!model_->ProcessAnswer()) return;
  Render();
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
  model_->TotallyRandom();
  Render();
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
