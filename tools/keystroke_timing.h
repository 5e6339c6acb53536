// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Times keystrokes into a multi-line edit box, for the screen benchmarks.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QString>
#include <cstdio>
#include <ctime>

namespace valtoria::tools {

inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Figures {
  double wall_ns;
  double cpu_ns;
};

// Types `typed` over and over, one more character each keystroke; with flush, the window is
// also repainted after each one.
inline Figures Measure(QPlainTextEdit* box, const QString& typed, int keystrokes, bool flush) {
  QElapsedTimer timer;
  const double cpu_start = CpuSeconds();
  timer.start();
  for (int i = 0; i < keystrokes; ++i) {
    box->setPlainText(typed.left(i % typed.size() + 1));
    if (flush) QCoreApplication::processEvents();
  }
  const double wall = static_cast<double>(timer.nsecsElapsed());
  const double cpu = (CpuSeconds() - cpu_start) * 1e9;
  return {wall / keystrokes, cpu / keystrokes};
}

// Warms the font caches, then prints the figures without and with the window repaint.
inline void MeasureAndPrint(QPlainTextEdit* box, const QString& typed, int keystrokes,
                            const char* without_repaint, const char* with_repaint) {
  Measure(box, typed, 200, false);
  const Figures alone = Measure(box, typed, keystrokes, false);
  const Figures shown = Measure(box, typed, keystrokes, true);
  std::printf("%d keystrokes\n", keystrokes);
  std::printf("%-20s %8.0f ns wall, %8.0f ns CPU per keystroke\n", without_repaint, alone.wall_ns,
              alone.cpu_ns);
  std::printf("%-20s %8.0f ns wall, %8.0f ns CPU per keystroke\n", with_repaint, shown.wall_ns,
              shown.cpu_ns);
}

}  // namespace valtoria::tools
