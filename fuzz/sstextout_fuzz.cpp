// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The subscript painter on a surface of fuzzed metrics, in every mode and justification:
// the runs and scripted characters drawn read back as the marked text does, fills cover
// exactly the rectangle, clipped runs carry the rectangle as their clip, a text that fits the
// rectangle's width is painted inside it whatever the justification, the entry font is
// selected again at the end, and a size no font can be made at is a font failure.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/sstextout.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {
namespace {

// Fonts are as tall and as wide per character as the input makes them; any of them may fail.
class FakeSurface final : public TextSurface {
 public:
  struct Font : SurfaceFont {
    explicit Font(FontSize s) : size(s) {}
    FontSize size;
  };
  struct Piece {
    int x;
    int width;
    std::string text;
    bool clipped;
    DeviceRect clip;
  };

  std::optional<FontSize> SizeOf(const SurfaceFont* font) override {
    if (font == nullptr) return entry;
    if (fail_size) return std::nullopt;
    return Seen(static_cast<const Font*>(font)->size);
  }
  std::unique_ptr<SurfaceFont> CreatePointFont(int tenths, std::string_view) override {
    FUZZ_CHECK(tenths >= kSmallestTenths && tenths <= kLargestTenths);
    if (fail_main) return nullptr;
    return std::make_unique<Font>(
        FontSize{tenths * height_per_100 / 100, tenths * width_per_100 / 100});
  }
  // Scripted fonts come in pairs, the subscript's first.
  std::unique_ptr<SurfaceFont> CreateFont(const SurfaceFont*, const FontSize& size) override {
    const bool sub = made++ % 2 == 0;
    if ((sub && fail_sub) || (!sub && fail_sup)) return nullptr;
    return std::make_unique<Font>(
        FontSize{size.height, size.width != 0 ? size.width : size.height / 2});
  }
  void SelectFont(const SurfaceFont* font) override {
    selected = font != nullptr ? static_cast<const Font*>(font)->size : EntrySize();
    entry_selected = font == nullptr;
  }
  TextExtent MeasureText(std::string_view text) override {
    return {Characters(text) * selected.width, Seen(selected).height};
  }
  void FillRect(const DeviceRect& rect, Backdrop) override { fills.push_back(rect); }
  void DrawText(int x, int, std::string_view text, const RunStyle& style) override {
    pieces.push_back({x, Characters(text) * selected.width, std::string(text),
                      style.clip.has_value(), style.clip.value_or(DeviceRect{})});
  }
  void DrawRule(const DeviceRect& bar, const RunStyle& style) override {
    FUZZ_CHECK(style.role == TextRole::kFault);
    rules.push_back(bar);
  }

  static int Characters(std::string_view text) {
    int n = 0;
    for (const char c : text) n += !IsContinuationByte(c);
    return n;
  }
  FontSize EntrySize() const { return entry.value_or(FontSize{16, 7}); }
  FontSize Seen(const FontSize& size) {
    tallest = std::max(tallest, size.height);
    return size;
  }

  std::optional<FontSize> entry;
  int height_per_100 = 20;
  int width_per_100 = 8;
  bool fail_main = false, fail_size = false, fail_sub = false, fail_sup = false;
  int made = 0;
  int tallest = 0;
  FontSize selected;
  bool entry_selected = true;
  std::vector<DeviceRect> fills;
  std::vector<Piece> pieces;
  std::vector<DeviceRect> rules;
};

// The marked text as a reader sees it, worked out apart from the painter: "_x" and "^x" show
// x (one whole UTF-8 character), "__" and "^^" one literal mark, a final mark nothing.
std::string Read(std::string_view text) {
  std::string reading;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c != '_' && c != '^') {
      reading += c;
      ++i;
    } else if (i + 1 == text.size()) {
      ++i;
    } else if (text[i + 1] == c) {
      reading += c;
      i += 2;
    } else {
      std::size_t end = i + 2;
      while (end < text.size() && IsContinuationByte(text[end])) ++end;
      reading += text.substr(i + 1, end - i - 1);
      i = end;
    }
  }
  return reading;
}

