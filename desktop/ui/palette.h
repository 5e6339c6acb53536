// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The one table that turns the core's roles into colours, and the colours of the screen
// colouring rule. Colours are kept as the Windows COLORREF layout 0x00BBGGRR.
#pragma once

#include <QColor>
#include <cstdint>

#include "core/base/text_style.h"

namespace valtoria {

using ColorRef = std::uint32_t;
constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>(r & 0xFF) | (static_cast<ColorRef>(g & 0xFF) << 8) |
         (static_cast<ColorRef>(b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorRef c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
inline QColor ToQColor(ColorRef c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The program's own colours.
constexpr ColorRef COLOR_SCREEN_GREEN = Rgb(0, 176, 0);
constexpr ColorRef COLOR_WHITE = Rgb(255, 255, 255);
constexpr ColorRef COLOR_BLACK = Rgb(0, 0, 0);
constexpr ColorRef COLOR_ANSWER_BLUE = Rgb(0, 0, 255);
constexpr ColorRef COLOR_FAULT_RED = Rgb(255, 0, 0);
constexpr ColorRef COLOR_DEBUG_ORANGE = Rgb(209, 99, 9);
// Not a colour: the toolkit's own is kept.
constexpr ColorRef COLOR_TOOLKIT = 0xFF000000u;

// Which background a dialog's colouring rule gives it.
enum class DialogColouring {
  kScreen,   // the screens' colour
  kPicker,   // the debug picker's colour in place of the screens'
  kToolkit,  // none: the toolkit's own colours
};

struct Palette {
  // Texts, by role (a blank takes the colour of its backdrop).
  ColorRef normal;
  ColorRef fault;
  ColorRef given;
  // Backgrounds: the screens, entry fields, and the debug picker's screen.
  ColorRef screen;
  ColorRef field;
  ColorRef picker;
  // The line around the control with the keyboard focus, and around a chosen control.
  ColorRef outline;
  // The edges of boxes, fields, buttons and frames (COLOR_TOOLKIT: the toolkit's).
  ColorRef edge;
  // Selected text in edits and lists, and its background (COLOR_TOOLKIT: the toolkit's).
  ColorRef selected_text;
  ColorRef selection;

  constexpr ColorRef Back(Backdrop backdrop) const {
    return backdrop == Backdrop::kField ? field : screen;
  }
  constexpr ColorRef Text(TextRole role, Backdrop on) const {
    switch (role) {
      case TextRole::kFault:
        return fault;
      case TextRole::kGiven:
        return given;
      case TextRole::kBlank:
        return Back(on);
      case TextRole::kNormal:
        break;
    }
    return normal;
  }
  // The background a dialog's colouring rule paints its dialog, buttons and statics with.
  constexpr ColorRef Dialog(DialogColouring colouring) const {
    return colouring == DialogColouring::kPicker ? picker : screen;
  }
};

// Black texts, red faults and blue given values on the green screen and white fields; the field
// being filled framed in black, which stands out from the green (7:1) as from the white.
inline constexpr Palette kClassicPalette = {
    .normal = COLOR_BLACK,
    .fault = COLOR_FAULT_RED,
    .given = COLOR_ANSWER_BLUE,
    .screen = COLOR_SCREEN_GREEN,
    .field = COLOR_WHITE,
    .picker = COLOR_DEBUG_ORANGE,
    .outline = COLOR_BLACK,
    .edge = COLOR_TOOLKIT,
    .selected_text = COLOR_TOOLKIT,
    .selection = COLOR_TOOLKIT,
};

// Every text at least 4.5:1 against what it sits on (the fault red 6:1 on the pale green
// screen, 7.4:1 on white), and fault, given and normal texts far apart also for students who
// cannot tell red from green or blue from yellow: dark red and dark blue differ from black in
// lightness as well as in hue. Every control shows its edges in black.
inline constexpr Palette kHighContrastPalette = {
    .normal = COLOR_BLACK,
    .fault = Rgb(176, 0, 0),
    .given = Rgb(0, 0, 176),
    .screen = Rgb(216, 240, 216),
    .field = COLOR_WHITE,
    .picker = Rgb(255, 220, 180),
    .outline = COLOR_BLACK,
    .edge = COLOR_BLACK,
    .selected_text = COLOR_WHITE,
    .selection = Rgb(0, 0, 176),
};

// The palette every screen paints with: the classic one unless high contrast was chosen.
const Palette& CurrentPalette();
void SetHighContrast(bool on);
bool HighContrast();

}  // namespace valtoria
