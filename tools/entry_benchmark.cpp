// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// How long one keystroke takes on the reactions screen: the entry box's text is set, stored
// into the selected field, and the whole display area is painted again, with every display
// option on so that every answer line is painted too.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_entry_benchmark [KEYSTROKES]
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "core/engine/run_start.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "desktop/app/shell.h"
#include "desktop/reactions/reactions_screen.h"
#include "tools/keystroke_timing.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::StartShell(app);
  const int keystrokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;

  valtoria::SetStartValues();
  valtoria::ProgramState& s = valtoria::State();
  s.eBook = valtoria::BOOK_COLLEGE;
  valtoria::InitializeChemicalData();
  s.eReactionLevel = valtoria::REACTION_LEVEL_REACTIONS;
  s.iShowCoefficients = s.iShowReactantFormula = s.iShowProductName = s.iShowProductFormula = 1;
  valtoria::CScreen_4_2 screen;
  screen.show();
  QCoreApplication::processEvents();
  screen.Button(1050)->click();
  screen.CheckBox(1108)->click();
  QPlainTextEdit* entry = screen.MultiLineEdit(1478);

  valtoria::tools::MeasureAndPrint(entry, QStringLiteral("Ca3(PO4)2Al2(SO4)3"), keystrokes,
                                   "store and paint:", "and window repaint:");
  return 0;
}
