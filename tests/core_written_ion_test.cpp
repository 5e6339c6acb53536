// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The ion a wrong answer wrote in the place of the compound's, kept with the failed anion item:
// what the class view tells a teacher as "written as sulfite".
#include <gtest/gtest.h>

#include <string>

#include "core/engine/compound_sweep.h"
#include "core/engine/smart_search.h"
#include "core/naming/answer_text.h"
#include "core/naming/naming_flow.h"
#include "core/progress/stored_record.h"
#include "tests/engine_test_support.h"
#include "tests/judge_named.h"

namespace valtoria {
namespace {

struct Case {
  // Used unchanged as the test's name, so it must consist of letters, digits and underscores and
  // be unique in the table.
  const char* label;
  const char* compound;
  int direction;
  const char* typed;
  const char* written;  // kept with the anion item; "" for none
};

class WrittenIonTest : public ::testing::TestWithParam<Case> {
 protected:
  // The order matters: the search lists are built last because they depend on the loaded book and
  // the ticked categories.
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    testing::SetCategories(testing::kAllTicked);
    SetupSmartSearchArray();
  }
  // As a member it is constructed before SetUp runs and lives until the test has ended.
  testing::RecordingPlatform platform;
};

TEST_P(WrittenIonTest, IsKeptWithTheFailedAnionItem) {
  const Case& c = GetParam();
  std::string written;
  // The list is reached through data members alone, so a result returned by value lives for the
  // whole loop. Saving a reference to the list beforehand through a function call would lose that.
  for (const ItemOutcome& o : testing::JudgeNamed(c.compound, c.direction, c.typed).judged.items) {
    if (o.item.kind == ItemKind::kAnion) {
      written = o.written;
    } else {
      // An ion is recorded with the anion item alone; the cation's item must stay empty even when
      // the cation is wrong.
      EXPECT_EQ(o.written, "") << o.item.key;
    }
  }
  EXPECT_EQ(written, c.written);
}

// In Na2SO3 the cation part is right and the rest is a known ion, so "sulfite" is kept. NaSO3 has
// the cation wrong as well, and SO5 is no ion of the book, so both keep nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, WrittenIonTest,
    ::testing::Values(
        Case{"SulfiteForSulfate", "sodium sulfate", NAME_TO_STRUCT, "Na2SO3", "sulfite"},
        Case{"SulfiteInParentheses", "iron (III) sulfate", NAME_TO_STRUCT, "Fe2(SO3)3", "sulfite"},
        Case{"OneElementWithItsCount", "iron (III) chloride", NAME_TO_STRUCT, "FeBr3", "bromide"},
        Case{"NamedSulfite", "sodium sulfate", STRUCT_TO_NAME, "sodium sulfite", "sulfite"},
        Case{"NamedByItsOtherName", "sodium sulfate", STRUCT_TO_NAME, "sodium hydrogen sulfate",
             "bisulfate"},
        Case{"TheCationWrongToo", "sodium sulfate", NAME_TO_STRUCT, "NaSO3", ""},
        Case{"NoIonOfTheBook", "sodium sulfate", NAME_TO_STRUCT, "Na2SO5", ""},
        Case{"Right", "sodium sulfate", NAME_TO_STRUCT, "Na2SO4", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WrittenIonRecordTest, ThePagesRecordKeepsItAndReadsAnEarlierItemWithoutIt) {
  ProblemRecord problem =
      Pose({Activity::kNameToFormula, TYPE_NOTDEFINED, TYPE_NOTDEFINED}, "2026-03-01", "");
  const ItemOutcome sulfite{
      {ItemKind::kAnion, "anion SO4 name-to-formula", "sulfate"}, false, "sulfite"};
  // No written ion is given, so the field is empty, and it must come back empty from an entry that
  // lacks it.
  const ItemOutcome sodium{{ItemKind::kCation, "cation Na name-to-formula", "sodium"}, true};
  const std::string entry = StoredEntryJson(0, problem, {{100, {sulfite, sodium}, "", {}}});
  const StoredRecord read = ReadStoredRecord("[" + entry + "]");
  ASSERT_EQ(read.reviews.size(), 1u);
  EXPECT_EQ(read.reviews[0].outcomes, (std::vector<ItemOutcome>{sulfite, sodium}));
  // The search starts at sodium's key. Sulfate comes first in the list, so its own "written" lies
  // before that point and is not found.
  EXPECT_EQ(entry.find("\"written\"", entry.find("cation Na")), std::string::npos)
      << "an item with no ion in its place writes none";
}

}  // namespace
}  // namespace valtoria
