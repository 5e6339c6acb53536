// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress record's file itself: the items each answer judged, kept and read back in order,
// and records of other versions, brought up to this one or left alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <cctype>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/store/progress_store.h"
#include "tests/recording_platform.h"

namespace valtoria {

// GoogleTest finds PrintTo through the argument's namespace, so it has to stand in valtoria
// itself; inside the unnamed namespace it would not be found and a failure would print raw bytes.
void PrintTo(const ItemReview& review, std::ostream* os) {
  *os << "{judged " << review.judged << " in \"" << review.course << "\":";
  for (const ItemOutcome& o : review.outcomes) {
    *os << " " << o.item.key << " (" << static_cast<int>(o.item.kind) << ", " << o.item.label
        << ") " << (o.passed ? "passed" : "failed") << ";";
  }
  *os << "}";
}

namespace {

// A record as version 1 of the program left it: two days, three problems, four answers.
constexpr const char* kVersion1Record[] = {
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
    // Balancing, solved later; naming a formula, left unsolved; naming a name, solved at once.
    "INSERT INTO problems VALUES (1, 'run-a', 1767600000, '2026-01-05', 3, 11, 15, 2)",
    "INSERT INTO problems VALUES (2, 'run-a', 1767600100, '2026-01-05', 1, 11, 15, 3)",
    "INSERT INTO problems VALUES (5, 'run-b', 1767700000, '2026-01-06', 2, 13, 16, 1)",
    "INSERT INTO answers VALUES (1, 1, 1767600010, 0, 512)",  // coefficients
    "INSERT INTO answers VALUES (2, 1, 1767600020, 1, 0)",
    "INSERT INTO answers VALUES (3, 2, 1767600110, 0, 3)",  // cation and anion
    "INSERT INTO answers VALUES (4, 5, 1767700010, 1, 0)",
    // Problems 6 to 9 were cleared: their numbers are not given again.
    "UPDATE sqlite_sequence SET seq = 9 WHERE name = 'problems'",
    "PRAGMA user_version = 1",
};

// Runs statements on the file through a connection of the test's own; the last one's rows, each
// row's values joined by '|'.
std::vector<std::string> Sql(const QString& path, std::span<const char* const> statements) {
  // The rows are collected outside the inner block, because they are returned after the connection
  // has been taken down.
  std::vector<std::string> rows;
  {
    // The connection has a name of its own, so it does not touch the one the store uses. The
    // database and query objects must be gone before removeDatabase() is called, or Qt warns that
    // the connection is still in use; the block sees to that.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    for (const char* statement : statements) {
      // Clearing before each statement leaves the rows of the last one. A statement that returns
      // none, such as an INSERT, gives an empty vector.
      rows.clear();
      EXPECT_TRUE(q.exec(QString::fromLatin1(statement))) << statement;
      while (q.next()) {
        QStringList values;
        // A NULL turns into an empty string, so an empty last column shows as a '|' at the end of
        // the row. The version 2 test counts on this.
        for (int i = 0; i < q.record().count(); ++i) values << q.value(i).toString();
        rows.push_back(values.join(QLatin1Char('|')).toStdString());
      }
    }
    // Finishing the query lets go of the statement, and with it any lock on the file, before the
    // connection closes.
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("raw"));
  return rows;
}

std::vector<std::string> Sql(const QString& path, const char* statement) {
  // The one pointer is passed as a span of length 1. It points at the parameter, which lives until
  // the inner call has returned.
  return Sql(path, std::span(&statement, 1));
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives an empty array, the same as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ItemOutcome Item(ItemKind kind, const char* key, const char* label, bool passed) {
  // The ion written in the item's place is left at its default, empty, which is how an item reads
  // when none was kept.
  return {{kind, key, label}, passed};
}

ProblemRecord Problem(Activity activity, int cation_category, int anion_category,
                      std::string course = "") {
  // The day is fixed, so problems made here fall under one date in the tallies whatever day the
  // tests run. An empty course stands for the program's own books.
  return Pose({activity, cation_category, anion_category, false}, "2026-02-01", std::move(course));
}

// Written as sulfite: the ion in its place is kept with the item.
const ItemOutcome kSulfateFailed = {
    {ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}, false, "sulfite"};
// The key and label are those of kSulfateFailed, so the two are outcomes of one and the same item:
// failed first, passed later.
const ItemOutcome kSulfatePassed =
    Item(ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate", true);
const ItemOutcome kSodiumPassed =
    Item(ItemKind::kCation, "cation Na name-to-formula", "sodium", true);
const ItemOutcome kSubscriptsFailed =
    Item(ItemKind::kSubscripts, "skill subscripts", "subscripts", false);
// The other direction and another kind of item, so the reviews compared do not all look alike.
const ItemOutcome kIronNumeralPassed =
    Item(ItemKind::kNumeral, "numeral Fe3+ formula-to-name", "iron(III)", true);

class ProgressStoreTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp() keeps the test body from running, so no test works on a path in a
  // folder that could not be made.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }

  // Each test has its own folder and so begins without a record. The stores in a test body are
  // destroyed before the fixture deletes the folder.
  QTemporaryDir dir_;
  testing::RecordingPlatform platform;
};

// Items ---------------------------------------------------------------------------------------

TEST_F(ProgressStoreTest, ItemsAreReadBackWithTheirAnswersInTheOrderGiven) {
  ProgressStore store(Path());
  // A file that does not exist yet is opened like any other: the store creates it and reports
  // kOpen.
  ASSERT_EQ(store.Open().state, ProgressStore::State::kOpen);
  const std::optional<std::int64_t> salt =
      store.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                       QStringLiteral("run"), 1000);
  const std::optional<std::int64_t> iron =
      store.AddProblem(Problem(Activity::kFormulaToName, TYPE_CATION_MULTI, TYPE_ANION_SIMPLE),
                       QStringLiteral("run"), 1100);
  // Both numbers are dereferenced below, so the test has to stop here if either problem could not
  // be added.
  ASSERT_TRUE(salt && iron);
  // Items in an order neither of key nor of kind; an answer that judged none is not a review.
  ASSERT_TRUE(store.AddAnswer(
      *salt, {false, false, {Fault::kAnion}, {kSulfateFailed, kSubscriptsFailed, kSodiumPassed}},
      1010, Outcome::kOpen));
  // This answer has a fault but no items. It is missing from the reviews expected below, yet it
  // counts among the 4 answers.
  ASSERT_TRUE(store.AddAnswer(*salt, {false, false, {Fault::kExtra}}, 1020, Outcome::kOpen));
  ASSERT_TRUE(store.AddAnswer(*salt, {true, true, {}, {kSulfatePassed}}, 1030, Outcome::kLater));
  ASSERT_TRUE(
      store.AddAnswer(*iron, {true, true, {}, {kIronNumeralPassed}}, 1110, Outcome::kFirstTime));
  // Reviews come by the time judged, across both problems, and their items in the order given.
  // Where the course and the faults are left out, they are empty, as for a right answer from the
  // books.
  const std::vector<ItemReview> expected = {
      {1010, {kSulfateFailed, kSubscriptsFailed, kSodiumPassed}, "", {Fault::kAnion}},
      {1030, {kSulfatePassed}},
      {1110, {kIronNumeralPassed}},
  };
  EXPECT_EQ(store.ItemReviews(""), expected);
  EXPECT_EQ(store.AnswerCount(), 4);

  // Another copy of the program, reading the file afresh, sees the same; a kind no version of
  // this one wrote is left out.
  Sql(Path(),
      "INSERT INTO answer_items (answer, item, label, kind, passed)"
      " VALUES (1, 'from later', 'later', 99, 1)");
  // The first store is still open here, so this also covers two stores on one file.
  ProgressStore again(Path());
  again.Open();
  EXPECT_EQ(again.ItemReviews(""), expected);
}

// A record another program or a damaged disk changed: the faulty rows are left out, the rest
// is read as before, by the items and by the days alike.
struct DamagedRow {
  // The label names the case in the test's name and in the output; the statement is run on a
  // record with two good answers.
  const char* label;
  const char* statement;
};

void PrintTo(const DamagedRow& row, std::ostream* os) {
  *os << row.label;
}

class ProgressStoreDamageTest : public ProgressStoreTest,
                                public ::testing::WithParamInterface<DamagedRow> {};

TEST_P(ProgressStoreDamageTest, TheFaultyRowIsLeftOutAndTheRestRead) {
  // The tallies are kept outside the block to be compared after the damage. The block closes the
  // store first, so the faulty row is written while no copy has the file open.
  std::vector<DayTally> days;
  {
    ProgressStore store(Path());
    ASSERT_EQ(store.Open().state, ProgressStore::State::kOpen);
    const std::optional<std::int64_t> salt =
        store.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                         QStringLiteral("run"), 1000);
    ASSERT_TRUE(salt);
    // In a new record this is answer 1, the number most of the faulty items below are attached to.
    ASSERT_TRUE(store.AddAnswer(*salt, {false, false, {Fault::kAnion}, {kSulfateFailed}}, 1010,
                                Outcome::kOpen));
    ASSERT_TRUE(store.AddAnswer(*salt, {true, true, {}, {kSulfatePassed}}, 1030, Outcome::kLater));
    // The value() call throws if the days cannot be read, so the test cannot go on to compare
    // nothing with nothing.
    days = store.Days("").value();
  }
  Sql(Path(), GetParam().statement);
  ProgressStore store(Path());
  ASSERT_EQ(store.Open().state, ProgressStore::State::kOpen);
  // The faulty row is an addition, so the two good answers have to come back exactly as stored,
  // items, faults and order included.
  EXPECT_EQ(store.ItemReviews(""),
            (std::vector<ItemReview>{{1010, {kSulfateFailed}, "", {Fault::kAnion}},
                                     {1030, {kSulfatePassed}}}));
  // The days are read from the problems and answers, so this catches a faulty problem or answer
  // that the reviews alone would not show.
  EXPECT_EQ(store.Days(""), days);
}

