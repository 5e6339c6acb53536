// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer preparation: the form without leading blanks is the typed text less the blanks
// in front of it, and the form without blanks is the typed text less every blank; tabs, line
// breaks and every other byte stay. The checks' form turns line breaks into blanks and subscript
// digits into digits first.
#include <cstdint>
#include <string>

#include "core/naming/answer_text.h"
#include "core/state/program_state.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  const std::string typed(reinterpret_cast<const char*>(data), size);
  ProgramState& s = State();
  s.scsStudentResponse = typed;
  PrepareAnswerTexts();
  const std::string& nlb = s.scsStudentResponseNLB;
  const std::string& no_blanks = s.scsStudentResponseNoBlanks;

  FUZZ_CHECK(s.scsStudentResponse == typed);
  FUZZ_CHECK(nlb.empty() || nlb.front() != ' ');
  FUZZ_CHECK(nlb.size() <= typed.size());
  const std::size_t cut = typed.size() - nlb.size();
  FUZZ_CHECK(typed.compare(cut, std::string::npos, nlb) == 0);
  const std::size_t first = typed.find_first_not_of(' ');
  FUZZ_CHECK(first == std::string::npos ? nlb.empty() : first == cut);

  std::size_t at = 0;
  for (const char c : typed) {
    if (c == ' ') continue;
    FUZZ_CHECK(at < no_blanks.size() && no_blanks[at] == c);
    ++at;
  }
  FUZZ_CHECK(at == no_blanks.size());
  FUZZ_CHECK(WithoutBlanks(nlb) == no_blanks);
  FUZZ_CHECK(WithoutLeadingBlanks(nlb) == nlb);

  // The checks' form: the same, with every line break one blank and every subscript digit
  // its digit, in either form; prepared again, it stays as it is.
  const TypedAnswer judged = PrepareTypedAnswer(typed);
  for (const std::string* form : {&judged.nlb, &judged.no_blanks}) {
    FUZZ_CHECK(form->find_first_of("\r\n") == std::string::npos);
    for (std::size_t at = form->find("\xE2\x82"); at != std::string::npos;
         at = form->find("\xE2\x82", at + 1)) {
      const auto next = at + 2 < form->size() ? static_cast<unsigned char>((*form)[at + 2]) : 0;
      FUZZ_CHECK(next < 0x80 || next > 0x89);
    }
  }
  FUZZ_CHECK(judged.nlb.empty() || judged.nlb.front() != ' ');
  FUZZ_CHECK(judged.no_blanks == SubscriptDigitsAsDigits(WithoutBlanks(judged.nlb)));
  FUZZ_CHECK(judged.no_blanks.size() <= no_blanks.size());
  FUZZ_CHECK(PrepareTypedAnswer(judged.nlb) == judged);
  FUZZ_CHECK(PrepareTypedAnswer(judged.no_blanks).no_blanks == judged.no_blanks);
  return 0;
}
