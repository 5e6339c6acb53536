// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/practice_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <stdexcept>

#include "core/base/platform.h"
#include "core/engine/compound.h"
#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/engine/random.h"
#include "core/engine/run_start.h"
#include "core/engine/smart_search.h"
#include "core/naming/answer_text.h"
#include "core/naming/naming_flow.h"
#include "core/practice/practice_items.h"
#include "core/progress/progress_record.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "desktop/store/progress_store.h"

namespace valtoria {

namespace {

// A request the session cannot take: its text is the error line's.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The engine's messages (a choice that forms no compound) become errors; nothing ends the run.
class SessionPlatform final : public Platform {
 public:
  // Only the latest text is kept. Next empties it before a random draw and quotes it when the draw
  // fails.
  void MessageBox(const std::string& text) override { message = text; }
  void Beep() override {}
  // Must not return, so it throws instead. Handle catches the exception and answers with an error
  // line, and the process goes on to the next request.
  [[noreturn]] void Exit(int code) override {
    throw BadRequest("the program would have ended (" + std::to_string(code) + ")");
  }
  // A constant instead of the clock. The session takes its times from each request's "t" and the
  // epoch given at start.
  std::int64_t CalendarTime() override { return 0; }
  void OpenHelpWindow() override {}
  std::string message;
};

// One instance for the whole process. It outlives every session, so the pointer that Start
// installs stays valid.
SessionPlatform& Messages() {
  static SessionPlatform platform;
  return platform;
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

const char* DirectionName(Activity a) {
  return a == Activity::kFormulaToName ? "formula_to_name" : "name_to_formula";
}

int DirectionCode(Activity a) {
  return a == Activity::kFormulaToName ? STRUCT_TO_NAME : NAME_TO_STRUCT;
}

// Reads the request's time in seconds. The same second may be used twice: with last at 30, a "t"
// of 30 passes and 29.5 is refused.
double Time(const QJsonObject& request, double last) {
  const QJsonValue t = request.value(QStringLiteral("t"));
  if (!t.isDouble() || !std::isfinite(t.toDouble()) || t.toDouble() < 0) {
    throw BadRequest("\"t\" must be a number of seconds, 0 or more");
  }
  if (t.toDouble() < last) throw BadRequest("\"t\" must not go back in time");
  return t.toDouble();
}

std::vector<Activity> Directions(const QString& name) {
  if (name == QLatin1String("name_to_formula")) return {Activity::kNameToFormula};
  if (name == QLatin1String("formula_to_name")) return {Activity::kFormulaToName};
  if (name == QLatin1String("both")) return {Activity::kNameToFormula, Activity::kFormulaToName};
  throw BadRequest("\"direction\" must be name_to_formula, formula_to_name or both");
}

PracticeMode Mode(const QString& name) {
  if (name == QLatin1String("adaptive")) return PracticeMode::kAdaptive;
  if (name == QLatin1String("random")) return PracticeMode::kRandom;
  if (name == QLatin1String("leitner")) return PracticeMode::kLeitner;
  throw BadRequest("\"mode\" must be adaptive, random or leitner");
}

// A key listed twice just sets its flag again. An empty list passes here with every flag at 0;
// whether the flags yield a problem is checked later, in Start.
CategoryFlags Ticked(const QJsonValue& value) {
  if (!value.isArray()) throw BadRequest("\"ticked\" must be a list of categories");
  CategoryFlags flags{};
  for (const QJsonValue& v : value.toArray()) {
    bool known = false;
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
      if (v.toString() == QLatin1String(kCategories[i].key)) {
        flags[i] = 1;
        known = true;
      }
    }
    if (!known) {
      // A QJsonDocument holds only an array or an object, so the value is wrapped in an array to
      // be printed. The line breaks this form adds are escaped when the error is written, so the
      // answer stays on one line.
      throw BadRequest("unknown category " + QJsonDocument(QJsonArray{v}).toJson().toStdString() +
                       " (CS, CH, CM, CN, AS, AH, AC, AA)");
    }
  }
  return flags;
}

QJsonObject Ion(const std::string& formula, const std::string& name, int charge) {
  return {{QStringLiteral("formula"), Q(formula)},
          {QStringLiteral("name"), Q(name)},
          {QStringLiteral("charge"), charge}};
}

// The two ions of the compound on screen as the book has them.
std::pair<QJsonObject, QJsonObject> Ions(const Compound& c) {
  // An acid has a record of its own, without a separate cation name. Each hydrogen counts as +1,
  // so the anion's charge is the number of hydrogens negated: NumH of 2 gives -2.
  if (c.eNameType == NAME_ACID) {
    const AcidRecord& a = c.sAcidSelected;
    return {Ion(a.CationSymbol, "hydrogen", 1), Ion(a.AnionSymbol, a.Name, -a.NumH)};
  }
  return {Ion(c.sCationSelected.Symbol, c.csCompleteCationName, c.inum_cat),
          Ion(c.sAnionSelected.Symbol, c.csCompleteAnionName, c.inum_an)};
}

// Answer calls this once for each value of passed, so every outcome lands in exactly one of the
// two lists, in its original order.
QJsonArray Keys(const std::vector<ItemOutcome>& outcomes, bool passed) {
  QJsonArray keys;
  for (const ItemOutcome& o : outcomes) {
    if (o.passed == passed) keys.append(Q(o.item.key));
  }
  return keys;
}

// The compact form has no line breaks, which the protocol of one answer per line depends on.
QString Compact(const QJsonObject& o) {
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

}  // namespace

PracticeSession::PracticeSession(ProgressStore* record) : record_(record) {}

PracticeSession::~PracticeSession() = default;

std::string PracticeSession::Handle(const std::string& line) {
  QJsonObject reply;
  try {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
      throw BadRequest("not a JSON object: " + error.errorString().toStdString());
    }
    const QJsonObject request = doc.object();
    const QString cmd = request.value(QStringLiteral("cmd")).toString();
    // Tested before the check for a running session, so a new start is accepted at any time and
    // replaces the session.
    if (cmd == QLatin1String("start")) {
      reply = Start(request);
    } else if (!started_ && (cmd == QLatin1String("next") || cmd == QLatin1String("answer") ||
                             cmd == QLatin1String("mastery"))) {
      throw BadRequest("no session: send start first");
    } else if (cmd == QLatin1String("next")) {
      // The time is checked while the argument is evaluated, so a bad "t" throws before Next has
      // changed anything.
      reply = Next(Time(request, last_t_));
    } else if (cmd == QLatin1String("answer")) {
      const QJsonValue text = request.value(QStringLiteral("text"));
      if (!text.isString()) throw BadRequest("\"text\" must be a string");
      reply = Answer(Time(request, last_t_), text.toString());
    } else if (cmd == QLatin1String("mastery")) {
      // A mastery request does not move last_t_, so a learner can ask about a later time and still
      // continue from the earlier one.
      reply = Mastery(Time(request, last_t_));
    } else {
      throw BadRequest("unknown cmd (start, next, answer, mastery)");
    }
    reply.insert(QStringLiteral("ok"), true);
  } catch (const BadRequest& e) {
    reply = {{QStringLiteral("ok"), false}, {QStringLiteral("error"), QString::fromUtf8(e.what())}};
  }
  return Compact(reply).toStdString();
}

QJsonObject PracticeSession::Start(const QJsonObject& request) {
  // A missing book means the college one.
  const int book = request.value(QStringLiteral("book")).toInt(BOOK_COLLEGE);
  if (book != BOOK_COLLEGE && book != BOOK_HIGH_SCHOOL)
    throw BadRequest("\"book\" must be 97 or 98");
  const CategoryFlags flags = Ticked(request.value(QStringLiteral("ticked")));
  const std::vector<Activity> directions =
      Directions(request.value(QStringLiteral("direction")).toString(QStringLiteral("both")));
  const PracticeMode mode =
      Mode(request.value(QStringLiteral("mode")).toString(QStringLiteral("adaptive")));
  const QJsonValue seed = request.value(QStringLiteral("seed"));
  // An absent seed is undefined and allowed; an explicit null is not, and is refused.
  if (!seed.isUndefined() && !seed.isDouble()) throw BadRequest("\"seed\" must be a number");

  // Installed before the engine is set up, so that a message or an exit during the setup already
  // reaches this platform.
  InstallPlatform(&Messages());
  RestoreProcessStartState();
  SetStartValues();
  ProgramState& s = State();
  // Set after the resets, which could otherwise overwrite it, and before the chemical data is
  // initialized.
  s.eBook = book;
  InitializeChemicalData();
  SetCategoryFlags(s, flags);
  SetupSmartSearchArray();
  // Without a seed the value is 1, so such runs start from the same random state.
  SeedRandom(static_cast<std::uint32_t>(seed.toDouble(1)));
  // Built as a local and moved into planner_ only after the last check that can refuse the start;
  // the other members are also assigned after it.
  PracticePlanner planner;
  planner.SetChoice(s, directions);
  if (planner.Problems().empty()) throw BadRequest("the ticked categories form no compound");
  if (record_ != nullptr && record_->Open().state != ProgressStore::State::kOpen) {
    throw BadRequest("the record cannot be used: " + record_->LastError().toStdString());
  }

  planner_ = std::move(planner);
  mode_ = mode;
  directions_ = directions;
  // Seconds added to every "t". With an epoch of 86400, a "t" of 43200 is day 1.5 in Days.
  epoch_ = request.value(QStringLiteral("epoch")).toDouble(0);
  // Time begins again at 0, so a restarted session may use smaller times than the one before.
  last_t_ = 0;
  posed_ = false;
  started_ = true;
  QJsonArray items;
  for (const std::string& key : planner_.Candidates()) items.append(Q(key));
  return {{QStringLiteral("items"), items}};
}

// Poses a new problem whether or not the last one was solved; an unsolved one is simply replaced.
QJsonObject PracticeSession::Next(double t) {
  last_t_ = t;
  ProgramState& s = State();
  ResetProblemState();
  QJsonObject reply;
  if (mode_ == PracticeMode::kRandom) {
    // With a single direction nothing is drawn.
    direction_ = directions_.size() == 1             ? directions_.front()
                 : DrawDirection() == STRUCT_TO_NAME ? Activity::kFormulaToName
                                                     : Activity::kNameToFormula;
    // Cleared so that the error below can only quote a message from this attempt.
    Messages().message.clear();
    // A nonzero result means that no compound was formed.
    if (Generate_Chemical_Name()) throw BadRequest("no problem: " + Messages().message);
    Calculate_Chemical_Formula();
  } else {
    // Adaptive and Leitner both leave the choice to the planner, which weighs it at the simulated
    // day, not the real one.
    const auto next = planner_.Choose(mode_, Days(t));
    if (!next) throw BadRequest("no problem can be posed");
    direction_ = next->problem->direction;
    BuildPairing(next->problem->pairing);
    reply.insert(QStringLiteral("reason"), Q(next->reason.line));
  }
  // Both codes are set once the direction is settled in either branch, and before the state is
  // read for the record here and for judging in Answer.
  s.eScn3_NameFormulaeSelection = DirectionCode(direction_);
  s.eScn4_NameFormulaeCurrent = DirectionCode(direction_);
  const Compound c = CurrentCompound(s);
  // The planner is told in random mode too, although it did not choose the problem.
  planner_.Posed(c.csProgramChemicalFormula, direction_);
  reviews_.NewProblem();
  posed_ = true;
  solved_ = false;

  QJsonArray items;
  // Outcomes are worked out as for an accepted answer, but only their keys are used: the reply
  // lists the items the problem exercises before anything is judged.
  for (const ItemOutcome& o : NamingOutcomes(c, direction_, true, {})) items.append(Q(o.item.key));
  const auto [cation, anion] = Ions(c);
  reply.insert(QStringLiteral("name"), Q(c.csProgramChemicalName));
  reply.insert(QStringLiteral("formula"), Q(c.csProgramChemicalFormula));
  reply.insert(QStringLiteral("direction"), QLatin1String(DirectionName(direction_)));
  reply.insert(QStringLiteral("cation"), cation);
  reply.insert(QStringLiteral("anion"), anion);
  reply.insert(QStringLiteral("items"), items);
  if (record_ != nullptr) {
    problem_ =
        Pose(NamingProblemOf(s), LocalDay(static_cast<std::int64_t>(epoch_ + t)), CourseKey(s));
    // Fractions of a second are cut off: epoch 1000 and "t" 2.7 are stored as 1002. If no id comes
    // back, Answer skips the record for this problem.
    problem_id_ = record_->AddProblem(problem_, QStringLiteral("practice engine"),
                                      static_cast<std::int64_t>(epoch_ + t));
  }
  return reply;
}

// A rejected answer leaves the problem open for another try; after an accepted one, only next or a
// new start leads on.
QJsonObject PracticeSession::Answer(double t, const QString& text) {
  if (!posed_) throw BadRequest("no problem: send next first");
  if (solved_) throw BadRequest("the problem is solved: send next");
  last_t_ = t;
  ProgramState& s = State();
  // The text goes into the shared state first, because the two calls below take it from there and
  // not as an argument.
  s.scsStudentResponse = text.toStdString();
  PrepareAnswerTexts();
  ProcessedAnswer answer = ProcessAnswer(s);
  // Filtered before anything uses it, so the planner, the record and the reply all work from the
  // same items.
  answer.judged.items = reviews_.Counted(answer.judged.items, answer.verdict.accepted);
  planner_.Judged(Days(t), answer.judged.items);
  solved_ = answer.verdict.accepted;
  if (record_ != nullptr && problem_id_) {
    // Updates problem_ first, so that the outcome stored with the answer already includes it.
    Judge(problem_, answer.judged);
    record_->AddAnswer(*problem_id_, answer.judged, static_cast<std::int64_t>(epoch_ + t),
                       problem_.outcome);
  }
  QJsonArray lines;
  for (const MessageLine& m : answer.verdict.lines) lines.append(Q(m.text));
  return {{QStringLiteral("accepted"), answer.verdict.accepted},
          {QStringLiteral("lines"), lines},
          {QStringLiteral("passed"), Keys(answer.judged.items, true)},
          {QStringLiteral("failed"), Keys(answer.judged.items, false)}};
}

QJsonObject PracticeSession::Mastery(double t) const {
  // Indexed by the numeric value of the memory's stage, so the order here must match that
  // enumeration.
  static constexpr const char* kStages[] = {"new", "learning", "mastered"};
  const ItemMemory& memory = planner_.Memory();
  const double now = Days(t);
  QJsonArray items;
  for (const std::string& key : planner_.Candidates()) {
    QJsonObject item{
        {QStringLiteral("item"), Q(key)},
        {QStringLiteral("state"), QLatin1String(kStages[static_cast<int>(memory.Stage(key))])},
        {QStringLiteral("recall"), memory.Recall(key, now)}};
    // An item the memory does not hold gets no "due" at all, so a reader must expect the field to
    // be absent.
    if (memory.Find(key) != nullptr) {
      // Turns a day back into the session's seconds, the reverse of Days: with an epoch of 86400,
      // due day 3 gives 259200 - 86400 = 172800.
      item.insert(QStringLiteral("due"), memory.DueDay(key, now) * 86400.0 - epoch_);
    }
    items.append(item);
  }
  return {{QStringLiteral("items"), items}};
}

}  // namespace valtoria