// SQLite makes these rows possible: an INTEGER column keeps a text that is no number as it is, and
// references are not enforced unless a connection asks for it. So 'anion' can stand as a kind, and
// an item can point to answer 77, which does not exist.
INSTANTIATE_TEST_SUITE_P(
    Faults, ProgressStoreDamageTest,
    ::testing::Values(
        DamagedRow{"an item of an unknown kind",
                   "INSERT INTO answer_items (answer, item, label, kind, passed)"
                   " VALUES (1, 'later', 'later', 99, 1)"},
        DamagedRow{"a text for an item's kind",
                   "INSERT INTO answer_items (answer, item, label, kind, passed)"
                   " VALUES (1, 'anion SO3 name-to-formula', 'sulfite', 'anion', 1)"},
        DamagedRow{"a text for whether an item passed",
                   "INSERT INTO answer_items (answer, item, label, kind, passed)"
                   " VALUES (1, 'anion SO3 name-to-formula', 'sulfite', 1, 'yes')"},
        DamagedRow{"an item without a key",
                   "INSERT INTO answer_items (answer, item, label, kind, passed)"
                   " VALUES (1, '', 'sulfite', 1, 1)"},
        DamagedRow{"an item whose answer is missing",
                   "INSERT INTO answer_items (answer, item, label, kind, passed)"
                   " VALUES (77, 'anion SO3 name-to-formula', 'sulfite', 1, 1)"},
        DamagedRow{"an answer of a problem that is missing",
                   "INSERT INTO answers (id, problem, judged, correct, faults)"
                   " VALUES (50, 77, 1040, 1, 0)"},
        DamagedRow{"a problem with a text for its activity",
                   "INSERT INTO problems (run, posed, day, activity, cation_category,"
                   " anion_category, outcome) VALUES ('x', 1, '2026-02-01', 'naming', 11, 15, 1)"},
        DamagedRow{"a problem with a text for its outcome",
                   "INSERT INTO problems (run, posed, day, activity, cation_category,"
                   " anion_category, outcome) VALUES ('x', 1, '2026-02-01', 1, 11, 15, 'solved')"}),
    [](const auto& info) {
      // GoogleTest allows letters, digits and underscores in a test's name, so the rest is
      // replaced: "an item without a key" becomes an_item_without_a_key. Two labels must not come
      // out the same, as the names have to be unique.
      std::string name;
      for (const char c : std::string(info.param.label)) name += std::isalnum(c) ? c : '_';
      return name;
    });

