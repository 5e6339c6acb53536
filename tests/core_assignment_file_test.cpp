// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher chooses on the course maker's form for a package: the part and the passing
// share in percent, refused with the field named when it is no share, and written as the
// assignment.json that the page reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/progress/assignment_file.h"

namespace valtoria {
namespace {

struct FormCase {
  const char* name;
  const char* part;
  std::optional<double> percent;
  std::optional<AssignmentChoice> choice;  // none: refused
  const char* fault;
};

class AssignmentFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(AssignmentFormTest, TheChoiceOrWhatIsWrongWithTheFieldNamed) {
  const FormCase& c = GetParam();
  const AssignmentRead read = AssignmentOfForm(c.part, c.percent);
  EXPECT_EQ(read.fault, c.fault);
  if (c.choice) {
    EXPECT_EQ(read.choice, *c.choice);
    // What the page reads back from beside the site is what was chosen.
    const AssignmentRead back = ReadAssignmentFile(AssignmentFileText(read.choice));
    EXPECT_EQ(back.fault, "");
    EXPECT_EQ(back.choice, *c.choice);
  } else {
    EXPECT_EQ(read.choice, AssignmentChoice{}) << "a refused choice leaves the default";
  }
}

constexpr const char* kShare =
    "The passing share: it is a percentage from 0 to 100, or empty for none.";

INSTANTIATE_TEST_SUITE_P(
    Cases, AssignmentFormTest,
    ::testing::Values(
        FormCase{"NamingNoShare", "naming", std::nullopt,
                 AssignmentChoice{AssignmentPart::kNaming, std::nullopt}, ""},
        FormCase{"ReactionsEighty", "reactions", 80.0,
                 AssignmentChoice{AssignmentPart::kReactions, 0.8}, ""},
        FormCase{"BothEdges", "both", 100.0, AssignmentChoice{AssignmentPart::kBoth, 1.0}, ""},
        FormCase{"Zero", "naming", 0.0, AssignmentChoice{AssignmentPart::kNaming, 0.0}, ""},
        FormCase{"AboveAHundred", "naming", 100.5, std::nullopt, kShare},
        FormCase{"Negative", "both", -1.0, std::nullopt, kShare},
        FormCase{"Infinite", "both", INFINITY, std::nullopt, kShare},
        FormCase{"NoNumber", "naming", NAN, std::nullopt, "The passing share: it is not a number."},
        FormCase{"AnotherPart", "weights", std::nullopt, std::nullopt,
                 "What the assignment practises: choose naming, reactions or both."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssignmentFileTest, TheFileHoldsThePartAndTheShareAsAShareOfOne) {
  EXPECT_EQ(
      AssignmentFileText(AssignmentOfForm("reactions", 80.0).choice),
      "{\n  \"valtoria_assignment\": 1,\n  \"part\": \"reactions\",\n  \"passing\": 0.8\n}\n");
  EXPECT_EQ(AssignmentFileText(AssignmentOfForm("naming", std::nullopt).choice),
            "{\n  \"valtoria_assignment\": 1,\n  \"part\": \"naming\"\n}\n");
}

}  // namespace
}  // namespace valtoria
