// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The display area: the text record, the retained picture, overpainting, and what a screen
// reader is given.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "desktop/ui/display_area.h"
#include "desktop/ui/template_dialog.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

enum : int {
  kNameLabel = 1,
  kNameCell = 2,
  kFormulaCell = 4,
  kInputCell = 6,
  kLine1 = 7,
  kWholeArea = 20
};
constexpr DeviceRect kNameRect{250, 10, 1100, 60};
constexpr DeviceRect kFormulaRect{250, 70, 1100, 122};
const std::string kBlankLine(77, ' ');

bool IsDark(QRgb pixel) {
  return qAlpha(pixel) > 200 && qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 100;
}

// The dark pixels' bounding box inside r of a picture, empty when there are none.
QRect DarkBounds(const QImage& image, const DeviceRect& r) {
  QRect bounds;
  // A rectangle may reach past the picture's edge; only the picture has pixels.
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.height()); ++y) {
    for (int x = std::max(r.left, 0); x < std::min(r.right, image.width()); ++x) {
      if (IsDark(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

class DisplayAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display = new DisplayArea(&dialog);
    display->SetRect(kNameLabel, {10, 5, 250, 55}, QStringLiteral("Compound Name label"));
    display->SetRect(kFormulaCell, kFormulaRect, QStringLiteral("Compound Formulae"));
    display->SetRect(kInputCell, {250, 132, 1100, 184}, QStringLiteral("Students Input"));
    display->SetRect(kLine1, {2, 184, 1200, 224}, QStringLiteral("Line 1"));
  }

  // Clears the formula cell white and paints text in it as the naming screen does.
  void PaintFormula(const std::string& marked) {
    display->SSTextOut(kFormulaCell, kBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, style);
    display->SSTextOut(kFormulaCell, marked, SS_CENTRE, Backdrop::kField, SS_CLIPPED, style);
  }
  QImage Grab() { return dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

  testing::RecordingPlatform platform;
  TemplateDialog dialog{133};
  DisplayArea* display = nullptr;
  // The style of the next painting.
  TextStyle style{TextRole::kNormal, 300};
};

TEST_F(DisplayAreaTest, CoversTheDialogBelowItsControlsAndLetsTheMouseThrough) {
  EXPECT_EQ(display->geometry(), dialog.rect());
  EXPECT_TRUE(display->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(dialog.children().indexOf(display), 0) << "lowest child, so controls stay on top";
  dialog.resize(dialog.size() + QSize(40, 30));
  EXPECT_EQ(display->geometry(), dialog.rect());
}

TEST_F(DisplayAreaTest, KeepsWhatAReaderSeesAndItsColourPerRectangle) {
  EXPECT_EQ(display->TextAt(kFormulaCell), QString()) << "nothing painted yet";

  style.role = TextRole::kGiven;
  PaintFormula("Fe_2(SO_4)_3");
  EXPECT_EQ(display->TextAt(kFormulaCell), QStringLiteral("Fe2(SO4)3"));
  EXPECT_EQ(display->ColorAt(kFormulaCell), COLOR_ANSWER_BLUE);

  style.role = TextRole::kFault;
  display->SSTextOut(kLine1, "Wrong number of H_2O", SS_CENTRE, Backdrop::kScreen, SS_OPAQUE,
                     style);
  EXPECT_EQ(display->TextAt(kLine1), QStringLiteral("O")) << "each run repaints the line";
  display->SSTextOut(kLine1, "Incorrect", SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, style);
  EXPECT_EQ(display->TextAt(kLine1), QStringLiteral("Incorrect"));
  EXPECT_EQ(display->ColorAt(kLine1), COLOR_FAULT_RED);
  EXPECT_EQ(display->RoleAt(kLine1), TextRole::kFault);
  EXPECT_EQ(display->TextAt(kFormulaCell), QStringLiteral("Fe2(SO4)3")) << "others untouched";

  display->SSTextOut(kFormulaCell, kBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, style);
  EXPECT_EQ(display->TextAt(kFormulaCell), QString()) << "a cleared cell reads empty";
  EXPECT_EQ(display->ColorAt(kFormulaCell), COLOR_BLACK) << "in no colour but the normal one";
  EXPECT_EQ(display->TextAt(99), QString());
}

TEST_F(DisplayAreaTest, FillingARectangleWipesTheTextsOfRectanglesInsideIt) {
  display->SetRect(kWholeArea, {0, 0, 1200, 400}, QStringLiteral("Display"));
  PaintFormula("NaCl");
  display->SSTextOut(kLine1, "Correct", SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, style);
  display->SSTextOut(kWholeArea, kBlankLine, SS_LEFT, Backdrop::kScreen, SS_OPAQUE, style);
  EXPECT_EQ(display->TextAt(kFormulaCell), QString());
  EXPECT_EQ(display->TextAt(kLine1), QString());
  // A clipped text fills nothing, so it wipes nothing either.
  PaintFormula("NaCl");
  display->SSTextOut(kWholeArea, "x", SS_LEFT, Backdrop::kScreen, SS_CLIPPED, style);
  EXPECT_EQ(display->TextAt(kFormulaCell), QStringLiteral("NaCl"));
}

TEST_F(DisplayAreaTest, PaintsTrueSubscriptsInsideTheCell) {
  // The naming screen's cell size and its label size, each in a rectangle of its own height.
  struct Case {
    const char* name;
    int tenths;
    int rect_id;
    DeviceRect rect;
  };
  const Case cases[] = {
      {"30 points", 300, kFormulaCell, kFormulaRect},
      {"17.5 points", 175, kLine1, {2, 184, 1200, 224}},
  };
  for (const Case& c : cases) {
    const DeviceRect& r = c.rect;
    auto paint = [&](const std::string& text) {
      style.tenths = c.tenths;
      display->SSTextOut(c.rect_id, kBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, style);
      display->SSTextOut(c.rect_id, text, SS_CENTRE, Backdrop::kField, SS_CLIPPED, style);
    };
    paint("Fe");
    const QRect plain = DarkBounds(display->Image(), r);
    paint("Fe_2");
    const QRect marked = DarkBounds(display->Image(), r);
    ASSERT_FALSE(plain.isEmpty()) << c.name;
    // The subscript hangs below the letters, all within the cell with room to spare.
    EXPECT_GT(marked.bottom(), plain.bottom()) << c.name;
    EXPECT_LT(marked.bottom(), r.bottom - 2) << c.name;
    const QRect digit = DarkBounds(display->Image(), {plain.right() + 2, r.top, r.right, r.bottom});
    ASSERT_FALSE(digit.isEmpty()) << c.name;
    // About two thirds as tall as the capital, so it reads at a glance, and whole.
    EXPECT_GT(digit.height(), plain.height() * 55 / 100) << c.name;
    EXPECT_LT(digit.height(), plain.height() * 80 / 100) << c.name;
    EXPECT_GT(digit.top(), plain.top() + plain.height() / 3) << c.name;
    // Apart from the letter before it.
    EXPECT_GE(digit.left() - plain.right(), 2) << c.name;
    // The line is centred: as much white on the left as on the right of the ink.
    EXPECT_NEAR(marked.left() - r.left, r.right - 1 - marked.right(), 12) << c.name;
  }
}

// A text wider than its rectangle in our font is drawn a little smaller, whole and clear of
// the rectangle's sides, so a row label does not run into the cell beside it and a long name
// is not cut.
TEST_F(DisplayAreaTest, ATextTooWideForItsRectangleStaysWholeInside) {
  struct Case {
    const char* name;
    int rect_id;
    DeviceRect rect;
    int tenths;
    int justification;
    const char* text;
  };
  const Case cases[] = {
      {"row label", kNameLabel, {10, 65, 250, 115}, 175, SS_LEFT, "Compound Formulae"},
      {"long name", kNameCell, kNameRect, 300, SS_CENTRE,
       "tetraphosphorus decaoxide dihydrogen phosphate"},
  };
  for (const Case& c : cases) {
    display->SetRect(c.rect_id, c.rect, QStringLiteral("cell"));
    style.tenths = c.tenths;
    display->SSTextOut(c.rect_id, kBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, style);
    display->SSTextOut(c.rect_id, c.text, c.justification, Backdrop::kField, SS_CLIPPED, style);
    // Look past the rectangle too: nothing may reach beyond it.
    const QRect ink = DarkBounds(display->Image(),
                                 {c.rect.left - 20, c.rect.top, c.rect.right + 20, c.rect.bottom});
    ASSERT_FALSE(ink.isEmpty()) << c.name;
    EXPECT_GE(ink.left(), c.rect.left) << c.name;
    EXPECT_LE(ink.right(), c.rect.right - 4) << c.name;
    EXPECT_EQ(display->TextAt(c.rect_id), QString::fromLatin1(c.text)) << c.name;
  }
}

TEST_F(DisplayAreaTest, AControlOverAPaintedRectangleMovesClearOfIt) {
  display->SetRect(kNameCell, kNameRect, QStringLiteral("Compound Name"));
  struct Case {
    const char* name;
    QRect at;
    QRect expected;
  };
  const int width = dialog.width();
  const Case cases[] = {
      // The spare box of the naming screen, over the name cell's right end: to its right.
      {"room to the right", dialog.Control(1021)->geometry(),
       dialog.Control(1021)->geometry().translated(1104 - dialog.Control(1021)->x(), 0)},
      // No room to the right of the message line: below it.
      {"room below", QRect(600, 200, 100, 20), QRect(600, 228, 100, 20)},
      {"clear already", QRect(1110, 10, 100, 20), QRect(1110, 10, 100, 20)},
      // Too wide for either place: stays.
      {"no room", QRect(0, 0, width, 400), QRect(0, 0, width, 400)},
  };
  for (const Case& c : cases) {
    QWidget control(&dialog);
    control.setGeometry(c.at);
    display->KeepClear(&control);
    EXPECT_EQ(control.geometry(), c.expected) << c.name;
  }
}

TEST_F(DisplayAreaTest, PaintingStaysWhenCoveredAndOverpaintingWipesIt) {
  dialog.show();
  PaintFormula("Fe_2(SO_4)_3");
  ASSERT_FALSE(DarkBounds(Grab(), kFormulaRect).isEmpty());

  // Covered and uncovered: the picture comes back from the retained image.
  dialog.hide();
  QApplication::processEvents();
  dialog.show();
  QApplication::processEvents();
  const QImage shown = Grab();
  EXPECT_FALSE(DarkBounds(shown, kFormulaRect).isEmpty());
  EXPECT_EQ(QColor(shown.pixel(kFormulaRect.left + 2, kFormulaRect.top + 2)), QColor(Qt::white));
  // Where nothing was painted, the dialog's green shows through.
  EXPECT_EQ(QColor(shown.pixel(600, 240)), QColor(0, 176, 0));

  // A cleared cell is all white again; text painted over text without a clear shows both.
  display->SSTextOut(kFormulaCell, kBlankLine, SS_LEFT, Backdrop::kField, SS_OPAQUE, style);
  const QImage cleared = Grab();
  EXPECT_TRUE(DarkBounds(cleared, kFormulaRect).isEmpty());
  // 77 blanks at 30 points run past the cell; nothing is filled beyond it.
  EXPECT_EQ(QColor(cleared.pixel(kFormulaRect.right + 20, 96)), QColor(0, 176, 0));
  display->SSTextOut(kFormulaCell, "I", SS_LEFT, Backdrop::kField, SS_CLIPPED, style);
  display->SSTextOut(kFormulaCell, "I", SS_RIGHT, Backdrop::kField, SS_CLIPPED, style);
  EXPECT_GT(DarkBounds(Grab(), kFormulaRect).width(), 700);
}

TEST_F(DisplayAreaTest, TheMainFontFollowsTheFontSize) {
  style.tenths = 300;
  PaintFormula("E");
  const int large = DarkBounds(display->Image(), kFormulaRect).height();
  style.tenths = 175;
  PaintFormula("E");
  const int small = DarkBounds(display->Image(), kFormulaRect).height();
  // 30 points at 96 dpi are 40 pixels, a capital about 29 of them; 17.5 points about 17.
  EXPECT_NEAR(large, 29 * display->logicalDpiY() / 96, 3);
  EXPECT_NEAR(small * 300, large * 175, 300 * 2);
}

TEST_F(DisplayAreaTest, AScreenReaderReadsEveryRectangle) {
  style.role = TextRole::kFault;
  display->SSTextOut(kLine1, "Incorrect", SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, style);
  style.role = TextRole::kNormal;
  PaintFormula("Fe_2(SO_4)_3");

  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(display);
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->childCount(), 4);
  QAccessibleInterface* formula = pane->child(1);
  ASSERT_NE(formula, nullptr);
  EXPECT_EQ(formula->role(), QAccessible::StaticText);
  EXPECT_EQ(formula->text(QAccessible::Name), QStringLiteral("Fe2(SO4)3"));
  EXPECT_EQ(formula->text(QAccessible::Description), QStringLiteral("Compound Formulae"));
  EXPECT_EQ(formula->parent(), pane);
  EXPECT_EQ(pane->indexOfChild(formula), 1);
  EXPECT_EQ(formula->rect().size(), QSize(850, 52));
  QAccessibleInterface* line = pane->child(3);
  EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Incorrect"));
  EXPECT_EQ(line->text(QAccessible::Description), QStringLiteral("Line 1, wrong"));
  EXPECT_EQ(pane->child(0)->text(QAccessible::Name), QString());

  // The pane adds nothing of its own: a screen reader that reads the window reads each text once.
  EXPECT_EQ(pane->text(QAccessible::Description), QString());
}

// The field being filled is framed just outside its rectangle, over the painting, in the
// palette's colour, and the frame goes again without a trace.
TEST_F(DisplayAreaTest, TheFrameOfTheFieldBeingFilledComesAndGoes) {
  PaintFormula("NaCl");
  const QImage before = Grab();
  display->SetOutline(kFormulaCell);
  const QImage framed = Grab();
  const QColor frame = ToQColor(CurrentPalette().outline);
  // The cell as shown: the dialog may have been made smaller to fit the screen.
  const QRect cell = display->ToWidget(kFormulaRect);
  const int x = cell.center().x();
  const int y = cell.center().y();
  // Above, below and left of the cell, on the green screen.
  EXPECT_EQ(QColor(framed.pixel(x, cell.top() - 2)), frame);
  EXPECT_EQ(QColor(framed.pixel(x, cell.bottom() + 2)), frame);
  EXPECT_EQ(QColor(framed.pixel(cell.left() - 2, y)), frame);
  // What is painted inside is not touched, nor is anything off the frame.
  for (const QPoint& p : {QPoint(cell.left() + 5, y), QPoint(x, cell.top() - 8)}) {
    EXPECT_EQ(framed.pixel(p), before.pixel(p)) << p.x() << "," << p.y();
  }
  display->SetOutline(std::nullopt);
  EXPECT_EQ(Grab(), before);
}

TEST_F(DisplayAreaTest, AnUnnamedRectangleIsAnInternalFault) {
  EXPECT_PROGRAM_ENDS(display->SSTextOut(42, "x", SS_LEFT, Backdrop::kField, SS_CLIPPED, style), 1,
                      "error \"ERROR DisplayArea::SSTextOut rectangle 42\"");
}

// What assistive technologies are sent, recorded where they listen (tests/with_a11y_bus.sh).
class DisplayAreaAnnouncementTest : public DisplayAreaTest {
 protected:
  void SetUp() override {
    DisplayAreaTest::SetUp();
    if (qEnvironmentVariableIsEmpty("VALTORIA_A11Y_BUS")) GTEST_SKIP() << "no screen reader";
    ASSERT_TRUE(testing::AccessibilityRecorder::Listening());
    display->SetRect(kLine1, {2, 184, 1200, 224}, QStringLiteral("Line 1"), Telling::kAtOnce);
    display->SetRect(kNameCell, kNameRect, QStringLiteral("Compound name"), Telling::kAtOnce);
    testing::AccessibilityRecorder::TakeAlerts();
  }
  void Paint(int rect, const std::string& text, TextRole role) {
    display->SSTextOut(rect, text, SS_CENTRE, Backdrop::kScreen, SS_OPAQUE, {role, style.tenths});
  }
  // The events of a kind sent about a rectangle since the last look, as "name|description".
  static std::vector<std::string> Sent(QAccessible::Event type) {
    std::vector<std::string> sent;
    for (const testing::SentEvent& e : testing::AccessibilityRecorder::Events()) {
      if (e.type == type && e.role == QAccessible::StaticText) {
        sent.push_back((e.name + "|" + e.description).toStdString());
      }
    }
    return sent;
  }
  testing::AccessibilityRecorder recorder;
};

TEST_F(DisplayAreaAnnouncementTest, TextsPaintedWhereTheyAreToldAreAlertsOnceInPaintingOrder) {
  Paint(kLine1, "***** WRONG ANSWER *****", TextRole::kFault);
  Paint(kNameCell, "sodium chloride", TextRole::kNormal);
  PaintFormula("NaCl");  // shown only: a screen reader finds it when it goes there
  Paint(kNameCell, kBlankLine, TextRole::kBlank);  // a wipe says nothing
  // Sent once the painting handler is done, so that they follow a focus it moved.
  for (const testing::SentEvent& e : testing::AccessibilityRecorder::Events()) {
    EXPECT_NE(e.type, QAccessible::Alert) << "not before the handler ends";
  }
  EXPECT_EQ(testing::AccessibilityRecorder::TakeAlerts(),
            (std::vector<std::string>{"***** WRONG ANSWER *****", "sodium chloride"}));

  // Each alert is a notification that keeps the words it was sent with, and says "wrong" of a
  // fault. It belongs to the application, not to the window: a screen reader then speaks it
  // alone, without reading the window and the display around it again.
  Paint(kLine1, "CORRECT ANSWER", TextRole::kNormal);
  Paint(kLine1, "Incorrect", TextRole::kFault);
  display->Tell(QStringLiteral("Wrong: Reactant 1 coefficient"));
  QTest::qWait(20);
  std::vector<std::string> shown;
  for (const testing::SentEvent& e : testing::AccessibilityRecorder::Events()) {
    if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) {
      shown.push_back((e.name + "|" + e.description).toStdString());
      EXPECT_EQ(e.parent_role, QAccessible::Application) << e.name.toStdString();
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"CORRECT ANSWER|", "Incorrect|wrong",
                                             "Wrong: Reactant 1 coefficient|"}));
}

// The fact a colour shows is in the words: a repainting that changes only the colour sends the
// change of the description.
TEST_F(DisplayAreaAnnouncementTest, AColourOnlyChangeSendsTheWrongChange) {
  Paint(kLine1, "2", TextRole::kNormal);
  testing::AccessibilityRecorder::Events().clear();
  Paint(kLine1, "2", TextRole::kFault);
  EXPECT_EQ(Sent(QAccessible::DescriptionChanged), std::vector<std::string>{"2|Line 1, wrong"});
  EXPECT_TRUE(Sent(QAccessible::NameChanged).empty());

  testing::AccessibilityRecorder::Events().clear();
  Paint(kLine1, "2", TextRole::kFault);
  EXPECT_TRUE(Sent(QAccessible::DescriptionChanged).empty()) << "nothing changed";

  testing::AccessibilityRecorder::Events().clear();
  Paint(kLine1, "Correct Answer", TextRole::kNormal);
  EXPECT_EQ(Sent(QAccessible::NameChanged), std::vector<std::string>{"Correct Answer|Line 1"});
  EXPECT_EQ(Sent(QAccessible::DescriptionChanged),
            std::vector<std::string>{"Correct Answer|Line 1"});
}

}  // namespace
}  // namespace valtoria
