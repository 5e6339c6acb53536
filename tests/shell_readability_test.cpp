// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What every student can read: the high-contrast palette's contrast and its colours under the
// three colour-vision deficiencies, read from its table and from painted pixels; faults told by
// an underline; every dialog inside the screen at every text size with its controls inside it
// and its painted display in proportion; whole signs on the reactions screen; the choices on the
// main window, in the settings and on the command line; a focus ring that is nowhere but round
// the focused control and is no object for a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/engine/random.h"
#include "core/reactions/reaction_layout.h"
#include "core/state/program_state.h"
#include "desktop/app/command_line.h"
#include "desktop/app/debug_picker.h"
#include "desktop/app/navigation.h"
#include "desktop/app/readability.h"
#include "desktop/help/help_window.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/ui/display_area.h"
#include "desktop/ui/palette.h"
#include "desktop/ui/text_size.h"
#include "tests/engine_test_support.h"
#include "tests/fresh_run.h"
#include "tests/recording_platform.h"
#include "tests/shell_test_support.h"

namespace valtoria {
namespace {

// Colour science, as WCAG 2.1 and the colour-vision simulation of Machado et al. (2009,
// severity 1) define it: contrast from relative luminance, distance as CIE76 delta E in CIELAB.
double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int Gamma(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return static_cast<int>(
      std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum class Vision { kNormal, kDeuteranopia, kProtanopia, kTritanopia };
const char* NameOf(Vision v) {
  switch (v) {
    case Vision::kNormal:
      return "normal vision";
    case Vision::kDeuteranopia:
      return "deuteranopia";
    case Vision::kProtanopia:
      return "protanopia";
    case Vision::kTritanopia:
      return "tritanopia";
  }
  return "";
}

QColor Seen(const QColor& c, Vision v) {
  using Matrix = std::array<std::array<double, 3>, 3>;
  static const std::map<Vision, Matrix> kMachado = {
      {Vision::kDeuteranopia,
       {{{0.367322, 0.860646, -0.227968},
         {0.280085, 0.672501, 0.047413},
         {-0.011820, 0.042940, 0.968881}}}},
      {Vision::kProtanopia,
       {{{0.152286, 1.052583, -0.204868},
         {0.114503, 0.786281, 0.099216},
         {-0.003882, -0.048116, 1.051998}}}},
      {Vision::kTritanopia,
       {{{1.255528, -0.076749, -0.178779},
         {-0.078411, 0.930809, 0.147602},
         {0.004733, 0.691367, 0.303900}}}},
  };
  if (v == Vision::kNormal) return c;
  const Matrix& m = kMachado.at(v);
  const std::array<double, 3> lin = {Linear(c.red()), Linear(c.green()), Linear(c.blue())};
  std::array<int, 3> out{};
  for (int row = 0; row < 3; ++row) {
    out[row] = Gamma(m[row][0] * lin[0] + m[row][1] * lin[1] + m[row][2] * lin[2]);
  }
  return QColor(out[0], out[1], out[2]);
}

std::array<double, 3> Lab(const QColor& c) {
  const double r = Linear(c.red()), g = Linear(c.green()), b = Linear(c.blue());
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const QColor& a, const QColor& b) {
  const auto la = Lab(a), lb = Lab(b);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// The palette and text size of a test, put back to the classic palette at the normal size after.
class Reading {
 public:
  explicit Reading(Readability r) { UseReadability(r); }
  ~Reading() { UseReadability({}); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
};

// ---- The palette table --------------------------------------------------------------------

constexpr TextRole kTextRoles[] = {TextRole::kNormal, TextRole::kFault, TextRole::kGiven};
const char* NameOf(TextRole role) {
  switch (role) {
    case TextRole::kNormal:
      return "normal";
    case TextRole::kFault:
      return "fault";
    case TextRole::kGiven:
      return "given";
    case TextRole::kBlank:
      return "blank";
  }
  return "";
}

TEST(PaletteTest, EveryHighContrastTextReadsOnWhatItSitsOn) {
  const Palette& p = kHighContrastPalette;
  struct Pair {
    std::string name;
    ColorRef text, back;
  };
  std::vector<Pair> pairs;
  for (const TextRole role : kTextRoles) {
    for (const Backdrop on : {Backdrop::kScreen, Backdrop::kField}) {
      pairs.push_back(
          {std::string(NameOf(role)) + (on == Backdrop::kScreen ? " on the screen" : " in a field"),
           p.Text(role, on), p.Back(on)});
    }
  }
  // The dialogs' own texts: captions on the screen colour and on the debug picker's, selected
  // text, and the focus ring and control edges against the screen.
  pairs.push_back({"caption on the debug picker", p.normal, p.Dialog(DialogColouring::kPicker)});
  pairs.push_back({"selected text", p.selected_text, p.selection});
  pairs.push_back({"focus ring on the screen", p.outline, p.screen});
  pairs.push_back({"control edge on the screen", p.edge, p.screen});
  for (const Pair& pair : pairs) {
    const double ratio = Contrast(ToQColor(pair.text), ToQColor(pair.back));
    EXPECT_GE(ratio, 4.5) << pair.name;
    for (const Vision v : {Vision::kDeuteranopia, Vision::kProtanopia, Vision::kTritanopia}) {
      EXPECT_GE(Contrast(Seen(ToQColor(pair.text), v), Seen(ToQColor(pair.back), v)), 4.5)
          << pair.name << ", " << NameOf(v);
    }
  }
}

TEST(PaletteTest, FaultGivenAndNormalTextsStayApartForEveryVision) {
  const Palette& p = kHighContrastPalette;
  struct Pair {
    TextRole a, b;
  };
  const Pair pairs[] = {{TextRole::kFault, TextRole::kNormal},
                        {TextRole::kGiven, TextRole::kNormal},
                        {TextRole::kFault, TextRole::kGiven}};
  for (const Pair& pair : pairs) {
    for (const Vision v :
         {Vision::kNormal, Vision::kDeuteranopia, Vision::kProtanopia, Vision::kTritanopia}) {
      const QColor a = Seen(ToQColor(p.Text(pair.a, Backdrop::kScreen)), v);
      const QColor b = Seen(ToQColor(p.Text(pair.b, Backdrop::kScreen)), v);
      EXPECT_GE(DeltaE(a, b), 20) << NameOf(pair.a) << " and " << NameOf(pair.b) << ", "
                                  << NameOf(v);
    }
  }
}

// ---- Painted pixels -------------------------------------------------------------------------

// What one painted rectangle shows: the colour most of it has, and the colour most of the rest
// has, that of the glyphs' strokes (their edges are blends of the two).
struct Painted {
  QColor back;
  QColor ink;
  QRect ink_bounds;
  // The longest run of pixels of the ink's colour along one row.
  int longest_ink_row = 0;
};

bool Near(const QColor& a, const QColor& b, int tolerance = 10) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

Painted ReadPixels(const QImage& image, const QRect& r) {
  std::map<QRgb, int> counts;
  const QRect area = r & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  Painted p;
  if (counts.empty()) return p;
  QRgb most = counts.begin()->first;
  for (const auto& [rgb, n] : counts) {
    if (n > counts[most]) most = rgb;
  }
  p.back = QColor::fromRgb(most);
  int ink_count = 0;
  for (const auto& [rgb, n] : counts) {
    if (rgb != most && n > ink_count) {
      ink_count = n;
      p.ink = QColor::fromRgb(rgb);
    }
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (QColor::fromRgb(image.pixel(x, y)) != p.back) p.ink_bounds |= QRect(x, y, 1, 1);
    }
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int run = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
      run = Near(QColor::fromRgb(image.pixel(x, y)), p.ink) ? run + 1 : 0;
      p.longest_ink_row = std::max(p.longest_ink_row, run);
    }
  }
  return p;
}

// Every rectangle of the display that shows a text: its text is in the palette's colour for its
// role on the palette's colour for its background, at 4.5:1 at least in the high-contrast
// palette, and a fault is underlined across its whole width while nothing else is.
void ExpectReadable(const DisplayArea& display, bool high_contrast, const std::string& where) {
  const Palette& palette = CurrentPalette();
  int faults = 0;
  for (const int id : display.RectIds()) {
    if (display.TextAt(id).trimmed().isEmpty()) continue;
    const std::string cell = where + ", " + display.TextAt(id).toStdString();
    // The lines of a compound overlap by a row; the glyphs keep clear of it.
    const Painted p =
        ReadPixels(display.Image(), display.ToWidget(display.Rect(id)).adjusted(0, 2, 0, -2));
    const TextRole role = display.RoleAt(id);
    EXPECT_TRUE(Near(p.ink, ToQColor(palette.Text(role, Backdrop::kScreen)))) << cell;
    EXPECT_TRUE(p.back == ToQColor(palette.screen) || p.back == ToQColor(palette.field)) << cell;
    if (high_contrast) {
      EXPECT_GE(Contrast(p.ink, p.back), 4.5) << cell;
    }
    // A row of ink across the whole text is an underline; one glyph or two may have a stroke
    // as wide as themselves.
    if (QString(display.TextAt(id)).remove(QLatin1Char(' ')).size() >= 3) {
      const bool underlined = p.longest_ink_row >= p.ink_bounds.width() * 9 / 10;
      EXPECT_EQ(underlined, role == TextRole::kFault) << cell;
      faults += role == TextRole::kFault;
    }
  }
  EXPECT_GE(faults, 2) << where << ": too few faults to look at";
}

struct PaletteCase {
  const char* name;
  bool high_contrast;
  friend void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }
};

class PaintedPaletteTest : public ::testing::TestWithParam<PaletteCase> {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    ResetRandomGenerator();
  }
  testing::RecordingPlatform platform;
};

TEST_P(PaintedPaletteTest, AJudgedWrongAnswerIsReadAndItsFaultsAreUnderlined) {
  const Reading reading({GetParam().high_contrast, kNormalTextSize});
  testing::SetCategories({0, 0, 1, 0, 1, 0, 0, 0});
  State().eScn3_NameFormulaeSelection = STRUCT_TO_NAME;
  CScreen_4_1 screen;
  screen.show();
  screen.Button(1030)->click();
  const ProgramState& s = State();
  screen.MultiLineEdit(1028)->setPlainText(
      QString::fromStdString(s.sCationSelected.Name + " " + s.csCompleteAnionName));
  screen.Button(1029)->click();
  ASSERT_EQ(screen.Display()->RoleAt(CScreen_4_1::kLine1), TextRole::kFault);
  ExpectReadable(*screen.Display(), GetParam().high_contrast, "naming screen");
}

TEST_P(PaintedPaletteTest, ACheckedReactionWithErrorsIsReadAndItsFaultsAreUnderlined) {
  const Reading reading({GetParam().high_contrast, kNormalTextSize});
  State().eReactionLevel = REACTION_LEVEL_REACTIONS;
  State().iShowProductName = 1;
  CScreen_4_2 screen;
  screen.show();
  screen.Button(1050)->click();
  const auto& c = screen.Problem().compounds;
  auto enter = [&screen](int box, const QString& text) {
    screen.CheckBox(box)->click();
    screen.MultiLineEdit(1478)->setPlainText(text);
  };
  // A wrong coefficient, a formula in the wrong case, right entries, an empty formula.
  enter(1103, QString::number(c[0].iActualNumberOf + 1));
  enter(1104, QString::fromStdString(c[0].csReactionFormula).toLower());
  enter(1105, QString::number(c[1].iActualNumberOf));
  enter(1106, QString::fromStdString(c[1].csReactionFormula));
  enter(1107, QString::number(c[2].iActualNumberOf));
  screen.Button(1075)->click();
  ASSERT_EQ(screen.Display()->RoleAt(kMessage), TextRole::kFault);
  ExpectReadable(*screen.Display(), GetParam().high_contrast, "reactions screen");
}

INSTANTIATE_TEST_SUITE_P(BothPalettes, PaintedPaletteTest,
                         ::testing::Values(PaletteCase{"classic", false},
                                           PaletteCase{"high_contrast", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Every dialog on the screen --------------------------------------------------------------

struct DialogRow {
  const char* name;
  std::function<std::unique_ptr<TemplateDialog>()> make;
};

template <typename Dialog>
std::function<std::unique_ptr<TemplateDialog>()> Make(std::function<void()> before = {}) {
  return [before] {
    if (before) before();
    return std::make_unique<Dialog>();
  };
}

const std::vector<DialogRow>& EveryDialog() {
  static const std::vector<DialogRow> rows = {
      {"100 About box", Make<CAboutDlg>()},
      {"102 main window", Make<CValtoriaDlg>()},
      {"121 help window", Make<CAbout>([] { State().eHelp_Data = HELP_BOOK_LISTING; })},
      {"130 book selection", Make<CBookSelect>()},
      {"131 activity menu", Make<CScreen_2>()},
      {"132 naming-mode menu", Make<CScreen_3_1>()},
      {"133 naming screen",
       Make<CScreen_4_1>([] { State().eScn3_NameFormulaeSelection = NAME_TO_STRUCT; })},
      {"134 debug picker", Make<CSWDebug>()},
      {"137 reactions screen, Reactions",
       Make<CScreen_4_2>([] { State().eReactionLevel = REACTION_LEVEL_REACTIONS; })},
      {"137 reactions screen, Products",
       Make<CScreen_4_2>([] { State().eReactionLevel = REACTION_LEVEL_PRODUCTS; })},
      {"137 reactions screen, Balance Eq",
       Make<CScreen_4_2>([] { State().eReactionLevel = REACTION_LEVEL_BALANCE; })},
      {"137 reactions screen, Weights",
       Make<CScreen_4_2>([] { State().eReactionLevel = REACTION_LEVEL_WEIGHTS; })},
  };
  return rows;
}

// The controls a dialog was built from: its children but the display area and the focus ring.
std::vector<QWidget*> ControlsOf(const QWidget& dialog) {
  std::vector<QWidget*> controls;
  for (QObject* child : dialog.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow() || qobject_cast<DisplayArea*>(widget) ||
        widget->objectName() == QStringLiteral("focus_ring")) {
      continue;
    }
    controls.push_back(widget);
  }
  return controls;
}

// Runs on the virtual screen that ctest gives the offscreen platform (VALTORIA_TEST_SCREEN,
// "1920x1200" or "1280x800").
class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFreshRun();
    testing::LoadBook(BOOK_COLLEGE);
    const QByteArray expected = qgetenv("VALTORIA_TEST_SCREEN");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!expected.isEmpty()) {
      ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toLatin1(),
                expected)
          << "the offscreen platform did not take its screen";
    }
    room = QGuiApplication::primaryScreen()->availableGeometry();
  }
  testing::RecordingPlatform platform;
  QRect room;
};

