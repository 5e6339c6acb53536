// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The subscript painter on a surface of fixed metrics: splitting, measuring, placing, drawing,
// the two modes and the font failures; and the marked form of formulas.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <climits>

#include "core/base/sstextout.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// Every character of a font is equally wide. The main font is 2/15 of its tenths of a point
// high (300: 40) and a quarter of that wide; a made font is as high as asked and, unless a width
// is asked for, a quarter of its height wide; the entry font is as its size says.
class FakeSurface : public TextSurface {
 public:
  struct Font : SurfaceFont {
    Font(std::string n, FontSize s) : name(std::move(n)), size(s) {}
    std::string name;
    FontSize size;
  };
  struct Op {
    std::string what;  // "fill" or the name of the font drawn with
    int x = 0, y = 0;  // fill: the rectangle's left and top
    std::string text;
    DeviceRect rect{};  // fill: the rectangle; draw: the clip, if any
    bool clipped = false;
    Backdrop backdrop = Backdrop::kScreen;  // fill: what it paints; draw: what the text is on
    TextRole role = TextRole::kNormal;      // draw: what the text is
    FontSize font{};                        // draw: the size of the font drawn with
  };

  std::optional<FontSize> SizeOf(const SurfaceFont* font) override {
    if (unreadable) return std::nullopt;
    return font != nullptr ? static_cast<const Font*>(font)->size : entry;
  }
  std::unique_ptr<SurfaceFont> CreatePointFont(int tenths, std::string_view face) override {
    point_fonts.push_back({tenths, std::string(face)});
    if (fail_main) return nullptr;
    const int height = tenths * 2 / 15;
    return std::make_unique<Font>("main", FontSize{height, height / 4});
  }
  std::unique_ptr<SurfaceFont> CreateFont(const SurfaceFont* base, const FontSize& size) override {
    made_sizes.push_back(size);
    made_from.push_back(base != nullptr ? static_cast<const Font*>(base)->size : entry);
    // Made in pairs: the subscript font, then the superscript font.
    const bool sub = made_sizes.size() % 2 == 1;
    if ((sub && fail_sub) || (!sub && fail_sup)) return nullptr;
    const FontSize made{size.height, size.width > 0 ? size.width : size.height / 4};
    return std::make_unique<Font>(sub ? "sub" : "sup", made);
  }
  void SelectFont(const SurfaceFont* font) override {
    selected = font != nullptr ? static_cast<const Font*>(font) : nullptr;
  }
  FontSize Selected() const { return selected != nullptr ? selected->size : entry; }
  TextExtent MeasureText(std::string_view text) override {
    int chars = 0;
    for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return {chars * Selected().width, Selected().height};
  }
  void FillRect(const DeviceRect& rect, Backdrop backdrop) override {
    ops.push_back({"fill", rect.left, rect.top, "", rect, false, backdrop, TextRole::kNormal, {}});
  }
  void DrawText(int x, int y_bottom, std::string_view text, const RunStyle& style) override {
    ops.push_back({selected != nullptr ? selected->name : "entry", x, y_bottom, std::string(text),
                   style.clip.value_or(DeviceRect{}), style.clip.has_value(), style.backdrop,
                   style.role, Selected()});
  }
  void DrawRule(const DeviceRect& bar, const RunStyle& style) override {
    rules.push_back({bar, style.role, style.clip.has_value()});
  }
  struct Rule {
    DeviceRect bar;
    TextRole role;
    bool clipped;
  };

  FontSize entry{16, 7};
  bool unreadable = false;
  bool fail_main = false, fail_sub = false, fail_sup = false;
  std::vector<std::pair<int, std::string>> point_fonts;
  std::vector<FontSize> made_sizes;
  std::vector<FontSize> made_from;
  std::vector<Op> ops;
  std::vector<Rule> rules;
  const Font* selected = nullptr;
};

constexpr DeviceRect kRect{0, 0, 200, 100};