TEST_F(ProgressStoreTest, AnAnswerWithATextForItsTimeIsLeftOutWithItsItems) {
  ProgressStore store(Path());
  ASSERT_EQ(store.Open().state, ProgressStore::State::kOpen);
  const std::optional<std::int64_t> salt =
      store.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                       QStringLiteral("run"), 1000);
  ASSERT_TRUE(salt);
  ASSERT_TRUE(store.AddAnswer(*salt, {false, false, {Fault::kAnion}, {kSulfateFailed}}, 1010,
                              Outcome::kOpen));
  ASSERT_TRUE(store.AddAnswer(*salt, {true, true, {}, {kSulfatePassed}}, 1030, Outcome::kLater));
  // Unlike the cases above, this damages a good row. The column keeps 'noon' as text, so the
  // answer has no time to be placed by, and its sulfate item goes with it.
  Sql(Path(), "UPDATE answers SET judged = 'noon' WHERE judged = 1010");
  // The record is read through a new store, so nothing the first one might hold can hide the
  // change.
  ProgressStore again(Path());
  again.Open();
  EXPECT_EQ(again.ItemReviews(""), (std::vector<ItemReview>{{1030, {kSulfatePassed}}}));
}

TEST_F(ProgressStoreTest, TheRecorderKeepsTheItemsOfEachJudgedAnswer) {
  ProgressRecorder recorder(Path());
  // The problem is posed once and judged twice, so both answers belong to it, the first wrong and
  // the second right.
  recorder.Posed({Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER, false});
  // The recorder takes the time of an answer from the platform, so it is set before each Judged()
  // call and comes back as the review's time.
  platform.calendar_time = 1767600000;
  recorder.Judged({false, false, {Fault::kAnion}, {kSulfateFailed, kSodiumPassed}});
  platform.calendar_time = 1767600030;
  recorder.Judged({true, true, {}, {kSulfatePassed, kSodiumPassed}});
  recorder.Left();
  EXPECT_TRUE(recorder.RunKept());
  EXPECT_EQ(
      recorder.Store().ItemReviews(""),
      (std::vector<ItemReview>{{1767600000, {kSulfateFailed, kSodiumPassed}, "", {Fault::kAnion}},
                               {1767600030, {kSulfatePassed, kSodiumPassed}}}));
  // Saving that works has nothing to tell the student; a message here would mean a write had
  // failed.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ProgressStoreTest, ClearingEmptiesTheItemsAndALateAnswerAddsNone) {
  // Two stores on one file stand for two running copies of the program. The first keeps the
  // problem's number after the second has cleared the record.
  ProgressStore first(Path());
  ProgressStore second(Path());
  first.Open();
  second.Open();
  const std::optional<std::int64_t> problem =
      first.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                       QStringLiteral("run"), 1000);
  ASSERT_TRUE(problem);
  ASSERT_TRUE(first.AddAnswer(*problem, {false, false, {Fault::kAnion}, {kSulfateFailed}}, 1010,
                              Outcome::kOpen));
  // The count is taken through a separate connection and has to be 1 first, otherwise the 0 after
  // clearing would prove nothing.
  ASSERT_EQ(Sql(Path(), "SELECT count(*) FROM answer_items"), std::vector<std::string>{"1"});

  ASSERT_TRUE(second.Clear());
  EXPECT_EQ(Sql(Path(), "SELECT count(*) FROM answer_items"), std::vector<std::string>{"0"});
  // An answer to the problem another copy cleared away brings no items back, not even under the
  // number of the last answer that copy wrote.
  ASSERT_TRUE(first.AddAnswer(*problem, {true, true, {}, {kSulfatePassed}}, 1020, Outcome::kLater));
  EXPECT_EQ(Sql(Path(), "SELECT count(*) FROM answer_items"), std::vector<std::string>{"0"});
  // The store can still read, and finds nothing: an empty list, not std::nullopt.
  EXPECT_EQ(first.ItemReviews(""), std::vector<ItemReview>{});
}

