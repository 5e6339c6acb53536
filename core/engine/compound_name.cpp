// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/compound_name.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/platform.h"
#include "core/engine/engine_errors.h"
#include "core/engine/formula.h"
#include "core/engine/smart_search.h"
#include "core/state/categories.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Whether any category of the kind is ticked.
bool AnyTicked(const ProgramState& s, CategoryKind kind) {
  // Each category names its tick box by a pointer to a member of the state, and only the value 1
  // counts as ticked.
  for (const Category& c : kCategories) {
    if (c.kind == kind && s.*c.flag == 1) return true;
  }
  return false;
}

}  // namespace

// The order of the tests decides which message is given when several would fit. The texts returned
// are literals or static, so the pointer stays valid after the call.
const char* SelectionProblem(const ProgramState& s) {
  const bool metal_cation = AnyTicked(s, CategoryKind::kMetalCation);
  const bool nonmetal = AnyTicked(s, CategoryKind::kNonMetalCation);
  const bool any_cation = metal_cation || nonmetal;
  const bool any_anion = AnyTicked(s, CategoryKind::kAnion);
  const bool any_acid = AnyTicked(s, CategoryKind::kAcid);
  static constexpr char kNeedAnion[] = " Gotta Select an Anion to go with the Cation/Non-Metal! ";
  if (!any_acid) {
    if (!any_cation) return " Must Select AT LEAST an Acid or [Cation or Non-Metal] with an Anion";
    // A non-metal alone is let through, because its anions come from a table of their own that no
    // box selects.
    if (!any_anion && !nonmetal) return kNeedAnion;
  }
  // Also reached when an acid is ticked, or when a non-metal let a metal cation past the test
  // above: a metal cation without an anion is refused in each case.
  if (metal_cation && !any_anion) return kNeedAnion;
  if (any_anion && !any_cation) return " Gotta Select a Cation/Non-Metal to go with the Anion! ";
  return nullptr;
}

bool Generate_Chemical_Name() {
  ProgramState& s = State();
  if (const char* problem = SelectionProblem(s)) {
    // Returning before the pick leaves the previous compound's fields as they were; only csWork
    // changes.
    s.csWork = problem;
    CurrentPlatform().MessageBox(s.csWork);
    return true;
  }

  // The builders read icat, iSScat, ian and iSSan without setting them, so the pick has to come
  // first.
  PickCationAnion();

  switch (s.tCationType) {
    case CATION_ACID:
      Build_Chemical_Name_Acid();
      break;
    case CATION_TYPE_I:
    case CATION_TYPE_II:
    case CATION_NONMETAL:
      // The order matters: Build_Compound_Name works from both selected records, and the cation
      // step may still set tCationType, on which the naming depends.
      Build_Chemical_Name_Cation();
      Build_Chemical_Name_Anion();
      Build_Compound_Name();
      break;
    default:
      ReportFatalErrorF("ERROR Generate_Chemical_Name-1 tCationType = %d", s.tCationType);
  }
  return false;
}

