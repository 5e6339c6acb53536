// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/reactions/reactions_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/base/platform.h"
#include "core/practice/practice_plan.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"
#include "desktop/ui/display_area.h"

namespace valtoria {

using namespace reactions_controls;

// Connects the controls of the reactions dialog to a ReactionsScreenModel and paints what the
// model returns. A click or keystroke that can change the display becomes a model call followed by
// Render, which paints the drawings the model has queued and then, through ApplyView, sets the
// controls from its view. Handlers that only store a choice skip Render. The constructor depends
// on its order: the model and its rectangles must exist before the first Render, and the signals
// are connected after it.
CScreen_4_2::CScreen_4_2(QWidget* parent)
    : TemplateDialog(kReactionsScreen, parent),
      display_(new DisplayArea(this)),
      entry_(MultiLineEdit(kEntryBox)),
      check_(Button(kCheck)),
      reason_(qobject_cast<QLabel*>(Control(kReason))) {
  // Read before the first Render, because ShowSelection replaces the accessible name and needs
  // this one back when no field is selected.
  no_field_name_ = entry_->accessibleName();
  QCheckBox* weak_spots = CheckBox(kWeakSpotsFirst);
  weak_spots->setText(WithMnemonic(kWeakSpotsFirst, weak_spots->text()));
  // A long reason wraps onto its second line.
  reason_->setWordWrap(true);
  model_.emplace(State());
  for (const NamedRect& r : model_->Rects()) {
    display_->SetRect(r.id, r.rect, QString::fromStdString(r.label),
                      r.announced ? Telling::kAtOnce : Telling::kOnReview);
  }
  Render();

  connect(Button(kGenerate), &QPushButton::clicked, this, [this] {
    model_->BeginProblem();
    Render();
    // A refusal's message box comes up over the screen set up for the level.
    model_->DrawProblem();
    Render();
  });
  connect(check_, &QPushButton::clicked, this, [this] {
    model_->Check();
    Render();
  });
  connect(Button(kPeriodicTable), &QPushButton::clicked, this,
          [this] { OnBnClickedPeriodicTable(); });
  // Each edit passes the whole text, not the keystroke. Render may run inside this signal, since
  // ApplyView blocks the box's signals while it sets the text.
  connect(entry_, &QPlainTextEdit::textChanged, this, [this] {
    model_->Type(entry_->toPlainText().toStdString());
    Render();
  });
  OnReturnIn(entry_, [this] {
    model_->ReturnInEntry();
    Render();
  });
  connect(Button(kExitPgm), &QPushButton::clicked, this, [this] { OnBnClickedExitPgm(); });
  // The index i ties the box to its entry in kCategories. Nothing is repainted here: the choice is
  // only stored in the model.
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    connect(CheckBox(kCategories[i].reactions_box), &QCheckBox::clicked, this,
            [this, i] { model_->SetCategory(i, GetCheck(kCategories[i].reactions_box) == 1); });
  }
  for (std::size_t i = 0; i < kDisplayBoxes.size(); ++i) {
    connect(CheckBox(kDisplayBoxes[i].id), &QCheckBox::clicked, this, [this, i] {
      model_->SetDisplay(i, GetCheck(kDisplayBoxes[i].id) == 1);
      Render();
    });
  }
  // The handler keeps a reference to the table's entry, so kSelectBoxes must outlive the screen.
  for (const SelectBox& b : kSelectBoxes) {
    connect(CheckBox(b.id), &QCheckBox::clicked, this, [this, &b] {
      model_->ClickSelectBox(b, GetCheck(b.id) == 1);
      Render();
    });
  }
  connect(weak_spots, &QCheckBox::clicked, this,
          [this] { model_->SetWeakSpotsFirst(GetCheck(kWeakSpotsFirst) == 1); });
  // The box's own state is not read: the model decides, and Render ticks the box again if
  // random_ticked is set, even when the click had just cleared it.
  connect(CheckBox(kRandomReactants), &QCheckBox::clicked, this, [this] {
    model_->RandomReactants();
    Render();
  });
}

