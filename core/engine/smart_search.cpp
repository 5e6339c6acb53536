// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/smart_search.h"

#include "core/engine/compound.h"
#include "core/engine/engine_errors.h"
#include "core/engine/no_compound.h"
#include "core/engine/random.h"
#include "core/state/categories.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Up to this many cation locations every pair may come again at once; the ring of recent
// pairs only applies to a wider choice.
constexpr int kLastLocationWithoutPairCheck = 12;

// The check number is added as a single character, so it must stay between 0 and 9.
[[noreturn]] void ReportOverflow(const std::string& error_prefix, int check, const char* detail) {
  std::string& work = State().csWork;
  work = error_prefix;
  work += static_cast<char>('0' + check);
  work += detail;
  ReportFatalError(work);
}

// Adds rows 0 to max_row of one category behind the entries already there. A max_row of -1 adds
// nothing. last_location is the index of the last filled entry and moves with each one added.
template <typename Entries>
void AppendCategory(Entries& entries, int& last_location, int code, int max_row,
                    const std::string& error_prefix, int check, const char* detail) {
  const int length = static_cast<int>(entries.size());
  for (int row = 0; row <= max_row; ++row) {
    // Tested before the write, so a list may be filled to its very last element but never past it.
    if (last_location + 1 >= length) ReportOverflow(error_prefix, check, detail);
    ++last_location;
    entries[last_location] = SmartSearchEntry{code, row};
  }
}

// The anion location for the cation drawn: one that makes a compound with it (no_compound.h),
// and not the last one drawn, unless only the last one makes a compound with it (nitrogen (2):
// the oxide alone), when that rule gives way for this draw. Where no anion makes a compound the
// draw is as if no pair were left out.
template <typename AnionAtLocation>
int DrawAnionLocation(int last_location, int last_drawn, const CationRecord* cation,
                      AnionAtLocation anion_at) {
  auto makes_a_compound = [&](int location) {
    const AnionRecord* anion = anion_at(location);
    // A row that cannot be found counts as making a compound, so it never blocks a draw.
    return cation == nullptr || anion == nullptr || !MakesNoCompound(*cation, *anion);
  };
  // `any` tells whether some location makes a compound, `another` whether one besides the last
  // drawn does. If only location 3 fits and 3 was drawn last, `any` is true and `another` false,
  // so 3 may come again.
  bool any = false;
  bool another = false;
  for (int location = 0; location <= last_location; ++location) {
    if (!makes_a_compound(location)) continue;
    any = true;
    another = another || location != last_drawn;
  }
  const bool not_the_last = another || !any;
  int drawn = -1;
  // Drawing again until the location fits keeps the chances equal among those allowed. The flags
  // make sure that one exists, provided the list has at least two locations; both callers check
  // that first.
  do {
    drawn = RangedRandDemo(0, static_cast<unsigned>(last_location));
  } while ((not_the_last && drawn == last_drawn) || (any && !makes_a_compound(drawn)));
  return drawn;
}

}  // namespace

void ClearSmartSearch() {
  ProgramState& s = State();
  s.sCations.fill(SmartSearchEntry{TYPE_NOTDEFINED, -1});
  s.sAnions.fill(SmartSearchEntry{TYPE_NOTDEFINED, -1});
  // -1 marks an empty list, so loops that run up to and including the last location do nothing.
  s.iSSSMaxCation_Loc = -1;
  s.iiSSSMaxAnion_Loc = -1;
}

