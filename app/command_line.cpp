// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "app/shell.h"

namespace valtoria {

void DescribeOptions(QCommandLineParser& parser) {
  NameApplication();
  parser.setApplicationDescription(
      QStringLiteral("A drill program for general-chemistry students: naming compounds and "
                     "double-replacement reactions with balancing and weights."));
  parser.addHelpOption();
  parser.addVersionOption();
}

void AnswerWithoutWindows(QCommandLineParser& parser, int& argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Qt's own options (-platform and the like) fail this parse; the full one reads them.
  if (!parser.parse(arguments)) return;
  if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))) return;
  const QCoreApplication text_only(argc, argv);
  ReadCommandLine(parser, text_only);
}

void ReadCommandLine(QCommandLineParser& parser, const QCoreApplication& app) {
  parser.process(app);
  const QStringList stray = parser.positionalArguments();
  if (stray.isEmpty()) return;
  // Worded as Qt words an unknown option.
  std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
               qPrintable(QCoreApplication::applicationName()), qPrintable(stray.front()));
  std::exit(1);
}

}  // namespace valtoria
