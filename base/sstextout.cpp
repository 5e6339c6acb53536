#include "base/sstextout.h"

#include "base/platform.h"
#include "data/program_state.h"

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
  ProgramState& s = State();
  s.csWork = text;
  CurrentPlatform().MessageBox(s.csWork);
}

}  // namespace

void SSTextOut(TextSurface& surface, std::string text, const DeviceRect& rect, int justification,
               ColorRef background, int mode) {
  const ProgramState& s = State();

  // Main font. Should it fail, the runs stay in the entry font (nullptr selects that).
  const std::unique_ptr<SurfaceFont> main_font = surface.CreatePointFont(s.iFontSize, "New Font");
  const SurfaceFont* const main = main_font.get();
  surface.SelectFont(main);

  // Scripted fonts and offsets come from the entry font, not from iFontSize. Without the entry
  // font there is nothing to derive them from: scripted characters then stay in the main font
  // on the base line, which still reads right.
  std::unique_ptr<SurfaceFont> sub_font;
  std::unique_ptr<SurfaceFont> sup_font;
  int gap = 0;
  int drop = 0;
  int rise = 0;
  if (const std::optional<FontSize> entry = surface.EntryFont()) {
    const FontSize scripted{(entry->height / 3) * 2, entry->width / 2};
    sub_font = surface.CreateFont(scripted);
    if (sub_font == nullptr)
      ShowFontFailure("SSTextOut ERROR-2 (0 == SubFont.CreateFontIndirect(&lf))) ");
    sup_font = surface.CreateFont(scripted);
    if (sup_font == nullptr)
      ShowFontFailure("SSTextOut ERROR-3 (0 == SupFont.CreateFontIndirect(&lf) ");
    gap = entry->width / 2;
    drop = entry->height / 6;
    rise = entry->height / 3;
  } else {
    ShowFontFailure("SSTextOut ERROR-1 (0 == pFont->GetLogFont(&lf)) ");
  }
  // A scripted font that could not be made leaves the main font selected.
  auto script_font = [&](char mark) -> const SurfaceFont* {
    const SurfaceFont* font = mark == '^' ? sup_font.get() : sub_font.get();
    return font != nullptr ? font : main;
  };

  // Measure the whole line: the runs' widths and tallest run, each scripted character's width
  // plus the gap, then the box grown by twice the drop below and twice the gap above.
  int box_top = 0;
  int box_right = 0;
  int box_bottom = 0;
  std::string run;
  std::string_view rest = text;
  for (;;) {
    const char mark = TakeRun(rest, run);
    const TextExtent extent = surface.MeasureText(run);
    box_right += extent.width;
    if (box_bottom - box_top < extent.height) box_top = box_bottom - extent.height;
    if (mark == kNoMark) break;
    surface.SelectFont(script_font(mark));
    box_right += surface.MeasureText(TakeScripted(rest)).width + gap;
    surface.SelectFont(main);
  }
  box_bottom += 2 * drop;
  box_top -= 2 * gap;
  const int box_width = box_right;
  const int box_height = box_bottom - box_top;

  // Place the grown box centred, each half truncated. y is the bottom of the main runs'
  // cells, which is where the box ended before it grew by twice the drop: putting y at the
  // box's grown bottom instead would sink every line by that much and push the subscripts
  // of a 30-point formula out of a cell 52 high.
  const int box_bottom_at = rect.top + rect.Height() / 2 + box_height / 2;
  const int y = box_bottom_at - 2 * drop;
  int x = rect.left;
  if (justification == SS_CENTRE) {
    x = rect.left + rect.Width() / 2 - box_width / 2;
  } else if (justification == SS_RIGHT) {
    x = rect.right - box_width;
  }

  // The mode gives the options of every run: fill the rectangle first, clip to it. Only glyphs
  // are drawn, never a text cell's background: in the opaque mode the rectangle is filled
  // anyway, and a cell filled past the rectangle (77 blanks at 30 points are wider than a
  // cell) would leave a band of background beside it.
  TextStyle style;
  style.color = s.iTextColor;
  if (mode & SS_CLIPPED) style.clip = rect;

  int pen = x;
  rest = text;
  for (;;) {
    const char mark = TakeRun(rest, run);
    if (mode & SS_OPAQUE) surface.FillRect(rect, background);
    if (!run.empty()) surface.DrawText(pen, y, run, style);
    pen += surface.MeasureText(run).width;
    if (mark == kNoMark) break;
    surface.SelectFont(script_font(mark));
    const std::string_view scripted = TakeScripted(rest);
    surface.DrawText(pen + gap, mark == '^' ? y - rise : y + drop, scripted, style);
    pen += surface.MeasureText(scripted).width + gap;
    surface.SelectFont(main);
  }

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

std::string Mark_Subscripts(std::string_view text) {
  std::string marked;
  marked.reserve(text.size() * 2);
  for (const char c : text) {
    if (c >= '0' && c <= '9') marked += '_';
    marked += c;
  }
  return marked;
}

}  // namespace valtoria
