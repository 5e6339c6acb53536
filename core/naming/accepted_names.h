// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways of writing a compound's name that chemists use besides the program's own, accepted
// by the name check as the program's name is; and the classical -ous/-ic names of a cation, which
// are recognised but not accepted, since this course teaches the Stock names.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/compound.h"

namespace valtoria {

// The six charge marks "(I)" to "(VI)" (the state's csRoman).
using RomanMarks = std::array<std::string, 6>;

// The name with a prefix's final "a" or "o" elided before "oxide" ("monooxide" -> "monoxide",
// "pentaoxide" -> "pentoxide"); the name itself when it has no such prefix.
std::string ElidedOxideName(std::string_view name);

// A name, or a part of one, as it may be written: itself first, then with the prefix vowel
// elided before "oxide", with the other wordings chemists use ("hydrogen phosphate" and
// "monohydrogen phosphate", "hydriodic") and with the international spellings ("aluminium",
// "caesium", "sulph"), in every combination.
std::vector<std::string> WrittenForms(std::string_view name);

// The numeral a Type I name may carry when its metal has more than one common charge ("(III)"
// for the chromium row of charge +3); empty for every other compound.
std::string OptionalStockNumeral(const Compound& c, const RomanMarks& romans);

// The compound's names that are right answers, the program's own first: its name and its
// alternative name, both with the optional Stock numeral, and the common name of a non-metal
// compound ("hydrogen chloride" for HCl, "water" for H2O).
std::vector<std::string> NamesOf(const Compound& c, const RomanMarks& romans);

// Every written form of the compound's names and of the `same_formula_names` (names the book
// gives the compound's formula otherwise): what the whole-name rules accept.
std::vector<std::string> AcceptedForms(const Compound& c, const RomanMarks& romans,
                                       const std::vector<std::string>& same_formula_names);

// The forms of the anion part that count as typed right: the part's written forms, and the
// anion without its prefix where a name of the compound has it so ("chloride" of "hydrogen
// chloride").
std::vector<std::string> AnionPartForms(const Compound& c, std::string_view part);

// A classical name of the compound's cation, found in the typed text.
struct ClassicalName {
  std::string name;   // "ferrous"
  int charge = 0;     // the charge of one metal atom that it names
  std::string typed;  // as it was typed ("Ferrous")
};
std::optional<ClassicalName> ClassicalNameIn(const Compound& c, std::string_view typed);

// The charge of one metal atom of the compound's cation ("Hg2" of charge +2 has +1).
int ChargePerAtom(const CationRecord& cation);

// The typed text with a blank between an element and the Stock numeral written against it, as
// IUPAC writes it ("iron(III) chloride" -> "iron (III) chloride"): the same name.
std::string SpacedStockNumerals(std::string_view typed, const RomanMarks& romans);

// The names of the tables here that a student may type: the common and the classical names.
std::vector<std::string> NamesBesidesTheBooks();

}  // namespace valtoria
