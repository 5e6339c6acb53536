// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line. Running without arguments opens the main window as always.
#pragma once

#include "desktop/app/readability.h"

class QCommandLineParser;
class QCoreApplication;

namespace valtoria {

// Every option the program takes, in the order --help lists them. New options go here.
void DescribeOptions(QCommandLineParser& parser);

// Prints the help or the version and ends the process with code 0 when the arguments ask
// for one of them and nothing for Qt; returns otherwise. Needs no display, so a terminal
// without one can ask an installed program for its version.
void AnswerWithoutWindows(QCommandLineParser& parser, int& argc, char** argv);

// Reads the arguments left after Qt took its own: --help and --version print and end with
// code 0, an unknown option, a text size not offered or any other argument (other than the
// files of --class) ends with a message
// and code 1.
void ReadCommandLine(QCommandLineParser& parser, const QCoreApplication& app);

// --course FILE: the course file the book selection offers, ticked, in this run.
void UseCourseOption(const QCommandLineParser& parser);

// --class FILES...: the class view opens with the files over the main window, in this run.
void UseClassOption(const QCommandLineParser& parser);

// The choices of a parsed command line over those of the settings: --high-contrast turns the
// high-contrast palette on, --text-size=PERCENT sets the text size, for this run.
Readability WithOptions(const QCommandLineParser& parser, Readability from_settings);

}  // namespace valtoria
