// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/accepted_names.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/base/text.h"
#include "core/engine/formula.h"
#include "core/state/codes.h"

namespace valtoria {

namespace {

// US spellings of the books and the international ones.
struct Spelling {
  const char* us;
  const char* international;
};
constexpr Spelling kInternationalSpellings[] = {
    {"aluminum", "aluminium"},
    {"cesium", "caesium"},
    {"sulf", "sulph"},
};

// Names a word of which chemists also write otherwise, each way round: the two names of HPO4 2-
// (one book writes each), and the elided stem of hydroiodic acid. A word is replaced whole, so
// that "dihydrogen phosphate" keeps its own name.
struct OtherWording {
  const char* one;
  const char* other;
};
constexpr OtherWording kOtherWordings[] = {
    {"monohydrogen phosphate", "hydrogen phosphate"},
    {"hydroiodic", "hydriodic"},
};

// Non-metal compounds that chemists name otherwise than by prefixes, by formula: the hydrogen
// halides take no prefixes, and some hydrides have names of their own.
struct CommonName {
  const char* formula;
  const char* name;
};
constexpr CommonName kCommonNames[] = {
    {"HF", "hydrogen fluoride"},
    {"HCl", "hydrogen chloride"},
    {"HBr", "hydrogen bromide"},
    {"HI", "hydrogen iodide"},
    {"H2O", "water"},
    {"NH3", "ammonia"},
    {"CH4", "methane"},
    {"SiH4", "silane"},
    {"AsH3", "arsine"},
    {"NO", "nitric oxide"},
};

// Metals with more than one common charge, by element. Those with a classical name have the
// -ous name, for the lower charge, and the -ic name, for the higher.
struct VariableChargeMetal {
  const char* element;
  const char* ous = nullptr;
  int lower = 0;
  const char* ic = nullptr;
  int higher = 0;
};
constexpr VariableChargeMetal kVariableChargeMetals[] = {
    {"Cr"},
    {"Mn"},
    {"Ni"},
    {"Fe", "ferrous", 2, "ferric", 3},
    {"Co", "cobaltous", 2, "cobaltic", 3},
    {"Cu", "cuprous", 1, "cupric", 2},
    {"Sn", "stannous", 2, "stannic", 4},
    {"Pb", "plumbous", 2, "plumbic", 4},
    {"Hg", "mercurous", 1, "mercuric", 2},
};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The metal of a Type I or II compound in the table, or nullptr.
const VariableChargeMetal* VariableChargeMetalOf(const Compound& c) {
  if (c.eNameType != NAME_TYPE_I && c.eNameType != NAME_TYPE_II) return nullptr;
  const std::string& symbol = c.sCationSelected.Symbol;
  const std::string element = symbol.substr(0, symbol.find_first_of("0123456789"));
  for (const VariableChargeMetal& metal : kVariableChargeMetals) {
    if (element == metal.element) return &metal;
  }
  return nullptr;
}

std::vector<const char*> CommonNamesOf(const Compound& c) {
  std::vector<const char*> names;
  if (c.eNameType != NAME_TYPE_III) return names;
  for (const CommonName& common : kCommonNames) {
    if (c.csProgramChemicalFormula == common.formula) names.push_back(common.name);
  }
  return names;
}

// The text with `from` replaced by `to` where it stands as whole words; nothing when it does
// not so stand.
std::optional<std::string> ReplaceWords(std::string_view text, std::string_view from,
                                        std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, at + 1)) {
    const std::size_t end = at + from.size();
    if ((at == 0 || !IsAsciiLetter(text[at - 1])) &&
        (end == text.size() || !IsAsciiLetter(text[end]))) {
      return std::string(text.substr(0, at)) + std::string(to) + std::string(text.substr(end));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string ElidedOxideName(std::string_view name) {
  std::string elided(name);
  for (const char* vowel_oxide : {"aoxide", "ooxide"}) {
    const std::size_t at = elided.find(vowel_oxide);
    if (at != std::string::npos) elided.erase(at, 1);
  }
  return elided;
}

std::vector<std::string> WrittenForms(std::string_view name) {
  std::vector<std::string> forms{std::string(name)};
  const auto add = [&forms](std::string form) {
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
      forms.push_back(std::move(form));
  };
  add(ElidedOxideName(name));
  for (const OtherWording& wording : kOtherWordings) {
    for (const auto& [from, to] :
         {std::pair{wording.one, wording.other}, {wording.other, wording.one}}) {
      const std::size_t written = forms.size();
      for (std::size_t i = 0; i < written; ++i) {
        if (std::optional<std::string> form = ReplaceWords(forms[i], from, to)) add(*form);
      }
    }
  }
  for (const Spelling& spelling : kInternationalSpellings) {
    const std::size_t written = forms.size();
    for (std::size_t i = 0; i < written; ++i) {
      add(ReplaceAll(forms[i], spelling.us, spelling.international));
    }
  }
  return forms;
}

int ChargePerAtom(const CationRecord& cation) {
  const int atoms = AtomsInSymbol(cation.Symbol);
  return atoms > 0 ? cation.Charge / atoms : cation.Charge;
}

std::string OptionalStockNumeral(const Compound& c, const RomanMarks& romans) {
  if (c.eNameType != NAME_TYPE_I || VariableChargeMetalOf(c) == nullptr) return {};
  const int charge = ChargePerAtom(c.sCationSelected);
  if (charge < 1 || charge > static_cast<int>(romans.size())) return {};
  return romans[static_cast<std::size_t>(charge - 1)];
}

std::vector<std::string> NamesOf(const Compound& c, const RomanMarks& romans) {
  std::vector<std::string> names{c.csProgramChemicalName};
  if (!c.csProgramChemicalOtherName.empty()) names.push_back(c.csProgramChemicalOtherName);
  // The numeral goes after the metal, with a blank on each side, as in a Type II name.
  const std::string numeral = OptionalStockNumeral(c, romans);
  const std::string& metal = c.csCompleteCationName;
  if (!numeral.empty()) {
    const std::size_t own = names.size();
    for (std::size_t i = 0; i < own; ++i) {
      if (names[i].rfind(metal + " ", 0) != 0) continue;
      names.push_back(metal + " " + numeral + names[i].substr(metal.size()));
    }
  }
  for (const char* common : CommonNamesOf(c)) names.emplace_back(common);
  return names;
}

std::vector<std::string> AcceptedForms(const Compound& c, const RomanMarks& romans,
                                       const std::vector<std::string>& same_formula_names) {
  std::vector<std::string> names = NamesOf(c, romans);
  names.insert(names.end(), same_formula_names.begin(), same_formula_names.end());
  std::vector<std::string> forms;
  for (const std::string& name : names) {
    for (std::string& form : WrittenForms(name)) forms.push_back(std::move(form));
  }
  return forms;
}

std::vector<std::string> AnionPartForms(const Compound& c, std::string_view part) {
  std::vector<std::string> forms = WrittenForms(part);
  const std::string cation_then = c.csCompleteCationName + " ";
  for (const std::string_view common : CommonNamesOf(c)) {
    if (common.substr(0, cation_then.size()) != cation_then) continue;
    for (std::string& form : WrittenForms(common.substr(cation_then.size()))) {
      if (std::find(forms.begin(), forms.end(), form) == forms.end()) {
        forms.push_back(std::move(form));
      }
    }
  }
  return forms;
}

std::optional<ClassicalName> ClassicalNameIn(const Compound& c, std::string_view typed) {
  const VariableChargeMetal* metal = VariableChargeMetalOf(c);
  if (metal == nullptr || metal->ous == nullptr) return std::nullopt;
  const std::string upper = Upper(typed);
  for (const auto& [name, charge] :
       {std::pair{metal->ous, metal->lower}, {metal->ic, metal->higher}}) {
    const std::size_t at = upper.find(Upper(name));
    if (at != std::string::npos) {
      return ClassicalName{name, charge, std::string(typed.substr(at, std::strlen(name)))};
    }
  }
  return std::nullopt;
}

std::string SpacedStockNumerals(std::string_view typed, const RomanMarks& romans) {
  if (typed.find('(') == std::string_view::npos) return std::string(typed);
  const std::string upper = Upper(typed);
  // Built up piece by piece: GCC 12's optimiser misreads an insert into a string as an
  // overlapping copy.
  std::string spaced;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    const bool mark_here = std::any_of(romans.begin(), romans.end(), [&](const std::string& mark) {
      return upper.compare(at, mark.size(), Upper(mark)) == 0;
    });
    if (mark_here && at > 0 && IsAsciiLetter(typed[at - 1])) spaced.push_back(' ');
    spaced.push_back(typed[at]);
  }
  return spaced;
}

std::vector<std::string> NamesBesidesTheBooks() {
  std::vector<std::string> names;
  for (const CommonName& common : kCommonNames) names.emplace_back(common.name);
  for (const VariableChargeMetal& metal : kVariableChargeMetals) {
    if (metal.ous == nullptr) continue;
    names.emplace_back(metal.ous);
    names.emplace_back(metal.ic);
  }
  return names;
}

}  // namespace valtoria
