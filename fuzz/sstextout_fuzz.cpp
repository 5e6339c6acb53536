// The subscript painter on a surface of fuzzed metrics, in every mode and justification:
// the runs and scripted characters drawn read back as the marked text does, fills cover
// exactly the rectangle, clipped runs carry the rectangle as their clip, and a text that fits
// the rectangle's width is painted inside it whatever the justification.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/sstextout.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {
namespace {

// Every character of a font is as wide as the font says.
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

  std::optional<FontSize> EntryFont() override { return entry; }
  std::unique_ptr<SurfaceFont> CreatePointFont(int, std::string_view) override {
    return fail_main ? nullptr : std::make_unique<Font>(main);
  }
  std::unique_ptr<SurfaceFont> CreateFont(const FontSize& size) override {
    ++made;
    if ((made == 1 && fail_sub) || (made == 2 && fail_sup)) return nullptr;
    return std::make_unique<Font>(size);
  }
  void SelectFont(const SurfaceFont* font) override {
    selected = font != nullptr ? static_cast<const Font*>(font)->size : EntrySize();
  }
  TextExtent MeasureText(std::string_view text) override {
    return {Characters(text) * selected.width, selected.height};
  }
  void FillRect(const DeviceRect& rect, ColorRef) override { fills.push_back(rect); }
  void DrawText(int x, int, std::string_view text, const TextStyle& style) override {
    pieces.push_back({x, Characters(text) * selected.width, std::string(text),
                      style.clip.has_value(), style.clip.value_or(DeviceRect{})});
  }

  static int Characters(std::string_view text) {
    int n = 0;
    for (const char c : text) n += !IsContinuationByte(c);
    return n;
  }
  FontSize EntrySize() const { return entry.value_or(FontSize{16, 7}); }

  std::optional<FontSize> entry;
  FontSize main;
  bool fail_main = false, fail_sub = false, fail_sup = false;
  int made = 0;
  FontSize selected;
  std::vector<DeviceRect> fills;
  std::vector<Piece> pieces;
};

// The marked text as a reader sees it, worked out apart from the painter: "_x" and "^x" show
// x (one whole UTF-8 character), "__" and "^^" one literal mark, a final mark nothing. Also
// the width the line takes in the fake's fonts.
struct Reading {
  std::string text;
  int width = 0;
};

Reading Read(std::string_view text, int main_width, int sub_width, int sup_width, int gap) {
  Reading reading;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c != '_' && c != '^') {
      reading.text += c;
      reading.width += IsContinuationByte(c) ? 0 : main_width;
      ++i;
    } else if (i + 1 == text.size()) {
      ++i;
    } else if (text[i + 1] == c) {
      reading.text += c;
      reading.width += main_width;
      i += 2;
    } else {
      std::size_t end = i + 2;
      while (end < text.size() && IsContinuationByte(text[end])) ++end;
      reading.text += text.substr(i + 1, end - i - 1);
      reading.width += (c == '^' ? sup_width : sub_width) + gap;
      i = end;
    }
  }
  return reading;
}

void CheckPainting(const FakeSurface& surface, const std::string& text, const DeviceRect& rect,
                   int mode) {
  const FontSize main = surface.fail_main ? surface.EntrySize() : surface.main;
  // Scripted fonts are half the entry font's width; one that could not be made is the main one.
  const int half = surface.entry ? surface.entry->width / 2 : 0;
  const int sub_width = surface.entry && !surface.fail_sub ? half : main.width;
  const int sup_width = surface.entry && !surface.fail_sup ? half : main.width;
  const Reading reading = Read(text, main.width, sub_width, sup_width, half);

  std::string drawn;
  for (const FakeSurface::Piece& piece : surface.pieces) {
    drawn += piece.text;
    FUZZ_CHECK(!piece.text.empty());
    FUZZ_CHECK(piece.clipped == ((mode & SS_CLIPPED) != 0));
    if (piece.clipped) FUZZ_CHECK(piece.clip == rect);
    if (IsUtf8(text)) FUZZ_CHECK(IsUtf8(piece.text));
    // Whatever the justification, a line as wide as the rectangle or narrower stays in it.
    if (reading.width <= rect.Width()) {
      FUZZ_CHECK(piece.x >= rect.left);
      FUZZ_CHECK(piece.x + piece.width <= rect.right);
    }
  }
  FUZZ_CHECK(drawn == reading.text);
  for (const DeviceRect& fill : surface.fills) FUZZ_CHECK(fill == rect);
  FUZZ_CHECK(surface.fills.empty() == ((mode & SS_OPAQUE) == 0));
  // What the display reports as the cell's text.
  if (!(mode & SS_OPAQUE) && reading.text.find_first_not_of(' ') != std::string::npos) {
    FUZZ_CHECK(SSVisibleText(text, mode) == reading.text);
  }
}

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  State().iFontSize = in.ConsumeIntegralInRange(0, 1000);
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
  surface.main = {in.ConsumeIntegralInRange(1, 100), in.ConsumeIntegralInRange(0, 60)};
  const auto failures = in.ConsumeIntegral<std::uint8_t>();
  surface.fail_main = failures & 1;
  surface.fail_sub = failures & 2;
  surface.fail_sup = failures & 4;
  surface.selected = surface.EntrySize();
  const std::string text = in.ConsumeRemainingBytesAsString();

  SSTextOut(surface, text, rect, justification, COLOR_WHITE, mode);
  fuzz::CheckPainting(surface, text, rect, mode);
  return 0;
}
