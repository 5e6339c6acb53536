// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The weights level's core: expected weights and their tolerance, the judging of typed weights,
// the weight entry's width, the weight topic's listings, and every reaction of both books.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/random.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/reactions/balance.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_entry.h"
#include "core/reactions/weight_text.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/reaction_sweep.h"
#include "tests/recording_help_window.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// A problem whose compounds weigh the given CpdMw (coefficient included).
ReactionProblem Weighing(std::array<int, 4> mw) {
  // The four slots hold the two reactants at 0 and 1 and the two products at 2 and 3. No names or
  // ion counts are filled in, because expected weights depend only on the ratios between the
  // iCpdMw values.
  ReactionProblem p;
  for (int k = 0; k < 4; ++k) p.compounds[k].iCpdMw = mw[k];
  p.exists = true;
  return p;
}

// One row of the table below. Weights are whole thousandths of a gram, so 10000 means 10.000 g.
// The given index must be 0 or 1, since the test finds the other reactant as 1 - given.
struct ExpectedCase {
  const char* label;
  std::array<int, 4> mw;
  int given;
  int w;
  int k;  // the compound looked at
  int expected;
  // Half-width of the accepted range: a twentieth of the expected weight, truncated, so 15618 / 20
  // gives 780.
  int tolerance;
};

class ExpectedWeightTest : public ::testing::TestWithParam<ExpectedCase> {};

// Checks the calculated weight and its limits first, then feeds weights at and around those limits
// to the judge. For OtherReactant, 10000 * 624618 / 399910 is 15618.96, which truncates to 15618,
// and the accepted range is 14838 to 16398.
TEST_P(ExpectedWeightTest, TruncatedRatioWithinFivePercent) {
  const ExpectedCase& c = GetParam();
  ReactionProblem p = Weighing(c.mw);
  SetGivenWeight(p, c.given, c.w);
  const ReactionCompound& cpd = p.compounds[c.k];
  EXPECT_EQ(cpd.iCalculWt, c.expected);
  EXPECT_EQ(cpd.iCalWtMax, c.expected + c.tolerance);
  EXPECT_EQ(cpd.iCalWtMin, c.expected - c.tolerance);
  EXPECT_EQ(p.compounds[c.given].iGivenWt, c.w);
  EXPECT_EQ(p.compounds[1 - c.given].iGivenWt, 0);

  // Exactly at either end is accepted, one thousandth outside is not, nothing typed is wrong.
  const struct {
    int typed;
    bool accepted;
  } typed[] = {{c.expected - c.tolerance, true},
               {c.expected + c.tolerance, true},
               {c.expected - c.tolerance - 1, false},
               {c.expected + c.tolerance + 1, false},
               {c.expected, true},
               {0, c.expected == 0}};
  // The loop below would overwrite iStuInputWt of the given reactant, which is not a question, so
  // this row ends after the checks on calculated values.
  if (c.k == c.given) return;  // its weight is given, not asked
  for (const auto& t : typed) {
    // With an expected weight of 0 and no tolerance, the value just under the range is -1, which
    // is no weight a student could type.
    if (t.typed < 0) continue;
    p.compounds[c.k].iStuInputWt = t.typed;
    const WeightMarks m = S42_Judge_Weights(p);
    EXPECT_EQ(!m.wrong[c.k], t.accepted) << t.typed;
  }
}

// Fe2(SO4)3 + 3 BaCl2 -> 2 FeCl3 + 3 BaSO4 and 3 BaI2 + Al2O3 -> 3 BaO + 2 AlI3 with the
// college book's weights.
constexpr std::array<int, 4> kIronSulfate = {399910, 624618, 324418, 700110};
// The coefficients are already multiplied in: one BaI2 weighs 391100, and three of them make
// 1173300.
constexpr std::array<int, 4> kBariumIodide = {1173300, 101960, 460200, 815760};

