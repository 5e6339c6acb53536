// Every compound a book can form, built through the engine's own steps one after another.
#pragma once

#include <functional>
#include <string>

#include "data/program_state.h"
#include "engine/compound_name.h"
#include "engine/formula.h"
#include "tests/engine_test_support.h"

namespace valtoria::testing {

// Loads the book with every category ticked, then for each cation location and each anion it
// can meet (or each acid) builds the compound into the program state and calls `visit` with
// a label of the pairing. Stops early when `visit` returns false.
inline void ForEveryCompound(int book, const std::function<bool(const std::string&)>& visit) {
  StartRun(book, kAllTicked);
  ProgramState& s = State();
  for (int loc = 0; loc <= s.iSSSMaxCation_Loc; ++loc) {
    const SmartSearchEntry entry = s.sCations[loc];
    const std::string at =
        "book " + std::to_string(book) + " cation location " + std::to_string(loc);
    if (entry.iType == TYPE_ACID_COMMON || entry.iType == TYPE_ACID_HARDER) {
      ResetProblemState();
      s.iSScat = loc;
      s.icat = entry.iIndex;
      s.tCationType = CATION_ACID;
      Build_Chemical_Name_Acid();
      Calculate_Chemical_Formula();
      if (!visit(at)) return;
      continue;
    }
    const bool nonmetal = entry.iType == TYPE_CATION_NONMETAL;
    const int last_anion = nonmetal ? s.iMaxAnionNonMetal : s.iiSSSMaxAnion_Loc;
    for (int an = 0; an <= last_anion; ++an) {
      ResetProblemState();
      s.iSScat = loc;
      s.icat = entry.iIndex;
      s.tCationType = CationTypeFor(entry.iType);
      s.iSSan = an;
      s.ian = nonmetal ? an : s.sAnions[an].iIndex;
      Build_Chemical_Name_Cation();
      Build_Chemical_Name_Anion();
      Build_Compound_Name();
      Calculate_Chemical_Formula();
      if (!visit(at + " anion " + std::to_string(an))) return;
    }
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
