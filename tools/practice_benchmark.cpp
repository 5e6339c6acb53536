// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Simulated students practising naming through the practice engine's JSON lines, the real
// checks judging every answer. Each item a student meets is remembered as its learner family
// has it (tools/simulated_learners.h); students guess, slip, and make the confusions students
// make (sulfate/sulfite, -ous/-ic, nitrite/nitrate, a Roman numeral one off).
//
//   valtoria_practice_benchmark [STUDENTS] [FIRST_SEED] [MODE...] (adaptive random leitner)
// exponential learners, 20 problems a day for 30 days, then a test of every item on day 37;
// and, apart, practice until the engine counts every item mastered. VALTORIA_BENCH_TRACE=1
// prints every problem, VALTORIA_BENCH_DAYS=1 every day's counts, VALTORIA_BENCH_MASTERY_DAYS=N
// practises N days in all while mastery is sought (60; 31 stops after the test's figures).
//
//   valtoria_practice_benchmark --grid [STUDENTS]   (300)
// every learner family, students who type the shown answer after a wrong one and students who
// do not, 5, 10 and 20 problems a day for 30 days, a test a week later of every ticked item
// (one never met counts as what the student knew before: a guess); per cell and mode the share
// recalled and the items met, each with its 95 % interval. Runs on every core.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "tools/practice_session.h"
#include "tools/simulated_learners.h"

namespace valtoria {
namespace {

constexpr int kProblemsPerDay = 20;
constexpr int kPracticeDays = 30;
constexpr double kTestDay = 37;
// Days of practice before the search for mastery gives up; VALTORIA_BENCH_MASTERY_DAYS changes it.
int MasteryDayCap() {
  const char* days = std::getenv("VALTORIA_BENCH_MASTERY_DAYS");
  return days != nullptr ? std::max(kPracticeDays + 1, std::atoi(days)) : 60;
}
constexpr double kDay = 86400;

struct Ion {
  std::string formula;
  std::string name;
  int charge = 0;
};

struct Problem {
  std::string name;
  std::string formula;
  bool to_formula = true;
  Ion cation;
  Ion anion;
  std::vector<std::string> items;
};

QJsonObject Send(PracticeSession& session, const QJsonObject& request) {
  const std::string reply =
      session.Handle(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).object();
  if (!o.value("ok").toBool()) {
    std::fprintf(stderr, "engine: %s\n", reply.c_str());
    std::exit(1);
  }
  return o;
}

Ion IonOf(const QJsonValue& v) {
  const QJsonObject o = v.toObject();
  return {o.value("formula").toString().toStdString(), o.value("name").toString().toStdString(),
          o.value("charge").toInt()};
}

std::string Roman(int n) {
  static const char* kRoman[] = {"", "I", "II", "III", "IV", "V", "VI", "VII"};
  return n >= 1 && n <= 7 ? kRoman[n] : "I";
}

// Appended, not concatenated to a literal, which GCC 12 misreads as an overlapping copy.
std::string Parenthesised(const std::string& s) {
  std::string out(1, '(');
  out += s;
  out += ')';
  return out;
}

bool Polyatomic(const std::string& f) {
  return std::count_if(f.begin(), f.end(),
                       [](char c) { return std::isupper(c) || std::isdigit(c); }) > 1;
}

std::string Part(const std::string& f, int n) {
  if (n == 1) return f;
  return (Polyatomic(f) ? Parenthesised(f) : f) + std::to_string(n);
}

// The formula of the two ions with the charges a student believes.
std::string Compose(const Ion& cat, int q, const Ion& an, int r) {
  q = std::max(q, 1);
  r = std::max(std::abs(r), 1);
  const int g = std::gcd(q, r);
  return Part(cat.formula, r / g) + Part(an.formula, q / g);
}

bool Replace(std::string& s, const std::string& from, const std::string& to, bool last = false) {
  const std::size_t at = last ? s.rfind(from) : s.find(from);
  if (from.empty() || at == std::string::npos) return false;
  s.replace(at, from.size(), to);
  return true;
}

// The confusions students make with oxyanions and acids.
std::string ConfusedFormula(const std::string& f) {
  static const std::map<std::string, std::string> kSwap = {
      {"SO4", "SO3"},   {"SO3", "SO4"},   {"NO3", "NO2"},  {"NO2", "NO3"},    {"ClO3", "ClO2"},
      {"ClO2", "ClO3"}, {"ClO4", "ClO3"}, {"ClO", "ClO2"}, {"PO4", "PO3"},    {"PO3", "PO4"},
      {"CO3", "CO2"},   {"BrO3", "BrO2"}, {"IO3", "IO2"},  {"CrO4", "Cr2O7"}, {"Cr2O7", "CrO4"}};
  const auto it = kSwap.find(f);
  return it == kSwap.end() ? std::string() : it->second;
}

bool SwapEnding(std::string& name) {
  return Replace(name, "ate", "ite") || Replace(name, "ite", "ate") ||
         Replace(name, "ic acid", "ous acid") || Replace(name, "ous acid", "ic acid") ||
         Replace(name, "ide", "ite");
}

class Student {
 public:
  Student(std::uint64_t seed, LearnerFamily family)
      : rng_(seed), traits_(DrawTraits(family, rng_)) {}

