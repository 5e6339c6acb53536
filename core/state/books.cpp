// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generated from the course books' tables; every spelling is the book's own.
#include <string>

#include "core/base/platform.h"
#include "core/state/books.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Fills the shared program state with one of two built-in course books and with the element table,
// all weights in thousandths. InitializeChemicalData is the entry: it clears what an earlier book
// left, writes the elements, then runs the loader that eBook selects. The loaders put ion and acid
// records at fixed rows and close each table with the index of its last row. Ion and acid weights
// are typed in, not summed from the elements, so a changed element weight must be carried into
// those rows by hand. Elements offers a read-only element table that does not depend on the state.
CationRecord Cation(const char* name, const char* symbol, int charge, int multi, int poly,
                    int weight) {
  // The values fill the record by position. Charge, multi, poly and weight are all plain ints, so
  // two of them swapped would still compile.
  return CationRecord{name, symbol, charge, multi, poly, weight};
}

// Builds an anion known by one name. The overloads are told apart by argument count: five here,
// six when a second name follows the first.
AnionRecord Anion(const char* name, const char* symbol, int charge, int poly, int weight) {
  AnionRecord row;  // no alternative name: OtherName and OtherNameFlg stay cleared
  row.Name = name;
  row.Symbol = symbol;
  row.Charge = charge;
  row.PolyAtomic = poly;
  row.Weight = weight;
  return row;
}

// Builds an anion with a second name, such as bicarbonate, also called hydrogen carbonate. The
// flag stored after the other name is a plain 1, not MARK_YES, so a test of it must not compare
// with the marker.
AnionRecord Anion(const char* name, const char* other, const char* symbol, int charge, int poly,
                  int weight) {
  return AnionRecord{name, other, 1, symbol, charge, poly, weight};
}

}  // namespace

// Needs eBook set to BOOK_COLLEGE or BOOK_HIGH_SCHOOL beforehand. Any other value, BOOK_NONE and
// BOOK_COURSE included, ends in the message box and the exit, and by then the old tables are
// already gone.
void InitializeChemicalData() {
  // Clearing must come first, because a loader writes only its own rows. Chem 1045 fills seven
  // single-charge cations and Chem 1025 five; without the clear, silver and zinc would stay in
  // rows 5 and 6 after a change of book.
  ClearChemicalTables();
  BuildElementTable();
  const int book = State().eBook;
  if (book == BOOK_COLLEGE) {
    LoadBook1045();
  } else if (book == BOOK_HIGH_SCHOOL) {
    LoadBook1025();
  } else {
    // No default book is chosen: the message is shown first, then the exit is requested with
    // status 1.
    CurrentPlatform().MessageBox("CInitData::InitializeChemicalData No Book");
    ExitProgram(1);
  }
}

// Resets the ion and acid tables, their limits, the current selection and the left-out pairs. The
// book title, eBook and the element table are not touched here.
void ClearChemicalTables() {
  ProgramState& s = State();
  // A limit is the index of the last valid row, not a count, so 0 still names row 0, which is a
  // blank record after the clear. A loader has to follow before rows are drawn.
  s.iMaxCationSingle = s.iMaxCationHarder = s.iMaxCationMulti = s.iMaxCationNonMetal = 0;
  s.iMaxAnionSimple = s.iMaxAnionHarder = s.iMaxAnionNonMetal = 0;
  s.iMaxAcidCommon = s.iMaxAcidHarder = 0;
  // The selected ions and acid are records of their own, so blanking the tables alone would leave
  // them holding the old book's data.
  s.sCationSelected = CationRecord{};
  s.sAnionSelected = AnionRecord{};
  s.sAcidSelected = AcidRecord{};
  // Neither built-in loader adds pairs, so both books start with this list empty.
  s.sLeftOutPairs.clear();
  // Blanks all kTableRows rows, not just those up to the old limits. The longest table here ends
  // at row 20, sAnionHarder in LoadBook1025, so kTableRows must be at least 21.
  for (int row = 0; row < kTableRows; ++row) {
    s.sCationSingle[row] = s.sCationHarder[row] = s.sCationMulti[row] = s.sCationNonMetal[row] =
        CationRecord{};
    s.sAnionSimple[row] = s.sAnionHarder[row] = s.sAnionNonMetal[row] = AnionRecord{};
    s.sAcidCommon[row] = s.sAcidHarder[row] = AcidRecord{};
  }
}

