// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The debug compound picker: one box at a time, the categories of its compound, the ticks
// kept between openings, and the menu that opens it in a developers' build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "core/state/categories.h"
#include "core/state/program_state.h"
#include "desktop/app/debug_picker.h"
#include "desktop/app/navigation.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

using Flags = CategoryFlags;  // in the order of the category table

// Gives every test the start values and a recording platform. The platform member is built before
// SetUp runs, so it is already installed when the state is reset. Two views of the ticks are
// compared: the check boxes themselves and the array in the program state.
class DebugPickerTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  // The ids of the ticked boxes, 1074 included.
  static std::vector<int> Ticked(const CSWDebug& picker) {
    // Ids come out in kBoxIds order with 1074 last, so the expected lists must be written in that
    // order.
    std::vector<int> ticked;
    for (const int id : CSWDebug::kBoxIds) {
      if (picker.GetCheck(id) == 1) ticked.push_back(id);
    }
    if (picker.GetCheck(1074) == 1) ticked.push_back(1074);
    return ticked;
  }
  static std::vector<int> StateTicked() {
    // Entry i of iDebugBoxState belongs to kBoxIds[i]. Box 1074 has no entry here, so it can show
    // up only in Ticked.
    std::vector<int> ticked;
    for (std::size_t i = 0; i < 12; ++i) {
      if (State().iDebugBoxState[i] == 1) ticked.push_back(CSWDebug::kBoxIds[i]);
    }
    return ticked;
  }

  testing::RecordingPlatform platform;
};

TEST_F(DebugPickerTest, OrangeScreenWithTheTwelveBoxesClear) {
  CSWDebug picker;
  EXPECT_EQ(picker.objectName(), QStringLiteral("134"));
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("Software Debug"));
  EXPECT_EQ(picker.palette().color(QPalette::Window), QColor(209, 99, 9));
  EXPECT_TRUE(Ticked(picker).empty());
}

TEST_F(DebugPickerTest, EachBoxSelectsTheCategoriesOfItsCompound) {
  // Row i holds the flags expected after a click on kBoxIds[i], so the rows must stay in the order
  // of that array.
  const std::array<Flags, 12> expected = {{
      {1, 0, 0, 0, 1, 0, 0, 0},
      {1, 0, 0, 0, 1, 0, 0, 0},
      {1, 0, 0, 0, 1, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 1, 0},
      {0, 0, 1, 0, 1, 0, 0, 0},
      {0, 0, 1, 0, 1, 0, 0, 0},
      {0, 0, 0, 1, 1, 0, 0, 0},
      {0, 1, 0, 0, 1, 0, 0, 0},
      {0, 1, 0, 0, 1, 0, 0, 0},
      {0, 1, 0, 0, 1, 0, 0, 0},
      {0, 1, 0, 0, 0, 1, 0, 0},
      {0, 0, 1, 0, 0, 1, 0, 0},
  }};
  // Neither of these is a category flag; both start at 1 so that a click that cleared them would
  // show after the loop.
  State().iTotallyRand = 1;
  State().iDisplayAnswers = 1;
  CSWDebug picker;
  for (std::size_t i = 0; i < 12; ++i) {
    const int id = CSWDebug::kBoxIds[i];
    // Every flag set first, so that a flag the box leaves alone shows.
    Flags sevens;
    // Seven is neither 0 nor 1: a flag the click fails to write stays 7 and cannot match its row.
    sevens.fill(7);
    SetCategoryFlags(State(), sevens);
    picker.CheckBox(id)->click();
    EXPECT_EQ(CategoryFlagsOf(State()), expected[i]) << id;
    // The same picker serves all rounds, so the box of the round before is still ticked until this
    // click. A list of one id therefore also proves that the old tick went.
    EXPECT_EQ(Ticked(picker), std::vector<int>{id});
    EXPECT_EQ(StateTicked(), std::vector<int>{id});
  }
  EXPECT_EQ(State().iTotallyRand, 1);
  EXPECT_EQ(State().iDisplayAnswers, 1);
}

TEST_F(DebugPickerTest, BoxesExcludeEachOtherAndTheTickedOneCanBeCleared) {
  CSWDebug picker;
  picker.CheckBox(1057)->click();
  picker.CheckBox(1061)->click();
  EXPECT_EQ(Ticked(picker), std::vector<int>{1061});
  EXPECT_EQ(StateTicked(), std::vector<int>{1061});
  EXPECT_EQ(CategoryFlagsOf(State()), (Flags{0, 0, 1, 0, 1, 0, 0, 0}));

  // A second click on the ticked box clears it, leaving no box ticked at all.
  picker.CheckBox(1061)->click();
  EXPECT_TRUE(Ticked(picker).empty());
  EXPECT_TRUE(StateTicked().empty());
  EXPECT_EQ(CategoryFlagsOf(State()), (Flags{0, 0, 1, 0, 1, 0, 0, 0}))
      << "the last pick's categories stay";
}