  // The typed answer, and which items the student recalled.
  std::string Answer(const Problem& p, double day, std::map<std::string, bool>& recalled) {
    std::string text = p.to_formula ? p.formula : p.name;
    for (const std::string& key : p.items) {
      const double r = Of(key).Recall(day);
      bool knows = Chance(r) ? !Chance(kSlip) : Chance(Guess(key));
      recalled[key] = knows;
      if (!knows) Corrupt(text, p, key);
    }
    return text;
  }

  // The right answer was shown: every item of the problem was studied.
  void Learn(const std::map<std::string, bool>& recalled, double day) {
    for (const auto& [key, knew] : recalled) Of(key).Study(day, knew);
  }

  // The chance the item is answered right, a guess where the recall fails; a guess alone for one
  // never met, which is what the student knew before practice.
  double RecallAt(const std::string& key, double day) {
    const double r = Of(key).Recall(day);
    return r + (1 - r) * Guess(key);
  }

  bool Met(const std::string& key) { return Of(key).Seen(); }

  void Saw(const Problem& p) {
    cations_.push_back(p.cation);
    anions_.push_back(p.anion);
  }

 private:
  static constexpr double kSlip = 0.03;

  LearnedItem& Of(const std::string& key) {
    auto [it, added] = memory_.try_emplace(key);
    if (added) it->second = NewItem(traits_, rng_);
    return *it->second;
  }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  static double Guess(const std::string& key) {
    // Two charges to choose from: a guess is often right.
    return key.rfind("numeral", 0) == 0 ? 0.4 : 0.05;
  }
  const Ion* Other(const std::vector<Ion>& seen, const Ion& not_this) {
    for (int tries = 0; tries < 8 && !seen.empty(); ++tries) {
      const Ion& i = seen[std::uniform_int_distribution<std::size_t>(0, seen.size() - 1)(rng_)];
      if (i.formula != not_this.formula) return &i;
    }
    return nullptr;
  }

