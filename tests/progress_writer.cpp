// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Records judged answers into a progress record, as a copy of the program would while a
// student drills: a problem posed, then its answers, each with the item it judged. Two of these
// at once check that copies of the program running together lose no update. Exits 0 when every
// answer was written.
// Usage: progress_writer PATH ANSWERS
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "desktop/store/progress_recorder.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: progress_writer PATH ANSWERS\n");
    return 2;
  }
  const int answers = std::atoi(argv[2]);
  valtoria::ProgressRecorder recorder(QString::fromLocal8Bit(argv[1]));
  using valtoria::Fault;
  for (int i = 0; i < answers; ++i) {
    // A few answers to each problem, the last one right.
    if (i % 4 == 0) recorder.Posed({valtoria::Activity::kBalance, 11, 15, false});
    const bool right = i % 4 == 3;
    recorder.Judged(
        {right,
         right,
         right ? valtoria::Faults{} : valtoria::Faults{Fault::kCoefficients},
         {{{valtoria::ItemKind::kSubscripts, "skill subscripts", "subscripts"}, right}}});
  }
  recorder.Left();
  return recorder.RunKept() ? 0 : 1;
}
