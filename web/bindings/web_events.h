// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core asks of the page between two calls (messages, beeps, help windows, changed
// progress records), queued for the page to take after each call.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <vector>

#include "core/base/platform.h"
#include "core/help/help_output.h"
#include "core/progress/item_progress.h"
#include "core/progress/progress_record.h"
#include "core/progress/stored_record.h"

namespace valtoria {

// A help window that keeps the lines written to it.
class CapturingHelpWindow final : public HelpWindow, public HelpListBox {
 public:
  HelpListBox& FetchListBox() override { return *this; }
  void AddString(const std::string& item) override { lines.push_back(item); }
  void SetTabStops(const std::vector<int>& stops) override { tab_stops = stops; }
  std::vector<std::string> lines;
  std::vector<int> tab_stops;
};

// Installs the page's platform and practice log.
void InstallWebEvents();

// The run's problems as the practice log keeps them, and their end when the record is cleared.
const std::vector<ProblemRecord>& RunRecords();
void ClearRun();

// The record the browser keeps, read when the page starts and after it is cleared: the JSON
// text of its entries, or null when the browser keeps none. The student is told once a visit,
// the first time a screen uses it, when part of it could not be read.
void ReadRecord(const emscripten::val& stored);

// Every problem kept of the course in force and this run's since; nothing when the browser keeps
// no record.
std::optional<std::vector<ProblemRecord>> KeptProblems();

// Every judged answer's items of the course in force, oldest first: those kept and this run's
// since.
std::vector<ItemReview> KeptReviews();

// Inside a learning platform the record is the platform's: the item states its older answers
// were folded into, and the answers after them, of the course in force.
void KeepSuspended(std::vector<ItemState> folded, std::vector<ItemReview> reviews);
const std::vector<ItemState>& KeptFolded();
// The memory of every item: the states folded, then every answer kept and this run's.
ItemMemory KeptMemory();

// Gives a screen's model the student's days and every answer kept, for weak spots first.
template <typename Model>
Model* WithHistory(Model* model) {
  model->SetClock([] { return LocalDays(CurrentPlatform().CalendarTime()); });
  for (const ItemState& s : KeptFolded()) model->Restored(s);
  for (const ItemReview& r : KeptReviews()) model->Reviewed(LocalDays(r.judged), r.outcomes);
  return model;
}

// The report file PRINT writes, as it stands.
std::string ReportText();

// Takes what was queued: {messages, beeps, help: [{lines, tabStops}], records, exitCode}.
emscripten::val TakeEvents();

}  // namespace valtoria
