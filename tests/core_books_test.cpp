// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two books: counts, rows, clearing between loads, the element table, the missing book.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/state/books.h"
#include "core/state/program_state.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// Loads a book into the shared program state and compares the tables there with expected counts,
// rows and weights. Every test begins with a fresh run, and a load replaces what an earlier one
// left, so a reference to the state taken once shows the newest book. The weights of chlorine
// compounds are also added up from the element table, which checks two sets of data against each
// other.
class BooksTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  // Built with the fixture, before SetUp runs. It records messages and exits, which the test of
  // the missing book reads.
  testing::RecordingPlatform platform;
};

// The numbers are largest row indices, not row counts: a single of 6 means rows 0 to 6, seven in
// all.
struct Counts {
  int book;
  const char* title;
  int single, harder, multi, nonmetal, simple, harder_an, nonmetal_an, acid_common, acid_harder;
};

// TEST_P needs a fixture that also carries a parameter; deriving from both adds the book's figures
// to the common set-up.
class BookCountsTest : public BooksTest, public ::testing::WithParamInterface<Counts> {};

TEST_P(BookCountsTest, LargestIndicesAndClearedRowsBeyond) {
  const Counts& c = GetParam();
  testing::LoadBook(c.book);
  const ProgramState& s = State();
  EXPECT_EQ(s.csBook, c.title);
  EXPECT_EQ(s.iMaxCationSingle, c.single);
  EXPECT_EQ(s.iMaxCationHarder, c.harder);
  EXPECT_EQ(s.iMaxCationMulti, c.multi);
  EXPECT_EQ(s.iMaxCationNonMetal, c.nonmetal);
  EXPECT_EQ(s.iMaxAnionSimple, c.simple);
  EXPECT_EQ(s.iMaxAnionHarder, c.harder_an);
  EXPECT_EQ(s.iMaxAnionNonMetal, c.nonmetal_an);
  EXPECT_EQ(s.iMaxAcidCommon, c.acid_common);
  EXPECT_EQ(s.iMaxAcidHarder, c.acid_harder);

  // Walks the whole table and not only the filled part, so a row left behind beyond the largest
  // index is caught as well as a bad row within it.
  auto check_cations = [](const Table<CationRecord>& t, int max) {
    for (int r = 0; r < kTableRows; ++r) {
      if (r <= max) {
        // This text stands where no name was set, so a filled row must have replaced it.
        EXPECT_NE(t[r].Name, "_INIT_CSTRING") << r;
        EXPECT_GE(t[r].Charge, 1) << r;
        EXPECT_LE(t[r].Charge, 6) << r;
        EXPECT_TRUE(t[r].PolyAtomic == MARK_YES || t[r].PolyAtomic == MARK_NO) << r;
      } else {
        EXPECT_EQ(t[r], CationRecord{}) << r;
      }
    }
  };
  auto check_anions = [](const Table<AnionRecord>& t, int max) {
    for (int r = 0; r < kTableRows; ++r) {
      if (r <= max) {
        EXPECT_NE(t[r].Name, "_INIT_CSTRING") << r;
        EXPECT_LE(t[r].Charge, -1) << r;
        EXPECT_GE(t[r].Charge, -3) << r;
        // The flag and the second name must agree: bicarbonate has 1 and "hydrogen carbonate",
        // chloride has 0 and the placeholder.
        EXPECT_EQ(t[r].OtherNameFlg == 1, t[r].OtherName != "_INIT_CSTRING") << r;
      } else {
        EXPECT_EQ(t[r], AnionRecord{}) << r;
      }
    }
  };
  // Acids carry no charge check; what each needs is H as its cation and at least one hydrogen.
  auto check_acids = [](const Table<AcidRecord>& t, int max) {
    for (int r = 0; r < kTableRows; ++r) {
      if (r <= max) {
        EXPECT_EQ(t[r].CationSymbol, "H") << r;
        EXPECT_GE(t[r].NumH, 1) << r;
      } else {
        EXPECT_EQ(t[r], AcidRecord{}) << r;
      }
    }
  };
  // Each table goes with its own largest index; a swapped pair would report good rows as faulty.
  check_cations(s.sCationSingle, c.single);
  check_cations(s.sCationHarder, c.harder);
  check_cations(s.sCationMulti, c.multi);
  check_cations(s.sCationNonMetal, c.nonmetal);
  check_anions(s.sAnionSimple, c.simple);
  check_anions(s.sAnionHarder, c.harder_an);
  check_anions(s.sAnionNonMetal, c.nonmetal_an);
  check_acids(s.sAcidCommon, c.acid_common);
  check_acids(s.sAcidHarder, c.acid_harder);
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookCountsTest,
    ::testing::Values(Counts{98, "General Chemistry, Chem 1045", 6, 11, 5, 12, 8, 18, 5, 8, 7},
                      Counts{97, "General Chemistry, Chem 1025", 4, 7, 11, 12, 5, 20, 5, 7, 4}));

