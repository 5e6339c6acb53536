// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/store/progress_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <array>
#include <atomic>
#include <limits>
#include <optional>
#include <span>

#include <sys/stat.h>

namespace valtoria {

namespace {

// The statements of each version, from an empty file on; a file of an earlier version runs those
// of the versions after its own.
constexpr const char* kVersion1[] = {
    // A cleared record never gives a problem's number again: another copy of the program may
    // still be writing to the problem that had it.
    "CREATE TABLE problems ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " run TEXT NOT NULL,"
    " posed INTEGER NOT NULL,"
    " day TEXT NOT NULL,"
    " activity INTEGER NOT NULL,"
    " cation_category INTEGER NOT NULL,"
    " anion_category INTEGER NOT NULL,"
    " outcome INTEGER NOT NULL)",
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " problem INTEGER NOT NULL REFERENCES problems(id),"
    " judged INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " faults INTEGER NOT NULL)",
    "CREATE INDEX answers_by_problem ON answers(problem)",
};
constexpr const char* kVersion2[] = {
    // Its own key keeps the items in the order they were judged: VACUUM may number the rows of
    // a table without one afresh.
    "CREATE TABLE answer_items ("
    " id INTEGER PRIMARY KEY,"
    " answer INTEGER NOT NULL REFERENCES answers(id),"
    " item TEXT NOT NULL,"
    " label TEXT NOT NULL,"
    " kind INTEGER NOT NULL,"
    " passed INTEGER NOT NULL)",
    "CREATE INDEX answer_items_by_answer ON answer_items(answer)",
};
constexpr const char* kVersion3[] = {
    // The course each problem was posed in; the rows before it are the built-in books'.
    "ALTER TABLE problems ADD COLUMN course TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX problems_by_course ON problems(course)",
    // The ion a wrong answer wrote in an item's place, where the diagnosis could tell.
    "ALTER TABLE answer_items ADD COLUMN written TEXT NOT NULL DEFAULT ''",
};
constexpr std::array<std::span<const char* const>, 3> kVersions = {kVersion1, kVersion2, kVersion3};
static_assert(kVersions.size() == ProgressStore::kSchemaVersion);

// What a record of each version must answer; a file that cannot is no record.
constexpr const char* kShapesOfVersion1[] = {
    "SELECT id, run, posed, day, activity, cation_category, anion_category, outcome"
    " FROM problems LIMIT 0",
    "SELECT id, problem, judged, correct, faults FROM answers LIMIT 0",
};
constexpr const char* kShapesOfVersion2[] = {
    "SELECT id, answer, item, label, kind, passed FROM answer_items LIMIT 0",
};
constexpr const char* kShapesOfVersion3[] = {
    "SELECT course FROM problems LIMIT 0",
    "SELECT written FROM answer_items LIMIT 0",
};
constexpr std::array<std::span<const char* const>, 3> kShapes = {
    kShapesOfVersion1, kShapesOfVersion2, kShapesOfVersion3};

// The kinds are stored by their numbers: one put among the others would change what every
// record says.
static_assert(static_cast<int>(ItemKind::kCation) == 0 &&
              static_cast<int>(ItemKind::kNumeral) == 4 &&
              static_cast<int>(ItemKind::kAcidNames) == 8 &&
              static_cast<int>(ItemKind::kWeights) == 10);

// While another copy of the program holds the file, SQLite waits this many milliseconds, in
// short steps, before a statement gives up; the statement is then tried again, until the file
// has been busy this long. SQLite's own waits grow to a tenth of a second, and a copy that
// writes without a pause would win nearly every time against such long waits.
constexpr int kBusyWaitMs = 20;
constexpr int kGiveUpAfterMs = 20000;

// SQLite's primary result codes that say the file is not a sound database.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCannotOpen = 14;
constexpr int kSqliteNotADatabase = 26;

int PrimaryCode(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok ? code & 0xFF : 0;
}

// Which file a path names, so that a file is not moved aside after another copy of the program
// has already put a new one in its place.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {info.st_dev, info.st_ino};
}

// A column's value as SQLite keeps a whole number; nothing for a text, a real or a null, which
// another program may have put where a number belongs (SQLite keeps what it is given).
std::optional<qint64> Whole(const QVariant& value) {
  const int type = value.typeId();
  if (type != QMetaType::LongLong && type != QMetaType::Int) return std::nullopt;
  return value.toLongLong();
}

// The same within an int.
std::optional<int> WholeInt(const QVariant& value) {
  const std::optional<qint64> n = Whole(value);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*n);
}

