// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Smart-search lists and the random pick with its no-repeat rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/compound.h"
#include "core/engine/compound_name.h"
#include "core/engine/compound_sweep.h"
#include "core/engine/formula.h"
#include "core/engine/random.h"
#include "core/engine/smart_search.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

using testing::Categories;
using testing::kAllTicked;
using testing::kDefaults;
using testing::StartRun;
using testing::TickOf;

// One choice of book and ticked categories with the sizes its lists must have. The two counts are
// numbers of entries, while the state stores last locations, so the test compares against the
// count minus one; an empty list is 0 here and -1 there.
struct ListCase {
  const char* label;
  int book;
  // One flag for each category, 1 when ticked, in the order of kCategories. For example {0, 0, 0,
  // 1, 0, 0, 0, 0} ticks the non-metal cations alone.
  Categories categories;
  int cation_entries;
  int anion_entries;
};

class SmartSearchTest : public ::testing::TestWithParam<ListCase> {
 protected:
  testing::RecordingPlatform platform;
};

// The expected lists: the ticked categories in their fixed order, every row of each.
std::vector<SmartSearchEntry> ExpectedCations(const Categories& c) {
  const ProgramState& s = State();
  std::vector<SmartSearchEntry> out;
  // Each element pairs the tick with the category code and its last row. The order of this table
  // is the order the program must store, so moving a line changes what the test demands.
  const std::pair<int, std::pair<int, int>> order[] = {
      {TickOf(c, TYPE_CATION_SINGLE), {TYPE_CATION_SINGLE, s.iMaxCationSingle}},
      {TickOf(c, TYPE_CATION_HARDER), {TYPE_CATION_HARDER, s.iMaxCationHarder}},
      {TickOf(c, TYPE_CATION_MULTI), {TYPE_CATION_MULTI, s.iMaxCationMulti}},
      {TickOf(c, TYPE_CATION_NONMETAL), {TYPE_CATION_NONMETAL, s.iMaxCationNonMetal}},
      {TickOf(c, TYPE_ACID_COMMON), {TYPE_ACID_COMMON, s.iMaxAcidCommon}},
      {TickOf(c, TYPE_ACID_HARDER), {TYPE_ACID_HARDER, s.iMaxAcidHarder}}};
  for (const auto& [flag, category] : order) {
    if (flag != 1) continue;
    // The iMax values are last row numbers, not counts, hence the inclusive bound: a maximum of 6
    // gives the seven rows 0 to 6.
    for (int row = 0; row <= category.second; ++row) out.push_back({category.first, row});
  }
  return out;
}

// Works like ExpectedCations with the two anion categories, the simple ones ahead of the harder
// ones. With neither ticked the result is empty.
std::vector<SmartSearchEntry> ExpectedAnions(const Categories& c) {
  const ProgramState& s = State();
  std::vector<SmartSearchEntry> out;
  if (TickOf(c, TYPE_ANION_SIMPLE) == 1) {
    for (int row = 0; row <= s.iMaxAnionSimple; ++row) out.push_back({TYPE_ANION_SIMPLE, row});
  }
  if (TickOf(c, TYPE_ANION_HARDER) == 1) {
    for (int row = 0; row <= s.iMaxAnionHarder; ++row) out.push_back({TYPE_ANION_HARDER, row});
  }
  return out;
}

// Walks the whole stored array and not just its filled part: past the expected entries each
// location must hold the pair TYPE_NOTDEFINED and -1. This is what catches entries left over from
// an earlier, wider choice. It is a template so that it takes both the cation and the anion array.
template <typename Entries>
void ExpectList(const Entries& entries, const std::vector<SmartSearchEntry>& expected) {
  for (std::size_t loc = 0; loc < entries.size(); ++loc) {
    const SmartSearchEntry want =
        loc < expected.size() ? expected[loc] : SmartSearchEntry{TYPE_NOTDEFINED, -1};
    EXPECT_EQ(entries[loc].iType, want.iType) << "location " << loc;
    EXPECT_EQ(entries[loc].iIndex, want.iIndex) << "location " << loc;
  }
}

TEST_P(SmartSearchTest, ListsHoldEveryRowOfTheTickedCategoriesInOrder) {
  const ListCase& c = GetParam();
  // A wide choice first, so the rebuild must leave no trace of it.
  StartRun(c.book, kAllTicked);
  // Changes only the choice, without a new run, so the lists built for kAllTicked are still in the
  // state when the rebuild starts.
  testing::SetCategories(c.categories);
  SetupSmartSearchArray();
  const ProgramState& s = State();
  // A count of 0 has to leave -1 here, which the case with nothing ticked covers.
  EXPECT_EQ(s.iSSSMaxCation_Loc, c.cation_entries - 1);
  EXPECT_EQ(s.iiSSSMaxAnion_Loc, c.anion_entries - 1);
  ExpectList(s.sCations, ExpectedCations(c.categories));
  ExpectList(s.sAnions, ExpectedAnions(c.categories));

  // The naming screen's copy builds the same lists.
  S41_42_SetupSmartSearchArray();
  EXPECT_EQ(s.iSSSMaxCation_Loc, c.cation_entries - 1);
  ExpectList(s.sCations, ExpectedCations(c.categories));
  ExpectList(s.sAnions, ExpectedAnions(c.categories));
}

