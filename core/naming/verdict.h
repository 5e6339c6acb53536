// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What judging a typed answer decides: accepted or not, and the message lines to paint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/text_style.h"
#include "core/state/practice.h"

namespace valtoria {

// Line 1 the verdict, line 2 the cation (or name-stem) remark, line 3 the anion remark. A line
// that reports a fault has the fault role, every other the normal one.
struct MessageLine {
  int line = 1;
  std::string text;
  TextRole role = TextRole::kNormal;
  friend bool operator==(const MessageLine&, const MessageLine&) = default;
};

// One remark of a check: its words, and whether it reports a fault.
struct Remark {
  std::string text;
  TextRole role = TextRole::kNormal;
};

struct Verdict {
  bool accepted = false;
  // In painting order, each line once with its final text and colour.
  std::vector<MessageLine> lines;
  // The kinds of fault the checks found, also in an accepted answer (a wrong case, blanks).
  Faults faults;

  // The line's text, empty when it was not written.
  const MessageLine* Line(int line) const {
    for (const MessageLine& m : lines) {
      if (m.line == line) return &m;
    }
    return nullptr;
  }
  // Sets a line to one remark.
  void Set(int line, const Remark& r) {
    MessageLine& m = Slot(line);
    m.text = r.text;
    m.role = r.role;
  }
  // Adds a remark to what the line holds; the whole line takes the remark's role, as it is
  // painted again in it.
  void Append(int line, const Remark& r) {
    MessageLine& m = Slot(line);
    m.text += r.text;
    m.role = r.role;
  }

 private:
  MessageLine& Slot(int line) {
    for (MessageLine& m : lines) {
      if (m.line == line) return m;
    }
    lines.push_back(MessageLine{line, {}, TextRole::kNormal});
    return lines.back();
  }
};

}  // namespace valtoria