// The values of a row's columns from `first` on, each a whole int; nothing when one is not.
template <std::size_t N>
std::optional<std::array<int, N>> WholeInts(const QSqlQuery& q, int first) {
  std::array<int, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<int> v = WholeInt(q.value(first + static_cast<int>(i)));
    if (!v) return std::nullopt;
    values[i] = *v;
  }
  return values;
}

bool IsBusy(const QSqlError& error) {
  const int code = PrimaryCode(error);
  return code == kSqliteBusy || code == kSqliteLocked;
}

// Plain words for what a student can do something about; SQLite's own words otherwise.
QString Reason(const QSqlError& error) {
  switch (PrimaryCode(error)) {
    case kSqliteReadOnly:
      return QStringLiteral("The file may only be read, not written.");
    case kSqliteFull:
      return QStringLiteral("The disk is full.");
    case kSqliteIoError:
      return QStringLiteral("The disk could not be read or written.");
    case kSqliteCannotOpen:
      return QStringLiteral("The file could not be opened.");
    default:
      break;
  }
  const QString text = error.databaseText().trimmed();
  return text.isEmpty() ? error.text().trimmed() : text;
}

// Runs `exec` again while another copy of the program holds the file, for a while; false, with
// `error` telling why, when it fails otherwise or the file stays busy.
template <typename Run>
bool Retried(QSqlQuery& q, Run exec, QString& error) {
  const QDeadlineTimer deadline(kGiveUpAfterMs);
  while (!exec()) {
    if (!IsBusy(q.lastError()) || deadline.hasExpired()) {
      error = Reason(q.lastError());
      return false;
    }
  }
  return true;
}

}  // namespace

QString ProgressStore::DefaultPath() {
  // The desktop's usual folder of a program's data is named after the program alone, not
  // after its maker and the program as Qt's application data folder is.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return data.isEmpty() ? QString()
                        : QDir(data).filePath(QCoreApplication::applicationName() +
                                              QStringLiteral("/progress.sqlite"));
}

QString ProgressStore::EarlierPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("progress.sqlite"));
}

QString ProgressStore::UserPath() {
  const QString earlier = EarlierPath();
  const QString path = DefaultPath();
  if (earlier.isEmpty() || earlier == path || !QFileInfo::exists(earlier) ||
      QFileInfo::exists(path)) {
    return path;
  }
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return earlier;
  // The file with any journal a program left when it stopped while writing: moved together, or
  // not at all.
  QStringList moved;
  for (const char* part : {"", "-journal", "-wal", "-shm"}) {
    const QString suffix = QString::fromLatin1(part);
    if (!QFileInfo::exists(earlier + suffix)) continue;
    if (!QFile::rename(earlier + suffix, path + suffix)) {
      for (const QString& back : moved) QFile::rename(path + back, earlier + back);
      return earlier;
    }
    moved << suffix;
  }
  QDir().rmdir(QFileInfo(earlier).absolutePath());  // only when nothing else is left in it
  return path;
}

ProgressStore::ProgressStore(QString path) : path_(std::move(path)) {
  static std::atomic<int> stores{0};
  connection_ = QStringLiteral("valtoria-progress-%1").arg(++stores);
}

ProgressStore::~ProgressStore() {
  Disconnect();
}

bool ProgressStore::Connect() {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    last_error_ = QStringLiteral("Qt's SQLite driver (package libqt6sql6-sqlite) is missing.");
    return false;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
  if (!db.open()) {
    last_error_ = Reason(db.lastError());
    Disconnect();
    return false;
  }
  return true;
}