// A fault is underlined at most once, under what was drawn, inside the rectangle's width;
// nothing else is underlined, and a fault of blanks only is not.
void CheckUnderline(const FakeSurface& surface, const std::string& reading, const DeviceRect& rect,
                    TextRole role) {
  const bool ink = reading.find_first_not_of(' ') != std::string::npos;
  if (role != TextRole::kFault || !ink) {
    FUZZ_CHECK(surface.rules.empty());
    return;
  }
  FUZZ_CHECK(surface.rules.size() <= 1);
  for (const DeviceRect& bar : surface.rules) {
    FUZZ_CHECK(bar.left < bar.right && bar.top < bar.bottom);
    FUZZ_CHECK(bar.left >= rect.left && bar.right <= rect.right);
    FUZZ_CHECK(!surface.pieces.empty());
    int first = surface.pieces.front().x, last = first;
    for (const FakeSurface::Piece& piece : surface.pieces) {
      first = std::min(first, piece.x);
      last = std::max(last, piece.x + piece.width);
    }
    FUZZ_CHECK(bar.left >= first && bar.right <= last);
  }
}

void CheckPainting(const FakeSurface& surface, const std::string& text, const DeviceRect& rect,
                   int mode) {
  const std::string reading = Read(text);
  std::string drawn;
  int first = 0, last = 0;
  for (const FakeSurface::Piece& piece : surface.pieces) {
    drawn += piece.text;
    FUZZ_CHECK(!piece.text.empty());
    FUZZ_CHECK(piece.clipped == ((mode & SS_CLIPPED) != 0));
    if (piece.clipped) FUZZ_CHECK(piece.clip == rect);
    if (IsUtf8(text)) FUZZ_CHECK(IsUtf8(piece.text));
    first = drawn.size() == piece.text.size() ? piece.x : std::min(first, piece.x);
    last = drawn.size() == piece.text.size() ? piece.x + piece.width
                                             : std::max(last, piece.x + piece.width);
  }
  FUZZ_CHECK(drawn == reading);
  FUZZ_CHECK(surface.entry_selected);
  // Whatever the justification, a line that fits the rectangle's width, with room for the
  // space before a scripted character, is painted inside it.
  if (!surface.pieces.empty() && last - first + surface.tallest <= rect.Width()) {
    for (const FakeSurface::Piece& piece : surface.pieces) {
      FUZZ_CHECK(piece.x >= rect.left);
      FUZZ_CHECK(piece.x + piece.width <= rect.right);
    }
  }
  for (const DeviceRect& fill : surface.fills) FUZZ_CHECK(fill == rect);
  FUZZ_CHECK(surface.fills.empty() == ((mode & SS_OPAQUE) == 0));
  // What the display reports as the cell's text.
  if (!(mode & SS_OPAQUE) && reading.find_first_not_of(' ') != std::string::npos) {
    FUZZ_CHECK(SSVisibleText(text, mode) == reading);
  }
}

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  // Mostly the screens' sizes; now and then any size at all, which must be refused as a font
  // failure, never computed with.
  const int tenths =
      in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(0, 1000);
  const int justification = in.ConsumeIntegralInRange(-1, 3);
  const int mode = in.ConsumeIntegralInRange(0, 7);
  DeviceRect rect;
  rect.left = in.ConsumeIntegralInRange(-100, 1000);
  rect.top = in.ConsumeIntegralInRange(-100, 700);
  rect.right = rect.left + in.ConsumeIntegralInRange(0, 1200);
  rect.bottom = rect.top + in.ConsumeIntegralInRange(0, 200);

  fuzz::FakeSurface surface;
  if (in.ConsumeBool()) {
    surface.entry = FontSize{in.ConsumeIntegralInRange(0, 80), in.ConsumeIntegralInRange(0, 40)};
  }
  surface.height_per_100 = in.ConsumeIntegralInRange(1, 100);
  surface.width_per_100 = in.ConsumeIntegralInRange(0, 60);
  const auto failures = in.ConsumeIntegral<std::uint8_t>();
  surface.fail_main = failures & 1;
  surface.fail_sub = failures & 2;
  surface.fail_sup = failures & 4;
  surface.fail_size = failures & 8;
  surface.selected = surface.EntrySize();
  const TextRole role = in.ConsumeBool() ? TextRole::kFault : TextRole::kNormal;
  const std::string text = in.ConsumeRemainingBytesAsString();

  const int messages = platform.messages;
  SSTextOut(surface, text, rect, justification, Backdrop::kField, mode, {role, tenths});
  fuzz::CheckPainting(surface, text, rect, mode);
  fuzz::CheckUnderline(surface, fuzz::Read(text), rect, role);
  if (tenths < kSmallestTenths || tenths > kLargestTenths) FUZZ_CHECK(platform.messages > messages);
  return 0;
}
