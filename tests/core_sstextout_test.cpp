// The subscript painter on a surface of fixed metrics: splitting, measuring, placing, drawing,
// the two modes and the font failures; and the marked form of formulas.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "base/sstextout.h"
#include "data/program_state.h"
#include "tests/recording_platform.h"

namespace valtoria {
namespace {

// Every character of a font is equally wide: the main font 10 wide and 40 high, a made font
// as wide and high as asked, the entry font as its size says.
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
    ColorRef color = 0;  // fill: its colour; draw: the text colour
    friend bool operator==(const Op&, const Op&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Op& op) {
      return os << op.what << " (" << op.x << "," << op.y << ") '" << op.text << "'"
                << (op.clipped ? " clipped" : "");
    }
  };

  std::optional<FontSize> EntryFont() override { return entry; }
  std::unique_ptr<SurfaceFont> CreatePointFont(int tenths, std::string_view face) override {
    point_fonts.push_back({tenths, std::string(face)});
    if (fail_main) return nullptr;
    return std::make_unique<Font>("main", FontSize{main_height, 10});
  }
  std::unique_ptr<SurfaceFont> CreateFont(const FontSize& size) override {
    made_sizes.push_back(size);
    const std::size_t n = made_sizes.size();
    if ((n == 1 && fail_sub) || (n == 2 && fail_sup)) return nullptr;
    return std::make_unique<Font>(n == 1 ? "sub" : "sup", size);
  }
  void SelectFont(const SurfaceFont* font) override {
    selected = font != nullptr ? static_cast<const Font*>(font) : nullptr;
  }
  TextExtent MeasureText(std::string_view text) override {
    int chars = 0;
    for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const FontSize size = selected != nullptr ? selected->size : entry.value_or(FontSize{16, 7});
    return {chars * size.width, size.height};
  }
  void FillRect(const DeviceRect& rect, ColorRef color) override {
    ops.push_back({"fill", rect.left, rect.top, "", rect, false, color});
  }
  void DrawText(int x, int y_bottom, std::string_view text, const TextStyle& style) override {
    ops.push_back({selected != nullptr ? selected->name : "entry", x, y_bottom, std::string(text),
                   style.clip.value_or(DeviceRect{}), style.clip.has_value(), style.color});
  }

  std::optional<FontSize> entry = FontSize{16, 7};
  int main_height = 40;
  bool fail_main = false, fail_sub = false, fail_sup = false;
  std::vector<std::pair<int, std::string>> point_fonts;
  std::vector<FontSize> made_sizes;
  std::vector<Op> ops;
  const Font* selected = nullptr;
};

constexpr DeviceRect kRect{0, 0, 200, 100};
constexpr ColorRef kWhite = COLOR_WHITE;

class SSTextOutTest : public ::testing::Test {
 protected:
  void SetUp() override { RestoreProcessStartState(); }

  // The drawing operations only (what was written, where, in which font).
  struct Draw {
    std::string font;
    int x, y;
    std::string text;
    friend bool operator==(const Draw&, const Draw&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Draw& d) {
      return os << d.font << " (" << d.x << "," << d.y << ") '" << d.text << "'";
    }
  };
  std::vector<Draw> Draws() const {
    std::vector<Draw> draws;
    for (const FakeSurface::Op& op : surface.ops) {
      if (op.what != "fill") draws.push_back({op.what, op.x, op.y, op.text});
    }
    return draws;
  }
  void Paint(const std::string& text, DeviceRect rect = kRect, int justification = SS_LEFT,
             int mode = SS_CLIPPED) {
    SSTextOut(surface, text, rect, justification, kWhite, mode);
  }

  testing::RecordingPlatform platform;
  FakeSurface surface;
};

