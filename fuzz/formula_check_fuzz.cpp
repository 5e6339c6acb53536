// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The formula checker: a typed formula against any compound of either book. Accepted exactly
// when the formula stands there blanks, line breaks and subscript digits aside (each subscript
// digit read as its digit), in black only when nothing but blanks in front was added; any
// verdict has its lines written once, printable unless the student typed the byte, a wrong one
// named in red, and no "Extra" remark of blanks only.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "core/naming/formula_check.h"
#include "fuzz/checker_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  using namespace valtoria::fuzz;
  static FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  const Pick p = PickCompound(in);
  const Compound& c = *p.compound;
  bool untouched = false;
  const std::string typed = ShapeAnswer(in, c.csProgramChemicalFormula, untouched);
  const Verdict v = CheckTypedFormula(c, typed, p.book->known);
  CheckVerdict(v, typed);
  FUZZ_CHECK(v.accepted == (Packed(typed) == c.csProgramChemicalFormula));
  const bool exact = PrepareTypedAnswer(typed).nlb == c.csProgramChemicalFormula;
  FUZZ_CHECK((v.accepted && v.Line(1)->role == TextRole::kNormal) == exact);
  if (untouched) FUZZ_CHECK(exact);
  FUZZ_CHECK(platform.messages == 0);
  return 0;
}