// Several of the rows picked are the last of their table, such as zinc at 6, phosphorus at 12 and
// thiosulfate at 18, so a row added or dropped before them shows up here.
TEST_F(BooksTest, CollegeRowsAsTabled) {
  testing::LoadBook(BOOK_COLLEGE);
  const ProgramState& s = State();
  // Weights are whole numbers in thousandths: 6941 is 6.941 for lithium.
  EXPECT_EQ(s.sCationSingle[0], (CationRecord{"lithium", "Li", 1, 997, 997, 6941}));
  EXPECT_EQ(s.sCationSingle[6], (CationRecord{"zinc", "Zn", 2, 997, 997, 65380}));
  EXPECT_EQ(s.sCationHarder[6], (CationRecord{"ammonium", "NH4", 1, 997, 998, 18042}));
  // Named with one charge, as the harder cations are: no Roman numeral to practise.
  EXPECT_EQ(s.sCationHarder[8], (CationRecord{"chromium", "Cr", 3, 997, 997, 52000}));
  EXPECT_EQ(s.sCationMulti[5], (CationRecord{"mercury", "Hg2", 2, 998, 997, 401200}));
  // Hg2 is one ion of two mercury atoms, so its 401200 must be twice the 200600 of the row before.
  EXPECT_EQ(s.sCationMulti[5].Weight, 2 * s.sCationMulti[4].Weight);
  EXPECT_EQ(s.sCationNonMetal[8], (CationRecord{"iodine", "I", 5, 997, 997, 126900}));
  EXPECT_EQ(s.sCationNonMetal[12], (CationRecord{"phosphorus", "P", 5, 997, 997, 30970}));
  EXPECT_EQ(s.sAnionSimple[1], (AnionRecord{"chloride", "_INIT_CSTRING", 0, "Cl", -1, 997, 35453}));
  EXPECT_EQ(s.sAnionHarder[0],
            (AnionRecord{"bicarbonate", "hydrogen carbonate", 1, "HCO3", -1, 998, 61018}));
  EXPECT_EQ(s.sAnionHarder[14],
            (AnionRecord{"dihydrogen phosphate", "_INIT_CSTRING", 0, "H2PO4", -1, 998, 96986}));
  EXPECT_EQ(s.sAnionHarder[18],
            (AnionRecord{"thiosulfate", "_INIT_CSTRING", 0, "S2O3", -2, 998, 112140}));
  EXPECT_EQ(s.sAnionNonMetal[5], (AnionRecord{"oxide", "_INIT_CSTRING", 0, "O", -2, 997, 16000}));
  // The weight is that of the whole acid, hydrogen included: 1008 + 35453 = 36461.
  EXPECT_EQ(s.sAcidCommon[1], (AcidRecord{"hydrochloric", "acid", "HCl", "Cl", "H", 1, 36461}));
  EXPECT_EQ(s.sAcidCommon[7], (AcidRecord{"phosphoric", "acid", "H3PO4", "PO4", "H", 3, 97994}));
  EXPECT_EQ(s.sAcidHarder[7], (AcidRecord{"acetic", "acid", "HC2H3O2", "C2H3O2", "H", 1, 60052}));
}