// The counts are sums of table rows. For the college book with everything ticked the cations are 7
// single, 12 harder, 6 multi, 13 non-metal, 9 common acids and 8 harder acids, 55 in all. Acids
// sit in the cation list, so a choice of acids alone has no anion entries.
INSTANTIATE_TEST_SUITE_P(
    Choices, SmartSearchTest,
    ::testing::Values(
        ListCase{"CollegeAll", BOOK_COLLEGE, kAllTicked, 55, 28},
        ListCase{"HighSchoolAll", BOOK_HIGH_SCHOOL, kAllTicked, 51, 27},
        ListCase{"CollegeDefaults", BOOK_COLLEGE, kDefaults, 7, 9},
        ListCase{"HighSchoolDefaults", BOOK_HIGH_SCHOOL, kDefaults, 5, 6},
        ListCase{"CollegeNonMetalOnly", BOOK_COLLEGE, {0, 0, 0, 1, 0, 0, 0, 0}, 13, 0},
        ListCase{"CollegeAcids", BOOK_COLLEGE, {0, 0, 0, 0, 0, 0, 1, 1}, 17, 0},
        ListCase{"HighSchoolMixed", BOOK_HIGH_SCHOOL, {0, 1, 1, 0, 0, 1, 0, 1}, 8 + 12 + 5, 21},
        ListCase{"Nothing", BOOK_COLLEGE, {}, 0, 0}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.label; });

// Ticking one category whose table claims more rows than the list can hold.
struct OverflowCase {
  // The number the program puts after the prefix, telling which category was being stored when the
  // list ran out.
  int check;
  // Ticks the category and raises its last row directly in the state, after StartRun has set up
  // the real tables.
  std::function<void(ProgramState&)> oversize;
  const char* detail;
};

// The cation list takes 150 entries and the anion list 100. A last row of 150 stands for 151 rows,
// and one of 100 for 101 rows, so each single-category case goes exactly one entry too far.
TEST(SmartSearchOverflowTest, StoringBeyondTheListIsFatalWithTheCallersPrefix) {
  testing::RecordingPlatform platform;
  constexpr char kCation[] = " iSSSMaxCation_Loc > _SMART_SEARCH_LENGTH_CATION";
  constexpr char kAnion[] = " iSSSMaxAnion_Loc > _SMART_SEARCH_LENGTH_ANION";
  // Only the list entries are written, so a count past the 50 table rows is safe here.
  const OverflowCase cases[] = {
      {1, [](ProgramState& s) { s.iCationSingle = 1, s.iMaxCationSingle = 150; }, kCation},
      {2, [](ProgramState& s) { s.iCationHarder = 1, s.iMaxCationHarder = 150; }, kCation},
      {3, [](ProgramState& s) { s.iCationMulti = 1, s.iMaxCationMulti = 150; }, kCation},
      {4, [](ProgramState& s) { s.iCationNonMetal = 1, s.iMaxCationNonMetal = 150; }, kCation},
      {5, [](ProgramState& s) { s.iAcidCommon = 1, s.iMaxAcidCommon = 150; }, kCation},
      {6, [](ProgramState& s) { s.iAcidHarder = 1, s.iMaxAcidHarder = 150; }, kCation},
      {7, [](ProgramState& s) { s.iAnionSimple = 1, s.iMaxAnionSimple = 100; }, kAnion},
      {8, [](ProgramState& s) { s.iAnionHarder = 1, s.iMaxAnionHarder = 100; }, kAnion},
      // Overflow spread over two categories: the second one reports.
      {4,
       [](ProgramState& s) {
         // The first category has 100 rows and fills locations 0 to 99. The second has 51, of
         // which rows 0 to 49 fill locations 100 to 149 and row 50 no longer fits, so the report
         // carries number 4, that of the second category.
         s.iCationMulti = 1, s.iMaxCationMulti = 99;
         s.iCationNonMetal = 1, s.iMaxCationNonMetal = 50;
       },
       kCation},
  };
  for (const char* prefix :
       {"CScreen_4_1::SetupSmartSearchArray-", "CScreen_4_1::S41_42_SetupSmartSearchArray-"}) {
    for (const OverflowCase& c : cases) {
      // Every case starts over with nothing ticked, so no oversized count from the case before it
      // can overflow first and report the wrong number.
      StartRun(BOOK_COLLEGE, testing::Categories{});
      c.oversize(State());
      // The two builders must differ only in the prefix of their message, so the prefix also
      // decides which one is called.
      if (std::string(prefix).find("S41_42") != std::string::npos) {
        EXPECT_THROW(S41_42_SetupSmartSearchArray(), testing::ExitCalled);
      } else {
        EXPECT_THROW(SetupSmartSearchArray(), testing::ExitCalled);
      }
      EXPECT_EQ(State().csErrorFromLoc, prefix + std::to_string(c.check) + c.detail);
      EXPECT_EQ(State().csWork, State().csErrorFromLoc);
    }
  }
}