TEST_F(DebugPickerTest, TheNotYetMadeBoxTogglesOnlyItself) {
  CSWDebug picker;
  picker.CheckBox(1073)->click();
  // Taken after 1073 has set its categories, so a change made by 1074 alone would show.
  const Flags before = CategoryFlagsOf(State());
  picker.CheckBox(1074)->click();
  EXPECT_EQ(Ticked(picker), (std::vector<int>{1073, 1074}));
  EXPECT_EQ(StateTicked(), std::vector<int>{1073});
  EXPECT_EQ(CategoryFlagsOf(State()), before);
  picker.CheckBox(1074)->click();
  EXPECT_EQ(Ticked(picker), std::vector<int>{1073});
}

TEST_F(DebugPickerTest, TheTickSurvivesClosingAndOpeningAgain) {
  {
    // The inner scope destroys this picker before the next one is built, so the tick can only come
    // back through the program state.
    CSWDebug picker;
    picker.show();
    picker.CheckBox(1074)->click();
    picker.CheckBox(1060)->click();
    picker.Button(1)->click();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
  }
  CSWDebug again;
  EXPECT_EQ(Ticked(again), std::vector<int>{1060}) << "1074 always opens clear";
  EXPECT_EQ(CategoryFlagsOf(State()), (Flags{0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST_F(DebugPickerTest, TurnButtonsOffTicksExactlyTheOneBox) {
  CSWDebug picker;
  picker.CheckBox(1057)->click();
  // The argument counts from one: 12 ticks the last box, 1073, and the earlier tick on 1057 must
  // go.
  picker.Turn_Buttons_Off(12);
  EXPECT_EQ(Ticked(picker), std::vector<int>{1073});
  EXPECT_EQ(StateTicked(), std::vector<int>{1073});
}

TEST_F(DebugPickerTest, TurnButtonsOffOutsideOneToTwelveIsFatal) {
  CSWDebug picker;
  // 0 and 13 lie just outside the accepted range. Each end happens in a child process, so this
  // picker lives on for the next value.
  for (const int n : {0, 13, -1}) {
    EXPECT_PROGRAM_ENDS(picker.Turn_Buttons_Off(n), 1, "help topics [1003]",
                        "error \"ERROR CSWDebug::Turn_Buttons_Off\"")
        << n;
  }
}

#if defined(VALTORIA_DEBUG_PICKER)
TEST_F(DebugPickerTest, TheNamingModeMenuOpensThePickerEveryTime) {
  int opened = 0;
  for (int round = 0; round < 2; ++round) {
    // Queued before the menu is built, because the constructor does not return until the picker
    // closes; the timer fires inside the picker's own event loop.
    QTimer::singleShot(0, [&opened] {
      auto* picker = qobject_cast<CSWDebug*>(QApplication::activeModalWidget());
      // A failed ASSERT leaves only this lambda, so the count of openings is checked again after
      // the loop.
      ASSERT_NE(picker, nullptr);
      ++opened;
      picker->CheckBox(1060)->click();
      picker->Button(1)->click();
    });
    // Building the menu is enough to open the picker; the menu itself is never run.
    CScreen_3_1 menu;
  }
  EXPECT_EQ(opened, 2);
  // The second opening showed 1060 ticked, so its click cleared it and kept the categories.
  EXPECT_EQ(CategoryFlagsOf(State()), (Flags{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_TRUE(StateTicked().empty());
}
#else
TEST_F(DebugPickerTest, TheNamingModeMenuLeavesThePickerClosedInANormalBuild) {
  bool modal_seen = false;
  QTimer::singleShot(0, [&modal_seen] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal_seen = true;
      // Should a dialog open after all, closing it lets the constructor return, and the test fails
      // instead of hanging.
      modal->close();
    }
  });
  { CScreen_3_1 menu; }
  // With no dialog running an event loop the timer may still be waiting; this gives it the chance
  // to look before the check.
  QApplication::processEvents();
  EXPECT_FALSE(modal_seen);
  EXPECT_EQ(CategoryFlagsOf(State()), (Flags{1, 0, 0, 0, 1, 0, 0, 0}));
}
#endif

}  // namespace
}  // namespace valtoria
