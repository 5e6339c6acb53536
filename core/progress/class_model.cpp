// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/class_model.h"

#include <algorithm>
#include <cctype>

#include "core/progress/progress_print.h"

namespace valtoria {

// Holds the files open and the course picked, and derives the view from them. Opening, choosing
// and clearing change that state and then call Refresh, which rebuilds the view whole; the prompt
// and the printed lines only read. A file that cannot be read still takes an entry, with a note
// saying why.
void ClassModel::Open(const std::vector<HandedInFile>& files) {
  for (const HandedInFile& f : files) {
    ExportFile read = f.unread ? ExportFile{f.name, std::nullopt,
                                            f.name + ": left out: it cannot be read: " + *f.unread}
                               : ReadStudentExport(f.name, f.text);
    const auto same = std::find_if(files_.begin(), files_.end(),
                                   [&](const ExportFile& e) { return e.file == f.name; });
    if (same != files_.end()) {
      *same = std::move(read);
    } else {
      files_.push_back(std::move(read));
    }
  }
  Refresh();
}

void ClassModel::ChooseCourse(std::size_t index) {
  if (index >= view_.courses.size()) return;
  // Kept as the course itself, not its index, since the list can change when files are opened.
  course_ = view_.courses[index];
  Refresh();
}

void ClassModel::Clear() {
  files_.clear();
  course_.reset();
  Refresh();
}

std::string ClassModel::Prompt() const {
  return files_.empty() ? std::string(kClassPrompt) : std::string();
}

void ClassModel::Print() const {
  PrintClassTable(PrintLines());
}

std::string ClassExportNote(std::string_view file, const std::optional<std::string>& error) {
  if (error) return "The table could not be written to " + std::string(file) + ": " + *error;
  return "The table was written to " + std::string(file) + ".";
}

std::vector<std::string> ClassFilesOfFolder(std::vector<std::string> names) {
  constexpr std::string_view kSuffix = ".csv";
  std::erase_if(names, [&](const std::string& name) {
    // A bare .csv has no name before the suffix and is dropped; the test also keeps the
    // subtraction below from wrapping.
    if (name.size() <= kSuffix.size()) return true;
    const std::string_view end = std::string_view(name).substr(name.size() - kSuffix.size());
    return !std::equal(end.begin(), end.end(), kSuffix.begin(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  });
  // Sorted by byte value, so capitals come before small letters: B.csv precedes a.csv.
  std::sort(names.begin(), names.end());
  return names;
}

void ClassModel::Refresh() {
  view_ = ClassViewOf(files_, course_);
}

}  // namespace valtoria
