// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topics 1004 to 1007: from the name on screen to the formula.
#include <string>

#include "core/naming/explain_parts.h"
#include "core/naming/explanations.h"
#include "core/state/codes.h"
#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

using explain::FormatPart;
using explain::kBlank;

constexpr std::size_t kTypeIPart = 60;
constexpr std::size_t kTypeIIPart = 80;
constexpr std::size_t kTypeIIIPart = 10;

// " name = formula"
std::string Summary(const Compound& c) {
  return " " + c.csProgramChemicalName + " = " + c.csProgramChemicalFormula;
}

// Only the compound's name and formula are used: an acid is explained as a name to memorize, so no
// ion record, charge or count is read and no count can be out of range.
ExplanationLines Acid(const Compound& c) {
  return {kBlank,
          " Name to Structure of an Acid",
          Summary(c),
          kBlank,
          "Give the Structure of  " + c.csProgramChemicalName,
          kBlank,
          "The Correct Structure is  " + c.csProgramChemicalFormula,
          kBlank,
          "It's an ACID, so the first symbol is H for an Acid ",
          "Then you need to memorize the acid names ",
          kBlank};
}

// The number word of a count; the words name 1 to 5, and a Type I count is at most 3.
const std::string& NumberWord(const CountWords& words, int count, int check, const char* what) {
  // The list is indexed by the count itself, so a list of six entries serves the counts 1 to 5 and
  // entry 0 stands for no count. Prefix, further down, subtracts one instead, so the two range
  // checks differ and can't be exchanged.
  if (count < 1 || count >= static_cast<int>(words.numbers.size())) {
    // The check number tells which side failed: TypeI passes 1 for the cation count and 2 for the
    // anion count.
    ReportFatalErrorF("ERROR ListNametoStruct_TYPE_I-%d %s = %d", check, what, count);
  }
  return words.numbers[count];
}

// Where the count of one side goes in the formula: items 25 and 26 of the Type I topic.
void AddTypeISubscript(ExplanationLines& lines, int count, bool poly_atomic, const char* side) {
  const std::string ions = side;
  if (count > 1) {
    lines.push_back(" The number of " + ions + "s are put after the ion as a subscript");
    // Parentheses matter only together with a subscript, so a polyatomic ion that occurs once gets
    // no word about them: the two hydroxides of Ca(OH)2 bring both lines, the single one of NaOH
    // just the line on omitting the subscript.
    if (poly_atomic) {
      lines.push_back(" If the " + ions + " is a Polyatomic, it is contained within parentheses");
    }
  } else {
    lines.push_back(" No subscript is used if the number of " + ions + "s is one");
  }
}

