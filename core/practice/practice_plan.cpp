// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/practice_plan.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/engine/random.h"
#include "core/practice/practice_items.h"

namespace valtoria {

namespace {

// A failure comes back after four problems, not at once, so that its return is a recall; items
// met for the first time in a day, at most: enough that every ion of a book is met within a week
// of daily practice, few enough that the day's failures can still come back.
constexpr FocusRules kRules{4, 30};
// The days ahead a review is weighed at: a week, when a class meets again.
constexpr double kHorizonDays = 7;

int DaysBetween(double earlier, double later) {
  return static_cast<int>(std::floor(later) - std::floor(earlier));
}

std::string Ago(int days) {
  if (days <= 0) return "earlier today";
  if (days == 1) return "yesterday";
  return std::to_string(days) + " days ago";
}

// A partner counts by what the student knows of it; one never met counts as forgotten.
double Known(const ItemMemory& memory, const std::string& key, double now_days) {
  return memory.Find(key) == nullptr ? -1 : memory.Recall(key, now_days);
}

}  // namespace

std::string ReasonCaption(const std::string& line) {
  if (line.empty()) return line;
  std::string caption = "Why this one: ";
  caption += line;
  return caption;
}

namespace {

// The item as the problem asks it: a cation of several charges is one item, and the problem's
// own label names the charge it asks ("tin (IV)", not the first met).
const PracticeItem& AsAsked(const PlannedProblem& problem, const PracticeItem& item) {
  for (const PracticeItem& i : problem.items) {
    if (i.key == item.key) return i;
  }
  return item;
}

}  // namespace

std::string ReasonLine(const Focus& focus, const PracticeItem& item, const ItemMemory& memory,
                       double now_days) {
  const ItemState* s = memory.Find(item.key);
  if (focus.reason == FocusReason::kNew || s == nullptr) return "new: " + item.label;
  const bool wrong_last = s->last_failed >= 0 && s->last_failed == s->last_review;
  const std::string last = wrong_last ? "wrong " : "right ";
  const int days = DaysBetween(s->last_review, now_days);
  if (focus.reason == FocusReason::kFailedToday) {
    const int problems = memory.Answers() - s->failed_answer;
    return "again: " + item.label + ", wrong " + std::to_string(problems) +
           (problems == 1 ? " problem ago" : " problems ago");
  }
  const char* lead = focus.reason == FocusReason::kOverdue ? "due again: " : "least sure: ";
  return lead + item.label + ", " + last + Ago(days);
}

void PracticePlanner::SetChoice(const ProgramState& s, const std::vector<Activity>& directions) {
  problems_.clear();
  problem_items_.clear();
  item_keys_.clear();
  candidates_.clear();
  item_of_.clear();
  item_place_.clear();
  const std::vector<Pairing> pairings = EveryPairing(s);
  const std::vector<Compound> compounds = CompoundsOf(s, pairings);
  for (const Activity direction : directions) {
    for (std::size_t i = 0; i < pairings.size(); ++i) {
      PlannedProblem p{pairings[i],
                       direction,
                       {},
                       compounds[i].csProgramChemicalName,
                       compounds[i].csProgramChemicalFormula};
      std::vector<int> places;
      for (const ItemOutcome& o : NamingOutcomes(compounds[i], direction, true, {})) {
        p.items.push_back(o.item);
        if (item_of_.try_emplace(o.item.key, o.item).second) {
          item_place_[o.item.key] = static_cast<int>(item_keys_.size());
          item_keys_.push_back(o.item.key);
        }
        places.push_back(item_place_[o.item.key]);
      }
      problems_.push_back(std::move(p));
      problem_items_.push_back(std::move(places));
    }
  }
  // New items are met in the order of the book's categories, each in every direction before the
  // next, the skills after the ions they need: a new ion meets partners already known.
  std::set<std::string> seen;
  for (const bool skills : {false, true}) {
    for (std::size_t i = 0; i < pairings.size(); ++i) {
      for (std::size_t d = 0; d < directions.size(); ++d) {
        for (const PracticeItem& item : problems_[d * pairings.size() + i].items) {
          const bool is_skill = item.kind >= ItemKind::kNumeral;
          if (is_skill == skills && seen.insert(item.key).second) candidates_.push_back(item.key);
        }
      }
    }
  }
}

void PracticePlanner::Judged(double now_days, const std::vector<ItemOutcome>& outcomes) {
  memory_.Add(now_days, outcomes);
  for (const ItemOutcome& o : outcomes) {
    Box& b = boxes_[o.item.key];
    b.box = o.passed ? std::min(b.box + 1, 2) : 0;
    b.due = std::floor(now_days) + kLeitnerDays[b.box];
  }
}

// A compound counts as posed whatever its direction: it is not posed again straight away either
// way.
void PracticePlanner::Posed(const std::string& formula, Activity /*direction*/) {
  last_formula_ = formula;
}

std::optional<Focus> PracticePlanner::LeitnerFocus(double now_days) const {
  const std::string* due = nullptr;
  const std::string* first_new = nullptr;
  double earliest = 0;
  for (const std::string& key : candidates_) {
    const auto it = boxes_.find(key);
    if (it == boxes_.end()) {
      if (first_new == nullptr) first_new = &key;
    } else if (due == nullptr || it->second.due < earliest) {
      due = &key;
      earliest = it->second.due;
    }
  }
  if (due != nullptr && earliest <= now_days) return Focus{*due, FocusReason::kOverdue};
  if (first_new != nullptr && NewItemsToday(memory_, now_days) < kRules.new_per_day) {
    return Focus{*first_new, FocusReason::kNew};
  }
  if (due != nullptr) return Focus{*due, FocusReason::kLeastRecalled};
  if (first_new != nullptr) return Focus{*first_new, FocusReason::kNew};
  return std::nullopt;
}

const PlannedProblem* PracticePlanner::Partnered(const std::string& focus, double now_days) const {
  const auto place = item_place_.find(focus);
  if (place == item_place_.end()) return nullptr;
  std::vector<double> known(item_keys_.size());
  for (std::size_t i = 0; i < item_keys_.size(); ++i) {
    known[i] = Known(memory_, item_keys_[i], now_days);
    // An item failed earlier today was just shown: known, and due to come back.
    const ItemState* s = memory_.Find(item_keys_[i]);
    if (s != nullptr && FailedAndWaited(memory_, *s, now_days, kRules))
      known[i] = kDesiredRetention;
  }
  std::vector<const PlannedProblem*> best;
  double best_known = -2;
  for (std::size_t n = 0; n < problems_.size(); ++n) {
    const std::vector<int>& items = problem_items_[n];
    if (std::find(items.begin(), items.end(), place->second) == items.end()) continue;
    const PlannedProblem& p = problems_[n];
    if (p.formula == last_formula_) continue;
    double partners = 1;
    for (const int i : items) {
      if (i != place->second) partners = std::min(partners, known[static_cast<std::size_t>(i)]);
    }
    // Partners all known are best, and among them those nearest their review, so that the
    // problem reviews them too while testing one thing; otherwise the best known.
    const double score = partners >= kDesiredRetention ? 2 - partners : partners;
    // Partners as good as the best, within a margin, are drawn among at random.
    if (score > best_known + 0.02) {
      best.clear();
      best_known = score;
    }
    if (score >= best_known - 0.02) best.push_back(&p);
  }
  if (best.empty()) return nullptr;
  return best[static_cast<std::size_t>(RangedRandDemo(0, static_cast<unsigned>(best.size() - 1)))];
}

namespace {

// The forgetting most likely to have given the student's reviews, among curves from FSRS's own
// to an exponential and from ten times faster to ten times slower; FSRS's while reviews are few.
Forgetting FitForgetting(const std::vector<SeenReview>& all) {
  Forgetting best;
  std::vector<SeenReview> seen;
  for (const SeenReview& r : all) {
    if (r.elapsed_days >= 0.5) seen.push_back(r);
  }
  if (seen.size() < 30) return best;
  double best_fit = -1e300;
  for (const double shape : {0.1542, 0.3, 0.6, 1.2, 2.5, 5.0}) {
    for (int step = -12; step <= 12; ++step) {
      const Forgetting f{std::pow(10.0, step / 8.0), shape};
      double fit = 0;
      for (const SeenReview& r : seen) {
        const double p = std::clamp(f.Recall(r.elapsed_days, r.stability), 0.01, 0.99);
        fit += std::log(r.passed ? p : 1 - p);
      }
      if (fit > best_fit) {
        best_fit = fit;
        best = f;
      }
    }
  }
  return best;
}

}  // namespace

const Forgetting& PracticePlanner::StudentForgetting() const {
  const std::size_t reviews = memory_.Seen().size();
  if (reviews >= fitted_reviews_ + 25 || (reviews < fitted_reviews_)) {
    forgetting_ = FitForgetting(memory_.Seen());
    fitted_reviews_ = reviews;
  }
  return forgetting_;
}

// What studying each item now adds to its recall a week on, as the student's forgetting has
// it: for one never met, what one study of it leaves; for one met before, the review's expected
// gain, recalled or not, over leaving it; nothing for one failed today and just shown.
std::vector<double> PracticePlanner::Gains(double now_days) const {
  const Forgetting& f = StudentForgetting();
  const Fsrs6& fsrs = memory_.Model();
  // Once the day's pace of new items is reached, a problem with a new item comes last.
  const double first =
      NewItemsToday(memory_, now_days) < kRules.new_per_day
          ? f.Recall(kHorizonDays, fsrs.Next(std::nullopt, 0, Grade::kAgain).stability)
          : -1;
  std::vector<double> gain(item_keys_.size());
  for (std::size_t i = 0; i < item_keys_.size(); ++i) {
    const ItemState* s = memory_.Find(item_keys_[i]);
    if (s == nullptr) {
      gain[i] = first;
      continue;
    }
    if (FailedToday(*s, now_days)) continue;
    const double since = now_days - s->last_review;
    const double elapsed = std::floor(now_days) - std::floor(s->last_review);
    const double p = f.Recall(since, s->memory.stability);
    const double pass = fsrs.Next(s->memory, elapsed, Grade::kGood).stability;
    const double fail = fsrs.Next(s->memory, elapsed, Grade::kAgain).stability;
    gain[i] =
        std::max(0.0, p * f.Recall(kHorizonDays, pass) + (1 - p) * f.Recall(kHorizonDays, fail) -
                          f.Recall(since + kHorizonDays, s->memory.stability));
  }
  return gain;
}

// The problem (among those that hold the item `with`, when given) whose items gain most, that
// item's own gain aside; problems within a margin of the best are drawn among at random.
std::optional<std::size_t> PracticePlanner::MostGain(const std::vector<double>& gain,
                                                     const int* with) const {
  std::vector<std::size_t> best;
  double best_gain = -1;
  for (std::size_t n = 0; n < problems_.size(); ++n) {
    const std::vector<int>& items = problem_items_[n];
    if (problems_[n].formula == last_formula_) continue;
    if (with != nullptr && std::find(items.begin(), items.end(), *with) == items.end()) continue;
    double sum = 0;
    for (const int i : items) {
      if (with == nullptr || i != *with) sum += gain[static_cast<std::size_t>(i)];
    }
    if (sum > best_gain + 0.02) {
      best.clear();
      best_gain = sum;
    }
    if (sum >= best_gain - 0.02) best.push_back(n);
  }
  if (best.empty()) return std::nullopt;
  return best[static_cast<std::size_t>(RangedRandDemo(0, static_cast<unsigned>(best.size() - 1)))];
}

// Weak spots first: a failure that has waited comes back, with the partners that gain most;
// otherwise the problem that gains most, what is new and what is fading together, so that every
// item is met and reviewed when its review adds most.
std::optional<PracticePlanner::Next> PracticePlanner::Adaptive(double now_days) const {
  const std::vector<double> gain = Gains(now_days);
  for (const std::string& key : candidates_) {
    const ItemState* s = memory_.Find(key);
    if (s == nullptr || !FailedAndWaited(memory_, *s, now_days, kRules)) continue;
    const int place = item_place_.at(key);
    if (const std::optional<std::size_t> n = MostGain(gain, &place)) {
      const Focus failed{key, FocusReason::kFailedToday};
      const PracticeItem& item = AsAsked(problems_[*n], item_of_.at(key));
      return Next{&problems_[*n], {failed, item, ReasonLine(failed, item, memory_, now_days)}};
    }
  }
  const std::optional<std::size_t> n = MostGain(gain, nullptr);
  if (!n) return std::nullopt;
  // The reason names the item that gains most.
  int focus = problem_items_[*n].front();
  for (const int i : problem_items_[*n]) {
    if (gain[static_cast<std::size_t>(i)] > gain[static_cast<std::size_t>(focus)]) focus = i;
  }
  const std::string& key = item_keys_[static_cast<std::size_t>(focus)];
  const ItemState* s = memory_.Find(key);
  const Forgetting& f = StudentForgetting();
  const FocusReason reason =
      s == nullptr ? FocusReason::kNew
      : f.Recall(now_days - s->last_review, s->memory.stability) < kDesiredRetention
          ? FocusReason::kOverdue
          : FocusReason::kLeastRecalled;
  const Focus chosen{key, reason};
  const PracticeItem& item = AsAsked(problems_[*n], item_of_.at(key));
  return Next{&problems_[*n], {chosen, item, ReasonLine(chosen, item, memory_, now_days)}};
}

std::optional<PracticePlanner::Next> PracticePlanner::Choose(PracticeMode mode, double now_days) {
  if (mode != PracticeMode::kLeitner) return Adaptive(now_days);
  std::optional<Focus> focus = LeitnerFocus(now_days);
  if (!focus) return std::nullopt;
  const PlannedProblem* problem = Partnered(focus->key, now_days);
  if (problem == nullptr) {
    // Only the problem just posed tests the item: another of the least recalled instead.
    for (const PlannedProblem& p : problems_) {
      if (p.formula != last_formula_) {
        problem = &p;
        break;
      }
    }
    if (problem == nullptr) return std::nullopt;
    focus = Focus{problem->items.front().key, FocusReason::kLeastRecalled};
  }
  const PracticeItem& item = AsAsked(*problem, item_of_.at(focus->key));
  return Next{problem, {*focus, item, ReasonLine(*focus, item, memory_, now_days)}};
}

}  // namespace valtoria