void SetupSmartSearchArray(const std::string& error_prefix) {
  ClearSmartSearch();
  ProgramState& s = State();
  static constexpr char kCationDetail[] = " iSSSMaxCation_Loc > _SMART_SEARCH_LENGTH_CATION";
  static constexpr char kAnionDetail[] = " iSSSMaxAnion_Loc > _SMART_SEARCH_LENGTH_ANION";
  // The cation list (cations, then acids) is filled first, then the anion list; the check
  // number of an overflow counts the categories in that order.
  int check = 1;
  for (const bool anions : {false, true}) {
    for (const Category& c : kCategories) {
      if ((c.kind == CategoryKind::kAnion) != anions) continue;
      // Only the value 1 counts as ticked.
      if (s.*c.flag == 1) {
        if (anions) {
          AppendCategory(s.sAnions, s.iiSSSMaxAnion_Loc, c.code, s.*c.max_row, error_prefix, check,
                         kAnionDetail);
        } else {
          AppendCategory(s.sCations, s.iSSSMaxCation_Loc, c.code, s.*c.max_row, error_prefix, check,
                         kCationDetail);
        }
      }
      // Counts unticked categories too, so a number in an error text stands for the same category
      // whatever is ticked.
      ++check;
    }
  }
}

void S41_42_SetupSmartSearchArray() {
  SetupSmartSearchArray("CScreen_4_1::S41_42_SetupSmartSearchArray-");
}

void PickCationAnion() {
  ProgramState& s = State();
  s.tCationType = CATION_UNDEFINED;
  s.eNameType = NAME_UNDEFINED;
  // Each turn draws both the cation and the anion afresh. IsRecentPair is more than a test: it
  // also records the pair it lets through.
  do {
    Genearate_Random_CationAnion();
  } while (IsRecentPair());
}

void Genearate_Random_CationAnion() {
  ProgramState& s = State();
  s.icat = -1;
  s.ian = -1;
  s.iSScat = -1;
  s.iSSan = -1;

  // At least two locations are needed, because the loop below refuses the last cation and would
  // never end with only one.
  if (s.iSSSMaxCation_Loc < 1 || s.iSSSMaxCation_Loc > _SMART_SEARCH_LENGTH_CATION) {
    ReportFatalErrorF("ERROR Genearate_Random_CationAnionn-1 iSSSMaxCation_Loc < 1 = %d",
                      s.iSSSMaxCation_Loc);
  }
  do {
    s.iSScat = RangedRandDemo(0, static_cast<unsigned>(s.iSSSMaxCation_Loc));
  } while (s.iSScat == s.iSSLastCat);
  // Set at every draw, even one that IsRecentPair then refuses, so the next attempt has to take a
  // different cation.
  s.iSSLastCat = s.iSScat;

  if (s.iSScat < 0 || s.iSScat > s.iSSSMaxCation_Loc) {
    ReportFatalErrorF("ERROR Genearate_Random_CationAnion-2 iSScat = %d", s.iSScat);
  }
  const SmartSearchEntry& entry = s.sCations[s.iSScat];
  s.icat = entry.iIndex;
  // A cleared entry holds the index -1 and is caught here.
  if (s.icat < 0) {
    ReportFatalErrorF("ERROR Genearate_Random_CationAnion-3 icat:%d < 0:%d", s.icat,
                      s.iMaxCationSingle);
  }

  if (entry.iType == TYPE_NOTDEFINED) {
    ReportFixedFatal("ERROR GGenearate_Random_CationAnion-4 TYPE_NOTDEFINED");
  }
  // A category whose draw_check is 0 is not meant to be drawn from the cation list.
  const Category* category = CategoryOfCode(entry.iType);
  if (category == nullptr || category->draw_check == 0) {
    ReportFixedFatal("ERROR Genearate_Random_CationAnion-11 Should not get here");
  }
  const int max_row = s.*category->max_row;
  // Guards against a list that no longer matches its tables, as when the tables were changed after
  // the list was built.
  if (s.icat > max_row) {
    ReportFatalErrorF("ERROR Genearate_Random_CationAnion-%d icat:%d > %s:%d", category->draw_check,
                      s.icat, category->max_row_name, max_row);
  }
  s.tCationType = category->cation_type;
  switch (category->kind) {
    case CategoryKind::kMetalCation:
      Genearate_Random_Anion();
      break;
    case CategoryKind::kNonMetalCation:
      Genearate_Random_NonMetalAnion();
      break;
    default:
      // An acid carries its own anion.
      s.iSSan = -1;
      s.ian = -1;
      break;
  }
}

