// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view (dialog 141): a teacher opens the files the class handed in (each student's
// Export) and sees which items the class knows, weakest first, each student's share, a chart per
// category in bars and in words, and the files left out; PRINT and "Export the table".
#pragma once

#include <QString>
#include <QStringList>

#include "core/progress/class_model.h"
#include "core/templates/control_ids.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

class Announcer;

class ClassWindow : public TemplateDialog {
  Q_OBJECT

 public:
  static constexpr int kOpenFiles = class_view_controls::kOpenFiles;
  static constexpr int kOpenFolder = class_view_controls::kOpenFolder;
  static constexpr int kCourseLabel = class_view_controls::kCourseLabel;
  static constexpr int kCourseBox = class_view_controls::kCourse;
  static constexpr int kTitle = class_view_controls::kTitle;
  static constexpr int kItems = class_view_controls::kItems;
  static constexpr int kChartArea = class_view_controls::kChart;
  static constexpr int kChartWords = class_view_controls::kChartWords;
  static constexpr int kStudents = class_view_controls::kStudents;
  static constexpr int kLeftOutLabel = class_view_controls::kLeftOutLabel;
  static constexpr int kLeftOut = class_view_controls::kLeftOut;
  static constexpr int kPrint = class_view_controls::kPrint;
  static constexpr int kExport = class_view_controls::kExport;

  explicit ClassWindow(QWidget* parent = nullptr);

  // Opens the files, each read up to an export's limit (one that cannot be read is named).
  void OpenPaths(const QStringList& paths);
  // Opens every export of the folder.
  void OpenFolder(const QString& folder);
  // "Export the table" without asking where; false when the file could not be written.
  bool ExportTo(const QString& path);

  const ClassModel& Model() const { return model_; }
  // The chart drawn by the chart module, or nullptr when it could not be loaded.
  QWidget* Chart() const { return chart_; }

 private:
  void Paint();
  void PaintCourses();
  void FillItems();
  void FillStudents();
  void DrawChart();
  void OnBnClickedOpenFiles();
  void OnBnClickedOpenFolder();
  void OnBnClickedExport();

  ClassModel model_;
  QWidget* chart_ = nullptr;
  Announcer* announcer_;
};

}  // namespace valtoria