// The other side of the limit: last rows of 149 and 99 mean 150 and 100 entries, which fill the
// lists to their final location and must not be fatal.
TEST(SmartSearchOverflowTest, ExactlyFullListsAreAccepted) {
  testing::RecordingPlatform platform;
  StartRun(BOOK_COLLEGE, testing::Categories{});
  ProgramState& s = State();
  s.iCationSingle = 1, s.iMaxCationSingle = 149;
  s.iAnionHarder = 1, s.iMaxAnionHarder = 99;
  EXPECT_NO_THROW(SetupSmartSearchArray());
  EXPECT_EQ(s.iSSSMaxCation_Loc, 149);
  EXPECT_EQ(s.iiSSSMaxAnion_Loc, 99);
}

class PickTest : public ::testing::Test {
 protected:
  testing::RecordingPlatform platform;
};

// One accepted pick per problem, as the screens run it.
std::pair<int, int> NextProblemPick() {
  ResetProblemState();
  PickCationAnion();
  return {State().iSScat, State().iSSan};
}

// StartRun alone must put the random generator in its known start state. Any change to the number
// or order of random draws, or to the order of the lists, changes these three problems.
TEST_F(PickTest, TheFirstProblemsOfAFreshRunAreFixed) {
  StartRun(BOOK_COLLEGE, kDefaults);
  const char* expected[][2] = {{"lithium carbonate", "Li2CO3"},
                               {"sodium hydroxide", "NaOH"},
                               {"calcium cyanide", "Ca(CN)2"}};
  for (const auto& problem : expected) {
    ResetProblemState();
    // The name step also makes the pick and fills in the selected ions, so it must run, and return
    // false, before the formula is worked out.
    ASSERT_FALSE(Generate_Chemical_Name());
    Calculate_Chemical_Formula();
    EXPECT_EQ(State().csProgramChemicalName, problem[0]);
    EXPECT_EQ(State().csProgramChemicalFormula, problem[1]);
  }
}

// Two full runs of 200 problems are compared as name and formula together. The second run begins
// after the first has advanced the generator and filled the pair ring, so StartRun must restore
// both.
TEST_F(PickTest, SameChoicesGiveTheSameSequenceWithoutSeeding) {
  auto run = [] {
    StartRun(BOOK_COLLEGE, kAllTicked);
    std::vector<std::string> problems;
    for (int i = 0; i < 200; ++i) {
      ResetProblemState();
      EXPECT_FALSE(Generate_Chemical_Name());
      Calculate_Chemical_Formula();
      problems.push_back(State().csProgramChemicalName + "|" + State().csProgramChemicalFormula);
    }
    return problems;
  };
  const std::vector<std::string> first = run();
  EXPECT_EQ(run(), first);
  // Guards against a sequence that is repeatable only because it hardly varies.
  EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 100u);
}

// Repeats the accept loop by hand, calling the draw and the ring check separately, because
// PickCationAnion would hide the rejected draws. The rule under test is about consecutive draws,
// whether accepted or not.
TEST_F(PickTest, ADrawNeverRepeatsTheLocationDrawnJustBeforeIt) {
  // Non-metals and common acids: 22 locations, and the acid pairs (location, -1) come back
  // often enough that the ring rejects many draws.
  StartRun(BOOK_COLLEGE, {0, 0, 0, 1, 0, 0, 1, 0});
  ProgramState& s = State();
  int previous_cat = -1;
  int previous_an = -1;
  int rejected = 0;
  for (int problem = 0; problem < 1000; ++problem) {
    ResetProblemState();
    previous_an = -1;  // the reset clears the anion's memory, not the cation's
    bool recent = true;
    while (recent) {
      Genearate_Random_CationAnion();
      ASSERT_NE(s.iSScat, previous_cat) << "problem " << problem;
      // Updated before the ring check, so a rejected draw also bars its cation from the next one.
      // It is kept across problems too, unlike the anion.
      previous_cat = s.iSScat;
      // Nitrogen (2) makes a compound with the oxide alone, which may come again.
      const bool oxide_only = s.tCationType == CATION_NONMETAL &&
                              s.sCationNonMetal[s.icat].Symbol == "N" &&
                              s.sCationNonMetal[s.icat].Charge == 2;
      // An acid draws no anion and leaves the anion memory as it was. Within one problem, an anion
      // drawn before an acid is therefore still barred after it, and previous_an must not change
      // here.
      if (s.tCationType != CATION_ACID) {
        if (!oxide_only) {
          ASSERT_NE(s.iSSan, previous_an) << "problem " << problem;
        }
        previous_an = s.iSSan;
      }
      recent = IsRecentPair();
      if (recent) ++rejected;
    }
  }
  // Shows that the loop really passed through rejected draws; without enough of them the checks
  // above would say little about the rejection path.
  EXPECT_GT(rejected, 50);
}