// Shows that the charges cancel, using counts the compound already carries; nothing is balanced
// here. Charges are signed, the anion's being negative. For Al2O3, x = +3, n = 2, y = -2 and m =
// 3, so the net charges come out as 2 * +3 = +6 and 3 * -2 = -6.
ExplanationLines TypeI(const Compound& c, const CountWords& words) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  const int x = cat.Charge;
  const int y = an.Charge;
  const int n = c.inum_cat;
  const int m = c.inum_an;
  // Both words are looked up before any line is built, so a count out of range is reported ahead
  // of the text. The references point into the caller's words, which must stay alive while the
  // lines are made.
  const std::string& cations = NumberWord(words, n, 1, "inum_cat");
  const std::string& anions = NumberWord(words, m, 2, "inum_an");
  // Names and symbols are joined as strings outside FormatPart, so their length can't push a part
  // over its buffer; only the numbers and the short count words go through a format.
  ExplanationLines lines = {
      " Name to Structure, Type I",
      Summary(c),
      kBlank,
      " This is a Type I Compound!",
      " The name does not show the charges",
      " There are no Roman Numerals [ (I), (II) ] which would indicate a Type II",
      " There are no Greek Prefixes [ mono, di ] which would indicate a Type III",
      kBlank,
      " The Cation and Anion each can have only one possible charge",
      " You need to memorize them or determine them from the Periodic Table",
      kBlank,
      " The Cation has a Positive Charge",
      " The Net Positive charge = ",
      " .....The number of Cations times the Cation Positive Charge ",
      " The '" + cat.Name + "' Cation is '" + cat.Symbol + "', it has a charge of " +
          FormatPart(kTypeIPart, " %+d ", x),
      FormatPart(kTypeIPart, " %s '", cations.c_str()) + cat.Symbol +
          FormatPart(kTypeIPart, "' with a %+d charge has a Net Positive Charge of %+d", x, n * x),
      kBlank,
      " The Anion has a Negative Charge",
      " The Net Negative charge = ",
      " .....The number of Anions times the Anion Negative Charge",
      " The '" + an.Name + "' Anion is '" + an.Symbol +
          FormatPart(kTypeIPart, "'.  It has a charge of %+d", y),
      " " + anions + " '" + an.Symbol +
          FormatPart(kTypeIPart, "' with a %+d charge has a Net Negative Charge of %+d", y, m * y),
      kBlank,
      " To get a neutral compound, you need " + cations + FormatPart(kTypeIPart, " %+d ", x) +
          " '" + cat.Symbol + "' and " + anions + FormatPart(kTypeIPart, " %+d ", y) + " '" +
          an.Symbol + "'",
  };
  // The subscript lines depend on the counts, so they are appended after the fixed text, cation
  // first as in the formula.
  AddTypeISubscript(lines, n, cat.PolyAtomic == MARK_YES, "Cation");
  AddTypeISubscript(lines, m, an.PolyAtomic == MARK_YES, "Anion");
  lines.insert(lines.end(), {kBlank, Summary(c), kBlank});
  return lines;
}

// Items 19 and 20 of the Type II topic: nothing at all for a count of one.
void AddTypeIISubscript(ExplanationLines& lines, int count, bool poly_atomic, const char* side,
                        const std::string& symbol) {
  // A count of one adds nothing, not even the closing blank line. The fixed text already ends with
  // a blank line and each block that is added ends with its own, so the summary is set apart in
  // every case.
  if (count <= 1) return;
  const std::string ions = side;
  lines.push_back(" The number of " + ions +
                  "s are put after the ion as a subscript, a 1 would be assumed");
  if (poly_atomic) {
    lines.push_back(" The " + ions + " (" + symbol +
                    " is a Polyatomic, it is contained within parentheses");
  }
  lines.push_back(kBlank);
}

// Counts are printed as digits here, so no count words are needed and no range check is made. For
// Fe2O3 the balance line reads 2 CATION Times +3 Charge = +6 and 3 ANION Times -2 Charge = -6.
ExplanationLines TypeII(const Compound& c) {
  const CationRecord& cat = c.sCationSelected;
  const AnionRecord& an = c.sAnionSelected;
  const int x = cat.Charge;
  const int y = an.Charge;
  const int n = c.inum_cat;
  const int m = c.inum_an;
  // The compound's own numeral: the dimeric Hg2 (+2) is mercury (I).
  const std::string& roman = c.csRomanNumeral;
  ExplanationLines lines = {
      " Name to Structure, Type II",
      Summary(c),
      kBlank,
      " This is a Type II or Multi-Charged Cation",
      " You know this because there is a Roman Number between the Cation and Anion",
      " The Roman Number shows the charge of the Cation",
      kBlank,
      " Roman Numeral: '" + roman + "' is a Cation, or '" + cat.Name +
          "' with a charge of PLUS: " + FormatPart(kTypeIIPart, " %+d ", x),
      kBlank,
      " The Anion is '" + an.Name + "' or '" + an.Symbol +
          FormatPart(kTypeIIPart, "' and has a charge of %+d ", y),
      " You know this because you memorized the Anions and their charges",
      "    or you determine them from the Periodic Table",
      kBlank,
      FormatPart(kTypeIIPart, " If you combine a %+d Cation with a %+d Anion", x, y),
      FormatPart(kTypeIIPart,
                 " You will need '%d' Cation for each '%d' Anion to give a neutral compound", n, m),
      kBlank,
      FormatPart(kTypeIIPart,
                 " %d CATION Times %+d Charge = %+d    %d ANION Times %+d Charge = %+d ", n, x,
                 n * x, m, y, m * y),
      kBlank,
  };
  AddTypeIISubscript(lines, n, cat.PolyAtomic == MARK_YES, "Cation", cat.Symbol);
  AddTypeIISubscript(lines, m, an.PolyAtomic == MARK_YES, "Anion", an.Symbol);
  lines.insert(lines.end(), {Summary(c), kBlank});
  return lines;
}