// Other versions' records ---------------------------------------------------------------------

TEST_F(ProgressStoreTest, AVersion1RecordIsBroughtUpWithEveryRowKept) {
  Sql(Path(), kVersion1Record);
  // The columns are named because opening adds one to this table; SELECT * would then give longer
  // rows than before. The answers keep their columns, so * serves for them.
  const char* const kProblems =
      "SELECT id, run, posed, day, activity, cation_category, anion_category, outcome"
      " FROM problems ORDER BY id";
  const char* const kAnswers = "SELECT * FROM answers ORDER BY id";
  // Both tables are read before the store sees the file, to be compared row by row after it has
  // been brought up.
  const std::vector<std::string> problems = Sql(Path(), kProblems);
  const std::vector<std::string> answers = Sql(Path(), kAnswers);
  ASSERT_EQ(problems.size(), 3u);
  ASSERT_EQ(answers.size(), 4u);

  ProgressStore store(Path());
  const ProgressStore::Opened opened = store.Open();
  EXPECT_EQ(opened.state, ProgressStore::State::kOpen);
  // A record that could be brought up is kept in its place, so no path of a file set aside is
  // given.
  EXPECT_TRUE(opened.set_aside.isEmpty());
  // One Open() goes from version 1 straight to 3, with no stop at version 2.
  EXPECT_EQ(Sql(Path(), "PRAGMA user_version"), std::vector<std::string>{"3"});
  EXPECT_EQ(Sql(Path(), kProblems), problems);
  EXPECT_EQ(Sql(Path(), kAnswers), answers);
  EXPECT_EQ(store.ItemReviews(""), std::vector<ItemReview>{}) << "its answers judged no items";

  // The counts stand in the order of Tally's fields, and each fault listed is set to 1, which is
  // enough as no fault occurs twice in one group here.
  auto tally = [](int problems, int first_time, int later, int unsolved, int answers,
                  std::initializer_list<Fault> faults) {
    Tally t{problems, first_time, later, unsolved, answers, {}};
    for (const Fault f : faults) t.faults[static_cast<std::size_t>(f)] = 1;
    return t;
  };
  // Within a day the groups go by activity, not by problem number: problem 2 with activity 1 comes
  // before problem 1 with activity 3. The faults are bits in one number: 3 gives cation and anion,
  // 512 gives coefficients. Problem 1 has two answers and outcome 2, so it counts once as solved
  // later.
  EXPECT_EQ(store.Days(""), (std::vector<DayTally>{
                                {"2026-01-05",
                                 {Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE},
                                 tally(1, 0, 0, 1, 1, {Fault::kCation, Fault::kAnion})},
                                {"2026-01-05",
                                 {Activity::kBalance, TYPE_CATION_SINGLE, TYPE_ANION_SIMPLE},
                                 tally(1, 0, 1, 0, 2, {Fault::kCoefficients})},
                                {"2026-01-06",
                                 {Activity::kFormulaToName, TYPE_CATION_MULTI, TYPE_ANION_HARDER},
                                 tally(1, 1, 0, 0, 1, {})},
                            }));

  // Numbers go on after the record's own, and the new answers keep their items.
  const std::optional<std::int64_t> next =
      store.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                       QStringLiteral("run-c"), 1769900000);
  // The highest problem left is 5, but the sequence stood at 9, so the next number is 10. Starting
  // again at 6 would mean that bringing the record up had lost the sequence.
  EXPECT_EQ(next, 10);
  ASSERT_TRUE(next);
  ASSERT_TRUE(
      store.AddAnswer(*next, {true, true, {}, {kSulfatePassed}}, 1769900010, Outcome::kFirstTime));
  // The one review is the new answer's: the four from version 1 stay without items, though they
  // are among the 5 answers counted below.
  EXPECT_EQ(store.ItemReviews(""), (std::vector<ItemReview>{{1769900010, {kSulfatePassed}}}));
  EXPECT_EQ(store.AnswerCount(), 5);
}

