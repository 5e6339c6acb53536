// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/course/catalogue.h"

#include <array>
#include <utility>

namespace valtoria {

namespace {

using C = CourseCategory;

// The polyatomic ions are those of the table "Common Polyatomic Ions" of Appendix E of
// Enhanced Introductory College Chemistry (eCampusOntario, adapted from Ball and Key,
// Introductory Chemistry, 1st Canadian ed.,
// https://ecampusontario.pressbooks.pub/enhancedchemistryv1/back-matter/polyatomic-ions), with
// the charges the oxidation states give where that table misprints one (dichromate, dihydrogen
// phosphate). A monatomic ion's charge is its group's (1, 2, 13, 16, 17); a metal of several
// charges has the charges its Roman numerals name in the tables of general chemistry. The
// catalogue's own test reads every row back through OPSIN, a parser written by chemists.
constexpr auto kCatalogue = std::to_array<CatalogueRow>({
    {C::kCationSingle, "lithium", "", "Li", 1, ""},
    {C::kCationSingle, "sodium", "", "Na", 1, ""},
    {C::kCationSingle, "potassium", "", "K", 1, ""},
    {C::kCationSingle, "magnesium", "", "Mg", 2, ""},
    {C::kCationSingle, "calcium", "", "Ca", 2, ""},
    {C::kCationSingle, "silver", "", "Ag", 1, ""},
    {C::kCationSingle, "zinc", "", "Zn", 2, ""},
    {C::kCationHarder, "rubidium", "", "Rb", 1, ""},
    {C::kCationHarder, "cesium", "", "Cs", 1, ""},
    {C::kCationHarder, "beryllium", "", "Be", 2, ""},
    {C::kCationHarder, "strontium", "", "Sr", 2, ""},
    {C::kCationHarder, "barium", "", "Ba", 2, ""},
    {C::kCationHarder, "cadmium", "", "Cd", 2, ""},
    {C::kCationHarder, "ammonium", "", "NH4", 1, ""},
    {C::kCationHarder, "aluminum", "", "Al", 3, ""},
    {C::kCationMulti, "iron", "", "Fe", 2, ""},
    {C::kCationMulti, "iron", "", "Fe", 3, ""},
    {C::kCationMulti, "copper", "", "Cu", 1, ""},
    {C::kCationMulti, "copper", "", "Cu", 2, ""},
    {C::kCationMulti, "mercury", "", "Hg2", 2, "mercury (I) is the pair of atoms Hg2 2+"},
    {C::kCationMulti, "mercury", "", "Hg", 2, ""},
    {C::kCationMulti, "tin", "", "Sn", 2, ""},
    {C::kCationMulti, "tin", "", "Sn", 4, ""},
    {C::kCationMulti, "lead", "", "Pb", 2, ""},
    {C::kCationMulti, "lead", "", "Pb", 4, ""},
    {C::kCationMulti, "gold", "", "Au", 1, ""},
    {C::kCationMulti, "gold", "", "Au", 3, ""},
    {C::kCationMulti, "chromium", "", "Cr", 2, ""},
    {C::kCationMulti, "chromium", "", "Cr", 3, ""},
    {C::kCationMulti, "manganese", "", "Mn", 2, ""},
    {C::kCationMulti, "manganese", "", "Mn", 3, ""},
    {C::kCationMulti, "cobalt", "", "Co", 2, ""},
    {C::kCationMulti, "cobalt", "", "Co", 3, ""},
    {C::kCationMulti, "nickel", "", "Ni", 2, "named nickel (II), as chemists write it"},
    {C::kCationNonMetal, "hydrogen", "", "H", 1, ""},
    {C::kCationNonMetal, "boron", "", "B", 3, ""},
    {C::kCationNonMetal, "carbon", "", "C", 4, ""},
    {C::kCationNonMetal, "silicon", "", "Si", 4, ""},
    {C::kCationNonMetal, "nitrogen", "", "N", 2, ""},
    {C::kCationNonMetal, "nitrogen", "", "N", 3, ""},
    {C::kCationNonMetal, "phosphorus", "", "P", 5, ""},
    {C::kCationNonMetal, "arsenic", "", "As", 3, ""},
    {C::kCationNonMetal, "sulfur", "", "S", 4, ""},
    {C::kCationNonMetal, "sulfur", "", "S", 6, ""},
    {C::kCationNonMetal, "selenium", "", "Se", 6, ""},
    {C::kCationNonMetal, "iodine", "", "I", 5, ""},
    {C::kCationNonMetal, "xenon", "", "Xe", 6, ""},
    {C::kAnionSimple, "fluoride", "", "F", -1, ""},
    {C::kAnionSimple, "chloride", "", "Cl", -1, ""},
    {C::kAnionSimple, "bromide", "", "Br", -1, ""},
    {C::kAnionSimple, "iodide", "", "I", -1, ""},
    {C::kAnionSimple, "oxide", "", "O", -2, ""},
    {C::kAnionSimple, "sulfide", "", "S", -2, ""},
    {C::kAnionSimple, "hydroxide", "", "OH", -1, ""},
    {C::kAnionSimple, "cyanide", "", "CN", -1, ""},
    {C::kAnionSimple, "nitrate", "", "NO3", -1, ""},
    {C::kAnionSimple, "carbonate", "", "CO3", -2, ""},
    {C::kAnionSimple, "sulfate", "", "SO4", -2, ""},
    {C::kAnionHarder, "nitrite", "", "NO2", -1, ""},
    {C::kAnionHarder, "sulfite", "", "SO3", -2, ""},
    {C::kAnionHarder, "bisulfate", "hydrogen sulfate", "HSO4", -1, ""},
    {C::kAnionHarder, "bisulfite", "hydrogen sulfite", "HSO3", -1, ""},
    {C::kAnionHarder, "bicarbonate", "hydrogen carbonate", "HCO3", -1, ""},
    {C::kAnionHarder, "thiosulfate", "", "S2O3", -2, ""},
    {C::kAnionHarder, "phosphate", "", "PO4", -3, ""},
    {C::kAnionHarder, "hydrogen phosphate", "monohydrogen phosphate", "HPO4", -2, ""},
    {C::kAnionHarder, "dihydrogen phosphate", "", "H2PO4", -1, ""},
    {C::kAnionHarder, "hypochlorite", "", "ClO", -1, ""},
    {C::kAnionHarder, "chlorite", "", "ClO2", -1, ""},
    {C::kAnionHarder, "chlorate", "", "ClO3", -1, ""},
    {C::kAnionHarder, "perchlorate", "", "ClO4", -1, ""},
    {C::kAnionHarder, "hypobromite", "", "BrO", -1, ""},
    {C::kAnionHarder, "bromite", "", "BrO2", -1, ""},
    {C::kAnionHarder, "bromate", "", "BrO3", -1, ""},
    {C::kAnionHarder, "perbromate", "", "BrO4", -1, ""},
    {C::kAnionHarder, "hypoiodite", "", "IO", -1, ""},
    {C::kAnionHarder, "iodite", "", "IO2", -1, ""},
    {C::kAnionHarder, "iodate", "", "IO3", -1, ""},
    {C::kAnionHarder, "periodate", "", "IO4", -1, ""},
    {C::kAnionHarder, "permanganate", "", "MnO4", -1, ""},
    {C::kAnionHarder, "chromate", "", "CrO4", -2, ""},
    {C::kAnionHarder, "dichromate", "", "Cr2O7", -2, ""},
    {C::kAnionHarder, "acetate", "", "C2H3O2", -1, ""},
    {C::kAnionHarder, "oxalate", "", "C2O4", -2, ""},
    {C::kAnionHarder, "peroxide", "", "O2", -2, ""},
    {C::kAnionHarder, "cyanate", "", "OCN", -1, ""},
    {C::kAnionHarder, "thiocyanate", "", "SCN", -1, ""},
    {C::kAnionHarder, "silicate", "metasilicate", "SiO3", -2,
     "the silicate of general-chemistry tables, SiO3 2- (metasilicate); orthosilicate, SiO4 4-, "
     "is another ion"},
    {C::kAnionNonMetal, "hydride", "", "H", -1, ""},
    {C::kAnionNonMetal, "fluoride", "", "F", -1, ""},
    {C::kAnionNonMetal, "chloride", "", "Cl", -1, ""},
    {C::kAnionNonMetal, "bromide", "", "Br", -1, ""},
    {C::kAnionNonMetal, "iodide", "", "I", -1, ""},
    {C::kAnionNonMetal, "oxide", "", "O", -2, ""},
    {C::kAcidCommon, "hydrofluoric acid", "", "HF", 0, ""},
    {C::kAcidCommon, "hydrochloric acid", "", "HCl", 0, ""},
    {C::kAcidCommon, "hydrobromic acid", "", "HBr", 0, ""},
    {C::kAcidCommon, "hydroiodic acid", "", "HI", 0, ""},
    {C::kAcidCommon, "hydrocyanic acid", "", "HCN", 0, ""},
    {C::kAcidCommon, "nitric acid", "", "HNO3", 0, ""},
    {C::kAcidCommon, "carbonic acid", "", "H2CO3", 0, ""},
    {C::kAcidCommon, "sulfuric acid", "", "H2SO4", 0, ""},
    {C::kAcidCommon, "phosphoric acid", "", "H3PO4", 0, ""},
    {C::kAcidHarder, "hydrosulfuric acid", "", "H2S", 0, ""},
    {C::kAcidHarder, "nitrous acid", "", "HNO2", 0, ""},
    {C::kAcidHarder, "sulfurous acid", "", "H2SO3", 0, ""},
    {C::kAcidHarder, "thiosulfuric acid", "", "H2S2O3", 0, ""},
    {C::kAcidHarder, "hypochlorous acid", "", "HClO", 0, ""},
    {C::kAcidHarder, "chlorous acid", "", "HClO2", 0, ""},
    {C::kAcidHarder, "chloric acid", "", "HClO3", 0, ""},
    {C::kAcidHarder, "perchloric acid", "", "HClO4", 0, ""},
    {C::kAcidHarder, "hypobromous acid", "", "HBrO", 0, ""},
    {C::kAcidHarder, "bromous acid", "", "HBrO2", 0, ""},
    {C::kAcidHarder, "bromic acid", "", "HBrO3", 0, ""},
    {C::kAcidHarder, "perbromic acid", "", "HBrO4", 0, ""},
    {C::kAcidHarder, "hypoiodous acid", "", "HIO", 0, ""},
    {C::kAcidHarder, "iodous acid", "", "HIO2", 0, ""},
    {C::kAcidHarder, "iodic acid", "", "HIO3", 0, ""},
    {C::kAcidHarder, "periodic acid", "", "HIO4", 0, ""},
    {C::kAcidHarder, "permanganic acid", "", "HMnO4", 0, ""},
    {C::kAcidHarder, "chromic acid", "", "H2CrO4", 0, ""},
    {C::kAcidHarder, "acetic acid", "", "HC2H3O2", 0, ""},
    {C::kAcidHarder, "oxalic acid", "", "H2C2O4", 0, ""},
    {C::kAcidHarder, "cyanic acid", "", "HOCN", 0, ""},
    {C::kAcidHarder, "thiocyanic acid", "", "HSCN", 0, ""},
});

}  // namespace

// Gives read access to the whole table without copying it. The rows and the strings they point to
// are constants of the program, so the span and each pointer in it stay valid for as long as the
// program runs. Rows of one category stand together in the table, but a reader should go by the
// category field, as CatalogueCourse does, and not by position. A name alone does not identify a
// row: iron stands there with charge 2 and with charge 3, and fluoride is both a simple and a
// non-metal anion.
std::span<const CatalogueRow> Catalogue() {
  // The span takes its length from the array, so a row added to the table is seen by callers with
  // no count to update.
  return kCatalogue;
}

// Copies what a course needs and leaves two fields behind. The category is dropped because a
// course expresses it by the list a row stands in, so the caller has to put the result into the
// right list. The note is dropped because a course row has no place for it. An other_name of ""
// becomes an empty string, which the course file code treats as no other name and leaves out when
// it writes the row.
CourseRow CourseRowOf(const CatalogueRow& row) {
  // The values are matched to the fields by position, so a change in the order of CourseRow's
  // fields has to be followed here; name, other_name and formula are all text and could be swapped
  // without a compile error. No weight is given, which makes loading add up the weights of the
  // formula's elements: for "NH4" that is one N and four H.
  return {row.name, row.other_name, row.formula, row.charge, std::nullopt};
}

// Sorts the table's rows into the course's lists in one pass. The title is taken as it is, with no
// check; ReadCourse accepts a title only when it is not empty and at most 80 bytes long, so a
// course meant to be saved and read again needs such a title. No pairs are added to leave_out
// here.
Course CatalogueCourse(std::string title) {
  Course course;
  course.title = std::move(title);
  for (const CatalogueRow& row : kCatalogue) {
    // The category's number is the index of its list, the same rule by which the course file code
    // finds a list. Appending keeps the table's order within a category: the cations of several
    // charges begin with iron 2, iron 3, copper 1 and copper 2, and the pair Hg2 comes fifth, at
    // index 4. Reordering the table therefore reorders the course and the file written from it.
    course.rows[static_cast<std::size_t>(row.category)].push_back(CourseRowOf(row));
  }
  return course;
}

}  // namespace valtoria