// The rows cover truncation, either reactant being given, and the edges of the tolerance. 99 * 192
// / 1000 truncates to 19, whose twentieth is 0, while 99 * 203 / 1000 gives 20 and a tolerance of
// 1. In ProductNeedsSixtyFourBits the intermediate 99999 * 8000000 is far beyond 32 bits although
// the result, 7999920, fits easily. The labels become test names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Reactions, ExpectedWeightTest,
    ::testing::Values(
        ExpectedCase{"GivenReactantExpectsItsOwnWeight", kIronSulfate, 0, 10000, 0, 10000, 500},
        ExpectedCase{"OtherReactant", kIronSulfate, 0, 10000, 1, 15618, 780},
        ExpectedCase{"FirstProduct", kIronSulfate, 0, 10000, 2, 8112, 405},
        ExpectedCase{"SecondProduct", kIronSulfate, 0, 10000, 3, 17506, 875},
        ExpectedCase{"SecondReactantGiven", kIronSulfate, 1, 99999, 0, 64024, 3201},
        ExpectedCase{"AboveSixDigitsBaI2", kBariumIodide, 1, 99996, 0, 1150699, 57534},
        ExpectedCase{
            "ProductNeedsSixtyFourBits", {100000, 1, 8000000, 1}, 0, 99999, 2, 7999920, 399996},
        ExpectedCase{"NineteenHasNoTolerance", {1000, 1, 192, 1}, 0, 99, 2, 19, 0},
        ExpectedCase{"TwentyHasOne", {1000, 1, 203, 1}, 0, 99, 2, 20, 1},
        ExpectedCase{"SmallestGivenWeight", {3, 1, 1, 1}, 0, 99, 1, 33, 1},
        ExpectedCase{"ZeroExpectedTakesOnlyZero", {100000, 1, 50, 1}, 0, 99, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Predicts the setup by making the same two draws first, then rewinding the generator and letting
// S42_Setup_Weights draw for itself. This fixes both the number and the order of its draws:
// swapping them, or adding one before them, would change which reactant is given or its weight.
TEST(SetupWeightsTest, TheGeneratorChoosesTheReactantThenItsWeight) {
  testing::StartFreshRun();
  for (int draw = 0; draw < 50; ++draw) {
    const std::uint32_t before = RandomState();
    const int r = RangedRandDemo(99, 99999);
    const int w = RangedRandDemo(99, 99999);
    // Without this rewind the setup would continue from the state after the two draws and could
    // not be compared with them.
    SeedRandom(before);
    ReactionProblem p = Weighing(kIronSulfate);
    S42_Setup_Weights(p);
    // The parity of the first draw picks the reactant: even gives compound 0, odd gives compound
    // 1.
    const int given = r % 2 == 0 ? 0 : 1;
    EXPECT_EQ(p.compounds[given].iGivenWt, w) << draw;
    EXPECT_EQ(p.compounds[1 - given].iGivenWt, 0) << draw;
    EXPECT_GE(w, 99);
    EXPECT_LE(w, 99999);
  }
}

TEST(ClearWeightsTest, EveryRecordStartsUnweighedInGrams) {
  std::array<CompoundWeight, 4> w{};
  // One record is filled with other values, so the test shows that old contents are overwritten
  // and not just that empty records stay empty.
  w[2] = CompoundWeight{5, 6, 7, 8, 9, 10, 3};
  S42_Clear_Weights(w);
  for (const CompoundWeight& r : w) {
    EXPECT_EQ(r.CpdMw, -1);
    EXPECT_EQ(r.GivenWt + r.CalculWt + r.CalWtMax + r.CalWtMin + r.StuInputWt, 0);
    // The unit text is padded to three characters, so the two trailing spaces are part of the
    // expected value.
    EXPECT_EQ(csUnits[r.Unit], std::string("g  "));
  }
}

// googletest builds a new fixture object for each test, so the beeps and messages recorded by the
// platform start from none each time.
class WeightEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  // Selects the weight field of compound k, which tells S42_Apply_Entry where to store the number.
  FieldSelection WeightField(int k) {
    FieldSelection s;
    s.eEditField = FIELD_WEIGHT;
    s.iWeightSlot = k;
    return s;
  }
  testing::RecordingPlatform platform;
};

// The width follows the largest upper limit in the problem. Here that is 1150699 + 57534 = 1208233
// for compound 0, which has seven digits.
TEST_F(WeightEntryTest, TakesAsManyDigitsAsTheLargestAcceptedWeight) {
  ReactionProblem p = Weighing(kBariumIodide);
  SetGivenWeight(p, 1, 99996);
  EXPECT_EQ(S42_Weight_Digits(p), 7);
  // One thousandth under the expected weight: it uses all seven digits, needs no correction and is
  // judged right.
  const EntryResult r = S42_Apply_Entry(WeightField(0), "1150698", p);
  EXPECT_FALSE(r.corrected);
  EXPECT_EQ(p.compounds[0].iStuInputWt, 1150698);
  EXPECT_FALSE(S42_Judge_Weights(p).wrong[0]);
  EXPECT_EQ(platform.beeps, 0);

  // The eighth digit does not fit, so it is dropped and the shortened text is returned for the
  // field. The single message below also shows that the accepted entry before it raised none.
  const EntryResult cut = S42_Apply_Entry(WeightField(0), "11506981", p);
  EXPECT_EQ(cut.corrected, "1150698");
  EXPECT_EQ(platform.messages, std::vector<std::string>{"0 to 123456 (No Decimal)"});

  // Below a million thousandths the entry keeps six digits.
  ReactionProblem small = Weighing(kIronSulfate);
  // The largest limit here is 17506 + 875 = 18381, five digits, so the six expected below is a
  // minimum width and not a count of the digits needed.
  SetGivenWeight(small, 0, 10000);
  EXPECT_EQ(S42_Weight_Digits(small), 6);
  EXPECT_EQ(S42_Apply_Entry(WeightField(1), "1234567", small).corrected, "123456");
}

TEST_F(WeightEntryTest, AWeightNoFieldCanHoldIsRefusedNotWrapped) {
  // The expected weight of compound 2 is 1073741823 * 20 / 10 = 2147483646. Adding a twentieth
  // would pass INT_MAX, so the upper limit has to stop at INT_MAX.
  ReactionProblem p = Weighing({10, 1, INT_MAX / 2, 1});
  SetGivenWeight(p, 0, 20);
  EXPECT_EQ(p.compounds[2].iCalWtMax, INT_MAX);
  ASSERT_EQ(S42_Weight_Digits(p), 10);
  // This text has ten digits and passes the width check, but it is one more than INT_MAX. Its last
  // digit is dropped with one beep, and the shortened value is what gets stored.
  const EntryResult r = S42_Apply_Entry(WeightField(2), "2147483648", p);
  EXPECT_EQ(r.corrected, "214748364");
  EXPECT_EQ(p.compounds[2].iStuInputWt, 214748364);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"0 to 123456 (No Decimal)"});
  // INT_MAX itself is still accepted, so the refusal starts exactly one above it.
  S42_Apply_Entry(WeightField(2), "2147483647", p);
  EXPECT_EQ(p.compounds[2].iStuInputWt, INT_MAX);
}