// The version-1 record as version 2 left it, its answers' items added.
constexpr const char* kToVersion2[] = {
    "CREATE TABLE answer_items ("
    " id INTEGER PRIMARY KEY,"
    " answer INTEGER NOT NULL REFERENCES answers(id),"
    " item TEXT NOT NULL,"
    " label TEXT NOT NULL,"
    " kind INTEGER NOT NULL,"
    " passed INTEGER NOT NULL)",
    "CREATE INDEX answer_items_by_answer ON answer_items(answer)",
    "INSERT INTO answer_items VALUES (1, 3, 'anion SO4 name-to-formula', 'sulfate', 1, 0)",
    "INSERT INTO answer_items VALUES (2, 4, 'cation Na name-to-formula', 'sodium', 0, 1)",
    "PRAGMA user_version = 2",
};

TEST_F(ProgressStoreTest, AVersion2RecordIsBroughtUpWithEveryRowKeptAsTheBooks) {
  Sql(Path(), kVersion1Record);
  // The order matters, since the added items refer to answers 3 and 4 of the version 1 record and
  // the last statement sets the version to 2.
  Sql(Path(), kToVersion2);
  // Here SELECT * is wanted: it shows the columns that opening adds as well as the values that
  // were there.
  const char* const kEarlierTables[] = {
      "SELECT * FROM problems ORDER BY id",
      "SELECT * FROM answers ORDER BY id",
      "SELECT * FROM answer_items ORDER BY id",
  };
  std::vector<std::vector<std::string>> before;
  // The rows are kept in the order of the queries, so before[0] holds the problems, before[1] the
  // answers and before[2] the items.
  for (const char* table : kEarlierTables) before.push_back(Sql(Path(), table));

  ProgressStore store(Path());
  const ProgressStore::Opened opened = store.Open();
  ASSERT_EQ(opened.state, ProgressStore::State::kOpen);
  EXPECT_TRUE(opened.set_aside.isEmpty());
  EXPECT_EQ(Sql(Path(), "PRAGMA user_version"), std::vector<std::string>{"3"});
  // Every problem keeps its values and is the books', its course empty, after them.
  std::vector<std::string> problems;
  // The added column is last and empty, so a row that ended in "|16|1" has to end in "|16|1|" now.
  for (const std::string& row : before[0]) problems.push_back(row + "|");
  EXPECT_EQ(Sql(Path(), kEarlierTables[0]), problems);
  // The answers table gains no column, so its rows are compared without the extra '|'.
  EXPECT_EQ(Sql(Path(), kEarlierTables[1]), before[1]);
  // Every item keeps its values, no ion written in its place known before.
  std::vector<std::string> items;
  for (const std::string& row : before[2]) items.push_back(row + "|");
  EXPECT_EQ(Sql(Path(), kEarlierTables[2]), items);

  // An earlier record knew no ion written in an item's place.
  const std::vector<ItemReview> books = {
      {1767600110,
       {Item(ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate", false)},
       "",
       {Fault::kCation, Fault::kAnion}},
      {1767700010, {kSodiumPassed}},
  };
  // Two of the four answers had items, numbers 3 and 4, so there are two reviews, with the faults
  // of answer 3 read from its own row.
  EXPECT_EQ(store.ItemReviews(""), books);
  // The three problems differ in day or activity, so each makes a tally of its own.
  EXPECT_EQ(store.Days("").value().size(), 3u);
  // A course nobody has practised gives an empty list, not std::nullopt, which is kept for a
  // record that cannot be read.
  EXPECT_EQ(store.ItemReviews("Chemistry 101"), std::vector<ItemReview>{});
  EXPECT_EQ(store.Days("Chemistry 101"), std::vector<DayTally>{});
}

TEST_F(ProgressStoreTest, TwoCoursesKeepTheirProblemsAndItemsApart) {
  const std::string course = "Chemistry 101, autumn";
  ProgressStore store(Path());
  ASSERT_EQ(store.Open().state, ProgressStore::State::kOpen);
  // The same kind of problem and the same item in both: a course's sulfate may be another ion.
  const std::optional<std::int64_t> in_books =
      store.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                       QStringLiteral("run"), 1000);
  // The day, activity, categories and run are those of the problem before. The course is the one
  // thing left to tell the two apart.
  const std::optional<std::int64_t> in_course = store.AddProblem(
      Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER, course),
      QStringLiteral("run"), 1100);
  ASSERT_TRUE(in_books && in_course);
  ASSERT_TRUE(
      store.AddAnswer(*in_books, {true, true, {}, {kSulfatePassed}}, 1010, Outcome::kFirstTime));
  ASSERT_TRUE(store.AddAnswer(*in_course, {false, false, {Fault::kAnion}, {kSulfateFailed}}, 1110,
                              Outcome::kOpen));

  EXPECT_EQ(store.ItemReviews(""), (std::vector<ItemReview>{{1010, {kSulfatePassed}}}));
  // The review names its course, while the one from the books above has an empty one.
  EXPECT_EQ(store.ItemReviews(course),
            (std::vector<ItemReview>{{1110, {kSulfateFailed}, course, {Fault::kAnion}}}));
  const ProgressKey salt{Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER};
  // The numbers are problems, solved at once, solved later, unsolved and answers. The two tallies
  // have the same day and key, so if the courses were mixed they would merge into one with 2
  // problems and 2 answers.
  Tally solved{1, 1, 0, 0, 1, {}};
  Tally open{1, 0, 0, 1, 1, {}};
  open.faults[static_cast<std::size_t>(Fault::kAnion)] = 1;
  EXPECT_EQ(store.Days(""), (std::vector<DayTally>{{"2026-02-01", salt, solved}}));
  EXPECT_EQ(store.Days(course), (std::vector<DayTally>{{"2026-02-01", salt, open}}));
  // A name that differs in its last digit is another course, so names are matched in full.
  EXPECT_EQ(store.Days("Chemistry 102"), std::vector<DayTally>{});
}

