// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/bindings/web_drawings.h"

#include "web/bindings/web_events.h"

using emscripten::val;

namespace valtoria {

namespace {

// These words are what the page receives as a run's script, so changing one here means changing it
// in the page too.
std::string ScriptName(Script script) {
  switch (script) {
    case Script::kSub:
      return "sub";
    case Script::kSuper:
      return "super";
    case Script::kMain:
      break;
  }
  // Reached by kMain, and by a value outside the enumerators, so a run has a script name in either
  // case.
  return "main";
}

}  // namespace

val RunsValue(const std::string& marked, int mode) {
  return ArrayOf(ScriptRuns(marked, mode), [](const ScriptRun& r) {
    val v = val::object();
    v.set("text", r.text);
    v.set("script", ScriptName(r.script));
    return v;
  });
}

std::string RoleName(TextRole role) {
  switch (role) {
    case TextRole::kFault:
      return "fault";
    case TextRole::kGiven:
      return "given";
    case TextRole::kBlank:
      return "blank";
    case TextRole::kNormal:
      break;
  }
  return "normal";
}

val LineValue(const std::string& marked, TextRole role) {
  val v = val::object();
  v.set("runs", RunsValue(marked, SS_OPAQUE));
  v.set("role", RoleName(role));
  return v;
}

// Rectangles go over as four edges, so a width is right minus left.
val RectsValue(std::span<const NamedRect> rects) {
  return ArrayOf(rects, [](const NamedRect& r) {
    val v = val::object();
    v.set("id", r.id);
    v.set("left", r.rect.left);
    v.set("top", r.rect.top);
    v.set("right", r.rect.right);
    v.set("bottom", r.rect.bottom);
    v.set("label", r.label);
    v.set("announced", r.announced);
    return v;
  });
}

val PaintValue(int rect, const std::string& text, int justification, Backdrop background, int mode,
               TextRole role) {
  // The blanks that align a text stay out of its underline.
  const std::size_t lead = text.find_first_not_of(' ');
  // For "  Na" the split is 2: two blanks go to lead and "Na" to the runs. An empty or all-blank
  // text has no such position, so the split falls at its end and the runs get an empty text;
  // substr(npos) would throw.
  const std::size_t split = lead == std::string::npos ? text.size() : lead;
  val v = val::object();
  v.set("kind", std::string("paint"));
  v.set("rect", rect);
  v.set("lead", text.substr(0, split));
  v.set("runs", RunsValue(text.substr(split), mode));
  v.set("text", text);
  v.set("centred", justification == SS_CENTRE);
  v.set("field", background == Backdrop::kField);
  v.set("role", RoleName(role));
  return v;
}

val DrawingValue(const Drawing& d) {
  if (d.kind == Drawing::Kind::kPaint) {
    return PaintValue(d.rect, d.text, d.justification, d.background, d.mode, d.style.role);
  }
  // Whatever is not a painting goes over with its text alone, without rectangle or role.
  val v = val::object();
  v.set("kind", std::string("tell"));
  v.set("text", d.text);
  return v;
}

val ActedValue(val view, val drawings, int focus) {
  val v = val::object();
  v.set("view", view);
  v.set("drawings", drawings);
  v.set("focus", focus);
  // Taking empties the queue, so call this once per action. The view and drawings are already
  // built by now, so messages queued while building them are included.
  v.set("events", TakeEvents());
  return v;
}

}  // namespace valtoria