  void Corrupt(std::string& text, const Problem& p, const std::string& key) {
    const bool f = p.to_formula;
    const std::string kind = key.substr(0, key.find(' '));
    if (kind == "cation" || kind == "non-metal") {
      const Ion* o = Other(cations_, p.cation);
      if (o != nullptr)
        Replace(text, f ? p.cation.formula : p.cation.name, f ? o->formula : o->name);
    } else if (kind == "anion" || kind == "acid") {
      if (f) {
        const std::string swap = ConfusedFormula(p.anion.formula);
        const Ion* o = Other(anions_, p.anion);
        if (!swap.empty()) {
          Replace(text, p.anion.formula, swap, true);
        } else if (o != nullptr) {
          Replace(text, p.anion.formula, o->formula, true);
        }
      } else if (!SwapEnding(text)) {
        const Ion* o = Other(anions_, p.anion);
        if (o != nullptr) Replace(text, p.anion.name, o->name, true);
      }
    } else if (kind == "numeral") {
      const int q = p.cation.charge;
      const int wrong = q >= 3 ? q - 1 : q + 1;
      if (f) {
        text = Compose(p.cation, wrong, p.anion, p.anion.charge);
      } else {
        Replace(text, Parenthesised(Roman(q)), Parenthesised(Roman(wrong)));
      }
    } else if (kind == "subscripts" && f) {
      text = Compose(p.cation,
                     std::abs(p.anion.charge) == p.cation.charge ? 2 : std::abs(p.anion.charge),
                     p.anion, p.cation.charge);
    } else if (kind == "parentheses" && f) {
      text.erase(
          std::remove_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }),
          text.end());
    } else if (kind == "prefixes") {
      if (f) {
        text += "2";
      } else if (!Replace(text, "di", "tri") && !Replace(text, "mono", "di")) {
        Replace(text, "tri", "di");
      }
    }
  }

  std::mt19937_64 rng_;
  LearnerTraits traits_;
  std::map<std::string, std::unique_ptr<LearnedItem>> memory_;
  std::vector<Ion> cations_;
  std::vector<Ion> anions_;
};

Problem ProblemOf(const QJsonObject& o) {
  Problem p{o.value("name").toString().toStdString(),
            o.value("formula").toString().toStdString(),
            o.value("direction").toString() == "name_to_formula",
            IonOf(o.value("cation")),
            IonOf(o.value("anion")),
            {}};
  for (const QJsonValue& v : o.value("items").toArray())
    p.items.push_back(v.toString().toStdString());
  return p;
}

QJsonObject StartRequest(const QString& mode, int seed) {
  return {{"cmd", "start"},
          {"book", 98},
          {"ticked", QJsonArray{"CS", "CH", "CM", "CN", "AS", "AH", "AC", "AA"}},
          {"direction", "both"},
          {"mode", mode},
          {"seed", seed}};
}

struct Mastered {
  int count = 0;
  std::map<std::string, bool> items;
};

Mastered MasteryAt(PracticeSession& session, double t) {
  Mastered m;
  for (const QJsonValue& v :
       Send(session, {{"cmd", "mastery"}, {"t", t}}).value("items").toArray()) {
    const bool done = v.toObject().value("state").toString() == "mastered";
    m.items[v.toObject().value("item").toString().toStdString()] = done;
    m.count += done ? 1 : 0;
  }
  return m;
}

// One problem: posed, answered, learnt from. Whether all its items were mastered before.
bool Practise(PracticeSession& session, Student& student, double t, const Mastered& mastered) {
  const QJsonObject posed = Send(session, {{"cmd", "next"}, {"t", t}});
  const Problem p = ProblemOf(posed);
  student.Saw(p);
  std::map<std::string, bool> recalled;
  const std::string text = student.Answer(p, t / kDay, recalled);
  const QJsonObject judged =
      Send(session, {{"cmd", "answer"}, {"t", t + 30}, {"text", QString::fromStdString(text)}});
  if (std::getenv("VALTORIA_BENCH_TRACE") != nullptr) {
    std::printf(
        "%5.2f %-40s %-24s %-24s acc=%d failed=%d passed=%d | %s\n", t / kDay,
        posed.value("reason").toString().toLatin1().constData(), p.name.c_str(), text.c_str(),
        judged.value("accepted").toBool(),
        static_cast<int>(judged.value("failed").toArray().size()),
        static_cast<int>(judged.value("passed").toArray().size()),
        QJsonDocument(judged.value("lines").toArray()).toJson(QJsonDocument::Compact).constData());
  }
  student.Learn(recalled, t / kDay);
  return std::all_of(p.items.begin(), p.items.end(), [&](const std::string& k) {
    const auto it = mastered.items.find(k);
    return it != mastered.items.end() && it->second;
  });
}

