// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/store/progress_recorder.h"

#include <QDir>
#include <QUuid>

#include "core/base/platform.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Keeps the problems of this run in memory and copies each event to the progress store, which is
// opened on first use. Posed starts a problem, Judged and AnswerShown update it, and Left closes
// it; the last three do nothing without a current problem. run_ and stored_ids_ grow together, so
// current_ indexes both. The global pointer is the recorder the rest of the program finds.
ProgressRecorder* g_recorder = nullptr;

std::string Native(const QString& path) {
  return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace

ProgressRecorder::ProgressRecorder(QString path)
    : store_(std::move(path)), run_id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

ProgressStore& ProgressRecorder::Store() {
  // Open leaves kClosed whether it succeeds or fails, so the file is tried once and the messages
  // below appear at most once.
  if (store_.CurrentState() != ProgressStore::State::kClosed) return store_;
  const ProgressStore::Opened opened = store_.Open();
  if (!opened.set_aside.isEmpty()) {
    CurrentPlatform().MessageBox("Your progress record could not be read, so it was moved to\n" +
                                 Native(opened.set_aside) + "\nand a new record was started.");
  }
  if (opened.state != ProgressStore::State::kOpen) NotKept(opened.problem);
  return store_;
}

ProgressStore* ProgressRecorder::Writable() {
  return Store().CurrentState() == ProgressStore::State::kOpen ? &store_ : nullptr;
}

void ProgressRecorder::NotKept(const QString& problem) {
  // Set before the told_ test, so that later failures count even though they show no message.
  kept_ = false;
  if (told_) return;
  told_ = true;
  CurrentPlatform().MessageBox("Your progress cannot be kept in\n" + Native(store_.Path()) + "\n" +
                               problem.toStdString() +
                               "\nYou can go on practising, but this run will not be kept.");
}

void ProgressRecorder::Written(bool ok) {
  if (!ok) NotKept(store_.LastError());
}

void ProgressRecorder::Posed(const PracticeProblem& problem) {
  // Must come first: it gives up the previous problem if still open, while current_ points to it.
  Left();
  const std::int64_t now = CurrentPlatform().CalendarTime();
  run_.push_back(Pose(problem, LocalDay(now), CourseKey(State())));
  // The empty id holds the problem's place even if nothing is written. With two problems already
  // in run_, the new one gets index 2 in both vectors.
  stored_ids_.emplace_back();
  current_ = run_.size() - 1;
  if (ProgressStore* store = Writable()) {
    stored_ids_.back() = store->AddProblem(run_.back(), run_id_, now);
    Written(stored_ids_.back().has_value());
  }
}

void ProgressRecorder::Judged(const JudgedAnswer& answer) {
  if (!current_) return;
  ProblemRecord& record = run_[*current_];
  // Judged in memory first, because the outcome stored with the answer is the one this call leaves
  // in the record.
  Judge(record, answer);
  const std::optional<std::int64_t> id = stored_ids_[*current_];
  if (ProgressStore* store = Writable(); store != nullptr && id) {
    Written(store->AddAnswer(*id, answer, CurrentPlatform().CalendarTime(), record.outcome));
  } else {
    // Without a stored row the answer has nothing to attach to.
    kept_ = false;
  }
}

void ProgressRecorder::AnswerShown() {
  if (!current_) return;
  ProblemRecord& record = run_[*current_];
  // A decided outcome stands, so leaving a solved problem writes nothing.
  if (record.outcome != Outcome::kOpen) return;
  GiveUp(record);
  const std::optional<std::int64_t> id = stored_ids_[*current_];
  if (ProgressStore* store = Writable(); store != nullptr && id) {
    Written(store->SetOutcome(*id, record.outcome));
  }
}

void ProgressRecorder::Left() {
  if (!current_) return;
  AnswerShown();
  current_.reset();
}

bool ProgressRecorder::Clear() {
  // A record that could not be opened holds nothing of this program's to clear; one made by a
  // newer version is left as it is.
  bool cleared = true;
  switch (Store().CurrentState()) {
    case ProgressStore::State::kOpen:
      cleared = store_.Clear();
      break;
    case ProgressStore::State::kNewer:
      cleared = false;
      break;
    case ProgressStore::State::kClosed:
    case ProgressStore::State::kUnusable:
      break;
  }
  // Emptied even when the disk's record was not. current_ must go too, or it would index past the
  // end of run_.
  run_.clear();
  stored_ids_.clear();
  current_.reset();
  return cleared;
}

ProgressRecorder* InstalledRecorder() {
  return g_recorder;
}

void InstallRecorder(ProgressRecorder* recorder) {
  g_recorder = recorder;
  InstallPracticeLog(recorder);
}

}  // namespace valtoria