// Entry font 16 by 7: scripted fonts 10 high and 3 wide, gap 3, drop 2, rise 5. Main runs are
// 40 high, so the grown box is 40 + 2*3 + 2*2 = 50 high; centred in 100 it ends at 50 + 25,
// and the runs' cells end twice the drop above that: y = 71.
TEST_F(SSTextOutTest, SplitsMeasuresAndDrawsRunByRun) {
  struct Case {
    const char* text;
    std::vector<Draw> draws;
  };
  const Case cases[] = {
      // Na, subscript 2 shifted by the gap, SO, subscript 4: 20 + (3+3) + 20 + (3+3) = 52 wide.
      {"Na_2SO_4",
       {{"main", 0, 71, "Na"}, {"sub", 23, 73, "2"}, {"main", 26, 71, "SO"}, {"sub", 49, 73, "4"}}},
      {"x^^2", {{"main", 0, 71, "x^2"}}},
      {"a__b", {{"main", 0, 71, "a_b"}}},
      {"ab_", {{"main", 0, 71, "ab"}}},
      {"ab^", {{"main", 0, 71, "ab"}}},
      {"a___", {{"main", 0, 71, "a_"}}},
      {"^^^", {{"main", 0, 71, "^"}}},
      {"_", {}},
      // A caret then an underscore raises the underscore; the other way round lowers the caret.
      {"a^_b", {{"main", 0, 71, "a"}, {"sup", 13, 66, "_"}, {"main", 16, 71, "b"}}},
      {"a_^b", {{"main", 0, 71, "a"}, {"sub", 13, 73, "^"}, {"main", 16, 71, "b"}}},
      // One mark, one character: a two-digit subscript needs two marks.
      {"C_1_2", {{"main", 0, 71, "C"}, {"sub", 13, 73, "1"}, {"sub", 19, 73, "2"}}},
      {"C_12", {{"main", 0, 71, "C"}, {"sub", 13, 73, "1"}, {"main", 16, 71, "2"}}},
      {"x^2_3", {{"main", 0, 71, "x"}, {"sup", 13, 66, "2"}, {"sub", 19, 73, "3"}}},
      // A marked character outside ASCII is scripted whole.
      {"x_\xC3\xA9y", {{"main", 0, 71, "x"}, {"sub", 13, 73, "\xC3\xA9"}, {"main", 16, 71, "y"}}},
  };
  for (const Case& c : cases) {
    surface.ops.clear();
    surface.made_sizes.clear();
    Paint(c.text);
    EXPECT_EQ(Draws(), c.draws) << c.text;
  }
}

TEST_F(SSTextOutTest, ScriptedFontsAndOffsetsComeFromTheEntryFontNotTheFontSize) {
  State().iFontSize = 175;
  surface.entry = FontSize{22, 10};  // scripted 14 high, 5 wide; gap 5, drop 3, rise 7
  Paint("x^2_3");
  EXPECT_EQ(surface.point_fonts, (std::vector<std::pair<int, std::string>>{{175, "New Font"}}));
  EXPECT_EQ(surface.made_sizes, (std::vector<FontSize>{{14, 5}, {14, 5}}));
  // Box: 10 + (5+5) + (5+5) = 30 wide; 40 + 10 + 6 = 56 high, so y = 50 + 28 - 6.
  EXPECT_EQ(Draws(),
            (std::vector<Draw>{{"main", 0, 72, "x"}, {"sup", 15, 65, "2"}, {"sub", 25, 75, "3"}}));
  EXPECT_EQ(surface.selected, nullptr) << "the entry font is selected again at the end";
}

TEST_F(SSTextOutTest, PlacesTheGrownBoxByJustificationAndCentresItVertically) {
  struct Case {
    DeviceRect rect;
    int justification;
    int main_height;
    int x, y;
  };
  // "Na_2SO_4" measures 52 wide; the box is main height + 10 high, the runs end 4 (twice the
  // drop) above its bottom.
  const Case cases[] = {
      {{250, 70, 1100, 122}, SS_LEFT, 40, 250, 70 + 26 + 25 - 4},
      {{250, 70, 1100, 122}, SS_CENTRE, 40, 250 + 425 - 26, 117},
      {{250, 70, 1100, 122}, SS_RIGHT, 40, 1100 - 52, 117},
      {{250, 70, 1100, 122}, 7, 40, 250, 117},  // not a justification: left
      {{250, 70, 1100, 122}, -1, 40, 250, 117},
      // Odd sizes: each half is truncated on its own (50 - 26; 25 + 25, not 51).
      {{0, 0, 101, 51}, SS_CENTRE, 41, 50 - 26, 25 + 25 - 4},
      // A rectangle lower than the box: the line still centres and overhangs both edges.
      {{0, 10, 60, 30}, SS_CENTRE, 40, 30 - 26, 10 + 10 + 25 - 4},
  };
  for (const Case& c : cases) {
    surface.ops.clear();
    surface.made_sizes.clear();
    surface.main_height = c.main_height;
    Paint("Na_2SO_4", c.rect, c.justification);
    ASSERT_FALSE(Draws().empty());
    EXPECT_EQ(Draws().front(), (Draw{"main", c.x, c.y, "Na"}))
        << c.rect.left << "," << c.rect.top << " justification " << c.justification;
  }
}

