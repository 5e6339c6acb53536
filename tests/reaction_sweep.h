// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every reaction a book can form: each reactant (each cation row with every anion row it can
// meet, built by the engine's own steps) paired with every other, the products by exchange.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/engine/compound.h"
#include "core/engine/compound_sweep.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_problem.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"

namespace valtoria::testing {

// Loads the book with every ionic category ticked and builds each reactant, weighed.
inline std::vector<ReactionCompound> EveryReactant(int book) {
  StartRun(book, {1, 1, 1, 0, 1, 1, 0, 0});
  std::vector<ReactionCompound> reactants;
  for (const Pairing& p : EveryPairing(State())) {
    ResetProblemState();
    BuildPairing(p);
    ReactionCompound c = ReactantOf(CurrentCompound(State()));
    S42_Weigh_Compound(c);
    reactants.push_back(c);
  }
  return reactants;
}

// The products, each built once: the cation of one reactant with the anion of another.
class ProductCache {
 public:
  explicit ProductCache(const std::vector<ReactionCompound>& reactants) : reactants_(reactants) {}

  const ReactionCompound& Of(std::size_t cation_of, std::size_t anion_of) {
    auto [it, added] = products_.try_emplace({cation_of, anion_of});
    if (added) {
      ReactionProblem p;
      p.compounds[0] = reactants_[cation_of];
      p.compounds[1] = reactants_[anion_of];
      S42_Make_Product(2, 0, 1, p);
      S42_Weigh_Compound(p.compounds[2]);
      it->second = p.compounds[2];
    }
    return it->second;
  }

 private:
  const std::vector<ReactionCompound>& reactants_;
  std::map<std::pair<std::size_t, std::size_t>, ReactionCompound> products_;
};

}  // namespace valtoria::testing
