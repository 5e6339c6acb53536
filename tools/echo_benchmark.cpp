// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// How long one keystroke's echo takes on the naming screen: the answer box's text is set and
// the change handled (input cell cleared, the answer marked and painted into the display).
// Usage: QT_QPA_PLATFORM=offscreen valtoria_echo_benchmark [KEYSTROKES]
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "core/engine/run_start.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "desktop/app/shell.h"
#include "desktop/naming/naming_screen.h"
#include "tools/keystroke_timing.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::StartShell(app);
  const int keystrokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;

  valtoria::SetStartValues();
  valtoria::State().eBook = valtoria::BOOK_COLLEGE;
  valtoria::InitializeChemicalData();
  valtoria::State().eScn3_NameFormulaeSelection = valtoria::NAME_TO_STRUCT;
  valtoria::CScreen_4_1 screen;
  screen.show();
  QCoreApplication::processEvents();
  screen.Button(1030)->click();
  QPlainTextEdit* answer = screen.MultiLineEdit(1028);

  valtoria::tools::MeasureAndPrint(answer, QStringLiteral("Fe2(SO4)3 iron (III) sulfate"),
                                   keystrokes, "echo only:", "echo and repaint:");
  return 0;
}