struct Result {
  double recalled = 0;     // share of items recalled at the test
  double on_mastered = 0;  // problems of the 30 days spent on items already mastered
  double to_mastery = 0;   // problems until every item is mastered at once (capped)
  double to_most = 0;      // problems until three items in four are mastered (capped)
  double mastered = 0;     // share of the items the engine counts mastered on day 30
};

// Thirty days of practice, the test a week later; then practice goes on from day 30 until the
// engine counts every item mastered, the test not taken into account (it teaches nothing).
Result Run(const QString& mode, int seed) {
  Result result;
  PracticeSession session;
  Student student(static_cast<std::uint64_t>(seed) * 7919u + 17u, LearnerFamily::kExponential);
  const QJsonArray items = Send(session, StartRequest(mode, seed)).value("items").toArray();
  int problems = 0;
  int on_mastered = 0;
  const int cap = MasteryDayCap();
  for (int day = 0; day < cap; ++day) {
    if (day == kPracticeDays) {
      double sum = 0;
      for (const QJsonValue& v : items)
        sum += student.RecallAt(v.toString().toStdString(), kTestDay);
      result.recalled = sum / items.size();
      result.on_mastered = on_mastered;
      result.mastered = static_cast<double>(MasteryAt(session, day * kDay).count) / items.size();
    }
    const Mastered mastered = MasteryAt(session, day * kDay);
    if (std::getenv("VALTORIA_BENCH_DAYS") != nullptr) {
      int met = 0;
      for (const QJsonValue& v :
           Send(session, {{"cmd", "mastery"}, {"t", day * kDay}}).value("items").toArray()) {
        met += v.toObject().value("state").toString() != "new" ? 1 : 0;
      }
      double sum = 0;
      for (const QJsonValue& v : items) sum += student.RecallAt(v.toString().toStdString(), day);
      std::printf("day %d met %d mastered %d true recall %.2f\n", day, met, mastered.count,
                  sum / items.size());
      if (day == cap - 1)
        for (const auto& [k, done] : mastered.items)
          if (!done) std::printf("  not mastered: %s\n", k.c_str());
    }
    if (4 * mastered.count >= 3 * items.size() && result.to_most == 0) result.to_most = problems;
    if (mastered.count == items.size() && result.to_mastery == 0) result.to_mastery = problems;
    if (result.to_mastery > 0 && day >= kPracticeDays) break;
    for (int i = 0; i < kProblemsPerDay; ++i, ++problems) {
      const bool spent = Practise(session, student, day * kDay + 9 * 3600 + i * 90, mastered);
      if (day < kPracticeDays && spent) ++on_mastered;
    }
  }
  // Not reached: the cap, counted apart.
  if (result.to_mastery == 0) result.to_mastery = -problems;
  if (result.to_most == 0) result.to_most = -problems;
  return result;
}

struct Summary {
  double mean = 0;
  double half_width = 0;  // of the 95 % interval
};

Summary Summarise(const std::vector<double>& values) {
  const double n = static_cast<double>(values.size());
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
  double ss = 0;
  for (const double v : values) ss += (v - mean) * (v - mean);
  return {mean, n > 1 ? 1.96 * std::sqrt(ss / (n - 1) / n) : 0};
}

// The grid ----------------------------------------------------------------------------------

// A class's usual choice: the salts of the college book, both directions.
QJsonObject GridStart(const QString& mode, int seed) {
  return {
      {"cmd", "start"},      {"book", 98},   {"ticked", QJsonArray{"CS", "CH", "CM", "AS", "AH"}},
      {"direction", "both"}, {"mode", mode}, {"seed", seed}};
}

struct Cell {
  LearnerFamily family;
  bool retry;  // types the shown answer after a wrong one
  int load;    // problems a day
};

struct GridRun {
  double recalled = 0;  // share of the ticked items answered right at the test
  double met = 0;       // items met in the 30 days
};

