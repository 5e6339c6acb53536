// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "desktop/app/course_files.h"
#include "desktop/app/navigation.h"
#include "desktop/app/shell.h"

namespace valtoria {

namespace {

// Declares the options on a parser, checks what was typed and hands the values on. The parser is
// filled once and may be parsed twice: first without any application object, to answer help or
// version and stop at a bad text size, then in full once Qt has removed its own options. The
// functions that apply values come after that full pass and rely on its checks.
const QString kHighContrast = QStringLiteral("high-contrast");
const QString kTextSize = QStringLiteral("text-size");
const QString kCourse = QStringLiteral("course");
const QString kClass = QStringLiteral("class");

// "100, 125, 150 or 200".
QString OfferedTextSizes() {
  QStringList sizes;
  for (const int percent : kTextSizes) sizes << QString::number(percent);
  // The last size comes off before the join, so that it follows "or" instead of a comma; takeLast
  // needs kTextSizes to hold at least one size.
  const QString last = sizes.takeLast();
  return sizes.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Ends with a message and code 1 when --text-size names a size that is not offered.
void CheckTextSize(const QCommandLineParser& parser) {
  if (!parser.isSet(kTextSize)) return;
  const QString value = parser.value(kTextSize);
  bool number = false;
  const int percent = value.toInt(&number);
  // Two ways to fail: "125%" is no whole number, so toInt leaves number false, while 110 converts
  // but is not an offered size.
  if (number && IsTextSize(percent)) return;
  std::fprintf(stderr, "%s: --text-size takes %s, not '%s'.\n",
               qPrintable(QCoreApplication::applicationName()), qPrintable(OfferedTextSizes()),
               qPrintable(value));
  std::exit(1);
}

}  // namespace

void DescribeOptions(QCommandLineParser& parser) {
  NameApplication();
  parser.setApplicationDescription(
      QStringLiteral("A drill program for general-chemistry students: naming compounds and "
                     "double-replacement reactions with balancing and weights."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(
      {kHighContrast,
       QStringLiteral("Show every screen in the high-contrast palette for this run.")});
  parser.addOption({kTextSize,
                    QStringLiteral("Show every text at PERCENT of its normal size for this run: "
                                   "%1.")
                        .arg(OfferedTextSizes()),
                    QStringLiteral("PERCENT")});
  parser.addOption({kCourse,
                    QStringLiteral("Offer the course file FILE on the book selection, ticked, "
                                   "for this run."),
                    QStringLiteral("FILE")});
  // A plain flag without a value: the files arrive as positional arguments, so --class can take
  // several.
  parser.addOption(
      {kClass, QStringLiteral("Open the class view with the files the students exported, "
                              "given after the options, for a teacher.")});
  parser.addPositionalArgument(QStringLiteral("FILES"),
                               QStringLiteral("With --class: the files handed in."),
                               QStringLiteral("[FILES...]"));
}

void UseClassOption(const QCommandLineParser& parser) {
  // With --class and no files the list is empty but still set, and the class view opens all the
  // same.
  if (parser.isSet(kClass)) SetClassFilesAtStart(parser.positionalArguments());
}

void UseCourseOption(const QCommandLineParser& parser) {
  if (parser.isSet(kCourse)) SetCommandLineCourseFile(parser.value(kCourse));
}

void AnswerWithoutWindows(QCommandLineParser& parser, int& argc, char** argv) {
  // Gathered by hand, as QCoreApplication::arguments() needs an application object and none exists
  // yet.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Qt's own options (-platform and the like) fail this parse; the full one reads them.
  if (!parser.parse(arguments)) return;
  // parse() only records help and version, where process() would act on them, so they are tested
  // here.
  if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))) {
    CheckTextSize(parser);
    return;
  }
  // Reached only for help or version: process() prints and exits inside ReadCommandLine, so main
  // never goes on to create a second application object.
  const QCoreApplication text_only(argc, argv);
  ReadCommandLine(parser, text_only);
}

void ReadCommandLine(QCommandLineParser& parser, const QCoreApplication& app) {
  parser.process(app);
  CheckTextSize(parser);
  // Only the first stray argument is named in the message; with --class they are the files and are
  // let through.
  const QStringList stray = parser.positionalArguments();
  if (stray.isEmpty() || parser.isSet(kClass)) return;
  // Worded as Qt words an unknown option.
  std::fprintf(stderr, "%s: Unexpected argument '%s'.\n",
               qPrintable(QCoreApplication::applicationName()), qPrintable(stray.front()));
  std::exit(1);
}

Readability WithOptions(const QCommandLineParser& parser, Readability from_settings) {
  // The flag can only turn the palette on: without it, the remembered choice stands.
  if (parser.isSet(kHighContrast)) from_settings.high_contrast = true;
  // Converted unchecked, since CheckTextSize has already ended the run for a value that is not
  // offered.
  if (parser.isSet(kTextSize)) from_settings.text_size = parser.value(kTextSize).toInt();
  return from_settings;
}

}  // namespace valtoria