TEST_F(ProgressStoreTest, TheRecorderKeepsEachProblemWithTheCourseInForce) {
  ProgramState& s = State();
  // The state is shared by the whole program, and this fixture does not reset it. The copy is put
  // back below so that later tests do not run with this course.
  const ProgramState saved = s;
  s.eBook = BOOK_COURSE;
  s.csBook = "Chemistry 101, autumn";
  {
    ProgressRecorder recorder(Path());
    recorder.Posed({Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER, false});
    recorder.Judged({true, true, {}, {kSulfatePassed}});
    // The book changes but csBook still holds the course's name. The second problem must have an
    // empty course all the same, so it is eBook that decides whether a name is kept.
    s.eBook = BOOK_COLLEGE;
    recorder.Posed({Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER, false});
    recorder.Judged({false, false, {Fault::kAnion}, {kSulfateFailed}});
    ASSERT_TRUE(recorder.RunKept());
    // The run keeps the course taken when each problem was posed: changing the book afterwards
    // does not alter the first one.
    EXPECT_EQ(recorder.Run()[0].course, "Chemistry 101, autumn");
    EXPECT_EQ(recorder.Run()[1].course, "");
  }
  s = saved;
  // The recorder is gone by now, so what is read here comes from the file and not from its memory.
  ProgressStore store(Path());
  store.Open();
  const std::optional<std::vector<ItemReview>> course = store.ItemReviews("Chemistry 101, autumn");
  const std::optional<std::vector<ItemReview>> books = store.ItemReviews("");
  // Both lists are dereferenced below, so an unreadable record has to stop the test here.
  ASSERT_TRUE(course && books);
  ASSERT_EQ(course->size(), 1u);
  EXPECT_EQ(course->front().outcomes, std::vector<ItemOutcome>{kSulfatePassed});
  ASSERT_EQ(books->size(), 1u);
  EXPECT_EQ(books->front().outcomes, std::vector<ItemOutcome>{kSulfateFailed});
}

