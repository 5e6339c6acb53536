// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the desktop finds course files: the one opened last (remembered with the settings), the
// one named on the command line, and the one the student picks in a file dialog.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace valtoria {

// The course file opened last; empty for none.
QString RememberedCourseFile();
void RememberCourseFile(const QString& path);

// The course file of --course FILE, for this run; empty for none.
QString CommandLineCourseFile();
void SetCommandLineCourseFile(const QString& path);

// Asks the student for a course file; empty when they cancel. A file dialog, unless a test
// puts its own picker in place.
using CourseFilePicker = std::function<QString(QWidget* parent)>;
QString PickCourseFile(QWidget* parent);
void SetCourseFilePicker(CourseFilePicker picker);

// The file's text, no more than a course file can be and a byte beyond it (so that one too
// large is told as such); the reason when it cannot be read.
struct CourseFileRead {
  std::string text;
  std::optional<std::string> unread;
};
CourseFileRead ReadCourseFile(const QString& path);

}  // namespace valtoria