void ProgressStore::Disconnect() {
  if (!QSqlDatabase::contains(connection_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

bool ProgressStore::Exec(QSqlQuery& q, const QString& statement) {
  return Retried(
      q, [&] { return q.exec(statement); }, last_error_);
}

bool ProgressStore::Exec(QSqlQuery& q, const QString& statement, std::string_view course) {
  if (!q.prepare(statement)) {
    last_error_ = Reason(q.lastError());
    return false;
  }
  q.addBindValue(QString::fromUtf8(course.data(), static_cast<qsizetype>(course.size())));
  return Retried(
      q, [&] { return q.exec(); }, last_error_);
}

ProgressStore::FileCheck ProgressStore::CheckFile() {
  FileCheck check = FileCheck::kGood;
  const bool read = Transaction(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
    if (!Exec(q, QStringLiteral("PRAGMA user_version")) || !q.next()) return false;
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
      check = FileCheck::kNewer;
      return true;
    }
    if (version <= 0) {
      // A file of no schema: new and empty, or another program's.
      if (!Exec(q, QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        return false;
      }
      check = version == 0 && q.value(0).toInt() == 0 ? FileCheck::kEmpty : FileCheck::kDamaged;
      last_error_ = QStringLiteral("It is not a progress record.");
      return true;
    }
    if (!Exec(q, QStringLiteral("PRAGMA quick_check")) || !q.next()) return false;
    if (q.value(0).toString() != QStringLiteral("ok")) {
      last_error_ = q.value(0).toString();
      check = FileCheck::kDamaged;
      return true;
    }
    for (int v = 0; v < version; ++v) {
      for (const char* shape : kShapes[static_cast<std::size_t>(v)]) {
        if (!q.exec(QString::fromLatin1(shape))) {
          last_error_ = Reason(q.lastError());
          check = FileCheck::kDamaged;
          return true;
        }
      }
    }
    if (version < kSchemaVersion) check = FileCheck::kEarlier;
    return true;
  });
  if (read) return check;
  const int code = last_code_;
  return code == kSqliteCorrupt || code == kSqliteNotADatabase ? FileCheck::kDamaged
                                                               : FileCheck::kUnreadable;
}

template <typename Body>
bool ProgressStore::Transaction(const QString& begin, Body body) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  last_error_.clear();
  if (!Exec(q, begin)) {
    last_code_ = PrimaryCode(q.lastError());
    return false;
  }
  // A reader can hold the file a moment after a write is ready: the commit waits for it.
  const bool done = body(q) && Exec(q, QStringLiteral("COMMIT"));
  if (!done) {
    last_code_ = PrimaryCode(q.lastError());
    if (last_error_.isEmpty()) last_error_ = Reason(q.lastError());
    QSqlQuery rollback(db);
    rollback.exec(QStringLiteral("ROLLBACK"));
  }
  return done;
}

template <typename Body>
bool ProgressStore::Write(Body body) {
  return Transaction(QStringLiteral("BEGIN IMMEDIATE"), body);
}

ProgressStore::FileCheck ProgressStore::BringUp() {
  FileCheck check = FileCheck::kGood;
  const bool written = Write([&](QSqlQuery& q) {
    // Another copy of the program may have made it, or brought it up, since the file was looked
    // at; the version read now holds until COMMIT.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return false;
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
      check = FileCheck::kNewer;
      last_error_ = QStringLiteral("It was made by a newer version of Valtoria.");
      return true;
    }
    if (version == kSchemaVersion) return true;
    if (version < 0) {
      last_error_ = QStringLiteral("It is not a progress record.");
      return false;
    }
    for (int v = version; v < kSchemaVersion; ++v) {
      for (const char* statement : kVersions[static_cast<std::size_t>(v)]) {
        if (!q.exec(QString::fromLatin1(statement))) return false;
      }
    }
    return q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
  });
  return written ? check : FileCheck::kUnreadable;
}

QString ProgressStore::SetAside() {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString target = path_ + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(target); ++n) {
    target = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  }
  if (!QFile::rename(path_, target)) return {};
  // A journal left beside the file belongs to it, not to the new record.
  for (const char* suffix : {"-journal", "-wal"}) {
    const QString end = QString::fromLatin1(suffix);
    if (QFileInfo::exists(path_ + end)) QFile::rename(path_ + end, target + end);
  }
  QFile::remove(path_ + QStringLiteral("-shm"));
  return target;
}