TEST_F(ScreenFitTest, EveryDialogIsInsideTheScreenWithEveryControlInsideItAtEveryTextSize) {
  for (const DialogRow& row : EveryDialog()) {
    QSize normal;
    for (const int size : kTextSizes) {
      const Reading reading({false, size});
      std::unique_ptr<TemplateDialog> dialog = row.make();
      dialog->show();
      QApplication::processEvents();
      const std::string where = std::string(row.name) + " at " + std::to_string(size) + " %";
      if (size == kNormalTextSize) normal = dialog->size();

      EXPECT_TRUE(room.contains(dialog->frameGeometry())) << where;
      const QRect inner = dialog->InnerRect();
      EXPECT_GT(inner.left(), 0) << where;
      for (QWidget* control : ControlsOf(*dialog)) {
        EXPECT_TRUE(inner.contains(control->geometry()))
            << where << ", control " << control->objectName().toStdString() << " "
            << control->metaObject()->className();
      }
      // The student's size where the dialog fits at it; otherwise the largest that fits.
      const int shown = dialog->TextPercent();
      EXPECT_LE(shown, size) << where;
      auto fits = [&](int percent) {
        const QSizeF needed = QSizeF(normal) * percent / 100.0 + kWindowFrameAllowance;
        return needed.width() <= room.width() - 2 && needed.height() <= room.height() - 2;
      };
      if (fits(size)) {
        EXPECT_EQ(shown, size) << where;
      }
      if (shown < size) {
        EXPECT_FALSE(fits(shown + 2)) << where << " shown at " << shown;
      }
    }
  }
}

