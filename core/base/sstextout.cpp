// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base/sstextout.h"

#include <algorithm>

#include "core/base/platform.h"

namespace valtoria {

namespace {

constexpr char kNoMark = ' ';

// Takes the next run off the front of rest into run and returns the pending mark: '_' or '^'
// when a scripted character follows, blank when the text is used up. A doubled mark stays
// in the run as one literal mark; a mark at the very end is dropped.
char TakeRun(std::string_view& rest, std::string& run) {
  run.clear();
  for (;;) {
    const std::size_t at = rest.find_first_of("_^");
    if (at == std::string_view::npos) {
      run.append(rest);
      rest = {};
      return kNoMark;
    }
    if (at + 1 == rest.size()) {
      run.append(rest.substr(0, at));
      rest = {};
      return kNoMark;
    }
    const char mark = rest[at];
    if (rest[at + 1] == mark) {
      run.append(rest.substr(0, at + 1));
      rest.remove_prefix(at + 2);
      continue;
    }
    run.append(rest.substr(0, at));
    rest.remove_prefix(at + 1);
    return mark;
  }
}

// The scripted character: one character off the front of rest, all of its UTF-8 bytes, so
// that a marked letter outside ASCII is not cut in two.
std::string_view TakeScripted(std::string_view& rest) {
  std::size_t length = 1;
  while (length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
    ++length;
  }
  const std::string_view scripted = rest.substr(0, length);
  rest.remove_prefix(length);
  return scripted;
}

void ShowFontFailure(const char* text) {
  CurrentPlatform().MessageBox(text);
}

constexpr char kMainFontFailure[] = "SSTextOut ERROR-1 (0 == pFont->GetLogFont(&lf)) ";

// Scripted characters are two thirds the height of the main font; the space before one, the
// subscript's drop and the superscript's rise are parts of that height.
constexpr int kScriptNumerator = 2;
constexpr int kScriptDenominator = 3;
constexpr int kGapParts = 8;   // gap = script height / 8
constexpr int kDropParts = 6;  // drop = script height / 6
constexpr int kRiseParts = 2;  // rise = script height / 2
// A line keeps this part of its main font's height clear of the rectangle's sides.
constexpr int kMarginParts = 8;

// The fonts and offsets of one line at one main size.
struct LineFonts {
  std::unique_ptr<SurfaceFont> main_font;
  std::unique_ptr<SurfaceFont> sub_font;
  std::unique_ptr<SurfaceFont> sup_font;
  int main_height = 0;
  int gap = 0;
  int drop = 0;
  int rise = 0;
  // How far a superscript's cell reaches above the main runs' cells.
  int overhang = 0;