TEST_F(PickTest, ARejectedDrawCountsAsTheOneBefore) {
  StartRun(BOOK_COLLEGE, kAllTicked);
  ProgramState& s = State();
  // Learn the next draw, then make it a recent pair and pick for real from the same state.
  const std::uint32_t start = RandomState();
  Genearate_Random_CationAnion();
  const PairEntry first{s.iSScat, s.iSSan};
  // The trial draw changed the generator and both last-drawn memories. All three are put back,
  // otherwise the real pick would not begin with the same pair.
  SeedRandom(start);
  s.iSSLastCat = -1;
  s.iSSLastAn = -1;
  // Slot 4 makes the replayed pair recent, while the write position 7 is a different slot, so
  // storing the accepted pair cannot overwrite the planted one.
  s.sPairHistory[4] = first;
  s.iPairHistoryPos = 7;

  PickCationAnion();
  // The replayed pair is refused, and since it still counts as the last draw, the next one must
  // take another cation.
  EXPECT_NE(s.iSScat, first.iSScat);
  // Anions can be compared only if both draws have one; an acid on either side leaves -1.
  if (first.iSSan >= 0 && s.iSSan >= 0) {
    EXPECT_NE(s.iSSan, first.iSSan);
  }
  // Only the accepted pair entered the ring.
  EXPECT_EQ(s.iPairHistoryPos, 8);
  EXPECT_EQ(s.sPairHistory[7].iSScat, s.iSScat);
  EXPECT_EQ(s.sPairHistory[7].iSSan, s.iSSan);
  EXPECT_EQ(s.sPairHistory[4].iSScat, first.iSScat);
}

TEST_F(PickTest, AcceptedPairsAvoidTheLastTenWhenTheChoiceIsWide) {
  StartRun(BOOK_COLLEGE, kAllTicked);
  std::vector<std::pair<int, int>> accepted;
  for (int i = 0; i < 2000; ++i) {
    const std::pair<int, int> pick = NextProblemPick();
    // Looks back over the last ten accepted pairs, or over all of them at the start: with 25
    // accepted, the comparison runs from index 15 to 24.
    const std::size_t from = accepted.size() > 10 ? accepted.size() - 10 : 0;
    for (std::size_t j = from; j < accepted.size(); ++j) {
      ASSERT_NE(accepted[j], pick) << "problem " << i;
    }
    accepted.push_back(pick);
  }
  // Each accepted pair moves the position one slot on in a ring of ten, so 2000 of them bring it
  // back to 0.
  EXPECT_EQ(State().iPairHistoryPos, 2000 % 10);
}

// Seven locations mean a last location of 6, too few for the ring to be used. Only the rule
// against drawing the same cation twice running still holds.
TEST_F(PickTest, NarrowChoicesMayRepeatAPairAndRecordNothing) {
  StartRun(BOOK_COLLEGE, kDefaults);  // 7 cation locations
  std::vector<std::pair<int, int>> accepted;
  bool repeated_within_ten = false;
  for (int i = 0; i < 500; ++i) {
    const std::pair<int, int> pick = NextProblemPick();
    const std::size_t from = accepted.size() > 10 ? accepted.size() - 10 : 0;
    for (std::size_t j = from; j < accepted.size(); ++j) {
      if (accepted[j] == pick) repeated_within_ten = true;
    }
    if (!accepted.empty()) {
      ASSERT_NE(accepted.back().first, pick.first);
    }
    accepted.push_back(pick);
  }
  EXPECT_TRUE(repeated_within_ten);
  EXPECT_EQ(State().iPairHistoryPos, 0);
  // An unused slot is -1 and -1. Since no location is lower than -1, a sum of -2 proves that both
  // halves are untouched.
  for (const PairEntry& p : State().sPairHistory) EXPECT_EQ(p.iSScat + p.iSSan, -2);
}

