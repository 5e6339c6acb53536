// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the name and formula checker targets share: every compound of both books, built once,
// the compound picked from the input's first bytes, an answer shaped from the rest (raw bytes,
// or the right answer with bytes put in, cut out or changed in case, so that the fuzzer reaches
// the diagnosis of nearly right answers), and the checks every verdict must pass.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/compound_sweep.h"
#include "core/engine/run_start.h"
#include "core/naming/answer_kind.h"
#include "core/naming/answer_text.h"
#include "core/naming/verdict.h"
#include "core/state/books.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {

struct Book {
  ProgramState state;  // the book loaded, as the naming screen has it
  std::vector<Compound> compounds;
  KnownNames known;
};

inline Book LoadedBook(int book) {
  RestoreProcessStartState();
  SetStartValues();
  State().eBook = book;
  InitializeChemicalData();
  Book b{State(), {}, {}};
  b.compounds = EveryCompound(b.state);
  b.known = KnownNamesOf(b.state);
  return b;
}

inline const std::vector<Book>& BothBooks() {
  static const std::vector<Book> books = {LoadedBook(BOOK_HIGH_SCHOOL), LoadedBook(BOOK_COLLEGE)};
  return books;
}

struct Pick {
  const Book* book;
  int index;
  const Compound* compound;
};

inline Pick PickCompound(FuzzedDataProvider& in) {
  const std::vector<Book>& books = BothBooks();
  const Book& book = books[in.ConsumeBool() ? 1 : 0];
  FUZZ_CHECK(!book.compounds.empty());
  const int index = in.ConsumeIntegralInRange<int>(0, static_cast<int>(book.compounds.size()) - 1);
  return {&book, index, &book.compounds[index]};
}

// The answer typed: the right one untouched (`untouched` set), or changed by the input.
inline std::string ShapeAnswer(FuzzedDataProvider& in, const std::string& right, bool& untouched) {
  untouched = false;
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      untouched = true;
      return right;
    case 1: {  // bytes put in somewhere
      std::string text = right;
      const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, text.size());
      text.insert(at, in.ConsumeRandomLengthString(64));
      return text;
    }
    case 2: {  // a piece cut out
      std::string text = right;
      const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, text.size());
      text.erase(at, in.ConsumeIntegralInRange<std::size_t>(0, text.size() - at));
      return text;
    }
    case 3: {  // cases flipped, blanks and line breaks around
      std::string text;
      for (const char c : right) {
        const auto u = static_cast<unsigned char>(c);
        text += in.ConsumeBool()
                    ? static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u))
                    : c;
        if (in.ConsumeIntegralInRange(0, 7) == 0)
          text += " \r\n\t"[in.ConsumeIntegralInRange(0, 3)];
      }
      return text;
    }
    default:
      return in.ConsumeRemainingBytesAsString();
  }
}

// What the screen would accept with the answer typed, blanks and line breaks aside.
inline std::string Packed(std::string_view typed) {
  return PrepareTypedAnswer(typed).no_blanks;
}

// The remark naming what was typed besides the parts: the first "Extra" marker of the line
// is the program's (the student's text only follows one), and the text after it, quoted or
// not, holds more than blanks. A quote is read as the program's own only when the student
// typed none.
inline void CheckExtraRemark(const std::string& line, std::string_view typed) {
  std::size_t k = std::string::npos;
  for (const std::string_view marker : {"Extra  is: ", "Extra is: ", "Extra = "}) {
    const std::size_t at = line.find(marker);
    if (at != std::string::npos) k = std::min(k, at + marker.size());
  }
  if (k == std::string::npos) return;
  auto skip_blanks = [&](std::size_t i) {
    while (i < line.size() && line[i] == ' ') ++i;
    return i;
  };
  k = skip_blanks(k);
  FUZZ_CHECK(k < line.size());
  if (line[k] != '\'' || typed.find('\'') != std::string_view::npos) return;
  k = skip_blanks(k + 1);
  FUZZ_CHECK(k < line.size() && line[k] != '\'');
}

// What every verdict must hold, whatever was typed: line 1 written, each line written once
// with some text, no byte in a line that the program did not write or the student did not
// type, the normal and fault roles only, and a wrong answer named as a fault on line 1.
inline void CheckVerdict(const Verdict& v, std::string_view typed) {
  const MessageLine* verdict = v.Line(1);
  FUZZ_CHECK(verdict != nullptr);
  FUZZ_CHECK(v.lines.size() <= 3);
  const std::string judged = SubscriptDigitsAsDigits(LineBreaksAsBlanks(typed));
  for (const MessageLine& m : v.lines) {
    FUZZ_CHECK(m.line >= 1 && m.line <= 3);
    FUZZ_CHECK(v.Line(m.line) == &m);
    FUZZ_CHECK(m.text.find_first_not_of(' ') != std::string::npos);
    FUZZ_CHECK(m.role == TextRole::kNormal || m.role == TextRole::kFault);
    for (const char c : m.text) {
      if (!IsPrintableLine(std::string_view(&c, 1)) || c == '\t' || c == '\n') {
        FUZZ_CHECK(judged.find(c) != std::string::npos);
      }
    }
    CheckExtraRemark(m.text, typed);
  }
  if (!v.accepted) FUZZ_CHECK(verdict->role == TextRole::kFault);
}

}  // namespace valtoria::fuzz
