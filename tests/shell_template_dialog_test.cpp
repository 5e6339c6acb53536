// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What every dialog built from a template gives a student: captions that fit, a frame line
// clear of the controls it frames, a visible keyboard focus, a name for every control a screen
// reader reaches, and the template's tab order.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <vector>

#include "core/engine/run_start.h"
#include "core/templates/dialog_templates.h"
#include "desktop/app/readability.h"
#include "desktop/ui/template_dialog.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

QString TextOf(const ControlTemplate& c) {
  return QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
}

// The width the style leaves for the caption inside the control, and the caption's width.
struct Room {
  int available = 0;
  int needed = 0;
};

Room CaptionRoom(QWidget* widget) {
  const QFontMetrics fm(widget->font());
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    return {label->contentsRect().width(), fm.horizontalAdvance(label->text())};
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button == nullptr) return {};
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  const QRect contents = button->style()->subElementRect(
      check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, button);
  // The caption as it reads: the mark of its Alt+letter takes no room.
  return {contents.width(), fm.horizontalAdvance(WithoutMnemonic(button->text()))};
}

bool IsCaptioned(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::CentredLabel ||
         kind == ControlKind::PushButton || kind == ControlKind::DefPushButton ||
         kind == ControlKind::CheckBox;
}

// The template's controls with the widgets built for them, in template order.
std::vector<std::pair<const ControlTemplate*, QWidget*>> Controls(const TemplateDialog& dialog,
                                                                  const DialogTemplate& t) {
  std::vector<std::pair<const ControlTemplate*, QWidget*>> controls;
  const QObjectList children = dialog.children();
  // Controls are made in template order, so the n-th made widget is the n-th control.
  std::vector<QWidget*> made;
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && widget->objectName() != QStringLiteral("focus_ring")) {
      made.push_back(widget);
    }
  }
  for (std::size_t i = 0; i < t.controls.size() && i < made.size(); ++i) {
    controls.emplace_back(&t.controls[i], made[i]);
  }
  return controls;
}

class TemplateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { RestoreProcessStartState(); }
  testing::RecordingPlatform platform;
};

TEST_F(TemplateDialogTest, EveryCaptionFitsItsControlInsideTheDialogAtEveryTextSize) {
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const int size : kTextSizes) {
      UseReadability({false, size});
      TemplateDialog dialog(t.id);
      UseReadability({});
      const auto controls = Controls(dialog, t);
      ASSERT_EQ(controls.size(), t.controls.size()) << t.id;
      for (const auto& [c, widget] : controls) {
        const QString where = QStringLiteral("dialog %1 at %4 %, control %2 \"%3\"")
                                  .arg(t.id)
                                  .arg(c->id)
                                  .arg(TextOf(*c))
                                  .arg(size);
        EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << where.toStdString();
        if (!IsCaptioned(c->kind) || c->text.empty()) continue;
        const Room room = CaptionRoom(widget);
        EXPECT_GE(room.available, room.needed) << where.toStdString();
        EXPECT_GE(widget->height(), QFontMetrics(widget->font()).height()) << where.toStdString();
      }
    }
  }
}

TEST_F(TemplateDialogTest, ANewCaptionRefitsItsControl) {
  struct Case {
    const char* name;
    int dialog, id;
    const char* caption;
  };
  const Case cases[] = {
      {"longer button", 133, 1030, "Generate Another Formula"},
      {"shorter button keeps its template width", 133, 1030, "Go"},
      {"check box", 133, 1036, "Display Answers and every explanation"},
      {"button at the right edge stays inside", 133, 1034, "Exit the Program Now, Please"},
  };
  for (const Case& c : cases) {
    TemplateDialog dialog(c.dialog);
    const QRect before = dialog.Control(c.id)->geometry();
    dialog.SetCaption(c.id, QString::fromLatin1(c.caption));
    QWidget* widget = dialog.Control(c.id);
    const Room room = CaptionRoom(widget);
    EXPECT_GE(room.available, room.needed) << c.name;
    EXPECT_GE(widget->width(), before.width()) << c.name;
    EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << c.name;
    EXPECT_EQ(widget->y(), before.y()) << c.name;
  }
}

TEST_F(TemplateDialogTest, AFrameLineStaysAboveTheControlsInsideIt) {
  // The frame's top line, found as the first row of the picture darker than the screen three
  // quarters across the frame (past its title), lies above every control inside the frame.
  for (const DialogTemplate& t : DialogTemplates()) {
    TemplateDialog dialog(t.id);
    const QImage picture = dialog.grab().toImage();
    const QColor screen = dialog.palette().color(QPalette::Window);
    const auto controls = Controls(dialog, t);
    for (const auto& [c, frame] : controls) {
      if (c->kind != ControlKind::GroupBox) continue;
      const QRect box = frame->geometry();
      const int x = box.left() + box.width() * 3 / 4;
      int line = -1;
      for (int y = box.top(); y <= box.bottom() && line < 0; ++y) {
        if (QColor(picture.pixel(x, y)).lightness() < screen.lightness() - 20) line = y;
      }
      ASSERT_GE(line, 0) << "dialog " << t.id << ": no frame line";
      for (const auto& [inner, widget] : controls) {
        if (inner == c || !widget->isVisibleTo(&dialog) ||
            !box.contains(widget->geometry().center())) {
          continue;
        }
        EXPECT_LT(line, widget->y()) << "dialog " << t.id << ", control " << inner->id;
      }
    }
  }
}

