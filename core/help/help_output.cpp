// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/help/help_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/base/platform.h"
#include "core/help/topics.h"
#include "core/state/codes.h"

namespace valtoria {

namespace {

// The report file; open only while a PRINT runs.
std::FILE* g_print_file = nullptr;
// The first error met while writing the current PRINT, 0 when none.
int g_print_error = 0;

// 1013: what follows the heading depends on where the reactions screen stands.
void ListReactionStep() {
  // Any other step leaves the topic with just the heading ShowHelpTopic has already written.
  switch (State().eReactionStep) {
    case STEP_ENTERING_WEIGHT:
      WriteHelpLine(HelpHeadingLine("_STEP_ENTERING_WEIGHT"));
      ListElementWeights();
      break;
    case STEP_REENTERING_WEIGHT:
      WriteHelpLine(HelpHeadingLine("_STEP_REENTERING_WEIGHT"));
      // Goes before ListReactionWeights, which ends by putting back the tab stops set here.
      ListElementWeights();
      ListReactionWeights();
      break;
    case STEP_EQUATION:
      ListBookData();
      break;
    default:
      break;
  }
}

// The tag ends up in the heading line; the generator takes no arguments and finds what it needs in
// the program state.
struct Topic {
  int number;
  const char* tag;
  void (*generator)();
};

// Looked up in this order.
constexpr Topic kTopics[] = {
    {HELP_PROGRAM_INFO, "_VALTORIA", ListAbout},
    {HELP_BOOK_LISTING, "_SCREEN_2_1", ListBookData},
    {HELP_ERROR_CRASH, "_ERROR_CRASH", ListCrashReport},
    {HELP_NAME_TO_STRUCT_ACID, "_SCREEN_4_1_Help_NametoStruct_Acid", ListNametoStruct_Acid},
    {HELP_NAME_TO_STRUCT_TYPE_I, "_SCREEN_4_1_Help_NametoStruct_TYPE_I", ListNametoStruct_TYPE_I},
    {HELP_NAME_TO_STRUCT_TYPE_II, "_SCREEN_4_1_Help_NametoStruct_TYPE_II",
     ListNametoStruct_TYPE_II},
    {HELP_NAME_TO_STRUCT_TYPE_III, "_SCREEN_4_1_Help_NametoStruct_TYPE_III",
     ListNametoStruct_TYPE_III},
    {HELP_STRUCT_TO_NAME_ACID, "_SCREEN_4_1_Help_StructToName_Acid", ListStructToName_Acid},
    {HELP_STRUCT_TO_NAME_TYPE_I, "_SCREEN_4_1_Help_StructToName_TYPE_I", ListStructToName_TYPE_I},
    {HELP_STRUCT_TO_NAME_TYPE_II, "_SCREEN_4_1_Help_StructToName_TYPE_II",
     ListStructToName_TYPE_II},
    {HELP_STRUCT_TO_NAME_TYPE_III, "_SCREEN_4_1_Help_StructToName_TYPE_III",
     ListStructToName_TYPE_III},
    {HELP_REACTIONS, "_SCREEN_4_1_REACTIONS", ListReactionStep},
};

// Takes the error as a value saved by the caller, since building the path or closing the file may
// change errno before the text is made.
void ReportUnwritable(int error) {
  CurrentPlatform().MessageBox("The report could not be written to " + HelpFilePath() + ": " +
                               std::strerror(error));
}

// Closes the report file and points the lines back at the list box, however PRINT ends.
class PrintFileScope {
 public:
  // Takes over the open file. Clearing the error keeps a failure of an earlier PRINT from being
  // reported again.
  explicit PrintFileScope(std::FILE* file) {
    g_print_file = file;
    g_print_error = 0;
  }
  // A copy that ended first would close the shared file while the original was still in use.
  PrintFileScope(const PrintFileScope&) = delete;
  PrintFileScope& operator=(const PrintFileScope&) = delete;
  ~PrintFileScope() {
    // Still open here only if Close was not reached, as when write_record throws.
    if (g_print_file != nullptr) Close();
    State().iHelpOutput = HELP_OUTPUT_LIST;
  }
  // Returns the first error of the whole PRINT, 0 when every byte reached the file.
  int Close() {
    // fclose flushes what is still buffered, so a full disk may show only now. An error already
    // recorded is kept, being the first.
    if (std::fclose(g_print_file) != 0 && g_print_error == 0) g_print_error = errno;
    // Keeps the destructor from closing the same file twice.
    g_print_file = nullptr;
    return g_print_error;
  }
};

}  // namespace

std::string HelpFilePath() {
  std::error_code error;
  // The overload with an error code reports a failure there instead of throwing a filesystem
  // error.
  const std::filesystem::path path = std::filesystem::absolute(kHelpFileName, error);
  return error ? std::string(kHelpFileName) : path.string();
}

std::string HelpAsteriskLine() {
  std::string line = " *****";
  for (int i = 0; i < 10; ++i) line += "     *****";
  return line;
}

std::string HelpHeadingLine(const std::string& tag) {
  return " *****     *****     *****     " + tag + "     *****     *****     *****     \n\n";
}

void WriteHelpLine(const std::string& line) {
  ProgramState& s = State();
  const std::string item = line + "\n";
  if (s.iHelpOutput == HELP_OUTPUT_LIST) {
    // With no list box yet, the line is dropped.
    if (s.pHelpListBox != nullptr) s.pHelpListBox->AddString(item);
  } else if (s.iHelpOutput == HELP_OUTPUT_FILE && g_print_file != nullptr) {
    // Cleared so that a value left by an earlier call is not taken for this write's error; if
    // fwrite falls short without setting errno, EIO stands in, as 0 would read as success.
    errno = 0;
    if (std::fwrite(item.data(), 1, item.size(), g_print_file) != item.size() &&
        g_print_error == 0) {
      g_print_error = errno != 0 ? errno : EIO;
    }
  }
}

void ShowHelpTopic(HelpWindow& window) {
  ProgramState& s = State();
  window.RenewBrushes();
  // Must come before the first WriteHelpLine, which in list mode writes through this pointer. It
  // is set during a PRINT too, although the lines then go to the file.
  s.pHelpListBox = &window.FetchListBox();
  window.SetListFont();
  WriteHelpLine(HelpAsteriskLine() + "\n\n");
  // Stops for the topics in general; the element tables of topic 1013 replace them with their own.
  s.pHelpListBox->SetTabStops({8, 96, 128});
  for (const Topic& topic : kTopics) {
    if (topic.number == s.eHelp_Data) {
      WriteHelpLine(HelpHeadingLine(topic.tag));
      topic.generator();
      return;
    }
  }
  // Reached when no row of the table has the number. During a PRINT this heading goes to the file
  // and the message box still appears.
  WriteHelpLine(HelpHeadingLine("_No Help Available"));
  CurrentPlatform().MessageBox("No Help Available");
}

void PrintHelpTopic(HelpWindow& window) {
  // Capturing the window by reference is enough, as the lambda is called before PrintToHelpFile
  // returns.
  PrintToHelpFile([&window] { ShowHelpTopic(window); });
}

void PrintToHelpFile(const std::function<void()>& write_record) {
  ProgramState& s = State();
  s.iHelpOutput = HELP_OUTPUT_FILE;
  // Read once, before anything is written, because both the open mode and the OPENING or APPENDING
  // TO line depend on it.
  const bool first = s.bHelpFileStarted == 0;
  errno = 0;
  std::FILE* file = std::fopen(kHelpFileName, first ? "w" : "a");
  if (file == nullptr) {
    const int error = errno != 0 ? errno : EIO;
    // No PrintFileScope exists yet to do this; without it, later lines would be aimed at a file
    // that is not open and be lost.
    s.iHelpOutput = HELP_OUTPUT_LIST;
    ReportUnwritable(error);
    return;
  }
  PrintFileScope scope(file);
  WriteHelpLine(HelpAsteriskLine());
  WriteHelpLine(std::string(" *****     *****     *****     ") +
                (first ? "OPENING " : "APPENDING TO ") + kHelpFileName +
                "     *****     *****     *****");
  write_record();
  // Closed explicitly rather than left to the destructor, so that errors from the final flush are
  // known before the file counts as started.
  const int error = scope.Close();
  if (error != 0) {
    // A file left incomplete by the run's first PRINT is started afresh by the next one.
    ReportUnwritable(error);
    return;
  }
  // Set only after a complete write. If a later PRINT fails, the flag stays 1 and the next one
  // still appends, keeping the earlier records.
  if (first) s.bHelpFileStarted = 1;
}

}  // namespace valtoria
