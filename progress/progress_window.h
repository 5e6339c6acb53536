// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window (dialog 140): how the problems of this run or of earlier days ended, per
// activity or per category, as a bar chart and as a table, with PRINT, Export and clearing.
#pragma once

#include <optional>
#include <vector>

#include "progress/progress_record.h"
#include "ui/template_dialog.h"

namespace valtoria {

class Announcer;
class ProgressRecorder;

class ProgressWindow : public TemplateDialog {
  Q_OBJECT

 public:
  static constexpr int kActivityBox = 1601;
  static constexpr int kPeriodBox = 1602;
  static constexpr int kChartArea = 1603;
  static constexpr int kTable = 1604;
  static constexpr int kNote = 1605;
  static constexpr int kPrint = 1606;
  static constexpr int kExport = 1607;
  static constexpr int kClear = 1608;
  static constexpr int kActivityLabel = 1609;
  static constexpr int kPeriodLabel = 1610;

  explicit ProgressWindow(ProgressRecorder& recorder, QWidget* parent = nullptr);

  // The chart drawn by the chart module, or nullptr when it could not be loaded.
  QWidget* Chart() const { return chart_; }
  // What the table shows now.
  const std::vector<ProgressRow>& Rows() const { return rows_; }

  // Export without asking where (tests, tools); false when the file could not be written.
  bool ExportTo(const QString& path);

 private:
  void Reload();
  void ShowChoice();
  void FillTable();
  void FitColumns();
  void DrawChart();
  std::optional<Activity> ChosenActivity() const;
  Period ChosenPeriod() const;
  QString Title() const;

  void OnBnClickedPrint();
  void OnBnClickedExport();
  void OnBnClickedClear();

  ProgressRecorder& recorder_;
  QWidget* chart_ = nullptr;
  Announcer* announcer_;
  // Every day the record on disk holds; nothing when it cannot be read.
  std::optional<std::vector<DayTally>> stored_days_;
  std::vector<ProgressRow> rows_;
};

}  // namespace valtoria
