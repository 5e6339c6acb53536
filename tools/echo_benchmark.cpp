// How long one keystroke's echo takes on the naming screen: the answer box's text is set and
// the change handled (input cell cleared, the answer marked and painted into the display).
// Usage: QT_QPA_PLATFORM=offscreen valtoria_echo_benchmark [KEYSTROKES]
#include <QApplication>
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
#include "naming/naming_screen.h"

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

// Types the answer over and over, one more character each keystroke; with flush, the window
// is also repainted after each one.
Figures Measure(QPlainTextEdit* answer, int keystrokes, bool flush) {
  const QString typed = QStringLiteral("Fe2(SO4)3 iron (III) sulfate");
  QElapsedTimer timer;
  const double cpu_start = CpuSeconds();
  timer.start();
  for (int i = 0; i < keystrokes; ++i) {
    answer->setPlainText(typed.left(i % typed.size() + 1));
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

  Measure(answer, 200, false);  // warm the font caches
  const Figures echo = Measure(answer, keystrokes, false);
  const Figures shown = Measure(answer, keystrokes, true);
  std::printf("%d keystrokes\n", keystrokes);
  std::printf("echo only:          %8.0f ns wall, %8.0f ns CPU per keystroke\n", echo.wall_ns,
              echo.cpu_ns);
  std::printf("echo and repaint:   %8.0f ns wall, %8.0f ns CPU per keystroke\n", shown.wall_ns,
              shown.cpu_ns);
  return 0;
}