struct RecentCase {
  // Compared as a last location, so 12 means 13 cations and no check, while 13 means 14 cations
  // and is the first size at which the ring is used.
  int last_location;
  bool in_ring;
  bool expected;
  // Stays at 9 when the pair is refused or the ring is not in use. When the pair is new it is
  // stored in slot 9 and the position wraps to 0.
  int position_after;
};

TEST_F(PickTest, RecentPairsAreCheckedOnlyAboveThirteenLocations) {
  const RecentCase cases[] = {{12, true, false, 9},  {12, false, false, 9}, {13, true, true, 9},
                              {13, false, false, 0}, {54, true, true, 9},   {54, false, false, 0}};
  for (const RecentCase& c : cases) {
    testing::StartFreshRun();
    ProgramState& s = State();
    s.iSSSMaxCation_Loc = c.last_location;
    s.iPairHistoryPos = 9;
    s.sPairHistory[2] = PairEntry{5, 3};
    s.iSScat = 5;
    // The pair that is not in the ring, (5, 4), shares its cation with the planted (5, 3), so a
    // match on the cation alone must not count as recent.
    s.iSSan = c.in_ring ? 3 : 4;
    EXPECT_EQ(IsRecentPair(), c.expected) << c.last_location << " " << c.in_ring;
    EXPECT_EQ(s.iPairHistoryPos, c.position_after) << c.last_location << " " << c.in_ring;
    if (c.position_after == 0) {
      EXPECT_EQ(s.sPairHistory[9].iSScat, 5);
      EXPECT_EQ(s.sPairHistory[9].iSSan, 4);
    }
  }
}

// Draws follow one another without a reset, so fields from an earlier anion are still set when an
// acid comes up. The draw itself has to write -1 into both of them.
TEST_F(PickTest, AnAcidLeavesTheAnionUnsetAndItsMemoryAlone) {
  StartRun(BOOK_HIGH_SCHOOL, kAllTicked);
  ProgramState& s = State();
  int acids = 0;
  for (int i = 0; i < 500; ++i) {
    const int last_an_before = s.iSSLastAn;
    Genearate_Random_CationAnion();
    if (s.tCationType == CATION_ACID) {
      ++acids;
      EXPECT_EQ(s.iSSan, -1);
      EXPECT_EQ(s.ian, -1);
      EXPECT_EQ(s.iSSLastAn, last_an_before);
      const int code = s.sCations[s.iSScat].iType;
      EXPECT_TRUE(code == TYPE_ACID_COMMON || code == TYPE_ACID_HARDER);
    } else {
      EXPECT_EQ(s.iSSLastAn, s.iSSan);
    }
  }
  EXPECT_GT(acids, 50);
}

