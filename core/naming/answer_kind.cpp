// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/answer_kind.h"

#include <algorithm>

#include "core/base/text.h"
#include "core/naming/accepted_names.h"

namespace valtoria {

namespace {

// Shorter names ("tin") could stand inside a formula typed in the wrong case.
constexpr std::size_t kShortestName = 4;

// Each form is packed just as HoldsAName packs the typed answer, in upper case without blanks, so
// that the two can be compared by a plain substring search. A change to the packing has to be made
// on both sides, or names stop being found.
void AddName(KnownNames& names, const std::string& name) {
  if (name == INIT_CSTRING) return;
  for (const std::string& form : WrittenForms(name)) {
    std::string packed = Upper(WithoutBlanks(form));
    // The length is taken from the packed form, blanks not counted: "tin" gives three letters and
    // is dropped, "iron" gives four and stays.
    if (packed.size() < kShortestName) continue;
    if (std::find(names.packed.begin(), names.packed.end(), packed) == names.packed.end()) {
      names.packed.push_back(std::move(packed));
    }
  }
}

// Each row's names: a cation's or an anion's name (and alternative name), an acid's name and
// its word "acid".
void AddRowNames(KnownNames& names, const CationRecord& row) {
  AddName(names, row.Name);
}
void AddRowNames(KnownNames& names, const AnionRecord& row) {
  AddName(names, row.Name);
  if (row.OtherNameFlg == 1) AddName(names, row.OtherName);
  for (const std::string* name : {&row.Name, &row.OtherName}) {
    if (name == &row.OtherName && row.OtherNameFlg != 1) continue;
    if (*name == INIT_CSTRING) continue;
    for (std::string& form : WrittenForms(*name)) {
      std::vector<std::string>& forms = names.anion_forms;
      if (std::find(forms.begin(), forms.end(), form) != forms.end()) continue;
      // The upper-case copy must be made before the form is moved away below. A repeated form is
      // skipped for both lists, so the same index stands for the same form in each. Short names
      // are kept here, unlike in AddName.
      names.anion_forms_upper.push_back(Upper(form));
      forms.push_back(std::move(form));
    }
  }
}
void AddRowNames(KnownNames& names, const AcidRecord& row) {
  AddName(names, row.Name);
  AddName(names, row.Acid);
}

template <typename Row>
void AddTable(KnownNames& names, const Table<Row>& table, int max_row) {
  // max_row is the index of the last row and is itself included, so a negative one adds nothing;
  // kTableRows bounds the loop whatever the book says.
  for (int row = 0; row <= max_row && row < kTableRows; ++row) AddRowNames(names, table[row]);
}

}  // namespace

KnownNames KnownNamesOf(const ProgramState& book) {
  KnownNames names;
  AddTable(names, book.sCationSingle, book.iMaxCationSingle);
  AddTable(names, book.sCationHarder, book.iMaxCationHarder);
  AddTable(names, book.sCationMulti, book.iMaxCationMulti);
  AddTable(names, book.sCationNonMetal, book.iMaxCationNonMetal);
  AddTable(names, book.sAnionSimple, book.iMaxAnionSimple);
  AddTable(names, book.sAnionHarder, book.iMaxAnionHarder);
  AddTable(names, book.sAnionNonMetal, book.iMaxAnionNonMetal);
  AddTable(names, book.sAcidCommon, book.iMaxAcidCommon);
  AddTable(names, book.sAcidHarder, book.iMaxAcidHarder);
  for (const std::string& name : NamesBesidesTheBooks()) AddName(names, name);
  return names;
}

bool HoldsAName(const TypedAnswer& t, const KnownNames& names) {
  const std::string typed = Upper(t.no_blanks);
  return std::any_of(names.packed.begin(), names.packed.end(), [&](const std::string& name) {
    return typed.find(name) != std::string::npos;
  });
}

bool LooksLikeAFormula(const TypedAnswer& t, const KnownNames& names) {
  int capitals = 0;
  int letters = 0;
  int digits = 0;
  for (const char c : TrimBlanks(t.nlb)) {
    const bool capital = c >= 'A' && c <= 'Z';
    const bool letter = capital || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    // Only what a formula is written with: letters, digits and brackets (so no blank).
    if (!letter && !digit && std::string_view("()[]").find(c) == std::string_view::npos) {
      return false;
    }
    capitals += capital;
    letters += letter;
    digits += digit;
  }
  // The counts alone would take a name typed in capitals for a formula, "IRON" having four of
  // them, so an answer that holds a known name is ruled out first.
  if (HoldsAName(t, names)) return false;
  // "NaCl" passes with two capitals and "fe2o3" with its digits, though it has no capital. "Fe"
  // has one capital and no digit and fails, as does an empty answer.
  return (letters > 0 && digits > 0) || capitals >= 2;
}

}  // namespace valtoria
