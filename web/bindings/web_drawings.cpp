// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/bindings/web_drawings.h"

using emscripten::val;

namespace valtoria {

val RectsValue(std::span<const NamedRect> rects) {
  val list = val::array();
  for (const NamedRect& r : rects) {
    val v = val::object();
    v.set("id", r.id);
    v.set("left", r.rect.left);
    v.set("top", r.rect.top);
    v.set("right", r.rect.right);
    v.set("bottom", r.rect.bottom);
    v.set("label", r.label);
    v.set("announced", r.announced);
    list.call<void>("push", v);
  }
  return list;
}

val PaintValue(int rect, const std::string& text, int justification, Backdrop background, int mode,
               TextRole role) {
  val v = val::object();
  v.set("kind", std::string("paint"));
  v.set("rect", rect);
  v.set("text", text);
  v.set("justification", justification);
  v.set("field", background == Backdrop::kField);
  v.set("mode", mode);
  v.set("role", static_cast<int>(role));
  return v;
}

val DrawingValue(const Drawing& d) {
  if (d.kind == Drawing::Kind::kPaint) {
    return PaintValue(d.rect, d.text, d.justification, d.background, d.mode, d.style.role);
  }
  val v = val::object();
  v.set("kind", std::string("tell"));
  v.set("text", d.text);
  return v;
}

}  // namespace valtoria
