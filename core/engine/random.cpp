// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/engine/random.h"

#include "core/base/platform.h"
#include "core/engine/engine_errors.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {
// Holds the one generator state that all draws in the program share, so each draw moves the
// sequence on for every other user. The same seed gives the same sequence.
std::uint32_t g_state = 1;
}  // namespace

int NextRandom() {
  g_state = g_state * 214013u + 2531011u;  // modulo 2^32 by unsigned wrap-around
  // Returns bits 16 to 30 of the new state. From state 1 the first product is 2745024, which gives
  // 41.
  return static_cast<int>((g_state >> 16) & 32767u);
}

void SeedRandom(std::uint32_t seed) {
  g_state = seed;
}

void ResetRandomGenerator() {
  g_state = 1;
}

std::uint32_t RandomState() {
  return g_state;
}

void SeedRandomOnce() {
  ProgramState& s = State();
  if (s.iTotallyRand != 0) return;
  SeedRandom(static_cast<std::uint32_t>(CurrentPlatform().CalendarTime()));
  s.iTotallyRand = 1;
}

int RangedRandDemo(unsigned range_min, unsigned range_max) {
  range_max = range_max + 1;
  // The fraction stays below 1, so the raised upper limit is never reached: for 0 to 3, an output
  // of 32767 gives 3.9998, cut to 3.
  const double fraction = NextRandom() / static_cast<double>(kRandomMax + 1);
  const double value =
      range_min + (static_cast<double>(range_max) - static_cast<double>(range_min)) * fraction;
  const unsigned result = static_cast<unsigned>(static_cast<long long>(value));
  if (result > range_max) ReportFixedFatal(" RangedRandDemo (i > range_max) ");
  if (result < range_min) ReportFixedFatal(" RangedRandDemo (i < range_max) ");
  return static_cast<int>(result);
}

}  // namespace valtoria