// The Greek prefix of a count.
const std::string& Prefix(const CountWords& words, int count, int check, const char* what) {
  // The first prefix belongs to the count 1, so the count 2 reads prefixes[1] and a count equal to
  // the size of the list is still valid.
  if (count < 1 || count > static_cast<int>(words.prefixes.size())) {
    ReportFatalErrorF("ERROR ListNametoStruct_TYPE_III-%d %s = %d", check, what, count);
  }
  return words.prefixes[count - 1];
}

ExplanationLines TypeIII(const Compound& c, const CountWords& words) {
  const std::string& cation = c.sCationSelected.Symbol;
  const std::string& anion = c.sAnionSelected.Symbol;
  const int n = c.inum_cat;
  const int m = c.inum_an;
  // Just the chosen branch runs, so a single cation needs no prefix at all. A count of 0 does go
  // to Prefix, which reports it. The anion's prefix is looked up below for every count, one
  // included, because a single anion does carry its prefix in the name.
  const std::string cation_count =
      n == 1 ? " The absence of a Mono says there is only one '" + cation + "' "
             : " The " + Prefix(words, n, 1, "inum_cat") + " says there is " +
                   FormatPart(kTypeIIIPart, " %d ", n) + " " + cation;
  return {" Name to Structure, Type III",
          Summary(c),
          kBlank,
          " This is a Type III or Non-Metal Compound",
          " There are no Metals, so it is a Type III",
          kBlank,
          " Greek Prefixes are used to represent the number of atoms/polyatomics",
          " Mono is not used for the Cation",
          kBlank,
          cation_count,
          kBlank,
          " The " + Prefix(words, m, 2, "inum_an") + " says there is " +
              FormatPart(kTypeIIIPart, " %d ", m) + " " + anion,
          kBlank,
          Summary(c),
          kBlank};
}

}  // namespace

// Picks the builder by topic, after checking that the compound is of the kind the topic explains.
// A new topic needs its own case with its own check, since the builders themselves don't look at
// eNameType.
ExplanationLines NameToStructureLines(int topic, const Compound& c, const CountWords& words) {
  switch (topic) {
    case HELP_NAME_TO_STRUCT_ACID:
      explain::CheckKind(c, NAME_ACID, "NameToStructureLines");
      return Acid(c);
    case HELP_NAME_TO_STRUCT_TYPE_I:
      explain::CheckKind(c, NAME_TYPE_I, "NameToStructureLines");
      return TypeI(c, words);
    case HELP_NAME_TO_STRUCT_TYPE_II:
      explain::CheckKind(c, NAME_TYPE_II, "NameToStructureLines");
      return TypeII(c);
    case HELP_NAME_TO_STRUCT_TYPE_III:
      explain::CheckKind(c, NAME_TYPE_III, "NameToStructureLines");
      return TypeIII(c, words);
    default:
      ReportFatalErrorF("ERROR NameToStructureLines-1 eHelp_Data = %d", topic);
  }
}

}  // namespace valtoria