// What was drawn, where, in which font.
struct Draw {
  std::string font;
  int x, y;
  std::string text;
  friend bool operator==(const Draw&, const Draw&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Draw& d) {
    return os << d.font << " (" << d.x << "," << d.y << ") '" << d.text << "'";
  }
};

// A painting operation without its rectangle and font.
struct Seen {
  std::string what;
  int x, y;
  std::string text;
  Backdrop backdrop;
  TextRole role;
  friend bool operator==(const Seen&, const Seen&) = default;
};

class SSTextOutTest : public ::testing::Test {
 protected:
  std::vector<Draw> Draws() const {
    std::vector<Draw> draws;
    for (const FakeSurface::Op& op : surface.ops) {
      if (op.what != "fill") draws.push_back({op.what, op.x, op.y, op.text});
    }
    return draws;
  }
  void Paint(const std::string& text, DeviceRect rect = kRect, int justification = SS_LEFT,
             int mode = SS_CLIPPED) {
    surface.ops.clear();
    surface.rules.clear();
    surface.point_fonts.clear();
    surface.made_sizes.clear();
    surface.made_from.clear();
    SSTextOut(surface, text, rect, justification, Backdrop::kField, mode, {role, tenths});
  }

  testing::RecordingPlatform platform;
  FakeSurface surface;
  // The style of the next painting.
  int tenths = 300;
  TextRole role = TextRole::kNormal;
};

// At 30 points the main font is 40 high and 10 wide; the scripted fonts 26 high and 6 wide, gap
// 3, drop 4, rise 13. The box is 40 + 4 high; centred in 100 it ends at 50 + 22, and the runs'
// cells end the drop above that: y = 68, subscripts at 72, superscripts at 55.
TEST_F(SSTextOutTest, SplitsMeasuresAndDrawsRunByRun) {
  struct Case {
    const char* text;
    std::vector<Draw> draws;
  };
  const Case cases[] = {
      // Na, subscript 2 shifted by the gap, SO, subscript 4: 20 + (3+6) + 20 + (3+6) = 58 wide.
      {"Na_2SO_4",
       {{"main", 0, 68, "Na"}, {"sub", 23, 72, "2"}, {"main", 29, 68, "SO"}, {"sub", 52, 72, "4"}}},
      {"x^^2", {{"main", 0, 68, "x^2"}}},
      {"a__b", {{"main", 0, 68, "a_b"}}},
      {"ab_", {{"main", 0, 68, "ab"}}},
      {"ab^", {{"main", 0, 68, "ab"}}},
      {"a___", {{"main", 0, 68, "a_"}}},
      {"^^^", {{"main", 0, 68, "^"}}},
      {"_", {}},
      // A caret then an underscore raises the underscore; the other way round lowers the caret.
      {"a^_b", {{"main", 0, 68, "a"}, {"sup", 13, 55, "_"}, {"main", 19, 68, "b"}}},
      {"a_^b", {{"main", 0, 68, "a"}, {"sub", 13, 72, "^"}, {"main", 19, 68, "b"}}},
      // One mark, one character: a two-digit subscript needs two marks.
      {"C_1_2", {{"main", 0, 68, "C"}, {"sub", 13, 72, "1"}, {"sub", 22, 72, "2"}}},
      {"C_12", {{"main", 0, 68, "C"}, {"sub", 13, 72, "1"}, {"main", 19, 68, "2"}}},
      {"x^2_3", {{"main", 0, 68, "x"}, {"sup", 13, 55, "2"}, {"sub", 22, 72, "3"}}},
      // A marked character outside ASCII is scripted whole.
      {"x_\xC3\xA9y", {{"main", 0, 68, "x"}, {"sub", 13, 72, "\xC3\xA9"}, {"main", 19, 68, "y"}}},
  };
  for (const Case& c : cases) {
    Paint(c.text);
    EXPECT_EQ(Draws(), c.draws) << c.text;
  }
}

