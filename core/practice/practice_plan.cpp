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

// Items met for the first time in a day, at most: enough that every ion of a book is met within
// a week of daily practice, few enough that the day's failures can still come back.
constexpr FocusRules kRules{3, 30};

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

const PlannedProblem* PracticePlanner::Partnered(const std::string& focus, double now_days,
                                                 const std::string* with) const {
  const auto place = item_place_.find(focus);
  if (place == item_place_.end()) return nullptr;
  const auto with_place = with != nullptr ? item_place_.find(*with) : item_place_.end();
  if (with != nullptr && with_place == item_place_.end()) return nullptr;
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
    if (with != nullptr &&
        std::find(items.begin(), items.end(), with_place->second) == items.end()) {
      continue;
    }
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

std::optional<PracticePlanner::Next> PracticePlanner::AlongWith(const Focus& failed,
                                                                double now_days) const {
  std::vector<std::string> others;
  for (const std::string& key : candidates_) {
    const ItemState* s = memory_.Find(key);
    if (s == nullptr || !FailedAndWaited(memory_, *s, now_days, kRules)) others.push_back(key);
  }
  // The next item due that shares a compound with the failed one: a cation rides with an anion.
  while (!others.empty()) {
    const std::optional<Focus> next =
        NextFocus(memory_, others, now_days, NewItemsToday(memory_, now_days), kRules);
    if (!next) return std::nullopt;
    if (const PlannedProblem* problem = Partnered(next->key, now_days, &failed.key)) {
      const PracticeItem& item = item_of_.at(failed.key);
      const PracticeItem& other = item_of_.at(next->key);
      return Next{problem,
                  {failed, item,
                   ReasonLine(failed, item, memory_, now_days) + "; " +
                       ReasonLine(*next, other, memory_, now_days)}};
    }
    others.erase(std::find(others.begin(), others.end(), next->key));
  }
  return std::nullopt;
}

std::optional<PracticePlanner::Next> PracticePlanner::Choose(PracticeMode mode, double now_days) {
  std::optional<Focus> focus;
  if (mode == PracticeMode::kLeitner) {
    focus = LeitnerFocus(now_days);
  } else {
    focus = NextFocus(memory_, candidates_, now_days, NewItemsToday(memory_, now_days), kRules);
    if (focus && focus->reason == FocusReason::kFailedToday) {
      if (auto both = AlongWith(*focus, now_days)) return both;
    }
  }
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
  const PracticeItem& item = item_of_.at(focus->key);
  return Next{problem, {*focus, item, ReasonLine(*focus, item, memory_, now_days)}};
}

}  // namespace valtoria