// The worked reaction Fe2(SO4)3 + 3 BaCl2 -> 2 FeCl3 + 3 BaSO4, listed as "Math Answer" does.
class WeightListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    State().pHelpListBox = &window;
  }
  // The window is a member of the fixture and dies with it, while the program state outlives the
  // test. Clearing the pointer keeps the state from referring to a destroyed window.
  void TearDown() override { State().pHelpListBox = nullptr; }

  // Builds a compound as a finished problem holds it. S42_Weigh_Compound sets the weight of one
  // formula unit from the ions, then the coefficient scales it: BaCl2 is 137300 + 2 * 35453 =
  // 208206, and three of them weigh 624618. Scaling before the weighing would be lost.
  static ReactionCompound Compound(const char* name, const char* cation, int cation_wt, int nc,
                                   const char* anion, int anion_wt, int na, const char* formula,
                                   int coef) {
    ReactionCompound c;
    c.csCpdName = name;
    c.csCationName = cation;
    c.csAnionName = anion;
    c.cation.Weight = cation_wt;
    c.anion.Weight = anion_wt;
    c.iNumCation = nc;
    c.iNumAnion = na;
    c.csReactionFormula = formula;
    S42_Weigh_Compound(c);
    c.iCpdMw *= coef;
    c.iActualNumberOf = coef;
    return c;
  }

  // ListReactionWeights takes no arguments and reads shared state, so a problem must be complete,
  // with its given and typed weights set, before it is published here.
  void Publish(ReactionProblem& p) {
    p.exists = true;
    PublishReaction(p, State());
    PublishHelpCopies(p, State());
  }

  testing::RecordingHelpWindow window;
};

