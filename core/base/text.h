// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Small text helpers the checks and the entry rules share. Blanks are the character 32 only;
// case is ASCII case, so that bytes of a character outside ASCII are never changed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace valtoria {

// A letter of the English alphabet, whatever the locale.
constexpr bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

// FNV-1a, 64 bits: the same text gives the same hash on every build and machine.
constexpr std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Empty or blanks only.
bool IsBlankOnly(std::string_view text);

// The text without the blanks in front of it; tabs and line breaks are not blanks.
std::string WithoutLeadingBlanks(std::string_view text);

// The text with every blank removed, wherever it stands.
std::string WithoutBlanks(std::string_view text);

// The text without blanks at either end (a view into it).
std::string_view TrimBlanks(std::string_view text);

// The text with each line break (CR LF, LF or CR) turned into one blank, for judging: a Return
// typed after an answer must not make a right answer wrong.
std::string LineBreaksAsBlanks(std::string_view text);

// The parts one after another, appended in order. (A string built by putting text in front of
// another makes GCC 12 at -O3 warn of an overlap that cannot happen.)
std::string Joined(std::initializer_list<std::string_view> parts);

}  // namespace valtoria
