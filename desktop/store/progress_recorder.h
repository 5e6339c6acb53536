// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice log the program keeps: this run's problems in memory, and each event written to
// the progress record on disk as it happens. A record that cannot be used never stops a drill:
// the student is told once, and the run goes on.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/progress/progress_record.h"
#include "core/state/practice.h"
#include "desktop/store/progress_store.h"

namespace valtoria {

class ProgressRecorder final : public PracticeLog {
 public:
  // Keeps the record at the path; nothing is opened before it is needed.
  explicit ProgressRecorder(QString path);

  void Posed(const PracticeProblem& problem) override;
  void Judged(const JudgedAnswer& answer) override;
  void AnswerShown() override;
  void Left() override;

  // This run's problems, in the order they were posed.
  const std::vector<ProblemRecord>& Run() const { return run_; }
  // The record on disk, opened.
  ProgressStore& Store();
  // Whether everything of this run reached the record on disk.
  bool RunKept() const { return kept_; }
  // Empties the record on disk and this run's; false when the disk's could not be emptied.
  bool Clear();

 private:
  // The store, opened; nullptr when it cannot be written.
  ProgressStore* Writable();
  // Tells the student, once a run, that the record cannot be kept.
  void NotKept(const QString& problem);
  void Written(bool ok);

  ProgressStore store_;
  QString run_id_;
  std::vector<ProblemRecord> run_;
  std::vector<std::optional<std::int64_t>> stored_ids_;  // each problem's row, if written
  std::optional<std::size_t> current_;                   // the problem on screen
  bool kept_ = true;
  bool told_ = false;
};

// The recorder the program keeps its progress with, or nullptr.
ProgressRecorder* InstalledRecorder();
// Installs the recorder (not owned) as the practice log too; nullptr removes both.
void InstallRecorder(ProgressRecorder* recorder);

}  // namespace valtoria
