// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A display area's rectangles and paintings as the page takes them, for every screen alike.
#pragma once

#include <emscripten/val.h>

#include <span>
#include <string>

#include "core/base/drawing.h"

namespace valtoria {

// [{id, left, top, right, bottom, label, announced}].
emscripten::val RectsValue(std::span<const NamedRect> rects);

// {kind: 'paint', rect, text, justification, field, mode, role}.
emscripten::val PaintValue(int rect, const std::string& text, int justification,
                           Backdrop background, int mode, TextRole role);

// A painting as above, or {kind: 'tell', text}.
emscripten::val DrawingValue(const Drawing& d);

}  // namespace valtoria
