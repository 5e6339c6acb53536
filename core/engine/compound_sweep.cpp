// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/compound_sweep.h"

#include <utility>

#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/engine/no_compound.h"
#include "core/engine/smart_search.h"
#include "core/state/categories.h"

namespace valtoria {

namespace {

// The engine builds in the one program state; the sweep borrows it and gives it back whole.
class BorrowedState {
 public:
  // Saves the current state before anything is overwritten. When `book` is the program state
  // itself there is nothing to copy in, and the caller works on the state in place.
  explicit BorrowedState(const ProgramState& book) : saved_(State()) {
    if (&book != &State()) State() = book;
  }
  // Runs on every way out of the scope, an exception included. Nested borrows unwind in reverse
  // order, each restoring what it found.
  ~BorrowedState() { State() = std::move(saved_); }
  BorrowedState(const BorrowedState&) = delete;
  BorrowedState& operator=(const BorrowedState&) = delete;

 private:
  ProgramState saved_;
};

}  // namespace

int CationTypeOfCode(int code) {
  switch (code) {
    case TYPE_CATION_SINGLE:
    case TYPE_CATION_HARDER:
      return CATION_TYPE_I;
    case TYPE_CATION_MULTI:
      return CATION_TYPE_II;
    case TYPE_CATION_NONMETAL:
      return CATION_NONMETAL;
    // Any code not listed above counts as an acid, so callers must pass a code from the cation
    // list.
    default:
      return CATION_ACID;
  }
}

std::vector<Pairing> EveryPairing(const ProgramState& s) {
  std::vector<Pairing> pairings;
  for (int loc = 0; loc <= s.iSSSMaxCation_Loc; ++loc) {
    const int type = CationTypeOfCode(s.sCations[loc].iType);
    if (type == CATION_ACID) {
      // An acid carries its own anion, so it gives exactly one pairing, with -1 for the anion.
      pairings.push_back({loc, -1});
      continue;
    }
    const bool nonmetal = type == CATION_NONMETAL;
    // For a non-metal, `an` is a row of sAnionNonMetal; otherwise it is a location in sAnions.
    // Both limits are last indexes, so -1 means an empty list.
    const int last_anion = nonmetal ? s.iMaxAnionNonMetal : s.iiSSSMaxAnion_Loc;
    const CationRecord* cation = CationAt(s, s.sCations[loc]);
    for (int an = 0; an <= last_anion; ++an) {
      // As the draw: only pairs that make a compound.
      const AnionRecord* anion = nonmetal ? &s.sAnionNonMetal[an] : AnionAt(s, s.sAnions[an]);
      // A row that cannot be found does not drop the pair; only a known pair that makes no
      // compound is skipped.
      if (cation != nullptr && anion != nullptr && MakesNoCompound(*cation, *anion)) continue;
      pairings.push_back({loc, an});
    }
  }
  return pairings;
}

void BuildPairing(const Pairing& p) {
  const int cation_loc = p.cation_loc;
  const int anion_loc = p.anion_loc;
  ProgramState& s = State();
  // Copied before the reset, and the picks are written after it, so neither depends on what the
  // reset leaves behind.
  const SmartSearchEntry entry = s.sCations[cation_loc];
  ResetProblemState();
  s.iSScat = cation_loc;
  s.icat = entry.iIndex;
  s.tCationType = CationTypeOfCode(entry.iType);
  if (s.tCationType == CATION_ACID) {
    Build_Chemical_Name_Acid();
  } else {
    s.iSSan = anion_loc;
    // Location 2 means row 2 for a non-metal, but the row held in sAnions[2].iIndex for a metal.
    s.ian = s.tCationType == CATION_NONMETAL ? anion_loc : s.sAnions[anion_loc].iIndex;
    Build_Chemical_Name_Cation();
    Build_Chemical_Name_Anion();
    Build_Compound_Name();
  }
  // Must come last: it reads the name type, the selected records and the ion counts, none of which
  // are set in this function.
  Calculate_Chemical_Formula();
}

std::vector<Compound> CompoundsOf(const ProgramState& s, const std::vector<Pairing>& pairings) {
  const BorrowedState borrowed(s);
  std::vector<Compound> compounds;
  compounds.reserve(pairings.size());
  for (const Pairing& p : pairings) {
    BuildPairing(p);
    compounds.push_back(CurrentCompound(State()));
  }
  return compounds;
}

std::vector<Compound> EveryCompound(const ProgramState& book) {
  const BorrowedState borrowed(book);
  ProgramState& s = State();
  CategoryFlags all;
  all.fill(1);
  // The ticks are changed only in the borrowed state, so the user's own come back on return.
  SetCategoryFlags(s, all);
  SetupSmartSearchArray();

  std::vector<Compound> compounds;
  // The list is complete before the first compound is built, so building cannot disturb the walk
  // over the search array.
  for (const Pairing& p : EveryPairing(s)) {
    BuildPairing(p);
    compounds.push_back(CurrentCompound(s));
  }
  return compounds;
}

std::vector<Compound> EveryCompound(const Course& course) {
  // Needed although the call below borrows too: the inner borrow only goes back to the loaded
  // course, this one to the caller's state.
  const BorrowedState borrowed(State());
  LoadCourseTables(course);
  return EveryCompound(State());
}

namespace {

bool TakesPart(const Compound& c, CourseCategory category, const CourseRow& row) {
  // The tests below rely on the order of CourseCategory: cations first, then anions, then acids.
  const int code = NameOf(category).code;
  if (category <= CourseCategory::kCationNonMetal) {
    // The symbol alone is not enough, since Fe with charge 2 and Fe with charge 3 are different
    // rows.
    return c.cation_category == code && c.sCationSelected.Symbol == row.formula &&
           c.sCationSelected.Charge == row.charge;
  }
  if (category == CourseCategory::kAnionNonMetal) {
    return c.tCationType == CATION_NONMETAL && c.sAnionSelected.Symbol == row.formula;
  }
  if (category >= CourseCategory::kAcidCommon) {
    return c.cation_category == code && c.sAcidSelected.Formula == row.formula;
  }
  return c.anion_category == code && c.sAnionSelected.Symbol == row.formula;
}

}  // namespace

std::vector<Compound> CompoundsOfRow(const Course& course, CourseCategory category,
                                     const CourseRow& row) {
  std::vector<Compound> all = EveryCompound(course);
  std::erase_if(all, [&](const Compound& c) { return !TakesPart(c, category, row); });
  return all;
}

}  // namespace valtoria