// Writes weight and symbol at the row equal to the atomic number: row 11 is sodium, with 22990 for
// 22.990. Row 0 belongs to no element and is skipped, so it keeps whatever the caller had there.
// The state's table and the constant one are both filled here, so they start out equal from row 1
// up.
void FillElementTable(ElementTable& e) {
  // The placeholders go in before the real rows, or they would overwrite them. Rows not set below,
  // 58 to 71 and any from 85 up, keep weight 0 and the question marks, so they would add nothing
  // to a sum of weights.
  for (int z = 1; z < kElementRows; ++z) e[z] = ElementRecord{0, "??"};
  // This weight is built into many rows of the books: NH4 is 14010 + 4 x 1008 = 18042, and an acid
  // adds 1008 to its anion for each hydrogen.
  e[1] = ElementRecord{1008, "H"};
  e[2] = ElementRecord{4003, "He"};
  e[3] = ElementRecord{6941, "Li"};
  e[4] = ElementRecord{9012, "Be"};
  e[5] = ElementRecord{10810, "B"};
  e[6] = ElementRecord{12010, "C"};
  e[7] = ElementRecord{14010, "N"};
  e[8] = ElementRecord{16000, "O"};
  e[9] = ElementRecord{19000, "F"};
  e[10] = ElementRecord{20180, "Ne"};
  e[11] = ElementRecord{22990, "Na"};
  e[12] = ElementRecord{24310, "Mg"};
  e[13] = ElementRecord{26980, "Al"};
  e[14] = ElementRecord{28090, "Si"};
  e[15] = ElementRecord{30970, "P"};
  e[16] = ElementRecord{32070, "S"};
  // Rows follow atomic number, not weight: argon's 39950 is above potassium's 39100, so the table
  // cannot be searched as if sorted by weight.
  e[17] = ElementRecord{35453, "Cl"};
  e[18] = ElementRecord{39950, "Ar"};
  e[19] = ElementRecord{39100, "K"};
  e[20] = ElementRecord{40080, "Ca"};
  e[21] = ElementRecord{44960, "Sc"};
  e[22] = ElementRecord{47880, "Ti"};
  e[23] = ElementRecord{50940, "V"};
  e[24] = ElementRecord{52000, "Cr"};
  e[25] = ElementRecord{54940, "Mn"};
  e[26] = ElementRecord{55850, "Fe"};
  e[27] = ElementRecord{58930, "Co"};
  e[28] = ElementRecord{58690, "Ni"};
  e[29] = ElementRecord{63550, "Cu"};
  e[30] = ElementRecord{65380, "Zn"};
  e[31] = ElementRecord{69720, "Ga"};
  e[32] = ElementRecord{72590, "Ge"};
  e[33] = ElementRecord{74920, "As"};
  e[34] = ElementRecord{78960, "Se"};
  e[35] = ElementRecord{79900, "Br"};
  e[36] = ElementRecord{83800, "Kr"};
  e[37] = ElementRecord{85470, "Rb"};
  e[38] = ElementRecord{87629, "Sr"};
  e[39] = ElementRecord{88910, "Y"};
  e[40] = ElementRecord{91220, "Zr"};
  e[41] = ElementRecord{92910, "Nb"};
  e[42] = ElementRecord{95940, "Mo"};
  e[43] = ElementRecord{98000, "Tc"};
  e[44] = ElementRecord{101100, "Ru"};
  e[45] = ElementRecord{102900, "Rh"};
  e[46] = ElementRecord{106400, "Pd"};
  e[47] = ElementRecord{107900, "Ag"};
  e[48] = ElementRecord{112400, "Cd"};
  e[49] = ElementRecord{114800, "In"};
  e[50] = ElementRecord{118700, "Sn"};
  e[51] = ElementRecord{121800, "Sb"};
  e[52] = ElementRecord{127600, "Te"};
  e[53] = ElementRecord{126900, "I"};
  e[54] = ElementRecord{131300, "Xe"};
  e[55] = ElementRecord{132900, "Cs"};
  e[56] = ElementRecord{137300, "Ba"};
  e[57] = ElementRecord{138900, "La"};
  // The explicit index matters here: the numbers jump from 57 to 72, and filling in running order
  // would put hafnium at 58.
  e[72] = ElementRecord{178500, "Hf"};
  e[73] = ElementRecord{180900, "Ta"};
  e[74] = ElementRecord{183900, "W"};
  e[75] = ElementRecord{186200, "Re"};
  e[76] = ElementRecord{190200, "Os"};
  e[77] = ElementRecord{192200, "Ir"};
  e[78] = ElementRecord{195100, "Pt"};
  e[79] = ElementRecord{197000, "Au"};
  e[80] = ElementRecord{200600, "Hg"};
  e[81] = ElementRecord{204400, "Tl"};
  e[82] = ElementRecord{207200, "Pb"};
  e[83] = ElementRecord{209000, "Bi"};
  // Same weight as bismuth, so a weight alone does not identify an element.
  e[84] = ElementRecord{209000, "Po"};
}

