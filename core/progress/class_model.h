// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view's flow, for both shells: the files a teacher opens (added to those open, a
// file opened again read afresh), the course shown, and what PRINT and "Export the table" give.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/class_view.h"

namespace valtoria {

// A file as the shell read it: its name, its text, or why it could not be read.
struct HandedInFile {
  std::string name;
  std::string text;
  std::optional<std::string> unread;  // "No such file or directory"
};

class ClassModel {
 public:
  // Adds the files to those open; one of a name already open replaces it.
  void Open(const std::vector<HandedInFile>& files);
  // Shows the course of the list's entry (view.courses); an entry of no course is ignored.
  void ChooseCourse(std::size_t index);
  // Closes every file.
  void Clear();

  const ClassView& View() const { return view_; }
  // What the window says when no file is open, else empty.
  std::string Prompt() const;
  std::vector<std::string> PrintLines() const { return ClassTableLines(view_); }
  std::string TableCsv() const { return ClassTableCsv(view_); }
  // PRINT: the lines added to the help window's report file.
  void Print() const;

 private:
  void Refresh();
  std::vector<ExportFile> files_;
  std::optional<std::string> course_;
  ClassView view_;
};

// What the window says once "Export the table" has written the file, or why it could not.
std::string ClassExportNote(std::string_view file, const std::optional<std::string>& error);

// The files of a folder the class view opens: the exports (*.csv, in any case), by name.
std::vector<std::string> ClassFilesOfFolder(std::vector<std::string> names);

inline constexpr std::string_view kClassPrompt =
    "Open the files your students exported from their progress window (Export), several at "
    "once: the class's items and students show here.";

}  // namespace valtoria
