// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen's display area as values: its rectangles, and the steps that draw on it in order, for
// any shell to carry out (the desktop paints them with SSTextOut, the page writes them as text).
#pragma once

#include <string>

#include "core/base/sstextout.h"
#include "core/base/text_style.h"

namespace valtoria {

struct NamedRect {
  int id;
  DeviceRect rect;
  std::string label;
  // A text painted there is told to a screen reader at once (the verdicts and instructions),
  // not only when the student goes looking for it.
  bool announced = false;
};

// One step of drawing: a text painted into a rectangle as SSTextOut paints it, or a line told
// to a screen reader.
struct Drawing {
  enum class Kind { kPaint, kTell };
  Kind kind = Kind::kPaint;
  int rect = 0;
  std::string text;  // painted, or told
  int justification = SS_LEFT;
  Backdrop background = Backdrop::kScreen;
  int mode = SS_OPAQUE;
  TextStyle style{};
};

}  // namespace valtoria
