// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/reaction_plan.h"

#include <algorithm>

#include "core/engine/compound.h"
#include "core/engine/no_compound.h"
#include "core/engine/random.h"
#include "core/practice/practice_items.h"

namespace valtoria {

namespace {

// As the naming screen: a failure comes back after three problems, and new items are met at
// most thirty a day.
constexpr FocusRules kRules{3, 30};
// Reactions drawn for each choice; the best of them for its partners is posed.
constexpr int kDraws = 48;

bool Has(const std::vector<int>& places, int place) {
  return std::find(places.begin(), places.end(), place) != places.end();
}

}  // namespace

int ReactionPlanner::Place(const PracticeItem& item) {
  const auto [it, added] = place_of_.try_emplace(item.key, static_cast<int>(keys_.size()));
  if (added) {
    keys_.push_back(item.key);
    item_of_[item.key] = item;
    testing_.emplace_back();
  }
  return it->second;
}

void ReactionPlanner::SetChoice(const ProgramState& s, const ReactionLevel& level) {
  reactants_.clear();
  by_ions_.clear();
  by_cation_.clear();
  by_anion_.clear();
  testing_.clear();
  keys_.clear();
  item_of_.clear();
  place_of_.clear();
  candidates_.clear();
  every_reaction_.clear();
  asks_reactants_ = !level.gives_reactant_formulas;
  asks_products_ = !level.gives_product_formulas;

  const std::vector<Pairing> pairings = EveryPairing(s);
  const std::vector<Compound> compounds = CompoundsOf(s, pairings);
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    const Compound& c = compounds[i];
    // Acids form no double replacement; the reactions' search array holds none.
    if (c.eNameType == NAME_ACID) continue;
    Reactant r{pairings[i], c.sCationSelected, c.sAnionSelected, c.csProgramChemicalFormula, {}};
    const std::size_t n = reactants_.size();
    for (const ItemOutcome& o : NamingOutcomes(c, Activity::kNameToFormula, true, {})) {
      const int place = Place(o.item);
      r.items.push_back(place);
      testing_[static_cast<std::size_t>(place)].push_back(n);
    }
    by_ions_.emplace(std::make_pair(r.cation.Symbol, r.anion.Symbol), n);
    by_cation_[r.cation.Symbol].push_back(n);
    by_anion_[r.anion.Symbol].push_back(n);
    reactants_.push_back(std::move(r));
  }
  // New items in the order of the book's categories, the skills after the ions they need.
  if (asks_reactants_ || asks_products_) {
    for (const bool skills : {false, true}) {
      for (const std::string& key : keys_) {
        const bool is_skill = item_of_[key].kind >= ItemKind::kNumeral;
        if (is_skill == skills) candidates_.push_back(key);
      }
    }
  }
  if (reactants_.size() < 2) return;
  every_reaction_.push_back(Place(CoefficientsItem()));
  if (level.level == REACTION_LEVEL_WEIGHTS) every_reaction_.push_back(Place(WeightsItem()));
  for (const int place : every_reaction_)
    candidates_.push_back(keys_[static_cast<std::size_t>(place)]);
}

void ReactionPlanner::Judged(double now_days, const std::vector<ItemOutcome>& outcomes) {
  memory_.Add(now_days, outcomes);
}

void ReactionPlanner::Posed(const std::string& first_formula, const std::string& second_formula) {
  last_first_ = first_formula;
  last_second_ = second_formula;
}

std::vector<int> ReactionPlanner::TestedBy(std::size_t a, std::size_t b) const {
  std::vector<int> tested = every_reaction_;
  auto add = [&tested](const Reactant& r) {
    for (const int place : r.items) {
      if (!Has(tested, place)) tested.push_back(place);
    }
  };
  const Reactant& ra = reactants_[a];
  const Reactant& rb = reactants_[b];
  if (asks_reactants_) {
    add(ra);
    add(rb);
  }
  if (asks_products_) {
    // A product no reactant is made of (a non-metal with a metal's anion) tests items of its
    // own, which the choice does not count on.
    for (const auto& ions : {std::make_pair(ra.cation.Symbol, rb.anion.Symbol),
                             std::make_pair(rb.cation.Symbol, ra.anion.Symbol)}) {
      const auto product = by_ions_.find(ions);
      if (product != by_ions_.end()) add(reactants_[product->second]);
    }
  }
  return tested;
}

