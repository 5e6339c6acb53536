// How long one keystroke takes on the reactions screen: the entry box's text is set, stored
// into the selected field, and the whole display area is painted again, with every display
// option on so that every answer line is painted too.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_entry_benchmark [KEYSTROKES]
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/shell.h"
#include "data/books.h"
#include "data/program_state.h"
#include "reactions/reactions_screen.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Figures {
  double wall_ns;
  double cpu_ns;
};

// Types a formula over and over, one more character each keystroke; with flush, the window
// is also repainted after each one.
Figures Measure(QPlainTextEdit* entry, int keystrokes, bool flush) {
  const QString typed = QStringLiteral("Ca3(PO4)2Al2(SO4)3");
  QElapsedTimer timer;
  const double cpu_start = CpuSeconds();
  timer.start();
  for (int i = 0; i < keystrokes; ++i) {
    entry->setPlainText(typed.left(i % typed.size() + 1));
    if (flush) QCoreApplication::processEvents();
  }
  const double wall = static_cast<double>(timer.nsecsElapsed());
  const double cpu = (CpuSeconds() - cpu_start) * 1e9;
  return {wall / keystrokes, cpu / keystrokes};
}

}  // namespace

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

  Measure(entry, 200, false);  // warm the font caches
  const Figures stored = Measure(entry, keystrokes, false);
  const Figures shown = Measure(entry, keystrokes, true);
  std::printf("%d keystrokes\n", keystrokes);
  std::printf("store and paint:      %8.0f ns wall, %8.0f ns CPU per keystroke\n", stored.wall_ns,
              stored.cpu_ns);
  std::printf("and window repaint:   %8.0f ns wall, %8.0f ns CPU per keystroke\n", shown.wall_ns,
              shown.cpu_ns);
  return 0;
}
