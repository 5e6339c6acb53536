// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/class_model.h"

#include <algorithm>

namespace valtoria {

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

void ClassModel::Refresh() {
  view_ = ClassViewOf(files_, course_);
}

}  // namespace valtoria