TEST_F(SSTextOutTest, TheMeasuredBoxCountsRunHeightsButNotScriptedOnes) {
  // The entry font (main font failed) is 16 high; the scripted fonts are 10: box 16 + 6 + 4.
  surface.fail_main = true;
  Paint("H_2O", {0, 0, 100, 100});
  ASSERT_FALSE(Draws().empty());
  EXPECT_EQ(Draws().front(), (Draw{"entry", 0, 50 + 13 - 4, "H"}));
  EXPECT_TRUE(platform.messages.empty()) << "a failed main font is not reported";
}

TEST_F(SSTextOutTest, OpaqueModeFillsBeforeEveryRunSoOnlyTheLastRunStays) {
  State().iTextColor = COLOR_FAULT_RED;
  SSTextOut(surface, "H_2O", kRect, SS_LEFT, COLOR_SCREEN_GREEN, SS_OPAQUE);
  using Op = FakeSurface::Op;
  const std::vector<Op> expected = {
      {"fill", 0, 0, "", kRect, false, COLOR_SCREEN_GREEN},
      {"main", 0, 71, "H", {}, false, COLOR_FAULT_RED},
      {"sub", 13, 73, "2", {}, false, COLOR_FAULT_RED},
      {"fill", 0, 0, "", kRect, false, COLOR_SCREEN_GREEN},
      {"main", 16, 71, "O", {}, false, COLOR_FAULT_RED},
  };
  EXPECT_EQ(surface.ops, expected);
  EXPECT_EQ(SSVisibleText("H_2O", SS_OPAQUE), "O");

  // Ending in a scripted character, the last run is empty: its fill leaves the area clear.
  surface.ops.clear();
  SSTextOut(surface, "Na_2SO_4", kRect, SS_LEFT, kWhite, SS_OPAQUE);
  ASSERT_FALSE(surface.ops.empty());
  EXPECT_EQ(surface.ops.back().what, "fill");
  EXPECT_EQ(SSVisibleText("Na_2SO_4", SS_OPAQUE), "");
}

TEST_F(SSTextOutTest, EmptyTextInOpaqueModeOnlyFills) {
  Paint("", kRect, SS_CENTRE, SS_OPAQUE);
  ASSERT_EQ(surface.ops.size(), 1u);
  EXPECT_EQ(surface.ops[0], (FakeSurface::Op{"fill", 0, 0, "", kRect, false, kWhite}));
}

TEST_F(SSTextOutTest, ClippedModeClipsEverythingAndFillsNothing) {
  State().iTextColor = COLOR_ANSWER_BLUE;
  Paint("Fe_2(SO_4)_3", kRect, SS_CENTRE, SS_CLIPPED);
  ASSERT_EQ(surface.ops.size(), 6u);
  for (const FakeSurface::Op& op : surface.ops) {
    EXPECT_NE(op.what, "fill");
    EXPECT_TRUE(op.clipped) << op;
    EXPECT_EQ(op.rect, kRect);
    EXPECT_EQ(op.color, COLOR_ANSWER_BLUE);
  }
}

TEST_F(SSTextOutTest, FontFailuresAreShownAndThePaintingGoesOn) {
  struct Case {
    const char* name;
    bool no_entry, fail_sub, fail_sup;
    std::vector<std::string> messages;
    std::vector<Draw> draws;  // of "x^2_3"
  };
  const std::string e1 = "SSTextOut ERROR-1 (0 == pFont->GetLogFont(&lf)) ";
  const std::string e2 = "SSTextOut ERROR-2 (0 == SubFont.CreateFontIndirect(&lf))) ";
  const std::string e3 = "SSTextOut ERROR-3 (0 == SupFont.CreateFontIndirect(&lf) ";
  const Case cases[] = {
      // No entry font: no scripted fonts, no offsets; box 30 wide, 40 high (y = 50 + 20).
      {"entry",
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
       {{"main", 0, 71, "x"}, {"sup", 13, 66, "2"}, {"main", 19, 73, "3"}}},
      {"sup",
       false,
       false,
       true,
       {e3},
       {{"main", 0, 71, "x"}, {"main", 13, 66, "2"}, {"sub", 26, 73, "3"}}},
      {"both",
       false,
       true,
       true,
       {e2, e3},
       {{"main", 0, 71, "x"}, {"main", 13, 66, "2"}, {"main", 26, 73, "3"}}},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    surface = FakeSurface{};
    if (c.no_entry) surface.entry.reset();
    surface.fail_sub = c.fail_sub;
    surface.fail_sup = c.fail_sup;
    Paint("x^2_3");
    EXPECT_EQ(platform.messages, c.messages) << c.name;
    EXPECT_EQ(State().csWork, c.messages.back()) << c.name;
    EXPECT_EQ(Draws(), c.draws) << c.name;
  }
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

}  // namespace
}  // namespace valtoria