TEST_F(WeightListingTest, ReactionWeightsLineByLine) {
  ReactionProblem p;
  p.compounds = {
      Compound("iron(III) sulfate", "iron(III)", 55850, 2, "sulfate", 96070, 3, "Fe2(SO4)3", 1),
      Compound("barium chloride", "barium", 137300, 1, "chloride", 35453, 2, "BaCl2", 3),
      Compound("iron(III) chloride", "iron(III)", 55850, 1, "chloride", 35453, 3, "FeCl3", 2),
      Compound("barium sulfate", "barium", 137300, 1, "sulfate", 96070, 1, "BaSO4", 3)};
  SetGivenWeight(p, 0, 10000);
  p.compounds[1].iStuInputWt = 15000;
  Publish(p);
  ListReactionWeights();

  // The heading of each compound shows its weight with the coefficient, while the ion lines below
  // show one formula unit: 137.300 and 70.906 add up to 208.206, a third of the 624.618 above
  // them. An ion that occurs once has no multiplication, and a second tab takes its place.
  const std::vector<std::string> expected = {
      " Reactions With Weight",
      " ",
      " Weight of Reactant AA    iron(III) sulfate  Fe2(SO4)3\t= 399.910",
      "       2  Cations =  2 iron(III)  Mw =  2 *  55.850\t= 111.700",
      "       3  Anions  =  3 sulfate  Mw =  3 *  96.070\t= 288.210",
      " ",
      " Weight of Reactant BB    barium chloride  BaCl2\t= 624.618",
      "       1  Cations =  1 barium  Mw\t\t= 137.300",
      "       2  Anions  =  2 chloride  Mw =  2 *  35.453\t=  70.906",
      " ",
      " Weight of Reactant AB    iron(III) chloride  FeCl3\t= 324.418",
      "       1  Cations =  1 iron(III)  Mw\t\t=  55.850",
      "       3  Anions  =  3 chloride  Mw =  3 *  35.453\t= 106.359",
      " ",
      " Weight of Reactant BA    barium sulfate  BaSO4\t= 700.110",
      "       1  Cations =  1 barium  Mw\t\t= 137.300",
      "       1  Anions  =  1 sulfate  Mw\t\t=  96.070",
      " ",
      "\t Cpd Mw\tGiven Wt\tCalcul Wt\tCal Wt Max\tCal Wt Min\tStuInputWt  ",
      "Fe2(SO4)3\t399.910\t 10.000\t 10.000\t 10.500\t  9.500\t  0.000 ",
      " ",
      "BaCl2\t624.618\t  0.000\t 15.618\t 16.398\t 14.838\t 15.000 ",
      " ",
      "FeCl3\t324.418\t  0.000\t  8.112\t  8.517\t  7.707\t  0.000 ",
      " ",
      "BaSO4\t700.110\t  0.000\t 17.506\t 18.381\t 16.631\t  0.000 ",
      " ",
      " ",
      " ",
  };
  // The size is asserted first because the loop indexes the window's items by the expected count.
  ASSERT_EQ(window.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(window.items[i], expected[i] + "\n") << "line " << i;
  }
  // One stop every 42 units while the table is written, then the periodic table's stops again.
  std::vector<std::size_t> stop_calls;
  for (std::size_t i = 0; i < window.calls.size(); ++i) {
    if (window.calls[i] == "tab stops") stop_calls.push_back(i);
  }
  ASSERT_EQ(stop_calls.size(), 2u);
  // Eighteen lines, 0 to 17, come before the heading, so the stops must be set after them and
  // before the line they are meant for.
  EXPECT_EQ(stop_calls[0], 18u) << "just before the table's heading";
  EXPECT_EQ(window.tab_stop_history, (std::vector<std::vector<int>>{{42}, {30}}));
}

