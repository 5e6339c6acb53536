// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <ctime>

#include "desktop/help/help_window.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

void QtPlatform::MessageBox(const std::string& text) {
  // The parent is the modal dialog now in front, or null when none is open.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Valtoria"), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeModalWidget());
  RunModal(box);
}

void QtPlatform::Beep() {
  QApplication::beep();
}

// Static destructors run, but the stack is not unwound, so dialogs still open are never destroyed.
void QtPlatform::Exit(int code) {
  std::exit(code);
}

std::int64_t QtPlatform::CalendarTime() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

// The constructor already shows the topic in eHelp_Data, so callers set that first.
void QtPlatform::OpenHelpWindow() {
  CAbout help(QApplication::activeModalWidget());
  help.DoModal();
}

}  // namespace valtoria
