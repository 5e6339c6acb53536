// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every compound a book can form, built through the engine's own steps one after another.
#pragma once

#include <functional>
#include <string>

#include "core/engine/compound_sweep.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"

namespace valtoria::testing {

// Loads the book with every category ticked, then for each cation location and each anion it
// can meet (or each acid) builds the compound into the program state and calls `visit` with
// a label of the pairing. Stops early when `visit` returns false.
inline void ForEveryCompound(int book, const std::function<bool(const std::string&)>& visit) {
  StartRun(book, kAllTicked);
  for (const Pairing& p : EveryPairing(State())) {
    BuildPairing(p);
    std::string at =
        "book " + std::to_string(book) + " cation location " + std::to_string(p.cation_loc);
    if (p.anion_loc >= 0) at += " anion " + std::to_string(p.anion_loc);
    if (!visit(at)) return;
  }
}

// Builds the first compound of the book with this formula and kind of name into the program
// state; false when the book has none.
inline bool BuildCompound(int book, const std::string& formula, int name_type) {
  bool found = false;
  ForEveryCompound(book, [&](const std::string&) {
    found = State().csProgramChemicalFormula == formula && State().eNameType == name_type;
    return !found;
  });
  return found;
}

}  // namespace valtoria::testing
