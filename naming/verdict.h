// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What judging a typed answer decides: accepted or not, and the message lines to paint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/codes.h"

namespace valtoria {

// Line 1 the verdict, line 2 the cation (or name-stem) remark, line 3 the anion remark.
struct MessageLine {
  int line = 1;
  std::string text;
  ColorRef color = COLOR_BLACK;
  friend bool operator==(const MessageLine&, const MessageLine&) = default;
};

// One remark of a check: its words and how it is painted.
struct Remark {
  std::string text;
  ColorRef color = COLOR_BLACK;
};

struct Verdict {
  bool accepted = false;
  // In painting order, each line once with its final text and colour.
  std::vector<MessageLine> lines;

  // The line's text, empty when it was not written.
  const MessageLine* Line(int line) const {
    for (const MessageLine& m : lines) {
      if (m.line == line) return &m;
    }
    return nullptr;
  }
  // Sets a line to one remark.
  void Set(int line, std::string_view text, ColorRef color) {
    MessageLine& m = Slot(line);
    m.text = text;
    m.color = color;
  }
  void Set(int line, const Remark& r) { Set(line, r.text, r.color); }
  // Adds a remark to what the line holds; the whole line takes the remark's colour, as it is
  // painted again in it.
  void Append(int line, std::string_view text, ColorRef color) {
    MessageLine& m = Slot(line);
    m.text += text;
    m.color = color;
  }
  void Append(int line, const Remark& r) { Append(line, r.text, r.color); }

 private:
  MessageLine& Slot(int line) {
    for (MessageLine& m : lines) {
      if (m.line == line) return m;
    }
    lines.push_back(MessageLine{line, {}, COLOR_BLACK});
    return lines.back();
  }
};

}  // namespace valtoria