// The scripted fonts are two thirds of the main font's height at its natural width, and the
// offsets follow them, whatever the entry font is.
TEST_F(SSTextOutTest, ScriptedFontsAndOffsetsFollowTheMainFont) {
  struct Case {
    const char* name;
    int tenths;
    FontSize entry;
    FontSize main;            // 2/15 of the tenths high, a quarter of that wide
    FontSize scripted_asked;  // two thirds of the main height, natural width
    std::vector<Draw> draws;  // of "x^2_3" in kRect
  };
  const Case cases[] = {
      // Scripts 26 high: gap 3, drop 4, rise 13; box 44 high, y = 50 + 22 - 4.
      {"naming cells, 30 points",
       300,
       {16, 7},
       {40, 10},
       {26, 0},
       {{"main", 0, 68, "x"}, {"sup", 13, 55, "2"}, {"sub", 22, 72, "3"}}},
      {"another entry font changes nothing",
       300,
       {40, 30},
       {40, 10},
       {26, 0},
       {{"main", 0, 68, "x"}, {"sup", 13, 55, "2"}, {"sub", 22, 72, "3"}}},
      // Label size: main 23 by 5, scripts 15 high and 3 wide: gap 1, drop 2, rise 7; box 25
      // high, y = 50 + 12 - 2.
      {"labels, 17.5 points",
       175,
       {16, 7},
       {23, 5},
       {15, 0},
       {{"main", 0, 60, "x"}, {"sup", 6, 53, "2"}, {"sub", 10, 62, "3"}}},
      // Main 80 by 20, scripts 53 by 13: gap 6, drop 8, rise 26; box 88 high, y = 50 + 44 - 8.
      {"60 points",
       600,
       {16, 7},
       {80, 20},
       {53, 0},
       {{"main", 0, 86, "x"}, {"sup", 26, 60, "2"}, {"sub", 45, 94, "3"}}},
  };
  for (const Case& c : cases) {
    tenths = c.tenths;
    surface.entry = c.entry;
    Paint("x^2_3");
    EXPECT_EQ(surface.point_fonts,
              (std::vector<std::pair<int, std::string>>{{c.tenths, "New Font"}}))
        << c.name;
    EXPECT_EQ(surface.made_sizes, (std::vector<FontSize>{c.scripted_asked, c.scripted_asked}))
        << c.name;
    EXPECT_EQ(surface.made_from, (std::vector<FontSize>{c.main, c.main})) << c.name;
    EXPECT_EQ(Draws(), c.draws) << c.name;
    EXPECT_EQ(surface.selected, nullptr) << "the entry font is selected again at the end";
  }
}

// Every scripted character's whole cell lies inside the rectangle, for the texts the screens
// paint, in their rectangles and sizes, at every justification.
TEST_F(SSTextOutTest, ScriptedCharactersStayInsideTheRectangle) {
  struct Area {
    const char* name;
    DeviceRect rect;
    int tenths;
  };
  const Area areas[] = {
      {"name cell", {250, 10, 1100, 60}, 300},     {"formula cell", {250, 70, 1100, 122}, 300},
      {"row label", {10, 65, 250, 115}, 175},      {"message line", {2, 184, 1200, 224}, 175},
      {"narrow field", {100, 137, 260, 179}, 190},
  };
  const char* const texts[] = {
      "Ca_(C_2H_3O_2)_2", "Fe_2(SO_4)_3", "C_1_2H_2_2O_1_1", "x^2_3", "cm^3", "(NH_4)_2Cr_2O_7"};
  for (const Area& area : areas) {
    for (const int justification : {SS_LEFT, SS_CENTRE, SS_RIGHT}) {
      for (const char* text : texts) {
        tenths = area.tenths;
        Paint(text, area.rect, justification);
        for (const FakeSurface::Op& op : surface.ops) {
          if (op.what != "sub" && op.what != "sup") continue;
          const DeviceRect& r = area.rect;
          EXPECT_TRUE(op.x >= r.left && op.x + op.font.width <= r.right &&
                      op.y - op.font.height >= r.top && op.y <= r.bottom)
              << area.name << ", justification " << justification << ", " << text << ": " << op.what
              << " '" << op.text << "' cell " << op.x << "," << op.y - op.font.height << " to "
              << op.x + op.font.width << "," << op.y;
        }
      }
    }
  }
}