TEST_F(ProgressStoreTest, ARecordOfTheNextVersionIsLeftAsItIs) {
  {
    // The record is made by the store itself, with a problem and an answer in it, so there is
    // something to lose; the block closes it before the version is changed.
    ProgressStore store(Path());
    store.Open();
    const std::optional<std::int64_t> problem =
        store.AddProblem(Problem(Activity::kNameToFormula, TYPE_CATION_SINGLE, TYPE_ANION_HARDER),
                         QStringLiteral("run"), 1000);
    ASSERT_TRUE(problem);
    ASSERT_TRUE(
        store.AddAnswer(*problem, {true, true, {}, {kSulfatePassed}}, 1010, Outcome::kFirstTime));
  }
  // The version is worked out from the store's own constant, 3 + 1 = 4 at present, so the test
  // still means the next version after the schema changes.
  const std::string next =
      "PRAGMA user_version = " + std::to_string(ProgressStore::kSchemaVersion + 1);
  Sql(Path(), next.c_str());
  // The bytes are taken after the version was changed and that connection closed, so any
  // difference later comes from the store.
  const QByteArray before = Bytes(Path());

  ProgressStore store(Path());
  const ProgressStore::Opened opened = store.Open();
  EXPECT_EQ(opened.state, ProgressStore::State::kNewer);
  EXPECT_EQ(opened.problem, QStringLiteral("It was made by a newer version of Valtoria."));
  // A record that may not be read gives std::nullopt and not an empty list, so the caller can tell
  // it from one without answers.
  EXPECT_EQ(store.ItemReviews(""), std::nullopt);
  EXPECT_EQ(store.AddProblem({}, QStringLiteral("run"), 2000), std::nullopt);
  // Clearing has to be refused as well, or an older program could wipe what a newer one recorded.
  EXPECT_FALSE(store.Clear());
  EXPECT_EQ(Bytes(Path()), before);
  // SQLite keeps this file next to the database while it writes; finding one would mean that a
  // write had been started and not ended.
  EXPECT_FALSE(QFileInfo::exists(Path() + QStringLiteral("-journal")));
}

