// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Row layouts of the ion, acid and element tables.
#pragma once

#include <string>

#include "core/state/codes.h"

namespace valtoria {

inline const std::string INIT_CSTRING = "_INIT_CSTRING";

// A default-built row is a cleared row.
struct CationRecord {
  std::string Name = INIT_CSTRING;
  std::string Symbol = INIT_CSTRING;
  int Charge = CHARGE_UNSET;
  int Multi_Charge = MARK_UNSET;
  int PolyAtomic = MARK_UNSET;
  int Weight = -1;  // thousandths
  bool operator==(const CationRecord&) const = default;
};

struct AnionRecord {
  std::string Name = INIT_CSTRING;
  std::string OtherName = INIT_CSTRING;
  unsigned char OtherNameFlg = 0;
  std::string Symbol = INIT_CSTRING;
  int Charge = CHARGE_UNSET;
  int PolyAtomic = MARK_UNSET;
  int Weight = -1;
  bool operator==(const AnionRecord&) const = default;
};

struct AcidRecord {
  std::string Name = INIT_CSTRING;
  std::string Acid = INIT_CSTRING;
  std::string Formula = INIT_CSTRING;
  std::string AnionSymbol = INIT_CSTRING;
  std::string CationSymbol = INIT_CSTRING;
  int NumH = -1;
  int Weight = -1;
  bool operator==(const AcidRecord&) const = default;
};

// A pair a course leaves out, besides the program's own table of pairs that make no compound:
// the cation's formula and charge, the anion's formula.
struct LeftOutPair {
  std::string cation;
  int charge = 0;
  std::string anion;
  bool operator==(const LeftOutPair&) const = default;
};

struct ElementRecord {
  int Weight = 0;
  std::string Symbol;
  bool operator==(const ElementRecord&) const = default;
};

struct CompoundWeight {
  int CpdMw = 0;
  int GivenWt = 0;
  int CalculWt = 0;
  int CalWtMax = 0;
  int CalWtMin = 0;
  int StuInputWt = 0;
  int Unit = 1;
};

struct SmartSearchEntry {
  int iType = TYPE_NOTDEFINED;
  int iIndex = -1;
};

struct PairEntry {
  int iSScat = -1;
  int iSSan = -1;
};

// One cell of the charge table: the numbers that make a neutral compound.
struct CatAnCount {
  int cations = -1;
  int anions = -1;
};

}  // namespace valtoria