TEST_F(PickTest, KindOfCationFollowsItsList) {
  StartRun(BOOK_COLLEGE, kAllTicked);
  ProgramState& s = State();
  std::set<int> kinds;
  for (int i = 0; i < 500; ++i) {
    NextProblemPick();
    EXPECT_EQ(s.tCationType, testing::CationTypeFor(s.sCations[s.iSScat].iType));
    EXPECT_EQ(s.icat, s.sCations[s.iSScat].iIndex);
    // For ionic cations the anion location points into sAnions. Non-metals are left out because
    // their iSSan is a row of their own anion table, and acids because they have no anion.
    if (s.tCationType == CATION_TYPE_I || s.tCationType == CATION_TYPE_II) {
      EXPECT_EQ(s.ian, s.sAnions[s.iSSan].iIndex);
    }
    kinds.insert(s.tCationType);
  }
  // All four kinds must turn up, type I, type II, non-metal and acid, so that no branch above goes
  // untested.
  EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(PickTest, ANonMetalAlwaysGetsANonMetalAnion) {
  StartRun(BOOK_COLLEGE, {0, 0, 0, 1, 0, 0, 0, 0});  // no anion box ticked
  ProgramState& s = State();
  std::set<int> rows;
  for (int i = 0; i < 300; ++i) {
    ResetProblemState();
    ASSERT_FALSE(Generate_Chemical_Name());
    EXPECT_EQ(s.tCationType, CATION_NONMETAL);
    EXPECT_EQ(s.eNameType, NAME_TYPE_III);
    // The non-metal anions have no smart-search list, so location and table row are the same
    // number.
    EXPECT_EQ(s.ian, s.iSSan);
    ASSERT_GE(s.ian, 0);
    ASSERT_LE(s.ian, s.iMaxAnionNonMetal);
    EXPECT_EQ(s.sAnionSelected, s.sAnionNonMetal[s.ian]);
    rows.insert(s.ian);
  }
  EXPECT_EQ(rows.size(), 6u);
}

// Lists planted by hand so that the pick meets an inconsistency.
struct PickFatalCase {
  const char* label;
  // Spoils the state after a normal start with the default choice of the college book.
  std::function<void(ProgramState&)> plant;
  const char* text;
};

// Both locations get the same entry, so the planted fault is met whichever one is drawn. A last
// location of 1 is the smallest the draw accepts, since it refuses anything below 1.
void PlantCations(ProgramState& s, SmartSearchEntry entry) {
  s.sCations[0] = entry;
  s.sCations[1] = entry;
  s.iSSSMaxCation_Loc = 1;
}

// The messages are compared whole, so their exact spelling is fixed by this test. Most table cases
// plant the first row past the end, such as row 7 where the last row of the single cations is 6.
TEST_F(PickTest, InconsistenciesAreFatalWithTheirTexts) {
  const PickFatalCase cases[] = {
      {"no second cation", [](ProgramState& s) { s.iSSSMaxCation_Loc = 0; },
       "ERROR Genearate_Random_CationAnionn-1 iSSSMaxCation_Loc < 1 = 0"},
      {"list too long", [](ProgramState& s) { s.iSSSMaxCation_Loc = 151; },
       "ERROR Genearate_Random_CationAnionn-1 iSSSMaxCation_Loc < 1 = 151"},
      {"negative row",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_CATION_SINGLE, -1});
       },
       "ERROR Genearate_Random_CationAnion-3 icat:-1 < 0:6"},
      {"undefined",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_NOTDEFINED, 0});
       },
       "ERROR GGenearate_Random_CationAnion-4 TYPE_NOTDEFINED"},
      {"single",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_CATION_SINGLE, 7});
       },
       "ERROR Genearate_Random_CationAnion-5 icat:7 > iMaxCationSingle:6"},
      {"harder",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_CATION_HARDER, 12});
       },
       "ERROR Genearate_Random_CationAnion-6 icat:12 > iMaxCationHarder:11"},
      {"multi",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_CATION_MULTI, 6});
       },
       "ERROR Genearate_Random_CationAnion-7 icat:6 > iMaxCationMulti:5"},
      {"nonmetal",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_CATION_NONMETAL, 13});
       },
       "ERROR Genearate_Random_CationAnion-8 icat:13 > iMaxCationNonMetal:12"},
      {"acid common",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_ACID_COMMON, 9});
       },
       "ERROR Genearate_Random_CationAnion-9 icat:9 > iMaxAcidCommon:8"},
      {"acid harder",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_ACID_HARDER, 8});
       },
       "ERROR Genearate_Random_CationAnion-10 icat:8 > iMaxAcidHarder:7"},
      {"anion code",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_ANION_SIMPLE, 0});
       },
       "ERROR Genearate_Random_CationAnion-11 Should not get here"},
      {"no second anion", [](ProgramState& s) { s.iiSSSMaxAnion_Loc = 0; },
       "ERROR Genearate_Random_Anion-1 iSSSMaxAnion_Loc < 1 = 0"},
      {"negative anion row",
       [](ProgramState& s) {
         // Spoils every filled location, because which anion is drawn depends on the generator.
         // The default choice holds no acids or non-metals, so an anion from this list is always
         // needed.
         for (int loc = 0; loc <= s.iiSSSMaxAnion_Loc; ++loc) s.sAnions[loc].iIndex = -1;
       },
       "EERROR Genearate_Random_Anion-3 ian = -1"},
      {"no second non-metal anion",
       [](ProgramState& s) {
         PlantCations(s, {TYPE_CATION_NONMETAL, 0});
         // Only the non-metal table is cut short, yet the 8 in the text is the last location of
         // the nine default entries in the ordinary anion list.
         s.iMaxAnionNonMetal = 0;
       },
       "ERROR Genearate_Random_NonMetalAnion-1 iSSSMaxAnion_Loc < 1 = 8"},
  };
  for (const PickFatalCase& c : cases) {
    StartRun(BOOK_COLLEGE, kDefaults);
    c.plant(State());
    EXPECT_THROW(Genearate_Random_CationAnion(), testing::ExitCalled) << c.label;
    EXPECT_EQ(State().csErrorFromLoc, c.text) << c.label;
  }
}

// ---- Only pairs that make a compound ----

// The compounds no problem may ask for, by what the student would be shown. Non-metals: never
// made, or only a short-lived radical, and an element with itself. Ionic pairs: the cation and
// the anion react with each other, or the formula belongs to the (IV) oxide.
const std::set<std::string> kNoSuchFormula = {
    "NH2",   "NF2",  "NCl2", "NBr2", "NI2",   "SH4",   "SBr4", "SI4",  "SH6",
    "SCl6",  "SBr6", "SI6",  "SeH6", "SeCl6", "SeBr6", "SeI6", "XeH6", "XeCl6",
    "XeBr6", "XeI6", "IH5",  "ICl5", "IBr5",  "PH5",   "PI5",  "HH",   "II5"};