TEST_F(WeightListingTest, WeightsAboveSixDigitsKeepEveryDigitInTheirColumn) {
  ReactionProblem p;
  p.compounds = {Compound("barium iodide", "barium", 137300, 1, "iodide", 126900, 2, "BaI2", 3),
                 Compound("aluminum oxide", "aluminum", 26980, 2, "oxide", 16000, 3, "Al2O3", 1),
                 Compound("barium oxide", "barium", 137300, 1, "oxide", 16000, 1, "BaO", 3),
                 Compound("aluminum iodide", "aluminum", 26980, 1, "iodide", 126900, 3, "AlI3", 2)};
  SetGivenWeight(p, 1, 99996);
  Publish(p);
  ListReactionWeights();
  EXPECT_EQ(window.items[2], " Weight of Reactant AA    barium iodide  BaI2\t= 1173.300\n");
  // Seven-digit values take eight characters and fill the place of the leading space, while
  // shorter ones such as 0.000 are still padded to seven.
  EXPECT_EQ(window.items[19], "BaI2\t1173.300\t  0.000\t1150.699\t1208.233\t1093.165\t  0.000 \n");
}

TEST_F(WeightListingTest, PeriodicTableOfTheElementWeights) {
  ListElementWeights();
  // Even columns: one stop every 30 units.
  EXPECT_EQ(window.tab_stops, std::vector<int>{30});
  const std::vector<std::string>& items = window.items;
  ASSERT_EQ(items.size(), 45u);
  EXPECT_EQ(items[0], "Periodic Table of Some of the Elements\n");
  EXPECT_EQ(items[1], "Element Weights used in this program\n");
  EXPECT_EQ(items[2], " \n");
  EXPECT_EQ(items[3], "    1\t    2\t\n");
  EXPECT_EQ(items[4], "    H\t   He\t\n");
  EXPECT_EQ(items[5], "  1.008\t  4.003\t\n");
  EXPECT_EQ(items[6], " \n");
  EXPECT_EQ(items[7], " \n");
  EXPECT_EQ(items[8].substr(0, 12), "    3\t    4\t");
  // The last block, 72 to 80, then two blank lines.
  EXPECT_EQ(items[40].substr(0, 6), "   72\t");
  EXPECT_EQ(items[40].substr(items[40].size() - 7), "   80\t\n");
  EXPECT_EQ(items[43], " \n");
  EXPECT_EQ(items[44], " \n");
  // Blocks: 1-2, 3-9, 11-17, 19-27, 28-35, 37-45, 46-53, 55-57, 72-80.
  std::vector<int> block_sizes;
  // Finds the rows of atomic numbers by their shape: a number right-aligned in five characters,
  // then a tab. A weight row such as "  1.008" has a digit at position 5, and a symbol row has a
  // letter at position 4, so neither matches. Each cell ends in a tab, so counting tabs counts the
  // elements in the block.
  for (const std::string& item : items) {
    if (item.size() > 5 && item[0] == ' ' && item[4] >= '0' && item[4] <= '9' && item[5] == '\t') {
      block_sizes.push_back(static_cast<int>(std::count(item.begin(), item.end(), '\t')));
    }
  }
  EXPECT_EQ(block_sizes, (std::vector<int>{2, 7, 7, 9, 8, 9, 8, 3, 9}));
}

// Every reaction of both books, each reactant given at the lightest and heaviest weight: no
// internal error, every expected weight and range fits a weight field, every text shows all
// its digits.
class WeightSweepTest : public ::testing::TestWithParam<int> {
 protected:
  testing::RecordingPlatform platform;
};

// The six-digit form is checked by the weight text's own test; the wider one for every value.
bool ShowsEveryDigit(int weight) {
  if (weight >= 0 && weight <= 999999) return true;
  const std::string text = S42_Weight_Text(weight);
  std::string digits;
  for (const char c : text) {
    if (c < ' ' || c > '~') return false;
    if (c >= '0' && c <= '9') digits += c;
  }
  return std::stoll(digits) == weight;
}

