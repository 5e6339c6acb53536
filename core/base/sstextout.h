// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of text with single-character subscripts and superscripts, painted into a
// rectangle: "_x" lowers x, "^x" raises it, "__" and "^^" are the literal marks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/text_style.h"

namespace valtoria {

// A rectangle in device units; right and bottom are outside it.
struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// A font's size: cell height and average character width, in device units.
struct FontSize {
  int height = 0;
  int width = 0;
  friend bool operator==(const FontSize&, const FontSize&) = default;
};

struct TextExtent {
  int width = 0;
  int height = 0;
};

// A font made by a surface; the surface knows what is inside.
class SurfaceFont {
 public:
  virtual ~SurfaceFont() = default;
};

// How one piece of text is drawn.
struct RunStyle {
  TextRole role = TextRole::kNormal;
  // What the rectangle's background is (a blank takes its colour).
  Backdrop backdrop = Backdrop::kScreen;
  // Only what falls inside is drawn.
  std::optional<DeviceRect> clip;
};

// Where the painter draws. Each painting starts with the surface's entry font selected.
class TextSurface {
 public:
  virtual ~TextSurface() = default;
  // Size of a font the surface made (nullptr: the entry font); nothing when it cannot be read.
  virtual std::optional<FontSize> SizeOf(const SurfaceFont* font) = 0;
  // The face at a size in tenths of a point; nullptr when it cannot be made.
  virtual std::unique_ptr<SurfaceFont> CreatePointFont(int tenths, std::string_view face) = 0;
  // The face of base (nullptr: the entry font) at another cell height and average width (0: the
  // face's natural width for the height); nullptr when it cannot be made.
  virtual std::unique_ptr<SurfaceFont> CreateFont(const SurfaceFont* base,
                                                  const FontSize& size) = 0;
  // nullptr selects the entry font again.
  virtual void SelectFont(const SurfaceFont* font) = 0;
  // Advance and cell height of the text in the selected font.
  virtual TextExtent MeasureText(std::string_view text) = 0;
  virtual void FillRect(const DeviceRect& rect, Backdrop backdrop) = 0;
  // Draws the text in the selected font, left edge at x, bottom of its cell at y_bottom.
  virtual void DrawText(int x, int y_bottom, std::string_view text, const RunStyle& style) = 0;
  // Fills the bar in the colour of the style's text (an underline), within the style's clip.
  virtual void DrawRule(const DeviceRect& bar, const RunStyle& style) = 0;
};

// The painting modes callers pass; they are bit flags as the text-output options are.
constexpr int SS_OPAQUE = 2;   // each run first fills the rectangle with the background
constexpr int SS_CLIPPED = 4;  // runs are clipped to the rectangle, nothing is filled

constexpr int SS_LEFT = 0;
constexpr int SS_CENTRE = 1;
constexpr int SS_RIGHT = 2;

// The main font sizes the painter can use, in tenths of a point (0.1 to 1000 points). Any
// other size is a font failure: the line is drawn in the entry font.
constexpr int kSmallestTenths = 1;
constexpr int kLargestTenths = 10000;

// Paints the marked text into rect in the style's role and main font size, on the background,
// placed by justification (0 left, 1 centred, 2 right, others left) and centred vertically.
// Scripted characters are drawn in a font two thirds the height of the main font, lowered or
// raised by amounts scaled from it, and kept inside the line's box. A line too wide for rect is
// drawn in a smaller main font (down to half the size) so that it stays whole, clear of the
// rectangle's edges. A fault is also underlined, from its first to its last visible character,
// in the band below the main characters where a subscript's drop lies, so that it is told by
// more than its colour and nothing else moves.
void SSTextOut(TextSurface& surface, std::string text, const DeviceRect& rect, int justification,
               Backdrop background, int mode, const TextStyle& style);

// The text as a reader sees it after painting: marks removed; in the opaque mode only the
// last run is left, since every run repaints the rectangle; a text of blanks reads as empty.
std::string SSVisibleText(std::string_view text, int mode);

// A piece of a marked text as it is drawn: main characters, or one lowered or raised character.
enum class Script { kMain, kSub, kSuper };
struct ScriptRun {
  std::string text;
  Script script = Script::kMain;
  friend bool operator==(const ScriptRun&, const ScriptRun&) = default;
};
// The pieces of the marked text that painting leaves visible, in order (in the opaque mode only
// the last run and its scripted character, as SSVisibleText reads them), for a shell that sets
// text rather than painting it.
std::vector<ScriptRun> ScriptRuns(std::string_view text, int mode);

// The marked form of a formula: an underscore before every decimal digit.
std::string Mark_Subscripts(std::string_view text);

// The marked form of an ion as chemists write it: the formula's counts lowered, the charge raised
// after them, its size before its sign and none for 1 ("SO_4^2^-", "Na^+"); a charge of 0 (an
// acid) raises nothing.
std::string Mark_Ion(std::string_view formula, int charge);

}  // namespace valtoria
