// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The values every screen hands the page, each converted here once: texts split into their
// script runs, a display area's rectangles and paintings, and one action's outcome.
#pragma once

#include <emscripten/val.h>

#include <span>
#include <string>
#include <vector>

#include "core/base/drawing.h"

namespace valtoria {

// An array of the items, each converted by `value`.
template <typename Items, typename Convert>
emscripten::val ArrayOf(const Items& items, Convert value) {
  emscripten::val list = emscripten::val::array();
  for (const auto& item : items) list.call<void>("push", value(item));
  return list;
}

// An array of plain values (numbers, texts, booleans).
template <typename Items>
emscripten::val ArrayOf(const Items& items) {
  return ArrayOf(items, [](const auto& item) { return emscripten::val(item); });
}

// A marked text ("_2" lowers the 2) as the painter in `mode` leaves it visible: [{text, script}],
// script 'main', 'sub' or 'super'.
emscripten::val RunsValue(const std::string& marked, int mode);

// 'normal', 'fault', 'given' or 'blank': what a text is, as the page's style names it.
std::string RoleName(TextRole role);

// {runs, role}: a line of text with its role, painted opaque.
emscripten::val LineValue(const std::string& marked, TextRole role);

// [{id, left, top, right, bottom, label, announced}].
emscripten::val RectsValue(std::span<const NamedRect> rects);

// {kind: 'paint', rect, lead, runs, centred, field, role}: the blanks that align the text apart
// from its runs.
emscripten::val PaintValue(int rect, const std::string& text, int justification,
                           Backdrop background, int mode, TextRole role);

// A painting as above, or {kind: 'tell', text}.
emscripten::val DrawingValue(const Drawing& d);

// One action's outcome: {view, drawings, focus, events}, the focus a control's number or 0, the
// events what the core queued meanwhile (TakeEvents).
emscripten::val ActedValue(emscripten::val view, emscripten::val drawings, int focus);

}  // namespace valtoria
