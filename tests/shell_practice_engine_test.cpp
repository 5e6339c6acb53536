// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice engine's JSON lines: a scripted session with bad lines in it goes on after each,
// a month of simulated practice runs in moments, and what was answered is in the record.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>

#include "desktop/store/progress_store.h"
#include "tools/practice_session.h"

namespace valtoria {
namespace {

// Cation and anion categories are ticked together, since compounds need both, and the seed is
// fixed. Two tests share this line: the session with bad lines and the month of practice.
constexpr char kStart[] =
    R"({"cmd":"start","book":98,"ticked":["CS","CH","CM","CN","AS","AH","AC","AA"],)"
    R"("direction":"both","mode":"adaptive","seed":1})";

QJsonObject Send(PracticeSession& session, const std::string& line) {
  const std::string reply = session.Handle(line);
  // The protocol puts one answer on one line, so a line break inside a reply would split it for
  // the reader at the other end.
  EXPECT_EQ(reply.find('\n'), std::string::npos) << "one line per answer";
  // A reply that is no JSON object becomes an empty one, whose "ok" reads as false. That is why
  // the loops over bad lines check the error's text as well as the flag.
  return QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
}

std::string Line(const QJsonObject& o) {
  // The compact form has no line breaks, so any object built by a test is a single line for the
  // engine.
  return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// The program's own answer to the problem posed.
std::string RightAnswer(const QJsonObject& problem) {
  // The answer is the side that is not asked from: the formula when the name is given, otherwise
  // the name.
  const bool formula = problem.value("direction").toString() == "name_to_formula";
  return problem.value(formula ? "formula" : "name").toString().toStdString();
}

// The error is matched by searching for this part, so the rest of the message may be reworded
// without breaking the test.
struct BadLine {
  const char* label;
  const char* line;
  const char* error;  // a part of the error's text
};

TEST(PracticeEngineTest, BadLinesGetAnErrorAndTheSessionGoesOn) {
  PracticeSession session;
  // These run on one session, one after the other. The last ticks anions without any cation, which
  // is well-formed but leaves nothing to ask.
  const BadLine before_start[] = {
      {"NotJson", "this is not json", "not a JSON object"},
      {"NotAnObject", "[1,2]", "not a JSON object"},
      {"NextBeforeStart", R"({"cmd":"next","t":0})", "send start first"},
      {"UnknownCategory", R"({"cmd":"start","ticked":["XX"]})", "unknown category"},
      {"UnknownMode", R"({"cmd":"start","ticked":["CS","AS"],"mode":"fast"})", "\"mode\""},
      {"NothingFormed", R"({"cmd":"start","ticked":["AS"]})", "form no compound"},
  };
  for (const BadLine& bad : before_start) {
    const QJsonObject reply = Send(session, bad.line);
    EXPECT_FALSE(reply.value("ok").toBool()) << bad.label;
    EXPECT_NE(reply.value("error").toString().toStdString().find(bad.error), std::string::npos)
        << bad.label << ": " << Line(reply);
  }

  // The refused starts above must not have used up the session: a good start has to work after
  // them.
  ASSERT_TRUE(Send(session, kStart).value("ok").toBool());
  EXPECT_FALSE(Send(session, R"({"cmd":"answer","t":1,"text":"NaCl"})").value("ok").toBool())
      << "an answer before a problem";
  // Time 100 is now the session's latest, so the answer at 50 below goes back and is refused,
  // while those at 120 are in order and have to fail for their own reason.
  const QJsonObject problem = Send(session, R"({"cmd":"next","t":100})");
  ASSERT_TRUE(problem.value("ok").toBool()) << Line(problem);
  for (const char* field : {"name", "formula", "direction", "cation", "anion", "items"}) {
    EXPECT_TRUE(problem.contains(field)) << field;
  }
  EXPECT_TRUE(problem.value("cation").toObject().contains("charge"));

  const BadLine during[] = {
      {"TimeGoesBack", R"({"cmd":"answer","t":50,"text":"x"})", "must not go back"},
      {"NoTime", R"({"cmd":"next"})", "\"t\""},
      {"TextNotString", R"({"cmd":"answer","t":120,"text":5})", "\"text\""},
      {"UnknownCommand", R"({"cmd":"dance","t":120})", "unknown cmd"},
  };
  for (const BadLine& bad : during) {
    const QJsonObject reply = Send(session, bad.line);
    EXPECT_FALSE(reply.value("ok").toBool()) << bad.label;
    EXPECT_NE(reply.value("error").toString().toStdString().find(bad.error), std::string::npos)
        << bad.label << ": " << Line(reply);
  }

  // The problem survived every bad line: its right answer is accepted and passes its items.
  const QJsonObject judged = Send(
      session,
      Line(
          {{"cmd", "answer"}, {"t", 130}, {"text", QString::fromStdString(RightAnswer(problem))}}));
  EXPECT_TRUE(judged.value("accepted").toBool()) << Line(judged);
  // The arrays are compared whole: every item the problem carried passed, in the same order and
  // with nothing added.
  EXPECT_EQ(judged.value("passed").toArray(), problem.value("items").toArray());
  EXPECT_TRUE(judged.value("failed").toArray().isEmpty());
  // The time of 140 is later than 130, so the refusal cannot come from the clock; it is the solved
  // problem that no longer takes answers.
  EXPECT_FALSE(Send(session, R"({"cmd":"answer","t":140,"text":"x"})").value("ok").toBool())
      << "a solved problem takes no more answers";
}

TEST(PracticeEngineTest, WrongAnionFailsThatItemOnly) {
  PracticeSession session;
  // One direction is fixed, so the answer below can be built as a formula and the failed item's
  // key ends in name-to-formula.
  ASSERT_TRUE(Send(session, R"({"cmd":"start","ticked":["CS","AS"],"direction":"name_to_formula"})")
                  .value("ok")
                  .toBool());
  const QJsonObject problem = Send(session, R"({"cmd":"next","t":0})");
  const QJsonObject cation = problem.value("cation").toObject();
  // The cation right, the anion some other element's.
  const QString wrong = cation.value("formula").toString() + "Xe";
  const QJsonObject judged = Send(session, Line({{"cmd", "answer"}, {"t", 10}, {"text", wrong}}));
  EXPECT_FALSE(judged.value("accepted").toBool());
  const QString anion = problem.value("anion").toObject().value("formula").toString();
  // One entry is expected, so the cation, which was written correctly, must not be failed along
  // with the anion.
  EXPECT_EQ(judged.value("failed").toArray(), QJsonArray{"anion " + anion + " name-to-formula"})
      << Line(judged);
  EXPECT_FALSE(judged.value("lines").toArray().isEmpty());
}

TEST(PracticeEngineTest, MonthOfSimulatedPracticeIsRecorded) {
  QTemporaryDir dir;
  // The folder, the record and the session are declared in this order because the session holds a
  // pointer to the record and the record's file lies in the folder. They are destroyed in reverse.
  ProgressStore record(dir.filePath("progress.sqlite"));
  PracticeSession session(&record);
  ASSERT_TRUE(Send(session, kStart).value("ok").toBool());
  QElapsedTimer clock;
  clock.start();
  int answers = 0;
  for (int day = 0; day < 30; ++day) {
    for (int i = 0; i < 20; ++i) {
      // Practice starts at 9 o'clock each day with a problem a minute: day 1, problem 2 is 86400 +
      // 32400 + 120 = 118920. The answer follows 20 seconds later, before the next problem, so
      // time never goes back.
      const double t = day * 86400.0 + 9 * 3600 + i * 60;
      const QJsonObject problem = Send(session, Line({{"cmd", "next"}, {"t", t}}));
      ASSERT_TRUE(problem.value("ok").toBool()) << Line(problem);
      const QJsonObject judged =
          Send(session, Line({{"cmd", "answer"},
                              {"t", t + 20},
                              {"text", QString::fromStdString(RightAnswer(problem))}}));
      ASSERT_TRUE(judged.value("accepted").toBool()) << Line(problem) << Line(judged);
      ++answers;
    }
  }
  // This is 30 days of 86400 seconds, later than the last answer at 2539160, so the question is in
  // order too.
  const QJsonObject mastery = Send(session, R"({"cmd":"mastery","t":2592000})");
  // The time is printed and not checked, since a limit would fail on a slow machine.
  std::printf("a month of simulated practice: %lld ms\n", static_cast<long long>(clock.elapsed()));
  int mastered = 0, unmet = 0;
  for (const QJsonValue& v : mastery.value("items").toArray()) {
    const QString state = v.toObject().value("state").toString();
    mastered += state == "mastered" ? 1 : 0;
    unmet += state == "new" ? 1 : 0;
  }
  EXPECT_GT(mastered, 0) << "a month of right answers masters some items";
  EXPECT_EQ(unmet, 0) << "every item is met within the month";
  const auto reviews = record.ItemReviews("");
  ASSERT_TRUE(reviews.has_value());
  // Every answer judges items and so gives one review: 30 days of 20 problems make 600.
  EXPECT_EQ(static_cast<int>(reviews->size()), answers);
}

}  // namespace
}  // namespace valtoria