TEST_F(SSTextOutTest, PlacesTheGrownBoxByJustificationAndCentresItVertically) {
  struct Case {
    DeviceRect rect;
    int justification;
    int tenths;
    int x, y;
  };
  // At 30 points "Na_2SO_4" measures 58 wide; the box is 44 high, the runs end 4 (the drop)
  // above its bottom.
  const Case cases[] = {
      {{250, 70, 1100, 122}, SS_LEFT, 300, 250, 70 + 26 + 22 - 4},
      {{250, 70, 1100, 122}, SS_CENTRE, 300, 250 + 425 - 29, 114},
      {{250, 70, 1100, 122}, SS_RIGHT, 300, 1100 - 58, 114},
      {{250, 70, 1100, 122}, 7, 300, 250, 114},  // not a justification: left
      {{250, 70, 1100, 122}, -1, 300, 250, 114},
      // Odd sizes: main 41 high, box 45; each half is truncated on its own (50 - 29; 25 + 22).
      {{0, 0, 101, 51}, SS_CENTRE, 308, 50 - 29, 25 + 22 - 4},
      // A rectangle lower than the box: the line still centres and overhangs both edges.
      {{0, 10, 100, 30}, SS_CENTRE, 300, 50 - 29, 10 + 10 + 22 - 4},
  };
  for (const Case& c : cases) {
    tenths = c.tenths;
    Paint("Na_2SO_4", c.rect, c.justification);
    ASSERT_FALSE(Draws().empty());
    EXPECT_EQ(Draws().front(), (Draw{"main", c.x, c.y, "Na"}))
        << c.rect.left << "," << c.rect.top << " justification " << c.justification;
  }
}

// A line wider than its rectangle less a margin of an eighth of the font's height on each
// side is drawn in the largest smaller main font that fits, down to half the asked size.
TEST_F(SSTextOutTest, LinesTooWideForTheRectangleAreDrawnSmaller) {
  struct Case {
    const char* name;
    const char* text;
    DeviceRect rect;
    int tenths;
    int drawn_tenths;  // the main font the line is drawn in
    bool inside;       // the line then lies inside the rectangle less the margin
  };
  const Case cases[] = {
      {"fits", "Fe_2(SO_4)_3", {0, 0, 200, 100}, 300, 300, true},
      // 17 characters at 17.5 points are 85 wide; the room is 88 - 2 * 2. Fonts shrink until
      // the characters are 4 wide (main height 19 or less): 149 tenths.
      {"label", "Compound Formulae", {10, 65, 98, 115}, 175, 149, true},
      // 10 * 10 + (3+6) = 109 in a room of 110 - 2 * 5: at 27.5 points (36 by 9) 99 fits.
      {"formula", "CaCO_3 abcde", {0, 0, 110, 52}, 300, 275, true},
      // Not even half the size fits: drawn at half the size, clipped.
      {"too long", "abcdefghijklmnopqrstuvwxyz", {0, 0, 60, 52}, 300, 150, false},
      // Blanks that clear a rectangle draw nothing and are not refitted.
      {"blanks", "                                   ", {0, 0, 60, 52}, 300, 300, false},
  };
  for (const Case& c : cases) {
    tenths = c.tenths;
    Paint(c.text, c.rect, SS_CENTRE);
    ASSERT_FALSE(surface.point_fonts.empty());
    EXPECT_EQ(surface.point_fonts.front().first, c.tenths) << c.name;
    EXPECT_EQ(surface.point_fonts.back().first, c.drawn_tenths) << c.name;
    if (!c.inside) continue;
    const int margin = (c.drawn_tenths * 2 / 15) / 8;
    for (const FakeSurface::Op& op : surface.ops) {
      EXPECT_GE(op.x, c.rect.left + margin) << c.name << " " << op.text;
      EXPECT_LE(op.x + static_cast<int>(op.text.size()) * op.font.width, c.rect.right - margin)
          << c.name << " " << op.text;
    }
  }
}