// Two copies of the program started together on a version-1 record: both find it at version 1,
// then wait to write while a third holds the file; the one that writes second finds it brought
// up already. Both record every answer.
TEST_F(ProgressStoreTest, TwoCopiesBringingUpOneRecordAtOnceLoseNothing) {
  constexpr int kAnswersEach = 8;
  Sql(Path(), kVersion1Record);
  std::vector<std::unique_ptr<QProcess>> writers;
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(Path());
    ASSERT_TRUE(db.open());
    QSqlQuery hold(db);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything. Others can still
    // read, so both writers see version 1, but neither can begin to write until the lock is
    // released.
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
    for (int i = 0; i < 2; ++i) {
      writers.push_back(std::make_unique<QProcess>());
      // Errors go into the same channel as the output, so readAll() below shows both when a writer
      // fails.
      writers.back()->setProcessChannelMode(QProcess::MergedChannels);
      // Real processes are used, because the locking to be tested is the one between separate
      // programs on one file.
      writers.back()->start(QStringLiteral(VALTORIA_PROGRESS_WRITER),
                            {Path(), QString::number(kAnswersEach)});
    }
    // Time for both to look at the file; one that is slower only makes the test weaker.
    QThread::msleep(1000);
    // The rollback lets go of the lock and leaves the record as it was; from here the two writers
    // compete for it.
    EXPECT_TRUE(hold.exec(QStringLiteral("ROLLBACK")));
    db.close();
  }
  // The connection is removed after the block, once the database and query objects that used it
  // are gone.
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  for (auto& writer : writers) {
    // The wait is up to 60 seconds, ample for a writer held up by the other one; a writer that
    // hangs fails the test instead of blocking it.
    ASSERT_TRUE(writer->waitForFinished(60000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAll().toStdString();
  }
  ProgressStore store(Path());
  ASSERT_EQ(store.Open().state, ProgressStore::State::kOpen);
  // The 4 answers of the version 1 record and 8 from each writer make 20. An answer dropped
  // because the file was busy would show here.
  EXPECT_EQ(store.AnswerCount(), 4 + 2 * kAnswersEach);
  const std::optional<std::vector<ItemReview>> reviews = store.ItemReviews("");
  ASSERT_TRUE(reviews);
  // The reviews number 16 and not 20, as the four earlier answers have no items.
  EXPECT_EQ(reviews->size(), 2u * kAnswersEach);
  // The runs are named so that the writers' own problems are not counted: the three from the
  // earlier record have to be there once each, neither lost nor doubled by the second writer.
  EXPECT_EQ(Sql(Path(), "SELECT count(*) FROM problems WHERE run IN ('run-a', 'run-b')"),
            std::vector<std::string>{"3"});
}

}  // namespace
}  // namespace valtoria
