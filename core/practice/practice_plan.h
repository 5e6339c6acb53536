// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The next naming problem when weak spots come first: the problem whose items gain most from
// being studied now, as the student's own forgetting has it (fitted to their reviews), so that
// every item is met and each comes back when its review adds most; a failure comes back after a
// few problems. Leitner boxes are kept beside it as the classic schedule to compare with.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/compound_sweep.h"
#include "core/practice/item_memory.h"
#include "core/practice/practice_focus.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

namespace valtoria {

enum class PracticeMode {
  kRandom,    // the draw of the ticked categories, as always
  kAdaptive,  // the item most overdue in the memory first
  kLeitner,   // Leitner boxes reviewed after 1, 2 and 7 days
};

// Days between the reviews of Leitner's three boxes.
inline constexpr int kLeitnerDays[] = {1, 2, 7};

// A problem the ticked categories can pose, with the items it tests.
struct PlannedProblem {
  Pairing pairing;
  Activity direction = Activity::kNameToFormula;
  std::vector<PracticeItem> items;
  std::string name;
  std::string formula;
};

// Why the problem was chosen.
struct PlanReason {
  Focus focus;
  PracticeItem item;
  // As the student reads it: "due again: sulfite, wrong 3 days ago".
  std::string line;
};

class PracticePlanner {
 public:
  // Every compound the search array of `s` can pose, in each direction practised; the program
  // state is the same afterwards.
  void SetChoice(const ProgramState& s, const std::vector<Activity>& directions);
  // The item keys the choice can test, in the order new ones are met.
  const std::vector<std::string>& Candidates() const { return candidates_; }
  const std::vector<PlannedProblem>& Problems() const { return problems_; }

  // An answer judged at the time (days); every mode keeps the memory.
  void Judged(double now_days, const std::vector<ItemOutcome>& outcomes);
  // An item's state kept with its older reviews folded away, before any answer is judged.
  void Restored(const ItemState& state) { memory_.Restore(state); }
  const ItemMemory& Memory() const { return memory_; }

  // The next problem by the mode (not kRandom) and why; nothing when the choice poses none.
  // Ties are broken by the program's random generator. Never the problem posed last, while
  // another can test the same item.
  struct Next {
    const PlannedProblem* problem = nullptr;
    PlanReason reason;
  };
  std::optional<Next> Choose(PracticeMode mode, double now_days);
  // The problem now on screen, whichever way it was drawn (for the no-repeat rule).
  void Posed(const std::string& formula, Activity direction);

 private:
  std::optional<Focus> LeitnerFocus(double now_days) const;
  const Forgetting& StudentForgetting() const;
  std::vector<double> Gains(double now_days) const;
  std::optional<std::size_t> MostGain(const std::vector<double>& gain, const int* with) const;
  std::optional<Next> Adaptive(double now_days) const;
  // The problem that tests the focus with the best partners (the Leitner boxes' choice).
  const PlannedProblem* Partnered(const std::string& focus, double now_days) const;

  std::vector<PlannedProblem> problems_;
  // Each problem's items as places in item_keys_, so that a choice compares numbers.
  std::vector<std::vector<int>> problem_items_;
  std::vector<std::string> item_keys_;
  std::vector<std::string> candidates_;
  std::map<std::string, PracticeItem> item_of_;
  std::map<std::string, int> item_place_;
  ItemMemory memory_;
  struct Box {
    int box = 0;  // 0, 1, 2
    double due = 0;
  };
  std::map<std::string, Box> boxes_;
  std::string last_formula_;
  mutable Forgetting forgetting_;
  mutable std::size_t fitted_reviews_ = 0;
};

// The reason line as the screens show it: "Why this one: due again: ...", empty for none.
std::string ReasonCaption(const std::string& line);

// The line that says why the focus item is asked, at the time (days).
std::string ReasonLine(const Focus& focus, const PracticeItem& item, const ItemMemory& memory,
                       double now_days);

}  // namespace valtoria