// Ionic compounds are barred by name because a formula can be shared: lead (II) peroxide and lead
// (IV) oxide are both written PbO2, and only the first is unwanted.
const std::set<std::string> kNoSuchName = {
    "copper (II) iodide",          "iron (III) iodide",       "cobalt (III) iodide",
    "cobalt (III) bromide",        "lead (IV) iodide",        "lead (IV) bromide",
    "iron (II) permanganate",      "iron (II) dichromate",    "tin (II) permanganate",
    "tin (II) dichromate",         "copper (I) permanganate", "copper (I) dichromate",
    "manganese (II) permanganate", "ammonium oxide",          "lead (II) peroxide",
    "tin (II) peroxide",           "manganese (II) peroxide", "cobalt (II) peroxide"};

// Undoes the marks that the sequence test adds to the anion symbols, so that a marked formula such
// as NF'2 can be looked up as NF2.
std::string WithoutPrimes(std::string text) {
  std::erase(text, '\'');
  return text;
}

// Turns a category code into its position among the flags of Categories. A code that is not in the
// table also gives 0, the position of the first category, so callers should pass only codes known
// to be listed.
std::size_t CategoryIndexOfCode(int code) {
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (kCategories[i].code == code) return i;
  }
  return 0;
}

struct DrawRunCase {
  const char* label;
  int book;
  Categories categories;
  std::size_t nonmetal_compounds;  // the distinct non-metal compounds a long run poses
};

// GoogleTest finds this overload by the argument's type and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const DrawRunCase& c, std::ostream* os) {
  *os << c.label;
}

class NoCompoundDrawTest : public ::testing::TestWithParam<DrawRunCase> {
 protected:
  testing::RecordingPlatform platform;
};

// The cation and anion of each problem of a run, as symbols.
using SymbolPair = std::pair<std::string, std::string>;

SymbolPair NextProblemSymbols() {
  ResetProblemState();
  EXPECT_FALSE(Generate_Chemical_Name());
  Calculate_Chemical_Formula();
  return {State().sCationSelected.Symbol, State().sAnionSelected.Symbol};
}

// Checks both directions in one run: nothing barred is posed, and nothing allowed is missing. The
// second part depends on the run being long enough to meet even the rarest compound, so shortening
// it can make the test fail.
TEST_P(NoCompoundDrawTest, ALongRunPosesOnlyCompoundsThatExistAndEachOfThem) {
  StartRun(GetParam().book, GetParam().categories);
  std::set<std::string> nonmetal_formulas;
  std::set<std::string> ionic_names;
  for (int problem = 0; problem < 20000; ++problem) {
    NextProblemSymbols();
    const ProgramState& s = State();
    if (s.tCationType == CATION_ACID) continue;
    ASSERT_FALSE(kNoSuchFormula.contains(s.csProgramChemicalFormula) ||
                 kNoSuchName.contains(s.csProgramChemicalName))
        << "problem " << problem << ": " << s.csProgramChemicalName;
    if (s.tCationType == CATION_NONMETAL) {
      nonmetal_formulas.insert(s.csProgramChemicalFormula);
    } else {
      ionic_names.insert(s.csProgramChemicalName);
    }
  }
  // With the college book, 13 non-metal cations and 6 anions give 78 pairs. The 27 formulas in
  // kNoSuchFormula are taken off, which leaves 51.
  EXPECT_EQ(nonmetal_formulas.size(), GetParam().nonmetal_compounds);
  // Every ionic compound of the book that exists comes, as the sweep of the book lists them.
  std::set<std::string> every_ionic;
  for (const Compound& c : EveryCompound(State())) {
    const bool ticked_cation = GetParam().categories[CategoryIndexOfCode(c.cation_category)] == 1;
    if (c.tCationType != CATION_TYPE_I && c.tCationType != CATION_TYPE_II) continue;
    // The sweep covers the whole book, so compounds with an unticked cation or anion are dropped.
    // With only non-metals ticked nothing remains, and the run must have posed no ionic compound
    // either.
    if (!ticked_cation || GetParam().categories[CategoryIndexOfCode(c.anion_category)] != 1) {
      continue;
    }
    every_ionic.insert(c.csProgramChemicalName);
  }
  EXPECT_EQ(ionic_names, every_ionic);
  EXPECT_TRUE(platform.exits.empty());
}

