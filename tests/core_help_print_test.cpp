// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// PRINT: the report file ValtoriaHelp.txt, created by a run's first PRINT and appended to
// by later ones, compared byte for byte; and what the student sees when it cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/engine/run_start.h"
#include "core/help/build_settings.h"
#include "core/help/help_output.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

namespace fs = std::filesystem;

const std::string kAsterisks =
    " *****     *****     *****     *****     *****     *****     *****     *****     *****     "
    "*****     *****";

std::string Record(const std::string& opening_or_appending, const std::string& tag,
                   const std::string& body) {
  return kAsterisks + "\n *****     *****     *****     " + opening_or_appending +
         " ValtoriaHelp.txt     *****     *****     *****\n" + kAsterisks + "\n\n\n" +
         " *****     *****     *****     " + tag + "     *****     *****     *****     \n\n\n" +
         body;
}

std::string ProgramInfoBody() {
  return std::string(" \n Valtoria - By ") + kMakerName + "\n \n URL:  " + kWebAddress +
         "\n \n E-Mail:  " + kSupportEmail +
         "\n  \n  \n  \n \n \n\n  \n  \n"
         " This program is being developed to help students in General Chemistry\n"
         " It includes Naming, Balancing Equations, Complete Reactions with and without weights \n"
         " Teachers: make your own course at " +
         kWebAddress +
         "/maker.html\n"
         " Teachers: see your class at a glance at " +
         kWebAddress +
         "/class.html\n \n"
         " As this is a DEVELOPMENTAL COPY, there can be errors\n"
         " Please report any crashes, errors messages or incorrect data\n"
         " To report an error, hit the PRINT button and email the ValtoriaHelp file\n"
         " to " +
         kSupportEmail + "\n \n" +
         " \n"
         " WEAK SPOTS FIRST (the box of the naming screen)\n"
         " Each problem is then the one whose ions and skills gain most from being practised now: "
         "those\n"
         " not met yet, and those you are about to forget, as your own answers show how fast you "
         "forget.\n"
         " One you got wrong comes back four problems later. An answer typed after the right one "
         "was\n"
         " shown counts as practice, not as knowing it.\n"
         " Tried on 900 simulated students of three kinds of memory, it meets every ion, and a "
         "week after\n"
         " 30 days of practice they recall about as much as with the random draw, more than with "
         "Leitner\n"
         " boxes (the share of the college book's salts recalled):\n"
         "\tProblems a day\t5\t10\t20\n"
         "\tWeak spots first\t41 %\t59 %\t83 %\n"
         "\tRandom draw\t39 %\t59 %\t82 %\n"
         "\tLeitner boxes\t25 %\t38 %\t73 %\n"
         " \n";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs each test in a fresh directory of its own, as the program runs in its current one.
class PrintFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    old_dir_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "valtoria_print_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
  }
  void Open(int topic) {
    State().eHelp_Data = topic;
    ShowHelpTopic(window);
  }
  std::string File() const { return ReadFile(dir_ / "ValtoriaHelp.txt"); }
  // The failure message names the file by its full path, so the student knows where to look.
  std::string Unwritable(const std::string& reason) const {
    return "The report could not be written to " +
           (fs::canonical(dir_) / "ValtoriaHelp.txt").string() + ": " + reason;
  }

  testing::RecordingPlatform platform;
  testing::RecordingHelpWindow window;
  fs::path old_dir_;
  fs::path dir_;
};

TEST_F(PrintFileTest, FirstPrintOpensLaterOnesAppendANewRunStartsAfresh) {
  std::ofstream(dir_ / "ValtoriaHelp.txt") << "left by an earlier run\n";
  Open(HELP_PROGRAM_INFO);
  const std::vector<std::string> shown = window.items;

  PrintHelpTopic(window);
  const std::string first = Record("OPENING", "_VALTORIA", ProgramInfoBody());
  EXPECT_EQ(File(), first);
  EXPECT_EQ(State().bHelpFileStarted, 1);
  EXPECT_EQ(State().iHelpOutput, HELP_OUTPUT_LIST);
  EXPECT_EQ(window.items, shown);  // the list box keeps its content

  // The file holds exactly the list box's lines after the record's first two.
  std::string listed;
  for (const std::string& item : shown) listed += item;
  EXPECT_EQ(first.substr(first.size() - listed.size()), listed);

  // A second window of the same run appends.
  State().eHelp_Data = 999;
  PrintHelpTopic(window);
  const std::string second = Record("APPENDING TO", "_No Help Available", "");
  EXPECT_EQ(File(), first + second);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"No Help Available"});

  // A new run: the main window sets the flag back to 0, the next PRINT empties the file.
  SetStartValues();
  State().eHelp_Data = HELP_PROGRAM_INFO;
  PrintHelpTopic(window);
  EXPECT_EQ(File(), first);
  EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(PrintFileTest, UnwritableFileIsReportedAndTheNextPrintStartsTheFile) {
  fs::create_directory(dir_ / "ValtoriaHelp.txt");
  Open(HELP_PROGRAM_INFO);
  const std::size_t shown = window.items.size();
  PrintHelpTopic(window);
  EXPECT_EQ(platform.messages, std::vector<std::string>{Unwritable("Is a directory")});
  EXPECT_EQ(State().bHelpFileStarted, 0);
  EXPECT_EQ(State().iHelpOutput, HELP_OUTPUT_LIST);
  EXPECT_EQ(window.items.size(), shown);

  fs::remove(dir_ / "ValtoriaHelp.txt");
  PrintHelpTopic(window);
  EXPECT_EQ(File(), Record("OPENING", "_VALTORIA", ProgramInfoBody()));
  EXPECT_EQ(platform.messages.size(), 1u);

  // Appending to a file that has become unwritable is reported the same way.
  fs::remove(dir_ / "ValtoriaHelp.txt");
  fs::create_directory(dir_ / "ValtoriaHelp.txt");
  PrintHelpTopic(window);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1], Unwritable("Is a directory"));
  EXPECT_EQ(State().bHelpFileStarted, 1);
}

TEST_F(PrintFileTest, TheReportFileIsNamedByItsFullPath) {
  EXPECT_EQ(HelpFilePath(), (fs::canonical(dir_) / "ValtoriaHelp.txt").string());
}

TEST_F(PrintFileTest, WriteFailureIsNotTakenForSuccess) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", dir_ / "ValtoriaHelp.txt");
  Open(HELP_BOOK_LISTING);
  PrintHelpTopic(window);
  EXPECT_EQ(platform.messages, std::vector<std::string>{Unwritable("No space left on device")});
  EXPECT_EQ(State().bHelpFileStarted, 0);
  EXPECT_EQ(State().iHelpOutput, HELP_OUTPUT_LIST);
}

}  // namespace
}  // namespace valtoria