// Rewrites the state's own, writable table from row 1 up; calling it again undoes changes made to
// those rows.
void BuildElementTable() {
  FillElementTable(State().sElements);
}

// The table is built on the first call and kept until the program ends, so the reference may be
// held. It needs no loaded book and does not follow later changes to the state's table.
const ElementTable& Elements() {
  static const ElementTable table = [] {
    // The empty braces initialize every row, including row 0, which FillElementTable skips.
    ElementTable e{};
    FillElementTable(e);
    return e;
  }();
  return table;
}

// Expects cleared tables: it sets its rows and limits but does not blank the rows beyond them, and
// it leaves eBook alone. A row added to a table needs the next free index and a raised limit,
// otherwise it lies outside the valid rows.
void LoadBook1045() {
  ProgramState& s = State();
  s.csBook = "General Chemistry, Chem 1045";
  s.sCationSingle[0] = Cation("lithium", "Li", 1, MARK_NO, MARK_NO, 6941);
  s.sCationSingle[1] = Cation("sodium", "Na", 1, MARK_NO, MARK_NO, 22990);
  s.sCationSingle[2] = Cation("potassium", "K", 1, MARK_NO, MARK_NO, 39100);
  s.sCationSingle[3] = Cation("magnesium", "Mg", 2, MARK_NO, MARK_NO, 24310);
  s.sCationSingle[4] = Cation("calcium", "Ca", 2, MARK_NO, MARK_NO, 40080);
  s.sCationSingle[5] = Cation("silver", "Ag", 1, MARK_NO, MARK_NO, 107900);
  s.sCationSingle[6] = Cation("zinc", "Zn", 2, MARK_NO, MARK_NO, 65380);
  // Rows 0 to 6 are filled, so the limit is 6 for seven cations.
  s.iMaxCationSingle = 6;
  s.sCationHarder[0] = Cation("rubidium", "Rb", 1, MARK_NO, MARK_NO, 85470);
  s.sCationHarder[1] = Cation("cesium", "Cs", 1, MARK_NO, MARK_NO, 132900);
  s.sCationHarder[2] = Cation("beryllium", "Be", 2, MARK_NO, MARK_NO, 9012);
  s.sCationHarder[3] = Cation("strontium", "Sr", 2, MARK_NO, MARK_NO, 87629);
  s.sCationHarder[4] = Cation("barium", "Ba", 2, MARK_NO, MARK_NO, 137300);
  s.sCationHarder[5] = Cation("cadmium", "Cd", 2, MARK_NO, MARK_NO, 112400);
  // The one polyatomic cation of this book; the charge of 1 belongs to the whole NH4 group.
  s.sCationHarder[6] = Cation("ammonium", "NH4", 1, MARK_NO, MARK_YES, 18042);
  s.sCationHarder[7] = Cation("aluminum", "Al", 3, MARK_NO, MARK_NO, 26980);
  // Chromium, cobalt, manganese and nickel have a single charge in this book, hence MARK_NO for
  // multi. Chem 1025 lists cobalt with charges 2 and 3 among the multi-charge cations, so the
  // marker belongs to the book's row, not to the element.
  s.sCationHarder[8] = Cation("chromium", "Cr", 3, MARK_NO, MARK_NO, 52000);
  s.sCationHarder[9] = Cation("cobalt", "Co", 2, MARK_NO, MARK_NO, 58930);
  s.sCationHarder[10] = Cation("manganese", "Mn", 2, MARK_NO, MARK_NO, 54940);
  s.sCationHarder[11] = Cation("nickel", "Ni", 2, MARK_NO, MARK_NO, 58690);
  s.iMaxCationHarder = 11;
  // An element takes one row per charge. Iron 2 and iron 3 differ in nothing but the charge, so
  // neither name nor symbol is enough to find a row.
  s.sCationMulti[0] = Cation("iron", "Fe", 2, MARK_YES, MARK_NO, 55850);
  s.sCationMulti[1] = Cation("iron", "Fe", 3, MARK_YES, MARK_NO, 55850);
  s.sCationMulti[2] = Cation("copper", "Cu", 1, MARK_YES, MARK_NO, 63550);
  s.sCationMulti[3] = Cation("copper", "Cu", 2, MARK_YES, MARK_NO, 63550);
  s.sCationMulti[4] = Cation("mercury", "Hg", 2, MARK_YES, MARK_NO, 200600);
  // One ion of two atoms: the weight is 2 x 200600 = 401200, and the charge of 2 is that of the
  // pair. Name, charge and markers equal those of the row above, so only symbol and weight tell
  // the two apart.
  s.sCationMulti[5] = Cation("mercury", "Hg2", 2, MARK_YES, MARK_NO, 401200);
  s.iMaxCationMulti = 5;
  // Non-metals use the cation record with a positive charge. Sulfur (4 and 6) and nitrogen (3 and
  // 2) have two rows each, yet multi stays MARK_NO, so the marker does not tell whether a symbol
  // repeats in this table.
  s.sCationNonMetal[0] = Cation("sulfur", "S", 4, MARK_NO, MARK_NO, 32070);
  s.sCationNonMetal[1] = Cation("sulfur", "S", 6, MARK_NO, MARK_NO, 32070);
  s.sCationNonMetal[2] = Cation("nitrogen", "N", 3, MARK_NO, MARK_NO, 14010);
  s.sCationNonMetal[3] = Cation("silicon", "Si", 4, MARK_NO, MARK_NO, 28090);
  s.sCationNonMetal[4] = Cation("selenium", "Se", 6, MARK_NO, MARK_NO, 78960);
  s.sCationNonMetal[5] = Cation("xenon", "Xe", 6, MARK_NO, MARK_NO, 131300);
  s.sCationNonMetal[6] = Cation("boron", "B", 3, MARK_NO, MARK_NO, 10810);
  s.sCationNonMetal[7] = Cation("carbon", "C", 4, MARK_NO, MARK_NO, 12010);
  s.sCationNonMetal[8] = Cation("iodine", "I", 5, MARK_NO, MARK_NO, 126900);
  s.sCationNonMetal[9] = Cation("hydrogen", "H", 1, MARK_NO, MARK_NO, 1008);
  s.sCationNonMetal[10] = Cation("arsenic", "As", 3, MARK_NO, MARK_NO, 74920);
  s.sCationNonMetal[11] = Cation("nitrogen", "N", 2, MARK_NO, MARK_NO, 14010);
  s.sCationNonMetal[12] = Cation("phosphorus", "P", 5, MARK_NO, MARK_NO, 30970);
  s.iMaxCationNonMetal = 12;
  // Anion charges are stored negative and cation charges positive, so a neutral compound sums to
  // zero: two sodium at 1 and one sulfate at -2.
  s.sAnionSimple[0] = Anion("fluoride", "F", -1, MARK_NO, 19000);
  s.sAnionSimple[1] = Anion("chloride", "Cl", -1, MARK_NO, 35453);
  s.sAnionSimple[2] = Anion("bromide", "Br", -1, MARK_NO, 79900);
  s.sAnionSimple[3] = Anion("iodide", "I", -1, MARK_NO, 126900);
  s.sAnionSimple[4] = Anion("cyanide", "CN", -1, MARK_YES, 26020);
  s.sAnionSimple[5] = Anion("carbonate", "CO3", -2, MARK_YES, 60010);
  s.sAnionSimple[6] = Anion("nitrate", "NO3", -1, MARK_YES, 62010);
  s.sAnionSimple[7] = Anion("hydroxide", "OH", -1, MARK_YES, 17008);
  s.sAnionSimple[8] = Anion("sulfate", "SO4", -2, MARK_YES, 96070);
  s.iMaxAnionSimple = 8;
  // One hydrogen added to carbonate takes the charge from -2 to -1 and the weight from 60010 to
  // 61018. The hydrogen forms of phosphate, sulfite and sulfate below are derived the same way.
  s.sAnionHarder[0] = Anion("bicarbonate", "hydrogen carbonate", "HCO3", -1, MARK_YES, 61018);
  s.sAnionHarder[1] = Anion("hypochlorite", "ClO", -1, MARK_YES, 51453);
  s.sAnionHarder[2] = Anion("chlorite", "ClO2", -1, MARK_YES, 67453);
  s.sAnionHarder[3] = Anion("chlorate", "ClO3", -1, MARK_YES, 83453);
  s.sAnionHarder[4] = Anion("perchlorate", "ClO4", -1, MARK_YES, 99453);
  s.sAnionHarder[5] = Anion("nitrite", "NO2", -1, MARK_YES, 46010);
  s.sAnionHarder[6] = Anion("permanganate", "MnO4", -1, MARK_YES, 118940);
  s.sAnionHarder[7] = Anion("phosphate", "PO4", -3, MARK_YES, 94970);
  s.sAnionHarder[8] = Anion("acetate", "C2H3O2", -1, MARK_YES, 59044);
  s.sAnionHarder[9] = Anion("oxalate", "C2O4", -2, MARK_YES, 88020);
  s.sAnionHarder[10] = Anion("chromate", "CrO4", -2, MARK_YES, 116000);
  s.sAnionHarder[11] = Anion("dichromate", "Cr2O7", -2, MARK_YES, 216000);
  // The 2 is part of the ion's symbol and the charge of -2 is for both atoms together; the weight
  // is 2 x 16000 = 32000.
  s.sAnionHarder[12] = Anion("peroxide", "O2", -2, MARK_YES, 32000);
  s.sAnionHarder[13] = Anion("monohydrogen phosphate", "HPO4", -2, MARK_YES, 95978);
  s.sAnionHarder[14] = Anion("dihydrogen phosphate", "H2PO4", -1, MARK_YES, 96986);
  s.sAnionHarder[15] = Anion("sulfite", "SO3", -2, MARK_YES, 80070);
  s.sAnionHarder[16] = Anion("bisulfite", "hydrogen sulfite", "HSO3", -1, MARK_YES, 81078);
  s.sAnionHarder[17] = Anion("bisulfate", "hydrogen sulfate", "HSO4", -1, MARK_YES, 97078);
  s.sAnionHarder[18] = Anion("thiosulfate", "S2O3", -2, MARK_YES, 112140);
  s.iMaxAnionHarder = 18;
  // No entry of kCategories points to this table, so it has no box or flag there. Its halide rows
  // repeat those of sAnionSimple and have to be kept equal to them.
  s.sAnionNonMetal[0] = Anion("hydride", "H", -1, MARK_NO, 1008);
  s.sAnionNonMetal[1] = Anion("fluoride", "F", -1, MARK_NO, 19000);
  s.sAnionNonMetal[2] = Anion("chloride", "Cl", -1, MARK_NO, 35453);
  s.sAnionNonMetal[3] = Anion("bromide", "Br", -1, MARK_NO, 79900);
  s.sAnionNonMetal[4] = Anion("iodide", "I", -1, MARK_NO, 126900);
  s.sAnionNonMetal[5] = Anion("oxide", "O", -2, MARK_NO, 16000);
  s.iMaxAnionNonMetal = 5;
  // The fields run: name, the word acid, formula, anion symbol, hydrogen symbol, number of
  // hydrogens, weight. Phosphoric acid below has 3 hydrogens, which match the phosphate charge of
  // -3, and weighs 3 x 1008 + 94970 = 97994.
  s.sAcidCommon[0] = AcidRecord{"hydrofluoric", "acid", "HF", "F", "H", 1, 20008};
  s.sAcidCommon[1] = AcidRecord{"hydrochloric", "acid", "HCl", "Cl", "H", 1, 36461};
  s.sAcidCommon[2] = AcidRecord{"hydrobromic", "acid", "HBr", "Br", "H", 1, 80908};
  s.sAcidCommon[3] = AcidRecord{"hydroiodic", "acid", "HI", "I", "H", 1, 127908};
  s.sAcidCommon[4] = AcidRecord{"hydrocyanic", "acid", "HCN", "CN", "H", 1, 27028};
  s.sAcidCommon[5] = AcidRecord{"sulfuric", "acid", "H2SO4", "SO4", "H", 2, 98086};
  s.sAcidCommon[6] = AcidRecord{"nitric", "acid", "HNO3", "NO3", "H", 1, 63018};
  s.sAcidCommon[7] = AcidRecord{"phosphoric", "acid", "H3PO4", "PO4", "H", 3, 97994};
  s.sAcidCommon[8] = AcidRecord{"carbonic", "acid", "H2CO3", "CO3", "H", 2, 62026};
  s.iMaxAcidCommon = 8;
  s.sAcidHarder[0] = AcidRecord{"nitrous", "acid", "HNO2", "NO2", "H", 1, 47018};
  s.sAcidHarder[1] = AcidRecord{"sulfurous", "acid", "H2SO3", "SO3", "H", 2, 82086};
  // The anion is given as plain text. S has no row in this book's anion tables, so a search for it
  // there finds nothing.
  s.sAcidHarder[2] = AcidRecord{"hydrosulfuric", "acid", "H2S", "S", "H", 2, 34086};
  s.sAcidHarder[3] = AcidRecord{"hypochlorous", "acid", "HClO", "ClO", "H", 1, 52461};
  s.sAcidHarder[4] = AcidRecord{"chlorous", "acid", "HClO2", "ClO2", "H", 1, 68461};
  s.sAcidHarder[5] = AcidRecord{"chloric", "acid", "HClO3", "ClO3", "H", 1, 84461};
  s.sAcidHarder[6] = AcidRecord{"perchloric", "acid", "HClO4", "ClO4", "H", 1, 100461};
  s.sAcidHarder[7] = AcidRecord{"acetic", "acid", "HC2H3O2", "C2H3O2", "H", 1, 60052};
  s.iMaxAcidHarder = 7;
}