// The painted display grows with its dialog: what it paints keeps its place beside the
// controls, the prompt line above the answer box and every entry line above its select boxes.
TEST_F(ScreenFitTest, ThePaintedDisplayScalesWithItsDialog) {
  for (const int size : kTextSizes) {
    const Reading reading({false, size});
    const std::string where = std::to_string(size) + " %";
    State().eScn3_NameFormulaeSelection = NAME_TO_STRUCT;
    CScreen_4_1 naming;
    const DisplayArea& display = *naming.Display();
    EXPECT_DOUBLE_EQ(display.Scale(), naming.TextPercent() / 100.0) << where;
    const QRect prompt = display.ToWidget(display.Rect(CScreen_4_1::kPromptLine));
    EXPECT_LE(prompt.bottom(), naming.Control(1028)->geometry().top()) << where;

    State().eReactionLevel = REACTION_LEVEL_REACTIONS;
    CScreen_4_2 reactions;
    const DisplayArea& fields = *reactions.Display();
    const int boxes[] = {1103, 1105, 1107, 1109};
    for (int k = 0; k < 4; ++k) {
      const QRect entry = fields.ToWidget(fields.Rect(FieldRect(k, 1, kColCoef)));
      EXPECT_LE(entry.bottom(), reactions.Control(boxes[k])->geometry().top()) << where;
    }
  }
}

