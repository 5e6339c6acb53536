// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Naming practice in JSON lines on standard input and output, for simulated learners in any
// language: a request per line, an answer per line, in simulated time.
// Usage: valtoria_practice_engine [--record PATH]
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "desktop/store/progress_store.h"
#include "tools/practice_session.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::unique_ptr<valtoria::ProgressStore> record;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--record") && i + 1 < args.size()) {
      record = std::make_unique<valtoria::ProgressStore>(args[++i]);
    } else {
      std::fprintf(stderr, "usage: valtoria_practice_engine [--record PATH]\n");
      return 2;
    }
  }
  valtoria::PracticeSession session(record.get());
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << session.Handle(line) << '\n' << std::flush;
  }
  return 0;
}
