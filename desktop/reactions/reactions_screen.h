// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen (dialog 137): a double replacement to complete and balance at one of
// four levels. The screen model decides what each control and rectangle shows; this class
// hands it clicks and keystrokes and paints what it returns.
#pragma once

#include <optional>
#include <string>

#include "core/reactions/reactions_model.h"
#include "desktop/ui/template_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace valtoria {

class DisplayArea;

class CScreen_4_2 : public TemplateDialog {
  Q_OBJECT

 public:
  explicit CScreen_4_2(QWidget* parent = nullptr);

  DisplayArea* Display() const { return display_; }
  const ReactionProblem& Problem() const { return model_->Problem(); }
  const FieldSelection& Selection() const { return model_->Selection(); }
  ReactionsScreenModel& Model() { return *model_; }

 protected:
  void done(int result) override;

 private:
  // Paints what the model drew and shows its controls as its view says.
  void Render();
  void ApplyView();
  void ShowSelection();
  // Sets the button's caption when the model changed it; shown is the caption it has.
  void SetCaptionOnce(int id, const std::string& caption, QString& shown);
  void OnBnClickedPeriodicTable();
  [[noreturn]] void OnBnClickedExitPgm();

  std::optional<ReactionsScreenModel> model_;
  DisplayArea* display_ = nullptr;
  QPlainTextEdit* entry_ = nullptr;
  QPushButton* check_ = nullptr;
  QLabel* reason_ = nullptr;
  QString check_caption_;
  QString periodic_caption_;
  QString no_field_name_;
  int entry_revision_ = 0;
};

}  // namespace valtoria