TEST_F(TemplateDialogTest, EveryReachableControlHasANameAndAVisibleFocusInTemplateOrder) {
  for (const DialogTemplate& t : DialogTemplates()) {
    TemplateDialog dialog(t.id);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    QWidget* ring = dialog.findChild<QWidget*>(QStringLiteral("focus_ring"));
    ASSERT_NE(ring, nullptr);
    std::vector<QWidget*> reachable;
    for (const auto& [c, widget] : Controls(dialog, t)) {
      if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
      const std::string where = "dialog " + std::to_string(t.id) + ", control " +
                                std::to_string(c->id) + " " + std::string(c->text);
      // Named also when the template hides it: the screen shows it later (the answer box).
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(a, nullptr) << where;
      EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << where;
      if (!widget->isVisible()) continue;
      reachable.push_back(widget);

      widget->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      EXPECT_TRUE(ring->isVisible()) << where;
      EXPECT_TRUE(ring->geometry().contains(widget->geometry(), true)) << where;
      EXPECT_EQ(ring->geometry().adjusted(3, 3, -3, -3), widget->geometry()) << where;
    }
    // Tab goes from each reachable control to the next in template order.
    for (std::size_t i = 0; i + 1 < reachable.size(); ++i) {
      QWidget* next = reachable[i]->nextInFocusChain();
      while (next != nullptr && !(next->focusPolicy() & Qt::TabFocus && next->isVisible())) {
        next = next->nextInFocusChain();
      }
      EXPECT_EQ(next, reachable[i + 1]) << "dialog " << t.id << " after " << i;
    }
    dialog.hide();
  }
}

// The letter an "&" marks in a caption, lower case; none when nothing is marked.
QChar MarkedLetter(const QString& text) {
  const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
  return at < 0 ? QChar() : text[at + 1].toLower();
}

TEST_F(TemplateDialogTest, EveryPushButtonHasAnAltLetterOfItsOwnAndKeepsItsCaption) {
  for (const DialogTemplate& t : DialogTemplates()) {
    TemplateDialog dialog(t.id);
    dialog.show();
    QString letters;
    for (const ControlTemplate& c : t.controls) {
      const QPushButton* button = dialog.Button(c.id);
      if (button == nullptr) continue;
      const std::string where = std::to_string(t.id) + "/" + std::to_string(c.id);
      EXPECT_EQ(dialog.Caption(c.id), TextOf(c)) << where;
      const QChar letter = MarkedLetter(button->text());
      ASSERT_FALSE(letter.isNull()) << where;
      EXPECT_FALSE(letters.contains(letter)) << where << " shares " << letter.toLatin1();
      letters += letter;
      // What a screen reader reads: the caption, and the key (Enter for the default button).
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.Button(c.id));
      EXPECT_EQ(a->text(QAccessible::Name), TextOf(c)) << where;
      if (c.kind != ControlKind::DefPushButton) {
        EXPECT_EQ(a->text(QAccessible::Accelerator).toLower(), QStringLiteral("alt+") + letter)
            << where;
      }
    }
  }
}

// A caption that changes keeps a letter no other button of the dialog has, the first letter of
// a word when one is free.
TEST_F(TemplateDialogTest, ANewCaptionTakesALetterOfItsOwn) {
  struct Case {
    int dialog, id;
    const char* caption;
    char letter;
  };
  const Case cases[] = {
      {137, 1075, "Check Equation", 'c'}, {137, 1075, "Check Weights", 'c'},
      {137, 1137, "Math Answer", 'm'},    {133, 1030, "Generate Another Formula", 'g'},
      {131, 1013, "Balance", 'l'},  // B and A are "Balance Eq"'s and "Back"'s
      {121, 1120, "Exit & Return", 'x'},
  };
  for (const Case& c : cases) {
    TemplateDialog dialog(c.dialog);
    dialog.show();
    dialog.SetCaption(c.id, QString::fromLatin1(c.caption));
    EXPECT_EQ(dialog.Caption(c.id), c.caption);
    EXPECT_EQ(MarkedLetter(dialog.Button(c.id)->text()), QLatin1Char(c.letter)) << c.caption;
    dialog.hide();
  }
  EXPECT_EQ(WithoutMnemonic(QStringLiteral("Exit &&&Return")), QStringLiteral("Exit &Return"));
}

// The buttons a screen shows when it opens have the first pick: the reactions screen's check
// button, hidden until a problem exists, does not take "Exit Pgm"'s E with its first caption.
TEST_F(TemplateDialogTest, TheButtonsShownFirstPickTheirLettersFirst) {
  TemplateDialog dialog(137);
  dialog.Control(1075)->hide();
  dialog.Control(1120)->hide();
  dialog.show();
  const std::pair<int, char> letters[] = {{1, 'b'},    {1050, 'g'}, {1077, 'e'},
                                          {1137, 'p'}, {1075, 'r'}, {1120, 't'}};
  for (const auto& [id, letter] : letters) {
    EXPECT_EQ(MarkedLetter(dialog.Button(id)->text()), QLatin1Char(letter)) << id;
  }
  dialog.SetCaption(1075, QStringLiteral("Check Equation"));
  EXPECT_EQ(MarkedLetter(dialog.Button(1075)->text()), QLatin1Char('c'));
}

// As a Windows dialog opens: the first control in the tab order has the keyboard, not the
// default button (in the activity menu Return would end the program unasked).
TEST_F(TemplateDialogTest, ADialogOpensWithItsFirstControlFocused) {
  const std::pair<int, int> cases[] = {{131, 1013}, {130, 1008}, {132, 1017}, {121, 1007}};
  for (const auto& [id, first] : cases) {
    TemplateDialog dialog(id);
    dialog.show();
    ASSERT_NE(dialog.focusWidget(), nullptr) << id;
    EXPECT_EQ(dialog.focusWidget()->objectName(), QString::number(first)) << id;
    dialog.hide();
  }
}

}  // namespace
}  // namespace valtoria