GridRun RunCell(const Cell& cell, const QString& mode, int seed) {
  PracticeSession session;
  Student student(static_cast<std::uint64_t>(seed) * 7919u + 17u, cell.family);
  const QJsonArray items = Send(session, GridStart(mode, seed)).value("items").toArray();
  for (int day = 0; day < kPracticeDays; ++day) {
    for (int i = 0; i < cell.load; ++i) {
      const double t = day * kDay + 9 * 3600 + i * 90;
      const Problem p = ProblemOf(Send(session, {{"cmd", "next"}, {"t", t}}));
      student.Saw(p);
      std::map<std::string, bool> recalled;
      const std::string text = student.Answer(p, t / kDay, recalled);
      const QJsonObject judged =
          Send(session, {{"cmd", "answer"}, {"t", t + 30}, {"text", QString::fromStdString(text)}});
      if (cell.retry && !judged.value("accepted").toBool()) {
        const std::string& shown = p.to_formula ? p.formula : p.name;
        Send(session, {{"cmd", "answer"}, {"t", t + 60}, {"text", QString::fromStdString(shown)}});
      }
      student.Learn(recalled, t / kDay);
    }
  }
  GridRun run;
  for (const QJsonValue& v : items) {
    const std::string key = v.toString().toStdString();
    run.recalled += student.RecallAt(key, kTestDay) / items.size();
    run.met += student.Met(key) ? 1 : 0;
  }
  return run;
}

std::vector<Cell> GridCells() {
  std::vector<Cell> cells;
  for (const LearnerFamily family :
       {LearnerFamily::kExponential, LearnerFamily::kPowerLaw, LearnerFamily::kActivation}) {
    for (const bool retry : {false, true}) {
      for (const int load : {5, 10, 20}) cells.push_back({family, retry, load});
    }
  }
  return cells;
}

constexpr std::array<const char*, 3> kGridModes = {"adaptive", "random", "leitner"};

struct Job {
  std::size_t cell;
  std::size_t mode;
  int seed;
};

// Every job of the grid, run by as many processes as there are cores (the program state is one
// per process); the runs in the order of the jobs.
std::vector<GridRun> RunJobs(const std::vector<Cell>& cells, const std::vector<Job>& jobs) {
  const int workers = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
  std::vector<GridRun> runs(jobs.size());
  std::vector<FILE*> files;
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    FILE* file = std::tmpfile();
    if (file == nullptr) std::exit(1);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      for (std::size_t j = static_cast<std::size_t>(w); j < jobs.size();
           j += static_cast<std::size_t>(workers)) {
        const GridRun run = RunCell(cells[jobs[j].cell], kGridModes[jobs[j].mode], jobs[j].seed);
        std::fwrite(&j, sizeof j, 1, file);
        std::fwrite(&run, sizeof run, 1, file);
      }
      std::fflush(file);
      _exit(0);
    }
    files.push_back(file);
    children.push_back(child);
  }
  for (std::size_t w = 0; w < children.size(); ++w) {
    int status = 0;
    waitpid(children[w], &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
    std::rewind(files[w]);
    std::size_t j = 0;
    GridRun run;
    while (std::fread(&j, sizeof j, 1, files[w]) == 1 &&
           std::fread(&run, sizeof run, 1, files[w]) == 1)
      runs[j] = run;
    std::fclose(files[w]);
  }
  return runs;
}