std::size_t ReactionPlanner::Any(const std::vector<std::size_t>& among) const {
  return among[static_cast<std::size_t>(
      RangedRandDemo(0, static_cast<unsigned>(among.size() - 1)))];
}

std::optional<std::pair<std::size_t, std::size_t>> ReactionPlanner::Draw(int focus) const {
  const std::vector<std::size_t>& testing = testing_[static_cast<std::size_t>(focus)];
  std::vector<std::size_t> all(reactants_.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  const std::size_t f = Any(testing.empty() ? all : testing);
  std::size_t a = 0;
  std::size_t b = 0;
  if (asks_reactants_ && (!asks_products_ || RangedRandDemo(0, 1) == 0)) {
    // The focus in a reactant, either side of the plus.
    a = f;
    b = Any(all);
    if (RangedRandDemo(0, 1) == 1) std::swap(a, b);
  } else {
    // The focus in the first product: the cation of one reactant with the anion of the other.
    a = Any(by_cation_.at(reactants_[f].cation.Symbol));
    b = Any(by_anion_.at(reactants_[f].anion.Symbol));
  }
  const Reactant& ra = reactants_[a];
  const Reactant& rb = reactants_[b];
  // Reactants sharing an ion would give themselves back: nothing is exchanged.
  if (ra.cation.Symbol == rb.cation.Symbol || ra.anion.Symbol == rb.anion.Symbol ||
      MakesNoCompound(ra.cation, rb.anion) || MakesNoCompound(rb.cation, ra.anion)) {
    return std::nullopt;
  }
  const bool last = (ra.formula == last_first_ && rb.formula == last_second_) ||
                    (ra.formula == last_second_ && rb.formula == last_first_);
  if (last) return std::nullopt;
  return std::make_pair(a, b);
}

std::optional<PlannedReaction> ReactionPlanner::Choose(double now_days) {
  if (reactants_.size() < 2 || candidates_.empty()) return std::nullopt;
  const std::optional<Focus> focus =
      NextFocus(memory_, candidates_, now_days, NewItemsToday(memory_, now_days), kRules);
  if (!focus) return std::nullopt;
  const int place = place_of_.at(focus->key);

  std::vector<double> known(keys_.size());
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const ItemState* s = memory_.Find(keys_[i]);
    // One never met counts as forgotten.
    known[i] = s == nullptr ? -1 : memory_.Recall(keys_[i], now_days);
    if (s == nullptr || !FailedToday(*s, now_days)) continue;
    // A failure comes back as the focus once a few problems came between, not before as a
    // partner, which would spend its return early.
    known[i] = FailedAndWaited(memory_, *s, now_days, kRules) ? kDesiredRetention : -2;
  }
  std::vector<std::pair<std::size_t, std::size_t>> best;
  double best_score = -3;
  for (int draw = 0; draw < kDraws; ++draw) {
    const std::optional<std::pair<std::size_t, std::size_t>> pair = Draw(place);
    if (!pair) continue;
    const std::vector<int> tested = TestedBy(pair->first, pair->second);
    if (!Has(tested, place)) continue;
    double partners = 1;
    for (const int i : tested) {
      if (i != place) partners = std::min(partners, known[static_cast<std::size_t>(i)]);
    }
    // As the naming screen: partners all known are best, those nearest their review first;
    // otherwise the best known, within a margin drawn among at random.
    const double score = partners >= kDesiredRetention ? 2 - partners : partners;
    if (score > best_score + 0.02) {
      best.clear();
      best_score = score;
    }
    if (score >= best_score - 0.02) best.push_back(*pair);
  }
  if (best.empty()) return std::nullopt;
  const auto [a, b] =
      best[static_cast<std::size_t>(RangedRandDemo(0, static_cast<unsigned>(best.size() - 1)))];
  const PracticeItem& item = item_of_.at(focus->key);
  return PlannedReaction{reactants_[a].pairing,
                         reactants_[b].pairing,
                         {*focus, item, ReasonLine(*focus, item, memory_, now_days)}};
}

}  // namespace valtoria
