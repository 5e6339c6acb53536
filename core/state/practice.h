// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the practice screens tell about a student's work, as it happens: a problem posed, an
// answer judged with the kinds of fault the checks named, the answer shown, the problem left.
// The screens send these to the installed practice log; the shell's progress record keeps them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/state/codes.h"

namespace valtoria {

// What is practised: the naming directions and the reactions levels. The values are stored.
enum class Activity : int {
  kNameToFormula = 1,  // a name shown, its formula typed
  kFormulaToName = 2,  // a formula shown, its name typed
  kBalance = 3,        // "Balance Eq"
  kProducts = 4,       // "Products"
  kReactions = 5,      // "Reactions"
  kWeights = 6,        // "Weights"
};
inline constexpr int kActivities = 6;

// A kind of mistake a check names. The values are bit positions in stored records.
enum class Fault : int {
  kCation = 0,    // the cation part (an acid's name stem or hydrogen part) is wrong or missing
  kAnion,         // the anion part (an acid's anion, or the word "acid") is wrong or missing
  kNumeral,       // a Roman numeral missing, wrong, or where none belongs
  kCase,          // letters in the wrong case
  kBlanks,        // blanks where none belong
  kSubscript,     // a count (subscript) wrong
  kOrder,         // parts in the wrong place
  kExtra,         // text typed besides the parts
  kKindOfAnswer,  // a name typed for a formula, or a formula for a name
  kCoefficients,  // a coefficient of an equation
  kFormulas,      // a formula of an equation
  kWeights,       // a weight
};
inline constexpr int kFaultKinds = 12;

// A set of faults.
class Faults {
 public:
  constexpr Faults() = default;
  constexpr Faults(std::initializer_list<Fault> faults) {
    for (const Fault f : faults) Add(f);
  }
  static constexpr Faults FromBits(std::uint32_t bits) {
    Faults f;
    f.bits_ = bits & ((1u << kFaultKinds) - 1);
    return f;
  }
  constexpr void Add(Fault f) { bits_ |= Bit(f); }
  constexpr void Add(Faults f) { bits_ |= f.bits_; }
  constexpr void Remove(Fault f) { bits_ &= ~Bit(f); }
  constexpr bool Has(Fault f) const { return (bits_ & Bit(f)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  friend constexpr bool operator==(Faults, Faults) = default;

 private:
  static constexpr std::uint32_t Bit(Fault f) { return 1u << static_cast<int>(f); }
  std::uint32_t bits_ = 0;
};

// A problem as it is posed: what is practised, the categories its ions were drawn from (the
// smart-search codes, TYPE_NOTDEFINED for none), and whether its answer is shown with it.
struct PracticeProblem {
  Activity activity = Activity::kNameToFormula;
  int cation_category = TYPE_NOTDEFINED;
  int anion_category = TYPE_NOTDEFINED;
  bool answer_shown = false;
  friend bool operator==(const PracticeProblem&, const PracticeProblem&) = default;
};

// What a student remembers or forgets, item by item: each ion of the book in each direction,
// and the skills the checks judge.
// The values are stored.
enum class ItemKind : int {
  kCation = 0,
  kAnion = 1,
  kAcid = 2,
  kNonMetal = 3,
  kNumeral = 4,       // the Roman numeral of one metal of several charges
  kSubscripts = 5,    // the counts from the charges
  kParentheses = 6,   // around a polyatomic ion taken more than once
  kPrefixes = 7,      // the counting prefixes of a non-metal compound
  kAcidNames = 8,     // the -ic / -ous acid endings
  kCoefficients = 9,  // balancing an equation
  kWeights = 10,      // the formula weights of a reaction
};

// Whether a stored kind is one this version knows; a newer version's kinds are left out.
constexpr bool KnownItemKind(int kind) {
  return kind >= 0 && kind <= static_cast<int>(ItemKind::kWeights);
}

struct PracticeItem {
  ItemKind kind = ItemKind::kCation;
  // Stored with each answer, stable across versions: "anion SO4 name-to-formula".
  std::string key;
  // As a student reads it: "sulfate".
  std::string label;
  friend bool operator==(const PracticeItem&, const PracticeItem&) = default;
};

struct ItemOutcome {
  PracticeItem item;
  bool passed = false;
  // A failed ion item: the book's ion the answer wrote in its place ("sulfite"), where the
  // diagnosis can tell; empty otherwise.
  std::string written = {};
  friend bool operator==(const ItemOutcome&, const ItemOutcome&) = default;
};

// One judged answer: right or not, whether it solves the problem (a right equation of the
// weights level is followed by the weights), and the faults the checks named.
struct JudgedAnswer {
  JudgedAnswer() = default;
  JudgedAnswer(bool right_, bool solves_, Faults faults_, std::vector<ItemOutcome> items_ = {})
      : right(right_), solves(solves_), faults(faults_), items(std::move(items_)) {}

  bool right = false;
  bool solves = false;
  Faults faults;
  // The items the answer used, each passed or failed; none when it judged no item.
  std::vector<ItemOutcome> items;
  friend bool operator==(const JudgedAnswer&, const JudgedAnswer&) = default;
};

class PracticeLog {
 public:
  virtual ~PracticeLog() = default;
  // A new problem is on screen.
  virtual void Posed(const PracticeProblem& problem) = 0;
  // The student's answer to the problem on screen was judged.
  virtual void Judged(const JudgedAnswer& answer) = 0;
  // The answer of the problem on screen was shown before the student solved it.
  virtual void AnswerShown() = 0;
  // The problem on screen is left: another "Generate", or the screen closed.
  virtual void Left() = 0;
};

// The installed log; one that keeps nothing when none is installed.
PracticeLog& CurrentPracticeLog();
// Installs a log (not owned); nullptr restores the one that keeps nothing.
void InstallPracticeLog(PracticeLog* log);

}  // namespace valtoria