void Build_Chemical_Name_Acid() {
  ProgramState& s = State();
  s.eNameType = NAME_ACID;
  s.sAcidSelected = AcidRecord{};  // every string "_INIT_CSTRING", NumH and Weight -1
  // Four marks and the terminator, five bytes in all, stand here until the hydrogen count is
  // written below.
  std::memcpy(s.szAcidNumH, "xxxx", sizeof "xxxx");
  s.csProgramChemicalName = INIT_CSTRING;
  s.csProgramChemicalOtherName = INIT_CSTRING;
  s.csProgramChemicalOtherNameFlg = false;

  if (s.icat < 0) ReportFatalErrorF("ERROR Generate_Chemical_Name-1 icat = %d", s.icat);
  if (s.iSScat < 0 || s.iSScat > s.iSSSMaxCation_Loc) {
    ReportFatalErrorF("ERROR Generate_Chemical_Name-2 iSScat = %d", s.iSScat);
  }
  // Acids share the sCations list with the cations. iSScat is the place in that list, whose iType
  // tells the table, and icat is the row in that table.
  const int type = s.sCations[s.iSScat].iType;
  if (type == TYPE_ACID_COMMON) {
    // The iMax values are the last valid row, not a count, so a row equal to the limit is
    // accepted.
    if (s.icat > s.iMaxAcidCommon) {
      ReportFatalErrorF("ERROR Generate_Chemical_Name-3 icat = %d", s.icat);
    }
    s.sAcidSelected = s.sAcidCommon[s.icat];
  } else if (type == TYPE_ACID_HARDER) {
    if (s.icat > s.iMaxAcidHarder) {
      ReportFatalErrorF("ERROR Generate_Chemical_Name-4 icat = %d", s.icat);
    }
    s.sAcidSelected = s.sAcidHarder[s.icat];
  } else {
    ReportFatalErrorF("ERROR Generate_Chemical_Name-5 Build_Chemical_Name_Acid.iType = %d", type);
  }

  FormatInto(s.szAcidNumH, sizeof s.szAcidNumH, "%d", s.sAcidSelected.NumH);
  // The acid's two words take the places of cation and anion name, so code that reads the two
  // parts works for acids as well.
  s.csCompleteCationName = s.sAcidSelected.Name;
  s.csCompleteAnionName = s.sAcidSelected.Acid;
  s.csProgramChemicalName = s.sAcidSelected.Name;
  s.csProgramChemicalName += ' ';
  s.csProgramChemicalName += s.sAcidSelected.Acid;
}

void Build_Chemical_Name_Cation() {
  ProgramState& s = State();
  CationRecord& selected = s.sCationSelected;
  // The charge of -1 lies outside the range CountIons accepts, so a record left unfilled is
  // reported there rather than named.
  selected = CationRecord{INIT_CSTRING, INIT_CSTRING, -1, MARK_NO, MARK_NO, -1};
  s.csProgramChemicalName = INIT_CSTRING;
  s.csProgramChemicalOtherName = INIT_CSTRING;
  s.csProgramChemicalOtherNameFlg = false;

  if (s.icat < 0) ReportFatalErrorF("ERROR Build_Chemical_Name_Cation-1 icat = %d", s.icat);
  if (s.iSScat < 0 || s.iSScat > s.iSSSMaxCation_Loc) {
    ReportFatalErrorF("ERROR Build_Chemical_Name_Cation-2 iSScat = %d", s.iSScat);
  }
  const int type = s.sCations[s.iSScat].iType;
  switch (type) {
    case TYPE_CATION_SINGLE:
      if (s.icat > s.iMaxCationSingle) {
        ReportFatalErrorF("ERROR Build_Chemical_Name_Cation-3 icat = %d", s.icat);
      }
      selected = s.sCationSingle[s.icat];
      // Only this category settles the type here; the other branches keep the tCationType they
      // were called with.
      s.tCationType = CATION_TYPE_I;
      break;
    case TYPE_CATION_HARDER:
      if (s.icat > s.iMaxCationHarder) {
        ReportFatalErrorF("ERROR Build_Chemical_Name_Cation-4 icat = %d", s.icat);
      }
      selected = s.sCationHarder[s.icat];
      break;
    case TYPE_CATION_MULTI:
      if (s.icat > s.iMaxCationMulti) {
        ReportFatalErrorF("ERROR Build_Chemical_Name_Cation-5 icat = %d", s.icat);
      }
      selected = s.sCationMulti[s.icat];
      break;
    case TYPE_CATION_NONMETAL:
      if (s.icat > s.iMaxCationNonMetal) {
        ReportFatalErrorF("ERROR Build_Chemical_Name_Cation-6 icat = %d", s.icat);
      }
      selected = s.sCationNonMetal[s.icat];
      break;
    default:
      ReportFatalErrorF("ERROR Generate_Chemical_Name-7 iSScat = %d", type);
  }
}

