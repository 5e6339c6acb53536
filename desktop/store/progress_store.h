// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress record on disk: an SQLite file in the user's data folder, written one
// transaction per event, so that a crash loses at most the answer being judged, and shared
// safely by two copies of the program running at once.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/progress/progress_record.h"

class QSqlQuery;

namespace valtoria {

class ProgressStore {
 public:
  // The file's schema; a file of a later one is left as it is.
  static constexpr int kSchemaVersion = 3;

  // Where the record is kept: progress.sqlite in the program's folder of the user's data
  // folder, ~/.local/share/Valtoria.
  static QString DefaultPath();
  // Where earlier versions kept it, one folder deeper (~/.local/share/Valtoria/Valtoria).
  static QString EarlierPath();
  // The record's place for this run: a record at the earlier place is moved to the default one
  // when none is there yet. Where it cannot be moved, it stays in use where it is, never lost.
  static QString UserPath();

  // Nothing is opened yet.
  explicit ProgressStore(QString path);
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  enum class State {
    kClosed,    // not opened yet
    kOpen,      // read and written
    kNewer,     // made by a later version: left alone, neither read nor written
    kUnusable,  // the folder or the file cannot be opened
  };
  // What opening found; the texts are for the student, empty when there is nothing to say.
  struct Opened {
    State state = State::kClosed;
    QString set_aside;  // where an unreadable file was moved before a new one was started
    QString problem;    // why the record cannot be used
  };
  // Opens the file, creating the folder and the file when they are missing; a file of an earlier
  // schema is brought to this one, and a file that cannot be read as a record is set aside under
  // a new name and a new one started. Opening again does nothing.
  Opened Open();
  State CurrentState() const { return state_; }
  const QString& Path() const { return path_; }

  // Each writes in one transaction, waiting for another program's write to end; false, with
  // LastError() telling why, when it could not be written. A problem is kept with its course.
  std::optional<std::int64_t> AddProblem(const ProblemRecord& problem, const QString& run,
                                         std::int64_t posed);
  // The answer with the items it judged.
  bool AddAnswer(std::int64_t problem_id, const JudgedAnswer& answer, std::int64_t judged,
                 Outcome outcome);
  bool SetOutcome(std::int64_t problem_id, Outcome outcome);
  // Empties the record, and the file of what it held.
  bool Clear();

  // Every day's counts of the course (its CourseKey()); nothing when the record cannot be read.
  std::optional<std::vector<DayTally>> Days(std::string_view course);
  // Every answer of the course that judged items, in the order they were given, each with its
  // items in the order they were judged; nothing when the record cannot be read.
  std::optional<std::vector<ItemReview>> ItemReviews(std::string_view course);
  // The number of answers kept (for checks and measurements).
  std::optional<std::int64_t> AnswerCount();

  // Why the last write or read failed, or why the record cannot be used.
  QString LastError() const { return last_error_; }

 private:
  enum class FileCheck { kGood, kEmpty, kEarlier, kNewer, kDamaged, kUnreadable };
  bool Connect();
  void Disconnect();
  FileCheck CheckFile();
  // Makes the schema in a file that has none, or brings an earlier one to this: kGood, kNewer
  // when a later version of the program got there first, or kUnreadable.
  FileCheck BringUp();
  QString SetAside();
  // Runs the statement, again while another copy of the program holds the file, for a while.
  bool Exec(QSqlQuery& q, const QString& statement);
  // The same for a statement prepared with the course bound to its one parameter.
  bool Exec(QSqlQuery& q, const QString& statement, std::string_view course);
  // Runs a transaction: `begin`, the body, COMMIT; rolled back when either fails.
  template <typename Body>
  bool Transaction(const QString& begin, Body body);
  // A write transaction, begun at once for writing: two writers never wait on each other.
  template <typename Body>
  bool Write(Body body);

  QString path_;
  QString connection_;
  State state_ = State::kClosed;
  QString last_error_;
  int last_code_ = 0;  // SQLite's primary result code of the last failure
};

}  // namespace valtoria
