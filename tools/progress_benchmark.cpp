// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the progress record takes a student's time: one judged answer recorded, its
// transaction on disk included, the progress window opened over a year of daily practice, and
// the items' memory derived from a year of daily naming practice, in memory and read off the
// record as the activity menu does. Everything is kept in a scratch folder, never the user's.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_progress_benchmark [ANSWERS] [OPENINGS]
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/platform.h"
#include "core/progress/item_progress.h"
#include "core/progress/mastery.h"
#include "core/state/codes.h"
#include "desktop/app/shell.h"
#include "desktop/progress/progress_window.h"
#include "desktop/store/progress_recorder.h"

namespace {

using valtoria::Activity;
using valtoria::Fault;

struct Spread {
  double median, mean, worst;
};

Spread Of(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (const double m : ms) sum += m;
  return {ms[ms.size() / 2], sum / static_cast<double>(ms.size()), ms.back()};
}

double Ms(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Each answer as the naming screen tells it: a problem posed, then a wrong answer.
Spread TimeAnswers(const QString& path, int answers) {
  valtoria::ProgressRecorder recorder(path);
  recorder.Posed(
      {Activity::kFormulaToName, valtoria::TYPE_CATION_MULTI, valtoria::TYPE_ANION_SIMPLE, false});
  std::vector<double> ms;
  QElapsedTimer timer;
  for (int i = 0; i < answers; ++i) {
    timer.start();
    recorder.Judged({false, false, {Fault::kNumeral, Fault::kAnion}});
    ms.push_back(Ms(timer));
  }
  if (!recorder.RunKept()) std::fprintf(stderr, "answers were not kept\n");
  return Of(ms);
}

// A year of days, each with a few problems of every activity, ended each way.
void FillYear(const QString& path) {
  struct Practised {
    Activity activity;
    int cation, anion;
  };
  const Practised practised[] = {
      {Activity::kNameToFormula, valtoria::TYPE_CATION_SINGLE, valtoria::TYPE_ANION_SIMPLE},
      {Activity::kNameToFormula, valtoria::TYPE_CATION_MULTI, valtoria::TYPE_ANION_HARDER},
      {Activity::kFormulaToName, valtoria::TYPE_CATION_MULTI, valtoria::TYPE_ANION_SIMPLE},
      {Activity::kFormulaToName, valtoria::TYPE_ACID_COMMON, valtoria::TYPE_NOTDEFINED},
      {Activity::kBalance, valtoria::TYPE_CATION_SINGLE, valtoria::TYPE_ANION_SIMPLE},
      {Activity::kProducts, valtoria::TYPE_CATION_MULTI, valtoria::TYPE_ANION_SIMPLE},
      {Activity::kReactions, valtoria::TYPE_CATION_SINGLE, valtoria::TYPE_ANION_HARDER},
      {Activity::kWeights, valtoria::TYPE_CATION_HARDER, valtoria::TYPE_ANION_SIMPLE},
  };
  valtoria::ProgressStore store(path);
  store.Open();
  const std::int64_t today = valtoria::CurrentPlatform().CalendarTime();
  for (int day = 0; day < 365; ++day) {
    const std::int64_t when = today - std::int64_t{day} * 86400;
    int n = 0;
    for (const Practised& p : practised) {
      valtoria::ProblemRecord record =
          valtoria::Pose({p.activity, p.cation, p.anion, false}, valtoria::LocalDay(when), "");
      const auto id = store.AddProblem(record, QStringLiteral("year"), when);
      if (!id) continue;
      // Right the first time, right at the second answer, or not solved.
      switch (++n % 3) {
        case 0:
          store.AddAnswer(*id, {true, true, {}}, when, valtoria::Outcome::kFirstTime);
          break;
        case 1:
          store.AddAnswer(*id, {false, false, {Fault::kSubscript}}, when, valtoria::Outcome::kOpen);
          store.AddAnswer(*id, {true, true, {}}, when, valtoria::Outcome::kLater);
          break;
        default:
          store.AddAnswer(*id, {false, false, {Fault::kCation}}, when, valtoria::Outcome::kOpen);
          store.SetOutcome(*id, valtoria::Outcome::kUnsolved);
      }
    }
  }
}

// A year of daily naming practice: 20 answers a day, each judging a cation, an anion and a skill
// drawn from a book's worth of items, one in five failed.
std::vector<valtoria::ItemReview> ItemYear(std::int64_t today) {
  using valtoria::ItemKind;
  std::vector<valtoria::PracticeItem> cations, anions, skills;
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    for (const char* direction : {"name-to-formula", "formula-to-name"}) {
      cations.push_back({ItemKind::kCation,
                         std::string("cation C").append(n).append(" ").append(direction),
                         std::string("cation ").append(n)});
      anions.push_back({ItemKind::kAnion,
                        std::string("anion A").append(n).append(" ").append(direction),
                        std::string("anion ").append(n)});
    }
  }
  for (const char* skill : {"subscripts", "parentheses", "prefixes", "acid names"}) {
    skills.push_back({ItemKind::kSubscripts, skill, skill});
  }
  std::vector<valtoria::ItemReview> reviews;
  unsigned seed = 1;
  auto next = [&seed](std::size_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 8) % n);
  };
  for (int day = 364; day >= 0; --day) {
    for (int a = 0; a < 20; ++a) {
      const std::int64_t when = today - std::int64_t{day} * 86400 + a * 60;
      reviews.push_back({when,
                         {{cations[next(cations.size())], next(5) != 0},
                          {anions[next(anions.size())], next(5) != 0},
                          {skills[next(skills.size())], next(5) != 0}}});
    }
  }
  return reviews;
}

