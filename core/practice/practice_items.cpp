// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/practice/practice_items.h"

namespace valtoria {

namespace {

const char* DirectionWord(Activity direction) {
  return direction == Activity::kFormulaToName ? "formula-to-name" : "name-to-formula";
}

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

PracticeItem Skill(ItemKind kind) {
  for (const FixedSkill& s : kFixedSkills) {
    if (s.kind == kind) return {kind, s.key, s.label};
  }
  return {kind, "", ""};
}

// The item and the faults that fail it.
struct Used {
  PracticeItem item;
  Faults failed_by;
};

std::vector<Used> IonicItems(const Compound& c, Activity direction) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  std::vector<Used> used = {
      {Item(ItemKind::kCation, "cation", cat.Symbol, direction, c.csCompleteCationName),
       {Fault::kCation}},
      {Item(ItemKind::kAnion, "anion", an.Symbol, direction, c.csCompleteAnionName),
       {Fault::kAnion}},
  };
  if (cat.Multi_Charge == MARK_YES) {
    used.push_back(
        {Skill(ItemKind::kNumeral, "numeral " + cat.Symbol, "the Roman numeral of " + cat.Name),
         {Fault::kNumeral}});
  }
  if (c.iNumCatInFormula > 1 || c.iNumAnInFormula > 1) {
    used.push_back({Skill(ItemKind::kSubscripts), {Fault::kSubscript}});
  }
  const bool parentheses = (cat.PolyAtomic == MARK_YES && c.iNumCatInFormula > 1) ||
                           (an.PolyAtomic == MARK_YES && c.iNumAnInFormula > 1);
  if (parentheses) {
    used.push_back({Skill(ItemKind::kParentheses), {Fault::kSubscript}});
  }
  return used;
}

std::vector<Used> NonMetalItems(const Compound& c, Activity direction) {
  return {
      {Item(ItemKind::kNonMetal, "non-metal", c.sCationSelected.Symbol, direction,
            c.sCationSelected.Name),
       {Fault::kCation}},
      {Item(ItemKind::kAnion, "anion", c.sAnionSelected.Symbol, direction, c.csCompleteAnionName),
       {Fault::kAnion}},
      {Skill(ItemKind::kPrefixes), {Fault::kSubscript}},
  };
}

std::vector<Used> AcidItems(const Compound& c, Activity direction) {
  const AcidRecord& acid = c.sAcidSelected;
  return {
      {Item(ItemKind::kAcid, "acid", acid.Formula, direction, acid.Name),
       {Fault::kCation, Fault::kAnion, Fault::kSubscript}},
      {Skill(ItemKind::kAcidNames), {Fault::kAnion}},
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

std::vector<ItemOutcome> NamingOutcomes(const Compound& c, Activity direction, bool accepted,
                                        Faults faults) {
  std::vector<ItemOutcome> outcomes;
  if (!accepted && faults.Has(Fault::kKindOfAnswer)) return outcomes;
  bool any_failed = false;
  for (const Used& u : ItemsOf(c, direction)) {
    const bool failed = !accepted && (u.failed_by.Bits() & faults.Bits()) != 0;
    any_failed = any_failed || failed;
    outcomes.push_back({u.item, !failed});
  }
  // A wrong answer that points at no item says nothing of what is remembered.
  if (!accepted && !any_failed) outcomes.clear();
  return outcomes;
}

PracticeItem CoefficientsItem() {
  return Skill(ItemKind::kCoefficients);
}

PracticeItem WeightsItem() {
  return Skill(ItemKind::kWeights);
}

}  // namespace valtoria
