// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the desktop finds course files: the one opened last (remembered with the settings), the
// one named on the command line, and the one the student picks in a file dialog.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "desktop/ui/whole_file.h"

class QListWidget;
class QWidget;

namespace valtoria {

// The course file opened last; empty for none.
QString RememberedCourseFile();
// Remembered as the last, first of the courses opened before.
void RememberCourseFile(const QString& path);
// The course files opened before, the last first.
QStringList CoursesOpenedBefore();

// The course file of --course FILE, for this run; empty for none.
QString CommandLineCourseFile();
void SetCommandLineCourseFile(const QString& path);

// Asks the student for a course file; empty when they cancel: one of the courses opened before,
// or another in a file dialog. A test may put its own picker in place.
using CourseFilePicker = std::function<QString(QWidget* parent)>;
QString PickCourseFile(QWidget* parent);
void SetCourseFilePicker(CourseFilePicker picker);

// The file's text, no more than a course file can be and a byte beyond it (so that one too
// large is told as such); the reason when it cannot be read.
using CourseFileRead = FileRead;
CourseFileRead ReadCourseFile(const QString& path);

// The courses opened before, each by its title and file, to open one again or ask for another.
class CoursesOpenedBeforeDialog : public QDialog {
 public:
  CoursesOpenedBeforeDialog(const QStringList& paths, QWidget* parent);
  // The file chosen; empty for "Another file...".
  QString Chosen() const;
  // Whether the student asked for another file.
  bool AnotherFile() const { return another_; }
  QListWidget* List() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStringList paths_;
  QListWidget* list_;
  bool another_ = false;
};

}  // namespace valtoria
