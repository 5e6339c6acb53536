// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every compound a book can form, named and written through the engine's own steps.
#pragma once

#include <vector>

#include "core/course/course_file.h"
#include "core/engine/compound.h"
#include "core/state/program_state.h"

namespace valtoria {

// Every compound the book loaded in `book` can form, whatever is ticked: each acid, each metal
// cation with each simple and harder anion, each non-metal with each non-metal anion, but for
// the pairs that make no compound (no_compound.h). The program state is the same afterwards as
// before.
std::vector<Compound> EveryCompound(const ProgramState& book);

// One compound of the sweep: a cation location of the search array and an anion location
// (unused for an acid).
struct Pairing {
  int cation_loc = 0;
  int anion_loc = -1;
};

// The kind of cation (CATION_TYPE_I, ...) that a pick from the category `code` gives.
int CationTypeOfCode(int code);

// Every pairing of the search array as it stands in `s`, in the sweep's order.
std::vector<Pairing> EveryPairing(const ProgramState& s);

// Builds the pairing into the program state as the random pick would have.
void BuildPairing(const Pairing& p);

// The compound of each pairing, built in a copy of `s`; the program state is the same afterwards
// as before.
std::vector<Compound> CompoundsOf(const ProgramState& s, const std::vector<Pairing>& pairings);

// Every compound the course can form, every row ticked; the program state is the same afterwards
// as before.
std::vector<Compound> EveryCompound(const Course& course);

// Those of them the row of the category takes part in: as the cation, the anion or the acid.
std::vector<Compound> CompoundsOfRow(const Course& course, CourseCategory category,
                                     const CourseRow& row);

}  // namespace valtoria
