// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topics 1008 to 1011: from the formula on screen to the name.
#include <string>

#include "core/naming/explain_parts.h"
#include "core/naming/explanations.h"
#include "core/state/codes.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

using explain::FormatPart;
using explain::kBlank;

// As the null is counted, a Type II part holds at most 69 characters. Its longest, the sentence on
// the Cation Roman Numeral Charge, takes 61 with a one-digit charge, so there is little room to
// extend the wording.
constexpr std::size_t kTypeIPart = 80;
constexpr std::size_t kTypeIIPart = 70;
constexpr std::size_t kTypeIIIPart = 80;

// " formula = name", the formula first.
std::string Summary(const Compound& c) {
  return " " + c.csProgramChemicalFormula + " = " + c.csProgramChemicalName;
}

// The reverse of the other acid topic, again from the name and formula alone. The helpers here
// share their names with those of the name-to-structure topics; the unnamed namespace keeps them
// apart when the program is linked.
ExplanationLines Acid(const Compound& c) {
  return {" Structure to Name of an Acid",
          Summary(c),
          kBlank,
          " Give the Name of  " + c.csProgramChemicalFormula,
          kBlank,
          "It begins with an 'H', so it's an Acid ",
          "Then you need to memorize the acid names ",
          " " + c.csProgramChemicalFormula + " is " + c.csProgramChemicalName,
          kBlank};
}

// How the student knows an ion's charge: items 12 and 16 of the Type I topic.
void AddHowKnown(ExplanationLines& lines, bool poly_atomic) {
  // The periodic table hint is given for ions of a single element only, as a polyatomic ion has no
  // place in the table. The caller gets one line in the first case and two in the second, so the
  // length of the topic varies.
  if (poly_atomic) {
    lines.push_back(" You know this because you memorized the charge on this PolyAtomic");
  } else {
    lines.push_back(" You know this because you memorized it");
    lines.push_back(" Or because you notice its position on the Periodic Table");
  }
}

ExplanationLines TypeI(const Compound& c) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  ExplanationLines lines = {
      " Structure to Name, Type I",
      Summary(c),
      kBlank,
      " '" + cat.Symbol + "' can have only one charge",
      " You recognize this because '" + cat.Symbol + "' is not one of the multicharged ions",
      " '" + cat.Symbol +
          "'  is a Metal ( vs a Type III Non-Metal ) due to its location on the periodic table",
      " It must be a singly charged Cation - can have only one charge",
      " So, it is a Type I Compound, you just name it",
      kBlank,
      " '" + cat.Symbol + "' is '" + cat.Name +
          FormatPart(kTypeIPart, "' and has a %+d Charge", cat.Charge),
      kBlank,
  };
  // The list is built in stages because this hint varies in length and has to follow directly on
  // the sentence that gives the cation's charge. The same holds for the anion's hint below, so the
  // order of these calls is the order on screen.
  AddHowKnown(lines, cat.PolyAtomic == MARK_YES);
  lines.insert(
      lines.end(),
      {" But you do not need to know the Charge on the Ion to name Type I compounds!", kBlank,
       " '" + an.Symbol + "' is '" + an.Name +
           FormatPart(kTypeIPart, "' and has a %+d Charge", an.Charge)});
  AddHowKnown(lines, an.PolyAtomic == MARK_YES);
  lines.insert(lines.end(),
               {" Again, you do not need this info to name Type I compounds", kBlank,
                " For Type I compounds, you just name the Cation and Anion",
                " For the Anion, replace any 'ine' with 'ide'", kBlank, Summary(c), kBlank});
  return lines;
}

// Reasons from the anion to the cation, as the student must when only the formula is given. In
// FeCl3, y = -1 and m = 3, so the chlorides carry -3 together and the iron must carry +3, which
// leads to the numeral (III).
ExplanationLines TypeII(const Compound& c) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  const int y = an.Charge;
  const int m = c.inum_an;
  // The compound's own numeral: the dimeric Hg2 (+2) is mercury (I).
  const std::string& roman = c.csRomanNumeral;
  // No line here depends on a condition, so the whole topic is one list. The minus sign in -(m *
  // y) turns the anions' negative total into the positive charge that balances it, and %+d prints
  // the sign in both cases.
  return {" Structure to Name, Type II",
          Summary(c),
          kBlank,
          " This is a Type II Compound",
          " It is associated with Cations that can have more than one charge",
          " You recognize this as you memorized the Cations that have more than one charge",
          kBlank,
          " For Type II Compounds, you put the name of the Cation",
          " Then the charge of the Cation in Roman Numerals with parentheses",
          " Then you put the name of the Anion",
          kBlank,
          " '" + cat.Symbol + "' is " + cat.Name,
          " '" + an.Symbol + "' is " + an.Name,
          kBlank,
          " Determine the Cation charge from the net charge of the Anion",
          kBlank,
          " " + an.Name + FormatPart(kTypeIIPart, " has a charge of %+d ", y),
          FormatPart(kTypeIIPart, " %d ", m) + an.Name +
              FormatPart(kTypeIIPart, " has a charge of %+d ", m * y),
          kBlank,
          " '" + cat.Name + FormatPart(kTypeIIPart, "' then must have a charge of %+d ", -(m * y)),
          FormatPart(kTypeIIPart, " This %+d Charge generates the Cation Roman Numeral Charge of ",
                     cat.Charge) +
              roman,
          " You name the compound from the Cation:  " + cat.Name,
          " Charge of the Cation in Roman Numerals:  " + roman,
          " You add the name of the Anion: " + an.Name,
          kBlank,
          Summary(c),
          kBlank};
}