// A fault is underlined from its first to its last visible character, in the drop band under
// the main characters' cells (at 30 points y = 68 and the drop 4: a bar 2 high from 69), inside
// the rectangle; no other role is.
TEST_F(SSTextOutTest, AFaultIsUnderlinedUnderWhatShowsOfIt) {
  struct Case {
    const char* name;
    TextRole role;
    const char* text;
    DeviceRect rect;
    int mode;
    std::vector<DeviceRect> bars;
  };
  const Case cases[] = {
      {"formula", TextRole::kFault, "Na_2SO_4", kRect, SS_CLIPPED, {{0, 69, 58, 71}}},
      {"ends in a superscript", TextRole::kFault, "cm^3", kRect, SS_CLIPPED, {{0, 69, 29, 71}}},
      {"blanks round it", TextRole::kFault, "  ??  ??  ", kRect, SS_CLIPPED, {{20, 69, 80, 71}}},
      {"only the last run shows", TextRole::kFault, "H_2O", kRect, SS_OPAQUE, {{19, 69, 29, 71}}},
      {"blanks only", TextRole::kFault, "     ", kRect, SS_OPAQUE, {}},
      // Drawn at half size (20 high, drop 2: a bar 1 high at y = 35), cut at the rectangle.
      {"too wide",
       TextRole::kFault,
       "abcdefghijklmnopqrstuvwxyz",
       {0, 0, 60, 52},
       SS_CLIPPED,
       {{0, 35, 60, 36}}},
      {"normal", TextRole::kNormal, "Na_2SO_4", kRect, SS_CLIPPED, {}},
      {"given", TextRole::kGiven, "Na_2SO_4", kRect, SS_OPAQUE, {}},
  };
  for (const Case& c : cases) {
    role = c.role;
    Paint(c.text, c.rect, SS_LEFT, c.mode);
    std::vector<DeviceRect> bars;
    for (const FakeSurface::Rule& rule : surface.rules) {
      bars.push_back(rule.bar);
      EXPECT_EQ(rule.role, TextRole::kFault) << c.name;
      EXPECT_EQ(rule.clipped, (c.mode & SS_CLIPPED) != 0) << c.name;
    }
    EXPECT_EQ(bars, c.bars) << c.name;
  }
}

TEST_F(SSTextOutTest, WithoutTheMainFontTheEntryFontDrawsAndSizesTheScripts) {
  // Entry font 16 by 7: scripts 10 high and 2 wide, gap 1, drop 1; box 17 high.
  surface.fail_main = true;
  Paint("H_2O", {0, 0, 100, 100});
  EXPECT_EQ(Draws(), (std::vector<Draw>{
                         {"entry", 0, 57, "H"}, {"sub", 8, 58, "2"}, {"entry", 10, 57, "O"}}));
  EXPECT_EQ(surface.made_from, (std::vector<FontSize>{{16, 7}, {16, 7}}));
  EXPECT_TRUE(platform.messages.empty()) << "a failed main font is not reported";
}

