// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window (dialog 140): how the problems of this run or of earlier days ended, per
// activity or per category, as a bar chart and as a table, with PRINT, Export and clearing; or
// the items practised, each with its stage and next review, and the items mastered over time.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/mastery.h"
#include "core/progress/progress_model.h"
#include "core/progress/progress_record.h"
#include "core/templates/control_ids.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

class Announcer;
class ProgressRecorder;

class ProgressWindow : public TemplateDialog {
  Q_OBJECT

 public:
  static constexpr int kActivityBox = progress_controls::kActivity;
  static constexpr int kPeriodBox = progress_controls::kPeriod;
  static constexpr int kChartArea = progress_controls::kChart;
  static constexpr int kTable = progress_controls::kTable;
  static constexpr int kNote = progress_controls::kNote;
  static constexpr int kPrint = progress_controls::kPrint;
  static constexpr int kExport = progress_controls::kExport;
  static constexpr int kClear = progress_controls::kClear;
  static constexpr int kActivityLabel = progress_controls::kActivityLabel;
  static constexpr int kPeriodLabel = progress_controls::kPeriodLabel;
  static constexpr int kViewLabel = progress_controls::kViewLabel;
  static constexpr int kViewBox = progress_controls::kView;
  // The views the Show box offers, in its order.
  using View = ProgressShown;

  explicit ProgressWindow(ProgressRecorder& recorder, QWidget* parent = nullptr);

  // The chart drawn by the chart module, or nullptr when it could not be loaded.
  QWidget* Chart() const { return chart_; }
  // What the table shows now.
  const std::vector<ProgressRow>& Rows() const { return model_.View().rows; }
  // The items the record's answers practised, as the items view lists them.
  const std::vector<ItemRow>& Items() const { return model_.View().items; }
  View ChosenView() const { return model_.View().choice.shown; }

  // Export without asking where (tests, tools); false when the file could not be written.
  bool ExportTo(const QString& path);

 private:
  using Teller = std::function<void(const QString&)>;
  // Paints the step's view, then carries out its events in order; `tell` tells a screen reader.
  void Follow(const ProgressStep& step, const Teller& tell);
  void Paint(const ProgressStep& step);
  std::string Ask(const ProgressEvent& question);
  // The file written, or why it was not.
  std::optional<std::string> Write(const ProgressEvent& file);
  ProgressStep ClearRecord();
  void FillTable();
  void FitColumns();
  void DrawChart();
  void FillItemTable();
  void DrawMastered();
  // The names a screen reader gives the chart and the table of the view.
  void NameParts();

  void OnBnClickedPrint();
  void OnBnClickedExport();
  void OnBnClickedClear();

  ProgressRecorder& recorder_;
  ProgressModel model_;
  QWidget* chart_ = nullptr;
  Announcer* announcer_;
  // The template's names of the chart and the table, of how problems ended.
  bool written_ = false;
};

}  // namespace valtoria
