// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens a student passes through before a practice screen.
#pragma once

#include <QStringList>

#include "core/navigation/navigation_model.h"
#include "core/templates/control_ids.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

// The small About box of the main window's menu.
class CAboutDlg : public TemplateDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

// The main window.
class CValtoriaDlg : public TemplateDialog {
  Q_OBJECT
 public:
  static constexpr int IDM_ABOUTBOX = 16;
  static constexpr int IDM_CLASSVIEW = 32;
  // How the student reads every screen.
  static constexpr int kHighContrastBox = main_window_controls::kHighContrast;
  static constexpr int kTextSizeList = main_window_controls::kTextSize;

  explicit CValtoriaDlg(QWidget* parent = nullptr);
  // The menu's commands (About, the class view); other commands are the window system's.
  void OnSysCommand(int command);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnInitDialog();
  void OnBnClickedHighContrast();
  void OnSelChangeTextSize(int index);

  NavigationModel navigation_;
};

class CBookSelect : public TemplateDialog {
  Q_OBJECT
 public:
  explicit CBookSelect(QWidget* parent = nullptr);

 private:
  // The book boxes as the model has them ticked, and the course box with its course.
  void PaintBooks();
  // The course named on the command line (offered and ticked), else the one opened last.
  void OfferKnownCourse();
  // "Open a course file...": the student's file, offered and ticked, or its fault told.
  void OpenCourse();

  NavigationModel navigation_;
};

// The activity menu.
class CScreen_2 : public TemplateDialog {
  Q_OBJECT
 public:
  explicit CScreen_2(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The Progress button tells how many items are due for review today, as the record has it
  // when the menu shows and when the student comes back to it.
  void ShowDue();

  NavigationModel navigation_;
};

// The naming-mode menu.
class CScreen_3_1 : public TemplateDialog {
  Q_OBJECT
 public:
  explicit CScreen_3_1(QWidget* parent = nullptr);

 private:
  NavigationModel navigation_;
};

// The files of --class FILES...: the class view opens with them over the main window.
void SetClassFilesAtStart(const QStringList& files);

// "Exit Pgm" of the book selection and both menus: ends at once, dialogs left open.
[[noreturn]] void OnBnClickedExitPgm();

}  // namespace valtoria