// Rows sit elsewhere than in the college book: phosphoric acid is a harder acid here, at row 2,
// and a common one there, at row 7.
TEST_F(BooksTest, HighSchoolRowsAsTabled) {
  testing::LoadBook(BOOK_HIGH_SCHOOL);
  const ProgramState& s = State();
  EXPECT_EQ(s.sCationSingle[4], (CationRecord{"calcium", "Ca", 2, 997, 997, 40080}));
  EXPECT_EQ(s.sCationHarder[7], (CationRecord{"manganese", "Mn", 2, 997, 997, 54940}));
  EXPECT_EQ(s.sCationMulti[9], (CationRecord{"lead", "Pb", 4, 998, 997, 207200}));
  EXPECT_EQ(s.sCationMulti[11], (CationRecord{"mercury", "Hg2", 2, 998, 997, 401200}));
  EXPECT_EQ(s.sAnionSimple[5], (AnionRecord{"sulfide", "_INIT_CSTRING", 0, "S", -2, 997, 32070}));
  EXPECT_EQ(s.sAnionHarder[4],
            (AnionRecord{"bisulfate", "hydrogen sulfate", 1, "HSO4", -1, 998, 97078}));
  EXPECT_EQ(s.sAnionHarder[5],
            (AnionRecord{"hydroxide", "_INIT_CSTRING", 0, "OH", -1, 998, 17008}));
  EXPECT_EQ(s.sAnionHarder[15],
            (AnionRecord{"perchlorate", "_INIT_CSTRING", 0, "ClO4", -1, 998, 99453}));
  EXPECT_EQ(s.sAcidHarder[2], (AcidRecord{"phosphoric", "acid", "H3PO4", "PO4", "H", 3, 97994}));
  EXPECT_EQ(s.sAcidHarder[3], (AcidRecord{"sulfurous", "acid", "H2SO3", "SO3", "H", 2, 82086}));
}

// The books are loaded in both orders because neither is larger in every table. College has more
// single cations (up to 6 against 4), high school more multi cations (up to 11 against 5), so each
// load has rows of the other to clear.
TEST_F(BooksTest, EveryLoadStartsFromClearedTables) {
  testing::LoadBook(BOOK_COLLEGE);
  testing::LoadBook(BOOK_HIGH_SCHOOL);
  const ProgramState& s = State();
  // College rows beyond the high-school counts are gone.
  EXPECT_EQ(s.sCationSingle[5], CationRecord{});
  EXPECT_EQ(s.sCationSingle[6], CationRecord{});
  EXPECT_EQ(s.sAnionSimple[6], AnionRecord{});
  EXPECT_EQ(s.sAcidHarder[5], AcidRecord{});
  EXPECT_EQ(s.sAcidCommon[8], AcidRecord{});
  // Now the high-school rows are the ones that could stay behind: multi cations 6 to 11 and harder
  // anions 19 and 20.
  testing::LoadBook(BOOK_COLLEGE);
  EXPECT_EQ(s.csBook, "General Chemistry, Chem 1045");
  EXPECT_EQ(s.iMaxCationMulti, 5);
  EXPECT_EQ(s.sCationMulti[6], CationRecord{});
  EXPECT_EQ(s.sCationMulti[11], CationRecord{});
  EXPECT_EQ(s.sAnionHarder[19], AnionRecord{});
  EXPECT_EQ(s.sAnionHarder[0].Name, "bicarbonate");
}

// Rows are indexed by atomic number, so chlorine is at 17 and row 0 keeps its default.
TEST_F(BooksTest, ElementTable) {
  EXPECT_EQ(State().sElements[11].Symbol, "");  // empty until a book is loaded
  testing::LoadBook(BOOK_HIGH_SCHOOL);
  const auto& e = State().sElements;
  EXPECT_EQ(e[0], ElementRecord{});
  EXPECT_EQ(e[1], (ElementRecord{1008, "H"}));
  EXPECT_EQ(e[17], (ElementRecord{35453, "Cl"}));
  EXPECT_EQ(e[38], (ElementRecord{87629, "Sr"}));
  EXPECT_EQ(e[57], (ElementRecord{138900, "La"}));
  EXPECT_EQ(e[72], (ElementRecord{178500, "Hf"}));
  EXPECT_EQ(e[84], (ElementRecord{209000, "Po"}));
  int filled = 0;
  for (int z = 1; z < kElementRows; ++z) {
    if ((z >= 58 && z <= 71) || z >= 85) {
      EXPECT_EQ(e[z], (ElementRecord{0, "??"})) << z;
    } else {
      EXPECT_NE(e[z].Symbol, "??") << z;
      EXPECT_GT(e[z].Weight, 0) << z;
      ++filled;
    }
  }
  // 84 elements less the 14 from 58 to 71.
  EXPECT_EQ(filled, 70);
}

