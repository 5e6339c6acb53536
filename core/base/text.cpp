// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base/text.h"

namespace valtoria {

namespace {

// Letter case, blanks, line breaks and UTF-8 form are handled here byte by byte, without a locale.
// Upper and Lower both go through MapLetters, which shifts a run of 26 letters to another start:
// with 'a' and 'A', 'c' is 2 past the start and becomes 'C'. The functions share no state and can
// be called in any order. Those that change text return a new string, except TrimBlanks, whose
// view lives only as long as the text behind it.
std::string MapLetters(std::string_view text, char from, char to) {
  std::string mapped(text);
  for (char& c : mapped) {
    if (c >= from && c <= static_cast<char>(from + 25)) c = static_cast<char>(c - from + to);
  }
  return mapped;
}

}  // namespace

std::string Upper(std::string_view text) {
  return MapLetters(text, 'a', 'A');
}

std::string Lower(std::string_view text) {
  return MapLetters(text, 'A', 'a');
}

bool IsBlankOnly(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A last non-blank exists because a first one does. For "  ab " they are at 2 and 3, so the
  // length is 2.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string LineBreaksAsBlanks(std::string_view text) {
  std::string judged;
  judged.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Drops the CR of a CR LF pair; the LF that follows gives the one blank.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    judged += c == '\r' || c == '\n' ? ' ' : c;
  }
  return judged;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  return joined;
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int more = lead < 0x80                    ? 0
                     : lead >= 0xC2 && lead <= 0xDF ? 1
                     : (lead & 0xF0) == 0xE0        ? 2
                     : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                    : -1;
    // A sequence cut off by the end of the text fails here, so the reads below stay inside it.
    if (more < 0 || i + static_cast<std::size_t>(more) >= text.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07. C3 A9 gives 3, then 3 * 64 +
    // 0x29 = 0xE9.
    char32_t code = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, below the 0x800 that three bytes need, and is refused as overlong.
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

}  // namespace valtoria
