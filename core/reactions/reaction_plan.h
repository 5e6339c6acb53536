// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The next reaction when weak spots come first: two reactants chosen so that a formula the
// level asks for tests the item the memory says is due, the rest of the reaction as well known
// as can be found.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/compound_sweep.h"
#include "core/practice/item_memory.h"
#include "core/practice/practice_focus.h"
#include "core/practice/practice_plan.h"
#include "core/reactions/reaction_level.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

namespace valtoria {

struct PlannedReaction {
  Pairing first;
  Pairing second;
  PlanReason reason;
};

class ReactionPlanner {
 public:
  // Every compound the reactions' search array of `s` can pose as a reactant, at the level; the
  // program state is the same afterwards.
  void SetChoice(const ProgramState& s, const ReactionLevel& level);
  // The item keys the choice can test, in the order new ones are met.
  const std::vector<std::string>& Candidates() const { return candidates_; }

  void Judged(double now_days, const std::vector<ItemOutcome>& outcomes);
  // An item's state kept with its older reviews folded away, before any answer is judged.
  void Restored(const ItemState& state) { memory_.Restore(state); }
  const ItemMemory& Memory() const { return memory_; }

  // The next reaction and why; nothing when the choice poses none. Draws with the program's
  // random generator. Never the reaction posed last.
  std::optional<PlannedReaction> Choose(double now_days);
  // The reactants now on screen, whichever way they were drawn.
  void Posed(const std::string& first_formula, const std::string& second_formula);

 private:
  struct Reactant {
    Pairing pairing;
    CationRecord cation;
    AnionRecord anion;
    std::string formula;
    std::vector<int> items;  // places in keys_
  };
  // The places of the items a reaction of reactants a and b tests.
  std::vector<int> TestedBy(std::size_t a, std::size_t b) const;
  // Two reactants drawn so that the reaction may test the focus; nothing when the draw is no
  // reaction to pose (reactants sharing an ion, an element with itself, the reaction just posed).
  std::optional<std::pair<std::size_t, std::size_t>> Draw(int focus) const;
  std::size_t Any(const std::vector<std::size_t>& among) const;
  int Place(const PracticeItem& item);

  std::vector<Reactant> reactants_;
  // The reactant of each cation and anion pair, for the products of a reaction.
  std::map<std::pair<std::string, std::string>, std::size_t> by_ions_;
  std::map<std::string, std::vector<std::size_t>> by_cation_;
  std::map<std::string, std::vector<std::size_t>> by_anion_;
  // The reactants that test each item.
  std::vector<std::vector<std::size_t>> testing_;
  std::vector<std::string> keys_;
  std::map<std::string, PracticeItem> item_of_;
  std::map<std::string, int> place_of_;
  std::vector<std::string> candidates_;
  bool asks_reactants_ = true;
  bool asks_products_ = true;
  // Items every reaction tests: the coefficients, and the weights at their level.
  std::vector<int> every_reaction_;
  ItemMemory memory_;
  std::string last_first_;
  std::string last_second_;
};

}  // namespace valtoria
