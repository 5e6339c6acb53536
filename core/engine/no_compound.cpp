// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/no_compound.h"

#include <array>
#include <string_view>

#include "core/state/categories.h"

namespace valtoria {

namespace {

// Checked against N. N. Greenwood and A. Earnshaw, Chemistry of the Elements, 2nd ed.
// (Butterworth-Heinemann, 1997): the chapters of each element list its hydrides, halides and
// oxides, and the redox chemistry of the ions.
constexpr std::array<NoCompound, 44> kNoCompounds = {{
    // Nitrogen (2) makes NO alone; NH2 and NF2 are radicals, NCl2, NBr2 and NI2 unknown.
    {"N", 2, "H"},
    {"N", 2, "F"},
    {"N", 2, "Cl"},
    {"N", 2, "Br"},
    {"N", 2, "I"},
    // Sulfur (4): SF4, SCl4 and SO2; no SH4, SBr4 or SI4.
    {"S", 4, "H"},
    {"S", 4, "Br"},
    {"S", 4, "I"},
    // The (6) non-metals make a hexafluoride and a trioxide, nothing else of these.
    {"S", 6, "H"},
    {"S", 6, "Cl"},
    {"S", 6, "Br"},
    {"S", 6, "I"},
    {"Se", 6, "H"},
    {"Se", 6, "Cl"},
    {"Se", 6, "Br"},
    {"Se", 6, "I"},
    {"Xe", 6, "H"},
    {"Xe", 6, "Cl"},
    {"Xe", 6, "Br"},
    {"Xe", 6, "I"},
    // Iodine (5): IF5 and I2O5.
    {"I", 5, "H"},
    {"I", 5, "Cl"},
    {"I", 5, "Br"},
    // Phosphorus (5): PF5, PCl5, PBr5 and P2O5; no PH5 or PI5.
    {"P", 5, "H"},
    {"P", 5, "I"},
    // The cation oxidises the anion (Cu2+ and I- give CuI and I2).
    {"Cu", 2, "I"},
    {"Fe", 3, "I"},
    {"Co", 3, "I"},
    {"Co", 3, "Br"},
    {"Pb", 4, "I"},
    {"Pb", 4, "Br"},
    // The anion oxidises the cation, as in the titrations with permanganate and dichromate.
    {"Fe", 2, "MnO4"},
    {"Fe", 2, "Cr2O7"},
    {"Sn", 2, "MnO4"},
    {"Sn", 2, "Cr2O7"},
    {"Cu", 1, "MnO4"},
    {"Cu", 1, "Cr2O7"},
    {"Mn", 2, "MnO4"},
    // The oxide and the hydride take the proton: ammonia and water, ammonia and hydrogen.
    {"NH4", 1, "O"},
    {"NH4", 1, "H"},
    // PbO2, SnO2, MnO2 and CoO2 are the (IV) oxides; no (II) peroxide of these exists.
    {"Pb", 2, "O2"},
    {"Sn", 2, "O2"},
    {"Mn", 2, "O2"},
    {"Co", 2, "O2"},
}};

template <typename Row>
const Row* RowOf(const Table<Row>& table, int max_row, int row) {
  return row >= 0 && row <= max_row && row < kTableRows ? &table[static_cast<std::size_t>(row)]
                                                        : nullptr;
}

}  // namespace

bool MakesNoCompound(const CationRecord& cation, const AnionRecord& anion) {
  // "Hydrogen monohydride", "iodine pentaiodide".
  if (cation.Symbol == anion.Symbol) return true;
  for (const NoCompound& pair : kNoCompounds) {
    if (cation.Symbol == pair.cation && cation.Charge == pair.charge &&
        anion.Symbol == pair.anion) {
      return true;
    }
  }
  // And those the course leaves out.
  for (const LeftOutPair& pair : State().sLeftOutPairs) {
    if (cation.Symbol == pair.cation && cation.Charge == pair.charge &&
        anion.Symbol == pair.anion) {
      return true;
    }
  }
  return false;
}

const CationRecord* CationAt(const ProgramState& s, const SmartSearchEntry& entry) {
  switch (entry.iType) {
    case TYPE_CATION_SINGLE:
      return RowOf(s.sCationSingle, s.iMaxCationSingle, entry.iIndex);
    case TYPE_CATION_HARDER:
      return RowOf(s.sCationHarder, s.iMaxCationHarder, entry.iIndex);
    case TYPE_CATION_MULTI:
      return RowOf(s.sCationMulti, s.iMaxCationMulti, entry.iIndex);
    case TYPE_CATION_NONMETAL:
      return RowOf(s.sCationNonMetal, s.iMaxCationNonMetal, entry.iIndex);
    default:
      return nullptr;
  }
}

const AnionRecord* AnionAt(const ProgramState& s, const SmartSearchEntry& entry) {
  switch (entry.iType) {
    case TYPE_ANION_SIMPLE:
      return RowOf(s.sAnionSimple, s.iMaxAnionSimple, entry.iIndex);
    case TYPE_ANION_HARDER:
      return RowOf(s.sAnionHarder, s.iMaxAnionHarder, entry.iIndex);
    default:
      return nullptr;
  }
}

}  // namespace valtoria