void Build_Chemical_Name_Anion() {
  ProgramState& s = State();
  AnionRecord& selected = s.sAnionSelected;
  // The charge of 0 serves as the unfilled mark, since CountIons wants an anion charge from -1 to
  // -4.
  selected = AnionRecord{INIT_CSTRING, INIT_CSTRING, 0, INIT_CSTRING, -1, MARK_NO, -1};

  if (s.ian < 0) ReportFatalErrorF("ERROR Build_Chemical_Name_Anion-1 ian = %d", s.ian);
  // The cation's category decides where the anion is read from, so iSScat must still be that of
  // the current pick. The range test keeps the read inside sCations.
  const bool nonmetal = s.iSScat >= 0 && s.iSScat < _SMART_SEARCH_LENGTH_CATION &&
                        s.sCations[s.iSScat].iType == TYPE_CATION_NONMETAL;
  if (nonmetal) {
    if (s.iSSan < 0 || s.iSSan > s.iMaxAnionNonMetal) {
      ReportFatalErrorF("ERROR Build_Chemical_Name_Anion-2a iSSan = %d", s.iSSan);
    }
    selected = s.sAnionNonMetal[s.ian];
    // Leaves before sAnions is consulted, as a non-metal's anion does not come from that list.
    return;
  }
  if (s.iSSan < 0 || s.iSSan > s.iiSSSMaxAnion_Loc) {
    ReportFatalErrorF("ERROR Build_Chemical_Name_Anion-2b iSSan = %d", s.iSSan);
  }
  const int type = s.sAnions[s.iSSan].iType;
  if (type == TYPE_ANION_SIMPLE) {
    if (s.ian > s.iMaxAnionSimple) {
      ReportFatalErrorF("ERROR Build_Chemical_Name_Anion-3 ian = %d", s.ian);
    }
    selected = s.sAnionSimple[s.ian];
  } else if (type == TYPE_ANION_HARDER) {
    if (s.ian > s.iMaxAnionHarder) {
      ReportFatalErrorF("ERROR Build_Chemical_Name_Anion-4 ian = %d", s.ian);
    }
    selected = s.sAnionHarder[s.ian];
  } else {
    ReportFatalErrorF("ERROR Build_Chemical_Name_Anion-5 iSScat = %d", type);
  }
}