// The frame around the field being filled grows with the display: it sits just outside the
// field as the field is shown, at every text size.
TEST_F(ScreenFitTest, TheFrameOfTheFieldBeingFilledSurroundsItAtEveryTextSize) {
  for (const int size : kTextSizes) {
    const Reading reading({false, size});
    const std::string where = std::to_string(size) + " %";
    State().eReactionLevel = REACTION_LEVEL_REACTIONS;
    CScreen_4_2 reactions;
    DisplayArea& display = *reactions.Display();
    const int field = FieldRect(2, 1, kColCoef);
    display.SetOutline(field);
    const QImage shown = display.grab().toImage();
    const QRect cell = display.ToWidget(display.Rect(field));
    const QRgb frame = ToQColor(CurrentPalette().outline).rgb();
    // Within a few pixels (grown with the text) outside each side.
    const int reach = 6 * size / 100;
    auto framed = [&](QPoint from, QPoint step) {
      for (int i = 1; i <= reach; ++i) {
        if (QColor(shown.pixel(from + i * step)).rgb() == frame) return true;
      }
      return false;
    };
    const QPoint mid = cell.center();
    EXPECT_TRUE(framed({mid.x(), cell.top()}, {0, -1})) << where;
    EXPECT_TRUE(framed({mid.x(), cell.bottom()}, {0, 1})) << where;
    EXPECT_TRUE(framed({cell.left(), mid.y()}, {-1, 0})) << where;
  }
}