// Works like LoadBook1045 and needs the same clear beforehand, but sorts the ions differently: a
// symbol may sit in another table or row, so row numbers cannot be carried from one book to the
// other.
void LoadBook1025() {
  ProgramState& s = State();
  s.csBook = "General Chemistry, Chem 1025";
  s.sCationSingle[0] = Cation("lithium", "Li", 1, MARK_NO, MARK_NO, 6941);
  s.sCationSingle[1] = Cation("sodium", "Na", 1, MARK_NO, MARK_NO, 22990);
  s.sCationSingle[2] = Cation("potassium", "K", 1, MARK_NO, MARK_NO, 39100);
  s.sCationSingle[3] = Cation("magnesium", "Mg", 2, MARK_NO, MARK_NO, 24310);
  s.sCationSingle[4] = Cation("calcium", "Ca", 2, MARK_NO, MARK_NO, 40080);
  s.iMaxCationSingle = 4;
  s.sCationHarder[0] = Cation("cesium", "Cs", 1, MARK_NO, MARK_NO, 132900);
  s.sCationHarder[1] = Cation("beryllium", "Be", 2, MARK_NO, MARK_NO, 9012);
  s.sCationHarder[2] = Cation("barium", "Ba", 2, MARK_NO, MARK_NO, 137300);
  s.sCationHarder[3] = Cation("aluminum", "Al", 3, MARK_NO, MARK_NO, 26980);
  s.sCationHarder[4] = Cation("silver", "Ag", 1, MARK_NO, MARK_NO, 107900);
  // Silver and zinc count as harder cations here and as single-charge ones in Chem 1045, with the
  // same weights.
  s.sCationHarder[5] = Cation("zinc", "Zn", 2, MARK_NO, MARK_NO, 65380);
  s.sCationHarder[6] = Cation("ammonium", "NH4", 1, MARK_NO, MARK_YES, 18042);
  s.sCationHarder[7] = Cation("manganese", "Mn", 2, MARK_NO, MARK_NO, 54940);
  s.iMaxCationHarder = 7;
  s.sCationMulti[0] = Cation("iron", "Fe", 2, MARK_YES, MARK_NO, 55850);
  s.sCationMulti[1] = Cation("iron", "Fe", 3, MARK_YES, MARK_NO, 55850);
  s.sCationMulti[2] = Cation("copper", "Cu", 1, MARK_YES, MARK_NO, 63550);
  s.sCationMulti[3] = Cation("copper", "Cu", 2, MARK_YES, MARK_NO, 63550);
  s.sCationMulti[4] = Cation("cobalt", "Co", 2, MARK_YES, MARK_NO, 58930);
  s.sCationMulti[5] = Cation("cobalt", "Co", 3, MARK_YES, MARK_NO, 58930);
  s.sCationMulti[6] = Cation("tin", "Sn", 2, MARK_YES, MARK_NO, 118700);
  s.sCationMulti[7] = Cation("tin", "Sn", 4, MARK_YES, MARK_NO, 118700);
  s.sCationMulti[8] = Cation("lead", "Pb", 2, MARK_YES, MARK_NO, 207200);
  s.sCationMulti[9] = Cation("lead", "Pb", 4, MARK_YES, MARK_NO, 207200);
  s.sCationMulti[10] = Cation("mercury", "Hg", 2, MARK_YES, MARK_NO, 200600);
  s.sCationMulti[11] = Cation("mercury", "Hg2", 2, MARK_YES, MARK_NO, 401200);
  s.iMaxCationMulti = 11;
  s.sCationNonMetal[0] = Cation("sulfur", "S", 4, MARK_NO, MARK_NO, 32070);
  s.sCationNonMetal[1] = Cation("sulfur", "S", 6, MARK_NO, MARK_NO, 32070);
  s.sCationNonMetal[2] = Cation("nitrogen", "N", 3, MARK_NO, MARK_NO, 14010);
  s.sCationNonMetal[3] = Cation("silicon", "Si", 4, MARK_NO, MARK_NO, 28090);
  s.sCationNonMetal[4] = Cation("selenium", "Se", 6, MARK_NO, MARK_NO, 78960);
  s.sCationNonMetal[5] = Cation("xenon", "Xe", 6, MARK_NO, MARK_NO, 131300);
  s.sCationNonMetal[6] = Cation("boron", "B", 3, MARK_NO, MARK_NO, 10810);
  s.sCationNonMetal[7] = Cation("carbon", "C", 4, MARK_NO, MARK_NO, 12010);
  s.sCationNonMetal[8] = Cation("iodine", "I", 5, MARK_NO, MARK_NO, 126900);
  s.sCationNonMetal[9] = Cation("hydrogen", "H", 1, MARK_NO, MARK_NO, 1008);
  s.sCationNonMetal[10] = Cation("arsenic", "As", 3, MARK_NO, MARK_NO, 74920);
  s.sCationNonMetal[11] = Cation("nitrogen", "N", 2, MARK_NO, MARK_NO, 14010);
  s.sCationNonMetal[12] = Cation("phosphorus", "P", 5, MARK_NO, MARK_NO, 30970);
  s.iMaxCationNonMetal = 12;
  s.sAnionSimple[0] = Anion("fluoride", "F", -1, MARK_NO, 19000);
  s.sAnionSimple[1] = Anion("chloride", "Cl", -1, MARK_NO, 35453);
  s.sAnionSimple[2] = Anion("bromide", "Br", -1, MARK_NO, 79900);
  s.sAnionSimple[3] = Anion("iodide", "I", -1, MARK_NO, 126900);
  // Oxide stands here and again among the non-metal anions, so a change to its weight concerns
  // both rows; Chem 1045 has it in the non-metal table only.
  s.sAnionSimple[4] = Anion("oxide", "O", -2, MARK_NO, 16000);
  s.sAnionSimple[5] = Anion("sulfide", "S", -2, MARK_NO, 32070);
  s.iMaxAnionSimple = 5;
  s.sAnionHarder[0] = Anion("nitrite", "NO2", -1, MARK_YES, 46010);
  s.sAnionHarder[1] = Anion("nitrate", "NO3", -1, MARK_YES, 62010);
  s.sAnionHarder[2] = Anion("sulfite", "SO3", -2, MARK_YES, 80070);
  s.sAnionHarder[3] = Anion("sulfate", "SO4", -2, MARK_YES, 96070);
  s.sAnionHarder[4] = Anion("bisulfate", "hydrogen sulfate", "HSO4", -1, MARK_YES, 97078);
  s.sAnionHarder[5] = Anion("hydroxide", "OH", -1, MARK_YES, 17008);
  s.sAnionHarder[6] = Anion("cyanide", "CN", -1, MARK_YES, 26020);
  s.sAnionHarder[7] = Anion("phosphate", "PO4", -3, MARK_YES, 94970);
  // Chem 1045 calls this ion monohydrogen phosphate. Neither book stores the other spelling as a
  // second name, so a comparison by name across books fails where the symbol matches.
  s.sAnionHarder[8] = Anion("hydrogen phosphate", "HPO4", -2, MARK_YES, 95978);
  s.sAnionHarder[9] = Anion("dihydrogen phosphate", "H2PO4", -1, MARK_YES, 96986);
  s.sAnionHarder[10] = Anion("carbonate", "CO3", -2, MARK_YES, 60010);
  s.sAnionHarder[11] = Anion("bicarbonate", "hydrogen carbonate", "HCO3", -1, MARK_YES, 61018);
  s.sAnionHarder[12] = Anion("hypochlorite", "ClO", -1, MARK_YES, 51453);
  s.sAnionHarder[13] = Anion("chlorite", "ClO2", -1, MARK_YES, 67453);
  s.sAnionHarder[14] = Anion("chlorate", "ClO3", -1, MARK_YES, 83453);
  s.sAnionHarder[15] = Anion("perchlorate", "ClO4", -1, MARK_YES, 99453);
  s.sAnionHarder[16] = Anion("acetate", "C2H3O2", -1, MARK_YES, 59044);
  s.sAnionHarder[17] = Anion("permanganate", "MnO4", -1, MARK_YES, 118940);
  s.sAnionHarder[18] = Anion("dichromate", "Cr2O7", -2, MARK_YES, 216000);
  s.sAnionHarder[19] = Anion("chromate", "CrO4", -2, MARK_YES, 116000);
  s.sAnionHarder[20] = Anion("peroxide", "O2", -2, MARK_YES, 32000);
  s.iMaxAnionHarder = 20;
  s.sAnionNonMetal[0] = Anion("hydride", "H", -1, MARK_NO, 1008);
  s.sAnionNonMetal[1] = Anion("fluoride", "F", -1, MARK_NO, 19000);
  s.sAnionNonMetal[2] = Anion("chloride", "Cl", -1, MARK_NO, 35453);
  s.sAnionNonMetal[3] = Anion("bromide", "Br", -1, MARK_NO, 79900);
  s.sAnionNonMetal[4] = Anion("iodide", "I", -1, MARK_NO, 126900);
  s.sAnionNonMetal[5] = Anion("oxide", "O", -2, MARK_NO, 16000);
  s.iMaxAnionNonMetal = 5;
  s.sAcidCommon[0] = AcidRecord{"hydrofluoric", "acid", "HF", "F", "H", 1, 20008};
  s.sAcidCommon[1] = AcidRecord{"hydrochloric", "acid", "HCl", "Cl", "H", 1, 36461};
  s.sAcidCommon[2] = AcidRecord{"hydrobromic", "acid", "HBr", "Br", "H", 1, 80908};
  s.sAcidCommon[3] = AcidRecord{"hydroiodic", "acid", "HI", "I", "H", 1, 127908};
  s.sAcidCommon[4] = AcidRecord{"hydrocyanic", "acid", "HCN", "CN", "H", 1, 27028};
  s.sAcidCommon[5] = AcidRecord{"sulfuric", "acid", "H2SO4", "SO4", "H", 2, 98086};
  s.sAcidCommon[6] = AcidRecord{"nitric", "acid", "HNO3", "NO3", "H", 1, 63018};
  s.sAcidCommon[7] = AcidRecord{"carbonic", "acid", "H2CO3", "CO3", "H", 2, 62026};
  s.iMaxAcidCommon = 7;
  s.sAcidHarder[0] = AcidRecord{"hydrosulfuric", "acid", "H2S", "S", "H", 2, 34086};
  s.sAcidHarder[1] = AcidRecord{"nitrous", "acid", "HNO2", "NO2", "H", 1, 47018};
  // A common acid in Chem 1045, a harder one here, so the same ticked category gives different
  // acids in the two books.
  s.sAcidHarder[2] = AcidRecord{"phosphoric", "acid", "H3PO4", "PO4", "H", 3, 97994};
  s.sAcidHarder[3] = AcidRecord{"sulfurous", "acid", "H2SO3", "SO3", "H", 2, 82086};
  s.sAcidHarder[4] = AcidRecord{"acetic", "acid", "HC2H3O2", "C2H3O2", "H", 1, 60052};
  // Five acids, against eight in Chem 1045: limits change with the book and have to be read from
  // the state after each load.
  s.iMaxAcidHarder = 4;
}

}  // namespace valtoria