// The same run with the non-metals' and the anions' symbols made unlike any in the table, so
// that no pair is left out, draws what the draw did without the table: the two runs agree up to
// the first problem that asked for no compound, and differ there.
TEST_P(NoCompoundDrawTest, TheSequenceIsUnchangedUpToTheFirstPairThatMakesNoCompound) {
  constexpr int kProblems = 3000;
  StartRun(GetParam().book, GetParam().categories);
  std::vector<std::pair<int, int>> now;
  for (int i = 0; i < kProblems; ++i) {
    NextProblemSymbols();
    now.emplace_back(State().iSScat, State().iSSan);
  }

  StartRun(GetParam().book, GetParam().categories);
  ProgramState& s = State();
  // Only symbols change, while the row counts and list order stay as they were, so locations from
  // the two runs can be compared. Marking the anion is enough to make the whole pair unknown to
  // the table.
  for (auto* table : {&s.sAnionSimple, &s.sAnionHarder, &s.sAnionNonMetal}) {
    for (AnionRecord& row : *table) row.Symbol += "'";
  }
  int first = -1;
  for (int i = 0; i < kProblems && first < 0; ++i) {
    NextProblemSymbols();
    const std::pair<int, int> drawn{s.iSScat, s.iSSan};
    // The formula needs its marks removed before the lookup. The name does not, since it is not
    // built from the symbols that were changed.
    if (s.tCationType != CATION_ACID &&
        (kNoSuchFormula.contains(WithoutPrimes(s.csProgramChemicalFormula)) ||
         kNoSuchName.contains(s.csProgramChemicalName))) {
      // From this problem on the two runs have made different draws and need not agree again, so
      // the loop ends here.
      first = i;
      EXPECT_NE(now[i], drawn) << "problem " << i;
    } else {
      ASSERT_EQ(now[i], drawn) << "problem " << i;
    }
  }
  EXPECT_GE(first, 0) << "a run of this length meets a pair that makes no compound";
  EXPECT_TRUE(platform.exits.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, NoCompoundDrawTest,
    ::testing::Values(
        DrawRunCase{"CollegeNonMetalsOnly", BOOK_COLLEGE, {0, 0, 0, 1, 0, 0, 0, 0}, 51},
        DrawRunCase{"CollegeEverything", BOOK_COLLEGE, kAllTicked, 51},
        DrawRunCase{"HighSchoolNonMetalsOnly", BOOK_HIGH_SCHOOL, {0, 0, 0, 1, 0, 0, 0, 0}, 51},
        DrawRunCase{"HighSchoolEverything", BOOK_HIGH_SCHOOL, kAllTicked, 51}),
    [](const ::testing::TestParamInfo<DrawRunCase>& info) { return info.param.label; });

// Nitrogen (2) makes a compound with the oxide alone: drawn when the last anion was the oxide, it
// is the oxide again, so the draw never spins.
TEST(NoCompoundDrawTest, NitrogenTwoAfterTheOxideIsNitrogenMonoxide) {
  // A plain TEST has no fixture object, so the platform is created here.
  testing::RecordingPlatform platform;
  for (const int book : {BOOK_COLLEGE, BOOK_HIGH_SCHOOL}) {
    StartRun(book, {0, 0, 0, 1, 0, 0, 0, 0});
    ProgramState& s = State();
    // The row is searched for by symbol and charge, so the test does not rely on its position in
    // either book.
    int nitrogen_two = -1;
    for (int row = 0; row <= s.iMaxCationNonMetal; ++row) {
      if (s.sCationNonMetal[row].Symbol == "N" && s.sCationNonMetal[row].Charge == 2) {
        nitrogen_two = row;
      }
    }
    ASSERT_GE(nitrogen_two, 0);
    for (int draw = 0; draw < 50; ++draw) {
      // The anion draw is called on its own, so the cation row and the last anion it reads are set
      // by hand, again for each of the 50 draws.
      s.icat = nitrogen_two;
      s.iSSLastAn = 5;
      // Confirms that row 5 is the oxide; the test means nothing if the table is reordered.
      ASSERT_EQ(s.sAnionNonMetal[5].Name, "oxide");
      Genearate_Random_NonMetalAnion();
      EXPECT_EQ(s.iSSan, 5) << draw;
    }
    // No full pick was made, so the selected ions and the kind of cation are filled in before the
    // name and formula are built.
    s.sCationSelected = s.sCationNonMetal[nitrogen_two];
    s.sAnionSelected = s.sAnionNonMetal[5];
    s.tCationType = CATION_NONMETAL;
    Build_Compound_Name();
    Calculate_Chemical_Formula();
    EXPECT_EQ(s.csProgramChemicalFormula, "NO");
  }
  EXPECT_TRUE(platform.exits.empty());
}

}  // namespace
}  // namespace valtoria