// ---- Whole signs ---------------------------------------------------------------------------

// The reactions screen paints at 19 points; at 96 dots per inch 25 pixels.
QFont ReactionLineFont() {
  QFont font(QString::fromLatin1(kDialogFace));
  font.setPixelSize(25);
  return font;
}

TEST(SignsTest, TheArrowAndThePlusBetweenTheProductsHaveRoomAtTheirLinesSize) {
  const QFontMetrics fm(ReactionLineFont());
  // The painter keeps an eighth of the font's height clear on each side.
  const int margins = 2 * (fm.height() / 8);
  for (const int level : {REACTION_LEVEL_REACTIONS, REACTION_LEVEL_PRODUCTS, REACTION_LEVEL_BALANCE,
                          REACTION_LEVEL_WEIGHTS}) {
    std::map<int, DeviceRect> rects;
    for (const NamedRect& r : S41_1_Init_ScreenLocations(*FindReactionLevel(level))) {
      rects[r.id] = r.rect;
    }
    struct Sign {
      int rect;
      const char* text;
    };
    for (const Sign& sign :
         {Sign{kArrow, "---->"}, Sign{kProductPlus, " + "}, Sign{kReactantPlus, "+"}}) {
      EXPECT_GE(rects[sign.rect].Width() - margins,
                fm.horizontalAdvance(QString::fromLatin1(sign.text)))
          << level << " '" << sign.text << "'";
      // Nothing else is painted where a sign is.
      for (const auto& [id, other] : rects) {
        if (id == sign.rect || other.Width() == 0 ||
            (level != REACTION_LEVEL_WEIGHTS && id >= kFieldRects &&
             (id - kFieldRects) % 4 < kColCoef)) {
          continue;  // weight and unit columns are painted only in the weights level
        }
        const QRect a(rects[sign.rect].left, rects[sign.rect].top, rects[sign.rect].Width(),
                      rects[sign.rect].Height());
        const QRect b(other.left, other.top, other.Width(), other.Height());
        EXPECT_FALSE(a.intersects(b)) << level << " '" << sign.text << "' and rectangle " << id;
      }
    }
  }
}