ProgressStore::Opened ProgressStore::Open() {
  Opened opened;
  if (state_ != State::kClosed) {
    opened.state = state_;
    return opened;
  }
  auto unusable = [&](const QString& problem) {
    Disconnect();
    state_ = opened.state = State::kUnusable;
    last_error_ = opened.problem = problem;
    return opened;
  };
  if (path_.isEmpty()) return unusable(QStringLiteral("No folder for your data was found."));
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    return unusable(QStringLiteral("The folder %1 could not be made.").arg(folder));
  }
  // Twice at most: a damaged file another copy of the program set aside first is looked at
  // again in its new form.
  for (int look = 0; look < 2; ++look) {
    if (!Connect()) return unusable(last_error_);
    const FileIdentity seen = IdentityOf(path_);
    FileCheck check = CheckFile();
    if (check == FileCheck::kEmpty || check == FileCheck::kEarlier) check = BringUp();
    switch (check) {
      case FileCheck::kGood:
        state_ = opened.state = State::kOpen;
        return opened;
      case FileCheck::kEmpty:
      case FileCheck::kEarlier:  // brought up above
      case FileCheck::kUnreadable:
        return unusable(last_error_);
      case FileCheck::kNewer:
        Disconnect();
        state_ = opened.state = State::kNewer;
        last_error_ = opened.problem =
            QStringLiteral("It was made by a newer version of Valtoria.");
        return opened;
      case FileCheck::kDamaged:
        Disconnect();
        if (IdentityOf(path_) != seen) continue;
        opened.set_aside = SetAside();
        if (opened.set_aside.isEmpty()) {
          return unusable(QStringLiteral("It cannot be read (%1), and could not be moved aside.")
                              .arg(last_error_));
        }
        if (!Connect() || BringUp() != FileCheck::kGood) return unusable(last_error_);
        state_ = opened.state = State::kOpen;
        return opened;
    }
  }
  return unusable(last_error_);
}