int Grid(int students) {
  const std::vector<Cell> cells = GridCells();
  std::vector<Job> jobs;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    for (std::size_t m = 0; m < kGridModes.size(); ++m) {
      for (int s = 0; s < students; ++s) jobs.push_back({c, m, s + 1});
    }
  }
  const std::vector<GridRun> runs = RunJobs(cells, jobs);
  std::printf("%-12s %-5s %4s | %-13s %-13s %-13s | %-11s %-11s %-11s\n", "learners", "retry",
              "/day", "adaptive %", "random %", "Leitner %", "met, adapt.", "random", "Leitner");
  std::map<int, std::vector<double>> gain_over_random;  // by load
  int harmed = 0;
  std::size_t j = 0;
  for (const Cell& cell : cells) {
    std::array<Summary, 3> recalled;
    std::array<Summary, 3> met;
    for (std::size_t m = 0; m < kGridModes.size(); ++m) {
      std::vector<double> r, n;
      for (int s = 0; s < students; ++s, ++j) {
        r.push_back(100 * runs[j].recalled);
        n.push_back(runs[j].met);
      }
      recalled[m] = Summarise(r);
      met[m] = Summarise(n);
    }
    // Adaptive below another mode by more than both intervals together.
    bool below = false;
    for (const std::size_t other : {1u, 2u}) {
      below = below || recalled[0].mean + recalled[0].half_width <
                           recalled[other].mean - recalled[other].half_width;
    }
    harmed += below ? 1 : 0;
    gain_over_random[cell.load].push_back(recalled[0].mean - recalled[1].mean);
    std::printf(
        "%-12s %-5s %4d | %5.1f +- %-4.1f %5.1f +- %-4.1f %5.1f +- %-4.1f | %5.1f +- %-3.1f "
        "%5.1f +- %-3.1f %5.1f +- %-3.1f%s\n",
        FamilyName(cell.family), cell.retry ? "yes" : "no", cell.load, recalled[0].mean,
        recalled[0].half_width, recalled[1].mean, recalled[1].half_width, recalled[2].mean,
        recalled[2].half_width, met[0].mean, met[0].half_width, met[1].mean, met[1].half_width,
        met[2].mean, met[2].half_width, below ? "  adaptive below" : "");
  }
  for (const auto& [load, gains] : gain_over_random) {
    std::printf("%d a day: adaptive %+.1f points over random, the mean over families and retry\n",
                load, std::accumulate(gains.begin(), gains.end(), 0.0) / gains.size());
  }
  std::printf("%d cells of %zu with adaptive below random or Leitner beyond the intervals\n",
              harmed, cells.size());
  return 0;
}

}  // namespace
}  // namespace valtoria

int main(int argc, char** argv) {
  using namespace valtoria;
  QCoreApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--grid") == 0) {
    return Grid(argc > 2 ? std::max(2, std::atoi(argv[2])) : 300);
  }
  const int students = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const int first = argc > 2 ? std::atoi(argv[2]) : 0;
  std::vector<QString> modes;
  for (int i = 3; i < argc; ++i) modes.push_back(QString::fromLatin1(argv[i]));
  if (modes.empty()) modes = {"adaptive", "random", "leitner"};
  std::printf("%-9s %8s  %-22s %-22s %-22s %-22s %-18s\n", "mode", "students",
              "recalled at day 37 (%)", "mastered on day 30 (%)", "problems to master all",
              "to master 3 in 4", "on mastered items");
  for (const QString& mode : modes) {
    std::vector<double> recalled, to_mastery, to_most, on_mastered, mastered;
    int all_reached = 0, most_reached = 0;
    for (int s = first; s < first + students; ++s) {
      const Result r = Run(mode, s + 1);
      recalled.push_back(100 * r.recalled);
      to_mastery.push_back(std::abs(r.to_mastery));
      to_most.push_back(std::abs(r.to_most));
      all_reached += r.to_mastery > 0 ? 1 : 0;
      most_reached += r.to_most > 0 ? 1 : 0;
      on_mastered.push_back(r.on_mastered);
      mastered.push_back(100 * r.mastered);
    }
    const Summary a = Summarise(recalled), b = Summarise(to_mastery), e = Summarise(to_most),
                  c = Summarise(on_mastered), m = Summarise(mastered);
    std::printf(
        "%-9s %8d  %6.1f +- %-12.1f %6.1f +- %-12.1f %7.0f +- %-11.0f %7.0f +- %-11.0f "
        "%5.0f +- %-8.0f\n",
        mode.toLatin1().constData(), students, a.mean, a.half_width, m.mean, m.half_width, b.mean,
        b.half_width, e.mean, e.half_width, c.mean, c.half_width);
    // A mean over students who never got there is only a floor.
    std::printf("%-9s %8s  every item mastered by %d, three in four by %d, within %d days\n", "",
                "", all_reached, most_reached, MasteryDayCap());
    std::fflush(stdout);
  }
  return 0;
}