  const SurfaceFont* Main() const { return main_font.get(); }
  // A scripted font that could not be made leaves the main font.
  const SurfaceFont* Script(char mark) const {
    const SurfaceFont* font = mark == '^' ? sup_font.get() : sub_font.get();
    return font != nullptr ? font : Main();
  }
};

// Makes the main font at tenths and the scripted fonts from its size. Failures are shown when
// report is set, and the line is then drawn with whatever fonts there are.
LineFonts MakeLineFonts(TextSurface& surface, int tenths, bool report) {
  LineFonts f;
  if (tenths < kSmallestTenths || tenths > kLargestTenths) {
    // A size no font is made at: the line stays in the entry font, scripts on its base line.
    if (report) ShowFontFailure(kMainFontFailure);
    return f;
  }
  // Should the main font fail, the runs stay in the entry font (nullptr selects that).
  f.main_font = surface.CreatePointFont(tenths, "New Font");
  const std::optional<FontSize> main = surface.SizeOf(f.Main());
  if (!main) {
    // Nothing to size the scripts from: they stay in the main font on the base line.
    if (report) ShowFontFailure(kMainFontFailure);
    return f;
  }
  f.main_height = main->height;
  const int script = main->height * kScriptNumerator / kScriptDenominator;
  const FontSize scripted{script, 0};
  f.sub_font = surface.CreateFont(f.Main(), scripted);
  if (f.sub_font == nullptr && report) {
    ShowFontFailure("SSTextOut ERROR-2 (0 == SubFont.CreateFontIndirect(&lf))) ");
  }
  f.sup_font = surface.CreateFont(f.Main(), scripted);
  if (f.sup_font == nullptr && report) {
    ShowFontFailure("SSTextOut ERROR-3 (0 == SupFont.CreateFontIndirect(&lf) ");
  }
  f.gap = script / kGapParts;
  f.drop = script / kDropParts;
  f.rise = script / kRiseParts;
  f.overhang = std::max(0, f.rise + script - main->height);
  return f;
}

struct LineBox {
  int width = 0;
  int height = 0;
};

// Measures the whole line: the runs' widths and tallest run, each scripted character's width
// plus the gap, then the box grown by the drop below and the superscripts' overhang above, so
// that it holds every scripted character whole. It grows whether or not the line has scripts,
// so that a line keeps its base line as digits are typed into it.
LineBox MeasureLine(TextSurface& surface, std::string_view text, const LineFonts& fonts) {
  int box_top = 0;
  int box_right = 0;
  int box_bottom = 0;
  std::string run;
  std::string_view rest = text;
  surface.SelectFont(fonts.Main());
  for (;;) {
    const char mark = TakeRun(rest, run);
    const TextExtent extent = surface.MeasureText(run);
    box_right += extent.width;
    if (box_bottom - box_top < extent.height) box_top = box_bottom - extent.height;
    if (mark == kNoMark) break;
    surface.SelectFont(fonts.Script(mark));
    box_right += surface.MeasureText(TakeScripted(rest)).width + fonts.gap;
    surface.SelectFont(fonts.Main());
  }
  box_bottom += fonts.drop;
  box_top -= fonts.overhang;
  return {box_right, box_bottom - box_top};
}

bool HasInk(std::string_view text) {
  return !SSVisibleText(text, SS_CLIPPED).empty();
}

// A line that does not fit the width with a margin on each side is measured again in smaller
// main fonts, down to half the size; what still does not fit is clipped or overhangs.
void FitLine(TextSurface& surface, std::string_view text, int width, int tenths, LineFonts& fonts,
             LineBox& box) {
  if (fonts.Main() == nullptr || !HasInk(text)) return;
  const int room = width - 2 * (fonts.main_height / kMarginParts);
  const int smallest = tenths / 2;
  while (box.width > room && room > 0 && tenths > smallest) {
    // Wide enough for any size and width: the product of two ints never overflows here.
    const long long scaled = static_cast<long long>(tenths) * room / box.width;
    tenths = std::max(smallest, static_cast<int>(std::min<long long>(tenths - 1, scaled)));
    LineFonts smaller = MakeLineFonts(surface, tenths, false);
    if (smaller.Main() == nullptr || smaller.main_height == 0) return;
    fonts = std::move(smaller);
    box = MeasureLine(surface, text, fonts);
  }
}

// Where the visible characters of a line lie: from the left edge of the first one that is not
// blank to the right edge of the last one.
struct Ink {
  int left = 0;
  int right = 0;