TEST(SignsTest, ThePlusSignsOfBothRowsArePaintedAlike) {
  testing::RecordingPlatform platform;
  testing::StartFreshRun();
  testing::LoadBook(BOOK_COLLEGE);
  ResetRandomGenerator();
  for (const int level : {REACTION_LEVEL_REACTIONS, REACTION_LEVEL_WEIGHTS}) {
    State().eReactionLevel = level;
    CScreen_4_2 screen;
    screen.Button(1050)->click();
    const DisplayArea& display = *screen.Display();
    const Painted reactants =
        ReadPixels(display.Image(), display.ToWidget(display.Rect(kReactantPlus)));
    const Painted products =
        ReadPixels(display.Image(), display.ToWidget(display.Rect(kProductPlus)));
    EXPECT_EQ(products.ink_bounds.size(), reactants.ink_bounds.size()) << level;
  }
}

// ---- The choices ---------------------------------------------------------------------------

class SettingsTest : public ::testing::Test {
 protected:
  // A settings file of this text.
  QString File(const QByteArray& text) {
    const QString path = folder.filePath(QStringLiteral("Valtoria%1.conf").arg(++files));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    return path;
  }
  QTemporaryDir folder;
  int files = 0;
};

TEST_F(SettingsTest, WhatCannotBeReadIsTheDefault) {
  struct Case {
    const char* name;
    const char* file;
    Readability expected;
  };
  const Case cases[] = {
      {"nothing stored", "", {false, 100}},
      {"both stored", "[Display]\nHighContrast=true\nTextSize=150\n", {true, 150}},
      {"written as numbers", "[Display]\nHighContrast=1\nTextSize=200\n", {true, 200}},
      {"turned off", "[Display]\nHighContrast=false\nTextSize=100\n", {false, 100}},
      {"words that are no answer",
       "[Display]\nHighContrast=banana\nTextSize=large\n",
       {false, 100}},
      {"a size not offered", "[Display]\nHighContrast=true\nTextSize=130\n", {true, 100}},
      {"sizes out of every range", "[Display]\nTextSize=-99999999999999\n", {false, 100}},
      {"a broken file", "[Display\nHighContrast==\n\x01\x02TextSize=125\n", {false, 100}},
      {"another section", "[General]\nHighContrast=true\nTextSize=125\n", {false, 100}},
  };
  for (const Case& c : cases) {
    const QSettings settings(File(c.file), QSettings::IniFormat);
    EXPECT_EQ(ReadReadability(settings), c.expected) << c.name;
  }
}

TEST_F(SettingsTest, EachChoiceIsWrittenOnItsOwnAndReadBack) {
  QSettings settings(File(""), QSettings::IniFormat);
  WriteTextSize(settings, 125);
  EXPECT_EQ(ReadReadability(settings), (Readability{false, 125}));
  WriteHighContrast(settings, true);
  EXPECT_EQ(ReadReadability(settings), (Readability{true, 125}));
  const QSettings again(settings.fileName(), QSettings::IniFormat);
  EXPECT_EQ(ReadReadability(again), (Readability{true, 125}));
}

TEST(CommandLineTest, OptionsOverTheSettingsForTheRun) {
  struct Case {
    const char* name;
    QStringList arguments;
    Readability stored, expected;
  };
  const Case cases[] = {
      {"none", {}, {true, 150}, {true, 150}},
      {"high contrast", {QStringLiteral("--high-contrast")}, {false, 125}, {true, 125}},
      {"text size", {QStringLiteral("--text-size=200")}, {true, 100}, {true, 200}},
      {"both, separate value",
       {QStringLiteral("--text-size"), QStringLiteral("125"), QStringLiteral("--high-contrast")},
       {},
       {true, 125}},
  };
  for (const Case& c : cases) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("valtoria")} + c.arguments)) << c.name;
    EXPECT_EQ(WithOptions(parser, c.stored), c.expected) << c.name;
  }
}

class MainWindowChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFreshRun(); }
  void TearDown() override {
    UseReadability({});
    QSettings().clear();
  }
  testing::RecordingPlatform platform;
};

