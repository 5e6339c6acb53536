// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/naming/written_ion.h"

#include <cctype>
#include <vector>

namespace valtoria {

namespace {

// The book's anions of every table, each once by its formula.
std::vector<const AnionRecord*> BookAnions(const ProgramState& s) {
  std::vector<const AnionRecord*> anions;
  const auto add = [&](const Table<AnionRecord>& table, int last) {
    for (int i = 0; i <= last && i < kTableRows; ++i) {
      const AnionRecord& a = table[static_cast<std::size_t>(i)];
      bool seen = false;
      for (const AnionRecord* b : anions) seen = seen || b->Symbol == a.Symbol;
      if (!seen) anions.push_back(&a);
    }
  };
  add(s.sAnionSimple, s.iMaxAnionSimple);
  add(s.sAnionHarder, s.iMaxAnionHarder);
  add(s.sAnionNonMetal, s.iMaxAnionNonMetal);
  return anions;
}

std::string Lower(std::string_view text) {
  std::string lower;
  for (const char ch : text) {
    if (std::isspace(static_cast<unsigned char>(ch)) && (lower.empty() || lower.back() == ' ')) {
      continue;
    }
    lower += std::isspace(static_cast<unsigned char>(ch))
                 ? ' '
                 : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  while (!lower.empty() && lower.back() == ' ') lower.pop_back();
  return lower;
}

// A name: the cation's part as the compound has it, then the longest anion name of the book.
std::string InName(const ProgramState& s, const Compound& c, std::string_view typed) {
  const std::string name = Lower(typed);
  const std::string cation = Lower(c.csCompleteCationName);
  if (name.rfind(cation + " ", 0) != 0) return {};
  const std::string rest = name.substr(cation.size() + 1);
  for (const AnionRecord* a : BookAnions(s)) {
    for (const std::string& n : {a->Name, a->OtherName}) {
      if (n != INIT_CSTRING && !n.empty() && rest == Lower(n)) return a->Name;
    }
  }
  return {};
}

// A formula: the cation's part as the compound writes it, then an anion of the book, alone or
// in parentheses with its count.
std::string InFormula(const ProgramState& s, const Compound& c, std::string_view typed) {
  std::string formula;
  for (const char ch : typed) {
    if (!std::isspace(static_cast<unsigned char>(ch))) formula += ch;
  }
  const std::string& cation = c.csCompleteCationFormula;
  if (formula.rfind(cation, 0) != 0) return {};
  std::string rest = formula.substr(cation.size());
  if (rest.size() > 2 && rest.front() == '(') {
    const std::size_t close = rest.find(')');
    if (close == std::string::npos) return {};
    rest = rest.substr(1, close - 1);
  }
  // "SO3", or an anion of one element with its count ("O3" of Fe2O3).
  const std::size_t digits = rest.find_first_of("0123456789");
  const bool counted = digits != std::string::npos && digits > 0 &&
                       rest.find_first_not_of("0123456789", digits) == std::string::npos;
  for (const std::string& part : {rest, counted ? rest.substr(0, digits) : std::string()}) {
    for (const AnionRecord* a : BookAnions(s)) {
      if (!part.empty() && part == a->Symbol) return a->Name;
    }
  }
  return {};
}

}  // namespace

std::string WrittenAnion(const ProgramState& s, const Compound& c, std::string_view typed,
                         Activity activity) {
  if (c.eNameType == NAME_ACID) return {};
  const std::string written =
      activity == Activity::kFormulaToName ? InName(s, c, typed) : InFormula(s, c, typed);
  return written == c.sAnionSelected.Name ? std::string() : written;
}

}  // namespace valtoria