// The Greek prefix of a count.
const std::string& Prefix(const CountWords& words, int count, int check, const char* what) {
  // The count is checked before it is used as an index, and a count equal to the number of
  // prefixes is allowed, since one is subtracted below. The check number in the report is 1 for
  // the cation and 2 for the anion.
  if (count < 1 || count > static_cast<int>(words.prefixes.size())) {
    ReportFatalErrorF("ERROR ListStructToName_TYPE_III-%d %s = %d", check, what, count);
  }
  return words.prefixes[count - 1];
}

// Charges are left out, since the name rests on the counts alone. For CCl4, n = 1 gives the
// sentence on the missing Mono, while m = 4 reads prefixes[3] and prints "indicates 4 Anions". A
// single anion still gets its prefix; a single cation never looks one up.
ExplanationLines TypeIII(const Compound& c, const CountWords& words) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  const int n = c.inum_cat;
  const int m = c.inum_an;
  // The plain ion names of the tables, not the prefixed parts of the compound's name.
  const std::string cation = " '" + cat.Symbol + "' is " + cat.Name + ", ";
  return {" Structure to Name, Type III",
          Summary(c),
          kBlank,
          " This is a Type III Compound",
          " It is associated with a Cation that is a Non-Metal",
          " You recognize this as you will use the Greek prefixes",
          " 1=Mono, 2=Di, 3=Tri, 4=Tetra, 5=Penta, 6=Hexa, 7=Hepta, 8=Octa",
          " indicating the number of elements ",
          " Note:  Mono Cation Name is not used if there is only one Cation",
          kBlank,
          " You do not need to know the charges on the Cation or Anion",
          kBlank,
          " For Type III Compound, you put the name of the Cation then the Anion",
          " If there is more than one Cation / Anion",
          " Use the Greek Prefix to indicate the number of Cations and Anions",
          kBlank,
          n == 1 ? cation + "No Mono indicates only one"
                 : cation + Prefix(words, n, 1, "inum_cat") +
                       FormatPart(kTypeIIIPart, " indicates %d Cations", n),
          " '" + an.Symbol + "' is " + an.Name + ", " + Prefix(words, m, 2, "inum_an") +
              FormatPart(kTypeIIIPart, " indicates %d Anions", m),
          kBlank,
          Summary(c),
          kBlank};
}

}  // namespace

// Each topic is tied to one kind of name, and the check runs first because the builders take the
// kind for granted. Only Type III receives the count words, being the one kind here whose name
// spells out the counts.
ExplanationLines StructureToNameLines(int topic, const Compound& c, const CountWords& words) {
  switch (topic) {
    case HELP_STRUCT_TO_NAME_ACID:
      explain::CheckKind(c, NAME_ACID, "StructureToNameLines");
      return Acid(c);
    case HELP_STRUCT_TO_NAME_TYPE_I:
      explain::CheckKind(c, NAME_TYPE_I, "StructureToNameLines");
      return TypeI(c);
    case HELP_STRUCT_TO_NAME_TYPE_II:
      explain::CheckKind(c, NAME_TYPE_II, "StructureToNameLines");
      return TypeII(c);
    case HELP_STRUCT_TO_NAME_TYPE_III:
      explain::CheckKind(c, NAME_TYPE_III, "StructureToNameLines");
      return TypeIII(c, words);
    default:
      // A topic outside these four is reported with its number instead of being shown as an empty
      // explanation. The name-to-structure topics end up here too, since they have their own
      // function.
      ReportFatalErrorF("ERROR StructureToNameLines-1 eHelp_Data = %d", topic);
  }
}

}  // namespace valtoria
