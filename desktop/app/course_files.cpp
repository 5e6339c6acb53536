// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/course_files.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "core/course/course_file.h"

namespace valtoria {

namespace {

const QString kCourseKey = QStringLiteral("Course/File");

QString& CommandLineCourse() {
  static QString path;
  return path;
}

CourseFilePicker& Picker() {
  static CourseFilePicker picker = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open a course file"), QString(),
                                        QStringLiteral("Course files (*.json);;All files (*)"));
  };
  return picker;
}

}  // namespace

QString RememberedCourseFile() {
  return QSettings().value(kCourseKey).toString();
}

void RememberCourseFile(const QString& path) {
  QSettings().setValue(kCourseKey, path);
}

QString CommandLineCourseFile() {
  return CommandLineCourse();
}

void SetCommandLineCourseFile(const QString& path) {
  CommandLineCourse() = path;
}

QString PickCourseFile(QWidget* parent) {
  return Picker()(parent);
}

void SetCourseFilePicker(CourseFilePicker picker) {
  Picker() = std::move(picker);
}

CourseFileRead ReadCourseFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString().toStdString()};
  const QByteArray bytes = file.read(static_cast<qint64>(kCourseFileLimit) + 1);
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString().toStdString()};
  return {bytes.toStdString(), std::nullopt};
}

}  // namespace valtoria
