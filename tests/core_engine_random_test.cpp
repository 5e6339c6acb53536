// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The 15-bit generator, its seeding rule and RangedRandDemo.
#include <gtest/gtest.h>

#include "core/engine/random.h"
#include "core/engine/run_start.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// The generator's state lives outside the fixture, so each test begins from a fresh run; without
// that, the draws of one test would shift the values the next one expects.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  testing::RecordingPlatform platform;
};

TEST_F(RandomTest, FirstOutputsFromTheStartState) {
  EXPECT_EQ(RandomState(), 1u);
  // These are the first ten outputs from state 1. The order matters, since each draw moves the
  // state on to the next one.
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int value : expected) EXPECT_EQ(NextRandom(), value);
}

TEST_F(RandomTest, OutputsStayWithinFifteenBits) {
  SeedRandom(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) {
    const int r = NextRandom();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandomMax);
  }
}

TEST_F(RandomTest, ResetAndSeedSetTheState) {
  NextRandom();
  ResetRandomGenerator();
  EXPECT_EQ(NextRandom(), 41);
  // Seeding stores the value as it is and draws nothing, so the state reads back as 12345.
  SeedRandom(12345);
  EXPECT_EQ(RandomState(), 12345u);
  // Restoring the process-start state restores the generator too.
  RestoreProcessStartState();
  EXPECT_EQ(NextRandom(), 41);
}

TEST_F(RandomTest, StateBeforeOutputArrangesTheNextOutput) {
  for (int r : {0, 1, 16383, 16384, 32767}) {
    // The tests below use this same pair of calls to choose what the next draw returns, so they
    // depend on this one holding.
    SeedRandom(testing::StateBeforeOutput(r));
    EXPECT_EQ(NextRandom(), r);
  }
}

// The output is the raw 15-bit draw that is forced before the call, and expected is the value it
// must map to.
struct RangedCase {
  unsigned range_min, range_max;
  int output;
  int expected;
};

class RangedRandDemoTest : public RandomTest, public ::testing::WithParamInterface<RangedCase> {};

TEST_P(RangedRandDemoTest, MapsTheOutputIntoTheRange) {
  const RangedCase& c = GetParam();
  SeedRandom(testing::StateBeforeOutput(c.output));
  EXPECT_EQ(RangedRandDemo(c.range_min, c.range_max), c.expected);
}

// A draw is scaled by the number of values, both ends included. For 0 to 1, 16383 * 2 / 32768 is
// just under 1 and gives 0, while 16384 gives exactly 1. For 0 to 6, 4682 * 7 = 32774 passes 32768
// and gives 1. The largest output must still land on range_max, not one above it.
INSTANTIATE_TEST_SUITE_P(Boundaries, RangedRandDemoTest,
                         ::testing::Values(RangedCase{0, 1, 0, 0}, RangedCase{0, 1, 16383, 0},
                                           RangedCase{0, 1, 16384, 1}, RangedCase{0, 1, 32767, 1},
                                           // 7 locations: 32768/7 = 4681.14 outputs each
                                           RangedCase{0, 6, 4681, 0}, RangedCase{0, 6, 4682, 1},
                                           RangedCase{0, 6, 32767, 6}, RangedCase{0, 54, 32767, 54},
                                           RangedCase{10, 12, 0, 10}, RangedCase{10, 12, 32767, 12},
                                           RangedCase{3, 3, 32767, 3}));

TEST_F(RandomTest, EveryValueOfASmallRangeComesUp) {
  int seen[7] = {};
  for (int i = 0; i < 7000; ++i) {
    const int v = RangedRandDemo(0, 6);
    // The bounds are asserted before v is used as an index into seen.
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  // An even spread gives 1000 of each value, so 800 leaves room for chance. The start state is
  // fixed, so the counts are the same on every run.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST_F(RandomTest, AReversedRangeIsFatal) {
  struct Case {
    int output;
    const char* text;
  };
  // The lowest and the highest output end in different checks, each with its own text. Output 0
  // maps to range_min, here 5, which is above the range_max of 2.
  for (const Case& c : {Case{0, " RangedRandDemo (i > range_max) "},
                        Case{32767, " RangedRandDemo (i < range_max) "}}) {
    SeedRandom(testing::StateBeforeOutput(c.output));
    EXPECT_THROW(RangedRandDemo(5, 2), testing::ExitCalled);
    EXPECT_EQ(State().csErrorFromLoc, c.text);
    EXPECT_EQ(State().eHelp_Data, HELP_ERROR_CRASH);
  }
}

TEST_F(RandomTest, TotallyRandomSeedsFromTheClockOnlyOnce) {
  platform.calendar_time = 0x1'2345'6789;  // only the low 32 bits are used
  NextRandom();
  SeedRandomOnce();
  EXPECT_EQ(State().iTotallyRand, 1);
  EXPECT_EQ(RandomState(), 0x23456789u);

  // One draw moves the state off the seed, so a second seeding, from 42 or from the old time,
  // would show in the comparison below.
  NextRandom();
  const std::uint32_t advanced = RandomState();
  platform.calendar_time = 42;
  SeedRandomOnce();
  EXPECT_EQ(RandomState(), advanced);
  EXPECT_EQ(State().iTotallyRand, 1);
}

}  // namespace
}  // namespace valtoria
