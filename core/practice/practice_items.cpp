// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/practice_items.h"

#include <set>

#include "core/engine/compound_sweep.h"

namespace valtoria {

namespace {

// The word becomes part of the stored item key. Any direction but kFormulaToName counts as
// name-to-formula.
const char* DirectionWord(Activity direction) {
  return direction == Activity::kFormulaToName ? "formula-to-name" : "name-to-formula";
}

// Builds keys such as "anion Cl name-to-formula", so each direction is remembered apart. The label
// is not in the key: two items with different labels can still be the same item.
PracticeItem Item(ItemKind kind, const char* what, const std::string& id, Activity direction,
                  const std::string& label) {
  return {kind, std::string(what) + " " + id + " " + DirectionWord(direction), label};
}

// A skill is the same item in both directions.
PracticeItem Skill(ItemKind kind, const std::string& key, const std::string& label) {
  return {kind, key, label};
}

// The skills that need no ion to name them. Their keys are stored in the record.
struct FixedSkill {
  ItemKind kind;
  const char* key;
  const char* label;
};
constexpr FixedSkill kFixedSkills[] = {
    {ItemKind::kSubscripts, "subscripts", "subscripts from charges"},
    {ItemKind::kParentheses, "parentheses", "parentheses around a polyatomic ion"},
    {ItemKind::kPrefixes, "prefixes", "the counting prefixes"},
    {ItemKind::kAcidNames, "acid names", "acid names"},
    {ItemKind::kCoefficients, "coefficients", "balancing coefficients"},
    {ItemKind::kWeights, "weights", "formula weights"},
};

// Looks the kind up in kFixedSkills. The kinds passed to it in these functions all have a row
// there; a numeral needs its cation's symbol and goes through the other overload.
PracticeItem Skill(ItemKind kind) {
  for (const FixedSkill& s : kFixedSkills) {
    if (s.kind == kind) return {kind, s.key, s.label};
  }
  return {kind, "", ""};
}

// An item the answer used.
struct Used {
  PracticeItem item;
};

// The two ions are used by any ionic compound; the skills are added only where this compound calls
// for them, so that an answer is no evidence for a skill it did not need.
std::vector<Used> IonicItems(const Compound& c, Activity direction) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  std::vector<Used> used = {
      {
          Item(ItemKind::kCation, "cation", cat.Symbol, direction, c.csCompleteCationName),
      },
      {
          Item(ItemKind::kAnion, "anion", an.Symbol, direction, c.csCompleteAnionName),
      },
  };
  // The symbol in the key gives each such cation a numeral item of its own, shared by both
  // directions.
  if (cat.Multi_Charge == MARK_YES) {
    used.push_back({
        Skill(ItemKind::kNumeral, "numeral " + cat.Symbol, "the Roman numeral of " + cat.Name),
    });
  }
  // Calcium chloride, with counts 1 and 2, tests subscripts; sodium chloride, with 1 and 1, does
  // not.
  if (c.iNumCatInFormula > 1 || c.iNumAnInFormula > 1) {
    used.push_back({Skill(ItemKind::kSubscripts)});
  }
  // The polyatomic ion itself must occur more than once: calcium hydroxide, Ca(OH)2, qualifies,
  // but sodium sulfate, Na2SO4, does not, as only its sodium is repeated. Parentheses therefore
  // come together with the subscripts item.
  const bool parentheses = (cat.PolyAtomic == MARK_YES && c.iNumCatInFormula > 1) ||
                           (an.PolyAtomic == MARK_YES && c.iNumAnInFormula > 1);
  if (parentheses) {
    used.push_back({Skill(ItemKind::kParentheses)});
  }
  return used;
}

// The first element sits in the cation's fields but gets a "non-metal" key, apart from any cation
// item. The anion's key is built as in IonicItems, so both kinds of compound review the same anion
// item.
std::vector<Used> NonMetalItems(const Compound& c, Activity direction) {
  return {
      {
          Item(ItemKind::kNonMetal, "non-metal", c.sCationSelected.Symbol, direction,
               c.sCationSelected.Name),
      },
      {
          Item(ItemKind::kAnion, "anion", c.sAnionSelected.Symbol, direction,
               c.csCompleteAnionName),
      },
      {Skill(ItemKind::kPrefixes)},
  };
}

// The acid is one item keyed by its formula, not split into ions, so answers on acids leave the
// anion items untouched.
std::vector<Used> AcidItems(const Compound& c, Activity direction) {
  const AcidRecord& acid = c.sAcidSelected;
  return {
      {
          Item(ItemKind::kAcid, "acid", acid.Formula, direction, acid.Name),
      },
      {Skill(ItemKind::kAcidNames)},
  };
}

std::vector<Used> ItemsOf(const Compound& c, Activity direction) {
  switch (c.eNameType) {
    case NAME_ACID:
      return AcidItems(c, direction);
    case NAME_TYPE_III:
      return NonMetalItems(c, direction);
    default:
      return IonicItems(c, direction);
  }
}

}  // namespace