void Genearate_Random_Anion() {
  ProgramState& s = State();
  // Two anion locations are the least that the no-repeat rule can work with.
  if (s.iiSSSMaxAnion_Loc < 1) {
    ReportFatalErrorF("ERROR Genearate_Random_Anion-1 iSSSMaxAnion_Loc < 1 = %d",
                      s.iiSSSMaxAnion_Loc);
  }
  // With no valid cation location the pointer is null, and then every anion is allowed.
  const CationRecord* cation = s.iSScat >= 0 && s.iSScat <= s.iSSSMaxCation_Loc
                                   ? CationAt(s, s.sCations[static_cast<std::size_t>(s.iSScat)])
                                   : nullptr;
  s.iSSan = DrawAnionLocation(s.iiSSSMaxAnion_Loc, s.iSSLastAn, cation, [&s](int location) {
    return AnionAt(s, s.sAnions[static_cast<std::size_t>(location)]);
  });
  s.iSSLastAn = s.iSSan;

  if (s.iSSan < 0 || s.iSSan > s.iiSSSMaxAnion_Loc) {
    ReportFatalErrorF("EERROR Genearate_Random_Anion-2 iSSan = %d", s.iSSan);
  }
  s.ian = s.sAnions[s.iSSan].iIndex;
  if (s.ian < 0) ReportFatalErrorF("EERROR Genearate_Random_Anion-3 ian = %d", s.ian);
}

void Genearate_Random_NonMetalAnion() {
  ProgramState& s = State();
  if (s.iMaxAnionNonMetal < 1) {
    ReportFatalErrorF("ERROR Genearate_Random_NonMetalAnion-1 iSSSMaxAnion_Loc < 1 = %d",
                      s.iiSSSMaxAnion_Loc);
  }
  // The row is taken straight from icat, which Genearate_Random_CationAnion has set just before.
  const CationRecord* cation = s.icat >= 0 && s.icat < kTableRows
                                   ? &s.sCationNonMetal[static_cast<std::size_t>(s.icat)]
                                   : nullptr;
  // Non-metal anions have no search list: a location here is directly a row of the table, and its
  // limit is the table's last row.
  s.iSSan = DrawAnionLocation(s.iMaxAnionNonMetal, s.iSSLastAn, cation, [&s](int location) {
    return location < kTableRows ? &s.sAnionNonMetal[static_cast<std::size_t>(location)] : nullptr;
  });
  // The same field serves the metal anions, so the no-repeat rule compares plain location numbers
  // across both lists.
  s.iSSLastAn = s.iSSan;
  s.ian = s.iSSan;  // the row of sAnionNonMetal itself

  if (s.iSSan < 0 || s.iSSan > s.iMaxAnionNonMetal) {
    ReportFatalErrorF("ERROR Genearate_Random_NonMetalAnion-3 iSSan = %d", s.iSSan);
  }
}

bool IsRecentPair() {
  ProgramState& s = State();
  // The value compared is a last index, so 12 still means thirteen locations. In that case the
  // ring is neither read nor written.
  if (s.iSSSMaxCation_Loc <= kLastLocationWithoutPairCheck) return false;
  for (const PairEntry& pair : s.sPairHistory) {
    // A refused pair is not recorded again. An acid has -1 for its anion, so for acids the cation
    // location alone decides.
    if (pair.iSScat == s.iSScat && pair.iSSan == s.iSSan) return true;
  }
  // Overwrites the oldest pair once the ring is full; the position then wraps to 0 after the last
  // slot.
  s.sPairHistory[s.iPairHistoryPos] = PairEntry{s.iSScat, s.iSSan};
  ++s.iPairHistoryPos;
  if (s.iPairHistoryPos == kPairHistory) s.iPairHistoryPos = 0;
  return false;
}

}  // namespace valtoria