  // Adds a piece drawn in the selected font with its left edge at x.
  void Add(TextSurface& surface, int x, std::string_view piece) {
    const std::size_t first = piece.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const std::size_t last = piece.find_last_not_of(' ');
    const int from = x + surface.MeasureText(piece.substr(0, first)).width;
    const int to = x + surface.MeasureText(piece.substr(0, last + 1)).width;
    if (right <= left) {
      left = from;
      right = to;
    } else {
      left = std::min(left, from);
      right = std::max(right, to);
    }
  }
};

// A bar under the visible characters, inside the rectangle's width, in the band between the
// bottom of the main characters' cells and the bottom of the line's box.
void Underline(TextSurface& surface, const Ink& ink, const DeviceRect& rect, int y,
               const LineFonts& fonts, const RunStyle& style) {
  const int left = std::max(ink.left, rect.left);
  const int right = std::min(ink.right, rect.right);
  if (right <= left) return;
  const int thickness = std::max(1, (fonts.drop + 1) / 2);
  const int top = y + (fonts.drop - thickness) / 2;
  surface.DrawRule({left, top, right, top + thickness}, style);
}

}  // namespace

void SSTextOut(TextSurface& surface, std::string text, const DeviceRect& rect, int justification,
               Backdrop background, int mode, const TextStyle& style) {
  LineFonts fonts = MakeLineFonts(surface, style.tenths, true);
  LineBox box = MeasureLine(surface, text, fonts);
  FitLine(surface, text, rect.Width(), style.tenths, fonts, box);

  // Place the grown box centred, each half truncated. y is the bottom of the main runs'
  // cells, the drop above the box's grown bottom.
  const int box_bottom_at = rect.top + rect.Height() / 2 + box.height / 2;
  const int y = box_bottom_at - fonts.drop;
  int x = rect.left;
  if (justification == SS_CENTRE) {
    x = rect.left + rect.Width() / 2 - box.width / 2;
  } else if (justification == SS_RIGHT) {
    x = rect.right - box.width;
  }

  // The mode gives the options of every run: fill the rectangle first, clip to it. Only glyphs
  // are drawn, never a text cell's background: in the opaque mode the rectangle is filled
  // anyway, and a cell filled past the rectangle (77 blanks at 30 points are wider than a
  // cell) would leave a band of background beside it.
  RunStyle run_style;
  run_style.role = style.role;
  run_style.backdrop = background;
  if (mode & SS_CLIPPED) run_style.clip = rect;

  int pen = x;
  Ink ink;
  std::string run;
  std::string_view rest = text;
  surface.SelectFont(fonts.Main());
  for (;;) {
    const char mark = TakeRun(rest, run);
    if (mode & SS_OPAQUE) {
      surface.FillRect(rect, background);
      ink = Ink{};
    }
    if (!run.empty()) surface.DrawText(pen, y, run, run_style);
    ink.Add(surface, pen, run);
    pen += surface.MeasureText(run).width;
    if (mark == kNoMark) break;
    surface.SelectFont(fonts.Script(mark));
    const std::string_view scripted = TakeScripted(rest);
    surface.DrawText(pen + fonts.gap, mark == '^' ? y - fonts.rise : y + fonts.drop, scripted,
                     run_style);
    ink.Add(surface, pen + fonts.gap, scripted);
    pen += surface.MeasureText(scripted).width + fonts.gap;
    surface.SelectFont(fonts.Main());
  }
  if (style.role == TextRole::kFault) Underline(surface, ink, rect, y, fonts, run_style);

  // Deselect before the fonts go.
  surface.SelectFont(nullptr);
}

std::string SSVisibleText(std::string_view text, int mode) {
  std::string visible;
  std::string run;
  std::string_view rest = text;
  for (;;) {
    const char mark = TakeRun(rest, run);
    // Every run of the opaque mode wipes what was drawn before it.
    if (mode & SS_OPAQUE) visible.clear();
    visible += run;
    if (mark == kNoMark) break;
    visible += TakeScripted(rest);
  }
  if (visible.find_first_not_of(' ') == std::string::npos) visible.clear();
  return visible;
}

std::vector<ScriptRun> ScriptRuns(std::string_view text, int mode) {
  std::vector<ScriptRun> runs;
  std::string run;
  std::string_view rest = text;
  for (;;) {
    const char mark = TakeRun(rest, run);
    if (mode & SS_OPAQUE) runs.clear();
    if (!run.empty()) runs.push_back({run, Script::kMain});
    if (mark == kNoMark) break;
    runs.push_back({std::string(TakeScripted(rest)), mark == '^' ? Script::kSuper : Script::kSub});
  }
  return runs;
}

std::string Mark_Subscripts(std::string_view text) {
  std::string marked;
  marked.reserve(text.size() * 2);
  for (const char c : text) {
    if (c >= '0' && c <= '9') marked += '_';
    marked += c;
  }
  return marked;
}

std::string Mark_Ion(std::string_view formula, int charge) {
  std::string marked = Mark_Subscripts(formula);
  if (charge == 0) return marked;
  const std::string size = std::to_string(charge < 0 ? -charge : charge);
  if (size != "1") {
    for (const char digit : size) marked += std::string("^") + digit;
  }
  return marked + (charge < 0 ? "^-" : "^+");
}

}  // namespace valtoria