// Pairs every reactant with every other in both orders, balances the exchange and weighs it with
// each reactant given in turn. The loops stop after ten failures so that a general fault does not
// flood the log; the limit is tested between pairs, so one pair can exceed it.
TEST_P(WeightSweepTest, EveryReactionWeighsWithinRange) {
  const std::vector<ReactionCompound> reactants = testing::EveryReactant(GetParam());
  testing::ProductCache products(reactants);
  long reactions = 0;
  int failures = 0;
  std::int64_t heaviest = 0;
  std::int64_t lightest = INT_MAX;
  ReactionProblem q;  // only the weights are needed
  for (std::size_t i = 0; i < reactants.size() && failures < 10; ++i) {
    for (std::size_t j = 0; j < reactants.size() && failures < 10; ++j) {
      if (ExchangeMakesNoCompound(reactants[i], reactants[j])) continue;
      const std::array<const ReactionCompound*, 4> c4 = {&reactants[i], &reactants[j],
                                                         &products.Of(i, j), &products.Of(j, i)};
      // The product counts follow the ions of the reactants, not the products: first compound's
      // cation, its anion, then the second's, each looked up in the product where it ends up. For
      // Fe2(SO4)3 and BaCl2 this gives 2, 3, 1, 2 and then 1, 1, 1, 3.
      const IonCounts n{c4[0]->iNumCation, c4[0]->iNumAnion, c4[1]->iNumCation, c4[1]->iNumAnion,
                        c4[2]->iNumCation, c4[3]->iNumAnion, c4[3]->iNumCation, c4[2]->iNumAnion};
      Coefficients coef = BalanceEquation(n).coef;
      S42_Reduce_Coefficients(coef);
      // The weights take the coefficient here, the same form SetGivenWeight is given in the tests
      // above.
      for (int k = 0; k < 4; ++k) q.compounds[k].iCpdMw = c4[k]->iCpdMw * coef[k];
      ++reactions;
      for (const int given : {0, 1}) {
        for (const int w : {99, 99999}) {
          // The problem is reused for all pairs, so a given weight from the previous round must
          // not remain on the other reactant.
          q.compounds[0].iGivenWt = q.compounds[1].iGivenWt = 0;
          SetGivenWeight(q, given, w);
          for (const ReactionCompound& c : q.compounds) {
            // The same ratio in wide arithmetic: nothing was cut on the way.
            const std::int64_t wide = std::int64_t{w} * c.iCpdMw / q.compounds[given].iCpdMw;
            // The texts are checked at the heavier weight only: iCpdMw is the same for both, and
            // the limits at 99 are smaller.
            const bool ok =
                c.iCalculWt == wide && c.iCalWtMin >= 0 && c.iCalWtMax >= c.iCalculWt &&
                (w == 99 || (ShowsEveryDigit(c.iCpdMw) && ShowsEveryDigit(c.iCalWtMax) &&
                             ShowsEveryDigit(c.iCalWtMin)));
            heaviest = std::max<std::int64_t>(heaviest, c.iCalWtMax);
            lightest = std::min<std::int64_t>(lightest, c.iCalculWt);
            if (!ok) {
              ++failures;
              ADD_FAILURE() << c4[0]->csReactionFormula << " + " << c4[1]->csReactionFormula
                            << " given " << given << " at " << w << ": " << c.iCalculWt;
            }
          }
        }
      }
    }
  }
  EXPECT_TRUE(platform.exits.empty());
  // Guards against a sweep that passes because it visited few or no pairs.
  EXPECT_GT(reactions, 400000);
  // The heaviest accepted weight needs more than six digits: the entry must widen.
  EXPECT_GT(heaviest, 999999);
  EXPECT_LT(heaviest, INT_MAX);
  // The lightest given weight can expect a few thousandths of a gram of a compound.
  EXPECT_GE(lightest, 1);
  EXPECT_LT(lightest, 10);
  // Stores the figure in googletest's XML report, where it can be read without a failure.
  RecordProperty("heaviest_accepted", std::to_string(heaviest));
}

INSTANTIATE_TEST_SUITE_P(Books, WeightSweepTest, ::testing::Values(BOOK_COLLEGE, BOOK_HIGH_SCHOOL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == BOOK_COLLEGE ? "College" : "HighSchool";
                         });

}  // namespace
}  // namespace valtoria