// The record of the reviews, a problem an answer.
void FillItemYear(const QString& path, const std::vector<valtoria::ItemReview>& reviews) {
  valtoria::ProgressStore store(path);
  store.Open();
  for (const valtoria::ItemReview& r : reviews) {
    const auto id =
        store.AddProblem(valtoria::Pose({Activity::kNameToFormula, valtoria::TYPE_CATION_SINGLE,
                                         valtoria::TYPE_ANION_SIMPLE, false},
                                        valtoria::LocalDay(r.judged), ""),
                         QStringLiteral("items"), r.judged);
    if (id) {
      store.AddAnswer(*id, {true, true, {}, r.outcomes}, r.judged, valtoria::Outcome::kFirstTime);
    }
  }
}

void TimeItemMemory(const QString& path, int repeats) {
  const std::int64_t today = valtoria::CurrentPlatform().CalendarTime();
  const std::vector<valtoria::ItemReview> reviews = ItemYear(today);
  const double now = valtoria::LocalDays(today);
  std::vector<double> memory_ms, rows_ms, history_ms;
  int due = 0;
  std::size_t rows = 0;
  for (int i = 0; i < repeats; ++i) {
    QElapsedTimer timer;
    timer.start();
    const valtoria::ItemMemory memory = valtoria::MemoryOf(reviews);
    due = memory.DueToday(now);
    memory_ms.push_back(Ms(timer));
    timer.start();
    rows = valtoria::ItemRows(memory, now).size();
    rows_ms.push_back(Ms(timer));
    timer.start();
    const valtoria::MasteredHistory history = valtoria::MasteredOverTime(reviews);
    history_ms.push_back(Ms(timer));
  }
  const Spread memory = Of(memory_ms), listed = Of(rows_ms), history = Of(history_ms);
  std::printf(
      "item memory of a year (%zu answers, %zu items, %d due today): median %.2f ms, worst %.2f "
      "ms; its rows %.2f ms; mastered per category by day %.2f ms (%d)\n",
      reviews.size(), rows, due, memory.median, memory.worst, listed.median, history.median,
      repeats);

  QElapsedTimer filling;
  filling.start();
  FillItemYear(path, reviews);
  std::printf("a year of item reviews written in %.0f ms\n", Ms(filling));
  std::vector<double> menu_ms;
  for (int i = 0; i < repeats; ++i) {
    // As the activity menu counts the items due: the record opened, read, the memory derived.
    QElapsedTimer timer;
    timer.start();
    valtoria::ProgressStore store(path);
    store.Open();
    const auto read = store.ItemReviews("");
    if (read) due = valtoria::MemoryOf(*read).DueToday(now);
    menu_ms.push_back(Ms(timer));
  }
  const Spread menu = Of(menu_ms);
  std::printf("items due read off the record: median %.1f ms, worst %.1f ms (%d)\n", menu.median,
              menu.worst, repeats);
}

// The window as Progress opens it at a new start of the program: the record opened, every
// day's counts read, the table and the chart filled and the window painted.
double TimeOpening(const QString& path) {
  QElapsedTimer timer;
  timer.start();
  valtoria::ProgressRecorder recorder(path);
  valtoria::ProgressWindow window(recorder);
  window.show();
  window.repaint();
  QCoreApplication::processEvents();
  return Ms(timer);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::StartShell(app);
  const int answers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const int openings = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;

  const Spread answer = TimeAnswers(scratch.filePath(QStringLiteral("answers.sqlite")), answers);
  std::printf("one judged answer recorded: median %.2f ms, mean %.2f ms, worst %.2f ms (%d)\n",
              answer.median, answer.mean, answer.worst, answers);

  const QString year = scratch.filePath(QStringLiteral("year.sqlite"));
  QElapsedTimer filling;
  filling.start();
  FillYear(year);
  std::printf("a year of daily records written in %.0f ms\n", Ms(filling));
  // The first opening loads the chart module too.
  const double first = TimeOpening(year);
  std::vector<double> ms;
  for (int i = 0; i < openings; ++i) ms.push_back(TimeOpening(year));
  const Spread opening = Of(ms);
  std::printf(
      "progress window over a year opened: first %.1f ms; then median %.1f ms, "
      "worst %.1f ms (%d)\n",
      first, opening.median, opening.worst, openings);
  const QString items = scratch.filePath(QStringLiteral("items.sqlite"));
  TimeItemMemory(items, openings);
  ms.clear();
  for (int i = 0; i < openings; ++i) ms.push_back(TimeOpening(items));
  const Spread with_items = Of(ms);
  std::printf("progress window over a year of items opened: median %.1f ms, worst %.1f ms (%d)\n",
              with_items.median, with_items.worst, openings);
  return 0;
}
