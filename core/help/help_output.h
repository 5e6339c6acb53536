// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window's text side: the line writer every topic generator uses, the topic
// dispatch, and PRINT's report file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state/program_state.h"

namespace valtoria {

// The report file PRINT writes, in the current directory.
inline constexpr const char* kHelpFileName = "ValtoriaHelp.txt";

// Where the report file is: its full path in the current directory, so that the student can
// find it; the bare name when the current directory cannot be read.
std::string HelpFilePath();

// The help window's list box, as the line writer sees it.
class HelpListBox {
 public:
  virtual ~HelpListBox() = default;
  virtual void AddString(const std::string& item) = 0;
  // LB_SETTABSTOPS, in dialog units: none gives the default stops, one a stop every so many
  // units, more the stops themselves.
  virtual void SetTabStops(const std::vector<int>& stops) { (void)stops; }
};

// The open help window as ShowHelpTopic drives it; CAbout in the program, a recording
// stand-in in tests.
class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  // The screen colouring's brushes, made afresh.
  virtual void RenewBrushes() {}
  // List box 1007.
  virtual HelpListBox& FetchListBox() = 0;
  // The 10-point list font ("New Font").
  virtual void SetListFont() {}
};

// Appends a line feed and sends the line to the list box (iHelpOutput 0) or to the open
// report file (iHelpOutput 1).
void WriteHelpLine(const std::string& line);

// Writes the opening line, the heading and the topic of eHelp_Data to the current sink.
void ShowHelpTopic(HelpWindow& window);

// PRINT: writes the topic to the report file, created afresh on the run's first PRINT and
// appended to afterwards. A file that cannot be written is reported in a message box.
void PrintHelpTopic(HelpWindow& window);

// Writes a record to the report file by PRINT's rules: the OPENING or APPENDING TO line, then
// what `write_record` writes through WriteHelpLine.
void PrintToHelpFile(const std::function<void()>& write_record);

// The heading line of a topic tag, two line feeds included.
std::string HelpHeadingLine(const std::string& tag);
// The line of eleven asterisk groups that opens every topic, without its line feeds.
std::string HelpAsteriskLine();

}  // namespace valtoria