TEST_F(SSTextOutTest, OpaqueModeFillsBeforeEveryRunSoOnlyTheLastRunStays) {
  SSTextOut(surface, "H_2O", kRect, SS_LEFT, Backdrop::kScreen, SS_OPAQUE, {TextRole::kFault, 300});
  std::vector<Seen> seen;
  for (const FakeSurface::Op& op : surface.ops) {
    seen.push_back({op.what, op.x, op.y, op.text, op.backdrop, op.role});
    if (op.what == "fill") {
      EXPECT_EQ(op.rect, kRect);
    }
    EXPECT_FALSE(op.clipped);
  }
  constexpr Backdrop kScreen = Backdrop::kScreen;
  constexpr TextRole kFault = TextRole::kFault;
  constexpr TextRole kNone = TextRole::kNormal;  // a fill paints no text
  const std::vector<Seen> expected = {
      {"fill", 0, 0, "", kScreen, kNone},     {"main", 0, 68, "H", kScreen, kFault},
      {"sub", 13, 72, "2", kScreen, kFault},  {"fill", 0, 0, "", kScreen, kNone},
      {"main", 19, 68, "O", kScreen, kFault},
  };
  EXPECT_TRUE(seen == expected) << seen.size() << " operations";
  EXPECT_EQ(SSVisibleText("H_2O", SS_OPAQUE), "O");

  // Ending in a scripted character, the last run is empty: its fill leaves the area clear.
  surface.ops.clear();
  SSTextOut(surface, "Na_2SO_4", kRect, SS_LEFT, Backdrop::kField, SS_OPAQUE, {});
  ASSERT_FALSE(surface.ops.empty());
  EXPECT_EQ(surface.ops.back().what, "fill");
  EXPECT_EQ(SSVisibleText("Na_2SO_4", SS_OPAQUE), "");
}

TEST_F(SSTextOutTest, EmptyTextInOpaqueModeOnlyFills) {
  Paint("", kRect, SS_CENTRE, SS_OPAQUE);
  ASSERT_EQ(surface.ops.size(), 1u);
  EXPECT_EQ(surface.ops[0].what, "fill");
  EXPECT_EQ(surface.ops[0].rect, kRect);
  EXPECT_EQ(surface.ops[0].backdrop, Backdrop::kField);
}

TEST_F(SSTextOutTest, ClippedModeClipsEverythingAndFillsNothing) {
  role = TextRole::kGiven;
  Paint("Fe_2(SO_4)_3", kRect, SS_CENTRE, SS_CLIPPED);
  ASSERT_EQ(surface.ops.size(), 6u);
  for (const FakeSurface::Op& op : surface.ops) {
    EXPECT_NE(op.what, "fill");
    EXPECT_TRUE(op.clipped) << op.text;
    EXPECT_EQ(op.rect, kRect);
    EXPECT_EQ(op.role, TextRole::kGiven);
  }
}

TEST_F(SSTextOutTest, FontFailuresAreShownAndThePaintingGoesOn) {
  struct Case {
    const char* name;
    bool unreadable, fail_sub, fail_sup;
    std::vector<std::string> messages;
    std::vector<Draw> draws;  // of "x^2_3"
  };
  const std::string e1 = "SSTextOut ERROR-1 (0 == pFont->GetLogFont(&lf)) ";
  const std::string e2 = "SSTextOut ERROR-2 (0 == SubFont.CreateFontIndirect(&lf))) ";
  const std::string e3 = "SSTextOut ERROR-3 (0 == SupFont.CreateFontIndirect(&lf) ";
  const Case cases[] = {
      // The main font's size cannot be read: no scripted fonts, no offsets; box 30 wide, 40
      // high (y = 50 + 20).
      {"size",
       true,
       false,
       false,
       {e1},
       {{"main", 0, 70, "x"}, {"main", 10, 70, "2"}, {"main", 20, 70, "3"}}},
      // A missing scripted font leaves the main font, at the usual offsets.
      {"sub",
       false,
       true,
       false,
       {e2},
       {{"main", 0, 68, "x"}, {"sup", 13, 55, "2"}, {"main", 22, 72, "3"}}},
      {"sup",
       false,
       false,
       true,
       {e3},
       {{"main", 0, 68, "x"}, {"main", 13, 55, "2"}, {"sub", 26, 72, "3"}}},
      {"both",
       false,
       true,
       true,
       {e2, e3},
       {{"main", 0, 68, "x"}, {"main", 13, 55, "2"}, {"main", 26, 72, "3"}}},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    surface = FakeSurface{};
    surface.unreadable = c.unreadable;
    surface.fail_sub = c.fail_sub;
    surface.fail_sup = c.fail_sup;
    Paint("x^2_3");
    EXPECT_EQ(platform.messages, c.messages) << c.name;
    EXPECT_EQ(Draws(), c.draws) << c.name;
  }
}