// One fault can fail several items of an answer: kSubscript fails both the subscripts and the
// parentheses item where a compound uses both.
Faults FailedBy(ItemKind kind) {
  switch (kind) {
    case ItemKind::kCation:
    case ItemKind::kNonMetal:
      return {Fault::kCation};
    case ItemKind::kAnion:
    case ItemKind::kAcidNames:
      return {Fault::kAnion};
    // The acid is remembered whole, so a fault in any of its parts fails it, while the acid names
    // skill above fails only by kAnion.
    case ItemKind::kAcid:
      return {Fault::kCation, Fault::kAnion, Fault::kSubscript};
    case ItemKind::kNumeral:
      return {Fault::kNumeral};
    case ItemKind::kSubscripts:
    case ItemKind::kParentheses:
    case ItemKind::kPrefixes:
      return {Fault::kSubscript};
    case ItemKind::kCoefficients:
      return {Fault::kCoefficients};
    case ItemKind::kWeights:
      return {Fault::kWeights};
  }
  return {};
}

// Each compound is treated as answered correctly, since an accepted answer yields every item it
// uses; the outcomes themselves are dropped.
std::vector<PracticeItem> CourseItems(const ProgramState& book) {
  std::vector<PracticeItem> items;
  std::set<std::string> seen;
  auto add = [&](const PracticeItem& item) {
    // insert reports true only for a key not yet seen, so an item keeps the place and label of its
    // first appearance.
    if (seen.insert(item.key).second) items.push_back(item);
  };
  const std::vector<Compound> compounds = EveryCompound(book);
  for (const Activity direction : {Activity::kNameToFormula, Activity::kFormulaToName}) {
    for (const Compound& c : compounds) {
      for (const ItemOutcome& o : NamingOutcomes(c, direction, true, {})) add(o.item);
    }
  }
  // ItemsOf yields neither of these two for any compound, so they are added by hand.
  add(CoefficientsItem());
  add(WeightsItem());
  return items;
}

std::vector<ItemOutcome> NamingOutcomes(const Compound& c, Activity direction, bool accepted,
                                        Faults faults, const std::string& written_anion) {
  std::vector<ItemOutcome> outcomes;
  // With no outcomes, ItemMemory::Add returns before it counts the answer, so this one does not
  // advance the gap after a failure either.
  if (!accepted && faults.Has(Fault::kKindOfAnswer)) return outcomes;
  // Tells a wrong answer that failed an item from one whose faults match none. A kNumeral fault on
  // a cation without a numeral item, for example, would otherwise record every item as passed.
  bool any_failed = false;
  for (const Used& u : ItemsOf(c, direction)) {
    // The item fails when its kind and the answer share at least one fault bit; for an accepted
    // answer the faults are ignored.
    const bool failed = !accepted && (FailedBy(u.item.kind).Bits() & faults.Bits()) != 0;
    any_failed = any_failed || failed;
    // A kAnion fault fails the acid names skill as well, but only an anion item carries what was
    // written instead.
    const bool in_its_place = failed && u.item.kind == ItemKind::kAnion;
    outcomes.push_back({u.item, !failed, in_its_place ? written_anion : std::string()});
  }
  // A wrong answer that points at no item says nothing of what is remembered.
  if (!accepted && !any_failed) outcomes.clear();
  return outcomes;
}

// Key and label come from the fixed table, so every call gives the same item and all reactions
// share one memory of it.
PracticeItem CoefficientsItem() {
  return Skill(ItemKind::kCoefficients);
}

PracticeItem WeightsItem() {
  return Skill(ItemKind::kWeights);
}

}  // namespace valtoria