TEST_F(MainWindowChoiceTest, TheChoicesTakeEffectAtOnceAndAreRemembered) {
  CValtoriaDlg main_window;
  main_window.show();
  QApplication::processEvents();
  const QSize normal = main_window.size();
  EXPECT_FALSE(main_window.CheckBox(CValtoriaDlg::kHighContrastBox)->isChecked());

  main_window.CheckBox(CValtoriaDlg::kHighContrastBox)->click();
  EXPECT_TRUE(HighContrast());
  EXPECT_EQ(main_window.palette().color(QPalette::Window), ToQColor(kHighContrastPalette.screen));
  EXPECT_EQ(ReadReadability(QSettings()), (Readability{true, 100}));

  // The keyboard moves through the sizes: Down chooses the next one.
  auto* sizes = qobject_cast<QComboBox*>(main_window.Control(CValtoriaDlg::kTextSizeList));
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->currentText(), QStringLiteral("100%"));
  sizes->setFocus();
  testing::PressKey(sizes, Qt::Key_Down);
  testing::PressKey(sizes, Qt::Key_Down);
  EXPECT_EQ(TextSize(), 150);
  EXPECT_EQ(main_window.TextPercent(), 150);
  EXPECT_NEAR(main_window.width(), normal.width() * 1.5, 2);
  EXPECT_TRUE(
      QGuiApplication::primaryScreen()->availableGeometry().contains(main_window.frameGeometry()));
  EXPECT_EQ(ReadReadability(QSettings()), (Readability{true, 150}));

  // A screen opened now follows both.
  {
    CBookSelect books(&main_window);
    EXPECT_EQ(books.TextPercent(), 150);
    EXPECT_EQ(books.palette().color(QPalette::Window), ToQColor(kHighContrastPalette.screen));
  }
  // Unticked, every colour is the classic one again, the toolkit's selection among them.
  main_window.CheckBox(CValtoriaDlg::kHighContrastBox)->click();
  EXPECT_FALSE(HighContrast());
  EXPECT_EQ(main_window.palette().color(QPalette::Window), ToQColor(COLOR_SCREEN_GREEN));
  EXPECT_EQ(main_window.palette().color(QPalette::Highlight),
            QApplication::palette().color(QPalette::Highlight));
  EXPECT_EQ(ReadReadability(QSettings()), (Readability{false, 150}));
  main_window.CheckBox(CValtoriaDlg::kHighContrastBox)->click();
  // And a main window opened in the next run shows the choices.
  UseReadability(ReadReadability(QSettings()));
  CValtoriaDlg next_run;
  EXPECT_TRUE(next_run.CheckBox(CValtoriaDlg::kHighContrastBox)->isChecked());
  EXPECT_EQ(qobject_cast<QComboBox*>(next_run.Control(CValtoriaDlg::kTextSizeList))->currentText(),
            QStringLiteral("150%"));
}

// ---- The focus ring ------------------------------------------------------------------------

TEST(FocusRingTest, NoScreenReaderListsTheRing) {
  testing::RecordingPlatform platform;
  testing::StartFreshRun();
  for (const DialogRow& row : EveryDialog()) {
    std::unique_ptr<TemplateDialog> dialog = row.make();
    dialog->show();
    QApplication::processEvents();
    QWidget* ring = dialog->findChild<QWidget*>(QStringLiteral("focus_ring"));
    ASSERT_NE(ring, nullptr) << row.name;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.get());
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < a->childCount(); ++i) {
      QAccessibleInterface* child = a->child(i);
      ASSERT_NE(child, nullptr) << row.name;
      EXPECT_NE(child->object(), ring) << row.name;
      // Every child a reader lists is something to read or use, with a name or a text.
      if (child->role() == QAccessible::Client) {
        ADD_FAILURE() << row.name << ": an unnamed filler at " << i;
      }
    }
  }
}

TEST(FocusRingTest, ADialogOpenedOverAnotherLeavesNoRingBehindWhenItCloses) {
  testing::RecordingPlatform platform;
  testing::StartFreshRun();
  CScreen_2 menu;
  menu.show();
  menu.activateWindow();
  menu.Button(1013)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QWidget* ring = menu.findChild<QWidget*>(QStringLiteral("focus_ring"));
  ASSERT_NE(ring, nullptr);
  // Round a control of the menu, or nowhere.
  auto round_a_control = [&menu, ring] {
    if (!ring->isVisible()) return true;
    for (QWidget* control : ControlsOf(menu)) {
      if (ring->geometry().adjusted(3, 3, -3, -3) == control->geometry()) return true;
    }
    return false;
  };
  ASSERT_TRUE(ring->isVisible());
  {
    TemplateDialog over(132, &menu);
    over.move(menu.pos() + QPoint(40, 30));
    over.show();
    over.activateWindow();
    over.Button(1017)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(round_a_control()) << "marked in the menu while the focus is in another window";
  }
  QApplication::processEvents();
  EXPECT_TRUE(round_a_control()) << "left behind by the dialog that closed";
}

}  // namespace
}  // namespace valtoria