// A main font size the painter cannot use is the main font failure: nothing is made at it,
// and the line is drawn in the entry font. The largest size it takes is measured without
// overflow.
TEST_F(SSTextOutTest, SizesNoFontIsMadeAtAreFontFailures) {
  const std::string e1 = "SSTextOut ERROR-1 (0 == pFont->GetLogFont(&lf)) ";
  for (const int size : {0, -300, kLargestTenths + 1, 766'000'000, INT_MAX, INT_MIN}) {
    platform.messages.clear();
    tenths = size;
    Paint("H_2O", {0, 0, 100, 100});
    EXPECT_TRUE(surface.point_fonts.empty()) << size;
    EXPECT_EQ(platform.messages, std::vector<std::string>{e1}) << size;
    EXPECT_EQ(Draws(), (std::vector<Draw>{
                           {"entry", 0, 58, "H"}, {"entry", 7, 58, "2"}, {"entry", 14, 58, "O"}}))
        << size;
  }
  // At the largest size, main 1333 by 333: ten characters need 3330 in a room of 3000 less
  // twice 166, and are drawn at 10000 * 2668 / 3330 tenths.
  platform.messages.clear();
  tenths = kLargestTenths;
  Paint("abcdefghij", {0, 0, 3000, 2000});
  EXPECT_TRUE(platform.messages.empty());
  ASSERT_FALSE(surface.point_fonts.empty());
  EXPECT_EQ(surface.point_fonts.front().first, kLargestTenths);
  EXPECT_EQ(surface.point_fonts[1].first, 10000 * 2668 / 3330);
}

TEST(SSVisibleTextTest, MarksRemovedAndWhatTheOpaqueModeLeaves) {
  struct Case {
    const char* text;
    int mode;
    const char* visible;
  };
  const Case cases[] = {
      {"Fe_2(SO_4)_3", SS_CLIPPED, "Fe2(SO4)3"},
      {"x^^2 a__b_", SS_CLIPPED, "x^2 a_b"},
      {"Copper(II) sulfate", SS_OPAQUE, "Copper(II) sulfate"},
      {"Fe_2(SO_4)_3", SS_OPAQUE, ""},
      {"cm^3 of gas", SS_OPAQUE, " of gas"},
      {"     ", SS_OPAQUE, ""},
      {"", SS_CLIPPED, ""},
      {"  Correct ", SS_OPAQUE, "  Correct "},
  };
  for (const Case& c : cases) EXPECT_EQ(SSVisibleText(c.text, c.mode), c.visible) << c.text;
}

TEST(MarkSubscriptsTest, UnderscoreBeforeEveryDigit) {
  struct Case {
    const char* text;
    const char* marked;
  };
  const Case cases[] = {
      {"Fe2(SO4)3", "Fe_2(SO_4)_3"},
      {"", ""},
      {"NaCl", "NaCl"},
      {"(NH4)2Cr2O7", "(NH_4)_2Cr_2O_7"},
      {"iron 3 sulfate 10", "iron _3 sulfate _1_0"},
      {"C12H22O11", "C_1_2H_2_2O_1_1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Mark_Subscripts(c.text), c.marked) << c.text;
}

TEST(MarkIonTest, CountsLoweredChargeRaisedSizeBeforeSign) {
  struct Case {
    const char* formula;
    int charge;
    const char* marked;
  };
  const Case cases[] = {
      {"Na", 1, "Na^+"},      {"Cl", -1, "Cl^-"},      {"SO4", -2, "SO_4^2^-"},
      {"Hg2", 2, "Hg_2^2^+"}, {"PO4", -3, "PO_4^3^-"}, {"H2SO4", 0, "H_2SO_4"},
  };
  for (const Case& c : cases) EXPECT_EQ(Mark_Ion(c.formula, c.charge), c.marked) << c.formula;
}

}  // namespace
}  // namespace valtoria