void CScreen_4_2::Render() {
  // Drawings are carried out in the model's order, so a message moved by kMoveMessage affects only
  // the painting that comes after it.
  for (const ReactionDrawing& d : model_->TakeDrawings()) {
    switch (d.kind) {
      case ReactionDrawing::Kind::kPaint:
        display_->SSTextOut(d.item.rect, d.item.text, d.item.justification, d.item.background,
                            d.item.mode, {d.item.role, kReactionFontSize});
        break;
      case ReactionDrawing::Kind::kMoveMessage:
        display_->MoveRect(kMessage, MessageRect(d.x));
        break;
      case ReactionDrawing::Kind::kTell:
        display_->Tell(QString::fromStdString(d.told));
        break;
    }
  }
  ApplyView();
}

void CScreen_4_2::ApplyView() {
  const ReactionsView& v = model_->View();
  // Shows the one title whose id matches; an id outside kTitleIds would hide them all.
  for (const int id : kTitleIds) Control(id)->setVisible(id == v.title_id);
  for (std::size_t i = 0; i < kSelectBoxes.size(); ++i) {
    Control(kSelectBoxes[i].id)->setVisible(v.select_shown[i]);
    SetCheck(kSelectBoxes[i].id, v.select_ticked[i]);
  }
  for (std::size_t i = 0; i < kDisplayBoxes.size(); ++i) {
    Control(kDisplayBoxes[i].id)->setVisible(v.display_shown[i]);
    SetCheck(kDisplayBoxes[i].id, v.display_ticked[i]);
  }
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    Control(kCategories[i].reactions_box)->setVisible(v.category_shown[i]);
  }
  check_->setVisible(v.check_shown);
  Button(kPeriodicTable)->setVisible(v.periodic_shown);
  SetCaptionOnce(kCheck, v.check_caption, check_caption_);
  SetCaptionOnce(kPeriodicTable, v.periodic_caption, periodic_caption_);
  // Only ever ticks the box; a false random_ticked leaves it as the user set it.
  if (v.random_ticked) SetCheck(kRandomReactants, 1);
  // Set on the label itself: it keeps its place and wraps in it.
  const QString reason = QString::fromStdString(ReasonCaption(v.reason));
  reason_->setText(reason);
  reason_->setVisible(!reason.isEmpty());
  // The text is replaced only when the revision moves on, for example from 3 to 4. Without this
  // test, each typed character would rewrite the box through Render and throw the cursor to the
  // end.
  if (v.entry_revision != entry_revision_) {
    entry_revision_ = v.entry_revision;
    // As a multi-line edit control, the box reports no change when the program sets its text.
    const QSignalBlocker quiet(entry_);
    entry_->setPlainText(QString::fromStdString(v.entry_text));
    entry_->moveCursor(QTextCursor::End);
  }
  ShowSelection();
  if (model_->TakeFocusRequest()) entry_->setFocus();
}

void CScreen_4_2::SetCaptionOnce(int id, const std::string& caption, QString& shown) {
  // An empty caption means the model has no wording of its own, so the button keeps what it shows.
  // The comparison uses the remembered text, not the button's.
  if (caption.empty() || QString::fromLatin1(caption.c_str()) == shown) return;
  shown = QString::fromLatin1(caption.c_str());
  SetCaption(id, shown);
}

// Frames the field being filled and names the entry box after it.
void CScreen_4_2::ShowSelection() {
  const ReactionsView& v = model_->View();
  display_->SetOutline(v.outline);
  entry_->setAccessibleName(v.entry_name.empty() ? no_field_name_
                                                 : QString::fromStdString(v.entry_name));
}

void CScreen_4_2::done(int result) {
  // "Back", Escape or the close box: the problem on screen is left.
  if (model_) model_->Leave();
  TemplateDialog::done(result);
}

void CScreen_4_2::OnBnClickedPeriodicTable() {
  // The model is told of the topic before the help window opens.
  model_->PeriodicTableTopic();
  CurrentPlatform().OpenHelpWindow();
}

void CScreen_4_2::OnBnClickedExitPgm() {
  ExitProgram(1);
}

}  // namespace valtoria