// The weight the element table gives a formula such as "HClO4" or "C2H3O2".
int WeightFromElements(const std::string& formula) {
  // A book must be loaded first, since the table has no symbols before that.
  const auto& e = State().sElements;
  int weight = 0;
  // Reads one symbol and its count per round. "HClO4" gives H once, Cl once and O four times: 1008
  // + 35453 + 64000 = 100461. Brackets are not understood and end in the failure below.
  for (std::size_t i = 0; i < formula.size();) {
    std::string symbol(1, formula[i++]);
    // The cast matters because islower is undefined for a negative char.
    while (i < formula.size() && std::islower(static_cast<unsigned char>(formula[i]))) {
      symbol += formula[i++];
    }
    // Stays 0 when no digits follow, which is taken as one atom further down.
    int count = 0;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i]))) {
      count = count * 10 + (formula[i++] - '0');
    }
    int z = 1;
    while (z < kElementRows && e[z].Symbol != symbol) ++z;
    // The search ran off the table: the test is marked as failed, and -1 can't equal a real
    // weight.
    if (z == kElementRows) {
      ADD_FAILURE() << "no element " << symbol;
      return -1;
    }
    weight += e[z].Weight * (count == 0 ? 1 : count);
  }
  return weight;
}

class BookWeightTest : public BooksTest, public ::testing::WithParamInterface<int> {};

// Chlorine weighs 35.453; every chlorine row and acid is built from it.
TEST_P(BookWeightTest, EveryChlorineRowWeighsWhatItsElementsWeigh) {
  testing::LoadBook(GetParam());
  const ProgramState& s = State();
  int rows = 0;
  auto check = [&](const std::string& name, const std::string& formula, int weight) {
    // Skips formulas without chlorine, and with them the cleared rows, as the loops below go over
    // whole tables.
    if (formula.find("Cl") == std::string::npos) return;
    EXPECT_EQ(weight, WeightFromElements(formula)) << name;
    ++rows;
  };
  // Loops over pointers so that the tables themselves are not copied.
  for (const auto* table : {&s.sAnionSimple, &s.sAnionHarder, &s.sAnionNonMetal}) {
    for (const AnionRecord& a : *table) check(a.Name, a.Symbol, a.Weight);
  }
  for (const auto* table : {&s.sAcidCommon, &s.sAcidHarder}) {
    for (const AcidRecord& a : *table) check(a.Name, a.Formula, a.Weight);
  }
  EXPECT_EQ(s.sElements[17].Weight, 35453);
  // Without this count the test would pass even if no row had been compared.
  EXPECT_EQ(rows, GetParam() == BOOK_COLLEGE ? 11 : 7);
}

INSTANTIATE_TEST_SUITE_P(Books, BookWeightTest, ::testing::Values(BOOK_COLLEGE, BOOK_HIGH_SCHOOL),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == BOOK_COLLEGE ? "College" : "HighSchool";
                         });

// The platform turns the program's exit into an exception, so the test can look at the message and
// the exit code afterwards.
TEST_F(BooksTest, NoBookShowsItsMessageAndEndsWithCodeOne) {
  // Set directly, so that the call below meets a state with no book chosen.
  State().eBook = BOOK_NONE;
  EXPECT_THROW(InitializeChemicalData(), testing::ExitCalled);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "CInitData::InitializeChemicalData No Book");
  EXPECT_EQ(platform.exits, std::vector<int>{1});
}

}  // namespace
}  // namespace valtoria
