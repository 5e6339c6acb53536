// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own 15-bit random generator. Every run draws the same sequence of problems
// until the student asks for "Totally Random" / "Random Reactants".
#pragma once

#include <cstdint>

namespace valtoria {

constexpr int kRandomMax = 32767;

// Next output, 0 to 32767.
int NextRandom();

// Sets the generator state to the seed.
void SeedRandom(std::uint32_t seed);

// The generator state as at process start (1).
void ResetRandomGenerator();

std::uint32_t RandomState();

// The rule shared by the naming screen's "Totally Random" box and the reactions screen's
// "Random Reactants" box: seed from the clock once per run, and remember that in iTotallyRand.
void SeedRandomOnce();

// An integer from range_min to range_max inclusive.
int RangedRandDemo(unsigned range_min, unsigned range_max);

}  // namespace valtoria
