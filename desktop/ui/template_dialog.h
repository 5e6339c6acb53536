// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A modal dialog built from its template: controls placed in dialog units converted through
// the dialog font, coloured by the screen rule in the current palette, at the chosen text size
// as far as the screen lets it, with the Windows dialog keys: Return presses the push button that
// has the focus, else the default button; Escape and the close box cancel; every push button has
// an Alt+letter of its own.
#pragma once

#include <QDialog>
#include <QHash>
#include <functional>
#include <utility>
#include <vector>

#include "core/templates/dialog_templates.h"
#include "desktop/ui/palette.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace valtoria {

// The one face every dialog and display area resolves to.
inline constexpr const char* kDialogFace = "DejaVu Sans";

class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  // colouring: the screens' colouring rule, the debug picker's, or the toolkit's own colours.
  explicit TemplateDialog(int template_id, QWidget* parent = nullptr,
                          DialogColouring colouring = DialogColouring::kScreen);
  // Stops following the focus before the controls go: their destruction moves the focus.
  ~TemplateDialog() override;

  // Runs the dialog modally; returns QDialog::Accepted (IDOK) or Rejected (IDCANCEL). The
  // window underneath gets the keyboard back when it closes (RunModal).
  int DoModal();

  int TemplateId() const { return template_->id; }
  QWidget* Control(int id) const { return controls_.value(id, nullptr); }
  QPushButton* Button(int id) const;
  QCheckBox* CheckBox(int id) const;
  QLineEdit* LineEdit(int id) const;
  QPlainTextEdit* MultiLineEdit(int id) const;
  QListWidget* ListBox(int id) const;
  QComboBox* ComboBox(int id) const;
  QTableWidget* Table(int id) const;

  // The dialog font's average character width and height at the normal text size.
  int BaseUnitX() const { return base_x_; }
  int BaseUnitY() const { return base_y_; }
  // The text size the dialog is shown at, in percent: the student's choice, or less where the
  // dialog would not fit on its screen at that size.
  int TextPercent() const { return percent_; }
  // Dialog units to pixels at the dialog's text size.
  QRect MapDialogRect(int x, int y, int width, int height) const;
  // The client area less the margin every control keeps from the dialog's edges.
  QRect InnerRect() const;

  // Colours, fonts, sizes and places again, from the current palette and text size.
  void Restyle();

  // Tick state of a check box, 0 or 1 (BM_GETCHECK), and setting it (BM_SETCHECK).
  int GetCheck(int id) const;
  void SetCheck(int id, int checked);

  // A new caption for a button, check box or label, which grows to fit it as the template's
  // captions do (SetWindowText). A push button takes a letter of its own for Alt+letter once the
  // dialog has shown.
  void SetCaption(int id, const QString& text);
  // The caption as it reads, without the mark of its Alt+letter.
  QString Caption(int id) const;

  // Return in the edit runs the handler instead of going into the text.
  void OnReturnIn(QWidget* edit, std::function<void()> handler);

 protected:
  // The IDOK command: Enter without a default button, or a button numbered 1.
  virtual void OnIdOk() { OnOK(); }
  // The IDCANCEL command: a button numbered 2, and Escape and the close box (OnEscape).
  virtual void OnIdCancel() { OnCancel(); }
  // Escape and the close box.
  virtual void OnEscape() { OnIdCancel(); }
  void OnOK() { QDialog::accept(); }
  void OnCancel() { QDialog::reject(); }

  void reject() override { OnEscape(); }
  void keyPressEvent(QKeyEvent* event) override;
  // Without a control given the focus before, the first one in the tab order takes it, as a
  // Windows dialog opens (not the default button, where Return would press it unasked).
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The caption with the Alt+letter of the button marked: a letter no other button or check box
  // of the dialog has, the first letter of a word when one is free. A screen gives a check box
  // its letter itself, before the dialog shows and the push buttons take theirs.
  QString WithMnemonic(int id, const QString& caption) const;

 private:
  void Build();
  QWidget* MakeControl(const ControlTemplate& c, const QString& text);
  void Colour();
  // The client area in dialog units: the template's, grown to hold every control with the
  // margin.
  QSize ClientUnits() const;
  // The room the screen the dialog shows on leaves for its client area.
  QSize RoomOnScreen() const;
  void KeepOnScreen();
  // Places a control at its template rectangle, widened (and for a label deepened) to what its
  // caption needs in the dialog font, kept inside the dialog.
  void PlaceFitted(QWidget* widget, ControlKind kind, const QRect& rect);
  // Whether `grown`, the control at `own` widened, runs into a control it did not touch.
  bool CrossesAnotherControl(const QRect& grown, const QRect& own) const;
  void MoveFocusRing();
  // Gives every push button its letter, when the dialog first shows (the screen has hidden what it
  // keeps for later by then).
  void GiveMnemonics();

  const DialogTemplate* template_;
  DialogColouring colouring_;
  // Every control with its template, in template order.
  std::vector<std::pair<const ControlTemplate*, QWidget*>> made_;
  QHash<int, QWidget*> controls_;
  QHash<int, QRect> template_rects_;  // in pixels
  QWidget* focus_ring_ = nullptr;
  QMetaObject::Connection focus_watch_;
  QPushButton* default_button_ = nullptr;
  QHash<const QObject*, std::function<void()>> return_handlers_;
  bool mnemonics_given_ = false;
  int base_x_ = 1;
  int base_y_ = 1;
  int percent_ = 100;
};

// The dialog font of a template's point size, at a text size in percent.
QFont DialogFont(int points, int percent = 100);

// Runs the dialog modally, then gives the keyboard back to the window underneath (its parent's,
// or the one active before): activated again, and its control that had the focus focused again.
// Without a window manager nothing else would.
int RunModal(QDialog& dialog);

// A caption as it reads: the mark of an Alt+letter ("&") removed, "&&" read as "&".
QString WithoutMnemonic(const QString& caption);

}  // namespace valtoria