namespace {

// The words joined by single blanks.
std::string Words(std::initializer_list<std::string_view> words) {
  std::string joined;
  for (const std::string_view word : words) {
    // The blank depends on what is joined so far, not on the word to come, so an empty word in the
    // middle would leave two blanks. Callers leave such a word out.
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

// inum_cat and inum_an from the charges, each checked.
void CountIons(ProgramState& s) {
  const CationRecord& cation = s.sCationSelected;
  const AnionRecord& anion = s.sAnionSelected;
  // Both charges are checked before they serve as indexes into the table of counts below.
  if (cation.Charge < 1 || cation.Charge > 6) {
    ReportFatalErrorF("ERROR Build_Compound_Name-1 sCationSelected.Charge = %d", cation.Charge);
  }
  if (-anion.Charge < 1 || -anion.Charge > 4) {
    ReportFatalErrorF("ERROR Build_Compound_Name-2 sAnionSelected.Charg = %d", anion.Charge);
  }
  // The anion's charge is negated to give a column: a cation of +3 with an anion of -2 reads the
  // cell [3][2].
  const CatAnCount& cell = s.uiNum_Cat_PerCharges[cation.Charge][-anion.Charge];
  s.inum_cat = cell.cations;
  if (s.inum_cat < 1 || s.inum_cat > s.iMaxNumCat) {
    ReportFatalErrorF("ERROR Build_Compound_Name-3 number of Cations inum_cat = %d", s.inum_cat);
  }
  s.inum_an = cell.anions;
  if (s.inum_an < 1 || s.inum_an > s.iMaxNumAn) {
    ReportFatalErrorF("ERROR Build_Compound_Name-4 number of Anions inum_an = %d", s.inum_an);
  }
}

// The name's parts and the other name, with the anion's other name when it has one: the
// cation, the charge mark of a Type II name (none for Type I), the anion.
void NameIonic(ProgramState& s, int name_type, const std::string& mark) {
  const CationRecord& cation = s.sCationSelected;
  const AnionRecord& anion = s.sAnionSelected;
  s.eNameType = name_type;
  // The part has no blank before the mark, while the full name has one: with the name iron and the
  // mark (III), the part is iron(III) and the full name begins iron (III).
  s.csCompleteCationName = cation.Name + mark;
  s.csCompleteAnionName = anion.Name;
  // Both names are built by the same rule, so they differ in the anion's word only. An empty mark
  // is left out to avoid a double blank.
  auto name = [&](const std::string& anion_name) {
    return mark.empty() ? Words({cation.Name, anion_name}) : Words({cation.Name, mark, anion_name});
  };
  s.csProgramChemicalName = name(anion.Name);
  // Without another name the flag stays false and the text keeps the initial value set by
  // Build_Compound_Name, so readers must test the flag before using the text.
  if (anion.OtherNameFlg == 1) {
    s.csProgramChemicalOtherName = name(anion.OtherName);
    s.csProgramChemicalOtherNameFlg = true;
  }
}

void NameTypeII(ProgramState& s) {
  const CationRecord& cation = s.sCationSelected;
  // The numeral is the charge of one metal atom: "Hg2" (+2) carries two, so mercury(I).
  const int atoms = AtomsInSymbol(cation.Symbol);
  // Testing atoms first keeps the remainder from dividing by zero. A charge that does not share
  // out evenly among the atoms has no numeral and is fatal.
  if (atoms < 1 || cation.Charge % atoms != 0) {
    ReportFatalErrorF("ERROR Build_Compound_Name-5 sCationSelected.Charge = %d", cation.Charge);
  }
  // The numerals are stored from index 0 for a charge of one: Hg2 with +2 gives 2 / 2 - 1 = 0, and
  // a single atom with +3 gives index 2. CountIons has limited the charge to 6, so the index is at
  // most 5.
  s.csRomanNumeral = s.csRoman[cation.Charge / atoms - 1];
  NameIonic(s, NAME_TYPE_II, s.csRomanNumeral);
}

// Two non-metals: each part carries the Greek prefix of its count, the cation's none for one.
void NameTypeIII(ProgramState& s) {
  s.eNameType = NAME_TYPE_III;
  // A count of one leaves the cation's name bare, while the anion below takes its prefix even for
  // one. Prefixes are stored from index 0, so counts of 1 and 2 give the plain cation name and
  // csPrefix[1] before the anion's.
  if (s.inum_cat == 1) {
    s.csCompleteCationName = s.sCationSelected.Name;
  } else if (s.inum_cat >= 2 && s.inum_cat <= s.iMaxNumCat) {
    s.csCompleteCationName = s.csPrefix[s.inum_cat - 1] + s.sCationSelected.Name;
  } else {
    ReportFixedFatal("ERROR Build_Compound_Name-6 sCations[iSScat].Metal");
  }
  if (s.inum_an >= 1 && s.inum_an <= s.iMaxNumAn) {
    s.csCompleteAnionName = s.csPrefix[s.inum_an - 1] + s.sAnionSelected.Name;
  } else {
    ReportFixedFatal("ERROR Build_Compound_Name-7 sCations[iSScat].Metal) else");
  }
  s.csProgramChemicalName = Words({s.csCompleteCationName, s.csCompleteAnionName});
}

}  // namespace

// Needs both selected records filled and tCationType set.
void Build_Compound_Name() {
  ProgramState& s = State();
  CountIons(s);
  s.csProgramChemicalName = INIT_CSTRING;
  s.csProgramChemicalOtherName = INIT_CSTRING;
  s.csRomanNumeral = INIT_CSTRING;
  s.csProgramChemicalOtherNameFlg = false;
  s.eNameType = NAME_UNDEFINED;
  switch (s.tCationType) {
    case CATION_TYPE_I:
      NameIonic(s, NAME_TYPE_I, "");
      break;
    case CATION_TYPE_II:
      NameTypeII(s);
      break;
    case CATION_NONMETAL:
      NameTypeIII(s);
      break;
    default:
      // Any other type keeps NAME_UNDEFINED and the initial texts, with only the ion counts filled
      // in.
      break;
  }
}

}  // namespace valtoria
