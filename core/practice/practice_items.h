// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student remembers or forgets, item by item: each ion of the book in each direction,
// and the skills the checks judge (a metal's Roman numeral, subscripts from charges, parentheses
// around a polyatomic ion, the non-metal prefixes, acid names). A judged answer passes or fails
// the items it used, from the kinds of fault its checks named.
#pragma once

#include <string>
#include <vector>

#include "core/engine/compound.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

namespace valtoria {

// The items a naming answer to the compound used, in the direction practised, and how each went:
// an accepted answer passes them all; a wrong one fails the items its faults point at and passes
// the rest. An answer of the other kind (a name for a formula) judges no item, nor does a wrong
// answer whose faults point at none.
// `written_anion` is the book's anion the answer wrote in the compound's anion's place, kept with
// the failed anion item.
std::vector<ItemOutcome> NamingOutcomes(const Compound& c, Activity direction, bool accepted,
                                        Faults faults, const std::string& written_anion = {});

// The kinds of fault that fail an item of the kind.
Faults FailedBy(ItemKind kind);

// Every item the book loaded in `book` can test, whatever is ticked: each ion in both naming
// directions, the skills, and the reactions' own; the program state is the same afterwards.
std::vector<PracticeItem> CourseItems(const ProgramState& book);

// The skills a reaction tests besides its formulas: one item each, whatever the reaction.
PracticeItem CoefficientsItem();
PracticeItem WeightsItem();

}  // namespace valtoria