std::optional<std::int64_t> ProgressStore::AddProblem(const ProblemRecord& problem,
                                                      const QString& run, std::int64_t posed) {
  if (state_ != State::kOpen) return std::nullopt;
  std::int64_t id = 0;
  const bool written = Write([&](QSqlQuery& q) {
    q.prepare(QStringLiteral(
        "INSERT INTO problems (run, posed, day, activity, cation_category, anion_category,"
        " outcome, course) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(run);
    q.addBindValue(static_cast<qint64>(posed));
    q.addBindValue(QString::fromStdString(problem.day));
    q.addBindValue(static_cast<int>(problem.problem.activity));
    q.addBindValue(problem.problem.cation_category);
    q.addBindValue(problem.problem.anion_category);
    q.addBindValue(static_cast<int>(problem.outcome));
    q.addBindValue(QString::fromStdString(problem.course));
    if (!q.exec()) return false;
    id = q.lastInsertId().toLongLong();
    return true;
  });
  if (!written) return std::nullopt;
  return id;
}

bool ProgressStore::AddAnswer(std::int64_t problem_id, const JudgedAnswer& answer,
                              std::int64_t judged, Outcome outcome) {
  if (state_ != State::kOpen) return false;
  return Write([&](QSqlQuery& q) {
    // Nothing for a problem another copy of the program has cleared away.
    q.prepare(
        QStringLiteral("INSERT INTO answers (problem, judged, correct, faults)"
                       " SELECT id, ?, ?, ? FROM problems WHERE id = ?"));
    q.addBindValue(static_cast<qint64>(judged));
    q.addBindValue(answer.right ? 1 : 0);
    q.addBindValue(static_cast<qint64>(answer.faults.Bits()));
    q.addBindValue(static_cast<qint64>(problem_id));
    if (!q.exec()) return false;
    // The last row's number is an earlier answer's when none was added.
    if (q.numRowsAffected() == 1 && !answer.items.empty()) {
      const QVariant answer_id = q.lastInsertId();
      q.prepare(
          QStringLiteral("INSERT INTO answer_items (answer, item, label, kind, passed, written)"
                         " VALUES (?, ?, ?, ?, ?, ?)"));
      for (const ItemOutcome& outcome : answer.items) {
        q.addBindValue(answer_id);
        q.addBindValue(QString::fromStdString(outcome.item.key));
        q.addBindValue(QString::fromStdString(outcome.item.label));
        q.addBindValue(static_cast<int>(outcome.item.kind));
        q.addBindValue(outcome.passed ? 1 : 0);
        q.addBindValue(QString::fromStdString(outcome.written));
        if (!q.exec()) return false;
      }
    }
    q.prepare(QStringLiteral("UPDATE problems SET outcome = ? WHERE id = ?"));
    q.addBindValue(static_cast<int>(outcome));
    q.addBindValue(static_cast<qint64>(problem_id));
    return q.exec();
  });
}

bool ProgressStore::SetOutcome(std::int64_t problem_id, Outcome outcome) {
  if (state_ != State::kOpen) return false;
  return Write([&](QSqlQuery& q) {
    q.prepare(QStringLiteral("UPDATE problems SET outcome = ? WHERE id = ?"));
    q.addBindValue(static_cast<int>(outcome));
    q.addBindValue(static_cast<qint64>(problem_id));
    return q.exec();
  });
}

bool ProgressStore::Clear() {
  if (state_ != State::kOpen) return false;
  const bool cleared = Write([](QSqlQuery& q) {
    return q.exec(QStringLiteral("DELETE FROM answer_items")) &&
           q.exec(QStringLiteral("DELETE FROM answers")) &&
           q.exec(QStringLiteral("DELETE FROM problems"));
  });
  if (!cleared) return false;
  // What was deleted leaves the file too; a busy file keeps it until a later clearing.
  QSqlQuery vacuum(QSqlDatabase::database(connection_, false));
  vacuum.exec(QStringLiteral("VACUUM"));
  return true;
}

std::optional<std::vector<DayTally>> ProgressStore::Days(std::string_view course) {
  if (state_ != State::kOpen) return std::nullopt;
  DayTallies tallies;
  // One read transaction: both counts see the same record.
  const bool read = Transaction(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
    if (!Exec(q,
              QStringLiteral(
                  "SELECT day, activity, cation_category, anion_category, outcome, count(*)"
                  " FROM problems WHERE course = ? GROUP BY 1, 2, 3, 4, 5"),
              course)) {
      return false;
    }
    // A row with a text where a number belongs is left out, as one of an unknown activity is.
    while (q.next()) {
      if (const auto v = WholeInts<5>(q, 1)) {
        const auto [activity, cation, anion, outcome, count] = *v;
        tallies.AddProblems(q.value(0).toString().toStdString(), activity, cation, anion, outcome,
                            count);
      }
    }
    if (!Exec(q,
              QStringLiteral(
                  "SELECT p.day, p.activity, p.cation_category, p.anion_category, a.faults,"
                  " count(*) FROM answers a JOIN problems p ON p.id = a.problem"
                  " WHERE p.course = ? GROUP BY 1, 2, 3, 4, 5"),
              course)) {
      return false;
    }
    while (q.next()) {
      const auto v = WholeInts<3>(q, 1);
      const std::optional<qint64> faults = Whole(q.value(4));
      const std::optional<int> count = WholeInt(q.value(5));
      if (!v || !faults || !count) continue;
      const auto [activity, cation, anion] = *v;
      tallies.AddAnswers(q.value(0).toString().toStdString(), activity, cation, anion,
                         static_cast<std::uint32_t>(*faults), *count);
    }
    return true;
  });
  if (!read) return std::nullopt;
  return tallies.Rows();
}

std::optional<std::vector<ItemReview>> ProgressStore::ItemReviews(std::string_view course) {
  if (state_ != State::kOpen) return std::nullopt;
  std::vector<ItemReview> reviews;
  const bool read = Transaction(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
    if (!Exec(q,
              QStringLiteral("SELECT a.id, a.judged, i.kind, i.item, i.label, i.passed, a.faults,"
                             " i.written"
                             " FROM answer_items i JOIN answers a ON a.id = i.answer"
                             " JOIN problems p ON p.id = a.problem WHERE p.course = ?"
                             " ORDER BY a.id, i.id"),
              course)) {
      return false;
    }
    std::optional<qint64> answer;
    while (q.next()) {
      // A kind this version does not know is left out, and so is an item or an answer with a
      // text where a number belongs or no key.
      const std::optional<int> kind = WholeInt(q.value(2));
      const std::optional<qint64> judged = Whole(q.value(1));
      const std::optional<qint64> passed = Whole(q.value(5));
      const QString key = q.value(3).toString();
      if (!kind || !KnownItemKind(*kind) || !judged || !passed || key.isEmpty()) continue;
      if (answer != q.value(0).toLongLong()) {
        answer = q.value(0).toLongLong();
        const std::optional<qint64> faults = Whole(q.value(6));
        reviews.push_back({*judged,
                           {},
                           std::string(course),
                           Faults::FromBits(static_cast<std::uint32_t>(faults.value_or(0)))});
      }
      reviews.back().outcomes.push_back(
          {{static_cast<ItemKind>(*kind), key.toStdString(), q.value(4).toString().toStdString()},
           *passed != 0,
           q.value(7).toString().toStdString()});
    }
    return true;
  });
  if (!read) return std::nullopt;
  return reviews;
}

std::optional<std::int64_t> ProgressStore::AnswerCount() {
  if (state_ != State::kOpen) return std::nullopt;
  std::int64_t count = 0;
  const bool read = Transaction(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
    if (!Exec(q, QStringLiteral("SELECT count(*) FROM answers")) || !q.next()) return false;
    count = q.value(0).toLongLong();
    return true;
  });
  if (!read) return std::nullopt;
  return count;
}

}  // namespace valtoria
